#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <vector>

// Where text over a picture goes so that a round marker does not hide it.
namespace LabelLayout {

// Distance from a point to the nearest point of a rectangle, 0 inside it.
double distance(const QPointF& point, const QRect& box);

// Moves every box that reaches into the disc straight away from the disc's
// centre until a gap of `gap` pixels separates them; the others stay.
// Returns how far each box moved.
std::vector<QPoint> keepClearOfDisc(std::vector<QRect>& boxes, const QPointF& centre, double radius,
                                    int gap = 2);

} // namespace LabelLayout
