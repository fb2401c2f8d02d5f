/*
 * Builds and queries the terrain surface of a dataset. createData samples each dataset column (one
 * sensor or the mean over all), fits a bilinear trend and the B-spline weights, and findValueRange
 * visits every mesh vertex to get the value range of each level-0 node. fillData and scale then
 * map values to heights, and setSize fixes the scene spacing and builds the higher levels. There
 * are m_k mesh columns per dataset column plus one, and each vertex value is blended from three
 * control points of its column. Vertices, normals, picking and node boxes go through heightMap, so
 * they follow the current scaling.
 */
#include "terrain/mesh/TerrainMesh.h"

#include "datasets/DataSet.h"
#include "terrain/mesh/LabelLayout.h"
#include "terrain/mesh/MeshNormals.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <new>

namespace {

// Lifts the grid, labels and sphere just above the lowest point of the terrain.
constexpr float kGridLift = 0.0078125f;
// A height that scales to exactly 0 is lifted by this much.
constexpr float kZeroLift = 0.00390625f;
constexpr float kMaxExtentX = 4.66f;
constexpr float kExtentY = 3.5f;

// Maps a unit component to the signed 16-bit range after clamping: 1 gives 32767, and -0.5 gives
// -16383.5, which lround takes to -16384.
std::int16_t packUnit(float v)
{
    return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

// Sensor, all-sensor flag and stored scale and boundary positions are copied from the dataset
// here, so later changes to it leave the mesh alone. m_k is mesh columns per dataset column.
// m_step thins wireframe rows: 230 rows give step 4 and 57 mesh rows.
TerrainMesh::TerrainMesh(DataSet* dataSet, int colormap, bool wireframe)
    : m_dataSet(dataSet), m_sensor(dataSet ? dataSet->currentSensor : 0),
      m_allSensors(dataSet && dataSet->currentSensor == dataSet->nSensors),
      m_storedScale(dataSet ? std::max(dataSet->scalePos / 100.0f, 0.01f) : 1.0f),
      m_storedBoundaries(dataSet ? dataSet->boundaryPos / 1000.0f : 0.0f), m_colormap(colormap),
      m_wireframe(wireframe), m_k(wireframe ? 4 : 6),
      m_step(std::max(1, dataSet ? dataSet->height / 50 : 1))
{
}

TerrainMesh::~TerrainMesh() = default;

int TerrainMesh::createData(int shading, bool trendFilter, BuildControl* control)
{
    if (!m_dataSet || !m_dataSet->hasValues())
        return NoDataSet;
    const DataSet& d = *m_dataSet;
    // With width 10 and k = 6, nx = 61. All sizes are checked in 64 bits before they are narrowed
    // to int or allocated.
    const long long nx = (long long)d.width * m_k + 1;
    const long long ny = m_wireframe ? d.height / m_step : d.height;
    const long long cells = (long long)d.width * ny;
    if (nx > INT_MAX || ny > INT_MAX || cells > (long long)(SIZE_MAX / sizeof(float)))
        return AllocationFailed;
    // nothrow new yields null instead of throwing, which the next line turns into a status.
    m_samples.reset(new (std::nothrow) float[size_t(cells)]);
    if (!m_samples)
        return AllocationFailed;
    m_width = d.width;
    m_nx = int(nx);
    m_ny = int(ny);
    m_shading = shading == 1;

    // The cells of the sensor shown, or their mean over all sensors, column
    // by column as the dataset holds them.
    const int step = m_wireframe ? m_step : 1;
    const int sensor = m_sensor;
    const bool inside = sensor >= 0 && sensor < d.nSensors;
#pragma omp parallel for schedule(static)
    // m_samples is column-major like the dataset: column c's m_ny samples start at c * m_ny, so
    // each thread writes only its own columns.
    for (int c = 0; c < m_width; ++c) {
        float* out = m_samples.get() + size_t(c) * m_ny;
        for (int r = 0; r < m_ny; ++r) {
            const size_t y = size_t(r) * step;
            if (!m_allSensors) {
                // A sensor index outside the dataset samples as zeros.
                out[r] = inside ? d.data[size_t(sensor)][size_t(c)][y] : 0.0f;
                continue;
            }
            float sum = 0;
            for (int s = 0; s < d.nSensors; ++s)
                sum += d.data[size_t(s)][size_t(c)][y];
            out[r] = sum / d.nSensors;
        }
    }
    if (control && control->cancelled)
        return Cancelled;
    // m_top is the upper value the boundaries can move towards: the dataset maximum for one
    // sensor, else the largest cell mean, which never drops below 0.
    if (!m_allSensors) {
        m_top = d.dataMax;
    } else if (!m_wireframe) {
        // Every row is sampled: the largest cell mean is the largest sample.
        m_top = std::max(0.0f, *std::max_element(m_samples.get(), m_samples.get() + cells));
    } else {
        m_top = largestCellMean(d);
    }

    // Indices below the last sensor use that sensor's corners. The last sensor and the all-sensor
    // index take the smallest corner over every sensor.
    if (m_sensor < d.nSensors - 1) {
        m_trend.base = smallestCorner(m_sensor);
    } else {
        m_trend.base = smallestCorner(0);
        for (int s = 1; s < d.nSensors; ++s)
            m_trend.base = std::min(m_trend.base, smallestCorner(s));
    }
    m_trend.on = trendFilter && d.width > 1;
    // Corner levels from the two outermost rows; a single row stands in for both.
    const int lastColumn = d.width - 1;
    // With one mesh row, row1, rowN1 and rowN2 are all 0; with two, each corner level averages
    // both rows.
    const int row1 = std::min(1, m_ny - 1);
    const int rowN1 = m_ny - 1;
    const int rowN2 = std::max(0, m_ny - 2);
    m_trend.a00 = (sampled(0, 0) + sampled(0, row1)) / 2;
    m_trend.a10 = (sampled(lastColumn, 0) + sampled(lastColumn, row1)) / 2;
    m_trend.a01 = (sampled(0, rowN1) + sampled(0, rowN2)) / 2;
    m_trend.a11 = (sampled(lastColumn, rowN1) + sampled(lastColumn, rowN2)) / 2;

    // Weights of the quadratic B-spline on the clamped knots 0, 0, 0, 1, 1, 1
    // at u = j / (k - 1), u accumulated; the k-th value is the last control point.
    m_weights.clear();
    // For k = 6, u runs 0, 0.2, 0.4, 0.6, 0.8; at u = 0.2 the weights are 0.64, 0.32, 0.04. At j =
    // 0 the weights are 1, 0, 0, so the first vertex of a column is p0.
    double u = 0;
    for (int j = 0; j < m_k - 1; ++j) {
        m_weights.insert(m_weights.end(), {(1 - u) * (1 - u), 2 * u * (1 - u), u * u});
        u += 1.0 / (m_k - 1);
    }

    // This order is needed: findValueRange reads the weights and the trend, and fillData reads the
    // m_valueLow and m_valueHigh it sets.
    const int status = findValueRange(control);
    if (status != Ok)
        return status;
    fillData();
    // Normals are exact for the view stored with the dataset; other scalings
    // tilt them as a plane would tilt.
    const float stored = scaledGain(m_storedScale, m_storedBoundaries);
    // A zero, infinite or NaN stored gain falls back to 1, so nodeVertices never divides the
    // spacings by zero.
    m_normalGain = stored > 0 && std::isfinite(stored) ? stored : 1.0f;
    return Ok;
}

// Reads the dataset itself, not m_samples; in wireframe a mesh row stands for every m_step-th
// dataset row.
float TerrainMesh::sample(int column, int meshRow) const
{
    const DataSet& d = *m_dataSet;
    const int y = m_wireframe ? meshRow * m_step : meshRow;
    if (!m_allSensors)
        return d.getValue(column, y, m_sensor);
    float sum = 0;
    for (int s = 0; s < d.nSensors; ++s)
        sum += d.getValue(column, y, s);
    return sum / d.nSensors;
}

float TerrainMesh::largestCellMean(const DataSet& d)
{
    // Starts at 0, so a field with only negative means gives 0.
    float top = 0;
    for (int x = 0; x < d.width; ++x)
        for (int y = 0; y < d.height; ++y) {
            float sum = 0;
            for (int s = 0; s < d.nSensors; ++s)
                sum += d.getValue(x, y, s);
            top = std::max(top, sum / d.nSensors);
        }
    return top;
}

float TerrainMesh::smallestCorner(int sensor) const
{
    const DataSet& d = *m_dataSet;
    const int xl = d.width - 1;
    const int yl = d.height - 1;
    return std::min({d.getValue(0, 0, sensor), d.getValue(xl, 0, sensor), d.getValue(0, yl, sensor),
                     d.getValue(xl, yl, sensor)});
}

// Bilinear through the four corner levels, less base: at column 0, row 0 it is a00 - base. When
// on, m_width > 1 holds, so tc never divides by zero.
float TerrainMesh::trendAt(int column, int meshRow) const
{
    if (!m_trend.on)
        return 0;
    const double tc = double(column) / (m_width - 1);
    const double tr = m_ny > 1 ? double(meshRow) / (m_ny - 1) : 0.0;
    const Trend& t = m_trend;
    return float(((1 - tc) * t.a00 + tc * t.a10) * (1 - tr) + ((1 - tc) * t.a01 + tc * t.a11) * tr -
                 t.base);
}

// For c = 1: p0 = s0 - t0, p1 = s1 - t1, p2 = s2 - t1. For c = 2: p0 = s2 - t1, column 1's end,
// and p1 = p2 = s2 - t2. Column 0 has all three points equal, so it is flat.
TerrainMesh::Points TerrainMesh::controlPoints(int c, int r) const
{
    // Even columns run from the previous column's end to a flat level at
    // their own value; odd ones bend through their own value towards the
    // next column's. Each column is corrected by its own trend, and the
    // next column takes the end value as it was.
    const float trend = trendAt(c, r);
    const int next = (c % 2 == 1 && c != m_width - 1) ? c + 1 : c;
    Points p;
    p.p1 = sampled(c, r) - trend;
    p.p2 = sampled(next, r) - trend;
    if (c == 0)
        p.p0 = sampled(0, r) - trend;
    else
        p.p0 = sampled((c - 1) % 2 == 1 ? c : c - 1, r) - trendAt(c - 1, r);
    return p;
}

// Mesh column 0 copies column 1, since i = max(column, 1) - 1. With k = 6, column 8 gives i = 7,
// dataset column 1 and j = 1. Columns 6, 12 and so on give j = 5 and take p2 exactly.
float TerrainMesh::value(int row, int column) const
{
    const int i = std::max(column, 1) - 1;
    const int c = i / m_k;
    const int j = i - c * m_k;
    const Points p = controlPoints(c, row);
    if (j == m_k - 1)
        return p.p2;
    const double* w = &m_weights[size_t(j) * 3];
    return float(w[0] * p.p0 + w[1] * p.p1 + w[2] * p.p2);
}

void TerrainMesh::valueRow(int row, float* out) const
{
    valueSpan(row, 0, m_nx - 1, out);
}

// Gives the same values as value(), but computes the control points only once per dataset column
// that the span crosses.
void TerrainMesh::valueSpan(int row, int first, int last, float* out) const
{
    // The vertices of one dataset column share its control points.
    int column = -1;
    Points p{0, 0, 0};
    for (int i = first; i <= last; ++i) {
        const int v = std::max(i, 1) - 1;
        const int c = v / m_k;
        const int j = v - c * m_k;
        if (c != column) {
            p = controlPoints(c, row);
            column = c;
        }
        if (j == m_k - 1) {
            out[i - first] = p.p2;
        } else {
            const double* w = &m_weights[size_t(j) * 3];
            out[i - first] = float(w[0] * p.p0 + w[1] * p.p1 + w[2] * p.p2);
        }
    }
}

int TerrainMesh::findValueRange(BuildControl* control)
{
    const int q = MeshLevels::kNodeQuads;
    // Blocks of q quads: 61 mesh columns give 60 quads and one block; 130 give two.
    const int blocksX = std::max(1, (m_nx - 1 + q - 1) / q);
    const int blocksY = std::max(1, (m_ny - 1 + q - 1) / q);
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Each range starts as (+inf, -inf), so the first value sets both ends.
    std::vector<MeshLevels::Range> ranges(size_t(blocksX) * blocksY, MeshLevels::Range{inf, -inf});
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    std::atomic<int> done{0};
    std::atomic<int> reported{0};

    // Block columns of level 0 are shared among the threads; each block
    // includes its border vertices, so that its range covers every vertex
    // its node draws.
#pragma omp parallel for schedule(dynamic) reduction(min : low) reduction(max : high)
    for (int bx = 0; bx < blocksX; ++bx) {
        // A cancelled run skips the remaining blocks; the partial ranges are thrown away below.
        if (control && control->cancelled)
            continue;
        // Vertices i0..i1 of the block, both ends included, so a border column counts in both
        // blocks beside it. Vertex i belongs to dataset column (i - 1) / k. Vertex 0 is never
        // visited, but it equals vertex 1.
        const int i0 = bx * q;
        const int i1 = std::min((bx + 1) * q, m_nx - 1);
        const int cFirst = (std::max(i0, 1) - 1) / m_k;
        const int cLast = (std::max(i1, 1) - 1) / m_k;
        for (int c = cFirst; c <= cLast; ++c) {
            for (int r = 0; r < m_ny; ++r) {
                const Points p = controlPoints(c, r);
                // The last block also takes the rows past its end. A row on a block border (64,
                // 128, …) also widens the block above, whose node draws it as its last row. Each
                // thread writes only its own block column of ranges.
                const int by = std::min(r / q, blocksY - 1);
                MeshLevels::Range& block = ranges[size_t(by) * blocksX + bx];
                MeshLevels::Range* above =
                    (r % q == 0 && r > 0) ? &ranges[size_t(by - 1) * blocksX + bx] : nullptr;
                for (int j = 0; j < m_k; ++j) {
                    const int i = c * m_k + 1 + j;
                    if (i < i0 || i > i1)
                        continue;
                    double v = p.p2;
                    if (j < m_k - 1) {
                        const double* w = &m_weights[size_t(j) * 3];
                        v = w[0] * p.p0 + w[1] * p.p1 + w[2] * p.p2;
                    }
                    low = std::min(low, v);
                    high = std::max(high, v);
                    const float f = float(v);
                    block.low = std::min(block.low, f);
                    block.high = std::max(block.high, f);
                    if (above) {
                        above->low = std::min(above->low, f);
                        above->high = std::max(above->high, f);
                    }
                }
            }
        }
        if (control && control->progress) {
            // done is shared among the threads; exchange keeps the reports rising, so a thread
            // that finishes later with a lower count reports nothing.
            const int percent = 100 * ++done / blocksX;
            if (percent > reported.exchange(percent))
                control->progress(percent);
        }
    }
    if (control && control->cancelled)
        return Cancelled;
    m_valueLow = low;
    m_valueHigh = high;
    // Level 0 only; the higher levels wait for setSize, which knows the spacing.
    m_levels = MeshLevels(m_nx, m_ny, std::move(ranges));
    return Ok;
}

int TerrainMesh::fillData()
{
    if (!m_samples)
        return NoHeights;
    // Resets the heights to the current boundary normalisation: scaling is dropped (m_scaled
    // false) until scale() runs, and the All heights restart from it.
    const Normalisation n = normalisation(m_boundaryFactor, true);
    m_rangeMin = n.rangeMin;
    m_rangeSpan = n.rangeSpan;
    m_heightMin = n.heightMin;
    m_heightMax = n.heightMax;
    m_heightMaxAll = m_heightMax;
    m_heightMinAll = m_heightMin;
    // The colour range starts from 1e33 and 0 and is widened by the values.
    m_valueMin = std::min(1e33, m_valueLow);
    m_valueMax = std::max(0.0, m_valueHigh) + 35;
    m_scaled = false;
    qDebug() << "color min: " << m_valueMin << "color max: " << m_valueMax;
    return Ok;
}

// t moves the bounds from the sensor limits (t = 0) to the data (t = 1): with sensorMin 0, dataMin
// 10 and t = 0.5, lo is 5. With the trend on, the bounds also include the four corner levels.
TerrainMesh::Normalisation TerrainMesh::normalisation(float t, bool log) const
{
    const DataSet& d = *m_dataSet;
    float hi = d.sensorMax - (d.sensorMax - m_top) * t;
    float lo = d.sensorMin + (d.dataMin - d.sensorMin) * t;
    if (m_trend.on) {
        lo = std::min({lo, m_trend.a00, m_trend.a10, m_trend.a01, m_trend.a11});
        hi = std::max({hi, m_trend.a00, m_trend.a10, m_trend.a01, m_trend.a11});
    }
    if (log)
        qDebug() << "min: " << lo << "max: " << hi << "nSensors: " << d.nSensors;
    Normalisation n{lo, hi - lo, 1, 0};
    // A range without extent (every value alike at full boundaries) would
    // divide by zero: such a field is drawn flat at its lower end.
    if (!std::isfinite(n.rangeMin))
        n.rangeMin = 0;
    if (!(n.rangeSpan > 0) || !std::isfinite(n.rangeSpan))
        n.rangeSpan = 1;
    // Normalising keeps the order of the values, so the extreme heights are
    // those of the extreme values.
    n.heightMin = std::min(1.0f, (float(m_valueLow) - n.rangeMin) / n.rangeSpan);
    n.heightMax = std::max(0.0f, (float(m_valueHigh) - n.rangeMin) / n.rangeSpan);
    return n;
}

// Height per value unit for a factor and boundary t: the normalised extent times the factor over
// the value span, or 0 for a flat field.
float TerrainMesh::scaledGain(float factor, float t) const
{
    const Normalisation n = normalisation(t, false);
    const float span = float(m_valueHigh - m_valueLow);
    return span > 0 ? (n.heightMax - n.heightMin) * std::abs(factor) / span : 0.0f;
}

TerrainMesh::HeightMap TerrainMesh::heightMap() const
{
    HeightMap map{float(m_valueLow), 0, 0, m_scaled, m_heightMin + kZeroLift};
    // Unscaled, base + gain * (value - valueLow) equals (value - rangeMin) / rangeSpan, the plain
    // normalisation.
    if (!m_scaled) {
        map.base = (float(m_valueLow) - m_rangeMin) / m_rangeSpan;
        map.gain = 1 / m_rangeSpan;
        return map;
    }
    // The lowest value goes to the lowest height of the last normalisation,
    // the highest to amp times the normalised extent above it, less lower.
    const float extent = m_heightMax - m_heightMin;
    const float span = float(m_valueHigh - m_valueLow);
    // Example: heightMin 0.2, heightMax 0.8, lower 0.5 and amp 1 give base -0.1, so the highest
    // value lands at -0.1 + 0.6 = 0.5.
    map.base = m_heightMin - extent * m_scaleLower;
    map.gain = span > 0 ? extent * m_scaleAmp / span : 0.0f;
    return map;
}

float TerrainMesh::heightOf(float value) const
{
    const HeightMap map = heightMap();
    const float h = map.base + map.gain * (value - map.valueLow);
    // Only an exact zero height is lifted, and only when the map says so.
    return map.liftZero && h == 0 ? map.lifted : h;
}

float TerrainMesh::height(int row, int column) const
{
    return heightOf(value(row, column));
}

int TerrainMesh::scale(float lower, float upper)
{
    if (!m_samples)
        return NoHeights;
    // Bounds given in either order are sorted; before only feeds the debug line.
    if (upper < lower)
        std::swap(lower, upper);
    const float before[2] = {heightOf(float(m_valueLow)), heightOf(float(m_valueHigh))};
    m_scaled = true;
    m_scaleLower = lower;
    m_scaleAmp = upper - lower;
    const HeightMap map = heightMap();
    for (const double v : {m_valueLow, m_valueHigh}) {
        if (map.base + map.gain * (float(v) - map.valueLow) == 0)
            qDebug() << "Error: min1 = " << before[0] << ", max1 = " << before[1]
                     << ", height = " << (v == m_valueLow ? 0 : 1) << ", amp = " << m_scaleAmp;
        const float h = heightOf(float(v));
        // The All heights only widen here; fillData resets them.
        m_heightMinAll = std::min(m_heightMinAll, h);
        m_heightMaxAll = std::max(m_heightMaxAll, h);
    }
    return Ok;
}

void TerrainMesh::fieldExtent(double fieldWidth, double fieldLength, float& extentX, float& extentY)
{
    // Length maps to 3.5 units and width in proportion. A 100 by 50 field gives 7 across, shrunk
    // by about 0.666 to 4.66 by 2.33, keeping the ratio.
    extentX = float(fieldWidth) / float(fieldLength) * kExtentY;
    extentY = kExtentY;
    if (extentX > kMaxExtentX) {
        const float shrink = kMaxExtentX / extentX;
        extentX *= shrink;
        extentY *= shrink;
    }
}

int TerrainMesh::setSize(float extentX, float extentY)
{
    if (!(extentX > 0) || !(extentY > 0) || !m_dataSet || m_dataSet->width <= 0 || m_ny <= 0)
        return BadExtent;
    // sx is the extent over the k * width mesh column steps; sy is the extent over m_ny rows.
    // Needs createData first for m_ny and the level-0 ranges.
    m_sx = extentX / m_k / m_dataSet->width;
    m_sy = extentY / m_ny;
    m_levels.build(m_sx, m_sy);
    return Ok;
}

int TerrainMesh::fitToField()
{
    if (!m_dataSet)
        return NoDataSet;
    float extentX = 0;
    float extentY = 0;
    fieldExtent(m_dataSet->effectiveFieldWidth(), m_dataSet->fieldLength, extentX, extentY);
    qDebug() << "width: " << extentX;
    return setSize(extentX, extentY);
}

void TerrainMesh::applyScaling(float factor)
{
    // Kept so that applyBoundaries can apply the same scaling again.
    m_scaleFactor = factor;
    scale(factor * m_lowerScale, factor * m_upperScale);
}

void TerrainMesh::applyBoundaries(float t)
{
    m_boundaryFactor = t;
    // fillData drops the scaling, so it is applied again with the stored factor.
    fillData();
    scale(m_scaleFactor * m_lowerScale, m_scaleFactor * m_upperScale);
}

void TerrainMesh::setNormalGain(float gain)
{
    if (gain > 0 && std::isfinite(gain))
        m_normalGain = gain;
}

// Uses the current heightMap gain, whereas nodeVertices uses m_normalGain. Window cells outside
// the mesh stay 0, and vertexNormal never reads them because the neighbour flags leave them out.
QVector3D TerrainMesh::normal(int row, int column) const
{
    if (!m_shading || !m_samples)
        return QVector3D(0, 1, 0);
    const float gain = heightMap().gain;
    float window[9];
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int r = row + dy;
            const int c = column + dx;
            const bool inside = r >= 0 && r < m_ny && c >= 0 && c < m_nx;
            window[(dy + 1) * 3 + dx + 1] = inside ? gain * value(r, c) : 0.0f;
        }
    float n[3];
    vertexNormal(window + 4, 3, m_sx, m_sy, {column > 0, column<m_nx - 1, row> 0, row < m_ny - 1},
                 n);
    return QVector3D(n[0], n[1], n[2]);
}

MeshLevels::Placement TerrainMesh::placement() const
{
    const HeightMap map = heightMap();
    return {m_sx, m_sy, map.valueLow, map.base, map.gain};
}

std::vector<MeshVertex> TerrainMesh::nodeVertices(const MeshLevels::Node& node) const
{
    const int na = node.quadsX();
    const int nb = node.quadsY();
    std::vector<MeshVertex> out;
    out.reserve(size_t(na + 1) * (nb + 1));
    // The node grid has at most kNodeQuads + 1 vertices a side, so a and b fit the 8-bit indices.
    const float gain = m_normalGain;

    // Values of the node's vertices and, for the normals, of their
    // neighbours: a window with a border of one vertex where the mesh has one.
    // A normal of heights gain * value over spacings sx and sy is the normal
    // of the values themselves over sx / gain and sy / gain.
    const float nsx = m_sx / gain;
    const float nsy = m_sy / gain;
    auto normalOf = [&](const float* centre, std::ptrdiff_t stride, int r, int c, MeshVertex& v) {
        float n[3];
        const VertexNeighbours neighbours{c > 0, c<m_nx - 1, r> 0, r < m_ny - 1};
        vertexNormal(centre, stride, nsx, nsy, neighbours, n);
        v.normalX = packUnit(n[0]);
        // Only the x and mesh-row components are packed; the height component is not stored.
        v.normalY = packUnit(n[2]);
    };

    // The window reads each of its rows once with valueSpan, and all node vertices share it.
    if (node.stepX == 1 && node.stepY == 1) {
        // Full detail: the values of the node and, for the normals, of a
        // border of one vertex where the mesh has one, row by row.
        const int wx0 = std::max(node.x0 - 1, 0);
        const int wx1 = std::min(node.x1 + 1, m_nx - 1);
        const int wy0 = std::max(node.y0 - 1, 0);
        const int wy1 = std::min(node.y1 + 1, m_ny - 1);
        const int width = wx1 - wx0 + 1;
        std::vector<float> window(size_t(width) * (wy1 - wy0 + 1));
        for (int r = wy0; r <= wy1; ++r)
            valueSpan(r, wx0, wx1, &window[size_t(r - wy0) * width]);
        for (int b = 0; b <= nb; ++b) {
            const int r = node.rowAt(b);
            for (int a = 0; a <= na; ++a) {
                const int c = node.columnAt(a);
                // w points at the vertex inside the window, and a stride of width reaches the rows
                // above and below it.
                const float* w = &window[size_t(r - wy0) * width + (c - wx0)];
                MeshVertex v{std::uint8_t(a), std::uint8_t(b), {}, *w, 0, 0};
                if (m_shading)
                    normalOf(w, width, r, c, v);
                out.push_back(v);
            }
        }
    } else {
        // Coarser: each vertex with the neighbours it has in the full mesh.
        for (int b = 0; b <= nb; ++b) {
            const int r = node.rowAt(b);
            for (int a = 0; a <= na; ++a) {
                const int c = node.columnAt(a);
                MeshVertex v{std::uint8_t(a), std::uint8_t(b), {}, value(r, c), 0, 0};
                if (m_shading) {
                    // A coarse vertex is shaded from its full-mesh neighbours, not from the node's
                    // next vertices, so its shading matches full detail. valueSpan fills only
                    // columns inside the mesh, at offset 0, or 1 at column 0; missing cells stay
                    // 0.
                    float near[9] = {0, 0, 0, 0, v.value, 0, 0, 0, 0};
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int rr = r + dy;
                        if (rr < 0 || rr >= m_ny)
                            continue;
                        const int first = std::max(c - 1, 0);
                        const int last = std::min(c + 1, m_nx - 1);
                        valueSpan(rr, first, last, near + (dy + 1) * 3 + (first - c + 1));
                    }
                    normalOf(near + 4, 3, r, c, v);
                }
                out.push_back(v);
            }
        }
    }

    return out;
}

float TerrainMesh::colorRangeMin() const
{
    const float sensorMin = m_dataSet ? m_dataSet->sensorMin : 0;
    // Moves from the sensor minimum (factor 0) to m_valueMin (factor 1); colorRangeMax does the
    // same towards m_valueMax.
    return float(sensorMin + (m_valueMin - sensorMin) * m_boundaryFactor);
}

float TerrainMesh::colorRangeMax() const
{
    const float sensorMax = m_dataSet ? m_dataSet->sensorMax : 0;
    return float(sensorMax - (sensorMax - m_valueMax) * m_boundaryFactor);
}

QVector3D TerrainMesh::vertex(int row, int column) const
{
    // Centred on the middle of the mesh, with row 0 at the top (+y), as in Placement.
    return QVector3D((column - m_nx / 2.0f) * m_sx, (m_ny / 2.0f - row) * m_sy,
                     height(row, column));
}

float TerrainMesh::surfaceHeight(float x, float y) const
{
    // Inverts vertex(): x = 0 gives column nx / 2. The point is clamped to the mesh, then the four
    // surrounding heights are blended bilinearly.
    const float column = std::clamp(x / m_sx + m_nx / 2.0f, 0.0f, float(m_nx - 1));
    const float row = std::clamp(m_ny / 2.0f - y / m_sy, 0.0f, float(m_ny - 1));
    const int c0 = std::min(int(column), m_nx - 1);
    const int r0 = std::min(int(row), m_ny - 1);
    const int c1 = std::min(c0 + 1, m_nx - 1);
    const int r1 = std::min(r0 + 1, m_ny - 1);
    const float fc = column - c0;
    const float fr = row - r0;
    const float top = height(r0, c0) * (1 - fc) + height(r0, c1) * fc;
    const float bottom = height(r1, c0) * (1 - fc) + height(r1, c1) * fc;
    return top * (1 - fr) + bottom * fr;
}

std::optional<QPointF> TerrainMesh::intersect(const QVector3D& from, const QVector3D& to) const
{
    // The hit comes back as fractional (column, row) mesh coordinates.
    if (!m_samples || m_nx < 2 || m_ny < 2)
        return std::nullopt;
    // Clip the segment to the box of the field.
    const float h0 = heightOf(float(m_valueLow));
    const float h1 = heightOf(float(m_valueHigh));
    // The box x runs from column 0 to column nx - 1, y from row ny - 1 to row 0, and z between the
    // heights of the lowest and highest value.
    const float low[3] = {-m_nx / 2.0f * m_sx, (m_ny / 2.0f - (m_ny - 1)) * m_sy, std::min(h0, h1)};
    const float high[3] = {(m_nx / 2.0f - 1) * m_sx, m_ny / 2.0f * m_sy, std::max(h0, h1)};
    const QVector3D d = to - from;
    float t0 = 0;
    float t1 = 1;
    // Slab clipping: a segment parallel to an axis and outside its slab misses the box, otherwise
    // each axis narrows t0..t1.
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis])
                return std::nullopt;
            continue;
        }
        float a = (low[axis] - from[axis]) / d[axis];
        float b = (high[axis] - from[axis]) / d[axis];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1)
        return std::nullopt;
    // March in steps of about half a vertex spacing, then halve the step
    // where the ray passes below the surface.
    auto above = [&](float t) {
        const QVector3D p = from + t * d;
        return p.z() - surfaceHeight(p.x(), p.y());
    };
    const QVector3D span = (t1 - t0) * d;
    // About two steps per vertex spacing crossed, plus 16, and at most 100000.
    const int steps = std::clamp(
        int(2 * (std::abs(span.x()) / m_sx + std::abs(span.y()) / m_sy)) + 16, 16, 100000);
    float previous = t0;
    // A segment that enters the box under the surface gives no hit.
    if (above(previous) <= 0)
        return std::nullopt;
    for (int i = 1; i <= steps; ++i) {
        const float t = t0 + (t1 - t0) * i / steps;
        if (above(t) > 0) {
            previous = t;
            continue;
        }
        float lo = previous;
        float hi = t;
        // 24 halvings narrow the step by 2^24; hi is a point at or below the surface.
        for (int j = 0; j < 24; ++j) {
            const float mid = (lo + hi) / 2;
            (above(mid) > 0 ? lo : hi) = mid;
        }
        const QVector3D p = from + hi * d;
        return QPointF(p.x() / m_sx + m_nx / 2.0f, m_ny / 2.0f - p.y() / m_sy);
    }
    return std::nullopt;
}

QPoint TerrainMesh::cellOf(const QPointF& meshPosition) const
{
    const double column = std::clamp(meshPosition.x(), 1.0, double(m_nx - 1));
    // Inverts the mesh column mapping: column 7 with k = 6 gives (7 - 1) / 6 = dataset column 1.
    // Wireframe rows are scaled back by m_step.
    const int c = std::clamp(int((column - 1) / m_k), 0, m_width - 1);
    const int r = std::clamp(int(std::lround(meshPosition.y())), 0, m_ny - 1);
    return QPoint(c, m_wireframe ? r * m_step : r);
}

float TerrainMesh::gridRows() const
{
    const float rows = m_dataSet ? float(m_dataSet->height) : 0.0f;
    return m_wireframe ? rows / m_step : rows;
}

float TerrainMesh::gridHeight() const
{
    return m_heightMin + kGridLift;
}

TerrainMesh::Frame TerrainMesh::frame() const
{
    const float halfColumns = m_nx / 2.0f;
    const float halfRows = m_ny / 2.0f;
    // Grid height, left and right x (columns 0 and nx - 1), then top and bottom y.
    return {gridHeight(), -halfColumns * m_sx, (halfColumns - 1) * m_sx, halfRows * m_sy,
            (halfRows - (gridRows() - 1)) * m_sy};
}

void TerrainMesh::addArrowHead(std::vector<QVector3D>& lines, const QVector3D& from,
                               const QVector3D& tip, float size) const
{
    const QVector3D e = (tip - from).normalized();
    const float c = std::sqrt(0.5f);
    // Rotates e by +45 and -45 degrees in the xy plane (c = cos 45°); the head is a closed
    // triangle of three segments.
    const QVector3D left(c * e.x() - c * e.y(), c * e.x() + c * e.y(), 0);
    const QVector3D right(c * e.x() + c * e.y(), -c * e.x() + c * e.y(), 0);
    const QVector3D corner1 = tip + size * left;
    const QVector3D corner2 = tip + size * right;
    lines.insert(lines.end(), {tip, corner1, corner1, corner2, corner2, tip});
}

TerrainGrid TerrainMesh::gridGeometry(int interval, int arrowInterval) const
{
    TerrainGrid grid;
    if (!m_dataSet || !m_samples)
        return grid;
    interval = std::max(interval, 1);
    // The arrow interval is never below the line interval, and both are at least 1.
    arrowInterval = std::max(arrowInterval, interval);
    const DataSet& d = *m_dataSet;
    const auto [z, x0, xN, yTop, yBottom] = frame();
    const float halfRows = m_ny / 2.0f;

    // A line every interval dataset columns: nx = 61, k = 6 and interval 2 give lineStep 12 and
    // lines at 0, 12, …, 60. The last column gets its own line only when the stride misses it.
    const int lineStep = m_k * interval;
    for (int i = 0; i < m_nx; i += lineStep) {
        const float x = (i - m_nx / 2.0f) * m_sx;
        grid.lines.insert(grid.lines.end(), {QVector3D(x, yTop, z), QVector3D(x, yBottom, z)});
    }
    if ((m_nx - 1) % lineStep != 0) {
        const float x = (m_nx - 1 - m_nx / 2.0f) * m_sx;
        grid.lines.insert(grid.lines.end(), {QVector3D(x, yTop, z), QVector3D(x, yBottom, z)});
    }
    grid.lines.insert(grid.lines.end(), {QVector3D(x0, yTop, z), QVector3D(xN, yTop, z),
                                         QVector3D(x0, yBottom, z), QVector3D(xN, yBottom, z)});

    bool down;
    const bool oddWidth = d.width % 2 == 1;
    // down is the first column's arrow direction. In the non-parallel case it flips after every
    // column, and for directions 2 and 3 it depends on whether the width is odd.
    if (d.parallel) {
        down = d.walkingDirection != 1 && d.walkingDirection != 2;
    } else {
        switch (d.walkingDirection) {
        case 0:
            down = true;
            break;
        case 2:
            down = !oddWidth;
            break;
        case 3:
            down = oddWidth;
            break;
        default:
            down = false;
        }
    }
    const float yA = 0.01f * m_sy * halfRows;
    const float yB = 0.01f * m_sy * (halfRows - gridRows() - 1);
    // The partner sits an odd number of columns on, so it points the other way.
    const int partner = (arrowInterval / 2) | 1;
    const float size = 0.5f * std::max(m_k * m_sx * std::max(1, partner / 2), m_sy);
    int column = 0;
    // j = k / 2 + column * k is the middle mesh column of each dataset column.
    for (int j = m_k / 2; j < m_nx; j += m_k, ++column) {
        const int place = column % arrowInterval;
        if (place == 0 || (!d.parallel && place == partner)) {
            const float x = (j - m_nx / 2.0f) * m_sx;
            const QVector3D upper(x, yA, z);
            const QVector3D lower(x, yB, z);
            if (down)
                addArrowHead(grid.lines, lower, upper, size);
            else
                addArrowHead(grid.lines, upper, lower, size);
            grid.arrowsDown.push_back(down);
        }
        if (!d.parallel)
            down = !down;
    }

    // The start marker goes to the corner that the walking direction names; unknown directions use
    // the left top.
    switch (d.walkingDirection) {
    case 1:
        grid.start = QVector3D(x0, yBottom, z);
        break;
    case 2:
        grid.start = QVector3D(xN, yBottom, z);
        break;
    case 3:
        grid.start = QVector3D(xN, yTop, z);
        break;
    default:
        grid.start = QVector3D(x0, yTop, z);
    }
    return grid;
}

std::vector<TerrainLabel> TerrainMesh::getLabels() const
{
    std::vector<TerrainLabel> labels;
    if (!m_dataSet || !m_samples)
        return labels;
    const DataSet& d = *m_dataSet;
    const auto [z, x0, xN, yTop, yBottom] = frame();
    const double width = d.effectiveFieldWidth();
    const double length = d.fieldLength;
    const bool fromRight = d.walkingDirection == 2 || d.walkingDirection == 3;
    const bool fromTop = d.walkingDirection == 0 || d.walkingDirection == 3;
    // Four labels at 0, 1/3, 2/3 and the full width along the bottom edge, counted from the side
    // the walk starts on; the next loop does the same for the length along the right edge.
    for (int i = 0; i <= 3; ++i) {
        const float f = i / 3.0f;
        const float x = fromRight ? xN + (x0 - xN) * f : x0 + (xN - x0) * f;
        labels.push_back({QVector3D(x, yBottom - 0.1f, z), LabelLayout::metres(width * i / 3)});
    }
    for (int i = 0; i <= 3; ++i) {
        const float f = i / 3.0f;
        const float y = fromTop ? yTop + (yBottom - yTop) * f : yBottom + (yTop - yBottom) * f;
        labels.push_back({QVector3D(xN + 0.1f, y, z), LabelLayout::metres(length * i / 3)});
    }
    return labels;
}

std::pair<QVector3D, QVector3D> TerrainMesh::getBoundingBox() const
{
    const Frame f = frame();
    // Uses the All heights, so the box also holds the heights reached by every scaling since the
    // last fillData.
    return {QVector3D(f.x0, f.yTop, m_heightMinAll), QVector3D(f.xN, f.yBottom, m_heightMaxAll)};
}
