/*
 * Tests the hierarchy of nodes that a terrain mesh is split into for drawing at several levels of
 * detail. Each test builds the same bump field, wraps it in a TerrainMesh and requires createData
 * and then fitToField to return 0 before it reads the mesh's levels. The tests then check several
 * things: that each level tiles the mesh, that node value ranges bound the mesh values, and that
 * select picks coarser or finer nodes as the camera built by viewFrom moves or tilts. They also
 * check that node vertices and stitched index grids match the full mesh, and that neighbouring
 * selected nodes share their edge vertices so no cracks open.
 */
#include "TerrainFixtures.h"
#include "TestBase.h"
#include "terrain/mesh/MeshLevels.h"
#include "terrain/mesh/TerrainMesh.h"

#include <QTest>

#include <cmath>
#include <set>

namespace {

// A field with a bump, 150 walked rows of 140 samples: 901 x 140 vertices.
DataSet bumpField()
{
    // A Gaussian bump 300 high, centred at column 60 and row 90, sits on a base of 500. The term
    // (x * 7 + y * 13) % 5 adds a ripple of 0 to 4, so neighbouring values differ and ranges are
    // not trivially smooth.
    return makeDataSet(150, 140, 1, [](int, int x, int y) {
        const double dx = x - 60.0;
        const double dy = y - 90.0;
        return float(500 + 300 * std::exp(-(dx * dx + dy * dy) / 200) + (x * 7 + y * 13) % 5);
    });
}

// The camera of the 3D view: perspective of 45 degrees, distance 5.
MeshLevels::View viewFrom(float distance, float tiltDegrees, QSize viewport = QSize(800, 600))
{
    // Vertical field of view 45 degrees, with the aspect taken from the viewport (800 / 600 by
    // default), near plane 0.1 and far plane 1000.
    QMatrix4x4 projection;
    projection.perspective(45, float(viewport.width()) / viewport.height(), 0.1f, 1000);
    QMatrix4x4 modelView;
    // The model-view is translate times rotate, so points are tilted about the x axis first and
    // then pushed distance units away from the camera.
    modelView.translate(0, 0, -distance);
    modelView.rotate(-tiltDegrees, 1, 0, 0);
    MeshLevels::View view;
    view.viewProjection = projection * modelView;
    // Mapping the origin through the inverse model-view gives the camera position in model
    // coordinates.
    view.eye = modelView.inverted().map(QVector3D());
    // projection(1, 1) is the cotangent of half the field of view, about 2.414 for 45 degrees.
    // With a 600 pixel viewport this gives about 724 pixels for one unit seen at distance 1.
    view.pixelsPerUnit = projection(1, 1) * viewport.height() / 2;
    return view;
}

// Each node draws (quadsX + 1) * (quadsY + 1) vertices. For example, a 64 by 64 quad node has
// 4225. The sum is kept in long long so large selections cannot overflow int.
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
    void levelsTileTheMeshAndBoundItsValues();
    void selectionFollowsDistanceAndView();
    void nodeVerticesAreTheMeshVertices();
    void stitchedGridCoversTheNodeWithTheNeighboursEdge_data();
    void stitchedGridCoversTheNodeWithTheNeighboursEdge();
    void neighboursMeetWithoutCracks();
};

// The top level must be a single node spanning every column and row. Every node stays within
// kNodeQuads quads per side, and level 0 nodes are full resolution with no children.
void TestMeshLevels::levelsTileTheMeshAndBoundItsValues()
{
    DataSet d = bumpField();
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(1, false), 0);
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
                    // The bounds start inverted, from the node's far corner, so that the first
                    // child's extent replaces them.
                    int xs = node.x1, xe = node.x0, ys = node.y1, ye = node.y0;
                    long long area = 0;
                    for (const MeshLevels::Node& c : children) {
                        xs = std::min(xs, c.x0);
                        xe = std::max(xe, c.x1);
                        ys = std::min(ys, c.y0);
                        ye = std::max(ye, c.y1);
                        // Area is counted in quads between inclusive vertex bounds, so adjacent
                        // children share their edge vertices without adding area twice.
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
        // Each node's range is compared with a brute-force minimum and maximum over its inclusive
        // vertex bounds. The nodes tried are one at level 0, one at level 1 and the top node.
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
    QCOMPARE(mesh.createData(1, false), 0);
    QCOMPARE(mesh.fitToField(), 0);
    const MeshLevels& levels = mesh.levels();
    const MeshLevels::Placement place = mesh.placement();

    // From far away one node is enough; from the default distance the mesh is
    // drawn at about the view's resolution, far below its 126 000 vertices.
    const std::vector<MeshLevels::Node> far = levels.select(viewFrom(400, 0), place);
    // At distance 400 the whole field needs only the single top-level node.
    QCOMPARE(int(far.size()), 1);
    QCOMPARE(far[0].level, levels.levelCount() - 1);
    const std::vector<MeshLevels::Node> normal = levels.select(viewFrom(5, 0), place);
    const long long drawn = vertexCount(normal);
    // The vertices drawn must number fewer than a third of the full mesh, yet more than 800 * 600
    // / 40 = 12000, about one per 40 viewport pixels.
    QVERIFY2(drawn < (long long)mesh.columns() * mesh.rows() / 3,
             qPrintable(QString::number(drawn)));
    QVERIFY(drawn > 800 * 600 / 40);

    // Whatever is selected covers the field once: the nodes do not overlap
    // and their quads add up to the mesh's extent.
    long long area = 0;
    for (const MeshLevels::Node& n : normal)
        area += (long long)(n.x1 - n.x0) * (n.y1 - n.y0);
    // Summed quads must equal (columns - 1) * (rows - 1). Together with the tiling checked above,
    // this means the selected nodes leave no gap and do not overlap.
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
    // At distance 1.2 some nodes reach level 0. Nodes out of sight are dropped, so the drawn quads
    // cover less than half of the field.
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
    // Scaling the threshold by 4 must cut the vertex count below a quarter of the default
    // selection.
    coarse.threshold *= 4;
    QVERIFY(vertexCount(levels.select(coarse, place)) < drawn / 4);
}

void TestMeshLevels::nodeVerticesAreTheMeshVertices()
{
    DataSet d = bumpField();
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(1, false), 0);
    QCOMPARE(mesh.fitToField(), 0);
    // Normals for the heights as they are now.
    mesh.applyScaling(2);
    mesh.applyBoundaries(0.95f);
    mesh.setNormalGain(mesh.heightMap().gain);

    const MeshLevels& levels = mesh.levels();
    for (const MeshLevels::Node& node : {levels.node(0, 1, 1), levels.node(2, 0, 0)}) {
        // The node's vertices carry node-local column and row indices. rowAt and columnAt map
        // these back to mesh rows and columns.
        const std::vector<MeshVertex> built = mesh.nodeVertices(node);
        const int width = node.quadsX() + 1;
        QCOMPARE(int(built.size()), width * (node.quadsY() + 1));
        // Every 7th row and 5th column are sampled, which keeps the check short while still
        // reaching both node edges at 0.
        for (int b = 0; b <= node.quadsY(); b += 7)
            for (int a = 0; a <= node.quadsX(); a += 5) {
                const MeshVertex& v = built[size_t(b * width + a)];
                QCOMPARE(int(v.column), a);
                QCOMPARE(int(v.row), b);
                const int r = node.rowAt(b);
                const int c = node.columnAt(a);
                QCOMPARE(v.value, mesh.value(r, c));
                // The packed normal is the mesh's normal, to 1/32767.
                const QVector3D n = mesh.normal(r, c);
                // Only two normal components are packed, x into normalX and z into normalY, each
                // scaled to the 16-bit range by 32767.
                QVERIFY(std::abs(v.normalX / 32767.0f - n.x()) < 1e-4f);
                QVERIFY(std::abs(v.normalY / 32767.0f - n.z()) < 1e-4f);
            }
    }
}

void TestMeshLevels::stitchedGridCoversTheNodeWithTheNeighboursEdge_data()
{
    QTest::addColumn<int>("quadsX");
    QTest::addColumn<int>("quadsY");
    QTest::addColumn<QVector<int>>("stitch"); // top, bottom, left, right
    // A stitch of 1 leaves an edge as it is. A stitch of m keeps only every m-th vertex on that
    // edge and the last one. With stitches larger than the edge, such as 16 on a 5 quad side, only
    // the corners remain.
    QTest::newRow("alone") << 64 << 64 << QVector<int>{1, 1, 1, 1};
    QTest::newRow("coarser above") << 64 << 64 << QVector<int>{2, 1, 1, 1};
    QTest::newRow("three sides") << 64 << 40 << QVector<int>{1, 4, 2, 8};
    QTest::newRow("short last node") << 17 << 5 << QVector<int>{8, 8, 4, 16};
    QTest::newRow("one quad tall") << 64 << 1 << QVector<int>{2, 64, 1, 1};
}

void TestMeshLevels::stitchedGridCoversTheNodeWithTheNeighboursEdge()
{
    QFETCH(int, quadsX);
    QFETCH(int, quadsY);
    QFETCH(QVector<int>, stitch);
    const MeshLevels::Stitch s{stitch[0], stitch[1], stitch[2], stitch[3]};
    // The last argument selects the triangle list (false) or the wireframe lines (true), both
    // indexing the same (quadsX + 1) by (quadsY + 1) grid.
    const std::vector<std::uint16_t> triangles = MeshLevels::nodeIndices(quadsX, quadsY, s, false);
    QCOMPARE(triangles.size() % 3, size_t(0));
    const int w = quadsX + 1;

    // Every triangle keeps the grid's turn and together they cover the node
    // once: no hole and no fold where edge vertices gave way.
    long long doubleArea = 0;
    std::set<int> used;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        int x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            used.insert(triangles[t + k]);
            // An index is row * w + column, so modulo and division by w recover the grid position.
            x[k] = triangles[t + k] % w;
            y[k] = triangles[t + k] / w;
        }
        // The 2D cross product of two triangle edges is twice the signed area. Requiring it to be
        // positive keeps one winding, and the total must equal two per quad. For example, a 64 by
        // 64 node gives 8192, which rules out both holes and folds.
        const int cross = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
        QVERIFY2(cross > 0, qPrintable(QString("triangle %1").arg(t / 3)));
        doubleArea += cross;
    }
    QCOMPARE(doubleArea, 2LL * quadsX * quadsY);

    // On a stitched edge only the neighbour's vertices (every m-th and the
    // last) are used; inside, every vertex is.
    for (int v = 0; v < w * (quadsY + 1); ++v) {
        const int a = v % w;
        const int b = v / w;
        bool kept = true;
        // For example, with quadsX 17 and m 8 the top edge keeps a = 0, 8, 16 and 17, and drops
        // the rest.
        auto onEdge = [&](bool edge, int i, int quads, int m) {
            if (edge && i % m != 0 && i != quads)
                kept = false;
        };
        onEdge(b == 0, a, quadsX, s.top);
        onEdge(b == quadsY, a, quadsX, s.bottom);
        onEdge(a == 0, b, quadsY, s.left);
        onEdge(a == quadsX, b, quadsY, s.right);
        // Vertices off the stitched edges must all appear, so interior and unstitched edge
        // vertices are never left out.
        QVERIFY2(used.count(v) == (kept ? 1u : 0u), qPrintable(QString("%1,%2").arg(a).arg(b)));
    }

    // The wireframe keeps to the same vertices.
    for (std::uint16_t v : MeshLevels::nodeIndices(quadsX, quadsY, s, true))
        QVERIFY(used.count(v));
}

void TestMeshLevels::neighboursMeetWithoutCracks()
{
    DataSet d = bumpField();
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(1, false), 0);
    QCOMPARE(mesh.fitToField(), 0);
    const MeshLevels& levels = mesh.levels();
    // Looking along the field: levels change from near to far.
    const std::vector<MeshLevels::Node> nodes = levels.select(viewFrom(2.5f, 70), mesh.placement());
    // There is one stitch per selected node, in the same order as nodes.
    const std::vector<MeshLevels::Stitch> stitching = levels.stitching(nodes);
    QCOMPARE(stitching.size(), nodes.size());

    // The mesh vertices on its border that each node's triangles use.
    auto borderVertices = [&](const std::vector<MeshLevels::Stitch>& stitch) {
        // Border vertices are kept in mesh coordinates (column, row), so that nodes of different
        // levels can be compared.
        std::vector<std::set<std::pair<int, int>>> border(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            const MeshLevels::Node& n = nodes[i];
            const int w = n.quadsX() + 1;
            for (std::uint16_t v :
                 MeshLevels::nodeIndices(n.quadsX(), n.quadsY(), stitch[i], false)) {
                const int c = n.columnAt(v % w);
                const int r = n.rowAt(v / w);
                if (c == n.x0 || c == n.x1 || r == n.y0 || r == n.y1)
                    border[i].insert({c, r});
            }
        }
        return border;
    };
    // Two nodes that share an edge use the same vertices along it.
    auto cracks = [&](const std::vector<std::set<std::pair<int, int>>>& border) {
        int found = 0;
        for (size_t i = 0; i < nodes.size(); ++i)
            for (size_t j = 0; j < nodes.size(); ++j) {
                const MeshLevels::Node& o = nodes[j];
                if (i == j)
                    continue;
                for (const auto& [c, r] : border[i])
                    if (c >= o.x0 && c <= o.x1 && r >= o.y0 && r <= o.y1 &&
                        !border[j].count({c, r}))
                        ++found;
            }
        return found;
    };

    int stitched = 0;
    // A stitch above 1 on any side shows that the tilted view really put nodes of different levels
    // next to each other.
    for (const MeshLevels::Stitch& s : stitching)
        stitched += (s.top > 1) + (s.bottom > 1) + (s.left > 1) + (s.right > 1);
    QVERIFY(stitched > 0);
    QCOMPARE(cracks(borderVertices(stitching)), 0);
    // Unstitched, the finer nodes' extra edge vertices would open cracks.
    QVERIFY(cracks(borderVertices(std::vector<MeshLevels::Stitch>(nodes.size()))) > 0);
}

QTEST_GUILESS_MAIN(TestMeshLevels)
#include "tst_meshlevels.moc"
