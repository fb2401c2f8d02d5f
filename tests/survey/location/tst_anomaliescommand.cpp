/*
 * Runs the b3d command-line tool as a child process through runB3d and checks what its anomalies,
 * geotiff and process commands print, exit with and write. Most tests first run "b3d sample" to
 * create the sample dataset in the application folder, then read the GeoJSON FeatureCollection on
 * standard output and the one-line georeference summary on standard error. Data-driven slots pair
 * each *_data table with a fetching test, so each row runs once. Two helpers turn GeoJSON into
 * longitude/latitude points and measure metres between them near the sample's latitude.
 */
#include "B3dRun.h"
#include "TestBase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestAnomaliesCommand : public TestBase
{
    Q_OBJECT

private slots:
    void sampleAnomaliesAsGeoJson();
    void withoutPositionsPlacesAreNull();
    void writesFilesByExtension();
    void badInput_data();
    void badInput();
    void processedCopiesKeepThePlaces_data();
    void processedCopiesKeepThePlaces();
    void readOnlyOutputFileIsKept_data();
    void readOnlyOutputFileIsKept();
};

namespace {

// Longitude and latitude of the first `count` anomalies that b3d prints.
std::vector<QPointF> places(const QByteArray& json, int count)
{
    // Returns fewer than count points when the collection has fewer features, because std::min
    // caps the loop.
    std::vector<QPointF> list;
    const QJsonArray features = QJsonDocument::fromJson(json).object()["features"].toArray();
    for (int i = 0; i < std::min(count, int(features.size())); ++i) {
        const QJsonArray c = features[i].toObject()["geometry"].toObject()["coordinates"].toArray();
        list.emplace_back(c[0].toDouble(), c[1].toDouble());
    }
    return list;
}

// Metres between two longitude/latitude places a few metres apart near 47.5° N.
double metres(const QPointF& a, const QPointF& b)
{
    // A flat approximation fixed at 47.5° N: 111320 m per degree of latitude and 111320·cos 47.5°
    // ≈ 75206 m per degree of longitude, so 0.00001° east is about 0.75 m and 0.00001° north about
    // 1.11 m.
    return std::hypot((a.x() - b.x()) * 111320 * std::cos(47.5 * M_PI / 180),
                      (a.y() - b.y()) * 111320);
}

} // namespace

// The sample walk: its four objects first, each a Point near the sample's
// place, with the properties in the field frame of `b3d export`.
void TestAnomaliesCommand::sampleAnomaliesAsGeoJson()
{
    const QString sample = appDir() + "/sample.b3d";
    // The sample file must exist before anomalies can read it; every test that uses it recreates
    // it first.
    QCOMPARE(runB3d({"sample", sample}).exitCode, 0);
    const B3dRun r = runB3d({"anomalies", sample});
    QCOMPARE(r.exitCode, 0);
    // How sure the places are: one line on standard error.
    QVERIFY2(QRegularExpression("^georeference: 13 fixes used, 0 dropped, accuracy 0\\.\\d\\d m, "
                                "EPSG:32632, side from fixes\n$")
                 .match(QString(r.err))
                 .hasMatch(),
             r.err.constData());
    QJsonParseError parseError;
    const QJsonObject collection = QJsonDocument::fromJson(r.out, &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    QCOMPARE(collection["type"].toString(), QString("FeatureCollection"));
    const QJsonObject sure = collection["georeference"].toObject();
    // The default of -1 makes a missing or non-numeric accuracy fail the check, where the usual
    // default of 0 would pass.
    QVERIFY(sure["accuracy_m"].toDouble(-1) >= 0 && sure["accuracy_m"].toDouble() < 1);
    QCOMPARE(sure["fixes_used"].toInt(), 13);
    QCOMPARE(sure["fixes_dropped"].toInt(), 0);
    QCOMPARE(sure["epsg"].toInt(), 32632);
    QCOMPARE(sure["side"].toString(), QString("fixes"));
    QVERIFY(sure["warnings"].isArray() && sure["warnings"].toArray().isEmpty());
    const QJsonArray features = collection["features"].toArray();
    QVERIFY(features.size() >= 4);
    // Starting at infinity lets the first feature pass, after which absolute strengths must never
    // rise down the list.
    double previous = INFINITY;
    for (int i = 0; i < features.size(); ++i) {
        const QJsonObject f = features[i].toObject();
        QCOMPARE(f["type"].toString(), QString("Feature"));
        const QJsonObject p = f["properties"].toObject();
        // Ranks must run 1, 2, 3 … in output order with no gaps.
        QCOMPARE(p["rank"].toInt(), i + 1);
        const double strength = std::abs(p["strength"].toDouble());
        QVERIFY(strength <= previous);
        previous = strength;
        const double across = p["across_m"].toDouble(), along = p["along_m"].toDouble();
        QVERIFY(across > 0 && across < 6 && along > 0 && along < 20);
        // The cell under the centre (printed to the millimetre).
        QVERIFY(std::abs(across - (p["x"].toInt() + 0.5) * 0.5) <= 0.2501);
        // Along the rows, 150 samples span 20 m, so a cell is about 0.133 m; the tolerance is half
        // of that (≈ 0.067 m) plus a millimetre.
        QVERIFY(std::abs(along - (p["y"].toInt() + 0.5) * 20.0 / 150) <= 20.0 / 300 + 0.001);
        QVERIFY(p["radius_m"].toDouble() > 0);
        const QJsonObject geometry = f["geometry"].toObject();
        QCOMPARE(geometry["type"].toString(), QString("Point"));
        const QJsonArray lonLat = geometry["coordinates"].toArray();
        QCOMPARE(lonLat.size(), 2);
        // The sample lies north-east of 47.5° N, 9.75° E, within its 6 x 20 m.
        const double east = (lonLat[0].toDouble() - 9.75) * 111320 * std::cos(47.5 * M_PI / 180);
        const double north = (lonLat[1].toDouble() - 47.5) * 111320;
        QVERIFY2(
            std::abs(east - across) < 1 && std::abs(north - along) < 1,
            qPrintable(QString("%1 %2 for %3 %4").arg(east).arg(north).arg(across).arg(along)));
    }
    // The strongest: the 1400 object at 70 % across, 55 % along (shifted
    // along by its dipole's tilt).
    const QJsonObject top = features[0].toObject()["properties"].toObject();
    // 70 % of the 6 m width is 4.2 m; 55 % of the 20 m length is 11 m, and the dipole tilt moves
    // the peak about 0.3 m further along.
    QVERIFY(std::abs(top["across_m"].toDouble() - 4.2) < 0.5);
    QVERIFY(std::abs(top["along_m"].toDouble() - 11.3) < 0.5);

    // One sensor: the same objects, the field read from that sensor only.
    const B3dRun one = runB3d({"anomalies", sample, "--sensor", "4"});
    QCOMPARE(one.exitCode, 0);
    QVERIFY(QJsonDocument::fromJson(one.out).object()["features"].toArray().size() >= 4);
    // Different output proves that --sensor changes the field the anomalies are read from.
    QVERIFY(one.out != r.out);
}

void TestAnomaliesCommand::withoutPositionsPlacesAreNull()
{
    // A dataset without GPS positions is not an error: anomalies still lists features, only
    // without places.
    const B3dRun r = runB3d({"anomalies", dataPath("datasets/acker-v1.b3d")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray("georeference: none: The dataset has no GPS positions.\n"));
    const QJsonObject sure = QJsonDocument::fromJson(r.out).object()["georeference"].toObject();
    // isNull is false for an absent key, so these fields must be present in the JSON with the
    // value null.
    QVERIFY(sure["accuracy_m"].isNull() && sure["epsg"].isNull() && sure["side"].isNull());
    QCOMPARE(sure["fixes_used"].toInt(), 0);
    QCOMPARE(sure["warnings"].toArray().first().toString(),
             QString("The dataset has no GPS positions."));
    const QJsonArray features = QJsonDocument::fromJson(r.out).object()["features"].toArray();
    for (const QJsonValue& f : features)
        QVERIFY(f.toObject()["geometry"].isNull());
}

void TestAnomaliesCommand::writesFilesByExtension()
{
    const QString sample = appDir() + "/sample.b3d";
    QCOMPARE(runB3d({"sample", sample}).exitCode, 0);
    // The extension alone chooses the writer; with --output, standard output holds only a "wrote"
    // line while standard error still carries the summary.
    for (const QString suffix : {"geojson", "kml", "gpx", "gpkg", "csv"}) {
        const QString out = appDir() + "/list." + suffix;
        const B3dRun r = runB3d({"anomalies", sample, "--output", out});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("wrote "));
        QVERIFY(r.err.startsWith("georeference: 13 fixes used"));
        // The size floors only show that something substantial was written, not that the content
        // is right.
        QVERIFY(QFileInfo(out).size() > 100);
    }
    const QString tif = appDir() + "/grid.tif";
    // geotiff takes its output path as a positional argument rather than through --output.
    const B3dRun r = runB3d({"geotiff", sample, tif});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("EPSG:32632"), r.out.constData());
    // The summary must be the only line on standard error.
    QVERIFY2(r.err.startsWith("georeference: 13 fixes used, 0 dropped, accuracy ") &&
                 r.err.count('\n') == 1,
             r.err.constData());
    QVERIFY(QFileInfo(tif).size() > 1000);
}

void TestAnomaliesCommand::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString withoutPositions = dataPath("datasets/acker-v1.b3d");
    // Exit code 2 marks usage errors (missing argument, unknown option, invalid value) and 1 marks
    // failures found while running.
    QTest::newRow("no file") << QStringList{"anomalies"} << 2 << "usage: b3d anomalies";
    QTest::newRow("missing file") << QStringList{"anomalies", "/nonexistent/x.b3d"} << 1
                                  << "b3d anomalies: ";
    QTest::newRow("unknown option")
        << QStringList{"anomalies", withoutPositions, "--fast"} << 2 << "usage: b3d anomalies";
    // Sensor 0 is rejected as a usage error, while 99 parses but exceeds the dataset's sensor
    // count and fails at run time.
    QTest::newRow("sensor 0") << QStringList{"anomalies", withoutPositions, "--sensor", "0"} << 2
                              << "usage: b3d anomalies";
    QTest::newRow("sensor beyond")
        << QStringList{"anomalies", withoutPositions, "--sensor", "99"} << 1 << "sensors, not 99";
    // GPX output needs places, so it is refused for a dataset without positions.
    QTest::newRow("GPX without positions")
        << QStringList{"anomalies", withoutPositions, "--output", "/tmp/x.gpx"} << 1
        << "not georeferenced";
    QTest::newRow("unknown format")
        << QStringList{"anomalies", withoutPositions, "--output", "/tmp/x.xyz"} << 1
        << "Unknown file type";
    QTest::newRow("GeoTIFF without positions")
        << QStringList{"geotiff", withoutPositions, "/tmp/x.tif"} << 1 << "not georeferenced";
    QTest::newRow("GeoTIFF without output")
        << QStringList{"geotiff", withoutPositions} << 2 << "usage: b3d geotiff";
}

// One line on standard error, nothing on standard output, a non-zero exit.
void TestAnomaliesCommand::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const B3dRun r = runB3d(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(QString(r.err).contains(message), r.err.constData());
    // Exactly one newline: the error is a single line with no trailing usage text.
    QCOMPARE(r.err.count('\n'), 1);
}

void TestAnomaliesCommand::processedCopiesKeepThePlaces_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("1x2") << QStringList{"--interpolate", "1x2"};
    QTest::newRow("1x3") << QStringList{"--interpolate", "1x3"};
    QTest::newRow("2x4 cubic") << QStringList{"--interpolate", "2x4", "--cubic"};
    QTest::newRow("despike, destripe, smooth, 1x2")
        << QStringList{"--despike", "--destripe", "--smooth", "0.2", "--interpolate", "1x2"};
}

// b3d process, then b3d anomalies: the strongest anomalies of the copy lie
// within 0.3 m of the original's, with the same fixes.
void TestAnomaliesCommand::processedCopiesKeepThePlaces()
{
    QFETCH(QStringList, steps);
    const QString sample = appDir() + "/sample.b3d";
    const QString copy = appDir() + "/processed.b3d";
    QCOMPARE(runB3d({"sample", sample}).exitCode, 0);
    const B3dRun original = runB3d({"anomalies", sample});
    QCOMPARE(original.exitCode, 0);
    // The processing steps of each row follow the "process sample copy" arguments.
    const B3dRun processed = runB3d(QStringList{"process", sample, copy} + steps);
    QVERIFY2(processed.exitCode == 0, processed.err.constData());
    const B3dRun r = runB3d({"anomalies", copy});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.startsWith("georeference: 13 fixes used, 0 dropped"), r.err.constData());
    // Processing may reorder ranks or split peaks, so the copy's first eight anomalies are
    // searched for each of the original's first four.
    const std::vector<QPointF> before = places(original.out, 4);
    const std::vector<QPointF> after = places(r.out, 8);
    // Ensures four places were actually compared; an empty list would pass the loop below
    // trivially.
    QCOMPARE(int(before.size()), 4);
    for (const QPointF& place : before) {
        double nearest = INFINITY;
        for (const QPointF& other : after)
            nearest = std::min(nearest, metres(place, other));
        QVERIFY2(nearest < 0.3, qPrintable(QString::number(nearest)));
    }
}

void TestAnomaliesCommand::readOnlyOutputFileIsKept_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("GeoJSON") << "anomalies"
                             << "list.geojson";
    QTest::newRow("GeoPackage") << "anomalies"
                                << "list.gpkg";
    QTest::newRow("GeoTIFF") << "geotiff"
                             << "grid.tif";
    QTest::newRow("processed dataset") << "process"
                                       << "copy.b3d";
}

// A file its owner made read-only is refused like a read-only folder and
// stays as it was.
void TestAnomaliesCommand::readOnlyOutputFileIsKept()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    const QString sample = appDir() + "/sample.b3d";
    QCOMPARE(runB3d({"sample", sample}).exitCode, 0);
    const QString out = appDir() + "/" + name;
    QFile old(out);
    // The file gets known content before it is made read-only, so any overwrite shows in the final
    // comparison.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Each command takes its output differently: anomalies through --output, geotiff as a
    // positional argument, and process as a positional argument followed by one step so it has
    // work to do.
    const QStringList args = command == "anomalies" ? QStringList{command, sample, "--output", out}
                             : command == "geotiff"
                                 ? QStringList{command, sample, out}
                                 : QStringList{command, sample, out, "--detrend"};
    const B3dRun r = runB3d(args);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("read-only"), r.err.constData());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("earlier"));
    old.close();
    // Restores owner write permission, because later runs reuse these names and the WriteOnly open
    // above would otherwise fail.
    QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, and the .moc include is required
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestAnomaliesCommand)
#include "tst_anomaliescommand.moc"
