#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <vector>

// Where text over a picture goes so that a round marker does not hide it.
namespace LabelLayout {

// Distance from a point to the nearest point of a rectangle, 0 inside it.
double distance(const QPointF& point, const QRect& box);

// Where to write a text (its baseline start) so that it lies just beyond a
// point in the given screen direction, centred across it: below a point for
// a direction pointing down, right of it for one pointing right, and so on.
// textBounds is the text's bounding box relative to its baseline start. A
// direction without length leaves the baseline start at the point.
QPoint beyond(const QRect& textBounds, const QPointF& point, const QPointF& direction, int gap = 3);

// Moves every box that reaches into the disc straight away from the disc's
// centre until a gap of `gap` pixels separates them; the others stay.
// Returns how far each box moved.
std::vector<QPoint> keepClearOfDisc(std::vector<QRect>& boxes, const QPointF& centre, double radius,
                                    int gap = 2);

// A distance for a label: two significant digits ("0.25 m", "12 m"), and
// from a hundred metres on a whole number ("130 m") rather than the
// exponent that two digits would need.
QString metres(double value);

// Which of evenly spaced lines or labels to draw where they crowd: every
// n-th, n from 1, 2, 5, 10, 20, 50, ... the smallest that keeps them at
// least spacing pixels apart, pitch pixels being the distance of two.
int interval(double pitch, double spacing);

// Which boxes to show so that none overlaps another: boxes are taken in the
// given order of importance, and one that would overlap a box already taken,
// or come closer to it side by side than `gap` pixels, is left out (texts
// that touch read as one: "0 m3.3 m"). Above each other a text's box holds
// its line's ascent and descent, which keep the letters apart already.
std::vector<bool> withoutOverlaps(const std::vector<QRect>& boxes,
                                  const std::vector<int>& importance, int gap = 4);

// Which boxes stay clear of all the others (texts drawn already, which keep
// their place), by the same rule.
std::vector<bool> clearOf(const std::vector<QRect>& boxes, const std::vector<QRect>& others,
                          int gap = 4);

} // namespace LabelLayout
