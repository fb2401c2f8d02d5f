// The picture of the 3D view compared with reference pictures taken of the
// view when it drew with display lists, in a small window (retaken once the
// axis labels read in metres and kept clear of each other): lighting,
// colours, grid, arrows, start sphere and labels must keep their look
// whatever draws them. A picture that differs is written to the build folder
// (terrainlook/<scene>.png) to be looked at.
#include "TerrainFixtures.h"
#include "TestBase.h"
#include "datasets/SyntheticField.h"
#include "terrain/view3d/GLWindow.h"
#include "terrain/view3d/Terrain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

const QColor kBackground(15, 15, 15);
const QSize kViewSize(240, 180);

struct Scene
{
    const char* name;
    int rows;
    int samples;
    int sensors;
    int sensor; // sensors = all of them
    int colormap;
    int shading;
    int wireframe;
    bool filter;
    int walkingDirection;
    float scale;
    float boundaries;
    float transluency;
    bool occlude;
    int xRot;
    int zRot;
    float zTrans;
    // Pixels per side of the boxes that are compared: where vertices lie
    // closer on screen than the view draws them, detail below that size is
    // sampled anew. Noise finer than a pixel never had a stable look (which
    // of its many triangles a pixel shows decides how bright it is), so
    // such boxes may differ a little more on average, but no more often far.
    int detail;
};

const Scene kScenes[] = {
    {"hot-shaded", 12, 60, 4, 4, 0, 1, 0, true, 0, 2.0f, 0.95f, 1.0f, true, 5120, 0, -5, 1},
    {"jet-turned", 12, 60, 4, 1, 1, 1, 0, false, 2, 3.0f, 0.5f, 0.5f, false, 4900, 800, -4.5f, 1},
    {"temperature-plain-top", 8, 40, 2, 2, 2, 0, 0, true, 1, 1.0f, 0.9f, 1.0f, true, 0, 0, -5, 1},
    {"gray-wireframe", 4, 40, 1, 0, 3, 1, 1, false, 3, 2.0f, 0.95f, 1.0f, true, 5200, 300, -5, 1},
    // Many vertices per pixel; the grid is hidden, as its lines would merge.
    {"jet-large-field", 60, 400, 1, 0, 1, 1, 0, true, 0, 2.5f, 0.95f, 0.0f, true, 5000, 5600, -4.5f,
     3},
};

struct Difference
{
    double mean = 0;     // mean over pixels of the largest channel difference
    double farShare = 0; // share of pixels whose largest channel difference is above 48
};

// The image in boxes of size by size pixels, each the mean of its pixels.
QImage boxed(const QImage& image, int size)
{
    if (size <= 1)
        return image;
    QImage out(image.width() / size, image.height() / size, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < size; ++dy)
                for (int dx = 0; dx < size; ++dx) {
                    const QRgb p = image.pixel(x * size + dx, y * size + dy);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                }
            const int n = size * size;
            out.setPixel(x, y, qRgb(sum[0] / n, sum[1] / n, sum[2] / n));
        }
    return out;
}

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size())
        return {255, 1};
    long long sum = 0;
    long long far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int largest =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            sum += largest;
            far += largest > 48;
        }
    const double pixels = double(a.width()) * a.height();
    d.mean = sum / pixels;
    d.farShare = far / pixels;
    return d;
}

} // namespace

class TestTerrainLook : public TestBase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void matchesReference_data();
    void matchesReference();

private:
    std::unique_ptr<GLWindow> m_view;
};

void TestTerrainLook::init()
{
    TestBase::init();
    QDir(appDir()).mkpath("res/shader");
    for (const char* name : {"vertex.glsl", "fragment.glsl"})
        QVERIFY(QFile::copy(QString(B3D_APP_DIR) + "/res/shader/" + name,
                            appDir() + "/res/shader/" + name));
    m_view = std::make_unique<GLWindow>(kBackground);
    m_view->resize(kViewSize);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(m_view->isValid());
}

void TestTerrainLook::cleanup()
{
    m_view.reset();
    TestBase::cleanup();
}

void TestTerrainLook::matchesReference_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < std::size(kScenes); ++i)
        QTest::newRow(kScenes[i].name) << int(i);
}

void TestTerrainLook::matchesReference()
{
    QFETCH(int, index);
    const Scene& s = kScenes[index];

    SyntheticField field(10, 20);
    DataSet d = field.makeDataSet("look", s.rows, s.samples, s.sensors);
    d.currentSensor = s.sensor;
    d.walkingDirection = s.walkingDirection;
    d.xRot = float(s.xRot);
    d.zRot = float(s.zRot);
    d.zTrans = s.zTrans;

    GLWindow& view = *m_view;
    view.createTerrain(&d, s.colormap, s.shading, s.wireframe, s.filter);
    view.setScaling(s.scale);
    view.setboundaries(s.boundaries);
    view.setTerrainGridTransluency(s.transluency);
    view.setTerrainGridOcclude(s.occlude ? 2 : 0);
    view.repaint();
    const QImage actual = view.grabImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(actual.size(), kViewSize);

    const QString referencePath = dataPath(QString("terrainlook/%1.png").arg(s.name));
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    const Difference diff = reference.size() == actual.size()
                                ? compare(boxed(actual, s.detail), boxed(reference, s.detail))
                                : Difference{255, 1};
    const bool same = diff.mean <= (s.detail > 1 ? 8.0 : 2.5) && diff.farShare <= 0.01;
    if (s.detail > 1) {
        // The scene does show the mesh coarser than it is.
        const Terrain& terrain = *view.terrain();
        QVERIFY(terrain.verticesDrawn() < terrain.columns() * terrain.rows() / 2);
    }
    if (!same) {
        const QString outDir = QString(B3D_BIN_DIR) + "/terrainlook";
        QDir().mkpath(outDir);
        actual.save(QString("%1/%2.png").arg(outDir, s.name));
    }
    QVERIFY2(same, qPrintable(QString("%1: mean difference %2, %3 % of pixels far off")
                                  .arg(reference.isNull() ? "no reference" : s.name)
                                  .arg(diff.mean, 0, 'f', 2)
                                  .arg(100 * diff.farShare, 0, 'f', 2)));
}

QTEST_MAIN(TestTerrainLook)
#include "tst_terrainlook.moc"
