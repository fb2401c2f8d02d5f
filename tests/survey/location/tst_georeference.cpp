#include "SurveyWalk.h"
#include "TestBase.h"

#include "survey/location/Georeference.h"
#include "survey/location/LocalTangentPlane.h"
#include "terrain/mesh/FieldPosition.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(std::vector<float>)

class TestGeoreference : public TestBase
{
    Q_OBJECT

private slots:
    void tangentPlaneMatchesTheEllipsoid();
    void cellsLieWhereTheyWereMeasured_data();
    void cellsLieWhereTheyWereMeasured();
    void partialAndBrokenPositions();
    void noGeoreferenceWithoutUsablePositions_data();
    void noGeoreferenceWithoutUsablePositions();
    void utmZoneOfTheField();
    void placeUnderTheMouse();

private:
    // Largest distance in metres between where a cell was measured and
    // where the georeference puts it.
    static double worstCellError(const SurveyWalk& walk, const Georeference& g);
};

double TestGeoreference::worstCellError(const SurveyWalk& walk, const Georeference& g)
{
    double worst = 0;
    for (int x = 0; x < walk.rows; ++x) {
        for (int y = 0; y < walk.samples; y += 7) {
            const QPointF p = walk.cellPlace(x, y);
            worst = std::max(
                worst, LocalTangentPlane::distance(walk.geo(p.x(), p.y()), g.cellToGeo(x, y)));
        }
    }
    return worst;
}

void TestGeoreference::tangentPlaneMatchesTheEllipsoid()
{
    // Lengths of a hundredth of a degree at 45° from the series for the
    // length of a degree on WGS 84.
    const GeoPoint origin{45, 10};
    QVERIFY2(std::abs(LocalTangentPlane::distance(origin, {45.01, 10}) - 1111.3188) < 0.01,
             qPrintable(QString::number(LocalTangentPlane::distance(origin, {45.01, 10}))));
    QVERIFY(std::abs(LocalTangentPlane::distance(origin, {45, 10.01}) - 788.4681) < 0.01);
    QVERIFY(std::abs(std::remainder(LocalTangentPlane::bearing(origin, {45.01, 10}), 360)) < 0.01);
    QVERIFY(std::abs(std::remainder(LocalTangentPlane::bearing(origin, {45, 10.01}) - 90, 360)) <
            0.01);
    QVERIFY(std::abs(std::remainder(LocalTangentPlane::bearing(origin, {44.99, 10}) - 180, 360)) <
            0.01);
    QVERIFY(std::abs(std::remainder(LocalTangentPlane::bearing(origin, {45, 9.99}) - 270, 360)) <
            0.01);

    // Both ways round, south and west of the date line too.
    for (const GeoPoint& o : {GeoPoint{45, 10}, GeoPoint{-33.9, -70.6}, GeoPoint{64.1, 179.999}}) {
        const LocalTangentPlane plane(o);
        const QPointF en(-730.25, 412.5);
        const GeoPoint g = plane.toGeo(en);
        const QPointF back = plane.toEastNorth(g);
        QVERIFY2(std::abs(back.x() - en.x()) < 1e-6 && std::abs(back.y() - en.y()) < 1e-6,
                 qPrintable(QString("%1 %2").arg(back.x()).arg(back.y())));
        QVERIFY(std::abs(LocalTangentPlane::distance(o, g) - std::hypot(en.x(), en.y())) < 0.02);
    }
}

void TestGeoreference::cellsLieWhereTheyWereMeasured_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("gpsNoise");
    for (int corner = 0; corner < 4; ++corner)
        for (const bool parallel : {false, true})
            for (const int side : {1, -1})
                for (const double noise : {0.0, 1.5}) {
                    const QByteArray name =
                        QByteArray::number(corner) + (parallel ? " parallel" : " zig-zag") +
                        (side > 0 ? " right" : " left") + (noise > 0 ? " noisy" : " exact");
                    QTest::newRow(name) << corner << parallel << side << noise;
                }
}

// Every combination of start corner, pattern and the side the field really
// lies on: the grid's metres land where the walk measured them.
void TestGeoreference::cellsLieWhereTheyWereMeasured()
{
    QFETCH(int, corner);
    QFETCH(bool, parallel);
    QFETCH(int, side);
    QFETCH(double, gpsNoise);
    SurveyWalk walk;
    walk.corner = corner;
    walk.parallel = parallel;
    walk.side = side;
    walk.gpsNoise = gpsNoise;
    walk.rows = 24;
    walk.width = 12;
    walk.length = 30;
    walk.seed = unsigned(corner * 8 + side + 3);
    const Georeference g = Georeference::fit(walk.record());
    QVERIFY2(g.isValid(), qPrintable(g.problem()));
    QVERIFY(g.problem().isEmpty());
    QCOMPARE(g.usedFixCount(), walk.rows + 1);
    const double error = worstCellError(walk, g);
    if (gpsNoise == 0) {
        // Only the positions' 32-bit floats are off (some decimetres).
        QVERIFY2(error < 1.0, qPrintable(QString::number(error)));
        QVERIFY(g.accuracy() < 0.5);
        QVERIFY(std::abs(g.scale() - 1) < 0.02);
        QVERIFY(std::abs(std::remainder(g.alongBearing() - walk.heading, 180)) < 0.5);
    } else {
        QVERIFY2(error < 3.0, qPrintable(QString::number(error)));
        QVERIFY(g.accuracy() > 0.5 && g.accuracy() < 4);
    }
    // A place and the cell under it, and back.
    const GeoPoint centre = g.cellToGeo(5, 40);
    int x = -1, y = -1;
    QVERIFY(g.geoToCell(centre, x, y));
    QCOMPARE(x, 5);
    QCOMPARE(y, 40);
    const QPointF f = g.toField(g.toGeo({3.25, 17.5}));
    QVERIFY(std::abs(f.x() - 3.25) < 1e-6 && std::abs(f.y() - 17.5) < 1e-6);
    QVERIFY(!g.geoToCell(g.toGeo({-1, 5}), x, y));
    QVERIFY(!g.geoToCell(g.toGeo({5, 31}), x, y));
}

// Positions of the first rows only, a row end without a fix, a receiver that
// jumped: the rest still place the field.
void TestGeoreference::partialAndBrokenPositions()
{
    SurveyWalk walk;
    walk.rows = 16;
    walk.width = 8;
    walk.positionCount = 5;
    DataSet ds = walk.record();
    Georeference g = Georeference::fit(ds);
    QVERIFY(g.isValid());
    QCOMPARE(g.usedFixCount(), 5);
    QVERIFY(worstCellError(walk, g) < 1.0);

    walk.positionCount = -1;
    ds = walk.record();
    ds.positions[6] = ds.positions[7] = 0; // no fix at the end of row 3
    ds.positions[20] += 0.0005f;           // 55 m north at the end of row 10
    g = Georeference::fit(ds);
    QVERIFY(g.isValid());
    QCOMPARE(int(g.fixes().size()), walk.rows);
    QCOMPARE(g.usedFixCount(), walk.rows - 1);
    QVERIFY(!g.fixes()[9].used);
    QCOMPARE(g.fixes()[9].index, 10);
    QVERIFY(g.fixes()[9].residual > 50);
    QVERIFY(worstCellError(walk, g) < 1.0);

    // Start and end of the first row only: the side of the field cannot be
    // told, so it is taken as recorded and said so.
    walk.positionCount = 2;
    g = Georeference::fit(walk.record());
    QVERIFY(g.isValid());
    QVERIFY(std::isnan(g.accuracy()));
    QVERIFY(!g.problem().isEmpty());
    const QPointF first = walk.cellPlace(0, 50);
    QVERIFY(LocalTangentPlane::distance(walk.geo(first.x(), first.y()), g.cellToGeo(0, 50)) < 1);
}

void TestGeoreference::noGeoreferenceWithoutUsablePositions_data()
{
    QTest::addColumn<std::vector<float>>("positions");
    QTest::newRow("none") << std::vector<float>{};
    QTest::newRow("one fix") << std::vector<float>{47.5f, 9.75f, 0, 0, 0, 0};
    QTest::newRow("no fix at all") << std::vector<float>{0, 0, 0, 0};
    QTest::newRow("all at one place")
        << std::vector<float>{47.5f, 9.75f, 47.5f, 9.75f, 47.5f, 9.75f};
    QTest::newRow("another walk's size") << std::vector<float>{47.5f, 9.75f, 48.5f, 9.75f};
    QTest::newRow("not a place") << std::vector<float>{NAN, 9.75f, 147.5f, 9.75f, 47.5f, 999};
}

void TestGeoreference::noGeoreferenceWithoutUsablePositions()
{
    QFETCH(std::vector<float>, positions);
    DataSet ds = SurveyWalk().record();
    ds.positions = positions;
    const Georeference g = Georeference::fit(ds);
    QVERIFY(!g.isValid());
    QVERIFY(!g.problem().isEmpty());
}

void TestGeoreference::utmZoneOfTheField()
{
    struct Case
    {
        GeoPoint start;
        int epsg;
    };
    for (const Case& c : {Case{{47.5, 9.75}, 32632}, Case{{-33.9, -70.6}, 32719},
                          Case{{51.5, -0.01}, 32630}, Case{{51.5, 0.01}, 32631}}) {
        SurveyWalk walk;
        walk.start = c.start;
        walk.heading = 0;
        walk.width = 1;
        const Georeference g = Georeference::fit(walk.record());
        QVERIFY(g.isValid());
        QCOMPARE(g.epsg(), c.epsg);
    }
}

void TestGeoreference::placeUnderTheMouse()
{
    // The views ask FieldPosition for the place under the mouse; with the
    // fitted field installed every cell lies where it was measured, for
    // every corner and pattern, an odd number of rows included.
    FieldPosition::setCellLocator(Georeference::cellLocator());
    const auto reset = qScopeGuard([] { FieldPosition::setCellLocator({}); });
    for (int corner = 0; corner < 4; ++corner) {
        for (const bool parallel : {false, true}) {
            SurveyWalk walk;
            walk.corner = corner;
            walk.parallel = parallel;
            walk.rows = 5;
            const DataSet d = walk.record();
            double worst = 0;
            for (int x = 0; x < walk.rows; ++x) {
                for (int y = 0; y < walk.samples; y += 9) {
                    double latitude = 0, longitude = 0;
                    QVERIFY(FieldPosition::geoPosition(d, x, y, (y + 0.5) / walk.samples, latitude,
                                                       longitude));
                    const QPointF p = walk.cellPlace(x, y);
                    worst = std::max(worst, LocalTangentPlane::distance(walk.geo(p.x(), p.y()),
                                                                        {latitude, longitude}));
                }
            }
            QVERIFY2(worst < 1.0, qPrintable(QString("corner %1, %2: %3 m")
                                                 .arg(corner)
                                                 .arg(parallel ? "parallel" : "zig-zag")
                                                 .arg(worst)));
        }
    }
    // Without positions nothing is placed.
    SurveyWalk walk;
    walk.positionCount = 0;
    double latitude = 0, longitude = 0;
    QVERIFY(!FieldPosition::geoPosition(walk.record(), 0, 0, 0.5, latitude, longitude));
}

QTEST_GUILESS_MAIN(TestGeoreference)
#include "tst_georeference.moc"
