/*
 * Paints one printed page from top to bottom with a running y coordinate: the bold title, one line
 * per detail, the view image scaled into the space left, and then, when low and high differ, a
 * colormap bar with evenly spaced tick values and the caption under it. Fonts are measured against
 * the painter's device, so sizes follow the printer's resolution. The painter's state is saved at
 * the start and restored on both ways out.
 */
#include "shell/PrintPage.h"

#include "common/NumberFormat.h"
#include "terrain/mesh/Colormap.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace {

// Five ticks split the bar into four equal steps: with low 0 and high 100 they read 0, 25, 50, 75
// and 100.
constexpr int kScaleTicks = 5;

QString tickText(double value)
{
    // Four significant digits keep tick labels short for any magnitude.
    return NumberFormat::significant(value, 4);
}

} // namespace

void PrintPage::paint(QPainter& painter, const QRect& page) const
{
    painter.save();
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    painter.setLayoutDirection(direction);
    const bool rightToLeft = direction == Qt::RightToLeft;
    // AlignAbsolute makes AlignLeft and AlignRight mean the physical side, whatever the layout
    // direction.
    const int leading = Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);

    QFont titleFont = painter.font();
    titleFont.setPointSizeF(16);
    titleFont.setBold(true);
    QFont textFont = painter.font();
    textFont.setPointSizeF(10);

    int y = page.top();
    painter.setFont(titleFont);
    const int titleHeight = QFontMetrics(titleFont, painter.device()).height();
    painter.drawText(QRect(page.left(), y, page.width(), titleHeight), leading, title);
    y += titleHeight + titleHeight / 3;

    painter.setFont(textFont);
    const QFontMetrics metrics(textFont, painter.device());
    for (const QString& line : details) {
        painter.drawText(QRect(page.left(), y, page.width(), metrics.height()), leading, line);
        y += metrics.height();
    }
    y += metrics.height();

    // The colour scale takes a bar and a line of values below the picture.
    const bool scale = high != low;
    const int barHeight = metrics.height() * 2;
    // The reserve is the two-line bar plus four text lines for the gap, the ticks, the values and
    // the caption; with no scale it is zero, so the picture may reach the bottom.
    const int scaleHeight = scale ? barHeight + metrics.height() * 4 : 0;
    const QRect viewArea(page.left(), y, page.width(), page.bottom() - y - scaleHeight);
    // With no image or no room, nothing is drawn and y stays at the top of the free area.
    if (!view.isNull() && viewArea.height() > 0) {
        QSize size = view.size();
        size.scale(viewArea.size(), Qt::KeepAspectRatio);
        // Centred across, kept at the top, so any free height falls below the image.
        const QRect target(viewArea.left() + (viewArea.width() - size.width()) / 2, viewArea.top(),
                           size.width(), size.height());
        painter.drawImage(target, view);
        y = target.bottom() + 1;
    }
    if (!scale) {
        painter.restore();
        return;
    }

    y += metrics.height();
    // Half of high's label width is kept at both ends, so labels centred on the bar's ends stay on
    // the page.
    const int margin = metrics.horizontalAdvance(tickText(high)) / 2 + 1;
    const QRect bar(page.left() + margin, y, page.width() - 2 * margin, barHeight);
    // The width is at least 1, so colormapStrip never gets a zero width.
    const QImage strip = colormapStrip(colormap, std::max(bar.width(), 1), 1);
    painter.drawImage(bar, rightToLeft ? strip.mirrored(true, false) : strip);
    painter.drawRect(bar);
    for (int i = 0; i < kScaleTicks; ++i) {
        const int along = bar.width() * i / (kScaleTicks - 1);
        // Right to left, the first tick (low) sits at the bar's right end, matching the mirrored
        // strip.
        const int x = rightToLeft ? bar.right() - along : bar.left() + along;
        const double value = low + (high - low) * i / (kScaleTicks - 1);
        painter.drawLine(x, bar.bottom(), x, bar.bottom() + metrics.height() / 3);
        const QString text = tickText(value);
        const int width = metrics.horizontalAdvance(text);
        painter.drawText(QRect(x - width / 2 - 1, bar.bottom() + metrics.height() / 3, width + 2,
                               metrics.height()),
                         Qt::AlignCenter, text);
    }
    y = bar.bottom() + metrics.height() / 3 + metrics.height();
    painter.drawText(QRect(page.left(), y, page.width(), metrics.height()), Qt::AlignCenter,
                     caption);
    painter.restore();
}
