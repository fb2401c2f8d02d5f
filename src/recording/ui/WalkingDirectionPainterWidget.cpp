/*
 * Draws a four-lane field with one arrow per lane and a circle at each start corner, and lets a
 * click pick the corner. The margins used for drawing and hit-testing are recomputed from the size
 * on every resize. A click writes the chosen corner straight through the pointer the widget was
 * given. The arrows follow lanesUp for that corner and the current parallel flag.
 */
#include "recording/ui/WalkingDirectionPainterWidget.h"

#include "recording/analysis/RowMath.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

WalkingDirectionPainterWidget::WalkingDirectionPainterWidget(int* corner, bool parallel,
                                                             QWidget* parent)
    : QWidget(parent), m_corner(corner), m_parallel(parallel),
      m_arrowUp(QStringLiteral(":res/images/arrowUp.png")),
      m_arrowDown(QStringLiteral(":res/images/arrowDown.png"))
{
}

void WalkingDirectionPainterWidget::setParallel(bool parallel)
{
    m_parallel = parallel;
}

QPoint WalkingDirectionPainterWidget::cornerCentre(int corner) const
{
    const int w = width();
    const int h = height();
    switch (corner) {
    // Corner 0 is top left, 1 bottom left, 2 bottom right and 3 top right, with y growing
    // downward. Any other value falls to top left.
    case 1:
        return {m_marginX, h - m_marginY};
    case 2:
        return {w - m_marginX, h - m_marginY};
    case 3:
        return {w - m_marginX, m_marginY};
    default:
        return {m_marginX, m_marginY};
    }
}

int WalkingDirectionPainterWidget::hitRadius() const
{
    // This is three times the smaller margin: margins 15 and 30 give 45, well past the drawn
    // circle of radius 15.
    return static_cast<int>(std::min(2 * m_marginX, 2 * m_marginY) * 1.5);
}

std::array<bool, 4> WalkingDirectionPainterWidget::lanesUp(int corner, bool parallel)
{
    // The picture shows a field of four rows; the lane of row r is where the
    // recording places it.
    std::array<bool, 4> up{};
    // Each row's direction is stored at the lane RowMath::columnOf places that row in, for a field
    // four lanes wide.
    for (int row = 0; row < 4; ++row)
        up[static_cast<size_t>(RowMath::columnOf(corner, row, 4))] =
            RowMath::walkedFromBottom(corner, parallel, row);
    return up;
}

void WalkingDirectionPainterWidget::resizeEvent(QResizeEvent* event)
{
    // A 200 by 200 widget, for example, gets margins 15 and 30. Until the first resize both
    // margins are 0.
    m_marginX = static_cast<int>(width() * 0.075);
    m_marginY = static_cast<int>(height() * 0.15);
    QWidget::resizeEvent(event);
}

void WalkingDirectionPainterWidget::mousePressEvent(QMouseEvent* event)
{
    const int radius = hitRadius();
    const QPoint click = event->localPos().toPoint();
    // Every corner is tested, so where hit circles overlap the highest-numbered corner wins. A
    // click near none leaves the corner as it was, though the widget still repaints.
    for (int corner = 0; corner < 4; ++corner) {
        const QPoint d = click - cornerCentre(corner);
        if (std::hypot(double(d.x()), double(d.y())) <= radius)
            *m_corner = corner;
    }
    update();
}

void WalkingDirectionPainterWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), QColor(6, 8, 15));
    painter.setPen(Qt::white);

    // With a width of 200 and a margin of 15, each lane is (200 - 30) / 4 = 42 pixels, giving
    // lines at 15, 57, 99, 141 and 183.
    const int laneWidth = (w - 2 * m_marginX) / 4;
    for (int k = 0; k <= 4; ++k) {
        const int x = m_marginX + k * laneWidth;
        painter.drawLine(x, h - m_marginY, x, m_marginY);
    }
    painter.drawLine(m_marginX, m_marginY, w - m_marginX, m_marginY);
    painter.drawLine(m_marginX, h - m_marginY, w - m_marginX, h - m_marginY);

    const int fieldHeight = h - 2 * m_marginY;
    const std::array<bool, 4> up = lanesUp(*m_corner, m_parallel);
    for (int k = 0; k < 4; ++k) {
        const QRect target(
            static_cast<int>(0.5 * m_marginX + k * laneWidth + static_cast<int>(0.3 * laneWidth)),
            static_cast<int>(0.3 * fieldHeight), static_cast<int>(0.8 * laneWidth),
            static_cast<int>(0.8 * fieldHeight));
        painter.drawPixmap(target, up[static_cast<size_t>(k)] ? m_arrowUp : m_arrowDown);
    }

    const int r = std::min(m_marginX, m_marginY);
    for (int corner = 0; corner < 4; ++corner) {
        painter.setBrush(corner == *m_corner ? Qt::white : Qt::black);
        painter.drawEllipse(cornerCentre(corner), r, r);
    }
}
