/*
 * Draws a RowQuality::Report as a bar of noise per row, rising from zero, and a line through each
 * row's level. Rows listed as outliers are coloured and numbered above the plot. setReport stores
 * a copy and repaints. plotRect reserves margins for the axis labels and is used by both painting
 * and rowAt, so a click maps to the same column that was drawn under it. A press on a column emits
 * rowChosen with the row counted from 0.
 */
#include "survey/ui/QualityChart.h"

#include "common/NumberFormat.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor kNoiseBar(90, 130, 180);
const QColor kOutlier(235, 110, 40);

// A round step for about count divisions of span.
double niceStep(double span, int count)
{
    // A span that is zero, negative or NaN gives a step of 1 instead of a log of a non-positive
    // number.
    if (!(span > 0))
        return 1;
    const double raw = span / count;
    // Example: span 37 with count 4 gives raw 9.25 and power 1; 1, 2 and 5 are too small, so the
    // step is 10.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

} // namespace

QualityChart::QualityChart(QWidget* parent) : QWidget(parent)
{
    setObjectName("qualityChart");
}

void QualityChart::setReport(const RowQuality::Report& report)
{
    m_report = report;
    update();
}

QSize QualityChart::sizeHint() const
{
    return {320, 160};
}

QSize QualityChart::minimumSizeHint() const
{
    return {160, 100};
}

QRect QualityChart::plotRect() const
{
    const QFontMetrics metrics(font());
    // The left margin is as wide as a long negative label, plus an 8 px gap, so axis values fit
    // beside the plot.
    const int left = metrics.horizontalAdvance(NumberFormat::fixed(-8888.8, 1)) + 8;
    const int top = metrics.height() + 4;
    const int bottom = metrics.height() + 6;
    return rect().adjusted(left, top, -6, -bottom);
}

int QualityChart::rowAt(const QPoint& point) const
{
    const QRect plot = plotRect();
    const int n = int(m_report.rows.size());
    if (n == 0 || !plot.contains(point))
        return -1;
    // Columns are equal slices of the plot width. With a width of 200, 50 rows and a point 90 px
    // in, the row is 22. The clamp keeps the last pixel inside row n - 1.
    return std::clamp(int(double(point.x() - plot.left()) / plot.width() * n), 0, n - 1);
}

void QualityChart::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(event->pos());
    if (row >= 0)
        emit rowChosen(row);
}

void QualityChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Rows run left to right in every language, as on the maps.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.fillRect(rect(), palette().base());
    const QRect plot = plotRect();
    const int n = int(m_report.rows.size());
    painter.setPen(palette().text().color());
    // With no rows, or a plot under 10 px either way, only a message is drawn.
    if (n == 0 || plot.width() < 10 || plot.height() < 10) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No rows"));
        return;
    }
    // One scale for noise (bars from 0) and level (a line about 0).
    double top = 0;
    double bottom = 0;
    // top and bottom start at 0, so zero is always on the scale. Noise only raises the top, while
    // level can also lower the bottom.
    for (const RowQuality::Row& row : m_report.rows) {
        top = std::max({top, row.noise, row.level});
        bottom = std::min(bottom, row.level);
    }
    // With every value zero the range would be empty, so it is opened to one unit.
    if (!(top > bottom))
        top = bottom + 1;
    const double step = niceStep(top - bottom, 4);
    // Both ends move out to whole steps. Top 9.3 and bottom -2.1 give a step of 5, so the axis
    // runs from -5 to 10.
    top = std::ceil(top / step) * step;
    bottom = std::floor(bottom / step) * step;
    const auto yOf = [&](double v) {
        return plot.bottom() - (v - bottom) / (top - bottom) * plot.height();
    };
    const double columnWidth = double(plot.width()) / n;

    // Axis values in the language's digits.
    const QFontMetrics metrics(font());
    // Enough decimals to tell steps apart: a step of 0.2 gets 1, a step of 0.05 gets 2, and a step
    // of 1 or more gets none.
    const int decimals = step < 1 ? int(std::ceil(-std::log10(step))) : 0;
    painter.setPen(palette().mid().color());
    // The extra half step lets the top grid line through despite rounding error in the repeated
    // additions.
    for (double v = bottom; v <= top + step / 2; v += step) {
        const int y = int(std::lround(yOf(v)));
        painter.drawLine(plot.left(), y, plot.right(), y);
        const QString label = NumberFormat::fixed(v, decimals);
        painter.setPen(palette().text().color());
        painter.drawText(QRect(0, y - metrics.height() / 2, plot.left() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
        painter.setPen(palette().mid().color());
    }

    // Outlier indices are used as row indices, so each must lie in 0 to n - 1.
    std::vector<bool> outlier(size_t(n), false);
    for (int r : m_report.outliers)
        outlier[size_t(r)] = true;
    for (int r = 0; r < n; ++r) {
        const RowQuality::Row& row = m_report.rows[size_t(r)];
        // Each bar takes the middle 70 % of its column and is at least 1 px wide. Its height runs
        // from the zero line up to the noise value.
        const QRectF bar(plot.left() + r * columnWidth + columnWidth * 0.15, yOf(row.noise),
                         std::max(1.0, columnWidth * 0.7), yOf(0) - yOf(row.noise));
        painter.fillRect(bar, outlier[size_t(r)] ? kOutlier : kNoiseBar);
    }
    // The level of each row against its neighbours.
    QPainterPath levels;
    // The level line passes through the centre of each column, in row order.
    for (int r = 0; r < n; ++r) {
        const QPointF p(plot.left() + (r + 0.5) * columnWidth, yOf(m_report.rows[size_t(r)].level));
        if (r == 0)
            levels.moveTo(p);
        else
            levels.lineTo(p);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().text().color(), 1.5));
    painter.drawPath(levels);

    // The rows that stand out: a mark and the row's number above the plot,
    // as many as there is room for.
    painter.setPen(kOutlier);
    // Starting far left lets the first label always draw. Each later label is drawn only if it
    // starts more than 3 px past the previous label's end, while every outlier still gets its
    // tick.
    int lastRight = plot.left() - 100;
    for (int r : m_report.outliers) {
        const double x = plot.left() + (r + 0.5) * columnWidth;
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.top() + 4));
        const QString number = NumberFormat::whole(r + 1);
        const int width = metrics.horizontalAdvance(number);
        const int left = int(x) - width / 2;
        if (left > lastRight + 3) {
            painter.drawText(QPoint(left, plot.top() - 4), number);
            lastRight = left + width;
        }
    }

    // Rows counted from 1 below the plot, first and last.
    painter.setPen(palette().text().color());
    // The baseline sits below the plot so the row numbers clear its bottom edge.
    const int baseline = plot.bottom() + metrics.ascent() + 4;
    painter.drawText(QPoint(plot.left(), baseline), NumberFormat::whole(1));
    const QString last = NumberFormat::whole(n);
    // The last row's number is right-aligned to the plot's right edge.
    painter.drawText(QPoint(plot.right() - metrics.horizontalAdvance(last), baseline), last);
    const QString axis = tr("rows");
    painter.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, axis);
}
