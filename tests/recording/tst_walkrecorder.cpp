#include "TestBase.h"
#include "recording/analysis/WalkRecorder.h"
#include "recording/link/SerialConnection.h"

#include <QTest>

namespace {

constexpr int kLinked = SerialConnection::kLinkBit;
constexpr int kMeasure = SerialConnection::kMeasureBit;
constexpr int kRow = SerialConnection::kRowFlagBit;

// A frame of two sensors.
std::vector<int> frame(int a, int b, int status = kLinked)
{
    return {a, b, status};
}

// Collects n frames of a probe without controls of its own: values 100 +
// first, 100 + first + 1, ... on sensor 0 and ten times that on sensor 1.
void walk(WalkRecorder& recorder, int n, int first = 0)
{
    recorder.setPaused(false);
    for (int i = 0; i < n; ++i)
        recorder.takeFrame(frame(100 + first + i, 10 * (100 + first + i)));
    recorder.setPaused(true);
}

} // namespace

class TestWalkRecorder : public TestBase
{
    Q_OBJECT

private slots:
    void rowLengths_data();
    void rowLengths();
    void operatorEndsRowsOnlyWhilePaused();
    void probeWithControlsEndsRowsByItsFlag();
    void damagedAndLostFramesAreCounted();
    void finishKeepsThePartRowAndResetForgets();
    void gapsAfterALoss_data();
    void gapsAfterALoss();
    void markingUnknownRowsKeepsLaterRowsInPlace();
    void walkingAgainAndProbesWithoutControls();
    void unknownRowsBeforeTheFirstRowGetItsLength();
    void lastRowWalkedAgain();
};

void TestWalkRecorder::rowLengths_data()
{
    // Samples of the walked rows, the row length that follows, how each
    // row ended and whether it was stretched.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("samplesPerRow");
    QTest::addColumn<QList<int>>("ends");
    QTest::addColumn<QList<bool>>("stretched");
    const int kept = int(WalkRecorder::RowEnd::Kept);
    const int tooShort = int(WalkRecorder::RowEnd::FirstRowTooShort);
    QTest::newRow("9 fixes 4, 2 stretched")
        << QList<int>{9, 2} << 4 << QList<int>{kept, kept} << QList<bool>{false, true};
    QTest::newRow("2500 caps at 1000")
        << QList<int>{2500, 1200} << 1000 << QList<int>{kept, kept} << QList<bool>{false, false};
    QTest::newRow("3 dropped, then 8")
        << QList<int>{3, 8} << 4 << QList<int>{tooShort, kept} << QList<bool>{false, false};
    QTest::newRow("4 is enough") << QList<int>{4} << 2 << QList<int>{kept} << QList<bool>{false};
}

void TestWalkRecorder::rowLengths()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, samplesPerRow);
    QFETCH(QList<int>, ends);
    QFETCH(QList<bool>, stretched);
    WalkRecorder recorder;
    recorder.begin(2, false, 0, 0, 4000);
    int kept = 0;
    for (int r = 0; r < rows.size(); ++r) {
        walk(recorder, rows[r], 10 * r);
        const WalkRecorder::RowResult result = recorder.changeRow();
        QCOMPARE(int(result.end), ends[r]);
        QCOMPARE(result.length, rows[r]);
        QCOMPARE(result.stretched(), stretched[r]);
        kept += result.end == WalkRecorder::RowEnd::Kept;
        QVERIFY(recorder.rowBuffer()[0].empty() && recorder.rowBuffer()[1].empty());
    }
    QCOMPARE(recorder.samplesPerRow(), samplesPerRow);
    QCOMPARE(recorder.rowsDone(), kept);
    QCOMPARE(int(recorder.recordedRows().size()), 2 * kept);
    for (const std::vector<int>& row : recorder.recordedRows())
        QCOMPARE(int(row.size()), samplesPerRow);
    // Nearest-neighbour selection carries values exactly: sensor 1 holds ten
    // times sensor 0, sample for sample.
    const std::vector<int>& first = recorder.recordedRows()[0];
    const std::vector<int>& second = recorder.recordedRows()[1];
    for (size_t i = 0; i < first.size(); ++i)
        QCOMPARE(second[i], 10 * first[i]);
}

void TestWalkRecorder::operatorEndsRowsOnlyWhilePaused()
{
    WalkRecorder recorder;
    // Not recording: nothing is taken.
    QVERIFY(!recorder.takeFrame(frame(5, 6)).collected);
    recorder.begin(2, false, 0, 0, 4000);
    QVERIFY(recorder.isPaused());
    // Waiting after Record: frames are read but not collected.
    QVERIFY(!recorder.takeFrame(frame(5, 6)).collected);
    recorder.setPaused(false);
    for (int i = 0; i < 6; ++i)
        QVERIFY(recorder.takeFrame(frame(5 + i, 6)).collected);
    // Change Row while collecting does nothing.
    QCOMPARE(int(recorder.changeRow().end), int(WalkRecorder::RowEnd::NotNow));
    QCOMPARE(recorder.rowBuffer()[0].size(), size_t(6));
    // The row flag of a probe without controls ends no row while collecting.
    const WalkRecorder::FrameResult flagged = recorder.takeFrame(frame(7, 7, kLinked | kRow));
    QVERIFY(flagged.rowFlagChanged);
    QCOMPARE(int(flagged.row.end), int(WalkRecorder::RowEnd::NotNow));
    QVERIFY(flagged.collected);
    recorder.setPaused(true);
    QCOMPARE(int(recorder.changeRow().end), int(WalkRecorder::RowEnd::Kept));
    QCOMPARE(recorder.rowsDone(), 1);
    QCOMPARE(recorder.samplesPerRow(), 3);
    // Nothing collected since: a second Change Row does nothing.
    QCOMPARE(int(recorder.changeRow().end), int(WalkRecorder::RowEnd::NotNow));
    QCOMPARE(recorder.rowsDone(), 1);
}

void TestWalkRecorder::probeWithControlsEndsRowsByItsFlag()
{
    WalkRecorder recorder;
    recorder.begin(2, true, kRow, 0, 4000); // the flag is set at the start
    QVERIFY(recorder.isPaused());
    // Values count only while the measure control is held.
    QVERIFY(!recorder.takeFrame(frame(1, 2, kLinked | kRow)).collected);
    for (int i = 0; i < 8; ++i)
        QVERIFY(recorder.takeFrame(frame(10 + i, 20, kLinked | kRow | kMeasure)).collected);
    // The flag flips: the row ends before the frame's values start the next.
    WalkRecorder::FrameResult next = recorder.takeFrame(frame(50, 60, kLinked | kMeasure));
    QVERIFY(next.rowFlagChanged);
    QCOMPARE(int(next.row.end), int(WalkRecorder::RowEnd::Kept));
    QCOMPARE(next.row.length, 8);
    QVERIFY(next.collected);
    QCOMPARE(recorder.rowBuffer()[0], std::vector<int>{50});
    QCOMPARE(recorder.recordedRows()[0], (std::vector<int>{11, 13, 15, 17}));
    // A frame without the flag change ends nothing.
    QVERIFY(!recorder.takeFrame(frame(51, 60, kLinked | kMeasure)).rowFlagChanged);
    QCOMPARE(recorder.rowsDone(), 1);
}

void TestWalkRecorder::damagedAndLostFramesAreCounted()
{
    WalkRecorder recorder;
    recorder.begin(2, false, 0, 1000, 3000);
    QCOMPARE(recorder.runningMin(), 3000); // inverted, widened by the values
    QCOMPARE(recorder.runningMax(), 1000);
    recorder.setPaused(false);
    QVERIFY(recorder.takeFrame(frame(1500, 2500)).collected);
    // A zero marks a failed value: the whole frame goes, the range ignores it.
    QVERIFY(!recorder.takeFrame(frame(0, 3500)).collected);
    // The probe's link is down: nothing collected, not even the row flag.
    const WalkRecorder::FrameResult lost = recorder.takeFrame(frame(900, 950, kRow));
    QVERIFY(!lost.senderLinked);
    QVERIFY(!lost.rowFlagChanged && !lost.collected);
    QCOMPARE(recorder.badFrames(), 2);
    QCOMPARE(recorder.samplesCollected(), 1);
    QCOMPARE(recorder.rowBuffer()[0], std::vector<int>{1500});
    QCOMPARE(recorder.runningMin(), 900);
    QCOMPARE(recorder.runningMax(), 3500);
    // Paused, a lost link costs nothing that was walked.
    recorder.setPaused(true);
    recorder.takeFrame(frame(900, 950, 0));
    QCOMPARE(recorder.badFrames(), 2);
    // A frame too short for the sensors is ignored.
    QVERIFY(!recorder.takeFrame({5}).senderLinked);
}

void TestWalkRecorder::finishKeepsThePartRowAndResetForgets()
{
    WalkRecorder recorder;
    recorder.begin(2, false, 0, 0, 4000);
    walk(recorder, 10);
    recorder.changeRow();
    recorder.setPaused(false);
    recorder.takeFrame(frame(7, 8));
    // Stop while collecting: the part of the row walked is a row too.
    const WalkRecorder::RowResult last = recorder.finish();
    QCOMPARE(int(last.end), int(WalkRecorder::RowEnd::Kept));
    QVERIFY(last.stretched());
    QVERIFY(!recorder.isRecording());
    QCOMPARE(recorder.rowsDone(), 2);
    QCOMPARE(recorder.recordedRows()[2], std::vector<int>(5, 7));
    recorder.setPaused(false); // not recording: stays paused
    QVERIFY(recorder.isPaused());
    recorder.reset();
    QCOMPARE(recorder.rowsDone(), 0);
    QCOMPARE(recorder.samplesPerRow(), 0);
    recorder.begin(1, false, 0, 0, 4000);
    QVERIFY(recorder.recordedRows().empty());
    QCOMPARE(recorder.rowBuffer().size(), size_t(1));
}

void TestWalkRecorder::gapsAfterALoss_data()
{
    // A probe with sensor controls walks rows of 20 s with turns of 3 s: row
    // r is walked from 23 s * r to 23 s * r + 20 s, and its end flips the row
    // flag. Two rows are finished, then the link is lost at lostAt for
    // awayMs. A receiver that went away and a probe that did not answer
    // count alike.
    QTest::addColumn<qint64>("lostAt");
    QTest::addColumn<qint64>("awayMs");
    QTest::addColumn<bool>("receiverGone");
    QTest::addColumn<bool>("gap");
    QTest::addColumn<int>("estimatedRow");
    // One row end seen late: the flag tells all.
    QTest::newRow("short, across a row end")
        << qint64(65000) << qint64(5000) << false << false << 2;
    QTest::newRow("short, within a row") << qint64(50000) << qint64(3000) << true << false << 2;
    // Back in row 4 (from 0): the flag flipped twice and looks unchanged.
    QTest::newRow("50 s, receiver unplugged")
        << qint64(55000) << qint64(50000) << true << true << 4;
    QTest::newRow("50 s, probe silent") << qint64(55000) << qint64(50000) << false << true << 4;
    // Back in row 3: one flip.
    QTest::newRow("20 s across one row end") << qint64(60000) << qint64(20000) << true << true << 3;
}

void TestWalkRecorder::gapsAfterALoss()
{
    QFETCH(qint64, lostAt);
    QFETCH(qint64, awayMs);
    QFETCH(bool, receiverGone);
    QFETCH(bool, gap);
    QFETCH(int, estimatedRow);
    WalkRecorder recorder;
    recorder.begin(2, true, 0, 0, 4000, 0);
    // The probe's frame at a time: measuring while on a row, the flag
    // flipped by every row finished.
    auto probeFrame = [](qint64 t) {
        const qint64 row = t / 23000;
        const bool walking = t % 23000 < 20000;
        const qint64 done = row + (walking ? 0 : 1);
        return frame(1000 + int(t % 997), 2000,
                     kLinked | (walking ? kMeasure : 0) | (done % 2 ? kRow : 0));
    };
    qint64 t = 0;
    for (; t < lostAt; t += 100)
        QVERIFY(!recorder.takeFrame(probeFrame(t), t).gap);
    QCOMPARE(recorder.rowsDone(), 2);
    if (receiverGone) {
        recorder.linkLost(t);
    } else {
        for (; t < lostAt + awayMs; t += 100)
            recorder.takeFrame(frame(0, 0, 0), t);
    }
    QVERIFY(recorder.isLinkLost());
    t = lostAt + awayMs;
    const WalkRecorder::FrameResult back = recorder.takeFrame(probeFrame(t), t);
    QCOMPARE(back.gap, gap);
    QCOMPARE(recorder.isGapPending(), gap);
    if (!gap) {
        // Seen late, the row end still ends the row.
        for (; t < 70000; t += 100)
            recorder.takeFrame(probeFrame(t), t);
        QCOMPARE(recorder.rowsDone(), 3);
        return;
    }
    QCOMPARE(recorder.gap().lostRow, 2);
    QCOMPARE(recorder.gap().estimatedRow, estimatedRow);
    QCOMPARE(recorder.gap().awayMs, awayMs);
    // Nothing is collected nor ended until the operator has chosen.
    const size_t buffered = recorder.rowBuffer()[0].size();
    QVERIFY(!recorder.takeFrame(probeFrame(t + 100), t + 100).collected);
    QCOMPARE(int(recorder.changeRow(t + 100).end), int(WalkRecorder::RowEnd::NotNow));
    QCOMPARE(recorder.rowBuffer()[0].size(), buffered);
}

void TestWalkRecorder::markingUnknownRowsKeepsLaterRowsInPlace()
{
    // Lost in row 2 (from 0) at 55 s, back at 105 s in row 4: rows 2 to 4
    // become unknown and recording goes on with row 5 when the probe starts
    // it, so that row 5 lands in column 5.
    WalkRecorder recorder;
    recorder.begin(1, true, 0, 0, 4000, 0);
    auto probeFrame = [](qint64 t) {
        const qint64 row = t / 23000;
        const bool walking = t % 23000 < 20000;
        const qint64 done = row + (walking ? 0 : 1);
        return std::vector<int>{int(100 + row),
                                kLinked | (walking ? kMeasure : 0) | (done % 2 ? kRow : 0)};
    };
    qint64 t = 0;
    for (; t < 55000; t += 100)
        recorder.takeFrame(probeFrame(t), t);
    recorder.linkLost(t);
    t = 105000;
    QVERIFY(recorder.takeFrame(probeFrame(t), t).gap);
    recorder.resolveGap(WalkRecorder::GapChoice::MarkUnknown, recorder.gap().estimatedRow, t);
    QCOMPARE(recorder.rowsDone(), 5);
    QCOMPARE(recorder.unknownRows(), (std::vector<int>{2, 3, 4}));
    QVERIFY(recorder.rowBuffer()[0].empty());
    // The rest of row 4 is not collected; row 5 is, then row 6.
    for (; t < 23000 * 7; t += 100) {
        recorder.takeFrame(probeFrame(t), t);
        if (t < 23000 * 5)
            QVERIFY(recorder.rowBuffer()[0].empty());
    }
    QCOMPARE(recorder.rowsDone(), 7);
    const std::vector<std::vector<int>>& rows = recorder.recordedRows();
    QCOMPARE(rows.size(), size_t(7));
    const int length = recorder.samplesPerRow();
    QCOMPARE(rows[0], std::vector<int>(size_t(length), 100));
    QCOMPARE(rows[1], std::vector<int>(size_t(length), 101));
    for (int r = 2; r <= 4; ++r)
        QCOMPARE(rows[size_t(r)], std::vector<int>(size_t(length), 0));
    QCOMPARE(rows[5], std::vector<int>(size_t(length), 105));
    QCOMPARE(rows[6], std::vector<int>(size_t(length), 106));
}

void TestWalkRecorder::walkingAgainAndProbesWithoutControls()
{
    // Without sensor controls the operator ends the rows: a loss while
    // collecting may still have cost part of the row, a loss while paused
    // costs nothing.
    WalkRecorder recorder;
    recorder.begin(2, false, 0, 0, 4000, 0);
    qint64 t = 0;
    auto collect = [&](int n) {
        recorder.setPaused(false);
        for (int i = 0; i < n; ++i, t += 100)
            recorder.takeFrame(frame(500 + i, 600), t);
        recorder.setPaused(true);
    };
    collect(200); // 20 s
    QCOMPARE(int(recorder.changeRow(t).end), int(WalkRecorder::RowEnd::Kept));
    // Paused through a long loss: nothing asked.
    recorder.linkLost(t);
    QCOMPARE(int(recorder.changeRow(t).end), int(WalkRecorder::RowEnd::NotNow));
    t += 60000;
    QVERIFY(!recorder.takeFrame(frame(1, 1), t).gap);
    // Collecting when the receiver goes for 30 s.
    collect(50);
    recorder.setPaused(false);
    recorder.linkLost(t);
    t += 30000;
    QVERIFY(recorder.takeFrame(frame(1, 1), t).gap);
    QCOMPARE(recorder.gap().lostRow, 1);
    QCOMPARE(recorder.gap().estimatedRow, 1); // the operator ends the rows
    // Walk row 1 again: its part is dropped, the walk waits paused.
    recorder.resolveGap(WalkRecorder::GapChoice::WalkAgain, 1, t);
    QVERIFY(recorder.isPaused());
    QVERIFY(recorder.rowBuffer()[0].empty());
    QCOMPARE(recorder.rowsDone(), 1);
    collect(30);
    QCOMPARE(int(recorder.changeRow(t).end), int(WalkRecorder::RowEnd::Kept));
    QCOMPARE(recorder.rowsDone(), 2);
    QVERIFY(recorder.unknownRows().empty());
}

void TestWalkRecorder::unknownRowsBeforeTheFirstRowGetItsLength()
{
    WalkRecorder recorder;
    recorder.begin(2, false, 0, 0, 4000, 0);
    recorder.setPaused(false);
    recorder.takeFrame(frame(5, 5), 0);
    recorder.linkLost(100);
    QVERIFY(recorder.takeFrame(frame(5, 5), 100 + WalkRecorder::kFirstRowGapMs).gap);
    recorder.resolveGap(WalkRecorder::GapChoice::MarkUnknown, 1, 20000);
    QCOMPARE(recorder.rowsDone(), 2);
    QCOMPARE(recorder.samplesPerRow(), 0);
    walk(recorder, 10);
    QCOMPARE(int(recorder.changeRow(30000).end), int(WalkRecorder::RowEnd::Kept));
    QCOMPARE(recorder.samplesPerRow(), 5);
    QCOMPARE(recorder.recordedRows().size(), size_t(6));
    for (size_t i = 0; i < 4; ++i)
        QCOMPARE(recorder.recordedRows()[i], std::vector<int>(5, 0));
}

void TestWalkRecorder::lastRowWalkedAgain()
{
    // Rows of 40 samples with a little noise; the third is walked short.
    WalkRecorder recorder;
    recorder.setParallel(false);
    recorder.begin(2, false, 0, 0, 4000, 0);
    auto walkRow = [&](int n, int level) {
        recorder.setPaused(false);
        for (int i = 0; i < n; ++i)
            recorder.takeFrame(frame(level + (i * 7) % 5, level + (i * 3) % 4));
        recorder.setPaused(true);
        return recorder.changeRow();
    };
    QCOMPARE(walkRow(40, 1000).qualityFlags, 0);
    QVERIFY(recorder.canWalkLastRowAgain());
    QCOMPARE(walkRow(40, 1010).qualityFlags, 0);
    const WalkRecorder::RowResult shortRow = walkRow(6, 1000);
    QVERIFY(shortRow.qualityFlags & RowQuality::Stretched);
    QVERIFY(recorder.canWalkLastRowAgain());
    // Walked again: the row is gone, the walk paused at its start.
    recorder.setPaused(false);
    recorder.takeFrame(frame(5, 5));
    QVERIFY(recorder.walkLastRowAgain());
    QVERIFY(!recorder.canWalkLastRowAgain()); // only the last row, once
    QCOMPARE(recorder.rowsDone(), 2);
    QCOMPARE(recorder.recordedRows().size(), size_t(4));
    QVERIFY(recorder.isPaused());
    QVERIFY(recorder.rowBuffer()[0].empty());
    QCOMPARE(recorder.quality().rows.size(), size_t(2));
    QCOMPARE(walkRow(40, 1000).qualityFlags, 0);
    QCOMPARE(recorder.rowsDone(), 3);
    QCOMPARE(recorder.recordedRows()[4], recorder.recordedRows()[0]); // walked like row 1

    // The only row dropped: the next row fixes the length anew.
    WalkRecorder first;
    first.begin(1, false, 0, 0, 4000, 0);
    first.setPaused(false);
    for (int i = 0; i < 8; ++i)
        first.takeFrame({100 + i, kLinked});
    first.setPaused(true);
    first.changeRow();
    QCOMPARE(first.samplesPerRow(), 4);
    QVERIFY(first.walkLastRowAgain());
    QCOMPARE(first.samplesPerRow(), 0);
    QCOMPARE(first.rowsDone(), 0);
    first.setPaused(false);
    for (int i = 0; i < 20; ++i)
        first.takeFrame({100 + i, kLinked});
    first.setPaused(true);
    first.changeRow();
    QCOMPARE(first.samplesPerRow(), 10);

    // A probe with sensor controls collects again only when it starts
    // measuring anew, not while the operator walks back.
    WalkRecorder probe;
    probe.begin(1, true, 0, 0, 4000, 0);
    for (int i = 0; i < 8; ++i)
        probe.takeFrame({100 + i, kLinked | kMeasure});
    QCOMPARE(int(probe.takeFrame({1, kLinked | kRow}).row.end), int(WalkRecorder::RowEnd::Kept));
    probe.takeFrame({50, kLinked | kRow | kMeasure}); // the next row begun
    QVERIFY(probe.walkLastRowAgain());
    QVERIFY(probe.rowBuffer()[0].empty());
    QVERIFY(!probe.takeFrame({60, kLinked | kRow | kMeasure}).collected);
    QVERIFY(!probe.takeFrame({60, kLinked | kRow}).collected);
    QVERIFY(probe.takeFrame({70, kLinked | kRow | kMeasure}).collected);
    QCOMPARE(probe.rowsDone(), 0);
}

QTEST_MAIN(TestWalkRecorder)
#include "tst_walkrecorder.moc"
