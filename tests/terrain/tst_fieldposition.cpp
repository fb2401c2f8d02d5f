#include "TerrainFixtures.h"
#include "TestBase.h"
#include "terrain/mesh/FieldPosition.h"
#include "terrain/mesh/TerrainMesh.h"

#include <QTest>

class TestFieldPosition : public TestBase
{
    Q_OBJECT

private slots:
    void positionAlongTheWalk_data();
    void positionAlongTheWalk();
    void noPositionWithoutBothRowEnds();
    void valuesShown();
    void description();
    void placeOnTheMesh_data();
    void placeOnTheMesh();
    void cellsFoundOnTheMesh();
};

namespace {

// Four rows; the k-th position (taken at the start of the k-th row walked
// and at the end of the one before) has latitude 40 + 10 k and longitude
// 5 - k.
DataSet walkedField(int direction, bool parallel)
{
    DataSet d = makeFlatDataSet(4, 10, 500);
    d.walkingDirection = direction;
    d.parallel = parallel;
    for (int k = 0; k <= 4; ++k) {
        d.positions.push_back(40.0f + 10.0f * k);
        d.positions.push_back(5.0f - k);
    }
    return d;
}

} // namespace

void TestFieldPosition::positionAlongTheWalk_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("latitude");

    // A quarter of the way from the edge of row 0. The recording fills
    // columns in walking order from start corners 0 and 1 and in reverse
    // order from 2 and 3; a row runs from row 0 unless its samples were
    // reversed.
    QTest::newRow("corner 0, zig-zag, first row") << 0 << false << 0 << 42.5;
    QTest::newRow("corner 0, zig-zag, second row walked back") << 0 << false << 1 << 57.5;
    QTest::newRow("corner 0, parallel, second row") << 0 << true << 1 << 52.5;
    QTest::newRow("corner 1, zig-zag, first row from the far end") << 1 << false << 0 << 47.5;
    QTest::newRow("corner 1, parallel, third row") << 1 << true << 2 << 67.5;
    QTest::newRow("corner 2, parallel, last column walked first") << 2 << true << 3 << 47.5;
    QTest::newRow("corner 2, zig-zag, last column") << 2 << false << 3 << 47.5;
    QTest::newRow("corner 3, parallel, first column walked last") << 3 << true << 0 << 72.5;
    QTest::newRow("corner 3, zig-zag, second column") << 3 << false << 1 << 62.5;
}

void TestFieldPosition::positionAlongTheWalk()
{
    QFETCH(int, direction);
    QFETCH(bool, parallel);
    QFETCH(int, column);
    QFETCH(double, latitude);
    const DataSet d = walkedField(direction, parallel);
    double lat = 0;
    double lon = 0;
    QVERIFY(FieldPosition::gpsPosition(d, column, 0.25, lat, lon));
    QCOMPARE(lat, latitude);
    QCOMPARE(lon, 5 - (latitude - 40) / 10);
}

void TestFieldPosition::noPositionWithoutBothRowEnds()
{
    double lat = 0;
    double lon = 0;
    DataSet d = walkedField(0, true);
    QVERIFY(!FieldPosition::gpsPosition(d, -1, 0.5, lat, lon));
    QVERIFY(!FieldPosition::gpsPosition(d, 4, 0.5, lat, lon));
    // Without the position at the end of the last row.
    d.positions.resize(8);
    QVERIFY(FieldPosition::gpsPosition(d, 2, 0.5, lat, lon));
    QVERIFY(!FieldPosition::gpsPosition(d, 3, 0.5, lat, lon));
    // (0, 0) is what the reader reports without a fix.
    d.positions[4] = 0;
    d.positions[5] = 0;
    QVERIFY(!FieldPosition::gpsPosition(d, 1, 0.5, lat, lon));
    QVERIFY(!FieldPosition::gpsPosition(d, 2, 0.5, lat, lon));
    QVERIFY(FieldPosition::gpsPosition(d, 0, 0.5, lat, lon));
    d.positions.clear();
    QVERIFY(!FieldPosition::gpsPosition(d, 0, 0.5, lat, lon));
}

void TestFieldPosition::valuesShown()
{
    DataSet d = makeDataSet(3, 3, 2, [](int s, int x, int y) { return 100.0f * s + 10 * x + y; });
    QCOMPARE(FieldPosition::meanValue(d, 1, 2), 62.0f);
    d.currentSensor = 1;
    QCOMPARE(FieldPosition::shownValue(d, 1, 2), 112.0f);
    d.currentSensor = d.nSensors;
    QCOMPARE(FieldPosition::shownValue(d, 1, 2), 62.0f);
}

void TestFieldPosition::description()
{
    FieldPoint p;
    p.across = 2.46;
    p.along = 10;
    p.value = 2034;
    QCOMPARE(FieldPosition::describe(p), QString("Across 2.5 m, along 10.0 m    Value 2034"));
    p.value = 12.26f;
    p.hasGps = true;
    p.latitude = 47.5000901;
    p.longitude = -9.75;
    QCOMPARE(FieldPosition::describe(p), QString("Across 2.5 m, along 10.0 m    Value 12.3    "
                                                 "Latitude 47.500090°, longitude -9.750000°"));
}

void TestFieldPosition::placeOnTheMesh_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPointF>("meshPosition");
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("along");
    QTest::addColumn<QPoint>("cell");
    // Four columns of 6 vertices (25 across), 10 rows; 2 m by 9 m.
    QTest::newRow("corner 0, top left") << 0 << QPointF(0, 0) << 0.0 << 0.0 << QPoint(0, 0);
    QTest::newRow("corner 0, middle") << 0 << QPointF(12, 4.5) << 1.0 << 4.5 << QPoint(1, 5);
    QTest::newRow("corner 2, top left") << 2 << QPointF(0, 0) << 2.0 << 9.0 << QPoint(0, 0);
    QTest::newRow("corner 3, bottom right") << 3 << QPointF(24, 9) << 0.0 << 9.0 << QPoint(3, 9);
    QTest::newRow("corner 1, a quarter down")
        << 1 << QPointF(18, 2.25) << 1.5 << 6.75 << QPoint(2, 2);
}

void TestFieldPosition::placeOnTheMesh()
{
    QFETCH(int, corner);
    QFETCH(QPointF, meshPosition);
    QFETCH(double, across);
    QFETCH(double, along);
    QFETCH(QPoint, cell);
    DataSet d = makeDataSet(4, 10, 2, [](int s, int x, int y) { return 100.0f * s + 10 * x + y; });
    d.walkingDirection = corner;
    d.parallel = true;
    d.fieldWidth = 2;
    d.fieldLength = 9;
    d.currentSensor = 1;
    TerrainMesh mesh(&d, 0, false);
    QCOMPARE(mesh.createData(0, true), 0);
    QCOMPARE(mesh.columns(), 25);
    QCOMPARE(mesh.rows(), 10);

    const FieldPoint p = FieldPosition::onMesh(mesh, meshPosition);
    QVERIFY(qAbs(p.across - across) < 1e-6);
    QVERIFY(qAbs(p.along - along) < 1e-6);
    QCOMPARE(mesh.cellOf(meshPosition), cell);
    QCOMPARE(p.value, 100.0f + 10 * cell.x() + cell.y());
    QVERIFY(!p.hasGps);

    // With positions at the ends of every row walked, the walk is placed.
    d.positions = walkedField(corner, true).positions;
    QVERIFY(FieldPosition::onMesh(mesh, meshPosition).hasGps);
}

void TestFieldPosition::cellsFoundOnTheMesh()
{
    // The centre of every cell leads back to that cell, with every row of the
    // mesh kept and with a wireframe's fewer rows.
    DataSet d = makeDataSet(4, 30, 2, [](int s, int x, int y) { return 100.0f * s + 10 * x + y; });
    for (bool wireframe : {false, true}) {
        TerrainMesh mesh(&d, 0, wireframe);
        QCOMPARE(mesh.createData(0, true), 0);
        for (int x = 0; x < d.width; ++x)
            for (int y = 0; y < d.height; y += mesh.rowStep())
                QCOMPARE(mesh.cellOf(FieldPosition::meshPositionOfCell(mesh, x, y)), QPoint(x, y));
    }
}

QTEST_GUILESS_MAIN(TestFieldPosition)
#include "tst_fieldposition.moc"
