/*
 * Tests for reading and writing dataset files with DataSetFile, run through in-memory QBuffers,
 * real files in the test's app folder, and GridDevice, which serves very large grids without
 * building them. FileContent builds the expected bytes field by field (header, value block,
 * trailer). Each test compares the reader's status, message, notice and fields, or the exact bytes
 * the writer gives, against those bytes. The write tests use ScratchMount and FileSizeLimit to
 * make the disk full, make the folder read-only or cap the file size. They also replace
 * AtomicFile's folder sync to check which failures leave the old file untouched and which still
 * count as saved.
 */
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "ScratchMount.h"
#include "TestBase.h"
#include "datasets/AtomicFile.h"
#include "datasets/DataSetFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>

namespace {

// Parses bytes without touching the disk: the data is set before the buffer is opened read-only,
// and the device overload of DataSetFile::read does the rest, returning status, message, notice,
// version and dataSet together.
DataSetFile::ReadResult readBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return DataSetFile::read(buffer);
}

// Serializes through the device overload of write and returns whatever bytes reached the buffer;
// tests that compare these bytes catch any layout change.
QByteArray writeBytes(const DataSet& ds)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DataSetFile::write(ds, buffer);
    return buffer.data();
}

// Opening WriteOnly truncates an existing file; true only when every byte was written, so tests
// can plant old or broken files and check that step.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unopenable file yields an empty array, so a missing file compares equal to empty content.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of a header, a run of zero bytes and a tail, without holding the
// zeros: large grids are read without first being built in the test.
class GridDevice : public QIODevice
{
public:
    // The zero run is only a count: a grid announcing hundreds of megabytes costs the test nothing
    // but its head and tail.
    GridDevice(QByteArray head, qint64 zeros, QByteArray tail)
        : m_head(std::move(head)), m_zeros(zeros), m_tail(std::move(tail))
    {
    }
    // Random access with a size of head plus zeros plus tail; a 54-byte head, 400 zeros and a
    // 60-byte tail report 514 bytes.
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_head.size() + m_zeros + m_tail.size(); }
    // readData gets no position argument, so the position is mirrored in m_at here, and the base
    // seek keeps QIODevice's own position in step.
    bool seek(qint64 pos) override
    {
        m_at = pos;
        return QIODevice::seek(pos);
    }

protected:
    // Serves up to maxSize bytes from m_at, walking the three regions chunk by chunk; n is clamped
    // so reads past the end return 0. Example: head 5, zeros 3, tail 2, m_at 4, maxSize 10 gives n
    // 6: one head byte, three zeros, then both tail bytes.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::clamp<qint64>(size() - m_at, 0, maxSize);
        for (qint64 done = 0; done < n;) {
            const qint64 at = m_at + done;
            const qint64 tailStart = m_head.size() + m_zeros;
            qint64 chunk = 0;
            if (at < m_head.size()) {
                chunk = std::min(n - done, m_head.size() - at);
                std::memcpy(data + done, m_head.constData() + at, size_t(chunk));
            } else if (at < tailStart) {
                chunk = std::min(n - done, tailStart - at);
                std::memset(data + done, 0, size_t(chunk));
            } else {
                // Past the zeros the rest of n always lies inside the tail, because n was clamped
                // to what remains of size().
                chunk = n - done;
                std::memcpy(data + done, m_tail.constData() + (at - tailStart), size_t(chunk));
            }
            done += chunk;
        }
        // Advances the mirrored position by what was served so the next call continues where this
        // one stopped.
        m_at += n;
        return n;
    }
    // Writing is refused with -1; the device is only opened read-only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_head;
    qint64 m_zeros;
    QByteArray m_tail;
    // Offset of the next byte readData serves; starts at 0 and is reset only through seek.
    qint64 m_at = 0;
};

} // namespace

// Lets Status and std::vector<float> serve as QTest data columns and be taken back with QFETCH.
Q_DECLARE_METATYPE(DataSetFile::Status)
Q_DECLARE_METATYPE(std::vector<float>)

class TestDataSetFile : public TestBase
{
    Q_OBJECT

private slots:
    // QtTest runs each slot once for every row its matching _data function adds.
    void readsEveryVersion_data();
    void readsEveryVersion();
    void writerFollowsTheLayout();
    void roundTripKeepsEveryField();
    void positions_data();
    void positions();
    void nameEndsAtFirstZeroByte();
    void damagedPositionsAreLeftOut_data();
    void damagedPositionsAreLeftOut();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void gridLimits_data();
    void gridLimits();
    void unreadableFiles();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void writeReplacesTheWholeFile();
    void unsyncedFolderLeavesTheFileSaved();
};

// One row per file version the reader accepts.
void TestDataSetFile::readsEveryVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 2") << 2;
    QTest::newRow("version 3") << 3;
}

// Only version and positions differ from the default content, so every other check shows what the
// default FileContent holds and that each version reads it alike.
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
    // Checks all 24 cells (2 sensors, 3 rows, 4 samples) against gridValue, indexed by sensor, x
    // and y.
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

    // A default DataSet gives the expected view settings for version 1, which stores none; from
    // version 2 the file's own values replace them, and only version 3 carries a probe type.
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
    // countLogLines counts trace lines matching the pattern; each field is logged once per load.
    QCOMPARE(countLogLines(QRegularExpression("^nSensors: 2$")), 1);
    QCOMPARE(countLogLines(QRegularExpression("^DataMax: 123$")), 1);
    QCOMPARE(countLogLines(QRegularExpression("^ProbeType:")), version == 3 ? 1 : 0);
    // Two lines for the two stored position values.
    QCOMPARE(countLogLines(QRegularExpression("^Pos: ")), 2);
}

// The expected bytes are built independently through FileContent and compared as hex, so a failure
// points at the first differing byte.
void TestDataSetFile::writerFollowsTheLayout()
{
    // Probe type 2 stores the width derived from the row count: 10 rows, 18 m.
    DataSet ds(QString::fromUtf8("Äcker – Süd ★"), QTime(9, 5, 59), QDate(2024, 12, 31), 10, 2, -5,
               5, 1, 2, 7);
    // storeValue takes the sensor first, then x and y, while getValue takes x, y and then the
    // sensor.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 2; ++y)
            ds.storeValue(0, x, y, FileContent::gridValue(0, x, y) - 0.5f);
    // Not the width written: with probe type 2 the file holds the 18 set in content.fieldWidth
    // below.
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
    // View block order in the file: the three rotations, then the three translations.
    const float view[6] = {15, -30, 45, 0.75f, -1.5f, -9};
    std::copy(view, view + 6, content.view);
    content.probeType = 2;
    content.positions = ds.positions;

    const QByteArray written = writeBytes(ds);
    // Header of 54 bytes, the 19-byte UTF-8 name, 4 bytes for each of the 20 values (10 × 2 × 1),
    // a 54-byte trailer and 4 bytes for each of the four position floats.
    QCOMPARE(written.size(), 54 + 19 + 4 * 20 + 54 + 16);
    QCOMPARE(written.toHex(), content.bytes().toHex());
}

// Writes to a real path containing a space and reads it back, checking which fields survive as set
// and which are dropped or reset.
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
    // The path overload of write reports success as its return value and leaves the error string
    // empty.
    QVERIFY(DataSetFile::write(ds, path, &error));
    QVERIFY(error.isEmpty());
    const DataSetFile::ReadResult r = DataSetFile::read(path);
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    QCOMPARE(r.version, 3);
    const DataSet& back = r.dataSet;
    QCOMPARE(back.name, ds.name);
    // Only hour and minute are stored, so 23:59:58 comes back as 23:59:00.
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
                // NaN never equals itself, so a NaN cell matches only another NaN.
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
    // The current sensor is not kept: 2 was set before saving, 0 comes back.
    QCOMPARE(back.currentSensor, 0);
    QVERIFY(back.saved);
    // Only the finished file is left in the folder.
    QCOMPARE(QDir(appDir()).entryList(QDir::Files), QStringList{"round trip.b3d"});
}

// values is how many position floats the file holds, extraBytes how many stray bytes follow it,
// and expected how many floats are kept; a lone value or fewer than four stray bytes make no
// position.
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
    // Stray 0x7f bytes after the whole file must not make the read fail.
    const DataSetFile::ReadResult r = readBytes(content.bytes() + QByteArray(extraBytes, '\x7f'));
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    QCOMPARE(int(r.dataSet.positions.size()), expected);
    // Rows that keep nothing stop here; "one value" would otherwise compare one stored float
    // against none.
    if (expected == 0)
        return;
    QCOMPARE(r.dataSet.positions, content.positions);
    // Saved and read again, the same values come back.
    QCOMPARE(readBytes(writeBytes(r.dataSet)).dataSet.positions, content.positions);
}

// The stored name length of 10 bytes is skipped whole, even though the text stops at the zero
// byte; the grid cell read at its place proves the offset is right.
void TestDataSetFile::nameEndsAtFirstZeroByte()
{
    FileContent content;
    content.name = QByteArray("Acker\0rest", 10);
    const DataSetFile::ReadResult r = readBytes(content.bytes());
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    QCOMPARE(r.dataSet.name, QString("Acker"));
    QCOMPARE(r.dataSet.getValue(2, 3, 1), FileContent::gridValue(1, 2, 3));
}

// Each row gives the file bytes, the positions expected after reading and the notice lines: a
// fixed first line, one line per kind of damage with its count, then the kept count of pairs
// whenever a pair was replaced.
void TestDataSetFile::damagedPositionsAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::vector<float>>("kept");
    QTest::addColumn<QStringList>("notice");
    const QString head = "Some GPS positions of this file were left out; its values are complete.";
    const QString kept = "Positions kept: %1 of %2. Those left out count as rows without a GPS "
                         "fix.";
    auto withPositions = [](std::vector<float> positions) {
        FileContent s;
        s.positions = positions;
        return s.bytes();
    };
    const float nan = std::nanf("");
    // A bad pair becomes "no fix" (0, 0), so the later ones stay at their rows.
    QTest::newRow("latitude 100") << withPositions({48, 11, 100, 10, 48.5f, 11.5f})
                                  << std::vector<float>{48, 11, 0, 0, 48.5f, 11.5f}
                                  << QStringList{head, "Positions with a latitude beyond ±90°: 1",
                                                 kept.arg(2).arg(3)};
    // Latitude 48 is fine, but longitude 1000 sinks the whole first pair.
    QTest::newRow("longitude 1000")
        << withPositions({48, 1000, 48, 11}) << std::vector<float>{0, 0, 48, 11}
        << QStringList{head, "Positions with a longitude beyond ±180°: 1", kept.arg(1).arg(2)};
    // Negative infinity is counted under the same "not a number" line as NaN, so two pairs are
    // reported.
    QTest::newRow("not a number, infinite")
        << withPositions({48, 11, nan, 11, 48, -INFINITY}) << std::vector<float>{48, 11, 0, 0, 0, 0}
        << QStringList{head, "Positions holding a value that is not a number: 2",
                       kept.arg(1).arg(3)};
    // Values this small are refused as degrees even though they are finite and in range.
    QTest::newRow("tiny, from integers")
        << withPositions({48, 11, 2.8e-43f, 1.3e-42f}) << std::vector<float>{48, 11, 0, 0}
        << QStringList{head, "Positions of values too small to be degrees: 1", kept.arg(1).arg(2)};
    // Only the trailing unpaired value is dropped, so no kept line follows.
    QTest::newRow("odd number of values")
        << withPositions({48, 11, 48}) << std::vector<float>{48, 11}
        << QStringList{head, "A last value without its partner."};
    // The pair with latitude -91 becomes (0, 0) and the trailing 7 is dropped; both kinds of
    // damage are listed in order.
    QTest::newRow("odd and a latitude beyond")
        << withPositions({-91, 11, 48, 11, 7}) << std::vector<float>{0, 0, 48, 11}
        << QStringList{head, "Positions with a latitude beyond ±90°: 1",
                       "A last value without its partner.", kept.arg(1).arg(2)};
    // A version 1 file followed by the rest of a later version's trailer:
    // its values are whole, the bytes after them are no places.
    FileContent v2;
    v2.version = 2;
    // The tenth magic byte replaced by a space makes the reader treat the file as version 1, so
    // the bytes version 2 adds are taken as positions. With none of the four pairs kept, the
    // positions come back empty rather than as zero pairs.
    QTest::newRow("v1 with a v2 trailer's tail")
        << v2.bytes().replace(0, 10, "BM3D-File ") << std::vector<float>{}
        << QStringList{head, "Positions with a longitude beyond ±180°: 1",
                       "Positions of values too small to be degrees: 3",
                       "A last value without its partner.", kept.arg(0).arg(4)};
}

// The notice is separate from message and does not refuse the file: status stays Ok and every
// value is read.
void TestDataSetFile::damagedPositionsAreLeftOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::vector<float>, kept);
    QFETCH(QStringList, notice);
    const DataSetFile::ReadResult r = readBytes(bytes);
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    QCOMPARE(r.notice.split('\n'), notice);
    // The values are all there.
    QCOMPARE(r.dataSet.width, 3);
    QCOMPARE(r.dataSet.getValue(2, 3, 1), FileContent::gridValue(1, 2, 3));
    QCOMPARE(r.dataSet.positions, kept);
    // Saved again, the file is whole and says nothing more.
    const DataSetFile::ReadResult again = readBytes(writeBytes(r.dataSet));
    QCOMPARE(again.dataSet.positions, kept);
    QVERIFY(again.notice.isEmpty());
}

// Each row pairs broken bytes with the status and exact message the reader must give.
void TestDataSetFile::refusesBrokenFiles_data()
{
    using Status = DataSetFile::Status;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("message");
    const FileContent good;
    const QByteArray whole = good.bytes();
    const int size = whole.size();
    const int valuesEnd = good.header().size() + good.valueBlock().size();
    // Builds a file from the default content after the given change, so every length and count
    // stays consistent.
    auto with = [](auto change) {
        FileContent s;
        change(s);
        return s.bytes();
    };
    // Counts patched after the fact: the rest of the file stays as it was.
    auto patched = [&](int offset, qint32 value) {
        // Overwrites one little-endian 32-bit count in the default file; every other byte stays as
        // it was.
        QByteArray b = whole;
        qToLittleEndian<qint32>(value, b.data() + offset);
        return b;
    };
    // Byte offsets of the name length, width, height and sensor count in the default file.
    const int nameAt = 10, widthAt = 39, heightAt = 43, sensorsAt = 55;
    const QString cut = "The file ends after %1 of %2 bytes: it was cut off, perhaps while it was "
                        "copied or saved.";
    const QString cutHeader = "The file ends after %1 bytes, inside its header: it was cut off, "
                              "perhaps while it was copied or saved.";
    const QString notDataSet = "This is not a dataset file.";
    const QString announces = "The file is damaged: it announces %1 rows of %2 samples for %3 "
                              "sensors. A dataset holds at most 100000 rows, 100000 samples a "
                              "row, 100000000 values a sensor and 245 sensors.";
    const QString noValues = "The file holds no measurements: %1 rows of %2 samples for %3 "
                             "sensors.";
    const QString sides = "The file is damaged: it gives the field as %1 m × %2 m. Fields of 0.1 "
                          "m to 1000000 m a side are read.";

    QTest::newRow("empty") << QByteArray() << Status::Empty << "The file is empty.";
    QTest::newRow("text file") << QByteArray("Field notes: 12 rows\n") << Status::NotADataSet
                               << notDataSet;
    QTest::newRow("9 bytes of magic")
        << QByteArray("BM3D-File") << Status::Truncated << cutHeader.arg(9);
    QTest::newRow("version 4 magic")
        << whole.left(9) + "4" + whole.mid(10) << Status::NewerVersion
        << "The file is a dataset of version 4, which is newer than this program: it reads "
           "versions 1 to 3.";
    QTest::newRow("version 0 magic")
        << whole.left(9) + "0" + whole.mid(10) << Status::NotADataSet << notDataSet;
    QTest::newRow("lower-case magic")
        << "bm3d-file3" + whole.mid(10) << Status::NotADataSet << notDataSet;
    QTest::newRow("ends after magic") << whole.left(10) << Status::Truncated << cutHeader.arg(10);
    QTest::newRow("ends inside header") << whole.left(40) << Status::Truncated << cutHeader.arg(40);
    QTest::newRow("negative name length")
        << patched(nameAt, -1) << Status::Damaged
        << QString("The file is damaged: its name is said to be -1 bytes long, in a file of %1 "
                   "bytes.")
               .arg(size);
    QTest::newRow("name longer than file")
        << patched(nameAt, 1 << 30) << Status::Damaged
        << QString("The file is damaged: its name is said to be 1073741824 bytes long, in a file "
                   "of %1 bytes.")
               .arg(size);
    QTest::newRow("negative width")
        << patched(widthAt, -3) << Status::Damaged << announces.arg(-3).arg(4).arg(2);
    QTest::newRow("negative height")
        << patched(heightAt, -4) << Status::Damaged << announces.arg(3).arg(-4).arg(2);
    QTest::newRow("negative sensors")
        << patched(sensorsAt, -2) << Status::Damaged << announces.arg(3).arg(4).arg(-2);
    // Three sensors on the 3 × 4 grid need 12 more values, 48 bytes, so the reader names a needed
    // size 48 beyond the real one.
    QTest::newRow("one sensor more than the file holds")
        << patched(sensorsAt, 3) << Status::Truncated << cut.arg(size).arg(size + 48);
    // 23 values for 3 × 4 × 2 = 24 cells leaves the file 4 bytes short of what its counts require.
    QTest::newRow("one value short") << with([](FileContent& s) {
        for (int i = 0; i < 23; ++i)
            s.values.push_back(float(i));
    }) << Status::Truncated << cut.arg(size - 4).arg(size);
    // Counts beyond the limits give Damaged rather than Truncated, even though the file is also
    // far too short.
    QTest::newRow("all counts at maximum") << with([](FileContent& s) {
        s.width = s.height = s.nSensors = 0x7fffffff;
        s.values = {1, 2, 3};
    }) << Status::Damaged << announces.arg(0x7fffffff).arg(0x7fffffff).arg(0x7fffffff);
    // 2^30 × 2^30 × 16 is 2^64, past 64 bits; the counts must be refused instead of wrapping to a
    // small size.
    QTest::newRow("product overflows 64 bits") << with([](FileContent& s) {
        s.width = 0x40000000;
        s.height = 0x40000000;
        s.nSensors = 16;
        s.values = {1};
    }) << Status::Damaged << announces.arg(0x40000000).arg(0x40000000).arg(16);
    // 2^20 rows of 2^20 samples exceed the limits even with no sensors, so this is Damaged rather
    // than NoValues.
    QTest::newRow("no sensors, huge grid") << with([](FileContent& s) {
        s.width = s.height = 1 << 20;
        s.nSensors = 0;
    }) << Status::Damaged << announces.arg(1 << 20).arg(1 << 20).arg(0);
    // Counts within limits but with nothing to read give NoValues, even though positions follow.
    QTest::newRow("no sensors, one cell") << with([](FileContent& s) {
        s.width = s.height = 1;
        s.nSensors = 0;
        s.values.clear();
        s.positions = {1, 2};
    }) << Status::NoValues << noValues.arg(1).arg(1).arg(0);
    QTest::newRow("ends inside values")
        << whole.left(valuesEnd - 2) << Status::Truncated << cut.arg(valuesEnd - 2).arg(size);
    QTest::newRow("ends inside trailer v3")
        << whole.left(size - 1) << Status::Truncated << cut.arg(size - 1).arg(size);
    const QByteArray v1 = with([](FileContent& s) { s.version = 1; });
    QTest::newRow("ends inside trailer v1")
        << v1.chopped(1) << Status::Truncated << cut.arg(v1.size() - 1).arg(v1.size());
    // The version 3 trailer is 4 bytes longer than version 2's, so a version 2 trailer under
    // version 3 magic reads as 4 bytes short.
    QTest::newRow("v2 trailer under v3 magic")
        << with([](FileContent& s) { s.version = 2; }).replace(0, 10, "BM3D-File3")
        << Status::Truncated << cut.arg(size - 4).arg(size);
    // Empty grids: nothing to show, process or search.
    for (const auto& [name, width, height, sensors] :
         {std::tuple{"width 0, most sensors", 0, 4, 0x7fffffff},
          std::tuple{"height 0, most sensors", 3, 0, 0x7fffffff},
          std::tuple{"width × height = 0", 0, 4, 2},
          std::tuple{"no rows, no samples", 0, 0, 245}}) {
        // An empty grid with more than kMaxSensors sensors is Damaged; up to the limit, 245, it is
        // only NoValues.
        FileContent s;
        s.width = width;
        s.height = height;
        s.nSensors = sensors;
        QTest::newRow(name) << s.header() + s.trailer()
                            << (sensors > DataSet::kMaxSensors ? Status::Damaged : Status::NoValues)
                            << (sensors > DataSet::kMaxSensors ? announces : noValues)
                                   .arg(width)
                                   .arg(height)
                                   .arg(sensors);
    }
    // Field sides that no recording window sets: a picometre side made the
    // anomaly search ask for a smoothing window of trillions of cells.
    QTest::newRow("field length not a number")
        << with([](FileContent& s) { s.fieldLength = std::nanf(""); }) << Status::Damaged
        << sides.arg("3.5", "nan");
    // Sides are printed in short numeric form, so 1e9 shows as "1e+09" and NaN as "nan".
    QTest::newRow("negative field width") << with([](FileContent& s) { s.fieldWidth = -3; })
                                          << Status::Damaged << sides.arg("-3", "6.25");
    QTest::newRow("field of a billion metres") << with([](FileContent& s) { s.fieldLength = 1e9f; })
                                               << Status::Damaged << sides.arg("3.5", "1e+09");
    QTest::newRow("field sides of a picometre") << with([](FileContent& s) {
        s.fieldWidth = 1e-12f;
        s.fieldLength = 1e-12f;
    }) << Status::Damaged << sides.arg("1e-12", "1e-12");
    QTest::newRow("field side of zero") << with([](FileContent& s) { s.fieldWidth = 0; })
                                        << Status::Damaged << sides.arg("0", "6.25");
}

// Any refusal leaves the dataset without data; read from a real file, the same message gets a
// blank line and the path appended.
void TestDataSetFile::refusesBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(DataSetFile::Status, status);
    QFETCH(QString, message);
    const DataSetFile::ReadResult r = readBytes(bytes);
    QCOMPARE(r.status, status);
    QCOMPARE(r.message, message);
    QVERIFY(r.dataSet.data.empty());
    // Through a real file, whose message names it.
    const QString path = appDir() + "/broken.b3d";
    QVERIFY(writeFile(path, bytes));
    const DataSetFile::ReadResult fromFile = DataSetFile::read(path);
    QCOMPARE(fromFile.status, status);
    QCOMPARE(fromFile.message, r.message + "\n\n" + path);
}

// Each row gives the counts and whether the reader accepts them; rows with no cells expect
// NoValues, all other refusals Damaged.
void TestDataSetFile::gridLimits_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<bool>("accepted");
    constexpr int rows = DataSet::kMaxRows;
    constexpr int samples = DataSet::kMaxSamplesPerRow;
    constexpr int sensors = DataSet::kMaxSensors;
    // The fewest rows that hold every cell allowed at the longest rows.
    constexpr int rowsOfLongest = int(DataSet::kMaxCells / samples);
    QTest::newRow("most sensors") << 1 << 1 << sensors << true;
    QTest::newRow("most sensors, no cells") << 0 << 0 << sensors << false;
    QTest::newRow("most rows") << rows << 1 << 1 << true;
    QTest::newRow("longest rows") << 2 << samples << 1 << true;
    // Rows longer than kMaxRecordedSamplesPerRow are still accepted: the reader holds files only
    // to its own sample limit.
    QTest::newRow("longer rows than a recording's")
        << 3 << DataSet::kMaxRecordedSamplesPerRow + 1 << 1 << true;
    QTest::newRow("every cell, longest rows") << rowsOfLongest << samples << 1 << true;
    QTest::newRow("one sensor more") << 1 << 1 << sensors + 1 << false;
    QTest::newRow("one row more") << rows + 1 << 1 << 1 << false;
    QTest::newRow("one sample more") << 1 << samples + 1 << 1 << false;
    QTest::newRow("one row of cells more") << rowsOfLongest + 1 << samples << 1 << false;
    // Refused, though rows and samples are each within their own limit.
    QTest::newRow("most rows, most recorded samples, one more")
        << rows << DataSet::kMaxRecordedSamplesPerRow + 1 << 1 << false;
}

// The device yields the header, (values - 1) × 4 zero bytes, a single 7 and the trailer, so the
// first and last cells show where the values start and end.
void TestDataSetFile::gridLimits()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, sensors);
    QFETCH(bool, accepted);
    FileContent content;
    content.width = width;
    content.height = height;
    content.nSensors = sensors;
    // Every value the header announces is there (zeros but the last), so
    // only the counts themselves can refuse the file.
    const qint64 values = qint64(width) * height * sensors;
    FileBytes last;
    if (values > 0)
        last.f32(7);
    // For an empty grid the zero run is 0 and no last value is written, leaving header and trailer
    // alone.
    GridDevice device(content.header(), std::max<qint64>(values - 1, 0) * 4,
                      last.bytes + content.trailer());
    QVERIFY(device.open(QIODevice::ReadOnly));
    const DataSetFile::ReadResult r = DataSetFile::read(device);
    if (!accepted) {
        QCOMPARE(r.status,
                 values == 0 ? DataSetFile::Status::NoValues : DataSetFile::Status::Damaged);
        QVERIFY(r.dataSet.data.empty());
        return;
    }
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    const DataSet& ds = r.dataSet;
    QCOMPARE(ds.width, width);
    QCOMPARE(ds.height, height);
    QCOMPARE(ds.nSensors, sensors);
    if (values > 0) {
        QCOMPARE(ds.getValue(width - 1, height - 1, sensors - 1), 7.f);
        // With a single cell the first and last cells are the same 7.
        QCOMPARE(ds.getValue(0, 0, 0), values > 1 ? 0.f : 7.f);
    }
}

// The backup path must be a folder in the app directory for its row.
void TestDataSetFile::unreadableFiles()
{
    const QString missing = appDir() + "/missing.b3d";
    const QString folder = appDir() + "/backup";
    for (const auto& [path, reason] :
         {std::pair{missing, QString("The file does not exist.")},
          std::pair{folder, QString("This is a folder, not a file.")}}) {
        const DataSetFile::ReadResult r = DataSetFile::read(path);
        QCOMPARE(r.status, DataSetFile::Status::CannotOpen);
        // The message is a fixed line, a blank line, the path and a reason naming the cause.
        QCOMPARE(r.message, "Couldn't open file!\n\n" + path + "\n" + reason);
    }
}

// One row of 100 samples for 2 sensors is 200 values; 100 rows, 80000 value bytes, exceed the
// 4096-byte limit.
void TestDataSetFile::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("rows"); // of 100 samples and 2 sensors
    QTest::addColumn<QString>("reason");
    // A small file fits into any buffer: its failure shows only when the
    // buffer is written out, which must be checked as well.
    QTest::newRow("small file, full disk") << "full disk" << 1 << "The disk is full.";
    QTest::newRow("large file, full disk") << "full disk" << 100 << "The disk is full.";
    QTest::newRow("size limit") << "size limit" << 100
                                << "The file would be larger than the system allows.";
    QTest::newRow("read-only folder") << "read-only" << 1 << "The folder is read-only.";
    QTest::newRow("folder is a file")
        << "not a folder" << 1 << "A part of the path is a file, not a folder.";
    QTest::newRow("missing folder") << "missing folder" << 1 << "The folder does not exist.";
}

// Each cause is set up after the old file is written, where that is possible, so the failing write
// finds an old file to keep.
void TestDataSetFile::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, cause);
    QFETCH(int, rows);
    QFETCH(QString, reason);
    const QString folder = appDir() + "/target";
    const QString path = folder + "/kept.b3d";
    const QByteArray old = FileContent().bytes();
    std::unique_ptr<ScratchMount> mount;
    std::unique_ptr<FileSizeLimit> limit;
    QStringList files{"kept.b3d"};
    // With a broken path there is no old file to keep, so the folder listing is not checked.
    if (cause == "not a folder" || cause == "missing folder") {
        if (cause == "not a folder")
            QVERIFY(writeFile(folder, "a file where a folder should be"));
        files.clear();
    } else {
        QVERIFY(QDir().mkpath(folder));
        if (cause == "full disk") {
            // The small disk is mounted first so the old file lands on it; it is filled only
            // afterwards.
            mount = std::make_unique<ScratchMount>(ScratchMount::Kind::SmallDisk, folder);
            QVERIFY2(mount->ok(), qPrintable(mount->error()));
        }
        QVERIFY(writeFile(path, old));
        if (cause == "full disk") {
            QVERIFY(mount->fill());
            files << "filler";
        } else if (cause == "read-only") {
            // Mounted read-only after the old file was written, so the old file is there to
            // compare against.
            mount = std::make_unique<ScratchMount>(ScratchMount::Kind::ReadOnly, folder);
            QVERIFY2(mount->ok(), qPrintable(mount->error()));
        } else {
            limit = std::make_unique<FileSizeLimit>(4096);
        }
    }

    // rows rows of 100 samples, sensor range 0 to 1, 2 sensors.
    const DataSet ds("new", QTime(1, 2), QDate(2026, 1, 1), rows, 100, 0, 1, 2, 0, 0);
    QString error;
    QVERIFY(!DataSetFile::write(ds, path, &error));
    // The size cap is lifted right after the write, so the reads and listing below run without it.
    limit.reset();
    QCOMPARE(error, reason);
    // The old file is there as it was, and nothing else: no half-written
    // or empty file, no temporary file left behind.
    if (!files.isEmpty()) {
        QCOMPARE(readFile(path), old);
        files.sort();
        // Hidden files are listed too, so a leftover dot-named temporary file would fail the
        // check.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    }
}

// The old 200000 bytes exceed the new file's 80111, so writing in place without shortening would
// leave old bytes at the end.
void TestDataSetFile::writeReplacesTheWholeFile()
{
    const QString path = appDir() + "/kept.b3d";
    QVERIFY(writeFile(path, QByteArray(200000, 'x')));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const DataSet ds("new", QTime(1, 2), QDate(2026, 1, 1), 100, 100, 0, 1, 2, 0, 0);
    QVERIFY(DataSetFile::write(ds, path));
    // 100 × 100 × 2 = 20000 values of 4 bytes, between the 54-byte header with its 3-byte name and
    // the 54-byte trailer.
    QCOMPARE(readFile(path).size(), 54 + 3 + 4 * 20000 + 54);
    // The replaced file keeps its permissions.
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Only the read and write bits are masked and compared.
    QCOMPARE(QFile::permissions(path) & mode,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QCOMPARE(QDir(appDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.b3d"});
}

// The disk fails to sync the folder after the new file has taken the old
// one's name: the new content is the file's, so the save is no failure, and
// what was not confirmed is said.
void TestDataSetFile::unsyncedFolderLeavesTheFileSaved()
{
    const QString path = appDir() + "/synced.b3d";
    QVERIFY(writeFile(path, QByteArray(100, 'x')));
    // Every folder sync now fails with EIO; the guard below brings back the default sync even if a
    // check fails early.
    AtomicFile::setFolderSync([](int) {
        errno = EIO;
        return -1;
    });
    const auto restore = qScopeGuard([] { AtomicFile::setFolderSync(nullptr); });
    // Once for the file here, once for the dataset written below.
    expectLog(QRegularExpression("Saved, but the system did not confirm that .*synced\\.b3d is "
                                 "on disk: Input/output error"));
    expectLog(QRegularExpression("Saved, but the system did not confirm that .*synced\\.b3d is "
                                 "on disk: Input/output error"));
    AtomicFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("new content"), qint64(11));
    // The commit succeeds though the folder sync failed, and the new content is already in place
    // under the name.
    QVERIFY(file.commit());
    QCOMPARE(readFile(path), QByteArray("new content"));
    // unconfirmed() holds the reason text reasonFor gives for the errno.
    QCOMPARE(file.unconfirmed(), AtomicFile::reasonFor(EIO));
    QVERIFY(!file.unconfirmed().isEmpty());

    const DataSet ds("new", QTime(1, 2), QDate(2026, 1, 1), 2, 3, 0, 1, 2, 0, 0);
    QString error;
    // The dataset write counts as saved as well: true and no error, with the sync failure only in
    // the log.
    QVERIFY(DataSetFile::write(ds, path, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(QDir(appDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"synced.b3d"});

    // A disk that syncs: nothing to say.
    AtomicFile::setFolderSync(nullptr);
    // With the default folder sync restored, a commit leaves nothing unconfirmed.
    AtomicFile again(path);
    QVERIFY(again.open(QIODevice::WriteOnly));
    QVERIFY(again.commit());
    QVERIFY(again.unconfirmed().isEmpty());
}

// Supplies main with a non-GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestDataSetFile)
#include "tst_datasetfile.moc"
