/*
 * Tests the OpenGL terrain view by drawing real frames and checking pixels, camera state, signals
 * and log lines. Before each test, init copies the vertex and fragment shaders into the
 * application directory, then opens a fresh 640 by 480 view with a fixed clear colour and waits
 * until it is exposed; cleanup destroys the view before the base fixture's cleanup. Most tests
 * build a terrain from a synthetic dataset with createTerrain, call render() to repaint and grab
 * the frame, and project known 3D points with widgetPoint to find the pixels to inspect. Touch
 * tests reuse one touch device that is created the first time it is needed.
 */
#include "TerrainFixtures.h"
#include "TestBase.h"
#include "terrain/mesh/Colormap.h"
#include "terrain/mesh/LabelLayout.h"
#include "terrain/view3d/GLWindow.h"
#include "terrain/view3d/Terrain.h"
#include "terrain/view3d/TerrainRenderer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTouchEvent>

#include <cmath>
#include <memory>
#include <set>

namespace {

// Clear colour of every view here. It differs from black, so the tests can tell a view with no
// terrain (black) from one with a terrain that has been set up, even one that failed to build.
const QColor kBackground(40, 60, 80);

// A pixel counts as grid or label orange when red is above 150 and beats blue by more than 100,
// whatever green is: (230, 120, 40) passes, a grey such as (200, 200, 200) fails.
bool isOrange(QRgb p)
{
    return qRed(p) > 150 && qRed(p) - qBlue(p) > 100;
}

// Returns the largest difference in any single colour channel over all pixels, ignoring alpha:
// (10, 20, 30) against (12, 25, 29) gives 5.
int largestDifference(const QImage& a, const QImage& b)
{
    // 256 is more than any real channel difference can be, so images of different sizes fail every
    // "<= 2" check.
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

class TestGLWindow : public TestBase
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no test sees another's view.
    void init();
    void cleanup();
    void withoutTerrainTheViewIsBlack();
    void flatFieldShowsTheColourOfItsValue_data();
    void flatFieldShowsTheColourOfItsValue();
    void gridAndLabelsAreDrawn();
    void wireframeShowsTheBackgroundBetweenLines();
    void eachDataSetKeepsItsCamera();
    void failedTerrainShowsOnlyTheClearColour();
    void slidersRebuildNothing();
    void pickingACell();
    void hoverTellsThePlace();
    void labelsStayClearOfTheStartSphere_data();
    void labelsStayClearOfTheStartSphere();
    void gridThinsOutWithFieldSizeAndZoom();
    void largeFieldIsDrawnAtTheViewsDetail();
    void rotationsAreNormalised_data();
    void rotationsAreNormalised();
    void mouseAndWheelMoveTheCamera();
    void twoFingerTouchPansOrZooms_data();
    void twoFingerTouchPansOrZooms();
    void shadersAreLoadedAndLogged();
    void onlySoftwareRenderersWaitBetweenNodes_data();
    void onlySoftwareRenderersWaitBetweenNodes();

private:
    // Only valid between init and cleanup, while m_view holds a window.
    GLWindow& view() { return *m_view; }
    // Draws at once and returns the frame, so the image shows settings changed just before the
    // call.
    QImage render();
    // Sends one two-finger touch event: the first finger moves from a0 to a1 and the second from
    // b0 to b1.
    void sendTouch(QEvent::Type type, const QPointF& a0, const QPointF& a1, const QPointF& b0,
                   const QPointF& b1);

    // Reset in cleanup before the base cleanup, so the window and its GL resources go first.
    std::unique_ptr<GLWindow> m_view;
    // Belongs to the fixture object, so the first touch test creates it and later tests reuse it.
    QTouchDevice* m_touchDevice = nullptr;
};

void TestGLWindow::init()
{
    TestBase::init();
    QDir(appDir()).mkpath("res/shader");
    // QFile::copy never overwrites, so a shader file left behind by an earlier test would make
    // this check fail.
    for (const char* name : {"vertex.glsl", "fragment.glsl"})
        QVERIFY(QFile::copy(QString(B3D_APP_DIR) + "/res/shader/" + name,
                            appDir() + "/res/shader/" + name));
    // The shaders must be staged first: this constructor loads them, and shadersAreLoadedAndLogged
    // counts the log lines it writes.
    m_view = std::make_unique<GLWindow>(kBackground);
    m_view->resize(640, 480);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Exposure gives the window its GL context; isValid confirms that the context was created.
    QVERIFY(m_view->isValid());
}

void TestGLWindow::cleanup()
{
    m_view.reset();
    TestBase::cleanup();
}

QImage TestGLWindow::render()
{
    // repaint draws at once, where update would only schedule a frame for later.
    view().repaint();
    return view().grabImage();
}

void TestGLWindow::withoutTerrainTheViewIsBlack()
{
    const QImage image = render();
    QCOMPARE(image.size(), QSize(640, 480));
    // Two opposite corners and the centre are all black when no terrain exists.
    for (const QPoint& p : {QPoint(0, 0), QPoint(320, 240), QPoint(639, 479)})
        QCOMPARE(QColor(image.pixel(p)), QColor(Qt::black));
}

void TestGLWindow::flatFieldShowsTheColourOfItsValue_data()
{
    QTest::addColumn<int>("colormap");
    QTest::newRow("hot") << 0;
    QTest::newRow("jet") << 1;
    QTest::newRow("temperature") << 2;
    QTest::newRow("grayscale") << 3;
}

void TestGLWindow::flatFieldShowsTheColourOfItsValue()
{
    QFETCH(int, colormap);
    // Every sample has the value 450, so the whole surface should show a single colour.
    DataSet d = makeFlatDataSet(6, 20, 450);
    view().createTerrain(&d, colormap, 0, 0, false);
    // Translucency 0 hides the grid, so the pixel checked below shows only the colormap.
    view().setTerrainGridTransluency(0);
    const QImage image = render();

    // Boundaries 0 colour over the receiver's range 0 to 1000.
    const QColor expected(colormapRgb(450, 0, 1000, colormap));
    // Projects a point at height 0.45 near the middle of the field to the pixel drawn there.
    const QPoint centre = view().widgetPoint(QVector3D(0.3f, 0.4f, 0.45f));
    QCOMPARE(QColor(image.pixel(centre)), expected);
    // Pixels 5 in from two opposite corners lie outside the field and show the clear colour.
    QCOMPARE(QColor(image.pixel(5, 5)), kBackground);
    QCOMPARE(QColor(image.pixel(634, 474)), kBackground);
}

void TestGLWindow::gridAndLabelsAreDrawn()
{
    DataSet d = makeFlatDataSet(6, 20, 450);
    view().createTerrain(&d, 3, 0, 0, false);
    view().setTerrainGridTransluency(0);
    const QImage hidden = render();
    view().setTerrainGridTransluency(1);
    const QImage shown = render();

    auto countOrange = [](const QImage& image, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += isOrange(image.pixel(x, y));
        return n;
    };
    // With the grid hidden, no orange pixel appears anywhere, neither grid lines nor labels.
    QCOMPARE(countOrange(hidden, hidden.rect()), 0);

    // A column boundary of the grid runs down the middle of the field.
    const Terrain& terrain = *view().terrain();
    // Uses the grid's height rather than the surface's, so the projected line falls where the grid
    // lies.
    const float gridZ = terrain.heightMin() + 0.0078125f;
    // Each walked column has 6 mesh vertices, so vertex column 18 = 3 * 6 is the boundary after
    // the third of the 6 columns. Rows 1 and rows - 2 keep the ends off the field's edges.
    const QVector3D boundaryTop = terrain.vertex(1, 18);
    const QVector3D boundaryBottom = terrain.vertex(terrain.rows() - 2, 18);
    const QPoint top = view().widgetPoint({boundaryTop.x(), boundaryTop.y(), gridZ});
    const QPoint bottom = view().widgetPoint({boundaryBottom.x(), boundaryBottom.y(), gridZ});
    // A strip 5 pixels wide around the projected boundary must be orange on more than half of its
    // rows.
    QVERIFY(countOrange(shown, QRect(top.x() - 2, top.y(), 5, bottom.y() - top.y())) >
            (bottom.y() - top.y()) / 2);

    // Every axis label is written as text where the view places it.
    const QFontMetrics metrics(QFont("Arial", 12));
    const auto labels = view().projectLabels();
    QCOMPARE(labels.size(), size_t(8));
    for (const auto& label : labels) {
        // boundingRect is relative to the text's starting point, so moving it to the label's point
        // gives the pixels the text covers.
        const QRect textArea = metrics.boundingRect(label.text).translated(label.point);
        QVERIFY2(countOrange(shown, textArea) > 3, qPrintable(label.text));
        // Labels disappear together with the grid.
        QCOMPARE(countOrange(hidden, textArea), 0);
    }
}

void TestGLWindow::wireframeShowsTheBackgroundBetweenLines()
{
    DataSet d = makeFlatDataSet(6, 120, 450);
    auto backgroundInside = [&](int wireframe) {
        view().createTerrain(&d, 3, 0, wireframe, false);
        view().setTerrainGridTransluency(0);
        const QImage image = render();
        // Two opposite points inside the field. The loops take a as the upper-left pixel, because
        // world y grows upwards on screen.
        const QPoint a = view().widgetPoint(QVector3D(-0.8f, 1.2f, 0.45f));
        const QPoint b = view().widgetPoint(QVector3D(0.8f, -1.2f, 0.45f));
        int n = 0;
        for (int y = a.y(); y <= b.y(); ++y)
            for (int x = a.x(); x <= b.x(); ++x)
                n += QColor(image.pixel(x, y)) == kBackground;
        return n;
    };
    // A solid mesh covers every pixel of the area, while a wireframe leaves more than 1000 of them
    // showing the background.
    QCOMPARE(backgroundInside(0), 0);
    QVERIFY(backgroundInside(1) > 1000);
    // Wireframe meshes are reduced: 4 vertices per column, every second row.
    QCOMPARE(view().terrain()->columns(), 25);
    // 120 walked rows become 60 when only every second row is kept.
    QCOMPARE(view().terrain()->rows(), 60);
}

void TestGLWindow::eachDataSetKeepsItsCamera()
{
    // The first dataset varies across the field, so a turned camera gives a clearly different
    // picture; the second comes with a stored camera.
    DataSet first = makeDataSet(6, 20, 1, [](int, int x, int y) { return 300 + 20 * x + y; });
    DataSet second = makeFlatDataSet(4, 10, 600);
    second.xRot = 160;
    second.zTrans = -7;

    view().createTerrain(&first, 1, 1, 0, false);
    // A dataset with no stored camera opens looking straight down from z = -5.
    QCOMPARE(view().xRotation(), 0);
    QCOMPARE(view().zTranslation(), -5.0);
    view().setXRotation(5500);
    view().setZRotation(320);
    const QImage turned = render();
    // The view writes each camera change back into the dataset being shown.
    QCOMPARE(first.xRot, 5500.0f);
    QCOMPARE(first.zRot, 320.0f);

    view().createTerrain(&second, 1, 1, 0, false);
    QCOMPARE(view().xRotation(), 160);
    // The second dataset stored no z rotation, so it shows 0 and not the first dataset's 320.
    QCOMPARE(view().zRotation(), 0);
    QCOMPARE(view().zTranslation(), -7.0);
    // A difference above 50 shows that the camera really changed and not just a few pixels.
    QVERIFY(largestDifference(render(), turned) > 50);

    view().createTerrain(&first, 1, 1, 0, false);
    QCOMPARE(view().xRotation(), 5500);
    QCOMPARE(view().zRotation(), 320);
    // The same picture again, up to rounding in the rasteriser.
    QVERIFY(largestDifference(render(), turned) <= 2);

    // Without a terrain nothing is written back.
    view().deleteTerrain();
    // With no terrain the setter still changes the view, but no dataset receives the change.
    view().setXRotation(10);
    render();
    QCOMPARE(first.xRot, 5500.0f);
}

void TestGLWindow::failedTerrainShowsOnlyTheClearColour()
{
    DataSet empty;
    // Registered before the call that raises this critical dialog.
    dialogs().expectMessage(Dialogs::Severity::Critical, "Creating Landscape");
    view().createTerrain(&empty, 0, 1, 0, false);
    // The terrain object is kept even though building it failed.
    QVERIFY(view().terrain());
    QVERIFY(!view().terrain()->isBuilt());
    // Changing the sliders on an unbuilt terrain must leave only the clear colour.
    view().setScaling(2);
    view().setboundaries(1);
    const QImage image = render();
    QCOMPARE(QColor(image.pixel(320, 240)), kBackground);
    QCOMPARE(dialogs().calls().size(), 1);
    // Exactly one dialog is shown, with this text as it stands.
    QCOMPARE(dialogs().calls()[0].text,
             QString("An internal error occured. Couldn't create Data from source.\n"));
}

void TestGLWindow::slidersRebuildNothing()
{
    DataSet d = makeDataSet(6, 20, 1, [](int, int x, int y) { return 300 + 20 * x + y; });
    view().createTerrain(&d, 1, 1, 0, false);
    const QImage before = render();
    const Terrain& terrain = *view().terrain();
    // The number of nodes built so far, kept to show that the sliders below build no more.
    const int built = terrain.nodesBuilt();
    QVERIFY(built > 0);
    const int shown = view().terrainsShown();

    // Scale, boundaries, translucency and occlusion reach the shaders only:
    // no terrain is built and no vertex is computed again.
    view().setScaling(3);
    const QImage scaled = render();
    view().setboundaries(1);
    const QImage bounded = render();
    view().setTerrainGridTransluency(0.3f);
    view().setTerrainGridOcclude(0);
    render();
    QCOMPARE(view().terrainsShown(), shown);
    QCOMPARE(terrain.nodesBuilt(), built);
    // The sliders must still change the picture, so the equal counts are not because nothing
    // happened.
    QVERIFY(largestDifference(before, scaled) > 50);
    QVERIFY(largestDifference(scaled, bounded) > 50);
}

void TestGLWindow::pickingACell()
{
    DataSet d = makeDataSet(6, 20, 1, [](int, int x, int y) { return 300 + 20 * x + y; });
    // Rotations are in sixteenths of a degree, with 5760 a full turn: 5300 tilts the view back by
    // 460 / 16 = 28.75 degrees.
    d.xRot = 5300;
    view().createTerrain(&d, 1, 1, 0, false);
    view().setScaling(2);
    const QImage image = render();
    const Terrain& terrain = *view().terrain();
    // Vertex (row 7, column 21) lies in cell (3, 7): its pixel picks that cell.
    const QPoint pixel = view().widgetPoint(terrain.vertex(7, 21));
    // Vertex column 21 of 6 per walked column is 21 / 6 = 3.5, which falls in column 3; vertex row
    // 7 is row 7.
    QCOMPARE(view().cellAt(pixel), std::optional<QPoint>(QPoint(3, 7)));
    // The background picks nothing.
    QCOMPARE(QColor(image.pixel(2, 2)), kBackground);
    // The background pixel is checked first, so the missing cell is not caused by some terrain
    // drawn at that pixel.
    QCOMPARE(view().cellAt(QPoint(2, 2)), std::nullopt);
    view().deleteTerrain();
    // Once the terrain is deleted, even a pixel that picked a cell before picks nothing.
    QCOMPARE(view().cellAt(pixel), std::nullopt);
}

void TestGLWindow::hoverTellsThePlace()
{
    DataSet d = makeDataSet(6, 20, 1, [](int, int x, int y) { return 300 + 20 * x + y; });
    // The field is 3 m across and 10 m long; the positions reported below scale to these sizes.
    d.fieldWidth = 3;
    d.fieldLength = 10;
    d.xRot = 5300;
    view().createTerrain(&d, 1, 1, 0, false);
    render();
    QSignalSpy hovered(&view(), &GLWindow::positionHovered);
    // Sends a move with no button held directly to the view, as a hovering mouse would.
    auto moveTo = [this](const QPoint& p) {
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view(), &move);
    };

    // Over vertex (row 7, column 21), in cell (3, 7): 3.5 of 6 columns and
    // 7 of 19 row steps from the start corner.
    const Terrain& terrain = *view().terrain();
    const int columns = terrain.columns();
    moveTo(view().widgetPoint(terrain.vertex(7, 21)));
    QCOMPARE(hovered.count(), 1);
    const QString text = hovered.last().at(0).toString();
    // Value 367 = 300 + 20 * 3 + 7, the sample of cell (3, 7).
    const QRegularExpression metres("Across ([0-9.]+) m, along ([0-9.]+) m    Value 367$");
    const QRegularExpressionMatch match = metres.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    // 6 columns give 37 vertex columns, so 21 / 36 * 3 = 1.75 m. The 0.06 tolerance lets in the
    // one-decimal text, and 7 / 19 * 10 = 3.68 m along works the same way.
    QVERIFY(qAbs(match.captured(1).toDouble() - 21.0 / (columns - 1) * 3) <= 0.06);
    QVERIFY(qAbs(match.captured(2).toDouble() - 7.0 / 19 * 10) <= 0.06);
    // Passing over moves nothing.
    QCOMPARE(view().xRotation(), 5300);

    // Off the terrain, and out of the view, the line is cleared once.
    moveTo(QPoint(2, 2));
    QCOMPARE(hovered.count(), 2);
    // An empty string clears the line.
    QCOMPARE(hovered.last().at(0).toString(), QString());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view(), &leave);
    // The line is already clear, so leaving the view emits nothing more.
    QCOMPARE(hovered.count(), 2);
}

void TestGLWindow::labelsStayClearOfTheStartSphere_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("tilt");
    // Straight down, and tilted back 75 and 35 degrees.
    for (int tilt : {0, 4560, 5200})
        for (int corner = 0; corner < 4; ++corner)
            QTest::addRow("corner %d tilt %d", corner, tilt) << corner << tilt;
}

void TestGLWindow::labelsStayClearOfTheStartSphere()
{
    QFETCH(int, corner);
    QFETCH(int, tilt);
    DataSet d = makeFlatDataSet(6, 20, 450);
    d.walkingDirection = corner;
    d.xRot = tilt;
    view().createTerrain(&d, 1, 0, 0, false);
    render();
    const Terrain& terrain = *view().terrain();
    // The lowest and highest corners of the terrain's box in world units.
    const auto [low, high] = terrain.getBoundingBox();
    // Corners 2 and 3 start at the high x edge and corners 1 and 2 at the high y edge; the sphere
    // sits at the grid's height.
    const QVector3D start(corner == 2 || corner == 3 ? high.x() : low.x(),
                          corner == 1 || corner == 2 ? high.y() : low.y(), terrain.gridHeight());
    const QPoint centre = view().widgetPoint(start);
    const QPoint rim = view().widgetPoint(start + QVector3D(0.1f, 0, 0));
    // The on-screen length of 0.1 world units along x is taken as the sphere's radius in pixels.
    const double radius = std::hypot(rim.x() - centre.x(), rim.y() - centre.y());
    // Without a radius of real size, the distance checks below would pass for any layout.
    QVERIFY(radius > 5);

    // Every label in metres and never inside the sphere. Seen from above,
    // each lies outside the field right next to its point; at a grazing
    // angle the sphere covers the corner's labels until they move.
    const float z = terrain.gridHeight();
    // normalized() is needed because projecting the corners can swap top with bottom or left with
    // right.
    const QRect field = QRect(view().widgetPoint(QVector3D(low.x(), low.y(), z)),
                              view().widgetPoint(QVector3D(high.x(), high.y(), z)))
                            .normalized();
    const QFontMetrics metrics(QFont("Arial", 12));
    const std::vector<TerrainLabel> labels = terrain.getLabels();
    const auto placed = view().projectLabels();
    // One placement per terrain label, in the same order, so placed[i] belongs to labels[i].
    QCOMPARE(placed.size(), labels.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        QVERIFY(placed[i].text.endsWith(" m"));
        const QRect box = metrics.boundingRect(placed[i].text).translated(placed[i].point);
        // Distance from the sphere's centre to the nearest point of the text box.
        QVERIFY2(LabelLayout::distance(centre, box) >= radius, qPrintable(placed[i].text));
        if (tilt == 0) {
            QVERIFY2(!box.intersects(field), qPrintable(placed[i].text));
            // Seen from above, each text sits within 5 pixels of the point it labels.
            QVERIFY(LabelLayout::distance(view().widgetPoint(labels[i].position), box) <= 5);
            QVERIFY(placed[i].shown);
        }
        // What is shown never overlaps.
        for (size_t j = 0; j < i; ++j)
            if (placed[i].shown && placed[j].shown)
                QVERIFY(!box.intersects(
                    metrics.boundingRect(placed[j].text).translated(placed[j].point)));
    }
    // The start corner's "0 m" across goes before any other.
    QVERIFY(placed[0].shown);
}

void TestGLWindow::gridThinsOutWithFieldSizeAndZoom()
{
    // Smaller arguments give coarser grids, in steps of 1, 2, 5 and 20.
    QCOMPARE(Terrain::gridIntervalFor(20), 1);
    QCOMPARE(Terrain::gridIntervalFor(5), 1);
    QCOMPARE(Terrain::gridIntervalFor(4), 2);
    QCOMPARE(Terrain::gridIntervalFor(1.2f), 5);
    QCOMPARE(Terrain::gridIntervalFor(0.3f), 20);
    // Arrows stay on every column while every line is drawn, and once lines
    // thin out keep about 40 pixels apart.
    QCOMPARE(Terrain::arrowIntervalFor(6), 1);
    // At 4 the grid keeps every second line while arrows keep every tenth column.
    QCOMPARE(Terrain::arrowIntervalFor(4), 10);
    QCOMPARE(Terrain::arrowIntervalFor(0.3f), 200);

    // 400 walked rows on 640 pixels: every line would merge into a sheet.
    DataSet d = makeFlatDataSet(400, 30, 450);
    view().createTerrain(&d, 3, 0, 0, false);
    const QImage wide = render();
    const int interval = view().terrain()->gridInterval();
    QVERIFY(interval >= 5);
    // Arrows are always sparser than the thinned grid lines.
    QVERIFY(view().terrain()->arrowInterval() > interval);
    // Between two drawn lines the terrain shows.
    const Terrain& terrain = *view().terrain();
    const float z = terrain.gridHeight();
    // Column 6 * n is the boundary of walked column n; this gives two drawn lines that are
    // interval columns apart.
    const QVector3D a = terrain.vertex(15, 6 * 200);
    const QVector3D b = terrain.vertex(15, 6 * (200 + interval));
    const QPoint from = view().widgetPoint({a.x(), a.y(), z});
    const QPoint to = view().widgetPoint({b.x(), b.y(), z});
    // Only the midpoint on the first line's screen row is checked, so this relies on the two lines
    // being close to level on screen.
    QVERIFY(!isOrange(wide.pixel((from.x() + to.x()) / 2, from.y())));

    // Closer, the lines come back.
    view().setXRotation(0);
    QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120 * 14),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view(), &wheel);
    render();
    QVERIFY(view().terrain()->gridInterval() < interval);
}

void TestGLWindow::largeFieldIsDrawnAtTheViewsDetail()
{
    // 3000 walked rows of 3000 samples, one sensor: 9 million values, a
    // full-detail mesh of 54 million vertices. Two mounds and a pit on a
    // slope, so that the picture shows several colours.
    DataSet d = makeDataSet(3000, 3000, 1, [](int, int x, int y) {
        // A mound has height h at (cx, cy) and half of it 300 samples away: dx = 1 gives h / (1 +
        // 1).
        const auto mound = [x, y](int cx, int cy, float h) {
            const float dx = float(x - cx) / 300, dy = float(y - cy) / 300;
            return h / (1 + dx * dx + dy * dy);
        };
        // The slope rises by 100 over the 3000 columns.
        return 300 + x / 30.0f + mound(800, 900, 400) + mound(2200, 2000, 300) -
               mound(1500, 2600, 250);
    });
    d.fieldWidth = 30;
    d.fieldLength = 30;
    // -45 * 16 sixteenths of a degree is a 45 degree tilt.
    d.xRot = -45 * 16;
    view().createTerrain(&d, 1, 1, 0, false);
    const Terrain& terrain = *view().terrain();
    QVERIFY(terrain.isBuilt());
    // 6 vertices per walked column plus one closing edge: 18001.
    QCOMPARE(terrain.columns(), 6 * 3000 + 1);
    QCOMPARE(terrain.rows(), 3000);

    // At rest: vertices about as many as the view has room for, not the mesh's.
    const QImage rest = render();
    const int atRest = terrain.verticesDrawn();
    // Between one vertex per 100 pixels (3072) and two per pixel (614400).
    QVERIFY2(atRest > 640 * 480 / 100 && atRest <= 640 * 480 * 2,
             qPrintable(QString::number(atRest)));
    // The field fills the middle of the view in more than one colour.
    std::set<QRgb> colours;
    for (int y = 200; y < 280; y += 8)
        for (int x = 240; x < 400; x += 8) {
            QVERIFY(QColor(rest.pixel(x, y)) != kBackground);
            // The mask drops the low 4 bits of each channel, so near shades count as one colour
            // and at least 4 coarse colours must appear.
            colours.insert(rest.pixel(x, y) & 0xf0f0f0);
        }
    QVERIFY2(colours.size() >= 4, qPrintable(QString::number(colours.size())));

    // Turning: no frame more detailed than the view at rest (some slack for
    // the changing outline of the field on screen).
    int turning = 0;
    for (int i = 1; i <= 8; ++i) {
        // Steps of 32 sixteenths, that is 2 degrees, reaching 16 degrees after 8 frames.
        view().setZRotation(i * 2 * 16);
        // Each frame here is drawn while the view counts as moving, so the drawing uses the detail
        // chosen for a moving view.
        QVERIFY(view().isMoving());
        view().repaint();
        turning = std::max(turning, terrain.verticesDrawn());
    }
    // Up to 20 % more than at rest is allowed, for the changing outline of the field.
    QVERIFY2(turning > 0 && turning <= atRest * 1.2,
             qPrintable(QString("%1 turning, %2 at rest").arg(turning).arg(atRest)));
}

void TestGLWindow::rotationsAreNormalised_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("stored");
    // Rotations land in 1 to 5760: -100 becomes 5760 - 100 = 5660, 5761 becomes 1, -11620 becomes
    // -11620 + 2 * 5760 = 5660, and 12000 becomes 12000 - 2 * 5760 = 480.
    QTest::newRow("-100") << -100 << 5660;
    QTest::newRow("5760") << 5760 << 5760;
    QTest::newRow("5761") << 5761 << 1;
    QTest::newRow("-11620") << -11620 << 5660;
    QTest::newRow("12000") << 12000 << 480;
}

void TestGLWindow::rotationsAreNormalised()
{
    QFETCH(int, angle);
    QFETCH(int, stored);
    QSignalSpy xSpy(&view(), &GLWindow::xRotationChanged);
    QSignalSpy ySpy(&view(), &GLWindow::yRotationChanged);
    QSignalSpy zSpy(&view(), &GLWindow::zRotationChanged);
    view().setXRotation(angle);
    // The second call with the same angle changes nothing, so it must not emit again.
    view().setXRotation(angle);
    view().setYRotation(angle);
    view().setZRotation(angle);
    QCOMPARE(view().xRotation(), stored);
    QCOMPARE(view().yRotation(), stored);
    QCOMPARE(view().zRotation(), stored);
    QCOMPARE(xSpy.count(), 1);
    QCOMPARE(xSpy.at(0).at(0).toInt(), stored);
    QCOMPARE(ySpy.count(), 1);
    QCOMPARE(zSpy.count(), 1);

    // resetView sets the rotation to 0 without emitting xRotationChanged, as the unchanged count
    // shows.
    view().resetView();
    QCOMPARE(view().xRotation(), 0);
    QCOMPARE(xSpy.count(), 1);
}

void TestGLWindow::mouseAndWheelMoveTheCamera()
{
    auto send = [this](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                       Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view(), &event);
    };
    view().setXRotation(100);
    send(QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {210, 205}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {210, 205}, Qt::LeftButton, Qt::NoButton);
    // A left drag of (10, 5) pixels turns 8 sixteenths per pixel: z becomes 8 * 10 = 80 and x
    // becomes 100 + 8 * 5 = 140.
    QCOMPARE(view().zRotation(), 80);
    QCOMPARE(view().xRotation(), 140);

    send(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, {200, 100}, Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseMove, {200, 120}, Qt::NoButton, Qt::RightButton);
    // A right drag pans by 0.0045 per pixel: 100 pixels right give 0.45 and 20 pixels down give
    // -0.09, so screen y is inverted.
    QVERIFY(std::abs(view().xTranslation() - 0.45) < 1e-9);
    QVERIFY(std::abs(view().yTranslation() + 0.09) < 1e-9);
    // Panning leaves the rotation from the left drag as it was.
    QCOMPARE(view().zRotation(), 80);

    for (int notch = 0; notch < 3; ++notch) {
        // Each event is one standard notch, an angle delta of 120.
        QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view(), &wheel);
    }
    QVERIFY(std::abs(view().zTranslation() + 4.1) < 1e-9);
}

void TestGLWindow::sendTouch(QEvent::Type type, const QPointF& a0, const QPointF& a1,
                             const QPointF& b0, const QPointF& b1)
{
    // QTest::createTouchDevice registers a touch device with Qt; one is enough for every event the
    // fixture sends.
    if (!m_touchDevice)
        m_touchDevice = QTest::createTouchDevice();
    QList<QTouchEvent::TouchPoint> points;
    const QPointF from[2] = {a0, b0};
    const QPointF to[2] = {a1, b1};
    for (int i = 0; i < 2; ++i) {
        // Finger ids 0 and 1 stay the same across begin, update and end, so the view can pair the
        // points.
        QTouchEvent::TouchPoint p(i);
        // Giving both the last and the current position lets the view read the movement from a
        // single event.
        p.setLastPos(from[i]);
        p.setLastScenePos(from[i]);
        p.setPos(to[i]);
        p.setScenePos(to[i]);
        p.setState(type == QEvent::TouchBegin ? Qt::TouchPointPressed
                   : type == QEvent::TouchEnd ? Qt::TouchPointReleased
                                              : Qt::TouchPointMoved);
        points << p;
    }
    // The overall state is left empty; each point carries its own state.
    QTouchEvent event(type, m_touchDevice, Qt::NoModifier, Qt::TouchPointStates(), points);
    QApplication::sendEvent(&view(), &event);
}

void TestGLWindow::twoFingerTouchPansOrZooms_data()
{
    QTest::addColumn<double>("spread"); // change of the finger distance in pixels
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("xTrans");
    QTest::addColumn<double>("zTrans");

    // Both fingers move 10 pixels to the right; the distance changes by spread.
    QTest::newRow("pan") << 1.5 << 1 << 10 * 0.0015 * 5 << -5.0;
    // A change of 3 pixels in finger distance is read as a zoom of 0.02 per pixel: -3 pixels move
    // z from -5 to -5.06.
    QTest::newRow("pinch closer") << -3.0 << 0 << 0.0 << -5.06;
    QTest::newRow("pinch apart") << 3.0 << 0 << 0.0 << -4.94;
}

void TestGLWindow::twoFingerTouchPansOrZooms()
{
    QFETCH(double, spread);
    QFETCH(int, mode);
    QFETCH(double, xTrans);
    QFETCH(double, zTrans);

    sendTouch(QEvent::TouchBegin, {100, 100}, {100, 100}, {200, 100}, {200, 100});
    // Mode 1 right after the fingers go down; the first movement then decides between pan (1) and
    // zoom (0).
    QCOMPARE(view().touchMode(), 1);
    sendTouch(QEvent::TouchUpdate, {100, 100}, {110, 100}, {200, 100}, {210 + spread, 100});
    QCOMPARE(view().touchMode(), mode);
    QVERIFY(std::abs(view().xTranslation() - xTrans) < 1e-9);
    QVERIFY(std::abs(view().zTranslation() - zTrans) < 1e-9);

    // A mouse move during the gesture does not turn the view.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 300), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view(), &move);
    // Although the move reports the left button held, the rotation stays at 0 during the gesture.
    QCOMPARE(view().xRotation(), 0);

    sendTouch(QEvent::TouchEnd, {110, 100}, {110, 100}, {210, 100}, {210, 100});
    // -1 once the fingers are lifted.
    QCOMPARE(view().touchMode(), -1);
}

void TestGLWindow::shadersAreLoadedAndLogged()
{
    // The staged shader files compile and link without complaint.
    QCOMPARE(countLogLines(QRegularExpression("^Compile VertexShader: ")), 1);
    QCOMPARE(countLogLines(QRegularExpression("^Compile FragmentShader: ")), 1);
    QCOMPARE(countLogLines(QRegularExpression("^Linking Program: ")), 1);
    // The link log carries an empty, quoted message when linking succeeds.
    QCOMPARE(countLogLines(QRegularExpression("^Linking Program:  \"\"$")), 1);

    // Missing files only show in the log.
    QVERIFY(QFile::remove(appDir() + "/res/shader/vertex.glsl"));
    // A second window is built after the vertex shader file is removed; it adds one more compile
    // line and one more link line to the log, and no dialog is expected for it.
    GLWindow missing(kBackground);
    QCOMPARE(countLogLines(QRegularExpression("^Compile VertexShader: ")), 2);
    QCOMPARE(countLogLines(QRegularExpression("^Linking Program: ")), 2);
}

// Waiting for the renderer every few nodes bounds a software renderer's
// memory; a graphics card would only stall on it.
void TestGLWindow::onlySoftwareRenderersWaitBetweenNodes_data()
{
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    // LLVM in a renderer name is not enough by itself: the Radeon row names LLVM and is not
    // software.
    QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("softpipe") << QByteArray("softpipe") << true;
    QTest::newRow("swrast") << QByteArray("Software Rasterizer") << true;
    QTest::newRow("swr") << QByteArray("SWR (LLVM 12.0.0, 256 bits)") << true;
    QTest::newRow("windows") << QByteArray("GDI Generic") << true;
    QTest::newRow("intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    QTest::newRow("radeon built by llvm")
        << QByteArray("AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)") << false;
    QTest::newRow("nvidia") << QByteArray("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2") << false;
    // An empty renderer string counts as hardware.
    QTest::newRow("empty") << QByteArray() << false;
}

void TestGLWindow::onlySoftwareRenderersWaitBetweenNodes()
{
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QCOMPARE(TerrainRenderer::isSoftwareRenderer(renderer), software);
    // The renderer the tests draw with is a software one, and is taken for one.
    view().makeCurrent();
    TerrainRenderer current;
    QVERIFY(current.isSoftware());
}

QTEST_MAIN(TestGLWindow)
#include "tst_glwindow.moc"
