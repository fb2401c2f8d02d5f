/*
 * Geometry helpers for placing text over a view: a point-to-box distance, metre formatting,
 * choosing which evenly spaced labels to draw, placing text beyond a point, pushing boxes out of a
 * disc, and greedy overlap filters. The functions share no state. keepClearOfDisc edits its boxes
 * in place, while withoutOverlaps and clearOf only read theirs and return flags.
 */
#include "terrain/mesh/LabelLayout.h"

#include "common/NumberFormat.h"
#include <algorithm>
#include <cmath>

namespace LabelLayout {

double distance(const QPointF& point, const QRect& box)
{
    // QRect::right() is the last pixel column, so + 1 gives the outer edge. For a box from left 10
    // with width 5, a point at x 17 has dx 2.
    const double dx =
        std::max({double(box.left()) - point.x(), 0.0, point.x() - double(box.right() + 1)});
    const double dy =
        std::max({double(box.top()) - point.y(), 0.0, point.y() - double(box.bottom() + 1)});
    return std::hypot(dx, dy);
}

QString metres(double value)
{
    // The negated test also sends NaN to the two-digit branch.
    if (!(std::abs(value) >= 99.5))
        return NumberFormat::significant(value, 2) + " m";
    // unit keeps two leading digits: 130.4 gives unit 10 and prints "130 m", and 1234 gives unit
    // 100 and prints "1200 m".
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) - 1);
    return NumberFormat::fixed(std::round(value / unit) * unit, 0) + " m";
}

int interval(double pitch, double spacing)
{
    constexpr int kLargest = 100000000;
    // A pitch that is zero, negative or NaN draws every label.
    if (!(pitch > 0))
        return 1;
    // For example, pitch 7 and spacing 30 try 7, 14 and then 35, so every 5th label is drawn. If
    // even the last decade is too small, the cap is returned.
    for (int decade = 1; decade < kLargest; decade *= 10)
        for (int n : {decade, 2 * decade, 5 * decade})
            if (n * pitch >= spacing)
                return n;
    return kLargest;
}

QPoint beyond(const QRect& textBounds, const QPointF& point, const QPointF& direction, int gap)
{
    const double length = std::hypot(direction.x(), direction.y());
    if (!(length > 0))
        return point.toPoint();
    const QPointF u = direction / length;
    // The box's centre goes far enough along u for the box to clear the
    // point by the gap.
    const double reach =
        std::abs(u.x()) * textBounds.width() / 2 + std::abs(u.y()) * textBounds.height() / 2 + gap;
    const QPointF centre = point + u * reach;
    // The baseline start is offset so that the box centre lands on centre.
    return (centre - QRectF(textBounds).center()).toPoint();
}

std::vector<QPoint> keepClearOfDisc(std::vector<QRect>& boxes, const QPointF& centre, double radius,
                                    int gap)
{
    // There is one entry per box, zero for boxes left in place. A radius that is zero, negative or
    // NaN moves nothing.
    std::vector<QPoint> moves(boxes.size());
    if (!(radius > 0))
        return moves;
    const double clearance = radius + gap;
    for (size_t i = 0; i < boxes.size(); ++i) {
        QRect& box = boxes[i];
        if (distance(centre, box) >= clearance)
            continue;
        // Away from the centre; a box centred on the disc goes down.
        QPointF away = QRectF(box).center() - centre;
        const double length = std::hypot(away.x(), away.y());
        // Below half a pixel the direction is unreliable, so (0, 1) is used, which is downwards in
        // widget coordinates.
        away = length > 0.5 ? away / length : QPointF(0, 1);
        // The farthest a box can need to go: across the disc and itself.
        const double limit = 2 * clearance + box.width() + box.height();
        const QRect start = box;
        // The box moves one pixel at a time along the rounded direction, always from its starting
        // place, and stops at the first clear position.
        for (double step = 1; step <= limit; ++step) {
            box = start.translated(int(std::lround(away.x() * step)),
                                   int(std::lround(away.y() * step)));
            if (distance(centre, box) >= clearance)
                break;
        }
        moves[i] = box.topLeft() - start.topLeft();
    }
    return moves;
}

std::vector<bool> withoutOverlaps(const std::vector<QRect>& boxes,
                                  const std::vector<int>& importance, int gap)
{
    // Boxes whose indices never appear in importance stay hidden. Out-of-range and repeated
    // indices are skipped.
    std::vector<bool> shown(boxes.size(), false);
    std::vector<QRect> taken;
    for (const int i : importance) {
        if (i < 0 || size_t(i) >= boxes.size() || shown[size_t(i)])
            continue;
        // Only the candidate is widened, and only sideways, while taken boxes are stored unpadded,
        // so the gap is counted once per pair. With gap 4, a box ending at x 100 hides a later one
        // starting at 103.
        const QRect box = boxes[size_t(i)].adjusted(-gap, 0, gap, 0);
        if (std::none_of(taken.begin(), taken.end(),
                         [&box](const QRect& t) { return t.intersects(box); })) {
            shown[size_t(i)] = true;
            taken.push_back(boxes[size_t(i)]);
        }
    }
    return shown;
}

std::vector<bool> clearOf(const std::vector<QRect>& boxes, const std::vector<QRect>& others,
                          int gap)
{
    std::vector<bool> clear;
    clear.reserve(boxes.size());
    for (const QRect& box : boxes) {
        // Each box is tested alone against others, never against the other boxes in the list.
        const QRect around = box.adjusted(-gap, 0, gap, 0);
        clear.push_back(std::none_of(others.begin(), others.end(),
                                     [&around](const QRect& o) { return o.intersects(around); }));
    }
    return clear;
}

} // namespace LabelLayout
