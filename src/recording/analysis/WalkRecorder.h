#pragma once

#include "recording/analysis/RowQuality.h"

#include <QtGlobal>

#include <memory>
#include <vector>

// The walk being recorded, without any window: collects the values of each
// frame into the row under way, ends rows (by the probe's row flag or the
// operator's Change Row), brings every row to the length fixed by the first,
// and counts what was lost. The state follows the recording window's walk:
// set up, waiting (paused), collecting, ended.
//
// Rows may also be missed: while the link is down the probe's row flag is
// not seen, and a flag that flipped twice looks unchanged. When the link
// comes back after a loss long enough for a row to be finished meanwhile,
// the recorder stops and waits for the operator's choice (resolveGap) rather
// than place later rows in the wrong place. Times are in milliseconds on the
// link's clock.
class WalkRecorder
{
public:
    // Without a row finished yet, a loss this long may hide one.
    static constexpr qint64 kFirstRowGapMs = 10000;

    // How a request to end the row under way was met.
    enum class RowEnd {
        NotNow,           // not recording, still collecting, or nothing collected
        FirstRowTooShort, // dropped: too short to fix the row length
        Kept,             // appended to the recorded rows
    };
    struct RowResult
    {
        RowEnd end = RowEnd::NotNow;
        int length = 0; // samples the row had before resampling
        int samplesPerRow = 0;
        // Why a kept row stands out from the walk (RowQuality::Flag bits),
        // 0 when it does not. Lost frames count when they are a tenth of
        // the row or more.
        int qualityFlags = 0;
        // Fewer samples than the row length: samples were repeated.
        bool stretched() const;
    };
    // A loss after which rows may be missing. Rows count from 0.
    struct Gap
    {
        qint64 awayMs = 0;
        int lostRow = 0;      // the row under way when the link went
        int estimatedRow = 0; // the row walked now, from the time away and the row flag
    };
    struct FrameResult
    {
        bool senderLinked = false; // the probe answered the receiver
        bool rowFlagChanged = false;
        RowResult row;          // the row ended by a changed row flag
        bool collected = false; // the values went into the row under way
        bool gap = false;       // a gap waits for resolveGap()
    };
    enum class GapChoice {
        MarkUnknown, // rows lostRow to the row walked now become unknown rows
        WalkAgain,   // the row where the link was lost is walked anew
    };

    // The walking pattern rows are compared by (zig-zag rows alternate in
    // level); set before begin().
    void setParallel(bool parallel) { m_parallel = parallel; }

    // Starts a walk of numSensors sensors at time now. A probe with sensor
    // controls collects while its measure bit is set and ends rows by its
    // row flag, any other collects while not paused and its rows end by
    // changeRow(). rowFlag is the probe's row flag now; rangeMin and
    // rangeMax the receiver's range, whose inverse starts the running range
    // that widens with the values.
    void begin(int numSensors, bool sensorControls, int rowFlag, int rangeMin, int rangeMax,
               qint64 now = 0);
    // Ends collecting: pauses and ends the row under way (a partly walked
    // row becomes a row too). Returns how that row was met.
    RowResult finish(qint64 now = 0);

    bool isRecording() const { return m_recording; }
    bool isPaused() const { return m_paused; }
    // Only while recording; a probe without controls of its own collects
    // while not paused.
    void setPaused(bool paused);

    // One frame: numSensors values (0 for a failed value) and the status
    // byte.
    FrameResult takeFrame(const std::vector<int>& frame, qint64 now = 0);
    // Ends the row under way; acts only when recording and paused, and not
    // while a gap waits.
    RowResult changeRow(qint64 now = 0);

    // The receiver itself went away.
    void linkLost(qint64 now);
    // The probe's link or the receiver is down; rows cannot be ended then.
    bool isLinkLost() const { return m_lost; }
    bool isGapPending() const { return m_gapPending; }
    const Gap& gap() const { return m_gap; }
    // Settles the gap. rowNow is the row walked now (from 0, not before the
    // lost row). The row under way is dropped either way; after MarkUnknown
    // the walk goes on with the row after rowNow, after WalkAgain with the
    // lost row. A probe with sensor controls starts collecting again at its
    // next row change (MarkUnknown) or when it next starts measuring
    // (WalkAgain); any other is paused until the operator resumes at the
    // row's start.
    void resolveGap(GapChoice choice, int rowNow, qint64 now = 0);

    // The last row kept can be walked again: it is dropped, and so is what
    // was collected since; the walk goes back to its start. A probe with
    // sensor controls collects again from its next start of measuring, any
    // other is paused until the operator resumes at the row's start. False
    // when the last row is not a kept row of this walk.
    bool canWalkLastRowAgain() const;
    bool walkLastRowAgain(qint64 now = 0);
    // The rows kept so far compared with each other; unknown rows are
    // compared as a copy of the nearest row walked the same way.
    RowQuality::Report quality() const;

    int numSensors() const { return m_numSensors; }
    // Rows placed so far, unknown rows included.
    int rowsDone() const { return m_rowsDone; }
    int samplesPerRow() const { return m_samplesPerRow; }
    // The row under way, one vector per sensor.
    const std::vector<std::vector<int>>& rowBuffer() const { return m_rowBuffer; }
    // Finished rows, row r of sensor s at r * numSensors + s; an unknown
    // row holds zeros (no value).
    const std::vector<std::vector<int>>& recordedRows() const { return m_recordedRows; }
    // Rows (from 0) marked unknown, ascending.
    const std::vector<int>& unknownRows() const { return m_unknownRows; }
    // Frames whose values were collected, and frames lost or damaged while
    // collecting.
    int samplesCollected() const { return m_samplesCollected; }
    int badFrames() const { return m_badFrames; }
    // Range of the non-zero values seen, starting from the receiver's range
    // turned inside out.
    int runningMin() const { return m_runningMin; }
    int runningMax() const { return m_runningMax; }
    // The receiver's range at the start, whole numbers.
    int rangeMin() const { return m_rangeMin; }
    int rangeMax() const { return m_rangeMax; }

    // Forgets the walk; the recorder is set up again.
    void reset();

private:
    bool collecting() const;
    void lose(qint64 now);
    // The link is back: a gap when rows may have been finished meanwhile.
    bool comeBack(int rowFlag, qint64 now);
    // The time a row takes, as far as the walk has shown it; 0 when unknown.
    qint64 shortestRowMs() const;
    qint64 meanRowMs() const;
    void rowFinishedAt(qint64 now);
    void appendUnknownRows(int count);
    // Feeds the rows not yet compared to the quality, the last one kept.
    void compareNewRows();
    std::vector<std::vector<int>> rowValues(int row) const;

    int m_numSensors = 0;
    bool m_sensorControls = false;
    bool m_parallel = false;
    bool m_recording = false;
    bool m_paused = true;
    int m_rowFlag = 0;
    int m_rowsDone = 0;
    int m_samplesPerRow = 0;
    std::vector<std::vector<int>> m_rowBuffer;
    std::vector<std::vector<int>> m_recordedRows;
    std::vector<int> m_unknownRows;
    int m_samplesCollected = 0;
    int m_badFrames = 0;
    int m_runningMin = 0;
    int m_runningMax = 0;
    int m_rangeMin = 0;
    int m_rangeMax = 0;

    // When the row under way began (the end of the one before, or the first
    // sample of the first), and how long the finished rows took.
    qint64 m_rowStartedAt = -1;
    std::vector<qint64> m_rowTimes;
    bool m_lost = false;
    bool m_collectingWhenLost = false;
    qint64 m_lostAt = 0;
    bool m_gapPending = false;
    Gap m_gap;
    // After a gap the row flag is taken from the next frame, and a probe
    // with sensor controls may wait for its next row to begin.
    bool m_takeRowFlag = false;
    bool m_waitForRowStart = false;
    // After WalkAgain a probe with sensor controls collects from its next
    // start of measuring, not while the operator walks back.
    bool m_waitForMeasureStart = false;

    std::unique_ptr<RowQuality> m_quality;
    // What the walk knows of each row (samples walked, frames lost); -1 for
    // an unknown row.
    std::vector<RowQuality::Walked> m_walked;
    int m_badFramesAtRowStart = 0;
    // Whether the last row added was kept (not marked unknown).
    bool m_lastRowKept = false;
};
