#include "survey/location/AnomalyDetector.h"

#include "datasets/DataSet.h"
#include "survey/processing/FieldFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Median absolute deviation to standard deviation for normal noise.
constexpr double kMadToSigma = 1.4826;
// Peaks closer than this (metres) are one anomaly unless both stand out.
constexpr double kPeakSeparation = 0.5;
// The ring of opposite sign around an object: weaker than this share of it
// and within this many of its radii (plus half a metre).
constexpr double kSideLobeShare = 0.1;
constexpr double kSideLobeRadii = 5;
// Anomalies that noise alone may give per field, on average.
constexpr double kFalsePerField = 0.1;

// Values of a grid, column (walked row) x at x * rows + y. NaN where none.
struct Grid
{
    int columns = 0;
    int rows = 0;
    double cellAcross = 1; // metres
    double cellAlong = 1;
    std::vector<double> values;

    double& at(int x, int y) { return values[size_t(x) * size_t(rows) + size_t(y)]; }
    double at(int x, int y) const { return values[size_t(x) * size_t(rows) + size_t(y)]; }
    double across(int x) const { return (x + 0.5) * cellAcross; }
    double along(int y) const { return (y + 0.5) * cellAlong; }
};

double median(std::vector<double> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double d) { return !std::isfinite(d); }),
            v.end());
    if (v.empty())
        return kNaN;
    const auto mid = v.begin() + long(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

double robustSigma(const std::vector<double>& v)
{
    const double m = median(v);
    std::vector<double> deviations;
    deviations.reserve(v.size());
    for (const double d : v)
        if (std::isfinite(d))
            deviations.push_back(std::abs(d - m));
    const double mad = median(std::move(deviations));
    return std::isfinite(mad) ? kMadToSigma * mad : 0;
}

Grid gridOf(const DataSet& ds, int sensor)
{
    Grid g;
    g.columns = ds.width;
    g.rows = ds.height;
    g.cellAcross = ds.effectiveFieldWidth() / ds.width;
    g.cellAlong = ds.fieldLength / ds.height;
    if (!(g.cellAcross > 0) || !std::isfinite(g.cellAcross))
        g.cellAcross = 1;
    if (!(g.cellAlong > 0) || !std::isfinite(g.cellAlong))
        g.cellAlong = 1;
    g.values.assign(size_t(g.columns) * size_t(g.rows), kNaN);
    const bool all = sensor < 0 || sensor >= ds.nSensors;
    for (int x = 0; x < g.columns; ++x) {
        for (int y = 0; y < g.rows; ++y) {
            double sum = 0;
            int n = 0;
            for (int s = all ? 0 : sensor; s < (all ? ds.nSensors : sensor + 1); ++s) {
                const double v = ds.data[size_t(s)][size_t(x)][size_t(y)];
                if (std::isfinite(v)) {
                    sum += v;
                    ++n;
                }
            }
            if (n > 0)
                g.at(x, y) = sum / n;
        }
    }
    return g;
}

// Takes away the plane a + b across + c along, fitted to the cells that are
// not far off it, so that objects do not tilt it.
void removeTrend(Grid& g)
{
    double sigma = std::numeric_limits<double>::infinity();
    double a = 0, b = 0, c = 0;
    for (int pass = 0; pass < 2; ++pass) {
        double m[3][4] = {};
        for (int x = 0; x < g.columns; ++x) {
            for (int y = 0; y < g.rows; ++y) {
                const double v = g.at(x, y);
                if (!std::isfinite(v) || std::abs(v - a - b * g.across(x) - c * g.along(y)) > sigma)
                    continue;
                const double row[4] = {1, g.across(x), g.along(y), v};
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 4; ++j)
                        m[i][j] += row[i] * row[j];
            }
        }
        // Gaussian elimination with pivoting; a singular system (one row or
        // one sample per row) keeps the part it can determine.
        int order[3] = {0, 1, 2};
        double solution[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            int pivot = k;
            for (int i = k + 1; i < 3; ++i)
                if (std::abs(m[order[i]][k]) > std::abs(m[order[pivot]][k]))
                    pivot = i;
            std::swap(order[k], order[pivot]);
            const double p = m[order[k]][k];
            if (std::abs(p) < 1e-12 * (1 + std::abs(m[0][0])))
                continue;
            for (int i = k + 1; i < 3; ++i) {
                const double f = m[order[i]][k] / p;
                for (int j = k; j < 4; ++j)
                    m[order[i]][j] -= f * m[order[k]][j];
            }
        }
        for (int k = 2; k >= 0; --k) {
            const double p = m[order[k]][k];
            if (std::abs(p) < 1e-12 * (1 + std::abs(m[0][0])))
                continue;
            double r = m[order[k]][3];
            for (int j = k + 1; j < 3; ++j)
                r -= m[order[k]][j] * solution[j];
            solution[k] = r / p;
        }
        a = solution[0];
        b = solution[1];
        c = solution[2];
        std::vector<double> residuals;
        residuals.reserve(g.values.size());
        for (int x = 0; x < g.columns; ++x)
            for (int y = 0; y < g.rows; ++y)
                residuals.push_back(g.at(x, y) - a - b * g.across(x) - c * g.along(y));
        sigma = 3 * robustSigma(residuals);
        if (!(sigma > 0))
            break;
    }
    for (int x = 0; x < g.columns; ++x)
        for (int y = 0; y < g.rows; ++y)
            g.at(x, y) -= a + b * g.across(x) + c * g.along(y);
}

// The grid as a dataset of one sensor, for the processing steps.
DataSet toDataSet(const Grid& g)
{
    DataSet d(QString(), {}, {}, g.columns, g.rows, 0, 0, 1, 0, 0);
    d.fieldWidth = g.cellAcross * g.columns;
    d.fieldLength = g.cellAlong * g.rows;
    for (int x = 0; x < g.columns; ++x)
        for (int y = 0; y < g.rows; ++y)
            d.data[0][size_t(x)][size_t(y)] = float(g.at(x, y));
    return d;
}

// The dataset's values back into the grid, leaving cells without a value so.
void fromDataSet(const DataSet& d, Grid& g)
{
    for (int x = 0; x < g.columns; ++x)
        for (int y = 0; y < g.rows; ++y)
            if (std::isfinite(g.at(x, y)))
                g.at(x, y) = d.data[0][size_t(x)][size_t(y)];
}

// For each cell with a value, whether it stands out most among the cells of
// its sign within nx columns and ny rows around it, ties going to the first
// cell (by column, then row): the peaks. Sliding maxima along the columns
// and then across them, so that the cost does not grow with the window,
// which spans thousands of cells where they are a fraction of a millimetre.
std::vector<bool> strongestAround(const Grid& g, int nx, int ny)
{
    const size_t cells = g.values.size();
    std::vector<bool> result(cells, false);
    if (cells == 0)
        return result;
    const size_t rows = size_t(g.rows);
    struct Ranked
    {
        double key;
        std::uint32_t cell;
    };
    // Whether a ranks below b: a lower key, or the same at a later cell.
    const auto below = [](const Ranked& a, const Ranked& b) {
        return a.key < b.key || (a.key == b.key && a.cell > b.cell);
    };
    // Replaces each entry of a line by the best within radius of it.
    const auto slidingBest = [&below](std::vector<Ranked>& line, int radius) {
        thread_local std::vector<int> window;
        thread_local std::vector<Ranked> out;
        const int n = int(line.size());
        window.clear();
        out.resize(line.size());
        size_t head = 0;
        for (int p = 0; p < n + radius; ++p) {
            if (p < n) {
                while (window.size() > head && below(line[size_t(window.back())], line[size_t(p)]))
                    window.pop_back();
                window.push_back(p);
            }
            const int centre = p - radius;
            if (centre < 0)
                continue;
            while (window[head] < centre - radius)
                ++head;
            out[size_t(centre)] = line[size_t(window[head])];
        }
        line.swap(out);
    };
    std::vector<std::uint32_t> best(cells);
    std::vector<std::uint8_t> strongest(cells);
    for (const double sign : {1.0, -1.0}) {
        const auto key = [&](std::uint32_t cell) {
            const double v = g.values[cell];
            return std::isfinite(v) ? sign * v : -HUGE_VAL;
        };
#pragma omp parallel for schedule(static)
        for (int x = 0; x < g.columns; ++x) {
            thread_local std::vector<Ranked> line;
            line.resize(rows);
            const size_t first = size_t(x) * rows;
            for (size_t y = 0; y < rows; ++y)
                line[y] = {key(std::uint32_t(first + y)), std::uint32_t(first + y)};
            slidingBest(line, ny);
            for (size_t y = 0; y < rows; ++y)
                best[first + y] = line[y].cell;
        }
        // Across the columns a block of rows at a time: the cells of one row
        // lie a whole column apart, those of a block share cache lines.
        constexpr int kBlock = 16;
#pragma omp parallel for schedule(static)
        for (int y0 = 0; y0 < g.rows; y0 += kBlock) {
            const int count = std::min(kBlock, g.rows - y0);
            thread_local std::vector<Ranked> block;
            thread_local std::vector<Ranked> line;
            block.resize(size_t(count) * size_t(g.columns));
            for (int x = 0; x < g.columns; ++x)
                for (int k = 0; k < count; ++k) {
                    const std::uint32_t cell = best[size_t(x) * rows + size_t(y0 + k)];
                    block[size_t(k) * size_t(g.columns) + size_t(x)] = {key(cell), cell};
                }
            for (int k = 0; k < count; ++k) {
                const auto begin = block.begin() + long(k) * g.columns;
                line.assign(begin, begin + g.columns);
                slidingBest(line, nx);
                std::copy(line.begin(), line.end(), begin);
            }
            for (int x = 0; x < g.columns; ++x)
                for (int k = 0; k < count; ++k) {
                    const size_t here = size_t(x) * rows + size_t(y0 + k);
                    strongest[here] =
                        block[size_t(k) * size_t(g.columns) + size_t(x)].cell == here &&
                        sign * g.values[here] > 0;
                }
        }
        for (size_t i = 0; i < cells; ++i)
            if (strongest[i])
                result[i] = true;
    }
    return result;
}

} // namespace

std::vector<Anomaly> AnomalyDetector::detect(const DataSet& ds)
{
    m_noise = 0;
    if (!ds.hasValues() || ds.data.size() < size_t(ds.nSensors))
        return {};
    // Row offsets go first (each row to the field's level), then the trend
    // (a plane that objects do not tilt), then a little noise.
    Grid s = gridOf(ds, m_sensor);
    DataSet steps = toDataSet(s);
    FieldFilters::replaceNonFinite(steps);
    FieldFilters::destripe(steps);
    fromDataSet(steps, s);
    removeTrend(s);
    steps = toDataSet(s);
    FieldFilters::replaceNonFinite(steps);
    FieldFilters::smooth(steps, m_smoothing);
    fromDataSet(steps, s);

    double largest = 0;
    for (const double v : s.values)
        if (std::isfinite(v))
            largest = std::max(largest, std::abs(v));
    m_noise = robustSigma(s.values);
    // Noise alone reaches higher somewhere the larger the field is against
    // the size of a smoothed noise bump: the threshold never drops below the
    // level that noise peaks pass in one field out of ten (the expected
    // number of maxima of a smooth random field above u per bump area is
    // (4 ln 2) u exp(-u^2 / 2) / (2 pi)^(3/2), twice for both signs).
    const double bump = 2.355 * std::sqrt(2.0) * m_smoothing;
    const auto cells =
        std::count_if(s.values.begin(), s.values.end(), [](double v) { return std::isfinite(v); });
    const double bumps = double(cells) * s.cellAcross * s.cellAlong /
                         (std::max(bump, s.cellAcross) * std::max(bump, s.cellAlong));
    const double perLevel = 2 * bumps * 4 * std::log(2.0) / std::pow(2 * M_PI, 1.5);
    double multiple = m_threshold;
    for (int i = 0; i < 6; ++i)
        multiple = std::sqrt(std::max(0.0, 2 * std::log(perLevel * multiple / kFalsePerField)));
    multiple = std::max(m_threshold, multiple);
    // A field without noise still must not turn rounding into anomalies.
    const double threshold = multiple * std::max(m_noise, 1e-6 * largest);
    if (!(largest > threshold))
        return {};

    struct Peak
    {
        int x, y;
        double value;
    };
    std::vector<Peak> peaks;
    // In cells, bounded by the grid before the conversion to int.
    const auto window = [](double cell, int cells) {
        return int(std::clamp(std::round(kPeakSeparation / cell), 1.0, double(std::max(cells, 1))));
    };
    const int nx = window(s.cellAcross, s.columns);
    const int ny = window(s.cellAlong, s.rows);
    const std::vector<bool> strongest = strongestAround(s, nx, ny);
    for (int x = 0; x < s.columns; ++x)
        for (int y = 0; y < s.rows; ++y) {
            const double v = s.at(x, y);
            if (std::abs(v) > threshold && strongest[size_t(x) * size_t(s.rows) + size_t(y)])
                peaks.push_back({x, y, v});
        }
    std::sort(peaks.begin(), peaks.end(),
              [](const Peak& a, const Peak& b) { return std::abs(a.value) > std::abs(b.value); });

    std::vector<int> owner(s.values.size(), -1);
    std::vector<Anomaly> found;
    std::vector<size_t> stack;
    for (const Peak& p : peaks) {
        const size_t start = size_t(p.x) * size_t(s.rows) + size_t(p.y);
        if (owner[start] >= 0)
            continue; // inside a stronger anomaly's top
        const double pAcross = s.across(p.x), pAlong = s.along(p.y);
        const bool sideLobe = std::any_of(found.begin(), found.end(), [&](const Anomaly& a) {
            return a.strength * p.value < 0 &&
                   std::abs(p.value) < kSideLobeShare * std::abs(a.strength) &&
                   std::hypot(a.across - pAcross, a.along - pAlong) <=
                       kSideLobeRadii * a.radius + 0.5;
        });
        if (sideLobe)
            continue;
        // The connected area above half the peak, not reaching above it.
        const int id = int(found.size());
        const double sign = p.value > 0 ? 1 : -1;
        const double half = std::abs(p.value) / 2;
        double weight = 0, sumAcross = 0, sumAlong = 0;
        size_t cells = 0;
        stack.assign(1, start);
        owner[start] = id;
        while (!stack.empty()) {
            const size_t c = stack.back();
            stack.pop_back();
            const int x = int(c / size_t(s.rows)), y = int(c % size_t(s.rows));
            const double w = sign * s.values[c];
            weight += w;
            sumAcross += w * s.across(x);
            sumAlong += w * s.along(y);
            ++cells;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= s.columns || n[1] >= s.rows)
                    continue;
                const size_t k = size_t(n[0]) * size_t(s.rows) + size_t(n[1]);
                const double v = sign * s.values[k];
                if (owner[k] < 0 && v >= half && v <= sign * p.value) {
                    owner[k] = id;
                    stack.push_back(k);
                }
            }
        }
        Anomaly a;
        a.strength = p.value;
        a.across = sumAcross / weight;
        a.along = sumAlong / weight;
        a.x = std::clamp(int(a.across / s.cellAcross), 0, s.columns - 1);
        a.y = std::clamp(int(a.along / s.cellAlong), 0, s.rows - 1);
        a.radius = std::sqrt(double(cells) * s.cellAcross * s.cellAlong / M_PI);
        found.push_back(a);
    }
    for (size_t i = 0; i < found.size(); ++i)
        found[i].rank = int(i) + 1;
    return found;
}
