/*
 * Turns a stream of probe frames into fixed-length rows. takeFrame widens the running range,
 * starts a loss when the probe is not linked, ends a row when the row flag flips, and adds
 * complete frames to the row buffer. changeRow resamples the buffer into one recorded row per
 * sensor, times it and hands it to the row comparison. After a loss, comeBack decides whether rows
 * may have been missed, and resolveGap settles that by adding unknown rows or by having the lost
 * row walked again. m_recordedRows, m_walked and m_rowsDone grow together: each placed row adds
 * numSensors vectors and one Walked entry.
 */
#include "recording/analysis/WalkRecorder.h"

#include "recording/analysis/RowMath.h"
#include "recording/link/SerialConnection.h"

#include <QDebug>

#include <algorithm>
#include <numeric>

bool WalkRecorder::RowResult::stretched() const
{
    return end == RowEnd::Kept && length < samplesPerRow;
}

void WalkRecorder::begin(int numSensors, bool sensorControls, int rowFlag, int rangeMin,
                         int rangeMax, qint64 now)
{
    Q_UNUSED(now)
    m_numSensors = std::max(0, numSensors);
    m_sensorControls = sensorControls;
    // One empty buffer per sensor. The walk starts paused, so a probe without controls collects
    // nothing until setPaused(false).
    m_rowBuffer.assign(size_t(m_numSensors), {});
    m_recordedRows.clear();
    m_unknownRows.clear();
    m_recording = true;
    m_paused = true;
    // Only the row flag bit is kept, so it compares directly with status & kRowFlagBit in
    // takeFrame.
    m_rowFlag = rowFlag & SerialConnection::kRowFlagBit;
    m_rowsDone = 0;
    m_samplesPerRow = 0;
    m_samplesCollected = 0;
    m_badFrames = 0;
    // The running range starts inverted. With a range of 0..1023, runningMin starts at 1023 and
    // runningMax at 0, so a first value of 500 sets both to 500.
    m_rangeMax = m_runningMin = rangeMax;
    m_rangeMin = m_runningMax = rangeMin;
    m_rowStartedAt = -1;
    m_rowTimes.clear();
    m_quality = std::make_unique<RowQuality>(m_numSensors, m_parallel);
    m_walked.clear();
    m_badFramesAtRowStart = 0;
    m_lastRowKept = false;
    m_lost = false;
    m_gapPending = false;
    m_takeRowFlag = false;
    m_waitForRowStart = false;
    m_waitForMeasureStart = false;
}

WalkRecorder::RowResult WalkRecorder::finish(qint64 now)
{
    // What was walked before a loss that never ended is kept as it stands.
    m_lost = false;
    m_paused = true;
    const RowResult last = changeRow(now);
    m_recording = false;
    return last;
}

void WalkRecorder::reset()
{
    m_recording = false;
    m_paused = true;
    m_rowFlag = 0;
    m_rowsDone = 0;
    m_samplesPerRow = 0;
    m_gapPending = false;
}

void WalkRecorder::setPaused(bool paused)
{
    if (m_recording)
        m_paused = paused;
}

bool WalkRecorder::collecting() const
{
    return m_recording && (m_sensorControls || !m_paused);
}

WalkRecorder::FrameResult WalkRecorder::takeFrame(const std::vector<int>& frame, qint64 now)
{
    FrameResult result;
    const auto n = size_t(m_numSensors);
    // A frame needs numSensors values plus a trailing status word; shorter frames are ignored.
    if (frame.size() < n + 1)
        return result;
    for (size_t s = 0; s < n; ++s) {
        const int v = frame[s];
        // Zero marks a failed value and is kept out of the running range.
        if (v != 0) {
            m_runningMin = std::min(m_runningMin, v);
            m_runningMax = std::max(m_runningMax, v);
        }
    }
    const int status = frame.back();
    result.senderLinked = (status & SerialConnection::kLinkBit) != 0;
    // An unlinked frame counts as bad only while collecting; lose() ignores repeated calls during
    // the same loss.
    if (!result.senderLinked) {
        if (collecting())
            ++m_badFrames;
        lose(now);
        return result;
    }
    const int rowFlag = status & SerialConnection::kRowFlagBit;
    // While a gap waits, every linked frame is dropped until resolveGap.
    if (m_gapPending)
        return result;
    if (m_lost) {
        m_lost = false;
        // When comeBack finds no gap, the frame goes on as normal, and a flag that flipped during
        // the loss ends the row below.
        if (comeBack(rowFlag, now)) {
            result.gap = true;
            return result;
        }
    }
    // After resolveGap the first frame's flag becomes the reference, so a flag changed during the
    // gap ends no row.
    if (m_takeRowFlag) {
        m_rowFlag = rowFlag;
        m_takeRowFlag = false;
    }
    if (rowFlag != m_rowFlag) {
        result.rowFlagChanged = true;
        if (m_waitForRowStart) {
            // The row walked when the link came back has ended: the next
            // one is recorded.
            m_waitForRowStart = false;
            m_rowStartedAt = now;
        } else {
            // changeRow acts only while paused. A probe without controls that is collecting gets
            // NotNow here, yet its flag is still taken over.
            result.row = changeRow(now);
        }
        // Taken over even when the row was not ended.
        m_rowFlag = rowFlag;
    }
    if (status & SerialConnection::kBatteryLowBit)
        qDebug() << "Battery low!\n";
    const bool measuring = (status & SerialConnection::kMeasureBit) != 0;
    // The wait after WalkAgain ends once measuring stops, so collecting resumes at the next rise
    // of the measure bit.
    if (!measuring)
        m_waitForMeasureStart = false;
    const bool collect = m_recording && !m_waitForRowStart && !m_waitForMeasureStart &&
                         (m_sensorControls ? measuring : !m_paused);
    if (!collect)
        return result;
    // One failed value discards the whole frame, keeping every sensor's buffer the same length.
    if (std::any_of(frame.begin(), frame.begin() + std::ptrdiff_t(n),
                    [](int v) { return v == 0; })) {
        ++m_badFrames; // a failed or corrupted frame
        return result;
    }
    for (size_t s = 0; s < n; ++s)
        m_rowBuffer[s].push_back(frame[s]);
    // Only the first row is timed from its first sample; later rows start where the previous one
    // ended.
    if (m_rowStartedAt < 0)
        m_rowStartedAt = now;
    ++m_samplesCollected;
    result.collected = true;
    return result;
}

WalkRecorder::RowResult WalkRecorder::changeRow(qint64 now)
{
    RowResult result;
    if (!m_recording || !m_paused || m_lost || m_gapPending || m_rowBuffer.empty() ||
        m_rowBuffer[0].empty())
        return result;
    result.length = int(m_rowBuffer[0].size());
    // A first row that is too short is thrown away and the row length stays unset, so the next row
    // tries again.
    if (m_samplesPerRow == 0 && result.length < RowMath::kMinFirstRowSamples) {
        for (std::vector<int>& row : m_rowBuffer)
            row.clear();
        m_rowStartedAt = -1;
        qDebug() << "First row too short:" << result.length << "samples";
        result.end = RowEnd::FirstRowTooShort;
        return result;
    }
    if (m_samplesPerRow == 0) {
        m_samplesPerRow = RowMath::samplesPerRowFor(result.length);
        // Rows marked unknown before the length was known get it now.
        for (std::vector<int>& row : m_recordedRows)
            row.assign(size_t(m_samplesPerRow), 0);
    }
    // Sensors are appended in order, which gives row r of sensor s the index r * numSensors + s.
    for (std::vector<int>& row : m_rowBuffer) {
        m_recordedRows.push_back(RowMath::resampleRow(row, m_samplesPerRow));
        row.clear();
    }
    qDebug() << "Change\n";
    ++m_rowsDone;
    if (m_rowStartedAt >= 0)
        m_rowTimes.push_back(now - m_rowStartedAt);
    m_rowStartedAt = now;
    m_walked.push_back({result.length, m_badFrames - m_badFramesAtRowStart});
    m_badFramesAtRowStart = m_badFrames;
    m_lastRowKept = true;
    compareNewRows();
    result.end = RowEnd::Kept;
    result.samplesPerRow = m_samplesPerRow;
    // compareNewRows has just added this row, so it is the last row of the report.
    result.qualityFlags = m_quality->report().rows.back().flags;
    // A few frames lost along a row leave no hole worth walking it again
    // for; a tenth of them does.
    const RowQuality::Walked& walked = m_walked.back();
    // With 90 samples and 10 lost frames, 100 < 100 is false and the flag stays; with 9 lost, 90 <
    // 99 holds and it is cleared.
    if (walked.lostFrames * 10 < walked.samples + walked.lostFrames)
        result.qualityFlags &= ~RowQuality::LostFrames;
    return result;
}

void WalkRecorder::linkLost(qint64 now)
{
    lose(now);
}

void WalkRecorder::lose(qint64 now)
{
    if (!m_recording || m_lost)
        return;
    m_lost = true;
    m_lostAt = now;
    // Records whether the walk was collecting at the moment of loss, which comeBack checks later.
    m_collectingWhenLost = collecting();
}

qint64 WalkRecorder::shortestRowMs() const
{
    return m_rowTimes.empty() ? 0 : *std::min_element(m_rowTimes.begin(), m_rowTimes.end());
}

qint64 WalkRecorder::meanRowMs() const
{
    // The first row is timed from its first sample, the others from the end
    // of the row before, turn included.
    if (m_rowTimes.size() < 2)
        return m_rowTimes.empty() ? 0 : m_rowTimes.front();
    // The first row is left out because it lacks the turn. Times of 8000, 10000 and 12000 give
    // (10000 + 12000) / 2 = 11000.
    return std::accumulate(m_rowTimes.begin() + 1, m_rowTimes.end(), qint64(0)) /
           qint64(m_rowTimes.size() - 1);
}

bool WalkRecorder::comeBack(int rowFlag, qint64 now)
{
    // A probe without controls that was not collecting when lost and is not collecting now cannot
    // have missed a row.
    if (!m_recording || (!m_sensorControls && !m_collectingWhenLost && !collecting()))
        return false;
    const qint64 away = now - m_lostAt;
    // Two changes of the row flag, which look like none, take a whole row.
    const qint64 rowMs = shortestRowMs();
    // A shortest row of 8000 ms needs 6000 ms away; with no row timed yet, kFirstRowGapMs applies.
    if (away < (rowMs > 0 ? rowMs * 3 / 4 : kFirstRowGapMs))
        return false;
    m_gap.awayMs = away;
    m_gap.lostRow = m_rowsDone;
    m_gap.estimatedRow = m_rowsDone;
    if (m_sensorControls) {
        // Rows ended since the lost row began, by the time a row takes,
        // made to agree with the row flag: an odd count flips it.
        const bool flipped = rowFlag != m_rowFlag;
        const qint64 period = meanRowMs();
        const double ended = period > 0 && m_rowStartedAt >= 0
                                 ? double(now - m_rowStartedAt) / double(period)
                                 : (flipped ? 1.0 : 0.0);
        int whole = int(ended);
        // The count's parity must match the flag. With ended = 2.3 and the flag flipped, 2 is
        // even, so it becomes 1; with 2.6 it becomes 3; with 0.2 and the flag flipped, 0 becomes
        // 1.
        if ((whole % 2 == 1) != flipped)
            whole = whole == 0 || ended - whole >= 0.5 ? whole + 1 : whole - 1;
        m_gap.estimatedRow += whole;
    }
    // A pending gap blocks frames, changeRow and walking a row again.
    m_gapPending = true;
    qDebug().noquote() << QStringLiteral("Link back after %1 ms in row %2: rows may be missing")
                              .arg(away)
                              .arg(m_gap.lostRow + 1);
    return true;
}

void WalkRecorder::resolveGap(GapChoice choice, int rowNow, qint64 now)
{
    Q_UNUSED(now)
    if (!m_gapPending)
        return;
    m_gapPending = false;
    // The row under way cannot be placed reliably, so it is dropped whichever choice is made.
    for (std::vector<int>& row : m_rowBuffer)
        row.clear();
    m_takeRowFlag = true;
    m_rowStartedAt = -1;
    if (choice == GapChoice::MarkUnknown) {
        // Rows lostRow through max(rowNow, lostRow) become unknown: lostRow 4 and rowNow 6 give
        // rows 4, 5 and 6; a rowNow below lostRow gives one row.
        appendUnknownRows(std::max(rowNow, m_gap.lostRow) - m_gap.lostRow + 1);
        // A probe with controls waits until its flag next changes, meaning the current row has
        // ended.
        m_waitForRowStart = m_sensorControls;
    } else {
        m_waitForMeasureStart = m_sensorControls;
    }
    if (!m_sensorControls)
        m_paused = true;
}

void WalkRecorder::appendUnknownRows(int count)
{
    for (int i = 0; i < count; ++i) {
        // Before the first kept row, m_samplesPerRow is 0 and these vectors are empty until
        // changeRow resizes them.
        for (int s = 0; s < m_numSensors; ++s)
            m_recordedRows.emplace_back(size_t(m_samplesPerRow), 0);
        m_unknownRows.push_back(m_rowsDone);
        m_walked.push_back({-1, -1});
        ++m_rowsDone;
    }
    m_lastRowKept = false;
    m_badFramesAtRowStart = m_badFrames;
}

std::vector<std::vector<int>> WalkRecorder::rowValues(int row) const
{
    // row must lie in [0, m_rowsDone); the values are copied out of m_recordedRows.
    const auto first = m_recordedRows.begin() + std::ptrdiff_t(row) * m_numSensors;
    return {first, first + m_numSensors};
}

void WalkRecorder::compareNewRows()
{
    // Rows are compared once the row length is known; an unknown row
    // counts as the nearest row walked the same way, so that it neither
    // stands out nor shifts which rows are compared with which.
    const int step = m_parallel ? 1 : 2;
    // Continues after the rows the quality already holds. For an unknown row it searches earlier
    // rows walked the same way, then later ones, then any kept row.
    for (int r = m_quality->rowCount(); r < m_rowsDone; ++r) {
        if (m_walked[size_t(r)].samples >= 0) {
            m_quality->addRow(rowValues(r), m_walked[size_t(r)]);
            continue;
        }
        int like = -1;
        for (int k = r - step; k >= 0 && like < 0; k -= step)
            if (m_walked[size_t(k)].samples >= 0)
                like = k;
        for (int k = r + step; k < m_rowsDone && like < 0; k += step)
            if (m_walked[size_t(k)].samples >= 0)
                like = k;
        for (int k = 0; k < m_rowsDone && like < 0; ++k)
            if (m_walked[size_t(k)].samples >= 0)
                like = k;
        m_quality->addRow(rowValues(like), RowQuality::Walked());
    }
}

RowQuality::Report WalkRecorder::quality() const
{
    return m_quality ? m_quality->report() : RowQuality::Report();
}

bool WalkRecorder::canWalkLastRowAgain() const
{
    return m_recording && !m_gapPending && m_lastRowKept && m_rowsDone > 0;
}

bool WalkRecorder::walkLastRowAgain(qint64 now)
{
    Q_UNUSED(now)
    if (!canWalkLastRowAgain())
        return false;
    --m_rowsDone;
    // Drops the last row's numSensors vectors.
    m_recordedRows.resize(size_t(m_rowsDone) * size_t(m_numSensors));
    m_walked.pop_back();
    if (!m_rowTimes.empty())
        m_rowTimes.pop_back();
    for (std::vector<int>& row : m_rowBuffer)
        row.clear();
    m_lastRowKept = false;
    m_rowStartedAt = -1;
    m_badFramesAtRowStart = m_badFrames;
    // Without a kept row the next one fixes the row length anew.
    if (std::all_of(m_walked.begin(), m_walked.end(),
                    [](const RowQuality::Walked& w) { return w.samples < 0; }))
        m_samplesPerRow = 0;
    // The comparison is rebuilt from scratch and refilled with the remaining rows once a row
    // length exists.
    m_quality = std::make_unique<RowQuality>(m_numSensors, m_parallel);
    if (m_samplesPerRow > 0)
        compareNewRows();
    if (m_sensorControls)
        m_waitForMeasureStart = true;
    else
        m_paused = true;
    qDebug().noquote() << QStringLiteral("Row %1 to be walked again").arg(m_rowsDone + 1);
    return true;
}
