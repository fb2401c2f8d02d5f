#include "terrain/mesh/TerrainMesh.h"

#include "common/Settings.h"
#include "datasets/DataSet.h"
#include "terrain/mesh/MeshNormals.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// Lifts the grid, labels and sphere just above the lowest point of the terrain.
constexpr float kGridLift = 0.0078125f;
// A height that scales to exactly 0 is lifted by this much.
constexpr float kZeroLift = 0.00390625f;
constexpr float kMaxExtentX = 4.66f;
constexpr float kExtentY = 3.5f;

QString axisNumber(double value)
{
    return QString("%1").arg(value, 0, 'g', 2);
}

} // namespace

TerrainMesh::TerrainMesh(DataSet* dataSet, int colormap, bool wireframe)
    : m_dataSet(dataSet), m_allSensors(dataSet && dataSet->currentSensor == dataSet->nSensors),
      m_colormap(colormap), m_k(wireframe ? 4 : 6), m_wireframe(wireframe),
      m_step(std::max(1, dataSet ? dataSet->height / 50 : 1))
{
}

TerrainMesh::~TerrainMesh() = default;

int TerrainMesh::createData(int shading)
{
    if (!m_dataSet || !m_dataSet->hasValues())
        return NoDataSet;
    const long long nx = (long long)m_dataSet->width * m_k + 1;
    const long long ny = m_wireframe ? m_dataSet->height / m_step : m_dataSet->height;
    const long long count = nx * ny;
    if (nx > INT_MAX || count > (long long)(SIZE_MAX / (3 * sizeof(float))))
        return AllocationFailed;
    m_heights.reset(static_cast<float*>(std::malloc(size_t(count) * sizeof(float))));
    m_values.reset(static_cast<float*>(std::malloc(size_t(count) * sizeof(float))));
    m_normals.reset(shading == 1
                        ? static_cast<float*>(std::malloc(3 * size_t(count) * sizeof(float)))
                        : nullptr);
    if (!m_heights || !m_values || (shading == 1 && !m_normals)) {
        m_heights.reset();
        m_values.reset();
        m_normals.reset();
        return AllocationFailed;
    }
    m_nx = int(nx);
    m_ny = int(ny);
    return fillData();
}

float TerrainMesh::sample(int column, int meshRow) const
{
    const DataSet& d = *m_dataSet;
    const int y = m_wireframe ? meshRow * m_step : meshRow;
    if (!m_allSensors)
        return d.getValue(column, y, d.currentSensor);
    float sum = 0;
    for (int s = 0; s < d.nSensors; ++s)
        sum += d.getValue(column, y, s);
    return sum / d.nSensors;
}

void TerrainMesh::sampleRow(int meshRow, float* out) const
{
    const DataSet& d = *m_dataSet;
    const int y = m_wireframe ? meshRow * m_step : meshRow;
    const bool rowInside = y >= 0 && y < d.height;
    if (!m_allSensors) {
        const int s = d.currentSensor;
        const bool inside = rowInside && s >= 0 && s < d.nSensors;
        for (int c = 0; c < d.width; ++c)
            out[c] = inside ? d.data[size_t(s)][size_t(c)][size_t(y)] : 0.0f;
        return;
    }
    for (int c = 0; c < d.width; ++c) {
        float sum = 0;
        if (rowInside)
            for (int s = 0; s < d.nSensors; ++s)
                sum += d.data[size_t(s)][size_t(c)][size_t(y)];
        out[c] = sum / d.nSensors;
    }
}

float TerrainMesh::largestCellMean(const DataSet& d)
{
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

int TerrainMesh::fillData()
{
    if (!m_heights)
        return NoHeights;
    const DataSet& d = *m_dataSet;
    m_heightMax = 0;
    m_heightMin = 1;
    m_valueMin = 1e33;
    m_valueMax = 0;

    const float t = m_boundaryFactor;
    const float top = m_allSensors ? largestCellMean(d) : d.dataMax;
    float hi = d.sensorMax - (d.sensorMax - top) * t;
    float lo = d.sensorMin + (d.dataMin - d.sensorMin) * t;

    float base;
    if (d.currentSensor < d.nSensors - 1) {
        base = smallestCorner(d.currentSensor);
    } else {
        base = smallestCorner(0);
        for (int s = 1; s < d.nSensors; ++s)
            base = std::min(base, smallestCorner(s));
    }

    const bool filter = Settings::open()->value("data/filter", 1).toInt() != 0 && d.width > 1;

    // Corner levels from the two outermost rows; a single row stands in for both.
    const int lastColumn = d.width - 1;
    const int row1 = std::min(1, m_ny - 1);
    const int rowN1 = m_ny - 1;
    const int rowN2 = std::max(0, m_ny - 2);
    const float a00 = (sample(0, 0) + sample(0, row1)) / 2;
    const float a10 = (sample(lastColumn, 0) + sample(lastColumn, row1)) / 2;
    const float a01 = (sample(0, rowN1) + sample(0, rowN2)) / 2;
    const float a11 = (sample(lastColumn, rowN1) + sample(lastColumn, rowN2)) / 2;

    if (filter) {
        lo = std::min({lo, a00, a10, a01, a11});
        hi = std::max({hi, a00, a10, a01, a11});
    }

    qDebug() << "min: " << lo << "max: " << hi << "nSensors: " << d.nSensors;
    m_rangeMin = lo;
    m_rangeSpan = hi - lo;
    // A range without extent (every value alike at full boundaries) would
    // divide by zero: such a field is drawn flat at its lower end.
    if (!std::isfinite(m_rangeMin))
        m_rangeMin = 0;
    if (!(m_rangeSpan > 0) || !std::isfinite(m_rangeSpan))
        m_rangeSpan = 1;
    lo = m_rangeMin;

    // Weights of the quadratic B-spline on the clamped knots 0, 0, 0, 1, 1, 1
    // at u = j / (k - 1), u accumulated; the k-th value is the last control point.
    const int k = m_k;
    std::vector<std::array<double, 3>> weights(size_t(k - 1));
    double u = 0;
    for (auto& w : weights) {
        w = {(1 - u) * (1 - u), 2 * u * (1 - u), u * u};
        u += 1.0 / (k - 1);
    }

    std::vector<float> samples(size_t(d.width));
    double valueLow = std::numeric_limits<double>::infinity();
    double valueHigh = -valueLow;
    const float span = m_rangeSpan;
    for (int r = 0; r < m_ny; ++r) {
        sampleRow(r, samples.data());
        const double tr = m_ny > 1 ? double(r) / (m_ny - 1) : 0.0;
        float* heightRow = m_heights.get() + size_t(r) * m_nx;
        float* valueRow = m_values.get() + size_t(r) * m_nx;
        float last = 0;
        for (int c = 0; c < d.width; ++c) {
            float trend = 0;
            if (filter) {
                const double tc = double(c) / lastColumn;
                trend = float(((1 - tc) * a00 + tc * a10) * (1 - tr) +
                              ((1 - tc) * a01 + tc * a11) * tr - base);
            }
            const float p0 = c == 0 ? samples[0] - trend : last;
            const float p1 = samples[size_t(c)] - trend;
            const int next = (c % 2 == 1 && c != lastColumn) ? c + 1 : c;
            const float p2 = samples[size_t(next)] - trend;

            float* valueOut = valueRow + c * k + 1;
            for (int j = 0; j < k - 1; ++j) {
                const double v = weights[size_t(j)][0] * p0 + weights[size_t(j)][1] * p1 +
                                 weights[size_t(j)][2] * p2;
                valueLow = std::min(valueLow, v);
                valueHigh = std::max(valueHigh, v);
                valueOut[j] = float(v);
            }
            valueLow = std::min(valueLow, double(p2));
            valueHigh = std::max(valueHigh, double(p2));
            valueOut[k - 1] = p2;
            last = p2;
        }
        valueRow[0] = valueRow[1];
        // Heights in a second, simple pass over the row.
        for (int i = 0; i < m_nx; ++i)
            heightRow[i] = (valueRow[i] - lo) / span;
    }

    // Rounding to float and normalising keep the order of the values, so the
    // extreme heights are those of the extreme values.
    m_valueMin = std::min(m_valueMin, valueLow);
    m_valueMax = std::max(m_valueMax, valueHigh);
    m_heightMin = std::min(m_heightMin, (float(valueLow) - lo) / span);
    m_heightMax = std::max(m_heightMax, (float(valueHigh) - lo) / span);

    m_heightMaxAll = m_heightMax;
    m_heightMinAll = m_heightMin;
    m_valueMax += 35;
    qDebug() << "color min: " << m_valueMin << "color max: " << m_valueMax;
    return Ok;
}

int TerrainMesh::scale(float lower, float upper)
{
    if (!m_heights)
        return NoHeights;
    if (upper < lower)
        std::swap(lower, upper);
    const float amp = upper - lower;
    const size_t count = size_t(m_nx) * m_ny;
    float* h = m_heights.get();
    const auto [minIt, maxIt] = std::minmax_element(h, h + count);
    const float hmin = *minIt;
    const float hmax = *maxIt;
    const float span = hmax - hmin;
    const float target = m_heightMax - m_heightMin;
    for (size_t i = 0; i < count; ++i) {
        // A mesh of equal heights has no extent to stretch: it stays flat.
        const float u = span > 0 ? (h[i] - hmin) / span : 0.0f;
        float scaled = m_heightMin + target * (u * amp - lower);
        if (scaled == 0) {
            qDebug() << "Error: min1 = " << hmin << ", max1 = " << hmax << ", height = " << u
                     << ", amp = " << amp;
            scaled = m_heightMin + kZeroLift;
        }
        h[i] = scaled;
        m_heightMinAll = std::min(m_heightMinAll, scaled);
        m_heightMaxAll = std::max(m_heightMaxAll, scaled);
    }
    return Ok;
}

void TerrainMesh::fieldExtent(double fieldWidth, double fieldLength, float& extentX, float& extentY)
{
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
    m_sx = extentX / m_k / m_dataSet->width;
    m_sy = extentY / m_ny;
    computeNormals();
    return Ok;
}

void TerrainMesh::computeNormals()
{
    if (m_normals && m_heights)
        computeVertexNormals(m_heights.get(), m_nx, m_ny, m_sx, m_sy, m_normals.get());
}

QVector3D TerrainMesh::triangleNormal(int x1, int y1, int x2, int y2, int x3, int y3) const
{
    float n[3];
    ::triangleNormal(m_heights.get(), m_nx, m_sx, m_sy, x1, y1, x2, y2, x3, y3, n);
    return QVector3D(n[0], n[1], n[2]);
}

void TerrainMesh::applyScaling(float factor)
{
    m_scaleFactor = factor;
    scale(factor * m_lowerScale, factor * m_upperScale);
    computeNormals();
}

void TerrainMesh::applyBoundaries(float t)
{
    m_boundaryFactor = t;
    fillData();
    scale(m_scaleFactor * m_lowerScale, m_scaleFactor * m_upperScale);
    computeNormals();
}

float TerrainMesh::colorRangeMin() const
{
    const float sensorMin = m_dataSet ? m_dataSet->sensorMin : 0;
    return float(sensorMin + (m_valueMin - sensorMin) * m_boundaryFactor);
}

float TerrainMesh::colorRangeMax() const
{
    const float sensorMax = m_dataSet ? m_dataSet->sensorMax : 0;
    return float(sensorMax - (sensorMax - m_valueMax) * m_boundaryFactor);
}

QVector3D TerrainMesh::vertex(int row, int column) const
{
    const size_t i = size_t(row) * m_nx + column;
    return QVector3D((column - m_nx / 2.0f) * m_sx, (m_ny / 2.0f - row) * m_sy, m_heights[i]);
}

float TerrainMesh::gridRows() const
{
    const float rows = m_dataSet ? float(m_dataSet->height) : 0.0f;
    return m_wireframe ? rows / m_step : rows;
}

TerrainMesh::Frame TerrainMesh::frame() const
{
    const float halfColumns = m_nx / 2.0f;
    const float halfRows = m_ny / 2.0f;
    return {m_heightMin + kGridLift, -halfColumns * m_sx, (halfColumns - 1) * m_sx, halfRows * m_sy,
            (halfRows - (gridRows() - 1)) * m_sy};
}

void TerrainMesh::addArrowHead(std::vector<QVector3D>& lines, const QVector3D& from,
                               const QVector3D& tip, float size) const
{
    const QVector3D e = (tip - from).normalized();
    const float c = std::sqrt(0.5f);
    const QVector3D left(c * e.x() - c * e.y(), c * e.x() + c * e.y(), 0);
    const QVector3D right(c * e.x() + c * e.y(), -c * e.x() + c * e.y(), 0);
    const QVector3D corner1 = tip + size * left;
    const QVector3D corner2 = tip + size * right;
    lines.insert(lines.end(), {tip, corner1, corner1, corner2, corner2, tip});
}

TerrainGrid TerrainMesh::gridGeometry() const
{
    TerrainGrid grid;
    if (!m_dataSet || !m_heights)
        return grid;
    const DataSet& d = *m_dataSet;
    const auto [z, x0, xN, yTop, yBottom] = frame();
    const float halfRows = m_ny / 2.0f;

    for (int i = 0; i < m_nx; i += m_k) {
        const float x = (i - m_nx / 2.0f) * m_sx;
        grid.lines.insert(grid.lines.end(), {QVector3D(x, yTop, z), QVector3D(x, yBottom, z)});
    }
    grid.lines.insert(grid.lines.end(), {QVector3D(x0, yTop, z), QVector3D(xN, yTop, z),
                                         QVector3D(x0, yBottom, z), QVector3D(xN, yBottom, z)});

    bool down;
    const bool oddWidth = d.width % 2 == 1;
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
    const float size = 0.5f * std::max(m_k * m_sx, m_sy);
    for (int j = m_k / 2; j < m_nx; j += m_k) {
        const float x = (j - m_nx / 2.0f) * m_sx;
        const QVector3D upper(x, yA, z);
        const QVector3D lower(x, yB, z);
        if (down)
            addArrowHead(grid.lines, lower, upper, size);
        else
            addArrowHead(grid.lines, upper, lower, size);
        grid.arrowsDown.push_back(down);
        if (!d.parallel)
            down = !down;
    }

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
    if (!m_dataSet || !m_heights)
        return labels;
    const DataSet& d = *m_dataSet;
    const auto [z, x0, xN, yTop, yBottom] = frame();
    const double width = d.effectiveFieldWidth();
    const double length = d.fieldLength;
    const bool fromRight = d.walkingDirection == 2 || d.walkingDirection == 3;
    const bool fromTop = d.walkingDirection == 0 || d.walkingDirection == 3;
    for (int i = 0; i <= 3; ++i) {
        const float f = i / 3.0f;
        const float x = fromRight ? xN + (x0 - xN) * f : x0 + (xN - x0) * f;
        labels.push_back({QVector3D(x, yBottom - 0.1f, z), axisNumber(width * i / 3)});
    }
    for (int i = 0; i <= 3; ++i) {
        const float f = i / 3.0f;
        const float y = fromTop ? yTop + (yBottom - yTop) * f : yBottom + (yTop - yBottom) * f;
        labels.push_back({QVector3D(xN + 0.1f, y, z), axisNumber(length * i / 3)});
    }
    return labels;
}

std::pair<QVector3D, QVector3D> TerrainMesh::getBoundingBox() const
{
    const Frame f = frame();
    return {QVector3D(f.x0, f.yTop, m_heightMinAll), QVector3D(f.xN, f.yBottom, m_heightMaxAll)};
}
