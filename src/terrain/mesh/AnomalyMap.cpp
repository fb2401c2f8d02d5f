#include "terrain/mesh/AnomalyMap.h"

#include "datasets/DataSet.h"
#include "terrain/mesh/Colormap.h"
#include "terrain/mesh/LabelLayout.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// Smallest radius at which the start marker still reads as a circle.
constexpr int kSmallestMarker = 3;
// Grid lines closer than this many pixels would merge into a grey sheet.
constexpr double kMinLineSpacing = 10;

// Pixels per column (or metre) when count of them share a picture side:
// whole pixels while each gets a line of its own, as the grid has always been
// laid out; else the side shared evenly, so that thinned-out lines and the
// spots of narrow columns span the whole picture rather than a part that
// whole pixels would leave.
double pitch(int pixels, int count)
{
    if (count <= 0)
        return 1;
    const int whole = pixels / count;
    return whole >= kMinLineSpacing ? whole : double(pixels) / count;
}

// Thins out evenly spaced labels along one axis: keeps every k-th, k the
// smallest step at which no two kept labels collide, and always the first and
// the last (the one before the last gives way to it). collide(a, b) tells
// whether two labels would overlap.
template <typename Collide>
std::vector<AnomalyMap::Text> spacedLabels(const std::vector<AnomalyMap::Text>& labels,
                                           Collide collide)
{
    const int n = int(labels.size());
    if (n <= 2)
        return labels;
    auto fits = [&](int k) {
        for (int i = 0; i + k < n; ++i)
            if (collide(labels[size_t(i)], labels[size_t(i + k)]))
                return false;
        return true;
    };
    int k = 1;
    while (k < n - 1 && !fits(k))
        ++k;
    std::vector<AnomalyMap::Text> kept;
    for (int i = 0; i < n - 1; i += k)
        kept.push_back(labels[size_t(i)]);
    while (kept.size() > 1 && collide(kept.back(), labels.back()))
        kept.pop_back();
    kept.push_back(labels.back());
    return kept;
}

} // namespace

AnomalyMap::AnomalyMap(const DataSet* dataSet, int colormap)
    : m_dataSet(dataSet), m_colormap(colormap)
{
    // A dataset without values shows one cell of even background.
    if (!dataSet || !dataSet->hasValues()) {
        m_outlierImage = QImage(1, 1, QImage::Format_RGB32);
        m_outlierImage.fill(qRgb(0, 0, 0));
        return;
    }
    const DataSet& d = *dataSet;
    m_outlierImage = QImage(d.width, d.height, QImage::Format_RGB32);
    m_outlierImage.fill(qRgb(0, 0, 0));

    std::vector<float> values;
    values.reserve(size_t(d.nSensors) * d.height * d.width);
    for (int s = 0; s < d.nSensors; ++s)
        for (int x = 0; x < d.width; ++x)
            for (int y = 0; y < d.height; ++y)
                values.push_back(d.getValue(x, y, s));
    const std::array<float, 3> q = quartiles(values);
    qDebug().noquote() << QString("Quantiles: %1, %2, %3").arg(q[0]).arg(q[1]).arg(q[2]);
    const float iqr = q[2] - q[0];
    m_upperFence = q[2] + iqr;
    m_lowerFence = q[0] - iqr;

    struct Outlier
    {
        int x;
        int y;
        float deviation;
    };
    std::vector<Outlier> outliers;
    for (int x = 0; x < d.width; ++x)
        for (int y = 1; y < d.height - 1; ++y) {
            float sum = 0;
            for (int s = 0; s < d.nSensors; ++s)
                sum += d.getValue(x, y, s);
            const float mean = sum / d.nSensors;
            float deviation = 0;
            if (mean > m_upperFence)
                deviation = mean - m_upperFence;
            else if (mean < m_lowerFence)
                deviation = m_lowerFence - mean;
            else
                continue;
            outliers.push_back({x, y, deviation});
            ++m_outlierCount;
            m_maxDeviation = std::max(m_maxDeviation, int(deviation));
        }

    // Deviations below one unit leave maxDeviation 0, and the largest ones may
    // exceed 255 after scaling by a truncated maximum: both are clamped to the
    // 8-bit channel.
    const float scale = 255.0f / float(m_maxDeviation);
    for (const Outlier& o : outliers) {
        const float product = o.deviation * scale;
        const int strength = product >= 255.0f ? 255 : product > 0 ? int(product) : 0;
        m_outlierImage.setPixel(o.x, o.y, qRgb(strength, 0, 0));
        if (strength > 0)
            m_spots.push_back({o.x, o.y, strength});
    }
}

std::array<float, 3> AnomalyMap::quartiles(std::vector<float>& values)
{
    if (values.empty())
        return {0, 0, 0};
    const size_t n = values.size();
    const size_t i25 = n / 4;
    const size_t i50 = n / 2;
    const size_t i75 = n / 2 + n / 4;
    // Each selection reorders the part above the previous position, so every
    // value is read right after its own selection.
    std::nth_element(values.begin(), values.begin() + i25, values.end());
    const float q25 = values[i25];
    std::nth_element(values.begin() + i25, values.begin() + i50, values.end());
    const float q50 = values[i50];
    std::nth_element(values.begin() + i50, values.begin() + i75, values.end());
    return {q25, q50, values[i75]};
}

int AnomalyMap::columns() const
{
    return m_outlierImage.width();
}

int AnomalyMap::wholeMetres() const
{
    // Fields shorter than a metre still get one band. A field of many
    // kilometres (a damaged file) would ask for a label and a line per metre.
    constexpr double kMaxBands = 10000;
    const double length = m_dataSet ? m_dataSet->fieldLength : 1.0;
    return int(std::clamp(std::isfinite(length) ? length : 1.0, 1.0, kMaxBands));
}

QSize AnomalyMap::proportionalSize() const
{
    float ratio = 1;
    if (m_dataSet && m_dataSet->fieldLength > 0)
        ratio = float(m_dataSet->effectiveFieldWidth() / m_dataSet->fieldLength);
    if (!std::isfinite(ratio) || ratio <= 0)
        ratio = 1;
    const int rows = m_outlierImage.height();
    return QSize(std::max(1, int(rows * ratio)), rows);
}

QSize AnomalyMap::pictureSize(const QSize& box) const
{
    const QSize proportional = proportionalSize();
    const qint64 w = proportional.width();
    const qint64 h = proportional.height();
    const int boxWidth = std::max(1, box.width());
    const int boxHeight = std::max(1, box.height());
    // The picture fills the box along the side that the field's proportions
    // make the tighter one.
    if (boxWidth * h >= boxHeight * w)
        return QSize(std::max(1, int(std::lround(double(boxHeight) * w / h))), boxHeight);
    return QSize(boxWidth, std::max(1, int(std::lround(double(boxWidth) * h / w))));
}

void AnomalyMap::buildView(const QSize& box)
{
    // Only the size of the scaled cells matters: every spot is placed anew.
    m_spotImage = QImage(pictureSize(box), QImage::Format_RGB32);
    m_spotImage.fill(qRgb(0, 0, 0));
    for (const Spot& spot : m_spots) {
        const QPoint p = mapCell(spot.x, spot.y);
        if (m_spotImage.rect().contains(p))
            m_spotImage.setPixel(p, qRgb(spot.strength, 0, 0));
    }

    m_viewImage = m_spotImage.copy();
    m_viewImage.fill(qRgb(0, 0, 0));
    for (int x = 0; x < m_spotImage.width(); ++x)
        for (int y = 0; y < m_spotImage.height(); ++y) {
            const int v = qRed(m_spotImage.pixel(x, y));
            if (v != 0)
                addBlob(x, y, v);
        }

    for (int y = 0; y < m_viewImage.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_viewImage.scanLine(y));
        for (int x = 0; x < m_viewImage.width(); ++x)
            line[x] = colormapRgb(float(qRed(line[x]) + 128), 0, 255, m_colormap);
    }
}

QPoint AnomalyMap::mapCell(int x, int y) const
{
    const double q = pitch(m_spotImage.width(), m_outlierImage.width());
    const double rowsPerPixel = double(m_outlierImage.height()) / m_spotImage.height();
    return QPoint(int(x * q + 0.5 * q), int(y / rowsPerPixel));
}

void AnomalyMap::addBlob(int x, int y, int v)
{
    const double k = double(m_viewImage.width()) / m_outlierImage.width();
    const int r = int(int(int(k * 0.5) * 0.5) * v / 255.0);
    const int half = r / 2;
    for (int px = x - 8 * half; px <= x + 8 * half; ++px)
        for (int py = y - 6 * half; py <= y + 6 * half; ++py) {
            if (!m_viewImage.rect().contains(px, py))
                continue;
            // A spot without radius adds its strength to its centre alone.
            const double weight =
                r == 0
                    ? 1.0
                    : std::exp(-double((x - px) * (x - px) + (y - py) * (y - py)) / (2.0 * r * r));
            const int added = int(qRed(m_viewImage.pixel(px, py)) + float(v * weight));
            m_viewImage.setPixel(px, py, qRgb(std::min(added, 255), 0, 0));
        }
}

AnomalyMap::Overlay AnomalyMap::overlay(const TextMetrics& metrics) const
{
    Overlay o;
    const int width = columns();
    const int direction = m_dataSet ? m_dataSet->walkingDirection : 0;
    const double fieldWidth = m_dataSet ? m_dataSet->effectiveFieldWidth() : 0;
    const int pictureWidth = m_viewImage.width();
    const int pictureHeight = m_viewImage.height();
    const double colW = pitch(pictureWidth, width);
    const int fontHeight = metrics.height;
    // Where columns or metres are too narrow for a line each, lines and
    // labels go to every n-th.
    const int columnStep = LabelLayout::interval(colW, kMinLineSpacing);
    auto columnX = [&](int i) { return kMargin + int(std::lround(i * colW)); };

    const float metresPerColumn = float(fieldWidth / width);
    const bool fromLeft = direction == 0 || direction == 1;
    for (int i = 0; i <= width; i = i < width ? std::min(i + columnStep, width) : width + 1) {
        const int x = columnX(fromLeft ? i : width - i);
        o.columnLabels.push_back(
            {QPoint(x, kMargin - fontHeight), LabelLayout::metres(i * metresPerColumn)});
    }

    const int nL = wholeMetres();
    const float length = m_dataSet ? float(m_dataSet->fieldLength) : 1.0f;
    const float step = length / nL;
    const double rowH = pitch(pictureHeight, nL);
    const int rowStep = LabelLayout::interval(rowH, kMinLineSpacing);
    auto rowY = [&](int j) { return kMargin + int(std::lround(j * rowH)); };
    const bool fromTop = direction == 0 || direction == 3;
    const int labelX = int(0.5 * kMargin - metrics.width("0.0"));
    for (int j = 0; j <= nL; j = j < nL ? std::min(j + rowStep, nL) : nL + 1) {
        const int y = rowY(fromTop ? j : nL - j);
        o.rowLabels.push_back({QPoint(std::max(labelX, 0), y), LabelLayout::metres(j * step)});
    }
    // Column labels need their width and a small gap; row labels a line.
    const int gap = fontHeight / 3;
    o.columnLabels = spacedLabels(o.columnLabels, [&](const Text& a, const Text& b) {
        const Text& left = a.position.x() <= b.position.x() ? a : b;
        const Text& right = &left == &a ? b : a;
        return left.position.x() + metrics.width(left.text) + gap > right.position.x();
    });
    o.rowLabels = spacedLabels(o.rowLabels, [&](const Text& a, const Text& b) {
        return std::abs(a.position.y() - b.position.y()) < fontHeight;
    });

    const int right = kMargin + pictureWidth;
    const int bottom = kMargin + pictureHeight;
    // A thinned-out line too close to the far edge would crowd it.
    for (int i = 0; i < width; i += columnStep)
        if (columnStep == 1 || right - columnX(i) >= kMinLineSpacing)
            o.gridLines.emplace_back(columnX(i), kMargin, columnX(i), bottom);
    for (int j = rowStep; j < nL; j += rowStep)
        if (rowStep == 1 || bottom - rowY(j) >= kMinLineSpacing)
            o.gridLines.emplace_back(kMargin, rowY(j), right, rowY(j));
    o.gridLines.emplace_back(right, kMargin, right, bottom);
    o.gridLines.emplace_back(kMargin, kMargin, right, kMargin);
    o.gridLines.emplace_back(kMargin, bottom, right, bottom);

    QPoint corner(kMargin, kMargin);
    if (direction == 1)
        corner = QPoint(kMargin, bottom);
    else if (direction == 2)
        corner = QPoint(right, bottom);
    else if (direction == 3)
        corner = QPoint(right, kMargin);
    // A quarter of a column, but never over a label: the start corner is
    // where the labels count from, so its own "0 m" sits right beside it.
    double r = colW * 0.25;
    for (const std::vector<Text>* labels : {&o.columnLabels, &o.rowLabels})
        for (const Text& label : *labels) {
            const QRect box(label.position.x(), label.position.y() - metrics.ascent,
                            metrics.width(label.text), fontHeight);
            r = std::min(r, LabelLayout::distance(corner, box) - 2);
        }
    const int radius = std::max(int(r), kSmallestMarker);
    o.startMarker = QRect(corner.x() - radius, corner.y() - radius, 2 * radius, 2 * radius);
    return o;
}

bool AnomalyMap::locate(const QPoint& pixel, int& column, int& row, double& across,
                        double& along) const
{
    if (!m_dataSet || !m_dataSet->hasValues() || !m_viewImage.rect().contains(pixel))
        return false;
    const DataSet& d = *m_dataSet;
    const double colW = pitch(m_viewImage.width(), d.width);
    column = std::min(int(pixel.x() / colW), d.width - 1);
    row = std::min(int(qint64(pixel.y()) * d.height / m_viewImage.height()), d.height - 1);

    // Metres as the labels count them, from the start corner.
    const double fieldWidth = d.effectiveFieldWidth();
    const double fromLeft = std::min(pixel.x() / colW * fieldWidth / d.width, fieldWidth);
    const int nL = wholeMetres();
    const double rowH = pitch(m_viewImage.height(), nL);
    const double length = d.fieldLength;
    const double fromTop = std::min(pixel.y() / rowH * (length / nL), length);
    const int direction = d.walkingDirection;
    across = direction == 0 || direction == 1 ? fromLeft : fieldWidth - fromLeft;
    along = direction == 0 || direction == 3 ? fromTop : length - fromTop;
    return true;
}
