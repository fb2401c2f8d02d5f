#include "recording/analysis/WalkRecorder.h"

#include "recording/analysis/RowMath.h"
#include "recording/link/SerialConnection.h"

#include <QDebug>

#include <algorithm>

bool WalkRecorder::RowResult::stretched() const
{
    return end == RowEnd::Kept && length < samplesPerRow;
}

void WalkRecorder::begin(int numSensors, bool sensorControls, int rowFlag, int rangeMin,
                         int rangeMax)
{
    m_numSensors = std::max(0, numSensors);
    m_sensorControls = sensorControls;
    m_rowBuffer.assign(size_t(m_numSensors), {});
    m_recordedRows.clear();
    m_recording = true;
    m_paused = true;
    m_rowFlag = rowFlag & SerialConnection::kRowFlagBit;
    m_rowsDone = 0;
    m_samplesPerRow = 0;
    m_samplesCollected = 0;
    m_badFrames = 0;
    m_rangeMax = m_runningMin = rangeMax;
    m_rangeMin = m_runningMax = rangeMin;
}

WalkRecorder::RowResult WalkRecorder::finish()
{
    m_paused = true;
    const RowResult last = changeRow();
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
}

void WalkRecorder::setPaused(bool paused)
{
    if (m_recording)
        m_paused = paused;
}

WalkRecorder::FrameResult WalkRecorder::takeFrame(const std::vector<int>& frame)
{
    FrameResult result;
    const auto n = size_t(m_numSensors);
    if (frame.size() < n + 1)
        return result;
    for (size_t s = 0; s < n; ++s) {
        const int v = frame[s];
        if (v != 0) {
            m_runningMin = std::min(m_runningMin, v);
            m_runningMax = std::max(m_runningMax, v);
        }
    }
    const int status = frame.back();
    result.senderLinked = (status & SerialConnection::kLinkBit) != 0;
    if (!result.senderLinked) {
        if (m_recording && (m_sensorControls || !m_paused))
            ++m_badFrames;
        return result;
    }
    const int rowFlag = status & SerialConnection::kRowFlagBit;
    if (rowFlag != m_rowFlag) {
        result.rowFlagChanged = true;
        result.row = changeRow();
        // Taken over even when the row was not ended.
        m_rowFlag = rowFlag;
    }
    if (status & SerialConnection::kBatteryLowBit)
        qDebug() << "Battery low!\n";
    const bool collect =
        m_recording &&
        (m_sensorControls ? (status & SerialConnection::kMeasureBit) != 0 : !m_paused);
    if (!collect)
        return result;
    if (std::any_of(frame.begin(), frame.begin() + std::ptrdiff_t(n),
                    [](int v) { return v == 0; })) {
        ++m_badFrames; // a failed or corrupted frame
        return result;
    }
    for (size_t s = 0; s < n; ++s)
        m_rowBuffer[s].push_back(frame[s]);
    ++m_samplesCollected;
    result.collected = true;
    return result;
}

WalkRecorder::RowResult WalkRecorder::changeRow()
{
    RowResult result;
    if (!m_recording || !m_paused || m_rowBuffer.empty() || m_rowBuffer[0].empty())
        return result;
    result.length = int(m_rowBuffer[0].size());
    if (m_rowsDone == 0 && result.length < RowMath::kMinFirstRowSamples) {
        for (std::vector<int>& row : m_rowBuffer)
            row.clear();
        qDebug() << "First row too short:" << result.length << "samples";
        result.end = RowEnd::FirstRowTooShort;
        return result;
    }
    if (m_rowsDone == 0)
        m_samplesPerRow = RowMath::samplesPerRowFor(result.length);
    for (std::vector<int>& row : m_rowBuffer) {
        m_recordedRows.push_back(RowMath::resampleRow(row, m_samplesPerRow));
        row.clear();
    }
    qDebug() << "Change\n";
    ++m_rowsDone;
    result.end = RowEnd::Kept;
    result.samplesPerRow = m_samplesPerRow;
    return result;
}
