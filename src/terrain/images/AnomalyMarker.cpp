/*
 * Draws the numbered anomaly mark with a painter supplied by the caller, leaving that painter's
 * state as it was.
 */
#include "terrain/images/AnomalyMarker.h"

#include "common/NumberFormat.h"
#include <QPainter>

namespace AnomalyMarker {

void paint(QPainter& painter, const QPointF& centre, int number)
{
    // The save and restore pair keeps the caller's pen, brush, font and hints unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    const QString text = NumberFormat::whole(number);
    // The radius is at least 13 px, or half the text width plus 6. For example, a 40 px wide
    // number gives a radius of 26.
    const double radius = std::max(13.0, QFontMetricsF(font).horizontalAdvance(text) / 2 + 6);
    painter.setPen(QPen(Qt::white, 2.5));
    painter.setBrush(QColor(210, 0, 0));
    painter.drawEllipse(centre, radius, radius);
    // Digits are laid out left to right in every locale.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                     Qt::AlignCenter, text);
    painter.restore();
}

} // namespace AnomalyMarker
