/*
 * Runs the `b3d site` command-line tool as a child process through `runB3d` and checks its exit
 * code, its standard output and error, and the files it leaves behind. Each test writes the three
 * walks A, B and C from `ThreeWalks` into the test's folder, then builds a site file from them
 * with `site create` or `site add`. Some tests then edit the site through `Site::read` and
 * `Site::save` before the next run. `info` and `anomalies` output is parsed as JSON, and `geotiff`
 * output is opened with GDAL. The bad-input rows check that a refused command prints one error
 * line and leaves every file as it was.
 */
#include "B3dRun.h"
#include "SiteGround.h"
#include "TestBase.h"

#include "survey/export/GeoTiffExport.h"
#include "survey/location/LocalTangentPlane.h"
#include "survey/site/Site.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <gdal_priv.h>

#include <memory>

namespace {

// Deleter for `unique_ptr`, so the opened GDAL dataset is closed with `GDALClose` on every return
// path, including a failed `QVERIFY`.
struct Closer
{
    void operator()(GDALDataset* d) const { GDALClose(d); }
};

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Finds a member by the path as `info` prints it, which is relative to the site file. When no
// member matches it returns an empty object, so the checks that follow read false, 0 or an empty
// string and fail rather than crash.
QJsonObject memberOf(const QJsonObject& info, const QString& path)
{
    for (const QJsonValue& m : info["members"].toArray())
        if (m.toObject()["path"].toString() == path)
            return m.toObject();
    return {};
}

} // namespace

class TestSiteCommand : public TestBase
{
    Q_OBJECT

private slots:
    void createAddAndInfo();
    void mosaicAsGeoTiff();
    void anomaliesOnceWithTheirMembers();
    void badInput_data();
    void badInput();
};

void TestSiteCommand::createAddAndInfo()
{
    const QString dir = appDir();
    QVERIFY(ThreeWalks().write(dir));
    const QString site = dir + "/north.b3dsite";
    // The site starts with A and C only; B is added next, so B becomes `members[2]`.
    B3dRun r = runB3d({"site", "create", site, dir + "/A.b3d", dir + "/C.b3d"});
    QCOMPARE(r.exitCode, 0);
    // The whole line is compared, so any change to the wording or the member count breaks it.
    QCOMPARE(r.out, QByteArray("created " + site.toUtf8() + " (2 members)\n"));
    r = runB3d({"site", "add", site, dir + "/B.b3d"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains("(3 members)"));

    // B has no GPS: it is named as not placed, the others make the mosaic.
    r = runB3d({"site", "info", site});
    QCOMPARE(r.exitCode, 0);
    QJsonObject info = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(info["name"].toString(), QString("north"));
    QCOMPARE(info["members"].toArray().size(), 3);
    // B still counts as a member and reports its size (20 rows) even though it cannot be placed.
    QJsonObject b = memberOf(info, "B.b3d");
    QCOMPARE(b["placed"].toBool(), false);
    QVERIFY2(b["problem"].toString().contains("cannot be placed by GPS"),
             qPrintable(b["problem"].toString()));
    QCOMPARE(b["rows"].toInt(), 20);
    QJsonObject a = memberOf(info, "A.b3d");
    QCOMPARE(a["placement"].toObject()["source"].toString(), QString("gps"));
    QCOMPARE(a["placement"].toObject()["by_hand"].toBool(), false);
    QVERIFY(a["placement"].toObject()["accuracy_m"].toDouble() > 0);
    QCOMPARE(a["corners"].toArray().size(), 4);
    QJsonObject mosaic = info["mosaic"].toObject();
    QCOMPARE(mosaic["epsg"].toInt(), 32632);
    // Only A and C span the mosaic here, in UTM zone 32N.
    QVERIFY(mosaic["columns"].toInt() > 95 && mosaic["rows"].toInt() > 145);
    // The finest spacing, 0.2 m along the rows, as the GPS fit scales it.
    QVERIFY(std::abs(mosaic["cell_m"].toDouble() - 0.2) < 0.005);

    // Placed beside A by hand, B joins; the levels come out of the overlaps.
    Site s;
    QString error;
    QVERIFY(s.read(site, &error));
    // Index 2 is B, since it was added after A and C.
    s.members[2].placement.source = SitePlacement::Source::Beside;
    s.members[2].placement.of = "A.b3d";
    QVERIFY(s.save(site, &error));
    info = QJsonDocument::fromJson(runB3d({"site", "info", site}).out).object();
    b = memberOf(info, "B.b3d");
    QCOMPARE(b["placed"].toBool(), true);
    QCOMPARE(b["placement"].toObject()["by_hand"].toBool(), true);
    QCOMPARE(b["placement"].toObject()["of"].toString(), QString("A.b3d"));
    // The expected offsets are about -150 for B and +80 for C, each within 15.
    QVERIFY(std::abs(b["level_offset"].toDouble() + 150) < 15);
    QVERIFY(std::abs(memberOf(info, "C.b3d")["level_offset"].toDouble() - 80) < 15);
    // With all three placed there are three overlapping pairs. Each seam's leftover step stays
    // within 15 once the offsets are applied.
    QCOMPARE(info["seams"].toArray().size(), 3);
    for (const QJsonValue& seam : info["seams"].toArray())
        QVERIFY(std::abs(seam.toObject()["step"].toDouble()) < 15);
    // Info only reads: the file keeps the offsets it had.
    QVERIFY(s.read(site, &error));
    // `info` solved the levels above, but the saved offset of B is still 0.
    QCOMPARE(s.members[2].levelOffset, 0.0);
}

void TestSiteCommand::mosaicAsGeoTiff()
{
    const QString dir = appDir();
    ThreeWalks walks;
    QVERIFY(walks.write(dir));
    const QString site = dir + "/s.b3dsite";
    QCOMPARE(runB3d({"site", "create", site, dir + "/A.b3d", dir + "/C.b3d"}).exitCode, 0);
    const QString tif = dir + "/site.tif";
    // `--cell 0.5` overrides the finest spacing of the members, so the raster cells are 0.5 m.
    const B3dRun r = runB3d({"site", "geotiff", site, tif, "--cell", "0.5"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("EPSG:32632") && r.out.contains("cells of 0.5 m"), r.out.constData());

    GDALAllRegister();
    std::unique_ptr<GDALDataset, Closer> file(
        static_cast<GDALDataset*>(GDALOpen(tif.toUtf8().constData(), GA_ReadOnly)));
    QVERIFY(file);
    double t[6];
    QCOMPARE(file->GetGeoTransform(t), CE_None);
    // The pixel width is `t[1]` and the pixel height is `t[5]`; the height is negative because
    // rows run from north to south.
    QCOMPARE(t[1], 0.5);
    QCOMPARE(t[5], -0.5);
    QVERIFY(QByteArray(file->GetSpatialRef()->GetAuthorityCode(nullptr)) == "32632");
    // 10 x 30 m of A and C, rounded up to cells.
    QVERIFY(file->GetRasterXSize() >= 20 && file->GetRasterXSize() <= 42);
    QVERIFY(file->GetRasterYSize() >= 60 && file->GetRasterYSize() <= 63);
    GDALRasterBand* band = file->GetRasterBand(1);
    int hasNoData = 0;
    QCOMPARE(float(band->GetNoDataValue(&hasNoData)), GeoTiffExport::kNoData);
    QVERIFY(hasNoData);
    // The pixel over the object in A (east 4 m, north 6 m) stands out: find
    // the top pixel and check it lies within a metre of the object.
    std::vector<float> pixels(size_t(file->GetRasterXSize()) * size_t(file->GetRasterYSize()));
    // The whole band is read as float in row-major order, matching the index arithmetic below.
    QCOMPARE(band->RasterIO(GF_Read, 0, 0, file->GetRasterXSize(), file->GetRasterYSize(),
                            pixels.data(), file->GetRasterXSize(), file->GetRasterYSize(),
                            GDT_Float32, 0, 0),
             CE_None);
    // The largest value is the top pixel, taken as the object's response.
    const auto top = std::max_element(pixels.begin(), pixels.end());
    const int index = int(top - pixels.begin());
    // The index is split into column (`index % width`) and row (`index / width`), and 0.5 is added
    // to take the cell's centre. Example: width 20 and index 45 give column 5 and row 2, so `e =
    // t[0] + 5.5 * 0.5` and `n = t[3] + 2.5 * -0.5`.
    const double e = t[0] + (index % file->GetRasterXSize() + 0.5) * t[1];
    const double n = t[3] + (index / file->GetRasterXSize() + 0.5) * t[5];
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    // Traditional GIS order makes `Transform` take x as longitude and y as latitude, not the EPSG
    // latitude-first order.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toGeo(
        OGRCreateCoordinateTransformation(file->GetSpatialRef(), &wgs84));
    // `lon` and `lat` start out holding east and north and are overwritten in place with the
    // geographic result.
    double lon = e, lat = n;
    QVERIFY(toGeo->Transform(1, &lon, &lat));
    const double off = LocalTangentPlane::distance({lat, lon}, walks.ground.geo({4, 6}));
    QVERIFY2(off < 1, qPrintable(QString::number(off)));
    // The raster's rectangle holds cells outside both walks, and those carry the no-data value.
    QVERIFY(std::count(pixels.begin(), pixels.end(), GeoTiffExport::kNoData) > 0);
}

void TestSiteCommand::anomaliesOnceWithTheirMembers()
{
    const QString dir = appDir();
    ThreeWalks walks;
    QVERIFY(walks.write(dir));
    const QString site = dir + "/s.b3dsite";
    QCOMPARE(
        runB3d({"site", "create", site, dir + "/A.b3d", dir + "/B.b3d", dir + "/C.b3d"}).exitCode,
        0);
    Site s;
    QString error;
    QVERIFY(s.read(site, &error));
    // Here the members were created in the order A, B, C, so index 1 is B.
    s.members[1].placement.source = SitePlacement::Source::Beside;
    s.members[1].placement.of = "A.b3d";
    QVERIFY(s.save(site, &error));

    const B3dRun r = runB3d({"site", "anomalies", site});
    QCOMPARE(r.exitCode, 0);
    const QJsonArray features = QJsonDocument::fromJson(r.out).object()["features"].toArray();
    // Each planted object must be matched by exactly one feature within 1 m. An object seen by two
    // overlapping members must therefore be listed once, not once per member.
    for (const SiteGround::Object& o : walks.ground.objects) {
        const GeoPoint truth = walks.ground.geo(o.eastNorth);
        QJsonObject match;
        int near = 0;
        for (const QJsonValue& f : features) {
            const QJsonArray lonLat = f.toObject()["geometry"].toObject()["coordinates"].toArray();
            // GeoJSON coordinates are ordered longitude then latitude, so they are swapped into
            // the latitude-first `GeoPoint`.
            if (LocalTangentPlane::distance({lonLat[1].toDouble(), lonLat[0].toDouble()}, truth) <
                1) {
                ++near;
                match = f.toObject()["properties"].toObject();
            }
        }
        QCOMPARE(near, 1);
        // The object at (10, 12) lies where A and B overlap, so its feature names both members.
        if (o.eastNorth == QPointF(10, 12))
            QCOMPARE(match["members"].toArray(), (QJsonArray{"A.b3d", "B.b3d"}));
    }
    // The export format follows the suffix of `--output`; each file must be more than a trivial
    // stub.
    for (const QString suffix : {"geojson", "kml", "gpx", "gpkg", "csv"}) {
        const QString out = dir + "/list." + suffix;
        const B3dRun w = runB3d({"site", "anomalies", site, "--output", out});
        QCOMPARE(w.exitCode, 0);
        QVERIFY(w.out.startsWith("wrote "));
        QVERIFY(QFileInfo(out).size() > 100);
    }
    // The CSV carries a latitude column header.
    QVERIFY(readAll(dir + "/list.csv").contains("latitude"));
}

void TestSiteCommand::badInput_data()
{
    // `args` holds the command line, `exitCode` the expected status, and `message` a part of the
    // single error line.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Paths with DIR stand for the test's folder, which holds A.b3d and
    // C.b3d, a site s.b3dsite of both, and a file that is no dataset.
    QTest::newRow("no subcommand") << QStringList{"site"} << 2 << "usage: b3d site create";
    QTest::newRow("unknown subcommand") << QStringList{"site", "merge"} << 2 << "usage: b3d site";
    QTest::newRow("create over a file")
        << QStringList{"site", "create", "DIR/s.b3dsite", "DIR/A.b3d"} << 1 << "already exists";
    // The message is only checked for the command prefix, since the wording of the reader's error
    // is not pinned down.
    QTest::newRow("create of a non-dataset")
        << QStringList{"site", "create", "DIR/new.b3dsite", "DIR/A.b3d", "DIR/junk.b3d"} << 1
        << "b3d site create: ";
    QTest::newRow("create of a missing file")
        << QStringList{"site", "create", "DIR/new.b3dsite", "DIR/none.b3d"} << 1
        << "b3d site create: ";
    QTest::newRow("add to a missing site")
        << QStringList{"site", "add", "DIR/none.b3dsite", "DIR/A.b3d"} << 1 << "none.b3dsite";
    QTest::newRow("add twice") << QStringList{"site", "add", "DIR/s.b3dsite", "DIR/A.b3d"} << 1
                               << "already a member";
    QTest::newRow("info of no site")
        << QStringList{"site", "info", "DIR/junk.b3d"} << 1 << "not a site file";
    QTest::newRow("cell not a number")
        << QStringList{"site", "geotiff", "DIR/s.b3dsite", "DIR/out.tif", "--cell", "fine"} << 1
        << "--cell needs a length of at least 0.01 m";
    QTest::newRow("cell too fine")
        << QStringList{"site", "geotiff", "DIR/s.b3dsite", "DIR/out.tif", "--cell", "1e-9"} << 1
        << "at least 0.01 m";
    QTest::newRow("geotiff into no folder")
        << QStringList{"site", "geotiff", "DIR/s.b3dsite", "DIR/none/out.tif"} << 1 << "out.tif";
    QTest::newRow("unknown export format")
        << QStringList{"site", "anomalies", "DIR/s.b3dsite", "--output", "DIR/out.xyz"} << 1
        << "Unknown file type";
    // An unknown option is a usage error, so it exits with 2 like a missing subcommand.
    QTest::newRow("unknown option")
        << QStringList{"site", "anomalies", "DIR/s.b3dsite", "--fast"} << 2 << "usage:";
}

// One line, the exit code, and nothing written or changed.
void TestSiteCommand::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString dir = appDir();
    // Each row gets a fresh folder with the walks and the site, so rows do not affect one another.
    QVERIFY(ThreeWalks().write(dir));
    QCOMPARE(
        runB3d({"site", "create", dir + "/s.b3dsite", dir + "/A.b3d", dir + "/C.b3d"}).exitCode, 0);
    QFile junk(dir + "/junk.b3d");
    // The junk file has content, so it is refused for what it is, not for being empty.
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a dataset") > 0);
    junk.close();
    // The site's bytes and the folder listing are taken before the run, to prove afterwards that
    // nothing was written or changed.
    const QByteArray site = readAll(dir + "/s.b3dsite");
    const QStringList before = QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);

    // Every occurrence of `DIR` in every argument is replaced by the real folder.
    args.replaceInStrings("DIR", dir);
    const B3dRun r = runB3d(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    // Exactly one newline means exactly one error line.
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
    QCOMPARE(readAll(dir + "/s.b3dsite"), site);
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
}

QTEST_GUILESS_MAIN(TestSiteCommand)
#include "tst_sitecommand.moc"
