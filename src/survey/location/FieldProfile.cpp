/*
 * Samples a dataset along a straight segment given in grid-cell coordinates and marks where the
 * segment passes anomalies. line clips the segment to the box of cell centres and measures its
 * length in metres using the row and sample spacing. It then samples every sensor bilinearly at
 * evenly spaced points and averages the sensors at each point. Anomalies near the segment become
 * crossings, sorted by distance. row samples one grid column from first to last sample, and cellAt
 * maps a distance in metres back to a cell position on the clipped segment.
 */
#include "survey/location/FieldProfile.h"

#include "datasets/DataSet.h"
#include "survey/processing/FieldFilters.h"

#include <algorithm>
#include <cmath>

namespace {

// Bilinear value of a sensor at a fractional cell inside the grid.
double valueAt(const DataSet& d, int sensor, double x, double y)
{
    // Points at or beyond the edges take the edge cells' values; the min on x0 only matters when x
    // is exactly width - 1.
    x = std::clamp(x, 0.0, double(d.width - 1));
    y = std::clamp(y, 0.0, double(d.height - 1));
    const int x0 = std::min(int(x), d.width - 1);
    const int y0 = std::min(int(y), d.height - 1);
    const int x1 = std::min(x0 + 1, d.width - 1);
    const int y1 = std::min(y0 + 1, d.height - 1);
    const double tx = x - x0;
    const double ty = y - y0;
    const auto& rows = d.data[size_t(sensor)];
    const auto v = [&](int cx, int cy) {
        const double value = rows[size_t(cx)][size_t(cy)];
        // A missing value counts as 0, so a gap pulls the curve toward zero instead of making it
        // NaN.
        return std::isfinite(value) ? value : 0.0;
    };
    return (1 - tx) * ((1 - ty) * v(x0, y0) + ty * v(x0, y1)) +
           tx * ((1 - ty) * v(x1, y0) + ty * v(x1, y1));
}

// Clips the segment a→b to the box [lo, hi]² per axis (Liang–Barsky); false
// when nothing of it lies inside.
bool clip(QPointF& a, QPointF& b, const QPointF& lo, const QPointF& hi)
{
    // t0 and t1 bound the part of a→b inside the box. For example, a = (-2, 0) and b = (2, 0) in
    // [0, 4]² give t0 = 0.5 and t1 = 1, so a moves to (0, 0).
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - lo.x(), hi.x() - a.x(), a.y() - lo.y(), hi.y() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies wholly outside when its start is outside.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // An empty parameter range means the segment misses the box.
    if (t0 > t1)
        return false;
    // Keeps the original start because a is overwritten before b is computed from it.
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

} // namespace

QPointF FieldProfile::cellAt(double metres) const
{
    // A default or zero-length profile maps every distance to its start.
    if (!(length > 0))
        return from;
    const double t = std::clamp(metres / length, 0.0, 1.0);
    return from + t * (to - from);
}

FieldProfile FieldProfile::line(const DataSet& d, QPointF from, QPointF to,
                                const std::vector<Anomaly>& anomalies)
{
    FieldProfile profile;
    if (!d.hasValues() || !std::isfinite(from.x()) || !std::isfinite(from.y()) ||
        !std::isfinite(to.x()) || !std::isfinite(to.y()))
        return profile;
    if (!clip(from, to, {0, 0}, {double(d.width - 1), double(d.height - 1)}))
        return profile;
    const double across = FieldFilters::rowSpacing(d);
    const double along = FieldFilters::sampleSpacing(d);
    // Cell offsets times spacing give the segment in metres; its length drives the point count and
    // the anomaly distances.
    const QPointF metres((to.x() - from.x()) * across, (to.y() - from.y()) * along);
    profile.from = from;
    profile.to = to;
    profile.length = std::hypot(metres.x(), metres.y());
    if (!(profile.length > 0))
        return profile;
    // Half a cell of the finer spacing between points, no more than kMaxPoints.
    const double step = std::max(0.5 * std::min(across, along), profile.length / (kMaxPoints - 1));
    // Example: a 10 m line with spacings 0.5 and 0.1 gives step 0.05 and ceil(200) + 1 = 201
    // points, unless 10 / (kMaxPoints - 1) is larger.
    const int count = std::clamp(int(std::ceil(profile.length / step)) + 1, 2, kMaxPoints);
    profile.values.assign(size_t(d.nSensors), std::vector<double>(size_t(count)));
    profile.mean.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        // t runs from 0 to 1 inclusive, so the first and last points are the clipped ends.
        const double t = double(i) / (count - 1);
        const QPointF cell = from + t * (to - from);
        profile.distances.push_back(t * profile.length);
        double sum = 0;
        for (int s = 0; s < d.nSensors; ++s) {
            const double v = valueAt(d, s, cell.x(), cell.y());
            profile.values[size_t(s)][size_t(i)] = v;
            sum += v;
        }
        // Gaps enter the mean as the zeros from valueAt.
        profile.mean[size_t(i)] = sum / d.nSensors;
    }
    // An anomaly is crossed when the line passes within its radius (at least
    // half a cell) of its centre.
    const QPointF start(from.x() * across, from.y() * along);
    // A unit vector in metres, so the dot and cross products below are distances in metres.
    const QPointF direction = metres / profile.length;
    for (const Anomaly& a : anomalies) {
        // Anomaly places count from the field's edge, cell centres from half a cell in.
        const QPointF centre(a.across - 0.5 * across, a.along - 0.5 * along);
        const QPointF offset = centre - start;
        // The projection onto the line; values outside 0 .. length lie beyond the ends and are
        // skipped.
        const double at = offset.x() * direction.x() + offset.y() * direction.y();
        if (at < 0 || at > profile.length)
            continue;
        // The perpendicular distance, from the cross product with the unit direction.
        const double aside = std::abs(offset.x() * direction.y() - offset.y() * direction.x());
        // The tolerance is at least half the coarser spacing, so a small anomaly beside the line
        // still counts.
        if (aside > std::max(a.radius, 0.5 * std::max(across, along)))
            continue;
        // The nearest sample gives the crossing's height on the mean curve; since at is at most
        // length, the index is at most count - 1.
        const int nearest = int(std::lround(at / profile.length * (count - 1)));
        profile.crossings.push_back({a.rank, at, profile.mean[size_t(nearest)]});
    }
    std::sort(profile.crossings.begin(), profile.crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.at < b.at; });
    return profile;
}

FieldProfile FieldProfile::row(const DataSet& d, int x, const std::vector<Anomaly>& anomalies)
{
    // An out-of-range column gives an empty profile.
    if (x < 0 || x >= d.width)
        return {};
    // Holds the column fixed and runs from the first sample to the last.
    return line(d, QPointF(x, 0), QPointF(x, d.height - 1), anomalies);
}
