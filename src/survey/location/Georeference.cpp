/*
 * Fits a dataset's field onto the Earth from the GPS positions stored with it, and converts places
 * both ways once it is fitted. fit() keeps the plausible fixes and puts them on a
 * LocalTangentPlane at their mean. walkedRowsOf() chooses the grid's or the walk's rows, and
 * walkPoints() gives each fix the row end where it was taken. A complex similarity, plain or
 * mirrored, is then fitted, leaving out gross errors one at a time. The result is kept as a, b and
 * the mirror flag, which the geo, cell, corner and UTM methods all read; placed() sets the same
 * members by hand, and cellLocator() caches fit() per dataset.
 */
#include "survey/location/Georeference.h"

#include "common/NumberFormat.h"
#include "datasets/DataSet.h"
#include "recording/analysis/RowMath.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>

namespace {

using Complex = std::complex<double>;

// A fix this far off the fit, and well beyond the others, is a gross error
// (a receiver that jumped), not the scatter of a consumer receiver.
constexpr double kGrossErrorMetres = 8;
// Together these set the drop threshold max(8, 4 × median residual): with a median of 3 m a fix is
// left out only beyond 12 m, with a median of 1 m beyond 8 m.
constexpr double kGrossErrorFactor = 4;
// With fewer fixes than this none is left out: too few to tell who is wrong.
constexpr int kMinFixesToReject = 5;
// Mirror only when it fits clearly better than the side the grid says.
constexpr double kMirrorGain = 0.7;
// Scales outside this range mean the positions belong to another walk.
constexpr double kMinScale = 0.2;
constexpr double kMaxScale = 5;
// Two readings of the walked rows fit alike when their residuals are this
// close; then the one whose scale is this much nearer 1 wins.
constexpr double kRowsTieMetres = 0.5;
// Compared in log space: in a tie the walked reading wins only when |log walkScale| is smaller
// than |log gridScale| by more than log 1.25 ≈ 0.22. For example, scale 1.0 against 1.5 (log 0.41)
// picks the walk.
constexpr double kRowsScaleGain = 1.25;

// Rejects non-finite or out-of-range degrees and the exact pair (0, 0); each rejected pair is
// treated as a position without a fix.
bool plausible(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
           std::abs(longitude) <= 180 && !(latitude == 0 && longitude == 0);
}

struct Fit
{
    // a carries rotation and scale and b the translation, both in plane metres; sse is the summed
    // squared residual over the fitted points.
    Complex a, b;
    bool mirrored = false;
    double sse = 0;
};

// Least squares p = a * f + b over the used fixes.
Fit similarity(const std::vector<Complex>& field, const std::vector<Complex>& plane, bool mirror)
{
    const size_t n = field.size();
    Complex fMean, pMean;
    for (size_t i = 0; i < n; ++i) {
        // Mirroring conjugates f (negates along) before fitting, so the same closed form fits the
        // reflected field.
        fMean += mirror ? std::conj(field[i]) : field[i];
        pMean += plane[i];
    }
    fMean /= double(n);
    pMean /= double(n);
    // Closed-form complex least squares: a = Σ (p − p̄)·conj(f − f̄) / Σ |f − f̄|². One complex
    // number holds both rotation and scale, and b then maps the field centroid onto the plane
    // centroid.
    Complex num;
    double den = 0;
    for (size_t i = 0; i < n; ++i) {
        const Complex f = (mirror ? std::conj(field[i]) : field[i]) - fMean;
        num += (plane[i] - pMean) * std::conj(f);
        den += std::norm(f);
    }
    Fit fit;
    fit.mirrored = mirror;
    // Field points all at one place give den 0; a is then 0 and b the plane mean, so sse is just
    // the scatter of the plane points.
    fit.a = den > 0 ? num / den : Complex();
    fit.b = pMean - fit.a * fMean;
    for (size_t i = 0; i < n; ++i)
        fit.sse += std::norm(plane[i] - fit.a * (mirror ? std::conj(field[i]) : field[i]) - fit.b);
    return fit;
}

bool spread(const std::vector<Complex>& points)
{
    // An empty list gives false without touching front(); otherwise true when any point is more
    // than 1e-9 from the first.
    return std::any_of(points.begin(), points.end(),
                       [&](const Complex& p) { return std::abs(p - points.front()) > 1e-9; });
}

// Field places all on one straight line: a mirror of the field about that
// line fits them exactly as well, so they cannot tell the side.
bool collinear(const std::vector<Complex>& points)
{
    // Takes the point farthest from the first as the line's direction, then tests each point's
    // offset across it against 1e-6 × (1 + extent). The offset is the imaginary part after
    // rotating by conj(direction). Reads front(), so fit() calls this only after spread() held.
    Complex farthest = points.front();
    for (const Complex& p : points)
        if (std::abs(p - points.front()) > std::abs(farthest - points.front()))
            farthest = p;
    const double extent = std::abs(farthest - points.front());
    if (extent < 1e-9)
        return true;
    const Complex direction = (farthest - points.front()) / extent;
    return std::all_of(points.begin(), points.end(), [&](const Complex& p) {
        return std::abs(((p - points.front()) * std::conj(direction)).imag()) < 1e-6 * (1 + extent);
    });
}

// A stored position with a fix.
struct Stored
{
    // The pair number k of positions[2k] and positions[2k + 1], which is also the walk point the
    // position belongs to.
    int index;
    GeoPoint place;
    QPointF eastNorth;
};

// How well the positions fit a walk of `rows` rows over the field: the root
// mean square residual of the better side and the scale it needs; an
// infinite residual when they cannot be fitted.
std::pair<double, double> trial(const DataSet& ds, const std::vector<Stored>& stored, int rows)
{
    const std::vector<QPointF> walk = Georeference::walkPoints(ds, rows);
    std::vector<Complex> field, plane;
    for (const Stored& s : stored) {
        // Fixes past the walk's rows + 1 points are skipped, so a walk with fewer rows is tried on
        // fewer fixes.
        if (size_t(s.index) >= walk.size())
            continue;
        field.emplace_back(walk[size_t(s.index)].x(), walk[size_t(s.index)].y());
        plane.emplace_back(s.eastNorth.x(), s.eastNorth.y());
    }
    if (field.size() < 2 || !spread(field))
        return {std::numeric_limits<double>::infinity(), 0};
    const Fit plain = similarity(field, plane, false);
    const Fit mirror = similarity(field, plane, true);
    // Only the smaller residual counts here, whichever side gives it; the side is decided later in
    // fit().
    const Fit& best = plain.sse <= mirror.sse ? plain : mirror;
    return {std::sqrt(best.sse / double(field.size())), std::abs(best.a)};
}

// The walked rows the positions belong to. A recording stores one position
// more than it walked rows; a grid with a multiple of that many columns was
// resampled across the rows and keeps the walk's positions. A grid with its
// positions cut short (they then fit only the grid's own rows) stays as it is.
int walkedRowsOf(const DataSet& ds, const std::vector<Stored>& stored)
{
    // positions holds latitude/longitude floats in pairs, and a recording stores one pair more
    // than it walked rows: 22 floats are 11 pairs and 10 walked rows.
    const int walked = int(ds.positions.size() / 2) - 1;
    // Only a grid with a whole multiple of the walked rows as columns, such as 20 or 30 columns
    // for 10 rows, is tried both ways; walked == width is no resampling and keeps the grid.
    if (walked < 1 || walked >= ds.width || ds.width % walked != 0)
        return ds.width;
    const auto [gridRms, gridScale] = trial(ds, stored, ds.width);
    const auto [walkRms, walkScale] = trial(ds, stored, walked);
    if (!std::isfinite(walkRms))
        return ds.width;
    if (!std::isfinite(gridRms))
        return walked;
    // Example: grid 3 m, walk 1 m gives tolerance max(0.5, 0.6) = 0.6, and 1.6 < 3 picks the walk.
    // Residuals of 1.2 against 1.5 are within 0.5 and fall to the scale test.
    const double tolerance = std::max(kRowsTieMetres, 0.2 * std::max(gridRms, walkRms));
    if (walkRms + tolerance < gridRms)
        return walked;
    if (gridRms + tolerance < walkRms)
        return ds.width;
    // Both fit as well (positions on a line): the size nearer the field's.
    return std::abs(std::log(walkScale)) + std::log(kRowsScaleGain) < std::abs(std::log(gridScale))
               ? walked
               : ds.width;
}

} // namespace

std::vector<QPointF> Georeference::walkPoints(const DataSet& ds, int walkedRows)
{
    std::vector<QPointF> points;
    // No rows give an empty list, so every fix falls outside the walk.
    if (walkedRows <= 0)
        return points;
    const int rows = walkedRows;
    // Rows sit at even spacing across the effective width, centre lines at (column + 0.5) ×
    // spacing: 10 m over 4 rows puts column 0 at 1.25 m.
    const double spacing = ds.effectiveFieldWidth() / rows;
    const double length = ds.fieldLength;
    // Where the recording placed each walked row, and from which end it
    // filled it.
    const auto column = [&](int r) { return RowMath::columnOf(ds.walkingDirection, r, rows); };
    const auto fromFarEnd = [&](int r) {
        return RowMath::walkedFromBottom(ds.walkingDirection, ds.parallel, r);
    };
    points.reserve(size_t(rows) + 1);
    // Element 0 is the start of row 0 and element r + 1 the end of row r, giving rows + 1 points.
    // A row walked from the far end starts at along = length and ends at 0.
    points.emplace_back((column(0) + 0.5) * spacing, fromFarEnd(0) ? length : 0.0);
    for (int r = 0; r < rows; ++r)
        points.emplace_back((column(r) + 0.5) * spacing, fromFarEnd(r) ? 0.0 : length);
    return points;
}

Georeference Georeference::fit(const DataSet& ds)
{
    Georeference g;
    g.m_fieldWidth = ds.effectiveFieldWidth();
    g.m_fieldLength = ds.fieldLength;
    g.m_columns = ds.width;
    g.m_rows = ds.height;
    // Defaults for the early returns below, which leave m_valid false with the reason in
    // m_warnings.
    g.m_walkedRows = ds.width;
    if (ds.positions.size() < 2) {
        g.m_warnings << tr("The dataset has no GPS positions.");
        return g;
    }
    std::vector<Stored> stored;
    // Pairs failing plausible() are skipped, but k still counts them, so each kept fix stays tied
    // to its own walk point.
    for (size_t k = 0; k < ds.positions.size() / 2; ++k) {
        const double latitude = ds.positions[2 * k];
        const double longitude = ds.positions[2 * k + 1];
        if (plausible(latitude, longitude))
            stored.push_back({int(k), {latitude, longitude}, {}});
    }
    if (stored.size() < 2) {
        g.m_warnings << tr("The dataset has fewer than two GPS positions with a fix.");
        return g;
    }

    // The plane touches the Earth at the mean of the fixes. Longitudes are
    // taken next to the first one, so that a field across the 180th
    // meridian is not averaged to the other side of the Earth.
    GeoPoint mean;
    // Each longitude is unwrapped to within 180° of the first before averaging. Example: 179.9 and
    // −179.8 become 179.9 and 180.2, their mean is 180.05, and remainder() brings it back to
    // −179.95.
    const double reference = stored.front().place.longitude;
    for (const Stored& s : stored) {
        mean.latitude += s.place.latitude / double(stored.size());
        mean.longitude += (reference + std::remainder(s.place.longitude - reference, 360.0)) /
                          double(stored.size());
    }
    mean.longitude = std::remainder(mean.longitude, 360.0);
    g.m_plane = LocalTangentPlane(mean);
    for (Stored& s : stored)
        s.eastNorth = g.m_plane.toEastNorth(s.place);

    // The plane must exist before this call, since the trials compare the eastNorth values just
    // computed.
    g.m_walkedRows = walkedRowsOf(ds, stored);
    const std::vector<QPointF> walk = walkPoints(ds, g.m_walkedRows);
    for (const Stored& s : stored) {
        // Fixes beyond the chosen walk's last point are left out of m_fixes altogether, not marked
        // unused, so they count neither as used nor as dropped.
        if (size_t(s.index) >= walk.size())
            continue;
        Fix fix;
        fix.index = s.index;
        fix.measured = s.place;
        fix.field = walk[size_t(s.index)];
        fix.used = true;
        g.m_fixes.push_back(fix);
    }
    if (g.m_fixes.size() < 2) {
        g.m_warnings << tr("The dataset has fewer than two GPS positions with a fix.");
        return g;
    }

    std::vector<Complex> field, plane;
    bool open = false;
    Fit best;
    // Each pass fits the used fixes, records every residual and drops at most one fix. Passes stop
    // once fewer than five fixes are used, so at most (fixes − 4) passes drop anything.
    for (;;) {
        field.clear();
        plane.clear();
        for (const Fix& f : g.m_fixes) {
            if (!f.used)
                continue;
            field.emplace_back(f.field.x(), f.field.y());
            const QPointF en = g.m_plane.toEastNorth(f.measured);
            plane.emplace_back(en.x(), en.y());
        }
        if (!spread(field))
            break;
        // The grid's metres as drawn in the walking-direction picture are
        // the mirrored similarity: along runs down the picture.
        const Fit plain = similarity(field, plane, false);
        const Fit mirror = similarity(field, plane, true);
        open = collinear(field);
        // A side counts as shown only when its sse is below 0.7 × the other's: plain 10 against
        // mirror 20 gives 10 < 14, so plain. Otherwise, and always for collinear fields, the
        // mirrored fit is kept, which is the picture's side.
        const bool plainBetter = !open && plain.sse < kMirrorGain * mirror.sse;
        const bool mirrorBetter = !open && mirror.sse < kMirrorGain * plain.sse;
        best = plainBetter ? plain : mirror;
        g.m_side = plainBetter || mirrorBetter ? Side::Fixes : Side::WalkingDirection;
        // Residuals of every fix, left-out ones too, for the report.
        std::vector<double> used;
        for (Fix& f : g.m_fixes) {
            const Complex fc(f.field.x(), f.field.y());
            const QPointF en = g.m_plane.toEastNorth(f.measured);
            f.residual = std::abs(Complex(en.x(), en.y()) -
                                  best.a * (best.mirrored ? std::conj(fc) : fc) - best.b);
            if (f.used)
                used.push_back(f.residual);
        }
        if (int(used.size()) < kMinFixesToReject)
            break;
        // nth_element puts the middle used residual at size / 2; for 6 residuals that is the 4th
        // smallest.
        std::nth_element(used.begin(), used.begin() + long(used.size() / 2), used.end());
        const double median = used[used.size() / 2];
        auto worst = g.m_fixes.end();
        for (auto it = g.m_fixes.begin(); it != g.m_fixes.end(); ++it)
            if (it->used && (worst == g.m_fixes.end() || it->residual > worst->residual))
                worst = it;
        // Only the single worst used fix is dropped per pass, because removing it changes the fit
        // and so every other residual.
        if (worst->residual <= std::max(kGrossErrorMetres, kGrossErrorFactor * median))
            break;
        worst->used = false;
    }
    // When spread() failed on the first pass best was never fitted; this return keeps that default
    // out of the result.
    if (!spread(field)) {
        g.m_warnings << tr("The GPS positions of the dataset all lie at one place of the walk.");
        return g;
    }
    const double scale = std::abs(best.a);
    // The negated test also rejects a NaN scale; 0.2 to 5 real metres per field metre is accepted.
    if (!(scale >= kMinScale && scale <= kMaxScale)) {
        g.m_warnings << tr("The GPS positions do not match the size of the field (they span %1 "
                           "times its size).")
                            .arg(NumberFormat::significant(scale, 2));
        return g;
    }
    g.m_valid = true;
    g.m_scale = scale;
    g.m_mirrored = best.mirrored;
    g.m_aRe = best.a.real();
    g.m_aIm = best.a.imag();
    g.m_bRe = best.b.real();
    g.m_bIm = best.b.imag();
    // Divides by the used fixes only. Two points are always collinear, so any open set gives NaN,
    // because a line fits them exactly on either side.
    g.m_accuracy = field.size() >= 3 && !open ? std::sqrt(best.sse / double(field.size()))
                                              : std::numeric_limits<double>::quiet_NaN();
    // True when every used fix has the same across value, i.e. all lie on one row's centre line;
    // it only chooses the wording of the warning.
    const bool oneRow = std::all_of(field.begin(), field.end(), [&](const Complex& f) {
        return std::abs(f.real() - field.front().real()) < 1e-9;
    });
    if (open && oneRow)
        g.m_warnings << tr("Only one row has GPS positions, which cannot show on which side of "
                           "it the field lies: it is taken from the walking direction as its "
                           "picture shows it.");
    else if (open)
        g.m_warnings << tr("The GPS positions lie on one line, which cannot show on which side "
                           "of it the field lies: it is taken from the walking direction as its "
                           "picture shows it.");
    else if (g.m_side == Side::WalkingDirection)
        g.m_warnings << tr("The GPS positions do not show clearly on which side of the first row "
                           "the field lies: it is taken from the walking direction as its "
                           "picture shows it.");
    return g;
}

QString Georeference::facts() const
{
    if (!m_valid)
        return problem();
    QStringList sentences;
    const int dropped = droppedFixCount();
    // dropped counts fixes in m_fixes with used false; fixes outside the walk were never added, so
    // they are not counted.
    sentences << (dropped > 0
                      ? tr("Place on Earth from %1 GPS positions; %2 left out as far off "
                           "the others.")
                            .arg(NumberFormat::whole(usedFixCount()), NumberFormat::whole(dropped))
                      : tr("Place on Earth from %1 GPS positions.")
                            .arg(NumberFormat::whole(usedFixCount())));
    sentences << (std::isnan(m_accuracy)
                      ? tr("How closely cannot be told: that needs at least three positions that "
                           "do not lie on one line.")
                      : tr("They fit the field to about %1 m.")
                            .arg(NumberFormat::fixed(m_accuracy, m_accuracy < 0.95 ? 2 : 1)));
    if (m_side == Side::Fixes)
        sentences << tr("They show on which side of the first row the field lies.");
    sentences << tr("UTM zone %1%2 (EPSG:%3).")
                     .arg(NumberFormat::whole(utmZone()), northern() ? tr("N") : tr("S"),
                          QString::number(epsg()));
    // Caveats from fit() or placed() close the text, so a field placed by hand says so even though
    // it is valid.
    sentences << m_warnings;
    return sentences.join(' ');
}

QString Georeference::factsLine() const
{
    if (!m_valid)
        return "georeference: none: " + problem();
    // QString::number and arg() with plain numbers give C-locale digits here, unlike the
    // NumberFormat calls in facts().
    QString line = QString("georeference: %1 fixes used, %2 dropped, accuracy %3, EPSG:%4, "
                           "side from %5")
                       .arg(usedFixCount())
                       .arg(droppedFixCount())
                       .arg(std::isnan(m_accuracy) ? QString("unknown")
                                                   : QString::number(m_accuracy, 'f', 2) + " m")
                       .arg(epsg())
                       .arg(m_side == Side::Fixes ? "fixes" : "walking direction");
    for (const QString& warning : m_warnings)
        line += "; warning: " + warning;
    return line;
}

Georeference Georeference::placed(const DataSet& ds, const GeoPoint& planeOrigin, const QPointF& a,
                                  const QPointF& b, bool mirrored)
{
    Georeference g;
    g.m_fieldWidth = ds.effectiveFieldWidth();
    g.m_fieldLength = ds.fieldLength;
    g.m_columns = ds.width;
    g.m_rows = ds.height;
    g.m_plane = LocalTangentPlane(planeOrigin);
    // |a| is the scale; a zero, infinite or NaN a, or a non-finite b, leaves the georeference
    // invalid.
    g.m_scale = std::hypot(a.x(), a.y());
    if (!(g.m_scale > 0) || !std::isfinite(g.m_scale) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y())) {
        g.m_warnings << tr("The field's placement is not usable.");
        return g;
    }
    g.m_valid = true;
    g.m_side = Side::WalkingDirection;
    // No fixes are kept, and walked rows equal the grid columns. The warning stays although
    // m_valid is true, so problem() is not empty.
    g.m_walkedRows = ds.width;
    g.m_warnings << tr("Placed by hand, not by GPS.");
    g.m_accuracy = std::numeric_limits<double>::quiet_NaN();
    g.m_mirrored = mirrored;
    g.m_aRe = a.x();
    g.m_aIm = a.y();
    g.m_bRe = b.x();
    g.m_bIm = b.y();
    return g;
}

int Georeference::usedFixCount() const
{
    return int(std::count_if(m_fixes.begin(), m_fixes.end(), [](const Fix& f) { return f.used; }));
}

QPointF Georeference::toEastNorth(const QPointF& field) const
{
    // Negating along matches the conj(f) of the mirrored fit: with a = 1 and b = 0, a mirrored
    // field point (2, 3) lands at east 2, north −3.
    const Complex f(field.x(), m_mirrored ? -field.y() : field.y());
    const Complex p = Complex(m_aRe, m_aIm) * f + Complex(m_bRe, m_bIm);
    return {p.real(), p.imag()};
}

QPointF Georeference::fromEastNorth(const QPointF& eastNorth) const
{
    const Complex a(m_aRe, m_aIm);
    // A zero a maps every place to field (0, 0) instead of dividing by zero; along is negated back
    // for a mirrored fit.
    const Complex f = std::abs(a) > 0
                          ? (Complex(eastNorth.x(), eastNorth.y()) - Complex(m_bRe, m_bIm)) / a
                          : Complex();
    return {f.real(), m_mirrored ? -f.imag() : f.imag()};
}

GeoPoint Georeference::toGeo(const QPointF& field) const
{
    return m_plane.toGeo(toEastNorth(field));
}

QPointF Georeference::toField(const GeoPoint& point) const
{
    return fromEastNorth(m_plane.toEastNorth(point));
}

double Georeference::alongBearing() const
{
    // The images of (0, 0) and (0, 1) give the plane direction of one field metre along.
    // atan2(east, north) measures it clockwise from the plane's north: due east gives 90, due west
    // −90 + 360 = 270.
    const QPointF d = toEastNorth({0, 1}) - toEastNorth({0, 0});
    const double angle = std::atan2(d.x(), d.y()) * 180 / M_PI;
    return angle < 0 ? angle + 360 : angle;
}

FieldPosition::CellLocator Georeference::cellLocator()
{
    struct Fitted
    {
        const DataSet* dataSet = nullptr;
        std::vector<float> positions;
        int width = 0;
        int height = 0;
        int corner = 0;
        bool parallel = false;
        double fieldWidth = 0;
        double fieldLength = 0;
        Georeference georeference;

        bool fits(const DataSet& d) const
        {
            return dataSet == &d && positions == d.positions && width == d.width &&
                   height == d.height && corner == d.walkingDirection && parallel == d.parallel &&
                   fieldWidth == d.effectiveFieldWidth() && fieldLength == d.fieldLength;
        }
    };
    // The cache sits behind a shared_ptr captured by value, so every copy of the returned locator
    // shares one last fit.
    auto last = std::make_shared<Fitted>();
    return [last](const DataSet& d, int column, int row, double& latitude, double& longitude) {
        // A change in the dataset's address, positions, grid size, walking pattern or field size
        // triggers a full fit(); otherwise the stored georeference answers.
        if (!last->fits(d))
            *last = Fitted{&d,
                           d.positions,
                           d.width,
                           d.height,
                           d.walkingDirection,
                           d.parallel,
                           d.effectiveFieldWidth(),
                           d.fieldLength,
                           fit(d)};
        // An invalid fit or a cell outside the grid returns false and leaves latitude and
        // longitude untouched.
        if (!last->georeference.isValid() || column < 0 || column >= d.width || row < 0 ||
            row >= d.height)
            return false;
        const GeoPoint place = last->georeference.cellToGeo(column, row);
        latitude = place.latitude;
        longitude = place.longitude;
        return true;
    };
}

GeoPoint Georeference::cellToGeo(int x, int y) const
{
    // Cell centres in field metres: with 10 m over 4 columns, x = 1 lies at 3.75 m across. Zero
    // columns or rows put that axis at 0.
    const double across = m_columns > 0 ? (x + 0.5) * m_fieldWidth / m_columns : 0;
    const double along = m_rows > 0 ? (y + 0.5) * m_fieldLength / m_rows : 0;
    return toGeo({across, along});
}

bool Georeference::geoToCell(const GeoPoint& point, int& x, int& y) const
{
    if (!m_valid || m_fieldWidth <= 0 || m_fieldLength <= 0)
        return false;
    const QPointF f = toField(point);
    // Half-open on both axes, so a place exactly on the far edge (across = width) lies outside.
    if (!(f.x() >= 0 && f.x() < m_fieldWidth && f.y() >= 0 && f.y() < m_fieldLength))
        return false;
    // std::min keeps a value just under the far edge from rounding into a column past the last.
    // Example: 3.0 m of 10 m over 4 columns gives int(1.2) = 1.
    x = std::min(m_columns - 1, int(f.x() / m_fieldWidth * m_columns));
    y = std::min(m_rows - 1, int(f.y() / m_fieldLength * m_rows));
    return true;
}

std::array<GeoPoint, 4> Georeference::corners() const
{
    return {toGeo({0, 0}), toGeo({m_fieldWidth, 0}), toGeo({m_fieldWidth, m_fieldLength}),
            toGeo({0, m_fieldLength})};
}

GeoPoint Georeference::centre() const
{
    return toGeo({m_fieldWidth / 2, m_fieldLength / 2});
}

int Georeference::utmZone() const
{
    const double longitude = centre().longitude;
    // Plain 6° bands counted from −180°: longitude 13.4 gives floor(32.23) + 1 = 33, while 180°
    // would give 61 and is clamped to 60.
    return std::clamp(int(std::floor((longitude + 180) / 6)) + 1, 1, 60);
}

int Georeference::epsg() const
{
    // Zone 33 gives 32633 in the north and 32733 in the south.
    return (northern() ? 32600 : 32700) + utmZone();
}
