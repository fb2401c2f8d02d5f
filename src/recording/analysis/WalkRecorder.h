#pragma once

#include <vector>

// The walk being recorded, without any window: collects the values of each
// frame into the row under way, ends rows (by the probe's row flag or the
// operator's Change Row), brings every row to the length fixed by the first,
// and counts what was lost. The state follows the recording window's walk:
// set up, waiting (paused), collecting, ended.
class WalkRecorder
{
public:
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
        // Fewer samples than the row length: samples were repeated.
        bool stretched() const;
        int samplesPerRow = 0;
    };
    struct FrameResult
    {
        bool senderLinked = false; // the probe answered the receiver
        bool rowFlagChanged = false;
        RowResult row;          // the row ended by a changed row flag
        bool collected = false; // the values went into the row under way
    };

    // Starts a walk of numSensors sensors. A probe with sensor controls
    // collects while its measure bit is set and ends rows by its row flag,
    // any other collects while not paused and its rows end by changeRow().
    // rowFlag is the probe's row flag now; rangeMin and rangeMax the
    // receiver's range, whose inverse starts the running range that widens
    // with the values.
    void begin(int numSensors, bool sensorControls, int rowFlag, int rangeMin, int rangeMax);
    // Ends collecting: pauses and ends the row under way (a partly walked
    // row becomes a row too). Returns how that row was met.
    RowResult finish();

    bool isRecording() const { return m_recording; }
    bool isPaused() const { return m_paused; }
    // Only while recording; a probe without controls of its own collects
    // while not paused.
    void setPaused(bool paused);

    // One frame: numSensors values (0 for a failed value) and the status
    // byte.
    FrameResult takeFrame(const std::vector<int>& frame);
    // Ends the row under way; acts only when recording and paused.
    RowResult changeRow();

    int numSensors() const { return m_numSensors; }
    int rowsDone() const { return m_rowsDone; }
    int samplesPerRow() const { return m_samplesPerRow; }
    // The row under way, one vector per sensor.
    const std::vector<std::vector<int>>& rowBuffer() const { return m_rowBuffer; }
    // Finished rows, row r of sensor s at r * numSensors + s.
    const std::vector<std::vector<int>>& recordedRows() const { return m_recordedRows; }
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
    int m_numSensors = 0;
    bool m_sensorControls = false;
    bool m_recording = false;
    bool m_paused = true;
    int m_rowFlag = 0;
    int m_rowsDone = 0;
    int m_samplesPerRow = 0;
    std::vector<std::vector<int>> m_rowBuffer;
    std::vector<std::vector<int>> m_recordedRows;
    int m_samplesCollected = 0;
    int m_badFrames = 0;
    int m_runningMin = 0;
    int m_runningMax = 0;
    int m_rangeMin = 0;
    int m_rangeMax = 0;
};
