/*
 * Tests site files and the mosaic built from their members. Sites are written to disk and read
 * back, broken files are refused, missing or unreadable members are named while the rest still
 * open, and a failed save leaves the old file. Further tests check that typed corner placements
 * match the walk, that three walks at different levels become one levelled mosaic, that the mosaic
 * size is checked before any values, and that hand-set levels and on-top members work. Most tests
 * write ThreeWalks' A, B and C into the test folder, add them to a Site, open or place them, then
 * build a SiteMosaic.
 */
#include "SiteGround.h"
#include "TestBase.h"

#include "datasets/DataSetFile.h"
#include "survey/location/LocalTangentPlane.h"
#include "survey/site/Site.h"
#include "survey/site/SiteMosaic.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

namespace {

// Tolerances are written as 3 × this noise, 15, so they follow the noise of the synthetic walks.
constexpr double kNoise = ThreeWalks::kNoise;

// An empty array on failure; comparing it with earlier contents still shows a lost file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSite : public TestBase
{
    Q_OBJECT

private slots:
    void fileKeepsPlacementsAndLevels();
    void readRefusesBrokenFiles_data();
    void readRefusesBrokenFiles();
    void missingMemberIsNamedTheRestOpen();
    void failedSaveKeepsTheOldFile();
    void cornerPlacementPutsCellsWhereTheyWereWalked_data();
    void cornerPlacementPutsCellsWhereTheyWereWalked();
    void levelledMosaicOfThreeWalks();
    void mosaicSizeIsCheckedFirst();
    void onTopAndFixedLevels();
};

void TestSite::fileKeepsPlacementsAndLevels()
{
    const QString dir = appDir();
    ThreeWalks walks;
    QVERIFY(walks.write(dir));
    QDir(dir).mkdir("sub");
    Site site;
    site.setPath(dir + "/sub/Terrace.b3dsite");
    site.name = "Terrace \"north\"";
    QString error;
    QVERIFY2(site.addMembers({dir + "/A.b3d", dir + "/B.b3d", dir + "/C.b3d"}, &error),
             qPrintable(error));
    // Adding A again is refused, and the error names it relative to the site file in sub, as
    // ../A.b3d.
    QVERIFY(!site.addMembers({dir + "/A.b3d"}, &error));
    QVERIFY(error.contains("../A.b3d"));
    // Member indexes follow the order given to addMembers: 0 A, 1 B, 2 C.
    site.members[1].placement.source = SitePlacement::Source::Beside;
    site.members[1].placement.of = "../A.b3d";
    site.members[1].placement.side = SitePlacement::Side::East;
    site.members[1].levelOffset = -150.25;
    site.members[2].placement.source = SitePlacement::Source::Corner;
    site.members[2].placement.corner = {47.5001, 9.7502};
    site.members[2].placement.heading = 91.5;
    site.members[2].placement.rowsTo = SitePlacement::RowsTo::Left;
    site.members[2].onTop = true;
    site.cell = 0.25;
    site.automaticLevelling = false;
    site.held = "../C.b3d";
    QVERIFY2(site.save(site.path(), &error), qPrintable(error));

    // The file names the members relative to itself and holds no values.
    const QByteArray bytes = readAll(site.path());
    // Under 2000 bytes for three members shows that no measured values are stored in the file.
    QVERIFY(bytes.size() < 2000);
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(root["format"].toInt(), 1);
    QCOMPARE(root["members"].toArray()[0].toObject()["path"].toString(), QString("../A.b3d"));

    Site back;
    QVERIFY2(back.read(site.path(), &error), qPrintable(error));
    QCOMPARE(back.name, site.name);
    QCOMPARE(back.cell, 0.25);
    QCOMPARE(back.automaticLevelling, false);
    QCOMPARE(back.held, QString("../C.b3d"));
    QCOMPARE(int(back.members.size()), 3);
    // Member A was left at its default placement, Gps.
    QCOMPARE(back.members[0].placement.source, SitePlacement::Source::Gps);
    QCOMPARE(back.members[1].placement.source, SitePlacement::Source::Beside);
    QCOMPARE(back.members[1].placement.of, QString("../A.b3d"));
    QCOMPARE(back.members[1].levelOffset, -150.25);
    const SitePlacement& corner = back.members[2].placement;
    QCOMPARE(corner.source, SitePlacement::Source::Corner);
    QCOMPARE(corner.corner.latitude, 47.5001);
    QCOMPARE(corner.corner.longitude, 9.7502);
    QCOMPARE(corner.heading, 91.5);
    QCOMPARE(corner.rowsTo, SitePlacement::RowsTo::Left);
    QVERIFY(back.members[2].onTop);
    QVERIFY(!back.members[0].onTop);
    // Beside and Corner placements count as by hand; Gps does not.
    QVERIFY(corner.byHand() && back.members[1].placement.byHand() &&
            !back.members[0].placement.byHand());
    QVERIFY(back.members[1].placement.describe().contains("A.b3d"));

    // Opening places all three; the GPS member learns its accuracy.
    QCOMPARE(back.openMembers(), QStringList());
    for (const SiteMember& m : back.members)
        QVERIFY2(m.placed(), qPrintable(m.problem));
    // A was recorded with positions, so its placement gets an accuracy, here between 0 and 1 m.
    QVERIFY(back.members[0].placement.accuracy > 0 && back.members[0].placement.accuracy < 1);
    QVERIFY(back.members[1].georeference.problem().contains("by hand"));
}

void TestSite::readRefusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // Each row is file content and a fragment the error must contain, beside the file's name.
    QTest::newRow("not json") << QByteArray("PK\x03\x04 zip") << "not a site file";
    QTest::newRow("no format") << QByteArray(R"({"name": "x", "members": []})")
                               << "no format version";
    QTest::newRow("newer") << QByteArray(R"({"format": 7, "members": []})") << "format 7";
    QTest::newRow("twice")
        << QByteArray(
               R"({"format": 1, "members": [{"path": "a.b3d", "placement": {"source": "gps"}},
                                     {"path": "a.b3d", "placement": {"source": "gps"}}]})")
        << "a.b3d is a member twice";
    QTest::newRow("no path")
        << QByteArray(R"({"format": 1, "members": [{"placement": {"source": "gps"}}]})")
        << "member 1 has no path";
    QTest::newRow("placement")
        << QByteArray(
               R"({"format": 1, "members": [{"path": "a.b3d", "placement": {"source": "dowsing"}}]})")
        << "unknown placement \"dowsing\"";
    QTest::newRow("corner") << QByteArray(
                                   R"({"format": 1, "members": [{"path": "a.b3d",
            "placement": {"source": "corner", "latitude": 95, "longitude": 9, "heading": 0}}]})")
                            << "latitude, longitude and heading";
    QTest::newRow("beside") << QByteArray(
                                   R"({"format": 1, "members": [{"path": "a.b3d",
            "placement": {"source": "beside", "of": "b.b3d", "side": "up"}}]})")
                            << "unknown side \"up\"";
    QTest::newRow("cell") << QByteArray(R"({"format": 1, "cell_m": -2, "members": []})")
                          << "cell size";
    // kMaxMembers + 1 empty member objects, one more than allowed, with commas between them.
    QByteArray many = R"({"format": 1, "members": [)";
    for (int i = 0; i <= Site::kMaxMembers; ++i)
        many += QByteArray(i ? "," : "") + "{}";
    QTest::newRow("too many") << many + "]}"
                              << "more than 1000 members";
}

void TestSite::readRefusesBrokenFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = appDir() + "/broken.b3dsite";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    Site site;
    site.name = "kept";
    QString error;
    // A refused read must leave the site as it was, so the name set before stays "kept".
    QVERIFY(!site.read(path, &error));
    QVERIFY2(error.contains("broken.b3dsite") && error.contains(reason), qPrintable(error));
    QCOMPARE(site.name, QString("kept"));
    // A file that does not exist is refused as well, with its name in the error.
    QVERIFY(!site.read(appDir() + "/none.b3dsite", &error));
    QVERIFY(error.contains("none.b3dsite"));
}

void TestSite::missingMemberIsNamedTheRestOpen()
{
    const QString dir = appDir();
    ThreeWalks walks;
    QVERIFY(walks.write(dir));
    Site site;
    site.setPath(dir + "/s.b3dsite");
    // Adding a path that does not exist is accepted; the problem only shows when members are
    // opened.
    QVERIFY(site.addMembers({dir + "/A.b3d", dir + "/C.b3d", dir + "/gone.b3d"}, nullptr));
    QFile bad(dir + "/bad.b3d");
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("not a dataset") > 0);
    bad.close();
    QVERIFY(site.addMembers({dir + "/bad.b3d"}, nullptr));
    const QStringList problems = site.openMembers();
    // Members are 0 A, 1 C, 2 gone, 3 bad; the two problems come in member order.
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems[0].contains("gone.b3d") && problems[0].contains("missing"),
             qPrintable(problems[0]));
    QVERIFY(problems[1].contains("bad.b3d"));
    QVERIFY(site.members[0].placed() && site.members[1].placed());
    QVERIFY(!site.members[2].opened && !site.members[3].opened);

    // A member placed beside a missing one says so; the mosaic has the rest.
    site.members[1].placement.source = SitePlacement::Source::Beside;
    site.members[1].placement.of = "gone.b3d";
    site.place();
    QVERIFY(!site.members[1].placed());
    QVERIFY(site.members[1].problem.contains("beside gone.b3d"));
    SiteMosaic mosaic;
    QString error;
    QVERIFY2(mosaic.build(site, &error), qPrintable(error));
    // With C unplaced, only A is in the mosaic, so its width is about A's 10 m.
    QVERIFY(std::abs(mosaic.columns() * mosaic.cell() - 10) < 1);
}

void TestSite::failedSaveKeepsTheOldFile()
{
    const QString path = appDir() + "/s.b3dsite";
    Site site;
    site.setPath(path);
    site.name = "first";
    QString error;
    QVERIFY(site.save(path, &error));
    const QByteArray before = readAll(path);
    site.name = "second";
    // A folder where the temporary file would go.
    QVERIFY(QDir(appDir()).mkpath("blocked.b3dsite"));
    // The target path is a folder, so saving there must fail.
    QVERIFY(!site.save(appDir() + "/blocked.b3dsite", &error));
    QVERIFY(error.contains("blocked.b3dsite"));
    QVERIFY(QFileInfo(appDir() + "/blocked.b3dsite").isDir());
    QCOMPARE(readAll(path), before);
    // QDir::Files leaves out the blocked folder, so the only file left is the site saved earlier,
    // with no temporary file behind.
    QCOMPARE(QDir(appDir()).entryList(QDir::Files), QStringList{"s.b3dsite"});
}

void TestSite::cornerPlacementPutsCellsWhereTheyWereWalked_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<int>("side");
    // 4 corners × 2 patterns × 2 sides make 16 rows.
    for (int corner = 0; corner < 4; ++corner)
        for (const bool parallel : {false, true})
            for (const int side : {1, -1})
                QTest::addRow("corner %d %s %s", corner, parallel ? "parallel" : "zig-zag",
                              side > 0 ? "right" : "left")
                    << corner << parallel << side;
}

// The start corner and first heading that an operator types put every cell
// where the walk measured it.
void TestSite::cornerPlacementPutsCellsWhereTheyWereWalked()
{
    QFETCH(int, corner);
    QFETCH(bool, parallel);
    QFETCH(int, side);
    SurveyWalk walk;
    walk.corner = corner;
    walk.parallel = parallel;
    walk.side = side;
    walk.rows = 8;
    walk.samples = 20;
    walk.width = 4;
    walk.length = 10;
    // A heading of 200°, not along an axis, so a wrong rotation or mirroring shows as a large
    // error.
    walk.heading = 200;
    // Without positions, only the typed corner, heading and side decide where the cells go.
    walk.positionCount = 0;
    const DataSet ds = walk.record();
    const Georeference g = SitePlacement::atCorner(ds, walk.start, walk.heading,
                                                   side > 0 ? SitePlacement::RowsTo::Right
                                                            : SitePlacement::RowsTo::Left);
    QVERIFY(g.isValid());
    // The largest distance over all 8 × 20 cells between the walked place and the georeferenced
    // one must stay under 1 cm.
    double worst = 0;
    for (int x = 0; x < walk.rows; ++x)
        for (int y = 0; y < walk.samples; ++y) {
            const QPointF p = walk.cellPlace(x, y);
            worst = std::max(
                worst, LocalTangentPlane::distance(walk.geo(p.x(), p.y()), g.cellToGeo(x, y)));
        }
    QVERIFY2(worst < 0.01, qPrintable(QString::number(worst)));
}

// Levels 0, +150 and -80 with their own walking patterns: levelled, the
// seams vanish into the noise; every object is listed once, the one under a
// seam with both members; the walk without GPS placed east of A lies where
// it was walked.
void TestSite::levelledMosaicOfThreeWalks()
{
    const QString dir = appDir();
    ThreeWalks walks;
    QVERIFY(walks.write(dir));
    Site site;
    site.setPath(dir + "/s.b3dsite");
    QVERIFY(site.addMembers({dir + "/A.b3d", dir + "/B.b3d", dir + "/C.b3d"}, nullptr));
    // B has no positions, so it is placed east of A by hand.
    site.members[1].placement.source = SitePlacement::Source::Beside;
    site.members[1].placement.of = "A.b3d";
    site.members[1].placement.side = SitePlacement::Side::East;
    QCOMPARE(site.openMembers(), QStringList());

    double worst = 0;
    for (int x = 0; x < walks.b.rows; ++x)
        for (int y = 0; y < walks.b.samples; y += 9) {
            const QPointF p = walks.b.cellPlace(x, y);
            worst = std::max(
                worst, LocalTangentPlane::distance(walks.b.geo(p.x(), p.y()),
                                                   site.members[1].georeference.cellToGeo(x, y)));
        }
    QVERIFY2(worst < 0.5, qPrintable(QString("B lies %1 m off").arg(worst)));

    SiteMosaic mosaic;
    QString error;
    QVERIFY2(mosaic.build(site, &error), qPrintable(error));
    // The finest spacing: 0.2 m along the rows; 20 x 30 m and a little.
    QVERIFY(std::abs(mosaic.cell() - 0.2) < 0.01);
    // 20 m east-west / 0.2 m = 100 columns and 30 m north-south / 0.2 m = 150 rows, with up to 5
    // extra cells of margin.
    QVERIFY(mosaic.columns() >= 100 && mosaic.columns() < 106);
    QVERIFY(mosaic.rows() >= 150 && mosaic.rows() < 156);
    // 9.75° E lies in UTM zone 32 (6°–12° E); EPSG 32632 is WGS 84 / UTM zone 32N.
    QCOMPARE(mosaic.utmZone(), 32);
    QCOMPARE(mosaic.epsg(), 32632);

    // No member is held here, yet A keeps offset 0; B's offset must cancel its +150 and C's its
    // −80.
    QCOMPARE(site.members[0].levelOffset, 0.0);
    // Within the noise of the true levels but for the recording's own
    // levelling of each row, which lowers C's rows over the object in the
    // overlap by up to 20.
    QVERIFY2(std::abs(site.members[1].levelOffset + 150) < 3 * kNoise,
             qPrintable(QString::number(site.members[1].levelOffset)));
    QVERIFY2(std::abs(site.members[2].levelOffset - 80) < 3 * kNoise,
             qPrintable(QString::number(site.members[2].levelOffset)));
    // Three seams: A|B meet without overlapping at east 10, while C (north 18–30) overlaps A and B
    // (north 0–20) between 18 and 20.
    QCOMPARE(int(mosaic.seams().size()), 3);
    for (const SiteMosaic::Seam& s : mosaic.seams()) {
        QVERIFY2(std::abs(s.step) < 3 * kNoise, qPrintable(QString::number(s.step)));
        QCOMPARE(s.overlap, !(s.first == 0 && s.second == 1));
    }
    // Across the A|B seam in the mosaic itself (east 10 m): the median step
    // between the cells just west and just east of it.
    const DataSet& m = mosaic.dataSet();
    // Starts 1 m north on the seam and walks 80 cells (16 m) north. Each step compares the cells
    // two columns west and east, 0.4 m either side, so the seam itself is avoided.
    const GeoPoint seamSouth = walks.ground.geo({10, 1});
    const QPointF s0 = mosaic.georeference().toField(seamSouth);
    std::vector<double> steps;
    for (int k = 0; k < 80; ++k) {
        const int x = int(s0.x() / mosaic.cell());
        const int y = int(s0.y() / mosaic.cell()) + k;
        const double west = m.getValue(x - 2, y, 0), east = m.getValue(x + 2, y, 0);
        QVERIFY(std::isfinite(west) && std::isfinite(east));
        steps.push_back(east - west);
    }
    // The median of the 80 steps, element 40, resists the objects near the seam.
    std::nth_element(steps.begin(), steps.begin() + 40, steps.end());
    QVERIFY2(std::abs(steps[40]) < 3 * kNoise, qPrintable(QString::number(steps[40])));

    AnomalyDetector detector;
    const std::vector<SiteMosaic::SiteAnomaly> found = mosaic.anomalies(detector);
    // The detector may also find weak anomalies, so only a minimum of one per object (5) is
    // required.
    QVERIFY(found.size() >= walks.ground.objects.size());
    for (const SiteGround::Object& o : walks.ground.objects) {
        const GeoPoint truth = walks.ground.geo(o.eastNorth);
        int near = 0;
        const SiteMosaic::SiteAnomaly* match = nullptr;
        // Exactly one anomaly may lie within 1 m of each object, so no object is found twice
        // across a seam.
        for (const SiteMosaic::SiteAnomaly& a : found)
            if (LocalTangentPlane::distance(a.place, truth) < 1) {
                ++near;
                match = &a;
            }
        QVERIFY2(near == 1, qPrintable(QString("%1 anomalies at %2, %3")
                                           .arg(near)
                                           .arg(o.eastNorth.x())
                                           .arg(o.eastNorth.y())));
        // The strength must have the sign of the amplitude, so the −300 object gives a negative
        // one.
        QVERIFY(match->anomaly.strength * o.amplitude > 0);
        // Places through the mosaic's corner and its georeference agree.
        QVERIFY(LocalTangentPlane::distance(
                    match->place, mosaic.georeference().toGeo(
                                      {match->anomaly.across, match->anomaly.along})) < 1e-6);
        // {10, 12} lies on the A|B seam and {16, 19} in the B/C overlap; {8, 25} lies north of 20
        // and so only in C; {4, 6} lies west of 10 and so in A; {15, 10} lies in B.
        const std::vector<int> expected = o.eastNorth == QPointF(10, 12)   ? std::vector<int>{0, 1}
                                          : o.eastNorth == QPointF(16, 19) ? std::vector<int>{1, 2}
                                          : o.eastNorth.y() > 20           ? std::vector<int>{2}
                                          : o.eastNorth.x() < 10           ? std::vector<int>{0}
                                                                           : std::vector<int>{1};
        QVERIFY2(match->members == expected,
                 qPrintable(QString("%1 members at %2, %3, first %4")
                                .arg(match->members.size())
                                .arg(o.eastNorth.x())
                                .arg(o.eastNorth.y())
                                .arg(match->members.empty() ? -1 : match->members[0])));
    }
    // The strongest anomalies are the objects, nothing made by the seams.
    for (size_t i = 0; i < walks.ground.objects.size(); ++i)
        QVERIFY(std::abs(found[i].anomaly.strength) > 100);
    for (size_t i = walks.ground.objects.size(); i < found.size(); ++i)
        QVERIFY2(std::abs(found[i].anomaly.strength) < 100,
                 qPrintable(QString::number(found[i].anomaly.strength)));
}

void TestSite::mosaicSizeIsCheckedFirst()
{
    const QString dir = appDir();
    ThreeWalks walks;
    QVERIFY(walks.write(dir));
    Site site;
    site.setPath(dir + "/s.b3dsite");
    // B alone has no positions and no placement typed, so nothing is placed and building is
    // refused.
    QVERIFY(site.addMembers({dir + "/B.b3d"}, nullptr));
    site.openMembers();
    SiteMosaic mosaic;
    QString error;
    QVERIFY(!mosaic.build(site, &error));
    QVERIFY2(error.contains("No member"), qPrintable(error));

    QVERIFY(site.addMembers({dir + "/A.b3d"}, nullptr));
    site.openMembers();
    QVERIFY(mosaic.build(site, &error));
    // B typed 8 km north of A: 0.2 m cells fit, 1 cm ones would not, and
    // the size the refusal suggests does.
    site.members[0].placement.source = SitePlacement::Source::Corner;
    site.members[0].placement.corner = {47.572, 9.75};
    site.place();
    QVERIFY(site.members[0].placed() && site.members[1].placed());
    site.cell = 0.2;
    QVERIFY2(mosaic.build(site, &error), qPrintable(error));
    QVERIFY(mosaic.rows() > 40000 && mosaic.rows() < 40200);
    // 1 mm cells would exceed the cell limit; the refusal suggests the smallest size that fits,
    // which is parsed and must lie between 0.1 and 0.2 m.
    site.cell = 0.001;
    QVERIFY(!mosaic.build(site, &error));
    const QRegularExpressionMatch least = QRegularExpression("at least ([0-9.]+) m").match(error);
    QVERIFY2(least.hasMatch(), qPrintable(error));
    site.cell = least.captured(1).toDouble();
    QVERIFY(site.cell > 0.1 && site.cell < 0.2);
    QVERIFY2(mosaic.build(site, &error), qPrintable(error));
    QVERIFY(mosaic.dataSet().width * qint64(mosaic.dataSet().height) <= SiteMosaic::kMaxCells);
    // 50 km away.
    site.members[0].placement.corner = {47.95, 9.75};
    site.place();
    QVERIFY(!mosaic.build(site, &error));
    QVERIFY2(error.contains("20 km"), qPrintable(error));
}

void TestSite::onTopAndFixedLevels()
{
    const QString dir = appDir();
    ThreeWalks walks;
    QVERIFY(walks.write(dir));
    Site site;
    site.setPath(dir + "/s.b3dsite");
    QVERIFY(site.addMembers({dir + "/A.b3d", dir + "/C.b3d"}, nullptr));
    site.openMembers();
    // Levels written by hand stay when levelling is off.
    site.automaticLevelling = false;
    site.members[0].levelOffset = 1000;
    site.members[1].levelOffset = 0;
    SiteMosaic mosaic;
    QString error;
    QVERIFY(mosaic.build(site, &error));
    QCOMPARE(site.members[0].levelOffset, 1000.0);
    // At east 3, north 19 both A (north 0–20) and C (north 18–30) have values.
    const GeoPoint overlap = walks.ground.geo({3, 19});
    const QPointF p = mosaic.georeference().toField(overlap);
    const auto value = [&] {
        return mosaic.dataSet().getValue(int(p.x() / mosaic.cell()), int(p.y() / mosaic.cell()), 0);
    };
    QCOMPARE(mosaic.membersAt(p), (std::vector<int>{0, 1}));
    // Averaged: A at 3000, C at 1920.
    QVERIFY2(std::abs(value() - 2460) < 20, qPrintable(QString::number(value())));
    site.members[1].onTop = true;
    QVERIFY(mosaic.build(site, &error));
    // With C on top, its value replaces A's there.
    QVERIFY2(std::abs(value() - 1920) < 20, qPrintable(QString::number(value())));

    // Automatic, holding C: A comes down to C's level.
    site.automaticLevelling = true;
    site.held = "C.b3d";
    QVERIFY(mosaic.build(site, &error));
    // The held member keeps offset 0, and A, recorded 80 above C, gets about −80.
    QCOMPARE(site.members[1].levelOffset, 0.0);
    QVERIFY2(std::abs(site.members[0].levelOffset + 80) < 3 * kNoise,
             qPrintable(QString::number(site.members[0].levelOffset)));
}

QTEST_GUILESS_MAIN(TestSite)
#include "tst_site.moc"
