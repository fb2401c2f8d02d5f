/*
 * Runs the full main window with a recorded walk and checks that choosing an anomaly in the
 * anomaly panel marks it in the 3D view, the flat 2D view and the web map alike. The guidance test
 * feeds NMEA fixes through a pseudo-terminal that the GPS settings name as the device, and reads
 * the distance and direction from the guidance window. `init` links the shader, map and leaflet
 * resources into the test's folder and points map tiles at an unreachable address. `cleanup`
 * closes the map and guidance windows and waits until they are gone, so no top-level window
 * carries into the next test.
 */
#include "NmeaSentences.h"
#include "PseudoTerminal.h"
#include "SurveyWalk.h"
#include "TestBase.h"
#include "WebEngineTestMain.h"
#include "common/AppDirectory.h"
#include "datasets/DataSetController.h"
#include "gps/COMPort.h"
#include "gps/MapView.h"
#include "shell/GUI.h"
#include "shell/MainWidget.h"
#include "survey/ui/AnomalyPanel.h"
#include "survey/ui/GuidanceWindow.h"
#include "terrain/images/Simplified2DView.h"
#include "terrain/view3d/GLWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

namespace {

// Adds a recorded walk to the controller the way the file reader does.
int addWalk(DataSetController& controller, const DataSet& source)
{
    // `createDataSet` hands out a new id. The wholesale copy from `source` overwrites that id, so
    // it is put back, and the set is marked saved as if it had been read from a file.
    DataSet* work = controller.createDataSet(source.name, source.time, source.date, source.width,
                                             source.height, source.sensorMin, source.sensorMax,
                                             source.nSensors, source.probeType);
    const int id = work->id;
    *work = source;
    work->id = id;
    work->saved = true;
    controller.addWorkDataSet(false);
    return id;
}

// The mark's disc is red beside its white number.
bool isMarkRed(const QImage& image, const QPoint& centre)
{
    // The sample is taken 9 px left of the centre, on the disc rather than on the white number; it
    // counts as red when the red channel is high and the others are low.
    const QColor colour = image.pixelColor(centre + QPoint(-9, 0));
    return colour.red() > 170 && colour.green() < 70 && colour.blue() < 70;
}

int mapSelection(MapView* view)
{
    // The answer lives in a shared pointer, so the callback still writes to valid memory if it
    // runs after this function has timed out and returned.
    auto answer = std::make_shared<std::pair<bool, QString>>();
    view->page()->runJavaScript("window.b3dMap ? b3dMap.state() : '{}'",
                                [answer](const QVariant& value) {
                                    *answer = {true, value.toString()};
                                });
    // -1 means no reply within 5 s, or no `selected` field in the state; the state is `{}` when
    // the map script is not loaded.
    if (!QTest::qWaitFor([&] { return answer->first; }, 5000))
        return -1;
    return QJsonDocument::fromJson(answer->second.toUtf8()).object().value("selected").toInt(-1);
}

template <typename T> T* topLevel()
{
    // Returns the first visible top-level widget of the type, or null; hidden or closed windows
    // are skipped.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(widget))
            if (found->isVisible())
                return found;
    return nullptr;
}

} // namespace

class TestAnomalyMarks : public TestBase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void chosenAnomalyIsMarkedInEveryView();
    void guideMeFollowsTheReceiver();
};

void TestAnomalyMarks::init()
{
    TestBase::init();
    QVERIFY(QDir(appDir()).mkpath("res"));
    // Symlinks the resources rather than copying them, so the views find their shaders and map
    // pages under the test's folder.
    for (const char* dir : {"shader", "map", "leaflet"})
        QVERIFY(
            QFile::link(QString(B3D_APP_DIR) + "/res/" + dir, appDir() + "/res/" + QString(dir)));
    // Tiles from nowhere: the map draws on its plain background.
    QSettings(AppDirectory::settingsFile(), QSettings::IniFormat)
        .setValue("map/tiles", "http://127.0.0.1:1/{z}/{x}/{y}.png");
}

void TestAnomalyMarks::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<MapView*>(widget) || qobject_cast<GuidanceWindow*>(widget))
            widget->close();
    // `close` may be deferred, so the check waits until neither window is visible.
    QTRY_VERIFY(!topLevel<MapView>() && !topLevel<GuidanceWindow>());
    TestBase::cleanup();
}

void TestAnomalyMarks::chosenAnomalyIsMarkedInEveryView()
{
    SurveyWalk walk;
    walk.rows = 16;
    walk.width = 8;
    walk.length = 20;
    walk.objects = {{2.5, 5.0, 200, 0.45}, {6.0, 14.0, -150, 0.5}};
    GUI gui(nullptr, "en", false);
    gui.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gui));
    MainWidget* main = gui.mainWidget();
    AnomalyPanel* panel = gui.anomalyPanel();
    QVERIFY(qobject_cast<QDockWidget*>(panel->parentWidget())->isVisible());
    // The list leaves the landscape the larger part of the window.
    gui.resize(1600, 1000);
    // The list must be wider than a tenth of the screen and no wider than a fifth, and the 3D view
    // stays wider than the list.
    const int fifth = gui.screen()->availableGeometry().width() / 5;
    QTRY_VERIFY(panel->width() > fifth / 2);
    QVERIFY2(panel->width() <= fifth && main->glWindow()->width() > panel->width(),
             qPrintable(QString("3D view %1 px, list %2 px")
                            .arg(main->glWindow()->width())
                            .arg(panel->width())));

    const int id = addWalk(*main->controller(), walk.record());
    main->setSelectedDataSet(id);
    // Loading and listing run in the background, so this waits up to 60 s for both.
    QTRY_VERIFY_WITH_TIMEOUT(!main->isLoading() && panel->table()->rowCount() >= 2, 60000);
    QCOMPARE(panel->dataSetId(), id);
    main->simplified2DView();
    Simplified2DView* flat = topLevel<Simplified2DView>();
    QVERIFY(flat);
    QVERIFY(QTest::qWaitForWindowExposed(flat));
    gui.mapAction()->trigger();
    MapView* map = topLevel<MapView>();
    QVERIFY(map);
    QTRY_VERIFY_WITH_TIMEOUT(map->isReady(), 30000);

    panel->table()->selectRow(0);
    const Anomaly& first = panel->anomalies()[0];
    // Marks are numbered by rank from 1, so row 0 marks anomaly 1 and 0 means no mark.
    QCOMPARE(main->glWindow()->markedAnomaly(), 1);
    QCOMPARE(flat->markedAnomaly(), 1);
    QTRY_COMPARE(mapSelection(map), 1);
    // The mark is drawn where the anomaly's cell is.
    const std::optional<QPoint> mark3d = main->glWindow()->markedAnomalyPoint();
    QVERIFY(mark3d && main->glWindow()->rect().contains(*mark3d));
    // The red is polled because the frame may not be drawn yet when the selection changes.
    QTRY_VERIFY(isMarkRed(main->glWindow()->grabFrameBuffer(), *mark3d));
    QTRY_VERIFY(isMarkRed(flat->grab().toImage(), flat->markedAnomalyPoint()));
    // The flat view's mark sits at the picture's top-left plus the anomaly's cell mapped to
    // pixels.
    QCOMPARE(flat->markedAnomalyPoint(),
             flat->pictureRect().topLeft() + flat->map().mapCell(first.x, first.y));

    panel->table()->selectRow(1);
    QCOMPARE(main->glWindow()->markedAnomaly(), 2);
    QCOMPARE(flat->markedAnomaly(), 2);
    QTRY_COMPARE(mapSelection(map), 2);

    // Another dataset: its own list, and no mark of the last one.
    SurveyWalk other = walk;
    // The copy keeps only the first object, so the second dataset has its own, shorter list.
    other.objects.resize(1);
    const int otherId = addWalk(*main->controller(), other.record());
    main->setSelectedDataSet(otherId);
    QTRY_VERIFY_WITH_TIMEOUT(!main->isLoading() && panel->dataSetId() == otherId, 60000);
    // Switching datasets drops the old choice in both the view and the panel.
    QCOMPARE(main->glWindow()->markedAnomaly(), 0);
    QCOMPARE(panel->chosenRank(), 0);

    // A dataset erased takes its list with it.
    main->controller()->eraseDataSet(otherId);
    QCOMPARE(panel->dataSetId(), -1);
}

void TestAnomalyMarks::guideMeFollowsTheReceiver()
{
    PseudoTerminal receiver;
    // The pseudo-terminal's slave side is set as the GPS device before the GUI reads its settings.
    QSettings(AppDirectory::settingsFile(), QSettings::IniFormat)
        .setValue("GPS/device", receiver.slavePath());
    SurveyWalk walk;
    walk.objects = {{3.0, 10.0, 200, 0.45}};
    GUI gui(nullptr, "en", false);
    gui.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gui));
    AnomalyPanel* panel = gui.anomalyPanel();
    const int id = addWalk(*gui.mainWidget()->controller(), walk.record());
    gui.mainWidget()->setSelectedDataSet(id);
    QTRY_VERIFY_WITH_TIMEOUT(panel->table()->rowCount() >= 1, 60000);
    panel->table()->selectRow(0);
    // The receiver search only starts with guiding, not with selection.
    QVERIFY(!gui.gpsSearching());
    QTest::mouseClick(panel->guideButton(), Qt::LeftButton);
    // Guiding needs the receiver: its search starts.
    QVERIFY(gui.gpsSearching());
    GuidanceWindow* window = topLevel<GuidanceWindow>();
    QVERIFY(window);
    QCOMPARE(window->target().number, 1);

    // A fix 20 m south of the spot: the way leads north.
    const GeoPoint spot{window->target().latitude, window->target().longitude};
    // 20 m is turned into degrees of latitude at 111195 m per degree.
    const double south = spot.latitude - 20.0 / 111195.0;
    // Formats degrees as NMEA degrees-and-minutes with zero padding. Latitude uses 2 degree digits
    // and longitude 3, and minutes are always 7 characters with 4 decimals. Example: 47.5 with
    // width 2 gives "47" and "30.0000", so "4730.0000".
    const auto field = [](double degrees, int width) {
        const int whole = int(degrees);
        return QString("%1%2")
            .arg(whole, width, 10, QChar('0'))
            .arg((degrees - whole) * 60.0, 7, 'f', 4, QChar('0'));
    };
    const QByteArray sentence =
        framedSentence(QString("GPRMC,101500,A,%1,N,%2,E,001.2,045.0,161226,003.1,W")
                           .arg(field(south, 2), field(spot.longitude, 3))
                           .toLatin1());
    // The receiver repeats its fix every second, as a GPS mouse does.
    for (int second = 0; second < 20 && !window->course(); ++second) {
        QVERIFY(receiver.write(sentence));
        QTest::qWait(1000);
    }
    QVERIFY(window->course());
    // The course's distance must be 20 m within 0.5 m, and the direction due north.
    QVERIFY(std::abs(window->course()->distance - 20.0) < 0.5);
    QCOMPARE(window->directionText(), QString::fromUtf8("0° north"));

    // Closing the guidance window leaves the search running.
    const QPointer<GuidanceWindow> closed(window);
    window->close();
    QTRY_VERIFY(closed.isNull());
    QVERIFY(gui.gpsSearching());
}

B3D_WEBENGINE_TEST_MAIN(TestAnomalyMarks)
#include "tst_anomalymarks.moc"
