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
constexpr double kGrossErrorFactor = 4;
// With fewer fixes than this none is left out: too few to tell who is wrong.
constexpr int kMinFixesToReject = 5;
// Mirror only when it fits clearly better than the side the grid says.
constexpr double kMirrorGain = 0.7;
// Scales outside this range mean the positions belong to another walk.
constexpr double kMinScale = 0.2;
constexpr double kMaxScale = 5;

bool plausible(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
           std::abs(longitude) <= 180 && !(latitude == 0 && longitude == 0);
}

struct Fit
{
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
        fMean += mirror ? std::conj(field[i]) : field[i];
        pMean += plane[i];
    }
    fMean /= double(n);
    pMean /= double(n);
    Complex num;
    double den = 0;
    for (size_t i = 0; i < n; ++i) {
        const Complex f = (mirror ? std::conj(field[i]) : field[i]) - fMean;
        num += (plane[i] - pMean) * std::conj(f);
        den += std::norm(f);
    }
    Fit fit;
    fit.mirrored = mirror;
    fit.a = den > 0 ? num / den : Complex();
    fit.b = pMean - fit.a * fMean;
    for (size_t i = 0; i < n; ++i)
        fit.sse += std::norm(plane[i] - fit.a * (mirror ? std::conj(field[i]) : field[i]) - fit.b);
    return fit;
}

} // namespace

std::vector<QPointF> Georeference::walkPoints(const DataSet& ds)
{
    std::vector<QPointF> points;
    if (ds.width <= 0)
        return points;
    const int rows = ds.width;
    const double spacing = ds.effectiveFieldWidth() / rows;
    const double length = ds.fieldLength;
    // Where the recording placed each walked row, and from which end it
    // filled it.
    const auto column = [&](int r) { return RowMath::columnOf(ds.walkingDirection, r, rows); };
    const auto fromFarEnd = [&](int r) {
        return RowMath::walkedFromBottom(ds.walkingDirection, ds.parallel, r);
    };
    points.reserve(size_t(rows) + 1);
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
    if (ds.positions.size() < 2) {
        g.m_problem = tr("The dataset has no GPS positions.");
        return g;
    }
    const std::vector<QPointF> walk = walkPoints(ds);
    const size_t stored = ds.positions.size() / 2;
    for (size_t k = 0; k < std::min(stored, walk.size()); ++k) {
        const double latitude = ds.positions[2 * k];
        const double longitude = ds.positions[2 * k + 1];
        if (!plausible(latitude, longitude))
            continue;
        Fix fix;
        fix.index = int(k);
        fix.measured = {latitude, longitude};
        fix.field = walk[k];
        fix.used = true;
        g.m_fixes.push_back(fix);
    }
    if (g.m_fixes.size() < 2) {
        g.m_problem = tr("The dataset has fewer than two GPS positions with a fix.");
        return g;
    }

    // The plane touches the Earth at the mean of the fixes.
    GeoPoint mean;
    for (const Fix& f : g.m_fixes) {
        mean.latitude += f.measured.latitude / double(g.m_fixes.size());
        mean.longitude += f.measured.longitude / double(g.m_fixes.size());
    }
    g.m_plane = LocalTangentPlane(mean);

    std::vector<Complex> field, plane;
    bool spread = false;
    Fit best;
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
        spread = std::any_of(field.begin(), field.end(),
                             [&](const Complex& f) { return std::abs(f - field.front()) > 1e-9; });
        if (!spread)
            break;
        best = similarity(field, plane, false);
        const Fit mirror = similarity(field, plane, true);
        if (mirror.sse < kMirrorGain * best.sse)
            best = mirror;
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
        std::nth_element(used.begin(), used.begin() + long(used.size() / 2), used.end());
        const double median = used[used.size() / 2];
        auto worst = g.m_fixes.end();
        for (auto it = g.m_fixes.begin(); it != g.m_fixes.end(); ++it)
            if (it->used && (worst == g.m_fixes.end() || it->residual > worst->residual))
                worst = it;
        if (worst->residual <= std::max(kGrossErrorMetres, kGrossErrorFactor * median))
            break;
        worst->used = false;
    }
    if (!spread) {
        g.m_problem = tr("The GPS positions of the dataset all lie at one place of the walk.");
        return g;
    }
    const double scale = std::abs(best.a);
    if (!(scale >= kMinScale && scale <= kMaxScale)) {
        g.m_problem = tr("The GPS positions do not match the size of the field (they span %1 "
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
    g.m_accuracy = field.size() >= 3 ? std::sqrt(best.sse / double(field.size()))
                                     : std::numeric_limits<double>::quiet_NaN();
    const bool oneRow = std::all_of(field.begin(), field.end(), [&](const Complex& f) {
        return std::abs(f.real() - field.front().real()) < 1e-9;
    });
    if (oneRow)
        g.m_problem = tr("Only one row has GPS positions: the field is taken to lie on the side "
                         "of it that the walking direction says.");
    return g;
}

int Georeference::usedFixCount() const
{
    return int(std::count_if(m_fixes.begin(), m_fixes.end(), [](const Fix& f) { return f.used; }));
}

QPointF Georeference::toEastNorth(const QPointF& field) const
{
    const Complex f(field.x(), m_mirrored ? -field.y() : field.y());
    const Complex p = Complex(m_aRe, m_aIm) * f + Complex(m_bRe, m_bIm);
    return {p.real(), p.imag()};
}

QPointF Georeference::fromEastNorth(const QPointF& eastNorth) const
{
    const Complex a(m_aRe, m_aIm);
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
    auto last = std::make_shared<Fitted>();
    return [last](const DataSet& d, int column, int row, double& latitude, double& longitude) {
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
    const double across = m_columns > 0 ? (x + 0.5) * m_fieldWidth / m_columns : 0;
    const double along = m_rows > 0 ? (y + 0.5) * m_fieldLength / m_rows : 0;
    return toGeo({across, along});
}

bool Georeference::geoToCell(const GeoPoint& point, int& x, int& y) const
{
    if (!m_valid || m_fieldWidth <= 0 || m_fieldLength <= 0)
        return false;
    const QPointF f = toField(point);
    if (!(f.x() >= 0 && f.x() < m_fieldWidth && f.y() >= 0 && f.y() < m_fieldLength))
        return false;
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
    return std::clamp(int(std::floor((longitude + 180) / 6)) + 1, 1, 60);
}

int Georeference::epsg() const
{
    return (northern() ? 32600 : 32700) + utmZone();
}
