#include "SurveyWalk.h"
#include "TestBase.h"

#include "datasets/DataSetFile.h"
#include "survey/location/AnomalyDetector.h"
#include "survey/location/Georeference.h"
#include "survey/location/LocalTangentPlane.h"
#include "survey/processing/ProcessingChain.h"
#include "terrain/mesh/FieldPosition.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(std::vector<float>)
Q_DECLARE_METATYPE(GeoPoint)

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
    void sideOfOneLineFromTheWalkingDirection_data();
    void sideOfOneLineFromTheWalkingDirection();
    void fieldAcrossTheDateLine_data();
    void fieldAcrossTheDateLine();
    void processedCopyKeepsItsPlace_data();
    void processedCopyKeepsItsPlace();
    void factsInWords();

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
    QCOMPARE(g.side(), Georeference::Side::Fixes);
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

// The side the walking-direction picture shows: from the top-left corner 0
// the first lane is walked down and the next lanes lie to the picture's
// right, the walker's left; from the bottom-left corner 1 they lie to the
// walker's right; corners 2 and 3 mirror 1 and 0.
int pictureSide(int corner)
{
    return corner == 1 || corner == 3 ? 1 : -1;
}

void TestGeoreference::sideOfOneLineFromTheWalkingDirection_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("firstRowOnly");
    QTest::addColumn<double>("shift");
    for (int corner = 0; corner < 4; ++corner) {
        QTest::addRow("cold receiver, corner %d", corner) << corner << false << 0.0;
        // Two fixes fit either side exactly: moving the whole walk by parts
        // of a metre must not flip it.
        for (const double shift : {0.0, 0.37, 1.0})
            QTest::addRow("first row only, corner %d, moved %.2f m", corner, shift)
                << corner << true << shift;
    }
}

// Fixes on one line cannot tell the side; the walking direction does, and
// the warning and the facts say that it did.
void TestGeoreference::sideOfOneLineFromTheWalkingDirection()
{
    QFETCH(int, corner);
    QFETCH(bool, firstRowOnly);
    QFETCH(double, shift);
    SurveyWalk walk;
    walk.corner = corner;
    walk.parallel = true;
    walk.side = pictureSide(corner);
    walk.start = LocalTangentPlane(walk.start).toGeo({shift, shift});
    if (firstRowOnly)
        walk.positionCount = 2;
    DataSet ds = walk.record();
    if (!firstRowOnly)
        ds.positions[0] = ds.positions[1] = 0; // no fix yet at the start
    const Georeference g = Georeference::fit(ds);
    QVERIFY2(g.isValid(), qPrintable(g.problem()));
    QCOMPARE(g.side(), Georeference::Side::WalkingDirection);
    QVERIFY(std::isnan(g.accuracy()));
    QCOMPARE(g.warnings().size(), 1);
    QVERIFY2(g.warnings().first().contains(firstRowOnly ? "Only one row" : "on one line") &&
                 g.warnings().first().contains("walking direction"),
             qPrintable(g.warnings().first()));
    const double error = worstCellError(walk, g);
    QVERIFY2(error < 1.0, qPrintable(QString::number(error)));

    // The field really on the other side: the fixes cannot see it, so it
    // lands mirrored, by about the field's width.
    walk.side = -walk.side;
    DataSet mirrored = walk.record();
    if (!firstRowOnly)
        mirrored.positions[0] = mirrored.positions[1] = 0;
    QVERIFY(worstCellError(walk, Georeference::fit(mirrored)) > walk.width);
}

void TestGeoreference::fieldAcrossTheDateLine_data()
{
    QTest::addColumn<GeoPoint>("start");
    QTest::addColumn<double>("heading");
    QTest::addColumn<int>("epsg");
    // The first row runs from 179.99995° to −179.99986°: its centre lies
    // east of the meridian, in zone 1.
    QTest::newRow("eastwards, south") << GeoPoint{-16.3, 179.99995} << 90.0 << 32701;
    QTest::newRow("westwards, south") << GeoPoint{-16.3, -179.99995} << 270.0 << 32760;
    QTest::newRow("northwards on the line, north") << GeoPoint{65.8, -179.99999} << 0.0 << 32660;
}

void TestGeoreference::fieldAcrossTheDateLine()
{
    QFETCH(GeoPoint, start);
    QFETCH(double, heading);
    QFETCH(int, epsg);
    SurveyWalk walk;
    walk.start = start;
    walk.heading = heading;
    walk.side = pictureSide(walk.corner);
    walk.gpsNoise = 0.3;
    const Georeference g = Georeference::fit(walk.record());
    QVERIFY2(g.isValid(), qPrintable(g.problem()));
    const double error = worstCellError(walk, g);
    QVERIFY2(error < 1.5, qPrintable(QString::number(error)));
    QCOMPARE(g.epsg(), epsg);
    for (const GeoPoint& corner : g.corners())
        QVERIFY2(std::abs(std::remainder(corner.longitude - 180, 360)) < 0.001,
                 qPrintable(QString::number(corner.longitude, 'f', 6)));
}

void TestGeoreference::processedCopyKeepsItsPlace_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QStringList>("steps");
    for (int corner = 0; corner < 4; ++corner) {
        QTest::addRow("corner %d zig-zag, 1x2", corner)
            << corner << false << QStringList{"interpolate 1x2"};
        QTest::addRow("corner %d parallel, 2x3 cubic", corner)
            << corner << true << QStringList{"interpolate 2x3 cubic"};
    }
    QTest::newRow("despike, destripe, 1x4, then 1x2")
        << 1 << false << QStringList{"despike 5", "destripe", "interpolate 1x4", "interpolate 1x2"};
    QTest::newRow("smooth, 2x4 cubic")
        << 3 << false << QStringList{"smooth 0.3", "interpolate 2x4 cubic"};
}

// A copy resampled across the rows, saved and read back, puts its anomalies
// where the original puts them.
void TestGeoreference::processedCopyKeepsItsPlace()
{
    QFETCH(int, corner);
    QFETCH(bool, parallel);
    QFETCH(QStringList, steps);
    SurveyWalk walk;
    walk.rows = 16;
    walk.width = 8;
    walk.length = 20;
    walk.corner = corner;
    walk.parallel = parallel;
    walk.gpsNoise = 0.4;
    walk.noise = 3;
    walk.objects = {{2.25, 6.0, 300, 0.5}, {6.1, 14.0, -200, 0.6}};
    const DataSet original = walk.record();
    const Georeference before = Georeference::fit(original);
    QVERIFY(before.isValid());
    const std::vector<Anomaly> found = AnomalyDetector().detect(original);
    QVERIFY(found.size() >= 2);

    DataSet processed = original;
    QVERIFY(ProcessingChain::apply(processed, ProcessingStep::fromTexts(steps)).ok);
    QVERIFY(processed.width > original.width);
    const QString path = appDir() + "/processed.b3d";
    QString error;
    QVERIFY2(DataSetFile::write(processed, path, &error), qPrintable(error));
    const DataSetFile::ReadResult read = DataSetFile::read(path);
    QCOMPARE(read.status, DataSetFile::Status::Ok);
    const Georeference after = Georeference::fit(read.dataSet);
    QVERIFY2(after.isValid(), qPrintable(after.problem()));
    QCOMPARE(after.walkedRows(), walk.rows);
    QCOMPARE(after.usedFixCount(), before.usedFixCount());
    const std::vector<Anomaly> again = AnomalyDetector().detect(read.dataSet);
    for (int i = 0; i < 2; ++i) {
        const GeoPoint place = before.toGeo({found[size_t(i)].across, found[size_t(i)].along});
        double nearest = INFINITY;
        for (const Anomaly& a : again)
            nearest = std::min(
                nearest, LocalTangentPlane::distance(place, after.toGeo({a.across, a.along})));
        QVERIFY2(nearest < 0.3, qPrintable(QString("anomaly %1: %2 m").arg(i + 1).arg(nearest)));
    }
}

// How sure the place is, in words: an accuracy only where it proves
// something, left-out fixes counted, the zone named.
void TestGeoreference::factsInWords()
{
    SurveyWalk walk;
    DataSet ds = walk.record();
    ds.positions[10] += 0.001f; // a receiver that jumped 110 m
    Georeference g = Georeference::fit(ds);
    QCOMPARE(g.droppedFixCount(), 1);
    QString facts = g.facts();
    QVERIFY2(facts.contains("from 12 GPS positions; 1 left out") && facts.contains("about 0.") &&
                 facts.contains("EPSG:32632"),
             qPrintable(facts));
    QString line = g.factsLine();
    QVERIFY2(line.startsWith("georeference: 12 fixes used, 1 dropped, accuracy 0.") &&
                 line.contains(" m, EPSG:32632, side from fixes") && !line.contains("warning"),
             qPrintable(line));

    walk.positionCount = 2;
    g = Georeference::fit(walk.record());
    facts = g.facts();
    QVERIFY2(facts.contains("cannot be told") && !facts.contains("about") &&
                 facts.contains("walking direction"),
             qPrintable(facts));
    line = g.factsLine();
    QVERIFY2(line.contains("accuracy unknown") && line.contains("side from walking direction") &&
                 line.contains("; warning: Only one row"),
             qPrintable(line));

    ds.positions.clear();
    QCOMPARE(Georeference::fit(ds).factsLine(),
             QString("georeference: none: The dataset has no GPS positions."));
}

QTEST_GUILESS_MAIN(TestGeoreference)
#include "tst_georeference.moc"
