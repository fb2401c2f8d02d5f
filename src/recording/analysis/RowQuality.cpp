#include "recording/analysis/RowQuality.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a median absolute deviation into a standard deviation for normal noise.
constexpr double kMadToSigma = 1.4826;
// A row's level must depart this many times the spread of all rows' levels…
constexpr double kLevelSpread = 5;
// …and this many times the noise along a row.
constexpr double kLevelNoise = 3;
constexpr double kNoiseRatio = 3;
// A share of repeated samples beyond the walk's own that marks a stretched row.
constexpr double kRepeatedShare = 0.15;
constexpr int kSpikeHalfWindow = 3;
// Rows walked the same way on each side that a row's level is compared with.
constexpr int kLevelNeighbours = 3;

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    const auto middle = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    if (v.size() % 2 == 1)
        return *middle;
    return 0.5 * (*middle + *std::max_element(v.begin(), middle));
}

// Median absolute deviation from the median, as a standard deviation.
double spread(const std::vector<double>& v)
{
    const double centre = median(v);
    std::vector<double> deviations;
    deviations.reserve(v.size());
    for (double x : v)
        deviations.push_back(std::abs(x - centre));
    return kMadToSigma * median(std::move(deviations));
}

template <typename T> RowQuality::SensorRow measureRow(const std::vector<T>& row)
{
    RowQuality::SensorRow result;
    // Values that are no number (from a damaged file) are left out.
    std::vector<double> values;
    values.reserve(row.size());
    for (T v : row)
        if (std::isfinite(double(v)))
            values.push_back(double(v));
    const int n = int(values.size());
    result.median = median(values);
    if (n < 3)
        return result;
    // Steps between neighbours: a smooth object or a trend moves them little,
    // so their spread is the noise (√2 times that of one value).
    std::vector<double> steps;
    steps.reserve(size_t(n - 1));
    for (int i = 1; i < n; ++i)
        steps.push_back(values[size_t(i)] - values[size_t(i - 1)]);
    result.noise = spread(steps) / std::sqrt(2.0);
    // A spike stands out from the median around it by far more than the
    // noise and than every other sample there but the farthest (a spike may
    // be two samples long); an object moves its neighbours too.
    std::vector<double> window;
    std::vector<double> deviations;
    for (int i = 0; i < n; ++i) {
        const int from = std::max(0, i - kSpikeHalfWindow);
        const int to = std::min(n - 1, i + kSpikeHalfWindow);
        if (to - from < 2 * kSpikeHalfWindow)
            continue;
        window.assign(values.begin() + from, values.begin() + to + 1);
        const double centre = median(window);
        const double deviation = std::abs(values[size_t(i)] - centre);
        if (deviation <= RowQuality::kSpikeThreshold * result.noise || deviation == 0)
            continue;
        deviations.clear();
        for (int j = from; j <= to; ++j)
            if (j != i)
                deviations.push_back(std::abs(values[size_t(j)] - centre));
        std::sort(deviations.begin(), deviations.end());
        const double others = deviations[deviations.size() - 2];
        if (deviation > 3 * others)
            ++result.spikes;
    }
    return result;
}

} // namespace

RowQuality::RowQuality(int nSensors, bool parallel)
    : m_sensors(std::max(0, nSensors)), m_step(parallel ? 1 : 2)
{
}

RowQuality RowQuality::of(const DataSet& dataSet)
{
    RowQuality quality(dataSet.nSensors, dataSet.parallel);
    std::vector<std::vector<float>> row(size_t(quality.m_sensors));
    for (int x = 0; x < dataSet.width; ++x) {
        for (int s = 0; s < quality.m_sensors; ++s)
            row[size_t(s)] = dataSet.data[size_t(s)][size_t(x)];
        quality.addRow(row);
    }
    return quality;
}

void RowQuality::addRow(const std::vector<std::vector<float>>& values, Walked walked)
{
    add(values, walked);
}

void RowQuality::addRow(const std::vector<std::vector<int>>& values, Walked walked)
{
    add(values, walked);
}

template <typename T> void RowQuality::add(const std::vector<std::vector<T>>& values, Walked walked)
{
    Row row;
    row.walked = walked;
    const int sensors = std::min(m_sensors, int(values.size()));
    size_t samples = sensors > 0 ? values[0].size() : 0;
    for (int s = 0; s < sensors; ++s)
        samples = std::min(samples, values[size_t(s)].size());
    row.samples = int(samples);
    for (int s = 0; s < m_sensors; ++s) {
        if (s < sensors)
            row.sensors.push_back(measureRow(values[size_t(s)]));
        else
            row.sensors.emplace_back();
    }
    int repeats = 0;
    for (size_t i = 1; i < samples; ++i) {
        bool same = sensors > 0;
        for (int s = 0; s < sensors && same; ++s)
            same = values[size_t(s)][i] == values[size_t(s)][i - 1];
        repeats += same ? 1 : 0;
    }
    row.repeated = samples > 1 ? double(repeats) / double(samples - 1) : 0;
    for (const SensorRow& sensor : row.sensors) {
        row.noise = std::max(row.noise, sensor.noise);
        row.spikes += sensor.spikes;
    }
    m_rows.push_back(std::move(row));
}

double RowQuality::rowMedian(int row, int sensor) const
{
    return m_rows[size_t(row)].sensors[size_t(sensor)].median;
}

RowQuality::Report RowQuality::report() const
{
    Report report;
    report.rows = m_rows;
    const int n = int(m_rows.size());
    std::vector<double> column(static_cast<size_t>(n));
    std::vector<double> neighbours;
    for (int s = 0; s < m_sensors; ++s) {
        for (int r = 0; r < n; ++r)
            column[size_t(r)] = m_rows[size_t(r)].sensors[size_t(s)].noise;
        report.sensorNoise.push_back(median(column));
        // Level against the nearest rows walked the same way (rows of a
        // zig-zag walk alternate in level), taking the slope across the rows
        // that these rows show (Theil–Sen) into account, so that an edge row
        // is not taken for off by a slope. The row itself decides nothing
        // but its own level, and one row off lifts no other.
        std::vector<int> near;
        std::vector<double> slopes;
        for (int r = 0; r < n; ++r) {
            near.clear();
            for (int j = -kLevelNeighbours; j <= kLevelNeighbours; ++j) {
                const int k = r + j * m_step;
                if (j != 0 && k >= 0 && k < n)
                    near.push_back(k);
            }
            slopes.clear();
            for (size_t i = 0; i < near.size(); ++i)
                for (size_t k = i + 1; k < near.size(); ++k)
                    slopes.push_back((rowMedian(near[k], s) - rowMedian(near[i], s)) /
                                     (near[k] - near[i]));
            const double slope = median(slopes);
            neighbours.clear();
            for (int k : near)
                neighbours.push_back(rowMedian(k, s) + slope * (r - k));
            SensorRow& sensor = report.rows[size_t(r)].sensors[size_t(s)];
            sensor.level = neighbours.empty() ? 0 : sensor.median - median(neighbours);
            column[size_t(r)] = sensor.level;
        }
        const double noise = report.sensorNoise.back();
        const double levelBound = std::max(kLevelSpread * spread(column), kLevelNoise * noise);
        for (Row& row : report.rows) {
            const SensorRow& sensor = row.sensors[size_t(s)];
            if (std::abs(sensor.level) > std::abs(row.level))
                row.level = sensor.level;
            if (n >= 3 && std::abs(sensor.level) > levelBound)
                row.flags |= Level;
            if (n >= 3 && sensor.noise > kNoiseRatio * noise)
                row.flags |= Noise;
        }
    }
    report.noise = median(report.sensorNoise);
    for (int r = 0; r < n; ++r)
        column[size_t(r)] = m_rows[size_t(r)].repeated;
    const double usualRepeats = median(column);
    for (int r = 0; r < n; ++r) {
        Row& row = report.rows[size_t(r)];
        if (row.spikes > 0)
            row.flags |= Spikes;
        if (row.walked.samples >= 0
                ? row.walked.samples < row.samples
                : row.repeated >= kRepeatedShare && row.repeated > 2 * usualRepeats + 0.1)
            row.flags |= Stretched;
        if (row.walked.lostFrames > 0)
            row.flags |= LostFrames;
        if (row.flags != 0)
            report.outliers.push_back(r);
    }
    return report;
}
