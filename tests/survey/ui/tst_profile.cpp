/*
 * Tests FieldProfile, ProfileWindow and the views that open profiles. Profiles are sampled along a
 * grid row and along any straight line, clipped to the grid and checked against an exact plane.
 * ProfileWindow's chart is tested for hover, image export and closing by key. In a full
 * MainWidget, profiles are opened from the 3D view and the 2D map, and the marks they leave must
 * go away on close. The window is also checked and captured in four languages. walkWithObjects
 * supplies a simulated walk with two objects, and planeField supplies a 10 by 40 grid whose values
 * follow a formula.
 */
#include "../../shell/ShellFixtures.h"
#include "SurveyWalk.h"
#include "TestBase.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "datasets/DataSetController.h"
#include "shell/MainWidget.h"
#include "survey/location/AnomalyDetector.h"
#include "survey/location/FieldProfile.h"
#include "survey/ui/ProfileChart.h"
#include "survey/ui/ProfileWindow.h"
#include "terrain/images/Simplified2DView.h"
#include "terrain/view3d/GLWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <cmath>

namespace {

// Rows 0.5 m apart, samples 0.2 m; the objects lie under row centres.
SurveyWalk walkWithObjects()
{
    // 16 rows over 8 m give the 0.5 m row spacing that rowProfileCrossesItsAnomalies divides by.
    SurveyWalk walk;
    walk.rows = 16;
    walk.width = 8;
    walk.length = 20;
    walk.samples = 100;
    walk.noise = 2;
    // The first two numbers of each object are its place across and along in metres, as fieldPlace
    // takes them; 2.25 and 6.25 are the centres of rows 4 and 12.
    walk.objects = {{2.25, 5.0, 200, 0.45}, {6.25, 14.0, -150, 0.5}};
    return walk;
}

// A plane: the profile of a plane is a straight line.
DataSet planeField()
{
    DataSet d("plane", {}, {}, 10, 40, 0, 4000, 2, 0, 0);
    d.fieldWidth = 5;   // 0.5 m between rows
    d.fieldLength = 10; // 0.25 m between samples
    // The values are linear in x and y, so any value interpolated linearly between cells stays on
    // the plane. Sensor 1 lies 10 above sensor 0, so their mean is 5 above sensor 0.
    for (int s = 0; s < 2; ++s)
        for (int x = 0; x < d.width; ++x)
            for (int y = 0; y < d.height; ++y)
                d.storeValue(s, x, y, float(100 + 3 * x + 2 * y + 10 * s));
    return d;
}

ProfileWindow* findProfileWindow()
{
    // Closed windows are hidden rather than gone, so only a visible ProfileWindow counts; returns
    // nullptr when there is none.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ProfileWindow*>(w))
            if (window->isVisible())
                return window;
    return nullptr;
}

} // namespace

class TestProfile : public TestBase
{
    Q_OBJECT

private slots:
    void rowProfileCrossesItsAnomalies();
    void lineProfiles_data();
    void lineProfiles();
    void windowMarksSavesAndClosesWithEscape();
    void viewsOpenProfiles();
    void translated_data();
    void translated();
};

void TestProfile::rowProfileCrossesItsAnomalies()
{
    const SurveyWalk walk = walkWithObjects();
    const DataSet d = walk.record();
    const std::vector<Anomaly> anomalies = AnomalyDetector().detect(d);
    QVERIFY(anomalies.size() >= 2);
    const QPointF first = walk.fieldPlace(2.25, 5.0);
    // Converts metres across into a row index by the 0.5 m row spacing; for example, 2.25 m gives
    // row 4.
    const int column = int(first.x() / 0.5);
    const FieldProfile profile = FieldProfile::row(d, column, anomalies);
    // One series of values per sensor.
    QCOMPARE(profile.values.size(), size_t(d.nSensors));
    QCOMPARE(profile.distances.front(), 0.0);
    // The row runs from its first sample to its last, which is 99 spacings of 0.2 m.
    QVERIFY(std::abs(profile.length - 99 * 0.2) < 1e-9);
    QVERIFY(std::abs(profile.distances.back() - profile.length) < 1e-9);
    // Every second point lies on a sample: its values are the row's.
    for (size_t i = 0; i < profile.distances.size(); i += 2) {
        // Recovers the sample index from the distance; the points between samples are skipped by
        // the step of 2.
        const int y = int(std::lround(profile.distances[i] / 0.2));
        double sum = 0;
        for (int s = 0; s < d.nSensors; ++s) {
            QCOMPARE(float(profile.values[size_t(s)][i]), d.getValue(column, y, s));
            sum += d.getValue(column, y, s);
        }
        QVERIFY(std::abs(profile.mean[i] - sum / d.nSensors) < 1e-3);
    }
    // The object on this row is crossed where it lies, by its number; the
    // other lies rows away and is not.
    QCOMPARE(int(profile.crossings.size()), 1);
    // Finds the detected anomaly for the first object, within 0.6 m of its place, so that its rank
    // can be compared with the crossing's.
    const auto hit = std::find_if(anomalies.begin(), anomalies.end(), [&](const Anomaly& a) {
        return std::hypot(a.across - first.x(), a.along - first.y()) < 0.6;
    });
    QVERIFY(hit != anomalies.end());
    QCOMPARE(profile.crossings[0].rank, hit->rank);
    QVERIFY2(std::abs(profile.crossings[0].at - (first.y() - 0.1)) < 0.3,
             qPrintable(QString::number(profile.crossings[0].at)));
    QVERIFY(profile.crossings[0].value > 2000 + 100);
    // Row indices outside 0 to width − 1 give empty profiles rather than failing.
    QVERIFY(FieldProfile::row(d, -1, anomalies).isEmpty());
    QVERIFY(FieldProfile::row(d, d.width, anomalies).isEmpty());
}

void TestProfile::lineProfiles_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("clippedFrom"); // NaN: the profile is empty
    QTest::addColumn<QPointF>("clippedTo");
    const double nan = std::nan("");
    QTest::newRow("diagonal") << QPointF(0, 0) << QPointF(9, 39) << QPointF(0, 0) << QPointF(9, 39);
    QTest::newRow("across the rows")
        << QPointF(8, 30) << QPointF(1, 30) << QPointF(8, 30) << QPointF(1, 30);
    // Ends beyond the grid are clipped to columns 0 and 9 at the same y, so the line keeps its
    // course.
    QTest::newRow("beyond both ends")
        << QPointF(-5, 10) << QPointF(14, 10) << QPointF(0, 10) << QPointF(9, 10);
    // A line that misses the grid, has zero length or has a NaN coordinate all give an empty
    // profile.
    QTest::newRow("outside the field")
        << QPointF(-5, -5) << QPointF(-1, 50) << QPointF(nan, nan) << QPointF(nan, nan);
    QTest::newRow("no length") << QPointF(3, 3) << QPointF(3, 3) << QPointF(nan, nan)
                               << QPointF(nan, nan);
    QTest::newRow("not a number") << QPointF(nan, 3) << QPointF(3, 3) << QPointF(nan, nan)
                                  << QPointF(nan, nan);
}

void TestProfile::lineProfiles()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QPointF, clippedFrom);
    QFETCH(QPointF, clippedTo);
    const DataSet d = planeField();
    const FieldProfile profile = FieldProfile::line(d, from, to, {});
    if (std::isnan(clippedFrom.x())) {
        QVERIFY(profile.isEmpty());
        return;
    }
    QVERIFY(!profile.isEmpty());
    QVERIFY(std::abs(profile.from.x() - clippedFrom.x()) < 1e-9);
    QVERIFY(std::abs(profile.from.y() - clippedFrom.y()) < 1e-9);
    QVERIFY(std::abs(profile.to.x() - clippedTo.x()) < 1e-9);
    QVERIFY(std::abs(profile.to.y() - clippedTo.y()) < 1e-9);
    // Length in metres uses 0.5 m per column and 0.25 m per sample. For the diagonal, hypot(9 ×
    // 0.5, 39 × 0.25) = hypot(4.5, 9.75) ≈ 10.74.
    const double metres = std::hypot((clippedTo.x() - clippedFrom.x()) * 0.5,
                                     (clippedTo.y() - clippedFrom.y()) * 0.25);
    QVERIFY(std::abs(profile.length - metres) < 1e-9);
    // Points half the finer spacing apart or closer, values of the plane.
    for (size_t i = 1; i < profile.distances.size(); ++i)
        QVERIFY(profile.distances[i] - profile.distances[i - 1] <= 0.125 + 1e-9);
    for (size_t i = 0; i < profile.distances.size(); ++i) {
        // cellAt maps a distance along the line back to a fractional grid cell, where the plane
        // formula is evaluated.
        const QPointF cell = profile.cellAt(profile.distances[i]);
        const double plane = 100 + 3 * cell.x() + 2 * cell.y();
        QVERIFY(std::abs(profile.values[0][i] - plane) < 1e-3);
        QVERIFY(std::abs(profile.values[1][i] - plane - 10) < 1e-3);
        QVERIFY(std::abs(profile.mean[i] - plane - 5) < 1e-3);
    }
}

// The mouse on the chart names the place on the line; the image is the
// chart on white; Esc and the Close key close the window.
void TestProfile::windowMarksSavesAndClosesWithEscape()
{
    const DataSet d = planeField();
    const FieldProfile profile = FieldProfile::line(d, QPointF(0, 0), QPointF(9, 39), {});
    ProfileWindow window(profile, "plane", ProfileWindow::lineText(profile, 0.5, 0.25));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each signal carries the hovered cell and a flag; the test expects the flag to be true while
    // the mouse is on the chart.
    QSignalSpy hovered(&window, &ProfileWindow::placeHovered);
    ProfileChart* chart = window.chart();
    // Through the window, not the pointer of the X server, which other tests
    // running beside this one move too.
    QTest::mouseMove(window.windowHandle(),
                     chart->mapTo(&window, QPoint(chart->width() / 2, chart->height() / 2)));
    QVERIFY(!hovered.isEmpty());
    const QPointF cell = hovered.last().at(0).toPointF();
    QVERIFY(hovered.last().at(1).toBool());
    const double metres = chart->hoveredMetres();
    QVERIFY(metres > 0 && metres < profile.length);
    // The hovered cell must agree with cellAt at the chart's hovered distance.
    QVERIFY(std::abs(cell.x() - profile.cellAt(metres).x()) < 1e-9);
    // On the line from corner to corner.
    QVERIFY(std::abs(cell.y() - cell.x() * 39 / 9) < 1e-6);

    const QImage image = window.image(QSize(800, 400));
    QCOMPARE(image.size(), QSize(800, 400));
    // A corner pixel shows the white background, and more than 10 colours show that the chart was
    // drawn on it.
    QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    QVERIFY(ShellFixtures::distinctColours(image) > 10);

    // Keys that close a window reach the active one.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    // The platform's Close key as well.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
}

// A click on a row of the 2D map, a line drawn on it, and a row clicked in
// the 3D view each open a profile; the mouse on it marks the place in the
// views, the image is saved through the file dialog, and closing takes the
// marks away.
void TestProfile::viewsOpenProfiles()
{
    const auto settings = Settings::open();
    MainWidget widget(settings.get(), true);
    widget.resize(1200, 800);
    widget.show();
    const SurveyWalk walk = walkWithObjects();
    DataSet recorded = walk.record();
    ShellFixtures::addToController(*widget.controller(), recorded, true);
    widget.setSelectedDataSet(widget.controller()->dataSetAt(0)->id);
    // Waits for the terrain before setting anomalies and opening views.
    QVERIFY(ShellFixtures::waitForTerrain(widget));
    const DataSet* d = widget.controller()->dataSetAt(0);
    widget.setAnomalies(d->id, AnomalyDetector().detect(*d));

    // The 3D view: a row clicked.
    emit widget.glWindow()->rowClicked(4);
    ProfileWindow* fromView = findProfileWindow();
    QVERIFY(fromView);
    QCOMPARE(fromView->profile().from, QPointF(4, 0));
    // A row profile runs down the whole column, from sample 0 to height − 1.
    QCOMPARE(fromView->profile().to, QPointF(4, d->height - 1));
    QCOMPARE(fromView->description(), ProfileWindow::rowText(4));
    QCOMPARE(widget.glWindow()->profileLine(), QLineF(4, 0, 4, d->height - 1));
    emit fromView->chart()->hovered(2.0);
    QVERIFY(widget.glWindow()->profilePlace());
    // A hover 2.0 m along the chart marks the place 2.0 / 0.2 = 10 samples along the row in the 3D
    // view.
    QVERIFY(std::abs(widget.glWindow()->profilePlace()->y() - 2.0 / 0.2) < 1e-6);

    const QString path = appDir() + "/profile.png";
    // The dialog fixture answers the save dialog with this path, so the click saves the image
    // without showing a dialog.
    dialogs().answerSaveFile(path);
    QPushButton* save = fromView->findChild<QPushButton*>("saveProfile");
    QVERIFY(save);
    save->click();
    QImage saved;
    QVERIFY(saved.load(path));
    // The saved file has the same size as the window's default image.
    QCOMPARE(saved.size(), fromView->image().size());
    fromView->close();
    // Closing removes the line and the place from the 3D view, asynchronously, hence the QTRY.
    QTRY_VERIFY(!widget.glWindow()->profileLine());
    QVERIFY(!widget.glWindow()->profilePlace());

    // The 2D map: a click on a row, then a line dragged across it.
    widget.simplified2DView();
    Simplified2DView* map = nullptr;
    // Takes the first Simplified2DView among the data set's windows.
    for (QWidget* w : widget.dataSetWindows())
        map = map ? map : qobject_cast<Simplified2DView*>(w);
    QVERIFY(map);
    QVERIFY(QTest::qWaitForWindowExposed(map));
    const QPoint onRow = map->windowPoint(QPointF(6, 50)).toPoint();
    // windowPoint and cellAt must give back the same cell, so that the click lands on row 6.
    QCOMPARE(map->cellAt(onRow), std::optional<QPoint>(QPoint(6, 50)));
    QTest::mouseClick(map, Qt::LeftButton, {}, onRow);
    ProfileWindow* rowWindow = findProfileWindow();
    QVERIFY(rowWindow);
    QCOMPARE(rowWindow->profile().from.x(), 6.0);
    QCOMPARE(map->profileLine(), QLineF(6, 0, 6, d->height - 1));
    rowWindow->close();
    QTRY_VERIFY(!findProfileWindow());

    const QPoint start = map->windowPoint(QPointF(1, 10)).toPoint();
    const QPoint end = map->windowPoint(QPointF(12, 80)).toPoint();
    QTest::mousePress(map, Qt::LeftButton, {}, start);
    // The move is sent with the left button held, so that it drags a line between press and
    // release.
    QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &move);
    QTest::mouseRelease(map, Qt::LeftButton, {}, end);
    ProfileWindow* lineWindow = findProfileWindow();
    QVERIFY(lineWindow);
    // The line's ends are the cells under the press and the release.
    QCOMPARE(lineWindow->profile().from, QPointF(*map->cellAt(start)));
    QCOMPARE(lineWindow->profile().to, QPointF(*map->cellAt(end)));
    QVERIFY(lineWindow->description().contains(" m long"));
    // The chart's place is marked on the map too.
    emit lineWindow->chart()->hovered(1.0);
    QVERIFY(map->profilePlace());
    lineWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lineWindow));
    QTest::keyClick(lineWindow, Qt::Key_Escape);
    // Esc on the line window also takes the line off the map.
    QTRY_VERIFY(!map->profileLine());
}

void TestProfile::translated_data()
{
    QTest::addColumn<QString>("language");
    // fa is also laid out right to left.
    for (const char* code : {"de", "en", "fa", "tr"})
        QTest::newRow(code) << QString(code);
}

void TestProfile::translated()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QString(B3D_APP_DIR) + "/res/languages/language_" + language));
    QCoreApplication::installTranslator(&translator);
    QApplication::setLayoutDirection(language == "fa" ? Qt::RightToLeft : Qt::LeftToRight);
    NumberFormat::useLanguage(language);
    const SurveyWalk walk = walkWithObjects();
    const DataSet d = walk.record();
    const FieldProfile profile = FieldProfile::row(d, 4, AnomalyDetector().detect(d));
    {
        ProfileWindow window(profile, d.name, ProfileWindow::rowText(4));
        window.resize(900, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // In any language but English, the title and the button text must differ from the English
        // source strings.
        if (language != "en") {
            QVERIFY(window.windowTitle() != QString("Profile: %1").arg(d.name));
            QVERIFY(window.findChild<QPushButton*>("saveProfile")->text() != "Save Image…");
        }
        // Twice: a move to where the last window had the mouse is no move.
        const QPoint centre = window.chart()->mapTo(&window, window.chart()->rect().center());
        QTest::mouseMove(window.windowHandle(), centre + QPoint(10, 0));
        QTest::mouseMove(window.windowHandle(), centre);
        QVERIFY(window.chart()->hoveredMetres() > 0);
        // Processes pending events, such as the hover's repaint, before the grab.
        QTest::qWait(50);
        // A screenshot per language is saved next to the test binaries.
        QVERIFY(window.grab().save(QString(B3D_BIN_DIR) + "/tests/profile-" + language + ".png"));
    }
    // Puts back English and left-to-right layout so that later rows and tests start from the
    // defaults.
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    NumberFormat::useLanguage("en");
}

QTEST_MAIN(TestProfile)
#include "tst_profile.moc"
