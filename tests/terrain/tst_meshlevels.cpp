#include "TerrainFixtures.h"
#include "TestBase.h"
#include "common/Settings.h"
#include "terrain/mesh/MeshLevels.h"
#include "terrain/mesh/TerrainMesh.h"

#include <QTest>

#include <cmath>
#include <set>

namespace {

// A field with a bump, 150 walked rows of 140 samples: 901 x 140 vertices.
DataSet bumpField()
{
    return makeDataSet(150, 140, 1, [](int, int x, int y) {
        const double dx = x - 60.0;
        const double dy = y - 90.0;
        return float(500 + 300 * std::exp(-(dx * dx + dy * dy) / 200) + (x * 7 + y * 13) % 5);
    });
}

// The camera of the 3D view: perspective of 45 degrees, distance 5.
MeshLevels::View viewFrom(float distance, float tiltDegrees, QSize viewport = QSize(800, 600))
{
    QMatrix4x4 projection;
    projection.perspective(45, float(viewport.width()) / viewport.height(), 0.1f, 1000);
    QMatrix4x4 modelView;
    modelView.translate(0, 0, -distance);
    modelView.rotate(-tiltDegrees, 1, 0, 0);
    MeshLevels::View view;
    view.viewProjection = projection * modelView;
    view.eye = modelView.inverted().map(QVector3D());
    view.pixelsPerUnit = projection(1, 1) * viewport.height() / 2;
    return view;
}

long long vertexCount(const std::vector<MeshLevels::Node>& nodes)
{
    long long n = 0;
    for (const MeshLevels::Node& node : nodes)
        n += (long long)(node.quadsX() + 1) * (node.quadsY() + 1);
    return n;
}

} // namespace

class TestMeshLevels : public TestBase
{
    Q_OBJECT

private slots:
    void init();
    void levelsTileTheMeshAndBoundItsValues();
    void selectionFollowsDistanceAndView();
    void nodeVerticesAreTheMeshVertices();
    void skirtsHangOnlyFromInnerEdges();
};

void TestMeshLevels::init()
{
    TestBase::init();
    Settings::open()->setValue("data/filter", 0);
}

void TestMeshLevels::levelsTileTheMeshAndBoundItsValues()
{
    DataSet d = bumpField();
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(1), 0);
    QCOMPARE(mesh.fitToField(), 0);
    const MeshLevels& levels = mesh.levels();
    QVERIFY(levels.levelCount() > 2);
    QCOMPARE(levels.nodesX(levels.levelCount() - 1), 1);
    QCOMPARE(levels.nodesY(levels.levelCount() - 1), 1);
    const MeshLevels::Node top = levels.top();
    QCOMPARE(top.x0, 0);
    QCOMPARE(top.x1, mesh.columns() - 1);
    QCOMPARE(top.y1, mesh.rows() - 1);

    for (int level = levels.levelCount() - 1; level >= 0; --level)
        for (int b = 0; b < levels.nodesY(level); ++b)
            for (int a = 0; a < levels.nodesX(level); ++a) {
                const MeshLevels::Node node = levels.node(level, a, b);
                QVERIFY(node.quadsX() <= MeshLevels::kNodeQuads);
                QVERIFY(node.quadsY() <= MeshLevels::kNodeQuads);
                // The children cover the node exactly.
                const std::vector<MeshLevels::Node> children = levels.children(node);
                if (level > 0) {
                    int xs = node.x1, xe = node.x0, ys = node.y1, ye = node.y0;
                    long long area = 0;
                    for (const MeshLevels::Node& c : children) {
                        xs = std::min(xs, c.x0);
                        xe = std::max(xe, c.x1);
                        ys = std::min(ys, c.y0);
                        ye = std::max(ye, c.y1);
                        area += (long long)(c.x1 - c.x0) * (c.y1 - c.y0);
                    }
                    QCOMPARE(QRect(QPoint(xs, ys), QPoint(xe, ye)),
                             QRect(QPoint(node.x0, node.y0), QPoint(node.x1, node.y1)));
                    QCOMPARE(area, (long long)(node.x1 - node.x0) * (node.y1 - node.y0));
                } else {
                    QVERIFY(children.empty());
                    QCOMPARE(node.stepX, 1);
                    QCOMPARE(node.stepY, 1);
                }
            }

    // The range of a node holds every value of the full mesh below it.
    for (const MeshLevels::Node& node : {levels.node(0, 1, 1), levels.node(1, 0, 0), top}) {
        const MeshLevels::Range range = levels.range(node);
        float low = mesh.value(node.y0, node.x0);
        float high = low;
        for (int r = node.y0; r <= node.y1; ++r)
            for (int c = node.x0; c <= node.x1; ++c) {
                low = std::min(low, mesh.value(r, c));
                high = std::max(high, mesh.value(r, c));
            }
        QCOMPARE(range.low, low);
        QCOMPARE(range.high, high);
    }
}

void TestMeshLevels::selectionFollowsDistanceAndView()
{
    DataSet d = bumpField();
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(1), 0);
    QCOMPARE(mesh.fitToField(), 0);
    const MeshLevels& levels = mesh.levels();
    const MeshLevels::Placement place = mesh.placement();

    // From far away one node is enough; from the default distance the mesh is
    // drawn at about the view's resolution, far below its 126 000 vertices.
    const std::vector<MeshLevels::Node> far = levels.select(viewFrom(400, 0), place);
    QCOMPARE(int(far.size()), 1);
    QCOMPARE(far[0].level, levels.levelCount() - 1);
    const std::vector<MeshLevels::Node> normal = levels.select(viewFrom(5, 0), place);
    const long long drawn = vertexCount(normal);
    QVERIFY2(drawn < (long long)mesh.columns() * mesh.rows() / 3,
             qPrintable(QString::number(drawn)));
    QVERIFY(drawn > 800 * 600 / 40);

    // Whatever is selected covers the field once: the nodes do not overlap
    // and their quads add up to the mesh's extent.
    long long area = 0;
    for (const MeshLevels::Node& n : normal)
        area += (long long)(n.x1 - n.x0) * (n.y1 - n.y0);
    QCOMPARE(area, (long long)(mesh.columns() - 1) * (mesh.rows() - 1));

    // Close up, only the nodes in sight are drawn, finer than before.
    auto finest = [](const std::vector<MeshLevels::Node>& nodes) {
        int level = 1000;
        for (const MeshLevels::Node& n : nodes)
            level = std::min(level, n.level);
        return level;
    };
    const std::vector<MeshLevels::Node> close = levels.select(viewFrom(1.2f, 0), place);
    long long closeArea = 0;
    for (const MeshLevels::Node& n : close)
        closeArea += (long long)(n.x1 - n.x0) * (n.y1 - n.y0);
    QVERIFY(finest(close) < finest(normal));
    QCOMPARE(finest(close), 0);
    QVERIFY(closeArea < area / 2);

    // Looking along the field, far nodes are coarser than near ones.
    const std::vector<MeshLevels::Node> tilted = levels.select(viewFrom(2.5f, 70), place);
    int nearest = levels.levelCount();
    int farthest = -1;
    for (const MeshLevels::Node& n : tilted) {
        nearest = std::min(nearest, n.level);
        farthest = std::max(farthest, n.level);
    }
    QVERIFY(farthest > nearest);

    // A higher threshold draws fewer vertices.
    MeshLevels::View coarse = viewFrom(5, 0);
    coarse.threshold *= 4;
    QVERIFY(vertexCount(levels.select(coarse, place)) < drawn / 4);
}

void TestMeshLevels::nodeVerticesAreTheMeshVertices()
{
    DataSet d = bumpField();
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(1), 0);
    QCOMPARE(mesh.fitToField(), 0);
    // Normals for the heights as they are now.
    mesh.applyScaling(2);
    mesh.applyBoundaries(0.95f);
    mesh.setNormalGain(mesh.heightMap().gain);

    const MeshLevels& levels = mesh.levels();
    for (const MeshLevels::Node& node : {levels.node(0, 1, 1), levels.node(2, 0, 0)}) {
        const TerrainMesh::NodeVertices built = mesh.nodeVertices(node);
        const int width = node.quadsX() + 1;
        QVERIFY(int(built.vertices.size()) >= width * (node.quadsY() + 1));
        for (int b = 0; b <= node.quadsY(); b += 7)
            for (int a = 0; a <= node.quadsX(); a += 5) {
                const MeshVertex& v = built.vertices[size_t(b * width + a)];
                QCOMPARE(int(v.column), a);
                QCOMPARE(int(v.row), b);
                QCOMPARE(int(v.skirt), 0);
                const int r = node.rowAt(b);
                const int c = node.columnAt(a);
                QCOMPARE(v.value, mesh.value(r, c));
                // The packed normal is the mesh's normal, to 1/32767.
                const QVector3D n = mesh.normal(r, c);
                QVERIFY(std::abs(v.normalX / 32767.0f - n.x()) < 1e-4f);
                QVERIFY(std::abs(v.normalY / 32767.0f - n.z()) < 1e-4f);
            }
    }
}

void TestMeshLevels::skirtsHangOnlyFromInnerEdges()
{
    DataSet d = bumpField();
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(1), 0);
    QCOMPARE(mesh.fitToField(), 0);
    const MeshLevels& levels = mesh.levels();

    QCOMPARE(mesh.skirtEdges(levels.top()), 0);
    const MeshLevels::Node corner = levels.node(0, 0, 0);
    QCOMPARE(mesh.skirtEdges(corner), 2 | 8);
    const MeshLevels::Node inner = levels.node(0, 1, 1);
    QCOMPARE(mesh.skirtEdges(inner), 1 | 2 | 4 | 8);

    const TerrainMesh::NodeVertices built = mesh.nodeVertices(corner);
    const size_t grid = size_t(corner.quadsX() + 1) * (corner.quadsY() + 1);
    // Bottom and right edges, each with its vertices once.
    QCOMPARE(built.vertices.size(), grid + size_t(corner.quadsX() + 1 + corner.quadsY() + 1));
    // The skirt does not hang where it meets the border of the mesh.
    QCOMPARE(int(built.vertices[grid].skirt), 0);
    QCOMPARE(int(built.vertices[grid + 1].skirt), 1);
    QVERIFY(built.skirtDepth > 0);

    // Wireframes have no skirts.
    TerrainMesh lines(&d, 0, true);
    QCOMPARE(lines.createData(1), 0);
    QCOMPARE(lines.fitToField(), 0);
    QCOMPARE(lines.skirtEdges(lines.levels().node(0, 0, 0)), 0);
}

QTEST_GUILESS_MAIN(TestMeshLevels)
#include "tst_meshlevels.moc"
