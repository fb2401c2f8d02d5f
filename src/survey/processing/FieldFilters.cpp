#include "survey/processing/FieldFilters.h"

#include "datasets/DataSet.h"
#include "survey/processing/GaussianSmoother.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace FieldFilters {

namespace {

using Row = std::vector<float>;

constexpr int kMaxHalfWindow = 10;
// How many times farther from the local median than its neighbours a spike lies.
constexpr float kIsolation = 3;
// Rows enough to find the field's course along them.
constexpr int kProfileRows = 256;
// Differences enough to estimate the noise of a sensor.
constexpr size_t kNoiseSamples = 200000;

float finite(double value)
{
    constexpr double top = std::numeric_limits<float>::max();
    return float(std::clamp(value, -top, top));
}

// The middle value (the upper one of an even count); reorders the values.
float middle(float* begin, float* end)
{
    float* mid = begin + (end - begin) / 2;
    std::nth_element(begin, mid, end);
    return *mid;
}

// Standard deviation of the noise of one sensor from the differences of
// neighbouring samples along the rows: robust against the few that a spike,
// an object or a row end makes, and blind to offsets between rows.
double noiseOf(const DataSet& d, int sensor)
{
    const size_t count = size_t(d.width) * size_t(d.height - 1);
    const size_t stride = std::max<size_t>(1, count / kNoiseSamples);
    std::vector<float> differences;
    differences.reserve(count / stride + 1);
    size_t k = 0;
    for (const Row& row : d.data[size_t(sensor)])
        for (size_t y = 1; y < row.size(); ++y, ++k)
            if (k % stride == 0)
                differences.push_back(std::abs(row[y] - row[y - 1]));
    if (differences.empty())
        return 0;
    // Neighbouring differences of white noise of σ spread with σ·√2.
    const double perDifference = 1.0 / std::sqrt(2.0);
    const double median = middle(differences.data(), differences.data() + differences.size());
    if (median > 0)
        return 1.4826 * median * perDifference;
    // Mostly equal neighbours (whole numbers, a quiet probe): the mean
    // difference still sees the steps that there are.
    double sum = 0;
    for (const float v : differences)
        sum += v;
    return 1.2533 * sum / double(differences.size()) * perDifference;
}

void despikeRow(Row& row, int halfWindow, float limit, qint64& replaced)
{
    const int n = int(row.size());
    const int window = std::min(2 * halfWindow + 1, n);
    thread_local Row original;
    original.assign(row.begin(), row.end());
    std::array<float, 2 * kMaxHalfWindow + 1> buffer;
    for (int i = 0; i < n; ++i) {
        const int a = std::clamp(i - halfWindow, 0, n - window);
        // A value beyond the limit from the median lies beyond it from more
        // than half of the others: half of them within it rule that out
        // without finding the median.
        int near = 0;
        for (int j = a; j < a + window && near < halfWindow; ++j)
            if (j != i && std::abs(original[size_t(j)] - original[size_t(i)]) <= limit)
                ++near;
        if (near == halfWindow && window == 2 * halfWindow + 1)
            continue;
        std::copy(original.begin() + a, original.begin() + a + window, buffer.begin());
        const float median = middle(buffer.data(), buffer.data() + window);
        const float deviation = std::abs(original[size_t(i)] - median);
        if (!(deviation > limit))
            continue;
        float largest = 0;
        float second = 0;
        for (int j = a; j < a + window; ++j) {
            if (j == i)
                continue;
            const float d = std::abs(original[size_t(j)] - median);
            if (d > largest) {
                second = largest;
                largest = d;
            } else if (d > second) {
                second = d;
            }
        }
        if (deviation > kIsolation * second) {
            row[size_t(i)] = median;
            ++replaced;
        }
    }
}

// Gaussian weights for offsets 0..radius of a standard deviation in cells.
std::vector<double> gaussian(double sigma, int cells)
{
    // Bounded in floating point: a field of tiny cells asks for a sigma of
    // billions of cells, which no int holds.
    const int radius = int(std::clamp(std::ceil(3 * sigma), 0.0, double(std::max(cells - 1, 0))));
    std::vector<double> weights(size_t(radius) + 1);
    for (int k = 0; k <= radius; ++k)
        weights[size_t(k)] = std::exp(-0.5 * (k / sigma) * (k / sigma));
    return weights;
}

// Where output cell i of n·factor cells lies among the n input cells, and
// the input cells (clamped to the grid) that it is computed from.
struct Tap
{
    std::array<int, 4> index;
    std::array<float, 4> weight;
};

std::vector<Tap> resamplingTaps(int n, int factor, bool cubic)
{
    std::vector<Tap> taps(size_t(n) * size_t(factor));
    for (size_t i = 0; i < taps.size(); ++i) {
        const double u = std::clamp((double(i) + 0.5) / factor - 0.5, 0.0, double(n - 1));
        const int i0 = std::clamp(int(std::floor(u)), 0, std::max(n - 2, 0));
        const double t = u - i0;
        Tap& tap = taps[i];
        if (!cubic || n < 2) {
            tap.index = {i0, std::min(i0 + 1, n - 1), i0, i0};
            tap.weight = {float(1 - t), float(t), 0, 0};
            continue;
        }
        // Catmull-Rom: passes through the samples, no wider than four cells.
        const double t2 = t * t, t3 = t2 * t;
        const std::array<double, 4> w{-0.5 * t3 + t2 - 0.5 * t, 1.5 * t3 - 2.5 * t2 + 1,
                                      -1.5 * t3 + 2 * t2 + 0.5 * t, 0.5 * t3 - 0.5 * t2};
        // Beyond an end the missing sample continues the cubic through the
        // last four (fewer where the row is shorter): the end intervals keep
        // the accuracy of the inner ones, where repeating the end sample
        // would flatten them.
        std::array<double, 4> folded{};
        std::array<int, 4> index{};
        int used = 0;
        const auto add = [&](int k, double weight) {
            for (int j = 0; j < used; ++j)
                if (index[size_t(j)] == k) {
                    folded[size_t(j)] += weight;
                    return;
                }
            index[size_t(used)] = k;
            folded[size_t(used++)] = weight;
        };
        for (int k = 0; k < 4; ++k) {
            const int at = i0 - 1 + k;
            const double weight = w[size_t(k)];
            if (at >= 0 && at < n) {
                add(at, weight);
            } else {
                // Mirror the extrapolation at whichever end was crossed.
                const int step = at < 0 ? 1 : -1;
                const int end = at < 0 ? 0 : n - 1;
                if (n >= 4) {
                    add(end, 4 * weight);
                    add(end + step, -6 * weight);
                    add(end + 2 * step, 4 * weight);
                    add(end + 3 * step, -weight);
                } else if (n == 3) {
                    add(end, 3 * weight);
                    add(end + step, -3 * weight);
                    add(end + 2 * step, weight);
                } else {
                    add(end, 2 * weight);
                    add(end + step, -weight);
                }
            }
        }
        for (int j = 0; j < 4; ++j) {
            tap.index[size_t(j)] = j < used ? index[size_t(j)] : index[0];
            tap.weight[size_t(j)] = j < used ? float(folded[size_t(j)]) : 0.0f;
        }
    }
    return taps;
}

float resample(const Tap& tap, const float* values, size_t stride)
{
    double sum = 0;
    for (size_t k = 0; k < 4; ++k)
        sum += double(tap.weight[k]) * values[size_t(tap.index[k]) * stride];
    return finite(sum);
}

} // namespace

qint64 replaceNonFinite(DataSet& d)
{
    qint64 replaced = 0;
    std::vector<float> sensorValues;
    for (int s = 0; s < d.nSensors; ++s) {
        float sensorMedian = 0;
        bool sensorKnown = false;
        for (Row& row : d.data[size_t(s)]) {
            Row finiteValues;
            for (const float v : row)
                if (std::isfinite(v))
                    finiteValues.push_back(v);
            if (finiteValues.size() == row.size())
                continue;
            float fill = 0;
            if (!finiteValues.empty()) {
                fill = middle(finiteValues.data(), finiteValues.data() + finiteValues.size());
            } else {
                if (!sensorKnown) {
                    sensorValues.clear();
                    for (const Row& r : d.data[size_t(s)])
                        for (const float v : r)
                            if (std::isfinite(v))
                                sensorValues.push_back(v);
                    if (!sensorValues.empty())
                        sensorMedian =
                            middle(sensorValues.data(), sensorValues.data() + sensorValues.size());
                    sensorKnown = true;
                }
                fill = sensorMedian;
            }
            for (float& v : row) {
                if (!std::isfinite(v)) {
                    v = fill;
                    ++replaced;
                }
            }
        }
    }
    return replaced;
}

qint64 despike(DataSet& d, double threshold, int halfWindow)
{
    if (!d.hasValues() || d.height < 3)
        return 0;
    halfWindow = std::clamp(halfWindow, 1, kMaxHalfWindow);
    qint64 replaced = 0;
    for (int s = 0; s < d.nSensors; ++s) {
        const double noise = noiseOf(d, s);
        if (!(noise > 0))
            continue; // every row is flat
        const float limit = finite(threshold * noise);
        std::vector<Row>& rows = d.data[size_t(s)];
#pragma omp parallel for schedule(static) reduction(+ : replaced)
        for (int x = 0; x < d.width; ++x)
            despikeRow(rows[size_t(x)], halfWindow, limit, replaced);
    }
    return replaced;
}

void destripe(DataSet& d)
{
    if (!d.hasValues())
        return;
    const float unlimited = std::numeric_limits<float>::infinity();
    for (int s = 0; s < d.nSensors; ++s) {
        std::vector<Row>& rows = d.data[size_t(s)];
        // The field's own course along the rows (a drift, a slope) is the
        // same for every row: each row's level is measured against it. The
        // second pass measures against the course of the levelled rows and
        // leaves out the samples far from it, such as those of an object,
        // which would pull the level of their row.
        Row profile(size_t(d.height));
        std::vector<float> offsets(size_t(d.width), 0);
        float limit = unlimited;
        // A few hundred rows tell the course along the rows as well as all.
        const int rowStride = std::max(1, d.width / kProfileRows);
        for (int pass = 0; pass < 2; ++pass) {
#pragma omp parallel for schedule(static)
            for (int y = 0; y < d.height; ++y) {
                thread_local Row across;
                across.clear();
                for (int x = 0; x < d.width; x += rowStride)
                    across.push_back(rows[size_t(x)][size_t(y)] - offsets[size_t(x)]);
                profile[size_t(y)] = middle(across.data(), across.data() + across.size());
            }
            if (pass == 1) {
                std::vector<float> deviations;
                const size_t stride =
                    std::max<size_t>(1, size_t(d.width) * size_t(d.height) / kNoiseSamples);
                for (size_t i = 0; i < size_t(d.width) * size_t(d.height); i += stride) {
                    const size_t x = i / size_t(d.height), y = i % size_t(d.height);
                    deviations.push_back(std::abs(rows[x][y] - offsets[x] - profile[y]));
                }
                const float spread =
                    middle(deviations.data(), deviations.data() + deviations.size());
                limit = spread > 0 ? 3 * 1.4826f * spread : unlimited;
            }
#pragma omp parallel for schedule(static)
            for (int x = 0; x < d.width; ++x) {
                thread_local Row residuals;
                residuals.clear();
                const Row& row = rows[size_t(x)];
                for (int y = 0; y < d.height; ++y) {
                    const float r = row[size_t(y)] - profile[size_t(y)];
                    if (std::abs(r - offsets[size_t(x)]) <= limit)
                        residuals.push_back(r);
                }
                if (residuals.empty())
                    for (int y = 0; y < d.height; ++y)
                        residuals.push_back(row[size_t(y)] - profile[size_t(y)]);
                offsets[size_t(x)] = middle(residuals.data(), residuals.data() + residuals.size());
            }
        }
        double level = 0;
        for (const float offset : offsets)
            level += offset;
        level /= d.width;
#pragma omp parallel for schedule(static)
        for (int x = 0; x < d.width; ++x) {
            const double shift = level - offsets[size_t(x)];
            for (float& v : rows[size_t(x)])
                v = finite(v + shift);
        }
    }
}

qint64 clip(DataSet& d, double k)
{
    if (!d.hasValues())
        return 0;
    qint64 clipped = 0;
    const double cells = double(d.width) * d.height;
    for (int s = 0; s < d.nSensors; ++s) {
        std::vector<Row>& rows = d.data[size_t(s)];
        double sum = 0;
#pragma omp parallel for schedule(static) reduction(+ : sum)
        for (int x = 0; x < d.width; ++x)
            for (const float v : rows[size_t(x)])
                sum += v;
        const double mean = sum / cells;
        double squares = 0;
#pragma omp parallel for schedule(static) reduction(+ : squares)
        for (int x = 0; x < d.width; ++x)
            for (const float v : rows[size_t(x)])
                squares += (v - mean) * (v - mean);
        const double sigma = std::sqrt(squares / cells);
        const float low = finite(mean - k * sigma);
        const float high = finite(mean + k * sigma);
#pragma omp parallel for schedule(static) reduction(+ : clipped)
        for (int x = 0; x < d.width; ++x) {
            for (float& v : rows[size_t(x)]) {
                if (v < low || v > high) {
                    v = std::clamp(v, low, high);
                    ++clipped;
                }
            }
        }
    }
    return clipped;
}

void detrend(DataSet& d)
{
    if (!d.hasValues())
        return;
    // On a full grid the offsets across and along are independent of each
    // other, so each slope is fitted on its own.
    const double xMean = (d.width - 1) / 2.0;
    const double yMean = (d.height - 1) / 2.0;
    double xSquares = 0, ySquares = 0;
    for (int x = 0; x < d.width; ++x)
        xSquares += (x - xMean) * (x - xMean) * d.height;
    for (int y = 0; y < d.height; ++y)
        ySquares += (y - yMean) * (y - yMean) * d.width;
    for (int s = 0; s < d.nSensors; ++s) {
        std::vector<Row>& rows = d.data[size_t(s)];
        double xSum = 0, ySum = 0;
#pragma omp parallel for schedule(static) reduction(+ : xSum, ySum)
        for (int x = 0; x < d.width; ++x) {
            double rowSum = 0;
            const Row& row = rows[size_t(x)];
            for (int y = 0; y < d.height; ++y) {
                rowSum += row[size_t(y)];
                ySum += (y - yMean) * row[size_t(y)];
            }
            xSum += (x - xMean) * rowSum;
        }
        const double xSlope = xSquares > 0 ? xSum / xSquares : 0;
        const double ySlope = ySquares > 0 ? ySum / ySquares : 0;
#pragma omp parallel for schedule(static)
        for (int x = 0; x < d.width; ++x) {
            Row& row = rows[size_t(x)];
            const double across = xSlope * (x - xMean);
            for (int y = 0; y < d.height; ++y)
                row[size_t(y)] = finite(row[size_t(y)] - across - ySlope * (y - yMean));
        }
    }
}

void smooth(DataSet& d, double radiusMetres)
{
    if (!d.hasValues() || !(radiusMetres > 0))
        return;
    // Below a tenth of a cell the Gaussian leaves the values as they are.
    const double sigmaX = radiusMetres / rowSpacing(d);
    const double sigmaY = radiusMetres / sampleSpacing(d);
    if (sigmaY > 0.1) {
        const GaussianSmoother along(gaussian(sigmaY, d.height), d.height);
        const int rows = d.nSensors * d.width;
#pragma omp parallel for schedule(dynamic)
        for (int i = 0; i < rows; ++i)
            along.apply(d.data[size_t(i / d.width)][size_t(i % d.width)].data());
    }
    if (sigmaX > 0.1 && d.width > 1) {
        const std::vector<double> w = gaussian(sigmaX, d.width);
        const int radius = int(w.size()) - 1;
        if (radius > GaussianSmoother::kDirectRadius) {
            // Across the rows: sample by sample, gathered into lines a
            // block of samples at a time.
            constexpr int kBlock = 16;
            const GaussianSmoother across(w, d.width);
            const size_t width = size_t(d.width);
            for (int s = 0; s < d.nSensors; ++s) {
                std::vector<Row>& rows = d.data[size_t(s)];
#pragma omp parallel for schedule(dynamic)
                for (int y0 = 0; y0 < d.height; y0 += kBlock) {
                    const int count = std::min(kBlock, d.height - y0);
                    thread_local Row lines;
                    lines.resize(size_t(count) * width);
                    for (size_t x = 0; x < width; ++x)
                        for (int j = 0; j < count; ++j)
                            lines[size_t(j) * width + x] = rows[x][size_t(y0 + j)];
                    for (int j = 0; j < count; ++j)
                        across.apply(lines.data() + size_t(j) * width);
                    for (size_t x = 0; x < width; ++x)
                        for (int j = 0; j < count; ++j)
                            rows[x][size_t(y0 + j)] = lines[size_t(j) * width + x];
                }
            }
            return;
        }
        for (int s = 0; s < d.nSensors; ++s) {
            const std::vector<Row> original = d.data[size_t(s)];
            std::vector<Row>& rows = d.data[size_t(s)];
#pragma omp parallel for schedule(static)
            for (int x = 0; x < d.width; ++x) {
                std::vector<double> sum(size_t(d.height), 0.0);
                double weights = 0;
                for (int k = std::max(-radius, -x); k <= std::min(radius, d.width - 1 - x); ++k) {
                    const double wk = w[size_t(std::abs(k))];
                    const Row& source = original[size_t(x + k)];
                    for (int y = 0; y < d.height; ++y)
                        sum[size_t(y)] += wk * source[size_t(y)];
                    weights += wk;
                }
                Row& row = rows[size_t(x)];
                for (int y = 0; y < d.height; ++y)
                    row[size_t(y)] = finite(sum[size_t(y)] / weights);
            }
        }
    }
}

void interpolate(DataSet& d, int along, int across, bool cubic)
{
    if (!d.hasValues() || along < 1 || across < 1 || (along == 1 && across == 1))
        return;
    const int height = d.height * along;
    const int width = d.width * across;
    const std::vector<Tap> alongTaps = resamplingTaps(d.height, along, cubic);
    const std::vector<Tap> acrossTaps = resamplingTaps(d.width, across, cubic);
    std::vector<std::vector<Row>> data(size_t(d.nSensors));
    for (int s = 0; s < d.nSensors; ++s) {
        // Along each row first, then across the rows.
        std::vector<Row> rows(size_t(d.width), Row(size_t(height)));
        const std::vector<Row>& source = d.data[size_t(s)];
#pragma omp parallel for schedule(static)
        for (int x = 0; x < d.width; ++x)
            for (int y = 0; y < height; ++y)
                rows[size_t(x)][size_t(y)] =
                    resample(alongTaps[size_t(y)], source[size_t(x)].data(), 1);
        std::vector<Row>& out = data[size_t(s)];
        out.assign(size_t(width), Row(size_t(height)));
#pragma omp parallel for schedule(static)
        for (int x = 0; x < width; ++x) {
            const Tap& tap = acrossTaps[size_t(x)];
            for (int y = 0; y < height; ++y) {
                double sum = 0;
                for (size_t k = 0; k < 4; ++k)
                    sum += double(tap.weight[k]) * rows[size_t(tap.index[k])][size_t(y)];
                out[size_t(x)][size_t(y)] = finite(sum);
            }
        }
    }
    if (across > 1 && (d.probeType == 1 || d.probeType == 2)) {
        d.fieldWidth = d.effectiveFieldWidth();
        d.probeType = 0;
    }
    d.data = std::move(data);
    d.width = width;
    d.height = height;
}

void updateRange(DataSet& d)
{
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();
    const int rows = d.hasValues() ? d.nSensors * d.width : 0;
#pragma omp parallel for schedule(static) reduction(min : low) reduction(max : high)
    for (int i = 0; i < rows; ++i) {
        for (const float v : d.data[size_t(i / d.width)][size_t(i % d.width)]) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    d.dataMin = low;
    d.dataMax = high;
}

double rowSpacing(const DataSet& d)
{
    const double spacing = d.width > 0 ? d.effectiveFieldWidth() / d.width : 0;
    return std::isfinite(spacing) && spacing > 0 ? spacing : 1;
}

double sampleSpacing(const DataSet& d)
{
    const double spacing = d.height > 0 ? d.fieldLength / d.height : 0;
    return std::isfinite(spacing) && spacing > 0 ? spacing : 1;
}

} // namespace FieldFilters
