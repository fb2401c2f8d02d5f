/*
 * Draws a profile line's values into any rectangle: a curve per sensor, their mean, a grid with
 * axis values, the crossed anomalies and, on screen, a readout where the mouse points. paintEvent
 * hands paint() the widget's rectangle, while images and paper pass their own area and the paper
 * flag. metresAt and paint both take the plot area from plotRect with the same font, so the
 * hovered metres land where they are drawn. m_hovered is set by the mouse handlers, reset to -1 by
 * setProfile, and read back by paint for the readout.
 */
#include "survey/ui/ProfileChart.h"

#include "common/NumberFormat.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Sensor curves in colours that stay apart on dark and on white.
const QColor kSensorColours[] = {{70, 140, 230}, {230, 120, 40}, {60, 170, 90},
                                 {200, 70, 160}, {150, 120, 60}, {90, 190, 200}};
const QColor kAnomaly(255, 76, 0);

// The smallest of 1, 2, 5 or 10 times a power of ten that is at least span/count. For span 37 and
// count 5, raw is 7.4 and power 1; 1, 2 and 5 fall short, so it gives 10. A zero, negative or NaN
// span gives 1.
double niceStep(double span, int count)
{
    if (!(span > 0))
        return 1;
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

// Decimals needed to show multiples of the step: 0.05 gives ceil(1.30) = 2. The 1e-9 keeps 0.1 at
// one decimal when log10 comes out a hair above 1. Steps of 1 or more get none.
int decimalsOf(double step)
{
    return step < 1 ? int(std::ceil(-std::log10(step) - 1e-9)) : 0;
}

} // namespace

ProfileChart::ProfileChart(QWidget* parent) : QWidget(parent)
{
    setObjectName("profileChart");
    setMouseTracking(true);
}

void ProfileChart::setProfile(const FieldProfile& profile)
{
    m_profile = profile;
    m_hovered = -1;
    update();
}

QSize ProfileChart::sizeHint() const
{
    return {720, 360};
}

QSize ProfileChart::minimumSizeHint() const
{
    return {320, 180};
}

// The left margin fits a wide negative value label, the top two lines hold the title, the legend
// and the anomaly numbers, and the bottom two hold the metre labels and the axis title.
QRect ProfileChart::plotRect(const QRect& area, const QFontMetrics& metrics) const
{
    const int left = metrics.horizontalAdvance(NumberFormat::fixed(-88888.8, 1)) + 10;
    const int top = 2 * metrics.height() + 6;
    const int bottom = 2 * metrics.height() + 8;
    return area.adjusted(left, top, -12, -bottom);
}

double ProfileChart::metresAt(int x) const
{
    const QRect plot = plotRect(rect(), QFontMetrics(font()));
    // Linear across the plot: the left edge gives 0 metres and the right edge almost the full
    // length. Off the plot or with no profile the result is -1.
    if (m_profile.isEmpty() || x < plot.left() || x > plot.right() || plot.width() <= 0)
        return -1;
    return double(x - plot.left()) / plot.width() * m_profile.length;
}

void ProfileChart::mouseMoveEvent(QMouseEvent* event)
{
    const double metres = metresAt(event->pos().x());
    // Unchanged positions, such as moving about off the plot at -1, neither repaint nor emit.
    if (metres == m_hovered)
        return;
    m_hovered = metres;
    update();
    emit hovered(metres);
}

void ProfileChart::leaveEvent(QEvent*)
{
    if (m_hovered < 0)
        return;
    m_hovered = -1;
    update();
    emit hovered(-1);
}

void ProfileChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), false);
}

void ProfileChart::paint(QPainter& painter, const QRect& area, bool paper) const
{
    const QColor background = paper ? QColor(Qt::white) : palette().base().color();
    const QColor text = paper ? QColor(Qt::black) : palette().text().color();
    const QColor grid = paper ? QColor(200, 200, 200) : palette().mid().color();
    const QColor meanColour = text;
    // Every return path restores, so the caller's painter state is left as it was.
    painter.save();
    // Metres run left to right in every language, as on the maps.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.fillRect(area, background);
    painter.setFont(font());
    const QFontMetrics metrics(painter.font());
    const QRect plot = plotRect(area, metrics);
    painter.setPen(text);
    if (m_profile.isEmpty() || plot.width() < 20 || plot.height() < 20) {
        painter.drawText(area, Qt::AlignCenter, tr("The line lies outside the field."));
        painter.restore();
        return;
    }
    // The range spans the mean and every sensor's values, so no curve leaves the plot.
    double low = *std::min_element(m_profile.mean.begin(), m_profile.mean.end());
    double high = *std::max_element(m_profile.mean.begin(), m_profile.mean.end());
    for (const std::vector<double>& sensor : m_profile.values) {
        low = std::min(low, *std::min_element(sensor.begin(), sensor.end()));
        high = std::max(high, *std::max_element(sensor.begin(), sensor.end()));
    }
    // Flat data gets an artificial span: all values 3 become the range 2 to 4.
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const double valueStep = niceStep(high - low, 5);
    // Snaps the range outward to whole steps. For 3.2 to 40.1 the step is 10, so the axis runs
    // from 0 to 50.
    low = std::floor(low / valueStep) * valueStep;
    high = std::ceil(high / valueStep) * valueStep;
    const auto xOf = [&](double metres) {
        return plot.left() + metres / m_profile.length * plot.width();
    };
    const auto yOf = [&](double v) {
        return plot.bottom() - (v - low) / (high - low) * plot.height();
    };

    // Grid and axis values in the language's digits.
    const int valueDecimals = decimalsOf(valueStep);
    // Half a step of slack absorbs the error from adding up steps, so the top line is still drawn.
    for (double v = low; v <= high + valueStep / 2; v += valueStep) {
        const int y = int(std::lround(yOf(v)));
        painter.setPen(grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(text);
        painter.drawText(QRect(area.left(), y - metrics.height() / 2, plot.left() - area.left() - 6,
                               metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, NumberFormat::fixed(v, valueDecimals));
    }
    const double metreStep = niceStep(m_profile.length, 8);
    const int metreDecimals = decimalsOf(metreStep);
    // The 1e-9 slack lets the line at the full length survive the sum's rounding.
    for (double m = 0; m <= m_profile.length + 1e-9; m += metreStep) {
        const int x = int(std::lround(xOf(m)));
        painter.setPen(grid);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(text);
        const QString label = NumberFormat::fixed(m, metreDecimals);
        painter.drawText(
            QPoint(x - metrics.horizontalAdvance(label) / 2, plot.bottom() + metrics.ascent() + 4),
            label);
    }
    painter.drawText(
        QRect(plot.left(), plot.bottom() + metrics.height() + 6, plot.width(), metrics.height()),
        Qt::AlignHCenter, tr("metres along the line"));
    painter.drawText(QRect(area.left() + 4, area.top() + 2, area.width() - 8, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("value (dataset units)"));

    // Crossed anomalies: a dashed line and the number at the top.
    for (const FieldProfile::Crossing& crossing : m_profile.crossings) {
        const double x = xOf(crossing.at);
        painter.setPen(QPen(kAnomaly, 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        const QString number = NumberFormat::whole(crossing.rank);
        painter.setPen(kAnomaly);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(number) / 2.0, plot.top() - 4),
                         number);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    const auto curve = [&](const std::vector<double>& values) {
        QPainterPath path;
        for (size_t i = 0; i < values.size(); ++i) {
            const QPointF p(xOf(m_profile.distances[i]), yOf(values[i]));
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        return path;
    };
    const int colours = int(std::size(kSensorColours));
    const bool several = m_profile.values.size() > 1;
    // With a single sensor, only the mean curve is drawn. Colours repeat after the sixth sensor.
    for (size_t s = 0; several && s < m_profile.values.size(); ++s) {
        painter.setPen(QPen(kSensorColours[s % size_t(colours)], 1.2));
        painter.drawPath(curve(m_profile.values[s]));
    }
    painter.setPen(QPen(meanColour, 2.2));
    painter.drawPath(curve(m_profile.mean));

    // Legend, right of the title line: the sensors (up to six named) and the mean.
    int x = plot.right();
    // Entries are laid out leftward from the plot's right edge: the label, then a 16-pixel swatch
    // in a 22-pixel gap, then 12 pixels before the next entry.
    const auto legend = [&](const QString& label, const QColor& colour) {
        x -= metrics.horizontalAdvance(label);
        painter.setPen(text);
        painter.drawText(QPoint(x, area.top() + 2 + metrics.ascent()), label);
        x -= 22;
        painter.setPen(QPen(colour, 2.2));
        const int y = area.top() + 2 + metrics.height() / 2;
        painter.drawLine(x, y, x + 16, y);
        x -= 12;
    };
    legend(tr("mean"), meanColour);
    // Sensors are added last to first, so they read in order left to right before the mean. Only
    // as many sensors as there are colours get an entry.
    for (int s = std::min(int(m_profile.values.size()), colours) - 1; several && s >= 0; --s)
        legend(tr("sensor %1").arg(NumberFormat::whole(s + 1)), kSensorColours[s]);

    // The place the mouse points at, with the mean there.
    if (m_hovered >= 0 && !paper) {
        const double hx = xOf(m_hovered);
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.drawLine(QPointF(hx, plot.top()), QPointF(hx, plot.bottom()));
        // The nearest sample by its share of the length, treating the samples as evenly spaced.
        // For 12.5 m of a 50 m line with 101 distances, this picks index 25.
        const size_t i = size_t(
            std::lround(m_hovered / m_profile.length * double(m_profile.distances.size() - 1)));
        const QString readout = tr("%1 m: %2")
                                    .arg(NumberFormat::fixed(m_hovered, 2),
                                         NumberFormat::significant(m_profile.mean[i], 5));
        painter.setPen(text);
        // In the language's direction, so that the metres stay before their unit.
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setTextDirection(layoutDirection());
        painter.drawText(
            QRectF(plot.left() + 4, plot.top() + 2, plot.width() - 8, metrics.height()), readout,
            option);
    }
    painter.restore();
}
