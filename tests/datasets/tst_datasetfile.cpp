#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "TestBase.h"
#include "datasets/DataSetFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cmath>

namespace {

DataSetFile::ReadResult readBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return DataSetFile::read(buffer);
}

QByteArray writeBytes(const DataSet& ds)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DataSetFile::write(ds, buffer);
    return buffer.data();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDataSetFile : public TestBase
{
    Q_OBJECT

private slots:
    void readsEveryVersion_data();
    void readsEveryVersion();
    void writerFollowsTheLayout();
    void roundTripKeepsEveryField();
    void positions_data();
    void positions();
    void nameEndsAtFirstZeroByte();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void unreadableFiles();
    void failedWriteKeepsTheOldFile();
};

void TestDataSetFile::readsEveryVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 2") << 2;
    QTest::newRow("version 3") << 3;
}

void TestDataSetFile::readsEveryVersion()
{
    QFETCH(int, version);
    FileContent content;
    content.version = version;
    content.positions = {48.5f, 11.25f};
    const DataSetFile::ReadResult r = readBytes(content.bytes());
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    QVERIFY(r.message.isEmpty());
    QCOMPARE(r.version, version);
    const DataSet& ds = r.dataSet;
    QCOMPARE(ds.name, QString("Field"));
    QCOMPARE(ds.time, QTime(14, 35, 0));
    QCOMPARE(ds.date, QDate(2025, 7, 3));
    QCOMPARE(ds.width, 3);
    QCOMPARE(ds.height, 4);
    QCOMPARE(ds.nSensors, 2);
    QCOMPARE(ds.sensorMax, 4000.f);
    for (int s = 0; s < 2; ++s)
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 4; ++y)
                QCOMPARE(ds.getValue(x, y, s), FileContent::gridValue(s, x, y));
    QCOMPARE(ds.dataMin, 0.f);
    QCOMPARE(ds.dataMax, 123.f);
    QCOMPARE(ds.fieldWidth, 3.5);
    QCOMPARE(ds.fieldLength, 6.25);
    QCOMPARE(ds.walkingDirection, 2);
    QCOMPARE(ds.parallel, true);
    QCOMPARE(ds.positions, (std::vector<float>{48.5f, 11.25f}));
    QVERIFY(ds.saved);

    const DataSet fresh;
    const bool hasView = version >= 2;
    QCOMPARE(ds.scalePos, hasView ? 300 : fresh.scalePos);
    QCOMPARE(ds.boundaryPos, hasView ? 800 : fresh.boundaryPos);
    QCOMPARE(ds.transluencyPos, hasView ? 50 : fresh.transluencyPos);
    QCOMPARE(ds.occlude, hasView);
    QCOMPARE(ds.xRot, hasView ? 10.f : 0.f);
    QCOMPARE(ds.zRot, hasView ? 30.f : 0.f);
    QCOMPARE(ds.yTrans, hasView ? -0.25f : 0.f);
    QCOMPARE(ds.zTrans, hasView ? -7.f : -5.f);
    QCOMPARE(ds.probeType, version == 3 ? 1 : 0);

    // The load trace names the fields read and, for version 3, the probe type.
    QCOMPARE(countLogLines(QRegularExpression("^---------\nLoaded:")), 1);
    QCOMPARE(countLogLines(QRegularExpression("^nSensors: 2$")), 1);
    QCOMPARE(countLogLines(QRegularExpression("^DataMax: 123$")), 1);
    QCOMPARE(countLogLines(QRegularExpression("^ProbeType:")), version == 3 ? 1 : 0);
    QCOMPARE(countLogLines(QRegularExpression("^Pos: ")), 2);
}

void TestDataSetFile::writerFollowsTheLayout()
{
    // Probe type 2 stores the width derived from the row count: 10 rows, 18 m.
    DataSet ds(QString::fromUtf8("Äcker – Süd ★"), QTime(9, 5, 59), QDate(2024, 12, 31), 10, 2, -5,
               5, 1, 2, 7);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 2; ++y)
            ds.storeValue(0, x, y, FileContent::gridValue(0, x, y) - 0.5f);
    ds.fieldWidth = 3;
    ds.fieldLength = 12.5;
    ds.walkingDirection = 3;
    ds.parallel = false;
    ds.scalePos = 210;
    ds.boundaryPos = 900;
    ds.transluencyPos = 70;
    ds.occlude = true;
    ds.xRot = 15;
    ds.yRot = -30;
    ds.zRot = 45;
    ds.xTrans = 0.75f;
    ds.yTrans = -1.5f;
    ds.zTrans = -9;
    ds.positions = {48.1f, 11.5f, 48.2f, 11.6f};

    FileContent content;
    content.name = ds.name.toUtf8();
    QCOMPARE(content.name.size(), 19); // bytes, not characters
    content.hour = 9;
    content.minute = 5;
    content.day = 31;
    content.month = 12;
    content.year = 2024;
    content.width = 10;
    content.height = 2;
    content.nSensors = 1;
    content.sensorMin = -5;
    content.sensorMax = 5;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 2; ++y)
            content.values.push_back(FileContent::gridValue(0, x, y) - 0.5f);
    content.fieldWidth = 18;
    content.fieldLength = 12.5;
    content.walkingDirection = 3;
    content.parallel = 0;
    content.scalePos = 210;
    content.boundaryPos = 900;
    content.transluencyPos = 70;
    content.occlude = 1;
    const float view[6] = {15, -30, 45, 0.75f, -1.5f, -9};
    std::copy(view, view + 6, content.view);
    content.probeType = 2;
    content.positions = ds.positions;

    const QByteArray written = writeBytes(ds);
    QCOMPARE(written.size(), 54 + 19 + 4 * 20 + 54 + 16);
    QCOMPARE(written.toHex(), content.bytes().toHex());
}

void TestDataSetFile::roundTripKeepsEveryField()
{
    DataSet ds(QString::fromUtf8("Wiese Nord ümlaut"), QTime(23, 59, 58), QDate(2026, 2, 28), 3, 5,
               100, 3900, 3, 0, 4);
    for (int s = 0; s < 3; ++s)
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 5; ++y)
                ds.storeValue(s, x, y, 1000.f + FileContent::gridValue(s, x, y) / 7.f);
    ds.storeValue(1, 2, 2, std::nanf("")); // NaN survives and never becomes a range end
    ds.fieldWidth = 4.5;
    ds.fieldLength = 8.25;
    ds.parallel = true;
    ds.walkingDirection = 1;
    ds.currentSensor = 2;
    ds.xRot = 12;
    ds.zTrans = -11;
    ds.positions = {47.f, 8.f, 47.001f, 8.002f, 47.002f, 8.004f};

    const QString path = appDir() + "/round trip.b3d";
    QString error;
    QVERIFY(DataSetFile::write(ds, path, &error));
    QVERIFY(error.isEmpty());
    const DataSetFile::ReadResult r = DataSetFile::read(path);
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    QCOMPARE(r.version, 3);
    const DataSet& back = r.dataSet;
    QCOMPARE(back.name, ds.name);
    QCOMPARE(back.time, QTime(23, 59, 0));
    QCOMPARE(back.date, ds.date);
    QCOMPARE(back.width, 3);
    QCOMPARE(back.height, 5);
    QCOMPARE(back.nSensors, 3);
    QCOMPARE(back.sensorMin, 100.f);
    QCOMPARE(back.sensorMax, 3900.f);
    for (int s = 0; s < 3; ++s)
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 5; ++y) {
                const float a = ds.getValue(x, y, s), b = back.getValue(x, y, s);
                QVERIFY2(a == b || (std::isnan(a) && std::isnan(b)),
                         qPrintable(QString("s%1 x%2 y%3").arg(s).arg(x).arg(y)));
            }
    QCOMPARE(back.dataMin, ds.dataMin);
    QCOMPARE(back.dataMax, ds.dataMax);
    QCOMPARE(back.fieldWidth, 4.5);
    QCOMPARE(back.fieldLength, 8.25);
    QCOMPARE(back.parallel, true);
    QCOMPARE(back.walkingDirection, 1);
    QCOMPARE(back.xRot, 12.f);
    QCOMPARE(back.zTrans, -11.f);
    QCOMPARE(back.positions, ds.positions);
    QCOMPARE(back.currentSensor, 0);
    QVERIFY(back.saved);
    // Only the finished file is left in the folder.
    QCOMPARE(QDir(appDir()).entryList(QDir::Files), QStringList{"round trip.b3d"});
}

void TestDataSetFile::positions_data()
{
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<int>("expected");
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("one value") << 1 << 0 << 0;
    QTest::newRow("one pair") << 2 << 0 << 2;
    QTest::newRow("three pairs") << 6 << 0 << 6;
    QTest::newRow("pair and 3 stray bytes") << 2 << 3 << 2;
    QTest::newRow("only stray bytes") << 0 << 2 << 0;
}

void TestDataSetFile::positions()
{
    QFETCH(int, values);
    QFETCH(int, extraBytes);
    QFETCH(int, expected);
    FileContent content;
    for (int i = 0; i < values; ++i)
        content.positions.push_back(50.f + i * 0.125f);
    const DataSetFile::ReadResult r = readBytes(content.bytes() + QByteArray(extraBytes, '\x7f'));
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    QCOMPARE(int(r.dataSet.positions.size()), expected);
    if (expected == 0)
        return;
    QCOMPARE(r.dataSet.positions, content.positions);
    // Saved and read again, the same values come back.
    QCOMPARE(readBytes(writeBytes(r.dataSet)).dataSet.positions, content.positions);
}

void TestDataSetFile::nameEndsAtFirstZeroByte()
{
    FileContent content;
    content.name = QByteArray("Acker\0rest", 10);
    const DataSetFile::ReadResult r = readBytes(content.bytes());
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    QCOMPARE(r.dataSet.name, QString("Acker"));
    QCOMPARE(r.dataSet.getValue(2, 3, 1), FileContent::gridValue(1, 2, 3));
}

void TestDataSetFile::refusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const FileContent good;
    const QByteArray whole = good.bytes();
    const int valuesEnd = good.header().size() + good.valueBlock().size();
    auto with = [](auto change) {
        FileContent s;
        change(s);
        return s.bytes();
    };
    // Counts patched after the fact: the rest of the file stays as it was.
    auto patched = [&](int offset, qint32 value) {
        QByteArray b = whole;
        qToLittleEndian<qint32>(value, b.data() + offset);
        return b;
    };
    const int nameAt = 10, widthAt = 39, heightAt = 43, sensorsAt = 55;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("9 bytes of magic") << QByteArray("BM3D-File");
    QTest::newRow("version 4 magic") << whole.left(9) + "4" + whole.mid(10);
    QTest::newRow("lower-case magic") << "bm3d-file3" + whole.mid(10);
    QTest::newRow("ends after magic") << whole.left(10);
    QTest::newRow("ends inside header") << whole.left(40);
    QTest::newRow("negative name length") << patched(nameAt, -1);
    QTest::newRow("name longer than file") << patched(nameAt, 1 << 30);
    QTest::newRow("negative width") << patched(widthAt, -3);
    QTest::newRow("negative height") << patched(heightAt, -4);
    QTest::newRow("negative sensors") << patched(sensorsAt, -2);
    QTest::newRow("one sensor more than the file holds") << patched(sensorsAt, 3);
    QTest::newRow("one value short") << with([](FileContent& s) {
        for (int i = 0; i < 23; ++i)
            s.values.push_back(float(i));
    });
    QTest::newRow("all counts at maximum") << with([](FileContent& s) {
        s.width = s.height = s.nSensors = 0x7fffffff;
        s.values = {1, 2, 3};
    });
    QTest::newRow("product overflows 64 bits") << with([](FileContent& s) {
        s.width = 0x40000000;
        s.height = 0x40000000;
        s.nSensors = 16;
        s.values = {1};
    });
    QTest::newRow("no sensors, huge grid") << with([](FileContent& s) {
        s.width = s.height = 1 << 20;
        s.nSensors = 0;
    });
    QTest::newRow("no sensors, one cell") << with([](FileContent& s) {
        s.width = s.height = 1;
        s.nSensors = 0;
        s.values.clear();
        s.positions = {1, 2};
    });
    QTest::newRow("ends inside values") << whole.left(valuesEnd - 2);
    QTest::newRow("ends inside trailer v3") << whole.left(whole.size() - 1);
    QTest::newRow("ends inside trailer v1")
        << with([](FileContent& s) { s.version = 1; }).chopped(1);
    QTest::newRow("v2 trailer under v3 magic")
        << with([](FileContent& s) { s.version = 2; }).replace(0, 10, "BM3D-File3");
}

void TestDataSetFile::refusesBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    const DataSetFile::ReadResult r = readBytes(bytes);
    QCOMPARE(r.status, DataSetFile::Status::WrongType);
    QCOMPARE(r.message, QString("The selected File doesn't seem\nto have the appropriate type."));
    // Through a real file as well.
    const QString path = appDir() + "/broken.b3d";
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(DataSetFile::read(path).status, DataSetFile::Status::WrongType);
}

void TestDataSetFile::unreadableFiles()
{
    for (const QString& path : {appDir() + "/missing.b3d", appDir() + "/backup"}) {
        const DataSetFile::ReadResult r = DataSetFile::read(path);
        QCOMPARE(r.status, DataSetFile::Status::CannotOpen);
        QCOMPARE(r.message, QString("Couldn't open file!"));
    }
}

void TestDataSetFile::failedWriteKeepsTheOldFile()
{
    const QString path = appDir() + "/kept.b3d";
    const QByteArray old = FileContent().bytes();
    QVERIFY(writeFile(path, old));

    DataSet big("big", QTime(1, 2), QDate(2026, 1, 1), 100, 100, 0, 1, 2, 0, 0);
    QString error;
    {
        const FileSizeLimit limit(4096); // the new file needs 80 kB
        QVERIFY(!DataSetFile::write(big, path, &error));
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(appDir()).entryList(QDir::Files), QStringList{"kept.b3d"});

    // A folder that does not exist is reported too.
    error.clear();
    QVERIFY(!DataSetFile::write(big, appDir() + "/no such folder/x.b3d", &error));
    QVERIFY(!error.isEmpty());

    // With room, the old file is replaced as a whole.
    QVERIFY(DataSetFile::write(big, path, &error));
    QCOMPARE(readFile(path).size(), 54 + 3 + 4 * 20000 + 54);
}

QTEST_GUILESS_MAIN(TestDataSetFile)
#include "tst_datasetfile.moc"
