/*
 * Builds a vertical colour bar from three ranges: the ramp's ends fix what each value's colour is,
 * the shown range picks which part of that ramp is painted bottom to top, and the label range
 * picks the numbers written beside it. Tick numbers come from ticks, which steps through the label
 * range in round steps. preferredWidth asks for up to twelve ticks to find the widest number,
 * while paint asks for as many as the bar's height leaves room for. Both lay out the same parts in
 * the same order: stripe, tick, gap, numbers, gap, caption line.
 */
#include "terrain/mesh/ColorBar.h"

#include "common/NumberFormat.h"
#include "terrain/mesh/Colormap.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTickLength = 4;
constexpr int kGap = 4;
// Enough ticks for the widest set of numbers a bar may show.
constexpr int kMostTicks = 12;

// Decimals that a multiple of step needs to be written exactly.
int decimalsOf(double step)
{
    int decimals = 0;
    // Multiplies by ten until the step is whole, at most six times; e.g. 0.25 becomes 2.5 and then
    // 25, so two decimals. The tolerance grows with the step so that float noise does not count as
    // a fraction.
    while (decimals < 6 && std::abs(step - std::round(step)) > 1e-9 * std::max(1.0, step)) {
        step *= 10;
        ++decimals;
    }
    return decimals;
}

QString tickText(double value, int decimals)
{
    // No "-0" for a value that rounds to zero.
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    return NumberFormat::fixed(value, decimals);
}

} // namespace

ColorBar::ColorBar(int colormap, double rampMin, double rampMax)
    : m_colormap(colormap), m_rampMin(rampMin), m_rampMax(rampMax), m_shownLow(rampMin),
      m_shownHigh(rampMax), m_labelLow(rampMin), m_labelHigh(rampMax)
{
}

void ColorBar::setShownRange(double low, double high)
{
    m_shownLow = low;
    m_shownHigh = high;
}

void ColorBar::setLabelRange(double low, double high)
{
    m_labelLow = low;
    m_labelHigh = high;
}

bool ColorBar::hasRange() const
{
    return std::isfinite(m_rampMin) && std::isfinite(m_rampMax) && m_rampMax > m_rampMin &&
           std::isfinite(m_shownLow) && std::isfinite(m_shownHigh) && m_shownHigh > m_shownLow &&
           std::isfinite(m_labelLow) && std::isfinite(m_labelHigh) && m_labelHigh > m_labelLow;
}

double ColorBar::roundStep(double span, int maxCount)
{
    // A span that is not positive or not finite, or fewer than two ticks, leaves the span itself
    // as the step.
    if (!(span > 0) || !std::isfinite(span) || maxCount < 2)
        return span;
    const double rough = span / (maxCount - 1);
    // E.g. span 7 over at most 5 ticks: rough 1.75 and power 1, so 1 is too small and the step is
    // 2. The 1e-9 slack lets a rough step that is exactly a round one pick that factor despite
    // rounding.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * power >= rough * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

std::vector<ColorBar::Tick> ColorBar::ticks(int maxCount) const
{
    std::vector<Tick> result;
    if (!hasRange() || maxCount < 1)
        return result;
    const double span = m_labelHigh - m_labelLow;
    if (maxCount < 2) {
        // With room for a single number only the bottom value is written, with as many decimals as
        // the span needs.
        result.push_back({0, tickText(m_labelLow, decimalsOf(span))});
        return result;
    }
    const double step = roundStep(span, maxCount);
    const int decimals = decimalsOf(step);
    const double tolerance = step * 1e-6;
    // Starts at the first multiple of step not below labelLow. E.g. labelLow 0.3, labelHigh 7 and
    // step 2 give ticks 2, 4 and 6, the first at fraction 1.7 / 6.7.
    for (double v = std::ceil((m_labelLow - tolerance) / step) * step;
         v <= m_labelHigh + tolerance && int(result.size()) < maxCount; v += step)
        result.push_back({std::clamp((v - m_labelLow) / span, 0.0, 1.0), tickText(v, decimals)});
    return result;
}

int ColorBar::preferredWidth(const QFont& font) const
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const Tick& tick : ticks(kMostTicks))
        widest = std::max(widest, metrics.horizontalAdvance(tick.text));
    // The stripe is at least 14 pixels wide. The final line height holds the caption, because
    // paint turns it on its side.
    const int stripe = std::max(14, metrics.height());
    return stripe + kTickLength + kGap + widest + kGap + metrics.height() + kGap;
}

void ColorBar::paint(QPainter& painter, const QRect& area, const QFont& font,
                     const QColor& textColor) const
{
    painter.save();
    painter.setFont(font);
    painter.setPen(textColor);
    const QFontMetrics metrics(font);
    const int fh = metrics.height();

    // The caption runs upwards along the right edge, centred on the bar.
    if (!m_caption.isEmpty()) {
        painter.save();
        // After the rotation the caption's baseline runs upward, an ascent in from the left of its
        // line, so the whole line sits one gap inside the right edge.
        painter.translate(area.right() - kGap - fh + metrics.ascent(), area.center().y());
        painter.rotate(-90);
        const QString shown = metrics.elidedText(m_caption, Qt::ElideRight, area.height());
        painter.drawText(-metrics.horizontalAdvance(shown) / 2, 0, shown);
        painter.restore();
    }
    if (!hasRange()) {
        painter.restore();
        return;
    }

    // Half a line above and below keeps the end numbers inside the area.
    const int stripe = std::max(14, fh);
    const QRect ramp(area.left(), area.top() + fh / 2, stripe, area.height() - fh);
    if (ramp.height() < 2) {
        painter.restore();
        return;
    }
    QImage colours(1, ramp.height(), QImage::Format_RGB32);
    for (int y = 0; y < ramp.height(); ++y) {
        // The top row shows shownHigh and the bottom row shownLow. Each colour is still taken
        // against the whole ramp's ends.
        const double fraction = ramp.height() > 1 ? 1.0 - double(y) / (ramp.height() - 1) : 0.5;
        const double value = m_shownLow + fraction * (m_shownHigh - m_shownLow);
        colours.setPixel(0, y,
                         colormapRgb(float(value), float(m_rampMin), float(m_rampMax), m_colormap));
    }
    painter.drawImage(ramp, colours);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(ramp.adjusted(0, 0, -1, -1));

    // Numbers read left to right in every language.
    painter.setLayoutDirection(Qt::LeftToRight);
    // One number for every two text lines of height, plus one; e.g. a 200-pixel ramp with 16-pixel
    // lines allows 7.
    const int maxCount = std::max(1, ramp.height() / (2 * fh) + 1);
    const int tickLeft = ramp.right() + 1;
    for (const Tick& tick : ticks(maxCount)) {
        // Fractions count up from the bottom pixel row.
        const int y = ramp.bottom() - int(std::lround(tick.fraction * (ramp.height() - 1)));
        painter.drawLine(tickLeft, y, tickLeft + kTickLength, y);
        painter.drawText(tickLeft + kTickLength + kGap, y - fh / 2 + metrics.ascent(), tick.text);
    }
    painter.restore();
}
