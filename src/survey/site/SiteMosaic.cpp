/*
 * Combines the placed members of a site into one levelled grid in a single UTM zone. build chooses
 * the zone from the members' mean centre, fits for each member an affine map from mosaic metres
 * (easting and northing less the grid origin) to its field metres, averages its sensors into a
 * frame, calls level to solve level offsets from overlaps, then resamples every frame into the
 * mosaic grid and fits the mosaic's own georeference. membersAt, outline, anomalies and
 * writeGeoTiff read the frames, grid, origin and cell that a successful build leaves.
 */
#include "survey/site/SiteMosaic.h"

#include "common/NumberFormat.h"
#include "survey/export/GdalContext.h"
#include "survey/export/GeoTiffExport.h"
#include "survey/site/Site.h"

#include <QFileInfo>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numeric>

namespace {

struct DatasetCloser
{
    void operator()(GDALDataset* d) const { GDALClose(d); }
};
struct TransformDeleter
{
    void operator()(OGRCoordinateTransformation* t) const
    {
        OGRCoordinateTransformation::DestroyCT(t);
    }
};
using Transform = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

// Pairs of members with fewer common places than this are compared in
// strips along their edges instead.
constexpr int kMinOverlapSamples = 30;
// At most this many places of a pair take part in its level difference.
constexpr int kMaxPairSamples = 20000;

// nth_element reorders v in place; for an even count the upper middle is returned, so {1, 2, 3, 4}
// gives 3. An empty vector gives NaN.
double median(std::vector<double>& v)
{
    if (v.empty())
        return NAN;
    const auto mid = v.begin() + long(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// Longitude `lon` brought within 180° of `reference`.
double near(double lon, double reference)
{
    // remainder keeps the difference within ±180°, so lon -179 with reference 179 gives 181.
    return reference + std::remainder(lon - reference, 360.0);
}

// Solves a x = b (n x n, row-major) by elimination with partial pivoting;
// unknowns without a pivot stay 0.
std::vector<double> solve(std::vector<double> a, std::vector<double> b, int n)
{
    // Rows are swapped through the order permutation rather than moved, and b is indexed by the
    // same original row numbers.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    const auto at = [&](int r, int c) -> double& { return a[size_t(r) * size_t(n) + size_t(c)]; };
    std::vector<bool> pivoted(size_t(n), false);
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::abs(at(order[size_t(i)], k)) > std::abs(at(order[size_t(p)], k)))
                p = i;
        std::swap(order[size_t(k)], order[size_t(p)]);
        const int r = order[size_t(k)];
        // A column with no usable pivot is skipped, which leaves that unknown at 0 in the back
        // substitution below.
        if (std::abs(at(r, k)) < 1e-12)
            continue;
        pivoted[size_t(k)] = true;
        for (int i = k + 1; i < n; ++i) {
            const int ri = order[size_t(i)];
            const double f = at(ri, k) / at(r, k);
            if (f == 0)
                continue;
            for (int j = k; j < n; ++j)
                at(ri, j) -= f * at(r, j);
            b[size_t(ri)] -= f * b[size_t(r)];
        }
    }
    std::vector<double> x(size_t(n), 0);
    // Back substitution over the pivoted rows, from the last unknown upwards.
    for (int k = n - 1; k >= 0; --k) {
        if (!pivoted[size_t(k)])
            continue;
        const int r = order[size_t(k)];
        double s = b[size_t(r)];
        for (int j = k + 1; j < n; ++j)
            s -= at(r, j) * x[size_t(j)];
        x[size_t(k)] = s / at(r, k);
    }
    return x;
}

} // namespace

float SiteMosaic::Frame::sample(const QPointF& f) const
{
    // Cell centres lie at (i + 0.5) cells, so with width 10 and 20 columns, f.x = 0.6 gives fx =
    // 0.7: cell 0 weighted 0.3 and cell 1 weighted 0.7. Positions beyond the edge are clamped to
    // the outer cells.
    const double cellAcross = width / columns, cellAlong = length / rows;
    const double fx = std::clamp(f.x() / cellAcross - 0.5, 0.0, columns - 1.0);
    const double fy = std::clamp(f.y() / cellAlong - 0.5, 0.0, rows - 1.0);
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, columns - 1), y1 = std::min(y0 + 1, rows - 1);
    const double tx = fx - x0, ty = fy - y0;
    // Frame values are stored column by column: index x * rows + y.
    const auto at = [&](int x, int y) { return values[size_t(x) * size_t(rows) + size_t(y)]; };
    const double v = (1 - tx) * ((1 - ty) * at(x0, y0) + ty * at(x0, y1)) +
                     tx * ((1 - ty) * at(x1, y0) + ty * at(x1, y1));
    if (std::isfinite(v))
        return float(v);
    // A NaN neighbour makes the blend NaN; the nearest cell is used instead, and that may itself
    // be NaN.
    return at(int(std::lround(fx)), int(std::lround(fy)));
}

bool SiteMosaic::build(Site& site, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Everything is reset first, so a failed build leaves an empty mosaic.
    m_frames.clear();
    m_seams.clear();
    m_dataSet = DataSet();
    m_georeference = Georeference();

    std::vector<int> placed;
    for (size_t i = 0; i < site.members.size(); ++i)
        if (site.members[i].placed())
            placed.push_back(int(i));
    if (placed.empty())
        return fail(tr("No member of the site is placed."));

    // The UTM zone of the site's centre (longitudes taken near the first
    // member's, so that a site across the 180th meridian has its centre there).
    double lat = 0, lon = 0;
    const double reference = site.members[size_t(placed[0])].georeference.centre().longitude;
    for (const int i : placed) {
        const GeoPoint c = site.members[size_t(i)].georeference.centre();
        lat += c.latitude / double(placed.size());
        lon += near(c.longitude, reference) / double(placed.size());
    }
    // For a mean longitude of 13.4°, floor(193.4 / 6) + 1 gives zone 33; the clamp keeps 180° in
    // zone 60.
    lon = std::remainder(lon, 360.0);
    m_zone = std::clamp(int(std::floor((lon + 180) / 6)) + 1, 1, 60);
    m_northern = lat >= 0;

    GdalContext gdal;
    OGRSpatialReference wgs84, utm;
    wgs84.SetWellKnownGeogCS("WGS84");
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (utm.importFromEPSG(epsg()) != OGRERR_NONE)
        return fail(gdal.lastError());
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const Transform toUtm(OGRCreateCoordinateTransformation(&wgs84, &utm));
    const Transform toGeo(OGRCreateCoordinateTransformation(&utm, &wgs84));
    if (!toUtm || !toGeo)
        return fail(gdal.lastError());

    // Each member: nine places of its field in UTM, and the affine map back
    // from UTM to its field metres fitted to them (exact to well below a
    // millimetre over a field).
    struct Placed
    {
        double e[9], n[9], across[9], along[9];
    };
    std::vector<Placed> places(placed.size());
    double minE = INFINITY, minN = INFINITY, maxE = -INFINITY, maxN = -INFINITY;
    double cell = INFINITY;
    for (size_t k = 0; k < placed.size(); ++k) {
        const SiteMember& m = site.members[size_t(placed[k])];
        const Georeference& g = m.georeference;
        Placed& p = places[k];
        // A 3 × 3 grid of field places: corners, edge midpoints and centre; i = 5 gives across =
        // width and along = length / 2.
        for (int i = 0; i < 9; ++i) {
            p.across[i] = g.fieldWidth() * (i % 3) / 2;
            p.along[i] = g.fieldLength() * (i / 3) / 2;
            const GeoPoint geo = g.toGeo({p.across[i], p.along[i]});
            p.e[i] = geo.longitude;
            p.n[i] = geo.latitude;
        }
        // Transformed in place: e and n hold longitude and latitude before the call and easting
        // and northing after it.
        if (!toUtm->Transform(9, p.e, p.n))
            return fail(gdal.lastError());
        for (int i = 0; i < 9; ++i) {
            minE = std::min(minE, p.e[i]);
            maxE = std::max(maxE, p.e[i]);
            minN = std::min(minN, p.n[i]);
            maxN = std::max(maxN, p.n[i]);
        }
        // Field metres times the georeference scale gives the member's sample spacing on the
        // ground.
        const double spacing =
            std::min(g.fieldWidth() / g.columns(), g.fieldLength() / g.rows()) * g.scale();
        cell = std::min(cell, spacing);
    }
    // In negated form so that NaN extents fail too.
    if (!(maxE - minE <= kMaxExtentMetres && maxN - minN <= kMaxExtentMetres))
        return fail(tr("The members of the site lie more than %1 km apart.")
                        .arg(NumberFormat::fixed(kMaxExtentMetres / 1000, 0)));
    if (site.cell > 0)
        cell = site.cell;
    // A site cell below kMinCellMetres is raised to it.
    cell = std::max(cell, kMinCellMetres);
    const double columns = std::max(1.0, std::ceil((maxE - minE) / cell));
    const double rows = std::max(1.0, std::ceil((maxN - minN) / cell));
    // The grid is stored with x as the dataset's first index, so columns are bounded by kMaxRows
    // and rows by kMaxSamplesPerRow.
    if (columns * rows > double(kMaxCells) || columns > DataSet::kMaxRows ||
        rows > DataSet::kMaxSamplesPerRow) {
        // The smallest cell that meets all three limits; the message adds 1 % so the suggested
        // size fits.
        const double least = std::max({std::sqrt((maxE - minE) * (maxN - minN) / kMaxCells),
                                       (maxE - minE) / DataSet::kMaxRows,
                                       (maxN - minN) / DataSet::kMaxSamplesPerRow});
        return fail(tr("The mosaic would have %1 × %2 cells, more than it can hold: choose "
                       "cells of at least %3 m.")
                        .arg(NumberFormat::fixed(columns, 0), NumberFormat::fixed(rows, 0),
                             NumberFormat::significant(least * 1.01, 2)));
    }
    m_cell = cell;
    // The mosaic's origin is the south-west corner of all members' UTM places.
    m_origin = {minE, minN};

    for (size_t k = 0; k < placed.size(); ++k) {
        const SiteMember& m = site.members[size_t(placed[k])];
        const Placed& p = places[k];
        Frame f;
        f.member = placed[k];
        f.width = m.georeference.fieldWidth();
        f.length = m.georeference.fieldLength();
        f.columns = m.dataSet.width;
        f.rows = m.dataSet.height;
        f.onTop = m.onTop;
        // Least squares of across and along on (1, e, n), about the mean.
        double me = 0, mn = 0;
        for (int i = 0; i < 9; ++i) {
            me += (p.e[i] - minE) / 9;
            mn += (p.n[i] - minN) / 9;
        }
        double see = 0, snn = 0, sen = 0, sea = 0, sna = 0, seb = 0, snb = 0, ma = 0, mb = 0;
        for (int i = 0; i < 9; ++i) {
            ma += p.across[i] / 9;
            mb += p.along[i] / 9;
        }
        double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        for (int i = 0; i < 9; ++i) {
            const double e = p.e[i] - minE - me, n = p.n[i] - minN - mn;
            see += e * e;
            snn += n * n;
            sen += e * n;
            sea += e * (p.across[i] - ma);
            sna += n * (p.across[i] - ma);
            seb += e * (p.along[i] - mb);
            snb += n * (p.along[i] - mb);
            left = std::min(left, p.e[i] - minE);
            right = std::max(right, p.e[i] - minE);
            bottom = std::min(bottom, p.n[i] - minN);
            top = std::max(top, p.n[i] - minN);
        }
        const double det = see * snn - sen * sen;
        // det is 0 when the nine places lie on a line, as for a field of zero width.
        if (!(std::abs(det) > 0))
            return fail(tr("%1 has no area on the ground.").arg(m.path));
        // m[0] + m[1] e + m[2] n gives across and m[3] + m[4] e + m[5] n gives along, with e and n
        // in mosaic metres.
        f.m[1] = (sea * snn - sna * sen) / det;
        f.m[2] = (sna * see - sea * sen) / det;
        f.m[0] = ma - f.m[1] * me - f.m[2] * mn;
        f.m[4] = (seb * snn - snb * sen) / det;
        f.m[5] = (snb * see - seb * sen) / det;
        f.m[3] = mb - f.m[4] * me - f.m[5] * mn;
        // Built from (left, bottom) to (right, top), so the box's top() is its smallest northing
        // and bottom() its largest.
        f.box = QRectF(QPointF(left, bottom), QPointF(right, top));
        // The mean of the sensors with a value.
        const DataSet& ds = m.dataSet;
        f.values.assign(size_t(f.columns) * size_t(f.rows), NAN);
        for (int x = 0; x < f.columns; ++x)
            for (int y = 0; y < f.rows; ++y) {
                double sum = 0;
                int count = 0;
                for (int s = 0; s < ds.nSensors; ++s) {
                    const float v = ds.data[size_t(s)][size_t(x)][size_t(y)];
                    if (std::isfinite(v)) {
                        sum += v;
                        ++count;
                    }
                }
                if (count > 0)
                    f.values[size_t(x) * size_t(f.rows) + size_t(y)] = float(sum / count);
            }
        m_frames.push_back(std::move(f));
    }

    // level may rewrite the members' offsets, so the frames take them only after it.
    level(site);
    for (Frame& f : m_frames)
        f.offset = site.members[size_t(f.member)].levelOffset;

    // The grid: sums and counts, then means; members on top overwrite.
    const int nc = int(columns), nr = int(rows);
    // Column by column: the dataset's own constructor would hold the grid
    // twice while it copies it in.
    m_dataSet = DataSet(site.name, {}, {}, 0, 0, 0, 0, 1, 0, 0);
    m_dataSet.width = nc;
    m_dataSet.height = nr;
    m_dataSet.data.resize(1);
    // Cells start at 0 because they first hold sums.
    m_dataSet.data[0].resize(size_t(nc), std::vector<float>(size_t(nr), 0.0f));
    m_dataSet.fieldWidth = nc * cell;
    m_dataSet.fieldLength = nr * cell;
    std::vector<std::uint16_t> counts(size_t(nc) * size_t(nr), 0);
    // kTop marks a cell written by a member on top; other cells stop summing at 65534 samples.
    constexpr std::uint16_t kTop = 0xffff;
    // Members not on top come first and on-top members last, so an on-top member overwrites the
    // sums and a later on-top member overwrites an earlier one.
    std::vector<const Frame*> order;
    for (const Frame& f : m_frames)
        if (!f.onTop)
            order.push_back(&f);
    for (const Frame& f : m_frames)
        if (f.onTop)
            order.push_back(&f);
    for (const Frame* f : order) {
        // Only the cells within the member's box are visited, clamped to the grid.
        const int x0 = std::max(0, int(std::floor(f->box.left() / cell)));
        const int x1 = std::min(nc - 1, int(std::ceil(f->box.right() / cell)));
        const int y0 = std::max(0, int(std::floor(f->box.top() / cell)));
        const int y1 = std::min(nr - 1, int(std::ceil(f->box.bottom() / cell)));
        const float offset = float(f->offset);
#pragma omp parallel for schedule(static)
        for (int x = x0; x <= x1; ++x) {
            std::vector<float>& column = m_dataSet.data[0][size_t(x)];
            for (int y = y0; y <= y1; ++y) {
                const QPointF p = f->field((x + 0.5) * cell, (y + 0.5) * cell);
                if (!f->inside(p, 0))
                    continue;
                const float v = f->sample(p);
                if (!std::isfinite(v))
                    continue;
                std::uint16_t& count = counts[size_t(x) * size_t(nr) + size_t(y)];
                if (f->onTop) {
                    column[size_t(y)] = v + offset;
                    count = kTop;
                } else if (count < kTop - 1) {
                    column[size_t(y)] += v + offset;
                    ++count;
                }
            }
        }
    }
    for (int x = 0; x < nc; ++x) {
        std::vector<float>& column = m_dataSet.data[0][size_t(x)];
        for (int y = 0; y < nr; ++y) {
            const std::uint16_t count = counts[size_t(x) * size_t(nr) + size_t(y)];
            float& v = column[size_t(y)];
            // On-top cells keep their value, summed cells become their mean, cells no member
            // covers become NaN.
            v = count == 0 ? NAN : (count == kTop ? v : v / count);
            if (count > 0)
                m_dataSet.updateRange(v);
        }
    }
    // The single band's sensor range is the same as the data range.
    m_dataSet.sensorMin = m_dataSet.dataMin;
    m_dataSet.sensorMax = m_dataSet.dataMax;

    // The mosaic's own georeference: a similarity on the plane at its centre
    // fitted to the UTM grid (UTM bends less than a centimetre over a site).
    double e[5] = {0.5, 0, 1, 0, 1}, n[5] = {0.5, 0, 0, 1, 1};
    double ge[5], gn[5];
    for (int i = 0; i < 5; ++i) {
        ge[i] = minE + e[i] * nc * cell;
        gn[i] = minN + n[i] * nr * cell;
    }
    if (!toGeo->Transform(5, ge, gn))
        return fail(gdal.lastError());
    // GeoPoint takes latitude first; after the transformation gn holds latitudes and ge
    // longitudes.
    const LocalTangentPlane plane(GeoPoint{gn[0], ge[0]});
    using Complex = std::complex<double>;
    Complex fm, pm;
    std::vector<Complex> fs, ps;
    for (int i = 0; i < 5; ++i) {
        const QPointF en = plane.toEastNorth({gn[i], ge[i]});
        fs.emplace_back(e[i] * nc * cell, n[i] * nr * cell);
        ps.emplace_back(en.x(), en.y());
        fm += fs.back() / 5.0;
        pm += ps.back() / 5.0;
    }
    Complex num;
    double den = 0;
    for (int i = 0; i < 5; ++i) {
        // With complex numbers, p ≈ a f + b is a similarity: a carries rotation and scale, b the
        // shift, and a = Σ(p − pm)·conj(f − fm) / Σ|f − fm|² is its least-squares fit; a grid
        // already on the plane's axes gives a = 1.
        num += (ps[size_t(i)] - pm) * std::conj(fs[size_t(i)] - fm);
        den += std::norm(fs[size_t(i)] - fm);
    }
    const Complex a = num / den, b = pm - a * fm;
    m_georeference = Georeference::placed(m_dataSet, plane.origin(), {a.real(), a.imag()},
                                          {b.real(), b.imag()}, false);
    return true;
}

void SiteMosaic::level(Site& site)
{
    const int n = int(m_frames.size());
    struct Link
    {
        int i, j;
        double difference; // raw i minus raw j
        int samples;
        bool overlap;
    };
    std::vector<Link> links;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const Frame& a = m_frames[size_t(i)];
            const Frame& b = m_frames[size_t(j)];
            // The strip is at least one cell of the mosaic or of either member, so members that
            // only touch still form a pair.
            const double strip = std::max({m_cell, a.width / a.columns, b.width / b.columns,
                                           a.length / a.rows, b.length / b.rows});
            const QRectF common = a.box.adjusted(-strip, -strip, strip, strip)
                                      .intersected(b.box.adjusted(-strip, -strip, strip, strip));
            if (common.isEmpty())
                continue;
            const double cells = common.width() * common.height() / (m_cell * m_cell);
            // The sample step grows with the area: 80 000 cells give stride 2, about 20 000
            // samples.
            const int stride = std::max(1, int(std::ceil(std::sqrt(cells / kMaxPairSamples))));
            const double step = stride * m_cell;
            // An overlap of at least 30 samples is used first; failing that, places within the
            // strip margin are compared and a single sample is enough.
            for (const double margin : {0.0, strip}) {
                std::vector<double> d;
                for (double e = common.left() + step / 2; e < common.right(); e += step)
                    for (double no = common.top() + step / 2; no < common.bottom(); no += step) {
                        const QPointF fa = a.field(e, no), fb = b.field(e, no);
                        if (!a.inside(fa, margin) || !b.inside(fb, margin))
                            continue;
                        const float va = a.sample(fa), vb = b.sample(fb);
                        if (std::isfinite(va) && std::isfinite(vb))
                            d.push_back(double(va) - vb);
                    }
                if (int(d.size()) >= (margin == 0 ? kMinOverlapSamples : 1)) {
                    const int samples = int(d.size());
                    // The median keeps a few strong objects from pulling the difference.
                    links.push_back({i, j, median(d), samples, margin == 0});
                    break;
                }
            }
        }
    }

    // Start from the current offsets; fixed members keep theirs and the rest are replaced.
    std::vector<double> offsets(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        offsets[size_t(k)] = site.members[size_t(m_frames[size_t(k)].member)].levelOffset;
    if (site.automaticLevelling) {
        // Groups of members joined by links; each keeps one member at its
        // offset: the held one, or its first.
        std::vector<int> group(static_cast<size_t>(n));
        std::iota(group.begin(), group.end(), 0);
        // Union-find with path halving; a link below joins the groups of its two members.
        const auto root = [&group](int k) {
            while (group[size_t(k)] != k)
                k = group[size_t(k)] = group[size_t(group[size_t(k)])];
            return k;
        };
        for (const Link& l : links)
            group[size_t(root(l.i))] = root(l.j);
        std::vector<bool> fixed(size_t(n), false);
        // -1 when held is empty or names no member, so no frame is fixed here.
        const int heldMember = site.indexOf(site.held);
        for (int k = 0; k < n; ++k)
            if (m_frames[size_t(k)].member == heldMember)
                fixed[size_t(k)] = true;
        // In a group without the held member, the first frame checked is fixed, and the frames
        // after it are then anchored to it.
        for (int k = 0; k < n; ++k) {
            bool anchored = false;
            for (int j = 0; j < n; ++j)
                anchored = anchored || (fixed[size_t(j)] && root(j) == root(k));
            if (!anchored)
                fixed[size_t(k)] = true;
        }
        // Least squares of offset_i - offset_j = -(difference) over the
        // links, weighed by their samples, the fixed members known.
        std::vector<int> unknown(size_t(n), -1);
        int count = 0;
        for (int k = 0; k < n; ++k)
            if (!fixed[size_t(k)])
                unknown[size_t(k)] = count++;
        if (count > 0) {
            std::vector<double> a(size_t(count) * size_t(count), 0), b(size_t(count), 0);
            for (const Link& l : links) {
                const double w = l.samples;
                const int ui = unknown[size_t(l.i)], uj = unknown[size_t(l.j)];
                // Residual: o_i - o_j + difference.
                const auto add = [&](int u, int other, int otherIndex, double sign) {
                    if (u < 0)
                        return;
                    a[size_t(u) * size_t(count) + size_t(u)] += w;
                    b[size_t(u)] -= w * sign * l.difference;
                    if (other >= 0)
                        a[size_t(u) * size_t(count) + size_t(other)] -= w;
                    else
                        b[size_t(u)] += w * offsets[size_t(otherIndex)];
                };
                add(ui, uj, l.j, 1);
                add(uj, ui, l.i, -1);
            }
            const std::vector<double> x = solve(a, b, count);
            for (int k = 0; k < n; ++k)
                if (unknown[size_t(k)] >= 0)
                    offsets[size_t(k)] = x[size_t(unknown[size_t(k)])];
        }
        // Offsets are written back only when levelling is automatic.
        for (int k = 0; k < n; ++k)
            site.members[size_t(m_frames[size_t(k)].member)].levelOffset = offsets[size_t(k)];
    }
    // Each seam keeps the difference left after the offsets, near 0 when the levelling agrees.
    for (const Link& l : links)
        m_seams.push_back({m_frames[size_t(l.i)].member, m_frames[size_t(l.j)].member, l.samples,
                           l.overlap, l.difference + offsets[size_t(l.i)] - offsets[size_t(l.j)]});
}

// p is in mosaic metres; margin is passed to each frame's inside test.
std::vector<int> SiteMosaic::membersAt(const QPointF& p, double margin) const
{
    std::vector<int> found;
    for (const Frame& f : m_frames)
        if (f.inside(f.field(p.x(), p.y()), margin))
            found.push_back(f.member);
    return found;
}

std::vector<QPointF> SiteMosaic::outline(int member) const
{
    for (const Frame& f : m_frames) {
        if (f.member != member)
            continue;
        // The inverse of the affine map.
        const double det = f.m[1] * f.m[5] - f.m[2] * f.m[4];
        const auto toMosaic = [&](double across, double along) {
            const double a = across - f.m[0], b = along - f.m[3];
            return QPointF((f.m[5] * a - f.m[2] * b) / det, (f.m[1] * b - f.m[4] * a) / det);
        };
        // The field's corners (0, 0), (width, 0), (width, length), (0, length) in mosaic metres.
        return {toMosaic(0, 0), toMosaic(f.width, 0), toMosaic(f.width, f.length),
                toMosaic(0, f.length)};
    }
    return {};
}

std::vector<SiteMosaic::SiteAnomaly> SiteMosaic::anomalies(AnomalyDetector& detector) const
{
    std::vector<SiteAnomaly> result;
    if (!m_dataSet.hasValues())
        return result;
    // The mosaic has one band, the levelled mean of all sensors.
    detector.setSensor(0);
    for (const Anomaly& a : detector.detect(m_dataSet)) {
        SiteAnomaly s;
        s.anomaly = a;
        // The anomaly's across and along are mosaic metres from the origin, which m_georeference
        // turns into latitude and longitude.
        s.place = m_georeference.toGeo({a.across, a.along});
        s.members = membersAt({a.across, a.along}, a.radius);
        result.push_back(std::move(s));
    }
    return result;
}

bool SiteMosaic::writeGeoTiff(const QString& path, QString* error) const
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = tr("Could not write %1: %2").arg(QFileInfo(path).fileName(), why);
        return false;
    };
    if (!m_dataSet.hasValues())
        return fail(tr("No member of the site is placed."));
    GdalContext gdal;
    OGRSpatialReference utm;
    if (utm.importFromEPSG(epsg()) != OGRERR_NONE)
        return fail(gdal.lastError());
    // The GeoTIFF is written to a GDAL memory path and only copied to the target by gdal.save at
    // the end.
    const QByteArray memory = gdal.memoryPath(".tif");
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    if (!driver)
        return fail(gdal.lastError());
    CPLStringList options;
    options.SetNameValue("COMPRESS", "DEFLATE");
    options.SetNameValue("PREDICTOR", "3");
    options.SetNameValue("TILED", "YES");
    const int nc = columns(), nr = rows();
    std::unique_ptr<GDALDataset, DatasetCloser> file(
        driver->Create(memory.constData(), nc, nr, 1, GDT_Float32, options.List()));
    if (!file)
        return fail(gdal.lastError());
    // GDAL counts from the north-west corner, so the origin is minN + nr cells and the pixel
    // height is negative.
    double transform[6] = {m_origin.x(), m_cell, 0, m_origin.y() + nr * m_cell, 0, -m_cell};
    file->SetGeoTransform(transform);
    file->SetSpatialRef(&utm);
    file->SetMetadataItem("SITE", m_dataSet.name.toUtf8().constData());
    GDALRasterBand* band = file->GetRasterBand(1);
    band->SetNoDataValue(GeoTiffExport::kNoData);
    band->SetDescription("mean of all sensors, levelled");
    std::vector<float> line(static_cast<size_t>(nc));
    for (int r = 0; r < nr; ++r) {
        // Raster lines run from the north down.
        const int y = nr - 1 - r;
        for (int x = 0; x < nc; ++x) {
            const float v = m_dataSet.data[0][size_t(x)][size_t(y)];
            // NaN cells are written as kNoData, which the band declares.
            line[size_t(x)] = std::isfinite(v) ? v : GeoTiffExport::kNoData;
        }
        if (band->RasterIO(GF_Write, 0, r, nc, 1, line.data(), nc, 1, GDT_Float32, 0, 0) != CE_None)
            return fail(gdal.lastError());
    }
    // Closing the dataset here flushes it before the memory file is saved.
    file.reset();
    QString why;
    if (!gdal.save(memory, path, &why))
        return fail(why);
    return true;
}
