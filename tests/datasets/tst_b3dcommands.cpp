/*
 * Runs the b3d command-line tool through runB3d and checks what it prints and what it leaves on
 * disk. The info command must print the header as a JSON object, export must print CSV lines, and
 * sample must write a new dataset file. Each run is judged by its exit code, stdout (out) and
 * stderr (err); a failure must leave stdout empty and, where counted, write a single stderr line.
 * The last two tests set up hostile conditions (counts a file cannot hold, a filled scratch disk,
 * a file-size limit) and check that b3d refuses early or leaves the older file untouched.
 */
#include "B3dRun.h"
#include "FileBytes.h"
#include "ScratchMount.h"
#include "TestBase.h"
#include "datasets/DataSetFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

// Returns an empty object when b3d fails, so every field compared afterwards reads as its default
// value and the first comparison fails, instead of the test parsing error text as JSON.
QJsonObject info(const QString& path)
{
    const B3dRun r = runB3d({"info", path});
    return r.exitCode == 0 ? QJsonDocument::fromJson(r.out).object() : QJsonObject();
}

} // namespace

class TestB3dCommands : public TestBase
{
    Q_OBJECT

private slots:
    void infoOfVersion3();
    void infoOfVersion1HasDefaults();
    void exportWritesOneLinePerValue();
    void sampleIsAValidDataset();
    void badInput_data();
    void badInput();
    void countsNoReceiverHasAreRefusedAtOnce();
    void failedSampleKeepsTheOldFile_data();
    void failedSampleKeepsTheOldFile();
};

void TestB3dCommands::infoOfVersion3()
{
    // Every header field of a version 3 file is checked, including a non-ASCII name and a position
    // list of four numbers, so the whole JSON that info prints is covered.
    const QJsonObject o = info(dataPath("datasets/hang-ost-v3.b3d"));
    QCOMPARE(o.value("version").toInt(), 3);
    QCOMPARE(o.value("name").toString(), QString::fromUtf8("Hang Ost – Wühlmaus"));
    QCOMPARE(o.value("date").toString(), QString("2025-10-09"));
    QCOMPARE(o.value("time").toString(), QString("16:45"));
    QCOMPARE(o.value("width").toInt(), 3);
    QCOMPARE(o.value("height").toInt(), 2);
    QCOMPARE(o.value("nSensors").toInt(), 2);
    QCOMPARE(o.value("sensorMax").toDouble(), 4000.0);
    QCOMPARE(o.value("dataMin").toDouble(), 0.5);
    QCOMPARE(o.value("dataMax").toDouble(), 1021.5);
    QCOMPARE(o.value("fieldWidth").toDouble(), 2.7);
    QCOMPARE(o.value("fieldLength").toDouble(), 5.0);
    QCOMPARE(o.value("walkingDirection").toInt(), 1);
    QCOMPARE(o.value("parallel").toBool(), false);
    QCOMPARE(o.value("scalePos").toInt(), 250);
    QCOMPARE(o.value("boundaryPos").toInt(), 900);
    QCOMPARE(o.value("transluencyPos").toInt(), 60);
    QCOMPARE(o.value("occlude").toBool(), true);
    QCOMPARE(o.value("yRot").toDouble(), -30.0);
    QCOMPARE(o.value("yTrans").toDouble(), -0.25);
    QCOMPARE(o.value("zTrans").toDouble(), -6.0);
    QCOMPARE(o.value("probeType").toInt(), 1);
    QCOMPARE(o.value("positions").toArray(), (QJsonArray{47.25, 9.5, 47.5, 9.75}));
}

void TestB3dCommands::infoOfVersion1HasDefaults()
{
    // For this version 1 file, scalePos 200, boundaryPos 950 and zTrans -5 match what a new
    // DataSet gets in tst_dataset, and positions comes out as an empty array rather than missing.
    const QJsonObject o = info(dataPath("datasets/acker-v1.b3d"));
    QCOMPARE(o.value("version").toInt(), 1);
    QCOMPARE(o.value("name").toString(), QString("Acker"));
    QCOMPARE(o.value("dataMin").toDouble(), -1.0);
    QCOMPARE(o.value("dataMax").toDouble(), 4.0);
    QCOMPARE(o.value("parallel").toBool(), true);
    QCOMPARE(o.value("scalePos").toInt(), 200);
    QCOMPARE(o.value("boundaryPos").toInt(), 950);
    QCOMPARE(o.value("zTrans").toDouble(), -5.0);
    QCOMPARE(o.value("probeType").toInt(), 0);
    QCOMPARE(o.value("positions").toArray(), QJsonArray());
}

void TestB3dCommands::exportWritesOneLinePerValue()
{
    const B3dRun r = runB3d({"export", dataPath("datasets/hang-ost-v3.b3d")});
    QCOMPARE(r.exitCode, 0);
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    // One header line plus one line per value: 2 sensors × 3 rows × 2 samples = 12 values, so 13
    // lines.
    QCOMPARE(lines.size(), 1 + 2 * 3 * 2);
    QCOMPARE(lines[0], QByteArray("sensor,x,y,across_m,along_m,value"));
    // Cell centres: 2.7 m over 3 rows, 5 m over 2 samples.
    QCOMPARE(lines[1], QByteArray("0,0,0,0.450,1.250,0.5"));
    // The last line is sensor 1 at x 2, y 1: across 2.5 × 0.9 = 2.25, along 1.5 × 2.5 = 3.75, and
    // its value is the file's dataMax.
    QCOMPARE(lines[12], QByteArray("1,2,1,2.250,3.750,1021.5"));
}

void TestB3dCommands::sampleIsAValidDataset()
{
    const QString path = appDir() + "/sample.b3d";
    const B3dRun r = runB3d({"sample", path});
    QCOMPARE(r.exitCode, 0);
    const DataSetFile::ReadResult read = DataSetFile::read(path);
    QCOMPARE(read.status, DataSetFile::Status::Ok);
    const DataSet& ds = read.dataSet;
    // Only lower bounds are fixed for the sample's size; positions must hold 2 × (width + 1)
    // values.
    QVERIFY(ds.width >= 8 && ds.height >= 100 && ds.nSensors >= 2);
    QCOMPARE(ds.parallel, false);
    QCOMPARE(ds.positions.size(), size_t(2 * (ds.width + 1)));
    // The buried objects stand out of the trend.
    QVERIFY(ds.dataMax - ds.dataMin > 300);
    // Every value the sample stores lies inside the sensor range it declares.
    QVERIFY(ds.dataMin >= ds.sensorMin && ds.dataMax <= ds.sensorMax);
}

void TestB3dCommands::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("errorContains");
    // A path under the temp folder that the test never creates.
    const QString missing = QDir::tempPath() + "/no-such-dataset.b3d";
    QTest::newRow("missing file") << QStringList{"info", missing} << "Couldn't open file!";
    QTest::newRow("directory") << QStringList{"export", dataPath("datasets")}
                               << "Couldn't open file!";
    // A C++ source file serves as a file that exists but is no dataset.
    QTest::newRow("not a dataset")
        << QStringList{"info", QStringLiteral(B3D_TEST_DATA) + "/../datasets/tst_dataset.cpp"}
        << "This is not a dataset file.";
    QTest::newRow("no argument") << QStringList{"info"} << "usage: b3d info";
    // No folder can be created under /proc, so sample fails when writing; only the command's
    // prefix of the message is fixed.
    QTest::newRow("unwritable sample")
        << QStringList{"sample", "/proc/no-such-folder/x.b3d"} << "b3d sample: ";
}

void TestB3dCommands::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, errorContains);
    const B3dRun r = runB3d(args);
    // Any failure must exit with a positive code, print nothing to stdout and exactly one line to
    // stderr; QVERIFY2 shows the real stderr when the expected text is missing.
    QVERIFY(r.exitCode > 0);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(QString(r.err).contains(errorContains), r.err.constData());
}

void TestB3dCommands::countsNoReceiverHasAreRefusedAtOnce()
{
    // A 4 MB file of one cell with a million sensors, and files of about
    // 120 bytes whose empty grid claims every sensor an int can count.
    FileContent million;
    // 1 × 1 cell × 1 000 000 sensors gives the 4 MB of values; the values really are present, so
    // the file is complete and is still refused.
    million.width = million.height = 1;
    million.nSensors = 1000000;
    million.values.assign(size_t(million.nSensors), 1.f);
    FileContent noRows;
    // Header and trailer with nothing between them: with width 0 or height 0 there is no cell, so
    // 0x7fffffff sensors take no bytes.
    noRows.width = 0;
    noRows.nSensors = 0x7fffffff;
    FileContent noSamples;
    noSamples.height = 0;
    noSamples.nSensors = 0x7fffffff;
    for (const auto& [name, bytes] :
         {std::pair{"million.b3d", million.bytes()},
          std::pair{"width 0.b3d", noRows.header() + noRows.trailer()},
          std::pair{"height 0.b3d", noSamples.header() + noSamples.trailer()}}) {
        // Each file goes into the test folder and is run through both info and export, which must
        // each exit with 1, print nothing to stdout and name the file in the damage message.
        const QString path = appDir() + "/" + name;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        for (const char* command : {"info", "export"}) {
            const B3dRun r = runB3d({command, path});
            QCOMPARE(r.exitCode, 1);
            QVERIFY(r.out.isEmpty());
            QVERIFY2(r.err.contains("The file is damaged: it announces") &&
                         r.err.contains(path.toUtf8()),
                     r.err.constData());
        }
    }
}

void TestB3dCommands::failedSampleKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("fullDisk"); // else a file-size limit
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << true << "The disk is full.";
    QTest::newRow("size limit") << false << "The file would be larger than the system allows.";
}

void TestB3dCommands::failedSampleKeepsTheOldFile()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    // The older file is written before the scratch disk is filled, so a file exists to be
    // replaced; afterwards it must still hold its bytes.
    const QString folder = appDir() + "/out";
    const QString path = folder + "/sample.b3d";
    QVERIFY(QDir().mkpath(folder));
    std::unique_ptr<ScratchMount> disk;
    if (fullDisk) {
        // The scratch mount on the folder is kept alive in disk until the test ends, so it lasts
        // through the b3d run.
        disk = std::make_unique<ScratchMount>(ScratchMount::Kind::SmallDisk, folder);
        QVERIFY2(disk->ok(), qPrintable(disk->error()));
    }
    const QByteArray old = "an older file";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();
    if (fullDisk)
        QVERIFY(disk->fill());

    // For the size-limit row, runB3d is given prlimit with a 4096-byte file-size limit; the
    // full-disk row passes an empty list.
    const B3dRun r =
        runB3d({"sample", path}, fullDisk ? QStringList() : QStringList{"prlimit", "--fsize=4096"});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.contains(path.toUtf8()) && r.err.contains(reason.toUtf8()), r.err.constData());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // The pattern *.b3d* together with QDir::Hidden also matches hidden temporaries named after
    // the target, so none of them may survive the failure.
    QCOMPARE(QDir(folder).entryList({"*.b3d*"}, QDir::Files | QDir::Hidden),
             QStringList{"sample.b3d"});
}

QTEST_GUILESS_MAIN(TestB3dCommands)
#include "tst_b3dcommands.moc"
