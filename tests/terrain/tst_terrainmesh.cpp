/*
 * Checks TerrainMesh, the grid of vertices built from a DataSet, against small synthetic fields
 * whose values follow a formula in sensor, column and row, so each expected number can be worked
 * out by hand. Each test builds the dataset with the fixtures and hands the mesh a pointer to it.
 * It then calls createData and expects 0 before reading heights, values or geometry. setSize or
 * fitToField, applyScaling and applyBoundaries then change the same mesh in place. The later tests
 * cover grid lines, arrows and labels, ray picking, vertex normals under OpenMP, degenerate fields
 * and the error codes returned for missing or oversized data.
 */
#include "TerrainFixtures.h"
#include "TestBase.h"
#include "common/AppDirectory.h"
#include "terrain/mesh/MeshNormals.h"
#include "terrain/mesh/TerrainMesh.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cmath>
#include <omp.h>
#include <set>

// Each slot is a QTest case; a slot ending in _data fills the table of rows that the slot of the
// same name without the suffix runs once per row.
class TestTerrainMesh : public TestBase
{
    Q_OBJECT

private slots:
    void meshSize_data();
    void meshSize();
    void sampling();
    void filterFlattensLinearTrend();
    void filterStaysOffWhenDisabledOrSingleColumn();
    void buildFollowsItsCallerAndLeavesTheSettingsFileAlone();
    void rowSplineThroughColumnValues();
    void colorRange();
    void boundariesUseTheDataRange();
    void scalingStretchesAndLiftsZeroHeights();
    void extent_data();
    void extent();
    void arrows_data();
    void arrows();
    void labelsCountFromTheStartCorner_data();
    void labelsCountFromTheStartCorner();
    void gridThinsOutByWholeColumns();
    void rayMeetsTheSurface();
    void normalsOfAPlane();
    void degenerateFieldsStayFlatAndFinite_data();
    void degenerateFieldsStayFlatAndFinite();
    void failures();

private:
    // Smallest and largest vertex height over the whole mesh; it starts from vertex (0, 0), so the
    // mesh must hold at least one vertex.
    static std::pair<float, float> heightRange(const TerrainMesh& mesh)
    {
        float lo = mesh.height(0, 0);
        float hi = lo;
        for (int r = 0; r < mesh.rows(); ++r)
            for (int c = 0; c < mesh.columns(); ++c) {
                lo = std::min(lo, mesh.height(r, c));
                hi = std::max(hi, mesh.height(r, c));
            }
        return {lo, hi};
    }
};

// Column counts match six vertices per dataset column in the shaded mesh and four in the
// wireframe, plus one closing vertex: 10 * 6 + 1 = 61 and 10 * 4 + 1 = 41. A wireframe of 120 rows
// is halved to 60 with a row step of 2, while 49 rows keep step 1. The shaded mesh keeps all 120
// rows although it reports the same step.
void TestTerrainMesh::meshSize_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("wireframe");
    QTest::addColumn<int>("nx");
    QTest::addColumn<int>("ny");
    QTest::addColumn<int>("step");

    QTest::newRow("shaded") << 30 << false << 61 << 30 << 1;
    QTest::newRow("wireframe") << 30 << true << 41 << 30 << 1;
    QTest::newRow("wireframe 120 rows") << 120 << true << 41 << 60 << 2;
    QTest::newRow("wireframe 49 rows") << 49 << true << 41 << 49 << 1;
    QTest::newRow("shaded keeps every row") << 120 << false << 61 << 120 << 2;
}

void TestTerrainMesh::meshSize()
{
    QFETCH(int, height);
    QFETCH(bool, wireframe);
    QFETCH(int, nx);
    QFETCH(int, ny);
    QFETCH(int, step);

    // Values change with both column and row, so equal values at vertices 0 and 1 can only come
    // from how the mesh lays out a row.
    DataSet d = makeDataSet(10, height, 1, [](int, int x, int y) { return 300 + 7 * x + y; });
    TerrainMesh mesh(&d, 0, wireframe);
    // createData returns 0 on success and one of the TerrainMesh error codes otherwise.
    QCOMPARE(mesh.createData(1, true), 0);
    QCOMPARE(mesh.columns(), nx);
    QCOMPARE(mesh.rows(), ny);
    QCOMPARE(mesh.rowStep(), step);
    // valueRow writes one float per vertex column, so the buffer needs nx entries.
    std::vector<float> row(static_cast<size_t>(nx));
    for (int r = 0; r < ny; ++r) {
        // The first two vertices of every row carry the same height and value.
        QCOMPARE(mesh.height(r, 0), mesh.height(r, 1));
        QCOMPARE(mesh.value(r, 0), mesh.value(r, 1));
        // A whole row at once gives the same values as vertex by vertex.
        mesh.valueRow(r, row.data());
        for (int c = 0; c < nx; ++c)
            QCOMPARE(row[size_t(c)], mesh.value(r, c));
    }
}

// Here the value is 100 * sensor + 10 * column + row, and sample takes a column, then a row.
void TestTerrainMesh::sampling()
{
    DataSet d = makeDataSet(4, 120, 3, [](int s, int x, int y) { return 100 * s + 10 * x + y; });
    d.currentSensor = 1;
    TerrainMesh one(&d, 0, false);
    // Sensor 1, column 2, row 7: 100 + 20 + 7 = 127.
    QCOMPARE(one.sample(2, 7), 127.0f);
    // Column 4 equals the width and row 120 the height; reading past either edge gives 0 rather
    // than failing.
    QCOMPARE(one.sample(4, 7), 0.0f);
    QCOMPARE(one.sample(2, 120), 0.0f);

    // Wireframe meshes take every step-th row.
    TerrainMesh reduced(&d, 0, true);
    QCOMPARE(reduced.rowStep(), 2);
    // With a row step of 2, mesh row 7 reads dataset row 14: 100 + 20 + 14 = 134.
    QCOMPARE(reduced.sample(2, 7), 134.0f);

    // A current sensor equal to nSensors selects all sensors, whose values are averaged per cell.
    d.currentSensor = d.nSensors;
    TerrainMesh all(&d, 0, false);
    QVERIFY(all.allSensors());
    QCOMPARE(all.sample(2, 7), (27.0f + 127.0f + 227.0f) / 3);
    QCOMPARE(all.sample(-1, 7), 0.0f);
}

void TestTerrainMesh::filterFlattensLinearTrend()
{
    // Rises by 350 from one side to the other. Each column comes out at the
    // base level; odd columns bend towards the next column under their own
    // trend correction, so the mesh keeps a ripple of one column's rise (50).
    DataSet across = makeDataSet(8, 20, 1, [](int, int x, int) { return 400 + 50 * x; });
    TerrainMesh flat(&across, 0, false);
    QCOMPARE(flat.createData(0, true), 0);
    const int nx = flat.columns();
    for (int r = 0; r < flat.rows(); ++r) {
        // Vertex c * 6 + 6 closes even column c, at six vertices per column; after the filter it
        // lies at the base level 400.
        for (int c = 0; c < 8; c += 2)
            QCOMPARE(flat.value(r, c * 6 + 6), 400.0f);
        for (int i = 0; i < nx; ++i) {
            const float v = flat.value(r, i);
            // Every vertex stays between the base and one column's rise above it, with a small
            // margin for rounding.
            QVERIFY2(v >= 400 - 1e-3f && v <= 450 + 1e-3f, qPrintable(QString::number(v)));
        }
    }

    // A trend along the rows as well is taken out too, up to the two-row
    // means that give the corner levels.
    DataSet both = makeDataSet(8, 20, 1, [](int, int x, int y) { return 400 + 50 * x + 2 * y; });
    TerrainMesh tilted(&both, 0, false);
    QCOMPARE(tilted.createData(0, true), 0);
    // A rise of 2 per row puts the mean of rows 0 and 1 at base + 1, which is why each checked
    // vertex may lie 1 off 400.
    for (int r = 0; r < tilted.rows(); ++r)
        for (int c = 0; c < 8; c += 2)
            QVERIFY(std::abs(tilted.value(r, c * 6 + 6) - 400) <= 1.0f);
}

void TestTerrainMesh::filterStaysOffWhenDisabledOrSingleColumn()
{
    DataSet ramp = makeDataSet(8, 20, 1, [](int, int x, int) { return 400 + 50 * x; });
    TerrainMesh off(&ramp, 0, false);
    // With the filter off the ramp stays as stored: the last vertex keeps column 7's value, 400 +
    // 50 * 7 = 750.
    QCOMPARE(off.createData(0, false), 0);
    QCOMPARE(off.value(0, 0), 400.0f);
    QCOMPARE(off.value(0, off.columns() - 1), 750.0f);

    DataSet column = makeDataSet(1, 20, 1, [](int, int, int y) { return 400 + 10 * y; });
    TerrainMesh single(&column, 0, false);
    // A single column has no trend across the field to remove, so even with the filter on the rows
    // keep 400 + 10 * row, ending at 590 on row 19.
    QCOMPARE(single.createData(0, true), 0);
    QCOMPARE(single.value(0, 0), 400.0f);
    QCOMPARE(single.value(19, 0), 590.0f);
}

void TestTerrainMesh::buildFollowsItsCallerAndLeavesTheSettingsFileAlone()
{
    // A filter value out of range, which opening the settings for the
    // program would correct and write back.
    const QString path = AppDirectory::settingsFile();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[data]\nfilter=7\n") > 0);
    }
    // The timestamp is kept as well as the bytes, since rewriting the same text would leave the
    // content unchanged but move the time.
    const QDateTime written = QFileInfo(path).lastModified();

    DataSet ramp = makeDataSet(8, 20, 1, [](int, int x, int) { return 400 + 50 * x; });
    for (const bool filter : {false, true}) {
        TerrainMesh mesh(&ramp, 0, false);
        QCOMPARE(mesh.createData(1, filter), 0);
        // The filter state comes only from the argument to createData; the stored filter=7 never
        // takes its place.
        QCOMPARE(mesh.trend().on, filter);
        // On the 400 to 750 ramp the filter brings the last vertex down to the base level.
        QCOMPARE(mesh.value(0, mesh.columns() - 1), filter ? 400.0f : 750.0f);
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[data]\nfilter=7\n"));
    QCOMPARE(QFileInfo(path).lastModified(), written);
}

void TestTerrainMesh::rowSplineThroughColumnValues()
{
    const float levels[] = {100, 200, 400, 300, 500};
    DataSet d = makeDataSet(5, 3, 1, [&](int, int x, int) { return levels[x]; });
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(0, false), 0);
    // Value of vertex i in row 0; the three dataset rows are equal, so any row would do.
    auto v = [&mesh](int i) { return mesh.value(0, i); };
    // Column 0 runs flat at its own value.
    for (int i = 0; i <= 6; ++i)
        QCOMPARE(v(i), 100.0f);
    // Column 1 bends from 100 through 200 towards column 2's 400:
    // u = 2/5 gives 0.36 * 100 + 0.48 * 200 + 0.16 * 400.
    QCOMPARE(v(1 * 6 + 1), 100.0f);
    // 36 + 96 + 64 = 196; compared with a tolerance because the weights are not exact in float.
    QVERIFY(std::abs(v(1 * 6 + 3) - 196.0f) < 1e-3);
    QCOMPARE(v(1 * 6 + 6), 400.0f);
    // Column 2, between two odd columns, is flat at its own value.
    for (int j = 1; j <= 6; ++j)
        QCOMPARE(v(2 * 6 + j), 400.0f);
    // The last column, odd or even, ends at its own value.
    QCOMPARE(v(mesh.columns() - 1), 500.0f);
}

// Columns hold 100, 200, 300 and 400 for the positive set.
void TestTerrainMesh::colorRange()
{
    DataSet positive = makeDataSet(4, 5, 1, [](int, int x, int) { return 100 + 100 * x; });
    TerrainMesh mesh(&positive, 0, false);
    QCOMPARE(mesh.createData(0, false), 0);
    // These colour limits are read from the built mesh, not from the boundaries setting; the
    // maximum lies above the largest stored value, 400.
    QCOMPARE(mesh.getColorMin(), 100.0);
    QCOMPARE(mesh.getColorMax(), 435.0);
    // Boundaries 0 colour over the receiver's range, 1 over the data's own.
    QCOMPARE(mesh.colorRangeMin(), 0.0f);
    QCOMPARE(mesh.colorRangeMax(), 1000.0f);
    mesh.applyBoundaries(1);
    QCOMPARE(mesh.colorRangeMin(), 100.0f);
    QCOMPARE(mesh.colorRangeMax(), 435.0f);

    DataSet negative = makeDataSet(4, 5, 1, [](int, int x, int) { return -50 + 10 * x; });
    TerrainMesh below(&negative, 0, false);
    QCOMPARE(below.createData(0, false), 0);
    // Values below zero are kept in the colour limits; nothing clamps the minimum at 0.
    QCOMPARE(below.getColorMin(), -50.0);
    QCOMPARE(below.getColorMax(), 35.0);
}

void TestTerrainMesh::boundariesUseTheDataRange()
{
    // The value is 200 + 100 * column + 20 * sensor over four columns and two sensors, so stored
    // values run from 200 to 520.
    DataSet d = makeDataSet(4, 6, 2, [](int s, int x, int) { return 200 + 100 * x + 20 * s; });
    TerrainMesh one(&d, 0, false);
    QCOMPARE(one.createData(0, false), 0);
    QCOMPARE(one.rangeMin(), 0.0f);
    QCOMPARE(one.rangeSpan(), 1000.0f);
    // Height is (value - rangeMin) / rangeSpan: (200 - 0) / 1000 = 0.2.
    QCOMPARE(one.height(0, 0), 0.2f);

    one.applyBoundaries(1);
    // Full boundaries: from the smallest to the largest stored value.
    QCOMPARE(one.rangeMin(), 200.0f);
    QCOMPARE(one.rangeSpan(), 520.0f - 200.0f);

    // With all sensors the top is the largest mean of a cell.
    d.currentSensor = d.nSensors;
    TerrainMesh all(&d, 0, false);
    QCOMPARE(all.createData(0, false), 0);
    all.applyBoundaries(1);
    // The largest cell mean is that of column 3, (500 + 520) / 2 = 510; the span is still measured
    // from 200.
    QCOMPARE(all.rangeSpan(), 510.0f - 200.0f);
}

void TestTerrainMesh::scalingStretchesAndLiftsZeroHeights()
{
    DataSet d = makeDataSet(3, 4, 1, [](int, int x, int) { return 200 + 100 * x; });
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(0, false), 0);
    // Heights (200 - 0) / 1000 and (400 - 0) / 1000 before any scaling.
    QCOMPARE(mesh.heightMin(), 0.2f);
    QCOMPARE(mesh.heightMax(), 0.4f);

    mesh.applyScaling(2.5f);
    QCOMPARE(mesh.scaleFactor(), 2.5f);
    // Scaling stretches heights above the lowest one: 0.2 + 2.5 * (0.4 - 0.2) = 0.7, while the low
    // end stays at 0.2.
    const auto [lo, hi] = heightRange(mesh);
    QVERIFY(std::abs(lo - 0.2f) < 1e-6);
    QVERIFY(std::abs(hi - 0.7f) < 1e-6);
    QVERIFY(std::abs(mesh.heightMaxAll() - 0.7f) < 1e-6);
    // The same heights through the map the shaders are given.
    const TerrainMesh::HeightMap map = mesh.heightMap();
    for (int c = 0; c < mesh.columns(); ++c)
        QVERIFY(std::abs(map.base + map.gain * (mesh.value(1, c) - map.valueLow) -
                         mesh.height(1, c)) < 1e-6);

    // Full boundaries put the lowest vertex at exactly 0; scaling lifts it.
    mesh.applyBoundaries(1);
    QCOMPARE(mesh.heightMin(), 0.0f);
    // heightMin still reports 0 while the vertices read back slightly above it, and an error line
    // beginning with min1 is logged.
    QCOMPARE(heightRange(mesh).first, 0.00390625f);
    QVERIFY(countLogLines(QRegularExpression("^Error: min1 = ")) > 0);
}

void TestTerrainMesh::extent_data()
{
    // Both axes use 0.35 units per metre, and when the width exceeds 4.66 units both shrink by the
    // same factor: the 10 m length gives 3.5 * 4.66 / 6.3 = 2.5889. Type 0 stays unshrunk at 1.05
    // by 3.5.
    QTest::addColumn<int>("probeType");
    QTest::addColumn<float>("extentX");
    QTest::addColumn<float>("extentY");

    // 20 rows of probe type 1 are 18 m wide: 6.3 units, shrunk to fit 4.66.
    QTest::newRow("probe 1, 18 x 10 m") << 1 << 4.66f << 2.5889f;
    // Type 0 keeps the entered 3 m.
    QTest::newRow("probe 0, 3 x 10 m") << 0 << 1.05f << 3.5f;
}

void TestTerrainMesh::extent()
{
    QFETCH(int, probeType);
    QFETCH(float, extentX);
    QFETCH(float, extentY);

    DataSet d = makeFlatDataSet(20, 30, 500);
    d.probeType = probeType;
    d.fieldWidth = 3;
    d.fieldLength = 10;
    float ex = 0;
    float ey = 0;
    TerrainMesh::fieldExtent(d.effectiveFieldWidth(), d.fieldLength, ex, ey);
    QVERIFY2(std::abs(ex - extentX) < 1e-4, qPrintable(QString::number(ex)));
    QVERIFY2(std::abs(ey - extentY) < 1e-4, qPrintable(QString::number(ey)));

    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(0, true), 0);
    QCOMPARE(mesh.setSize(ex, ey), 0);
    // Spacing spreads the extent over 20 columns of six vertices each and over the 30 rows.
    QCOMPARE(mesh.spacingX(), ex / 6 / 20);
    QCOMPARE(mesh.spacingY(), ey / 30);
    // A zero or negative extent is refused with BadExtent, and the spacing set before stays as it
    // was.
    QCOMPARE(mesh.setSize(0, 1), int(TerrainMesh::BadExtent));
    QCOMPARE(mesh.setSize(1, -1), int(TerrainMesh::BadExtent));
    QCOMPARE(mesh.spacingX(), ex / 6 / 20);
}

void TestTerrainMesh::arrows_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<int>("direction");
    // Zig-zag walks alternate down and up; under directions 2 and 3 the first arrow depends on
    // whether the width is even or odd. Parallel walks point every arrow the same way.
    QTest::addColumn<QString>("expected"); // d = down, u = up, from the left

    QTest::newRow("zig-zag 0") << 4 << false << 0 << "dudu";
    QTest::newRow("zig-zag 1") << 3 << false << 1 << "udu";
    QTest::newRow("zig-zag 2 even") << 4 << false << 2 << "dudu";
    QTest::newRow("zig-zag 2 odd") << 3 << false << 2 << "udu";
    QTest::newRow("zig-zag 3 even") << 4 << false << 3 << "udud";
    QTest::newRow("zig-zag 3 odd") << 3 << false << 3 << "dud";
    QTest::newRow("parallel 0") << 3 << true << 0 << "ddd";
    QTest::newRow("parallel 2") << 3 << true << 2 << "uuu";
}

void TestTerrainMesh::arrows()
{
    QFETCH(int, width);
    QFETCH(bool, parallel);
    QFETCH(int, direction);
    QFETCH(QString, expected);

    DataSet d = makeFlatDataSet(width, 10, 500);
    d.parallel = parallel;
    d.walkingDirection = direction;
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(0, true), 0);
    QCOMPARE(mesh.setSize(2, 3), 0);
    const TerrainGrid grid = mesh.gridGeometry();

    QString seen;
    // arrowsDown holds one flag per dataset column, in order from the left.
    for (bool down : grid.arrowsDown)
        seen += down ? 'd' : 'u';
    QCOMPARE(seen, expected);

    // Column boundaries and the two edges, then three segments per arrow head.
    const size_t boundaries = size_t(width + 1 + 2) * 2;
    // Width 4 gives 4 + 1 + 2 = 7 lines of two points, 14 points, followed by 4 * 6 = 24 head
    // points.
    QCOMPARE(grid.lines.size(), boundaries + size_t(width) * 6);
    for (int a = 0; a < width; ++a) {
        // Within each group of six points, point 0 is the tip and points 1 and 3 are the corners.
        const QVector3D* head = &grid.lines[boundaries + size_t(a) * 6];
        const QVector3D tip = head[0];
        const QVector3D corner1 = head[1];
        const QVector3D corner2 = head[3];
        // A head pointing down has its corners above its tip.
        const bool down = corner1.y() > tip.y() && corner2.y() > tip.y();
        QCOMPARE(down, expected[a] == 'd');
        // The two corners sit on either side of the tip in x, at the same distance.
        QVERIFY(std::abs(corner1.x() - tip.x() + corner2.x() - tip.x()) < 1e-5);
    }

    const auto [low, high] = mesh.getBoundingBox();
    // Directions 2 and 3 start at the high-x edge; directions 1 and 2 start at the high-y edge.
    const float startX = direction >= 2 ? high.x() : low.x();
    const float startY = (direction == 1 || direction == 2) ? high.y() : low.y();
    QCOMPARE(grid.start.x(), startX);
    QCOMPARE(grid.start.y(), startY);
}

void TestTerrainMesh::labelsCountFromTheStartCorner_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("xFromRight");
    QTest::addColumn<bool>("yFromTop");

    QTest::newRow("0") << 0 << false << true;
    QTest::newRow("1") << 1 << false << false;
    QTest::newRow("2") << 2 << true << false;
    QTest::newRow("3") << 3 << true << true;
}

void TestTerrainMesh::labelsCountFromTheStartCorner()
{
    QFETCH(int, direction);
    QFETCH(bool, xFromRight);
    QFETCH(bool, yFromTop);

    // Six columns, twelve rows, and a field of 3 by 4 m drawn 2.625 by 3.5 units, so 0.875 units
    // per metre on both axes.
    DataSet d = makeFlatDataSet(6, 12, 500);
    d.fieldWidth = 3;
    d.fieldLength = 4;
    d.walkingDirection = direction;
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(0, true), 0);
    QCOMPARE(mesh.setSize(2.625f, 3.5f), 0);
    const auto [low, high] = mesh.getBoundingBox();
    const std::vector<TerrainLabel> labels = mesh.getLabels();
    // Four labels along x followed by four along y.
    QCOMPARE(labels.size(), size_t(8));

    const QStringList xTexts{"0 m", "1 m", "2 m", "3 m"};
    // The length of 4 m is split into thirds: 4/3 and 8/3 show as 1.3 and 2.7.
    const QStringList yTexts{"0 m", "1.3 m", "2.7 m", "4 m"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(labels[i].text, xTexts[i]);
        QCOMPARE(labels[4 + i].text, yTexts[i]);
    }
    QCOMPARE(labels[0].position.x(), xFromRight ? high.x() : low.x());
    QCOMPARE(labels[3].position.x(), xFromRight ? low.x() : high.x());
    // Labels along x sit 0.1 beyond the high-y edge, and labels along y sit 0.1 beyond the high-x
    // edge.
    QCOMPARE(labels[0].position.y(), high.y() - 0.1f);
    QCOMPARE(labels[4].position.y(), yFromTop ? low.y() : high.y());
    QCOMPARE(labels[7].position.y(), yFromTop ? high.y() : low.y());
    QCOMPARE(labels[4].position.x(), high.x() + 0.1f);
    // The box spans the mesh: first and last vertex columns and rows.
    QCOMPARE(low.x(), mesh.vertex(0, 0).x());
    QCOMPARE(high.x(), mesh.vertex(0, mesh.columns() - 1).x());
    QCOMPARE(high.y(), mesh.vertex(mesh.rows() - 1, 0).y());
}

void TestTerrainMesh::gridThinsOutByWholeColumns()
{
    // 25 columns give 26 column boundaries.
    DataSet d = makeFlatDataSet(25, 10, 500);
    d.walkingDirection = 0;
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(0, true), 0);
    QCOMPARE(mesh.setSize(20, 3), 0);
    // Collects the x of every two-point line that is vertical, that is, equal in x and different
    // in y; the set drops repeats.
    auto boundaryXs = [&](const TerrainGrid& grid) {
        std::set<float> xs;
        // Column boundaries run from the top edge to the bottom edge.
        for (size_t i = 0; i + 1 < grid.lines.size(); i += 2)
            if (grid.lines[i].x() == grid.lines[i + 1].x() &&
                grid.lines[i].y() != grid.lines[i + 1].y())
                xs.insert(grid.lines[i].x());
        return xs;
    };
    // The x of the first vertex of a dataset column; columnX(25) is the last vertex, since 25 * 6
    // = 150 = columns - 1.
    auto columnX = [&](int column) { return mesh.vertex(0, column * 6).x(); };

    QCOMPARE(boundaryXs(mesh.gridGeometry(1)).size(), size_t(26));
    // Every fifth boundary, the outer edges always.
    const std::set<float> fifth = boundaryXs(mesh.gridGeometry(5));
    QCOMPARE(fifth, (std::set<float>{columnX(0), columnX(5), columnX(10), columnX(15), columnX(20),
                                     columnX(25)}));
    const std::set<float> tenth = boundaryXs(mesh.gridGeometry(10));
    // Column 25 is kept as the outer edge although 25 is not a multiple of 10.
    QCOMPARE(tenth, (std::set<float>{columnX(0), columnX(10), columnX(20), columnX(25)}));

    // Arrows thin out further than lines. Along a zig-zag walk each arrow
    // has a partner of the other direction halfway to the next, so that the
    // turns still show; a parallel walk keeps one per arrow interval.
    const TerrainGrid sparse = mesh.gridGeometry(5, 10);
    QString seen;
    for (bool down : sparse.arrowsDown)
        seen += down ? 'd' : 'u';
    QCOMPARE(seen, QString("dudud"));
    std::set<float> tips;
    // The arrow heads are the last six points per arrow; the first of each six is the tip.
    for (size_t i = sparse.lines.size() - 6 * sparse.arrowsDown.size(); i < sparse.lines.size();
         i += 6)
        tips.insert(sparse.lines[i].x());
    // The x of the middle vertex of a dataset column, three of its six vertices in.
    auto middleX = [&](int column) { return mesh.vertex(0, column * 6 + 3).x(); };
    QCOMPARE(tips,
             (std::set<float>{middleX(0), middleX(5), middleX(10), middleX(15), middleX(20)}));
    // Their heads grow with the room between them.
    auto headSize = [](const TerrainGrid& grid) {
        // Length from the last head's tip to its first corner.
        const size_t tip = grid.lines.size() - 6;
        return (grid.lines[tip + 1] - grid.lines[tip]).length();
    };
    QVERIFY(headSize(sparse) > 1.5f * headSize(mesh.gridGeometry(1)));
    // The mesh holds a pointer to d, so switching to a parallel walk changes what the next
    // gridGeometry call returns: one arrow per interval of 10 over 25 columns, 3 in all.
    d.parallel = true;
    QCOMPARE(mesh.gridGeometry(5, 10).arrowsDown.size(), size_t(3));
}

void TestTerrainMesh::rayMeetsTheSurface()
{
    // The value rises with both column and row, so the surface slopes in two directions and a
    // ray's hit point depends on where it enters.
    DataSet d = makeDataSet(10, 30, 1, [](int, int x, int y) { return 300 + 20 * x + 5 * y; });
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(0, false), 0);
    QCOMPARE(mesh.fitToField(), 0);
    mesh.applyScaling(2);

    // Straight down onto vertex (row 12, column 25), which belongs to cell
    // (4, 12): column 25 is the sixth vertex of dataset column 4.
    const QVector3D p = mesh.vertex(12, 25);
    const std::optional<QPointF> down =
        mesh.intersect(p + QVector3D(0, 0, 3), p - QVector3D(0, 0, 3));
    QVERIFY(down);
    QVERIFY(std::abs(down->x() - 25) < 1e-3 && std::abs(down->y() - 12) < 1e-3);
    // cellOf divides the vertex column by six, 25 / 6 = 4, and keeps the row.
    QCOMPARE(mesh.cellOf(*down), QPoint(4, 12));

    // A slanting ray meets the surface where the surface is.
    const QVector3D from(-2, 2, 4);
    const QVector3D to(1, -1, -2);
    const std::optional<QPointF> slant = mesh.intersect(from, to);
    QVERIFY(slant);
    // These lines turn mesh coordinates back into world ones: the field is centred on the origin
    // and rows count towards decreasing y.
    const float x = (slant->x() - mesh.columns() / 2.0f) * mesh.spacingX();
    const float y = (mesh.rows() / 2.0f - slant->y()) * mesh.spacingY();
    const float t = (x - from.x()) / (to.x() - from.x());
    // Following the ray to that x must land at the surface height there.
    QVERIFY(std::abs(from.z() + t * (to.z() - from.z()) - mesh.surfaceHeight(x, y)) < 1e-3);

    // Beside the field, or from below the surface: nothing.
    QVERIFY(!mesh.intersect(QVector3D(10, 10, 3), QVector3D(10, 10, -3)));
    QVERIFY(!mesh.intersect(p - QVector3D(0, 0, 3), p + QVector3D(0, 0, 3)));

    // A wireframe takes every step-th row: its mesh rows map back to samples.
    DataSet tall = makeFlatDataSet(4, 120, 500);
    TerrainMesh lines(&tall, 0, true);
    QCOMPARE(lines.createData(0, false), 0);
    // Four vertices per column and a row step of 2 turn vertex (9, 30) into dataset column 9 / 4 =
    // 2 and row 30 * 2 = 60.
    QCOMPARE(lines.cellOf(QPointF(9, 30)), QPoint(2, 60));
}

void TestTerrainMesh::normalsOfAPlane()
{
    // h = a * column + b * row over a 7 x 5 grid: every vertex, interior,
    // edge or corner, gets the plane's normal (-a/sx, 1, b/sy), normalised.
    const int nx = 7;
    const int ny = 5;
    const float sx = 0.5f;
    const float sy = 0.25f;
    const float a = 0.1f;
    const float b = -0.05f;
    std::vector<float> heights(nx * ny);
    for (int r = 0; r < ny; ++r)
        for (int c = 0; c < nx; ++c)
            heights[r * nx + c] = a * c + b * r;
    // With a = 0.1, sx = 0.5, b = -0.05 and sy = 0.25 this is (-0.2, 1, -0.2) before normalising.
    QVector3D expected(-a / sx, 1, b / sy);
    expected.normalize();

    // The result must not depend on the OpenMP thread count.
    for (int threads : {1, 2}) {
        omp_set_num_threads(threads);
        // Filling with -9 makes the check fail for any vertex the function leaves unwritten.
        std::vector<float> normals(3 * nx * ny, -9);
        computeVertexNormals(heights.data(), nx, ny, sx, sy, normals.data());
        for (int i = 0; i < nx * ny; ++i) {
            const QVector3D n(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]);
            QVERIFY2(
                (n - expected).length() < 1e-5,
                qPrintable(
                    QString("vertex %1 (%2, %3, %4)").arg(i).arg(n.x()).arg(n.y()).arg(n.z())));
        }
    }
}

void TestTerrainMesh::degenerateFieldsStayFlatAndFinite_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("constant");
    QTest::addColumn<bool>("filter");

    // Fields of one row, of one constant value, or of a single cell.
    QTest::newRow("one row") << 5 << 1 << false << true;
    QTest::newRow("one row, no filter") << 5 << 1 << false << false;
    QTest::newRow("constant field") << 5 << 8 << true << true;
    QTest::newRow("one cell") << 1 << 1 << true << true;
}

void TestTerrainMesh::degenerateFieldsStayFlatAndFinite()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, constant);
    QFETCH(bool, filter);

    // A constant field has no height differences at all; otherwise values rise by 5 per column.
    DataSet d = makeDataSet(width, height, 1,
                            [constant](int, int x, int) { return constant ? 640 : 600 + 5 * x; });
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(1, filter), 0);
    QCOMPARE(mesh.setSize(2, 3), 0);
    // Every height, value and normal must be finite, a constant field must stay flat, and the
    // bounding box must have finite heights; this runs after each step that changes heights.
    auto check = [&](const char* step) {
        for (int r = 0; r < mesh.rows(); ++r)
            for (int c = 0; c < mesh.columns(); ++c) {
                QVERIFY2(std::isfinite(mesh.height(r, c)), step);
                QVERIFY2(std::isfinite(mesh.value(r, c)), step);
                const QVector3D n = mesh.normal(r, c);
                QVERIFY2(std::isfinite(n.x()) && std::isfinite(n.y()) && std::isfinite(n.z()),
                         step);
            }
        if (constant) {
            const auto [lo, hi] = heightRange(mesh);
            QVERIFY2(hi - lo < 1e-5, step);
        }
        const auto [low, high] = mesh.getBoundingBox();
        QVERIFY2(std::isfinite(low.z()) && std::isfinite(high.z()), step);
    };
    check("built");
    mesh.applyScaling(3);
    check("scaled");
    mesh.applyBoundaries(1);
    check("full boundaries");
}

void TestTerrainMesh::failures()
{
    // Without a dataset, createData reports NoDataSet, and scale reports NoHeights since nothing
    // was built.
    TerrainMesh none(nullptr, 0, false);
    QCOMPARE(none.createData(1, true), int(TerrainMesh::NoDataSet));
    QCOMPARE(none.scale(0, 1), int(TerrainMesh::NoHeights));
    QVERIFY(none.getLabels().empty());

    DataSet empty;
    TerrainMesh nothing(&empty, 0, false);
    // A default DataSet counts as no dataset, and setSize then fails with BadExtent even for a
    // positive extent.
    QCOMPARE(nothing.createData(1, true), int(TerrainMesh::NoDataSet));
    QCOMPARE(nothing.setSize(1, 1), int(TerrainMesh::BadExtent));

    // A mesh too large to index is refused before anything is allocated.
    DataSet huge;
    // 400,000,000 columns at six vertices each come to 2.4e9 vertex columns, above 2,147,483,647,
    // the largest 32-bit int.
    huge.width = 400'000'000;
    huge.height = 10;
    huge.nSensors = 1;
    TerrainMesh tooLarge(&huge, 0, false);
    QCOMPARE(tooLarge.createData(1, true), int(TerrainMesh::AllocationFailed));
    QVERIFY(!tooLarge.hasData());
    // After the refused build, fillData also finds no heights.
    QCOMPARE(tooLarge.fillData(), int(TerrainMesh::NoHeights));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no window.
QTEST_GUILESS_MAIN(TestTerrainMesh)
#include "tst_terrainmesh.moc"
