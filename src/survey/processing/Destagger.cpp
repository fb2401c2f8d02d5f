#include "survey/processing/Destagger.h"

#include "datasets/DataSet.h"
#include "recording/analysis/RowMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Destagger {

namespace {

// Pairs of rows enough to find the stagger of any field.
constexpr int kMaxPairs = 512;
constexpr int kLargestShift = 32;
// Gradients beyond this many noise levels saturate.
constexpr double kSaturation = 8;

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    const auto middle = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle;
}

// Mean of all sensors at every sample of row x: one probe, one stagger.
std::vector<double> meanRow(const DataSet& d, int x)
{
    std::vector<double> row(size_t(d.height), 0.0);
    for (int s = 0; s < d.nSensors; ++s) {
        const std::vector<float>& values = d.data[size_t(s)][size_t(x)];
        for (int y = 0; y < d.height; ++y)
            if (std::isfinite(values[size_t(y)]))
                row[size_t(y)] += values[size_t(y)];
    }
    for (double& v : row)
        v /= d.nSensors;
    return row;
}

// Gradient along the row by central differences; the ends stay 0.
std::vector<double> gradient(const std::vector<double>& row)
{
    std::vector<double> g(row.size(), 0.0);
    for (size_t y = 1; y + 1 < row.size(); ++y)
        g[y] = 0.5 * (row[y + 1] - row[y - 1]);
    return g;
}

// Catmull-Rom interpolation at a fractional index; the ends continue flat.
float sampleAt(const std::vector<float>& row, double at)
{
    const int n = int(row.size());
    const int i = int(std::floor(at));
    const double t = at - i;
    auto v = [&](int k) { return double(row[size_t(std::clamp(k, 0, n - 1))]); };
    const double p0 = v(i - 1), p1 = v(i), p2 = v(i + 1), p3 = v(i + 2);
    const double value =
        p1 +
        0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
    constexpr double top = std::numeric_limits<float>::max();
    return float(std::clamp(value, -top, top));
}

} // namespace

bool walkedForward(const DataSet& d, int x)
{
    const int corner = d.walkingDirection >= 0 && d.walkingDirection <= 3 ? d.walkingDirection : 0;
    // Rows are placed from the start corner's side: corners 2 and 3 fill the grid from its end.
    const int walked = corner <= 1 ? x : d.width - 1 - x;
    return !RowMath::walkedFromBottom(corner, d.parallel, walked);
}

int maxShift(int samples)
{
    return std::clamp((samples - 8) / 6, 0, kLargestShift);
}

std::optional<double> estimate(const DataSet& d, const std::atomic<bool>* cancel)
{
    const int range = maxShift(d.height);
    if (d.parallel || d.width < 2 || d.nSensors <= 0 || range < 1)
        return std::nullopt;
    // Gradients of the rows walked forward (f) and back (b) in each pair.
    const int pairs = d.width - 1;
    const int stride = std::max(1, (pairs + kMaxPairs - 1) / kMaxPairs);
    std::vector<std::pair<std::vector<double>, std::vector<double>>> gradients;
    for (int x = 0; x < pairs; x += stride) {
        if (cancel && cancel->load())
            return std::nullopt;
        if (walkedForward(d, x) == walkedForward(d, x + 1))
            continue; // not a zig-zag pair
        std::vector<double> a = gradient(meanRow(d, x));
        std::vector<double> b = gradient(meanRow(d, x + 1));
        if (!walkedForward(d, x))
            std::swap(a, b);
        gradients.emplace_back(std::move(a), std::move(b));
    }
    if (gradients.empty())
        return std::nullopt;
    // For a shift k the forward row at u + k/2 is compared with the backward
    // row at u - k/2, over the same places u for every k, so that no k gains
    // by leaving part of an object out. The places lie a quarter sample off
    // the samples: both rows are then interpolated alike at every k, and no
    // k gains by the smoothing of interpolation either.
    const int first = range / 2 + 2;
    const int last = d.height - 3 - range / 2 - 1;
    if (last - first < 4)
        return std::nullopt;
    const auto at = [](const std::vector<double>& g, double u) {
        const int i = int(std::floor(u));
        const double t = u - i;
        return (1 - t) * g[size_t(i)] + t * g[size_t(i + 1)];
    };
    // Gradients far beyond the noise saturate: a strong object then counts
    // no more than a weak one, and rows that see it at different strengths
    // still match where it lies.
    std::vector<double> magnitudes;
    double largest = 0;
    for (const auto& [f, b] : gradients)
        for (int j = first; j <= last; ++j) {
            magnitudes.push_back(std::abs(f[size_t(j)]));
            magnitudes.push_back(std::abs(b[size_t(j)]));
            largest = std::max({largest, std::abs(f[size_t(j)]), std::abs(b[size_t(j)])});
        }
    if (!(largest > 0))
        return std::nullopt; // a flat field shows no stagger
    const double noise = std::max(1.4826 * median(magnitudes), 1e-9 * largest);
    const double saturation = kSaturation * noise;
    for (auto& [f, b] : gradients)
        for (std::vector<double>* g : {&f, &b})
            for (double& v : *g)
                v = saturation * std::tanh(v / saturation);
    std::vector<double> cost(size_t(2 * range + 1), 0.0);
    for (const auto& [f, b] : gradients) {
        if (cancel && cancel->load())
            return std::nullopt;
        for (int k = -range; k <= range; ++k) {
            double sum = 0;
            for (int j = first; j <= last; ++j) {
                const double r = at(f, j + 0.25 + 0.5 * k) - at(b, j + 0.25 - 0.5 * k);
                sum += r * r;
            }
            cost[size_t(k + range)] += sum;
        }
    }
    const auto best = std::min_element(cost.begin(), cost.end());
    const int k = int(best - cost.begin()) - range;
    double fraction = 0;
    if (k > -range && k < range) {
        const double left = cost[size_t(k + range - 1)];
        const double middle = *best;
        const double right = cost[size_t(k + range + 1)];
        const double curvature = left - 2 * middle + right;
        if (curvature > 0)
            fraction = std::clamp(0.5 * (left - right) / curvature, -0.5, 0.5);
    }
    return k + fraction;
}

void apply(DataSet& d, double stagger)
{
    if (d.parallel || !d.hasValues() || !std::isfinite(stagger) || stagger == 0)
        return;
    std::vector<float> original;
    for (int x = 0; x < d.width; ++x) {
        // A forward row shows each place half the stagger further on: take it from there.
        const double shift = walkedForward(d, x) ? 0.5 * stagger : -0.5 * stagger;
        for (int s = 0; s < d.nSensors; ++s) {
            std::vector<float>& row = d.data[size_t(s)][size_t(x)];
            original = row;
            for (int y = 0; y < d.height; ++y)
                row[size_t(y)] = sampleAt(original, y + shift);
        }
    }
}

} // namespace Destagger
