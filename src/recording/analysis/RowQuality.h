#pragma once

#include "datasets/DataSet.h"

#include <vector>

// How good each walked row is, and which rows stand out from the walk: a row
// at a level of its own against its neighbours, a noisy row, spikes, frames
// lost while it was walked, or a short row stretched to the common length.
// Rows are added as they finish (or all at once from a dataset, in grid
// order); each row is read once, so asking again after every row is cheap.
// All levels and noise are in the dataset's units.
class RowQuality
{
public:
    // What the recording knows of a row beyond its values; -1 where unknown
    // (a dataset from a file).
    struct Walked
    {
        int samples = -1;    // samples walked before stretching or shrinking
        int lostFrames = -1; // frames lost or damaged while it was walked
    };

    // Why a row stands out.
    enum Flag {
        Level = 1,      // its level departs from its neighbours'
        Noise = 2,      // far noisier than the walk
        Spikes = 4,     // single values standing out along it
        Stretched = 8,  // walked short and stretched, samples repeated
        LostFrames = 16 // the link lost frames while it was walked
    };

    struct SensorRow
    {
        double median = 0;
        // Median less what the nearest rows walked the same way (up to
        // three on each side) give for it, their slope across the rows
        // taken into account.
        double level = 0;
        double noise = 0; // standard deviation of the noise along the row
        int spikes = 0;
    };

    struct Row
    {
        int samples = 0;
        Walked walked;
        // Share of samples equal to the one before them in every sensor: a
        // stretched row repeats samples.
        double repeated = 0;
        std::vector<SensorRow> sensors;
        // Over the sensors: the level farthest from 0, the largest noise,
        // all spikes.
        double level = 0;
        double noise = 0;
        int spikes = 0;
        int flags = 0; // Flag bits; 0 for a row that does not stand out
    };

    struct Report
    {
        std::vector<Row> rows;
        std::vector<double> sensorNoise; // typical noise of a row, per sensor
        double noise = 0;                // the median of sensorNoise
        std::vector<int> outliers;       // rows that stand out, in order
    };

    // A zig-zag walk compares a row's level with the rows walked the same way.
    RowQuality(int nSensors, bool parallel);
    // Every row of a dataset, x = 0 … width - 1.
    static RowQuality of(const DataSet& dataSet);

    // One finished row: values[sensor][sample], every sensor as long.
    void addRow(const std::vector<std::vector<float>>& values, Walked walked);
    void addRow(const std::vector<std::vector<int>>& values, Walked walked);
    // A row of which the recording tells nothing more.
    void addRow(const std::vector<std::vector<float>>& values) { addRow(values, Walked()); }
    int rowCount() const { return int(m_rows.size()); }

    // The rows so far compared with each other.
    Report report() const;

    // How many values one noise level a value must stand out to be a spike.
    static constexpr double kSpikeThreshold = 8;

private:
    template <typename T> void add(const std::vector<std::vector<T>>& values, Walked walked);

    double rowMedian(int row, int sensor) const;

    int m_sensors;
    int m_step;
    std::vector<Row> m_rows;
};
