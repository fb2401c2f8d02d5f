/*
 * Shoots three dataset windows under each translation and screen share, and judges the images by
 * counting pixel colours and scanning their outer frame. Each data-driven test gets a language and
 * a screen from languageRows and installs the translation with useLanguage. It then builds its
 * window on a dataset from fieldWithPositions, sizes it from windowShare and grabs it.
 * keepScreenshot writes the shot only when B3D_SCREENSHOT_DIR is set. init opens fresh settings,
 * and cleanup removes the translator and restores left-to-right, so each row starts in English.
 * Two further tests check where MainWidget places the windows and how a Persian coordinate orders
 * its degree sign.
 */
#include "ShellFixtures.h"
#include "TestBase.h"
#include "common/Settings.h"
#include "shell/MainWidget.h"
#include "terrain/controls/SoilButtonWidget.h"
#include "terrain/images/ImageLabel.h"
#include "terrain/images/ImageWidget.h"
#include "terrain/images/Simplified2DView.h"
#include "terrain/mesh/DepthRuler.h"
#include "terrain/mesh/FieldPosition.h"
#include "terrain/view3d/DepthScaleWidgetChina.h"
#include "terrain/view3d/Terrain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

using namespace ShellFixtures;

// The windows that show one dataset: the simplified 2D view, the depth scale
// and the enlarged preview. Each is shot in every language at the sizes it
// takes on a small and a large screen, and fails on what a look would show at
// once: an empty picture, a cut edge, text left in the source language.
class TestDataSetWindows : public TestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void simplified2DView_data();
    void simplified2DView();
    void depthScale_data();
    void depthScale();
    void enlargedPreview_data();
    void enlargedPreview();
    void windowsOpenCentredAtTheirOwnSize();
    void persianCoordinatesKeepTheirDegreeSign();

private:
    void languageRows();
    void useLanguage(const QString& code);
    static void keepScreenshot(const QImage& image, const QString& name);

    std::unique_ptr<QSettings> m_settings;
    QTranslator m_translator;
};

namespace {

// The available part of a 1366 x 768 and a 1600 x 1000 screen (less a panel),
// of which a dataset's window takes at most 85 %.
QSize windowShare(const QSize& available)
{
    // Truncates toward zero, e.g. 1366 x 740 gives 1161 x 629.
    return QSize(int(available.width() * 0.85), int(available.height() * 0.85));
}

int distinctColours(const QImage& image, const QRect& area)
{
    // Counts distinct pixel values inside the area with both edges included; the area is expected
    // to lie within the image.
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// Pixels of the outermost frame of an image that differ from the background:
// drawing that reaches the edge has been cut by it.
int pixelsOnTheEdge(const QImage& image, QRgb background)
{
    int n = 0;
    const QRect r = image.rect();
    // The top and bottom rows are scanned in full and the side columns without their end pixels,
    // so each frame pixel counts once; a 10 x 10 image checks 20 + 16 = 36 pixels.
    for (int x = r.left(); x <= r.right(); ++x)
        n += (image.pixel(x, r.top()) != background) + (image.pixel(x, r.bottom()) != background);
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        n += (image.pixel(r.left(), y) != background) + (image.pixel(r.right(), y) != background);
    return n;
}

DataSet fieldWithPositions()
{
    // The dataset's width is used as its row count, so width + 1 positions are added: one at the
    // start and one per row change.
    DataSet d = sampleDataSet("North meadow", 4, 12, 60);
    // A position at the start and at every row change.
    for (int row = 0; row <= d.width; ++row) {
        // Positions are stored as flat latitude, longitude pairs. Latitude alternates by 0.0001
        // and longitude grows by 0.00001 per row, so the track is not a single point.
        d.positions.push_back(47.5f + 0.0001f * (row % 2));
        d.positions.push_back(9.75f + 0.00001f * row);
    }
    return d;
}

} // namespace

void TestDataSetWindows::initTestCase()
{
    // The program's own look: its font size and dark style sheet.
    QFont font = QApplication::font();
    // Set before any window is built, because the preferred sizes and label boxes checked below
    // depend on font metrics.
    font.setPointSize(Settings::kDefaultButtonScale + 11);
    QApplication::setFont(font);
    QFile style(":/styles/Orvel_dark.qss");
    QVERIFY(style.open(QIODevice::ReadOnly));
    const QByteArray text = style.readAll();
    qApp->setStyleSheet(
        QString::fromUtf8(text.left(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'))));
}

void TestDataSetWindows::init()
{
    TestBase::init();
    // TestBase::init runs first, then each row gets its own settings object; MainWidget takes it
    // in enlargedPreview and the placement test.
    m_settings = Settings::open();
}

void TestDataSetWindows::cleanup()
{
    // Removing the translator and restoring left-to-right keeps one row's language from leaking
    // into the next row or test.
    QCoreApplication::removeTranslator(&m_translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    m_settings.reset();
    TestBase::cleanup();
}

void TestDataSetWindows::languageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("screen");
    // Eight rows, four languages times two screens, named e.g. "de 1366x740".
    for (const char* language : {"en", "de", "fa", "tr"})
        for (const QSize& screen : {QSize(1366, 740), QSize(1600, 970)})
            QTest::addRow("%s %dx%d", language, screen.width(), screen.height())
                << QString(language) << screen;
}

void TestDataSetWindows::useLanguage(const QString& code)
{
    // The .qm file is looked up under B3D_APP_DIR, and a load failure reports the file path.
    const QString file = QStringLiteral(B3D_APP_DIR) + "/res/languages/language_" + code + ".qm";
    QVERIFY2(m_translator.load(file), qPrintable(file));
    QCoreApplication::installTranslator(&m_translator);
    // Of the four languages, only fa is laid out right to left.
    QApplication::setLayoutDirection(code == "fa" ? Qt::RightToLeft : Qt::LeftToRight);
}

void TestDataSetWindows::keepScreenshot(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("B3D_SCREENSHOT_DIR");
    // Without the variable no file is written, so screenshots are kept only on request.
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(image.save(dir + "/" + name + ".png"));
}

void TestDataSetWindows::simplified2DView_data()
{
    languageRows();
}

void TestDataSetWindows::simplified2DView()
{
    QFETCH(QString, language);
    QFETCH(QSize, screen);
    useLanguage(language);
    DataSet d = fieldWithPositions();
    Simplified2DView view(&d, 1);
    const QSize share = windowShare(screen);
    // The view picks its own size, which must fit inside the share it was offered.
    const QSize size = view.preferredSize(share);
    QVERIFY(size.width() <= share.width() && size.height() <= share.height());
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage shot = view.grab().toImage();
    keepScreenshot(shot, QString("2d-view-%1-%2").arg(language).arg(screen.width()));

    // The map fills the window along one side, with its proportions.
    const QRect picture = view.pictureRect();
    QVERIFY(view.rect().contains(picture));
    // The map must keep the field's width-to-length ratio within 0.02; e.g. for a ratio of 1.33, a
    // 400 x 300 picture passes.
    const double proportions = d.effectiveFieldWidth() / d.fieldLength;
    QVERIFY(qAbs(double(picture.width()) / picture.height() - proportions) < 0.02);
    // The picture must be at least the window height less two margins, with one pixel allowed for
    // rounding.
    QVERIFY(picture.height() >= size.height() - 2 * AnomalyMap::kMargin - 1);
    // Spots over an even background, a colour bar, labels: many colours.
    QVERIFY(distinctColours(shot, picture) > 20);
    // The strip to the right of the map holds the colour bar and its labels.
    QVERIFY(distinctColours(shot, QRect(picture.right() + 1, 0, size.width() - picture.right() - 1,
                                        size.height())) > 20);
    // The corner pixel is taken as the background; any other colour on the outer frame means
    // drawing was cut by the edge.
    QCOMPARE(pixelsOnTheEdge(shot, shot.pixel(0, 0)), 0);

    QVERIFY(view.windowTitle().contains("North meadow"));
    // In translated rows the English title and colour-bar caption must have been replaced; an
    // untranslated string would still read as the source text.
    if (language != "en") {
        QVERIFY(!view.windowTitle().startsWith("Simplified 2D View"));
        QVERIFY(view.colorBar().caption() != "Beyond the usual range (receiver units)");
    }
}

void TestDataSetWindows::depthScale_data()
{
    languageRows();
}

void TestDataSetWindows::depthScale()
{
    QFETCH(QString, language);
    QFETCH(QSize, screen);
    useLanguage(language);
    DataSet d = fieldWithPositions();
    // Looked at straight from above, the ruler would be seen end-on.
    d.xRot = 0;
    d.zRot = 0;
    // The background colour 15, 15, 15 passed here is the one the edge check below compares
    // against. Delete-on-close is turned off so that the unique_ptr alone frees the window.
    auto* window = new DepthScaleWidgetChina(QColor(15, 15, 15), &d, 1, true);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<DepthScaleWidgetChina> owner(window);
    const QSize size = DepthScaleWidgetChina::preferredSize(windowShare(screen));
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // repaint draws at once, so the grab below holds the current frame.
    window->repaint();
    const QImage shot = window->grabImage();
    keepScreenshot(shot, QString("depth-scale-%1-%2").arg(language).arg(screen.width()));

    QVERIFY(distinctColours(shot, shot.rect()) > 50);
    QCOMPARE(pixelsOnTheEdge(shot, qRgb(15, 15, 15)), 0);

    // The box stands whole above the soil panel, its ruler with at least
    // four depths beside it.
    const DepthRuler::Camera camera{
        window->xRotation(), window->yRotation(), window->zRotation(),
        QVector3D(window->xTranslation(), window->yTranslation(), window->zTranslation())};
    // The bounding box is widened by 0.21 below and 0.19 above, and all eight corners are
    // projected with the window's own camera. Each must fall inside the window and above the soil
    // panel.
    auto [low, high] = window->terrain()->getBoundingBox();
    // The soil panel position is global, so the window's global origin is subtracted to get its
    // top in window coordinates.
    const int panelTop = window->soilPanelPosition().y() - window->mapToGlobal(QPoint(0, 0)).y();
    for (const float z : {low.z() - 0.21f, high.z() + 0.19f})
        for (const float x : {low.x(), high.x()})
            for (const float y : {low.y(), high.y()}) {
                const QPointF p = DepthRuler::project(camera, size, QVector3D(x, y, z));
                QVERIFY2(p.x() > 0 && p.x() < size.width() && p.y() > 0 && p.y() < panelTop,
                         qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));
            }
    std::array<QVector3D, 4> top;
    const QVector3D corners[4] = {{high.x(), low.y(), 0},
                                  {low.x(), high.y(), 0},
                                  {high.x(), high.y(), 0},
                                  {low.x(), low.y(), 0}};
    // The four top corners at the terrain's highest z are projected and flipped to y-up (height -
    // y) before rulerCorner picks one; the index it returns selects from corners.
    for (int i = 0; i < 4; ++i) {
        const QPointF p =
            DepthRuler::project(camera, size, QVector3D(corners[i].x(), corners[i].y(), high.z()));
        top[size_t(i)] = QVector3D(float(p.x()), float(size.height() - p.y()), 0);
    }
    const int corner = DepthRuler::rulerCorner(top);
    // The ruler's foot is that same corner, 0.21 below the terrain's lowest point, matching the
    // widened box above.
    const QPointF bottom = DepthRuler::project(
        camera, size, QVector3D(corners[corner].x(), corners[corner].y(), low.z() - 0.21f));
    // Labels are measured with Arial 12; each label's text box, moved to its position, must lie
    // inside the window.
    const QFontMetrics metrics(QFont("Arial", 12));
    const auto labels =
        DepthRuler::labels(top[size_t(corner)].x(), top[size_t(corner)].y(),
                           size.height() - bottom.y(), metrics.height(), size.height(), 1.0);
    QVERIFY(labels.size() >= 5);
    for (const DepthRuler::Label& label : labels)
        QVERIFY2(
            window->rect().contains(metrics.boundingRect(label.text).translated(label.position)),
            qPrintable(label.text));

    // No soil looks chosen yet; the panel fits under the window.
    for (const QPushButton* button : window->soilButtons()->buttons())
        QVERIFY(!button->isFlat());
    QVERIFY(window->soilButtons()->width() <= size.width());

    QVERIFY(window->windowTitle().contains("North meadow"));
    if (language != "en")
        QVERIFY(!window->windowTitle().startsWith("Depth Scale"));
}

void TestDataSetWindows::enlargedPreview_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fa", "tr"})
        QTest::newRow(language) << QString(language);
}

void TestDataSetWindows::enlargedPreview()
{
    QFETCH(QString, language);
    useLanguage(language);
    MainWidget widget(m_settings.get(), false);
    widget.resize(1200, 800);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The dataset is added as saved; selecting it starts the terrain build that waitForTerrain
    // waits for.
    DataSet* d = addToController(*widget.controller(), fieldWithPositions(), true);
    widget.setSelectedDataSet(d->id);
    // The preview comes with the terrain, built off the window's thread.
    QVERIFY(waitForTerrain(widget));

    // A double click on the preview opens the enlarged view, which the preview label then returns.
    QTest::mouseDClick(widget.previewLabel(), Qt::LeftButton);
    ImageWidget* enlarged = widget.previewLabel()->enlargedView();
    QVERIFY(enlarged);
    QVERIFY(QTest::qWaitForWindowExposed(enlarged));
    const QImage shot = enlarged->grab().toImage();
    keepScreenshot(shot, QString("preview-%1").arg(language));

    // The field's proportions, not the grid's, and on the screen.
    const QPixmap picture = enlarged->label()->pixmap(Qt::ReturnByValue);
    const double proportions = d->effectiveFieldWidth() / d->fieldLength;
    QVERIFY(qAbs(double(picture.width()) / picture.height() - proportions) < 0.02);
    // The whole enlarged window must lie inside the primary screen's available area.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(enlarged->geometry()));
    QVERIFY(distinctColours(shot, shot.rect()) > 20);

    QVERIFY(enlarged->windowTitle().contains("North meadow"));
    if (language != "en")
        QVERIFY(!enlarged->windowTitle().startsWith("Preview"));
    enlarged->close();
}

void TestDataSetWindows::windowsOpenCentredAtTheirOwnSize()
{
    MainWidget widget(m_settings.get(), false);
    widget.show();
    DataSet* d = addToController(*widget.controller(), fieldWithPositions(), true);
    widget.setSelectedDataSet(d->id);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize share = windowShare(screen.size());

    widget.simplified2DView();
    widget.chineseDepthScale();
    const std::vector<QWidget*> windows = widget.dataSetWindows();
    // simplified2DView and chineseDepthScale open their windows in that order, which the indices
    // below rely on; each takes its preferred size for 85 % of this screen.
    QCOMPARE(int(windows.size()), 2);
    auto* view = qobject_cast<Simplified2DView*>(windows[0]);
    QVERIFY(view);
    QCOMPARE(view->size(), view->preferredSize(share));
    QCOMPARE(windows[1]->size(), DepthScaleWidgetChina::preferredSize(share));
    for (QWidget* window : windows) {
        QVERIFY(!window->isMaximized());
        QVERIFY(screen.contains(window->geometry()));
        // Centring is checked horizontally only, allowing one pixel of rounding.
        QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
    }
}

void TestDataSetWindows::persianCoordinatesKeepTheirDegreeSign()
{
    // In a right-to-left line a number with its degree sign still reads
    // left to right: "47.5°", not "°47.5".
    useLanguage("fa");
    FieldPoint point;
    point.hasGps = true;
    point.latitude = 47.5;
    point.longitude = 9.75;
    // describe writes each coordinate with six decimals, so 47.5 appears as "47.500000".
    const QString text = FieldPosition::describe(point);
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(4000);
    layout.endLayout();
    for (const QString& number : {QString("47.500000"), QString("9.750000")}) {
        const int start = text.indexOf(number);
        QVERIFY2(start >= 0, qPrintable(text));
        const int degree = text.indexOf(QChar(0xb0), start);
        QVERIFY(degree > start);
        // The first digit, the last digit and then the degree sign must lie at growing x, which
        // means the number and its sign read left to right.
        const qreal first = line.cursorToX(start);
        const qreal last = line.cursorToX(start + int(number.size()) - 1);
        QVERIFY2(last > first, qPrintable(number));
        QVERIFY2(line.cursorToX(degree) > last, qPrintable(number));
    }
}

QTEST_MAIN(TestDataSetWindows)
#include "tst_datasetwindows.moc"
