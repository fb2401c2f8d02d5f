/*
 * Turns a DataSet into a ReportSource: the labelled facts and warnings about the walk, a grid
 * holding the mean of the sensors for each cell, an affine map from grid cells to plan metres, the
 * field outline, a colour range and the numbered anomalies. Georeference::fit decides the frame.
 * When a valid UTM projection can be made, plan coordinates are UTM metres; otherwise they are
 * field metres. The grid corners, the outline and the anomalies all go through the same toPlan
 * conversion, so they share one frame. planToGeo and geoToPlan give NaN points for an unplaced
 * source.
 */
#include "survey/report/ReportSource.h"

#include "common/NumberFormat.h"
#include "datasets/DataSet.h"
#include "survey/location/AnomalyDetector.h"
#include "survey/location/Georeference.h"
#include "survey/report/UtmProjection.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Formats with two decimals unless told otherwise, through NumberFormat, inside a translatable "%1
// m".
QString metres(double value, int decimals = 2)
{
    return ReportSource::tr("%1 m").arg(NumberFormat::fixed(value, decimals));
}

QString cornerName(int corner)
{
    // Only codes 1 to 3 have their own names; 0 and any other value read as the top left corner.
    switch (corner) {
    case 1:
        return ReportSource::tr("the bottom left corner");
    case 2:
        return ReportSource::tr("the bottom right corner");
    case 3:
        return ReportSource::tr("the top right corner");
    default:
        return ReportSource::tr("the top left corner");
    }
}

QString probeName(int type)
{
    // Only probe types 1 and 2 are known; any other type is reported as not known.
    switch (type) {
    case 1:
        return ReportSource::tr("type 1 (rows 0.9 m apart)");
    case 2:
        return ReportSource::tr("type 2 (rows 1.8 m apart)");
    default:
        return ReportSource::tr("not known");
    }
}

// Mean of the sensors that have a value in a cell.
float meanOfSensors(const DataSet& ds, int x, int y)
{
    // Sums in double and skips non-finite sensors. For example, sensors 2, NaN and 4 give 3. A
    // cell with no finite sensor gives NaN, which colourRange later leaves out.
    double sum = 0;
    int n = 0;
    for (int s = 0; s < ds.nSensors; ++s) {
        const float v = ds.data[size_t(s)][size_t(x)][size_t(y)];
        if (std::isfinite(v)) {
            sum += v;
            ++n;
        }
    }
    return n > 0 ? float(sum / n) : NAN;
}

// The affine map that takes grid units (x across, y along) through field
// metres to plan metres, from three corners of the field.
QTransform affineFrom(const QPointF& origin, const QPointF& acrossEnd, const QPointF& alongEnd,
                      int columns, int rows)
{
    // u is the plan step for one grid column and v the step for one row. The transform maps grid
    // (x, y) to origin + x·u + y·v. For example, an origin of (0,0), an across end of (20,0) and
    // 40 columns give u = (0.5,0), so column 40 lands on (20,0).
    const QPointF u = (acrossEnd - origin) / columns;
    const QPointF v = (alongEnd - origin) / rows;
    return QTransform(u.x(), u.y(), v.x(), v.y(), origin.x(), origin.y());
}

void addGeoreferenceFacts(ReportSource& r, const Georeference& g)
{
    const QString label = ReportSource::tr("Place on Earth");
    // Without a fit, one fact and one warning are added. The georeference's own problem text is
    // preferred over the generic one.
    if (!g.isValid()) {
        r.facts.push_back({label, ReportSource::tr("not known: no usable GPS positions")});
        r.warnings << (g.problem().isEmpty()
                           ? ReportSource::tr("The walk has no GPS positions; the plan is drawn "
                                              "in field metres.")
                           : g.problem());
        return;
    }
    const int used = g.usedFixCount();
    const int dropped = g.droppedFixCount();
    r.facts.push_back({ReportSource::tr("Georeference"),
                       ReportSource::tr("fitted to the GPS positions taken during the walk: "
                                        "%1 of %2 used, %3 left out as gross errors")
                           .arg(NumberFormat::whole(used), NumberFormat::whole(used + dropped),
                                NumberFormat::whole(dropped))});
    const double accuracy = g.accuracy();
    r.facts.push_back(
        {ReportSource::tr("Accuracy"),
         std::isfinite(accuracy)
             ? ReportSource::tr("%1 (root mean square of the fit)").arg(metres(accuracy))
             : ReportSource::tr("not known: the positions are too few or all on one line")});
    r.facts.push_back(
        {ReportSource::tr("Side of the rows"),
         g.side() == Georeference::Side::Fixes
             ? ReportSource::tr("shown by the GPS positions")
             : ReportSource::tr("taken from the walking direction: the positions leave it open")});
    // A fit whose scale is more than 5 % away from 1 is reported. For example, a scale of 0.93
    // gives a warning with "93 %".
    if (std::abs(g.scale() - 1) > 0.05)
        r.warnings << ReportSource::tr("The GPS positions span %1 % of the field size entered; "
                                       "the plan follows the positions.")
                          .arg(NumberFormat::fixed(g.scale() * 100, 0));
    r.warnings << g.warnings();
}

} // namespace

GeoPoint ReportSource::planToGeo(const QPointF& plan) const
{
    // Both conversions need a valid projection and a placed source; otherwise the result is a
    // point of two NaNs.
    if (!placed || !projection)
        return {NAN, NAN};
    return projection->toGeo(plan);
}

QPointF ReportSource::geoToPlan(const GeoPoint& point) const
{
    if (!placed || !projection)
        return {NAN, NAN};
    return projection->toUtm(point);
}

void ReportSource::colourRange(const std::vector<float>& values, double& low, double& high)
{
    // Works on a copy of the finite values only, so the reordering done by nth_element never
    // touches the caller's grid.
    std::vector<float> finite;
    finite.reserve(values.size());
    for (const float v : values)
        if (std::isfinite(v))
            finite.push_back(v);
    // With no finite value, the range stays 0 to 0.
    low = high = 0;
    if (finite.empty())
        return;
    const auto at = [&finite](double fraction) {
        // k is fraction·(n−1) rounded down and clamped to the last index. For n = 101, the range
        // runs from the 3rd smallest value (index 2) to index 98. nth_element puts the k-th
        // smallest value at k.
        const size_t k = std::min(finite.size() - 1, size_t(fraction * double(finite.size() - 1)));
        std::nth_element(finite.begin(), finite.begin() + std::ptrdiff_t(k), finite.end());
        return double(finite[k]);
    };
    low = at(0.02);
    high = at(0.98);
    // This also catches equal percentiles. Min and max are used then; an even field of 5 gets the
    // range 5 to 6.
    if (!(high > low)) {
        // An even field still gets a ramp around its value.
        const auto [mn, mx] = std::minmax_element(finite.begin(), finite.end());
        low = *mn;
        high = *mx > *mn ? double(*mx) : low + 1;
    }
}

ReportSource ReportSource::fromDataSet(const DataSet& ds, int colormap)
{
    ReportSource r;
    r.title = ds.name;
    r.colormap = colormap;
    r.unit = tr("receiver units");
    r.valueCaption =
        ds.nSensors > 1 ? tr("Mean of the sensors (receiver units)") : tr("Value (receiver units)");
    // A default QLocale, so the date and time follow the application's current locale.
    const QLocale locale;
    r.facts.push_back({tr("Walked"), tr("%1, starting at %2")
                                         .arg(locale.toString(ds.date, QLocale::LongFormat),
                                              locale.toString(ds.time, QLocale::ShortFormat))});

    const Georeference g = Georeference::fit(ds);
    const double width = ds.effectiveFieldWidth();
    const double length = ds.fieldLength;
    // utmZone and northern are kept even when the projection turns out invalid. placed is then
    // overwritten by the projection's validity, so everything below depends on that result.
    if (g.isValid()) {
        r.placed = true;
        r.utmZone = g.utmZone();
        r.northern = g.northern();
        r.projection = std::make_shared<UtmProjection>(r.utmZone, r.northern);
        r.placed = r.projection->isValid();
    }
    if (r.placed) {
        const GeoPoint c = g.centre();
        r.facts.push_back(
            {tr("Place"),
             tr("%1° %2, %3° %4 (centre); UTM zone %5%6")
                 .arg(NumberFormat::fixed(std::abs(c.latitude), 6),
                      c.latitude >= 0 ? tr("N") : tr("S"),
                      NumberFormat::fixed(std::abs(c.longitude), 6),
                      c.longitude >= 0 ? tr("E") : tr("W"), NumberFormat::whole(r.utmZone),
                      r.northern ? QStringLiteral("N") : QStringLiteral("S"))});
    }
    r.facts.push_back(
        {tr("Field"), tr("%1 across the rows, %2 along them").arg(metres(width), metres(length))});
    r.facts.push_back(
        {tr("Rows"), tr("%1 rows of %2 samples")
                         .arg(NumberFormat::whole(ds.width), NumberFormat::whole(ds.height))});
    r.facts.push_back({tr("Walking pattern"), (ds.parallel ? tr("parallel, starting at %1")
                                                           : tr("zig-zag, starting at %1"))
                                                  .arg(cornerName(ds.walkingDirection))});
    r.facts.push_back(
        {tr("Probe"),
         tr("%1; sensors: %2").arg(probeName(ds.probeType), NumberFormat::whole(ds.nSensors))});
    // Copies made by processing carry their values only, not the steps.
    r.facts.push_back({tr("Processing"), tr("no processing steps are recorded with the dataset")});
    addGeoreferenceFacts(r, g);

    // The grid: grid x is the walked row (across), y the sample (along).
    if (ds.hasValues() && width > 0 && length > 0) {
        r.grid.columns = ds.width;
        r.grid.rows = ds.height;
        r.grid.values.resize(size_t(ds.width) * size_t(ds.height));
        for (int y = 0; y < ds.height; ++y)
            for (int x = 0; x < ds.width; ++x)
                r.grid.values[size_t(y) * size_t(ds.width) + size_t(x)] = meanOfSensors(ds, x, y);
        const auto toPlan = [&](double across, double along) {
            // When placed, the conversion goes from field metres to geographic coordinates to UTM;
            // when not placed, field metres are used as plan metres unchanged.
            return r.placed ? r.projection->toUtm(g.toGeo({across, along}))
                            : QPointF(across, along);
        };
        // The origin, the end across the rows and the end along them fix the affine map; the
        // fourth corner follows from it.
        r.grid.cellToPlan =
            affineFrom(toPlan(0, 0), toPlan(width, 0), toPlan(0, length), ds.width, ds.height);
        // The outline has an empty label and lists the corners in field order: origin, across, far
        // corner, along.
        r.outlines.push_back({QString(), QPolygonF({toPlan(0, 0), toPlan(width, 0),
                                                    toPlan(width, length), toPlan(0, length)})});
        colourRange(r.grid.values, r.colourLow, r.colourHigh);

        int number = 0;
        // Anomalies are numbered from 1 in the order the detector returns them.
        for (const ::Anomaly& a : AnomalyDetector().detect(ds)) {
            Anomaly item;
            item.number = ++number;
            item.strength = a.strength;
            item.across = a.across;
            item.along = a.along;
            item.radius = a.radius;
            item.plan = toPlan(a.across, a.along);
            if (r.placed) {
                item.placed = true;
                item.geo = g.toGeo({a.across, a.along});
                // Only a placed source has easting and northing. They equal the plan point because
                // the plan is then in UTM metres.
                item.easting = item.plan.x();
                item.northing = item.plan.y();
            }
            r.anomalies.push_back(item);
        }
    }
    return r;
}
