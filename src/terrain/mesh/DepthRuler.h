#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector3D>

#include <array>
#include <vector>

// The depth ruler of the depth-scale window: from 0 m at the top face of the
// terrain's box to 12 m times the soil factor at its bottom face, with labels
// at least two text lines apart.
namespace DepthRuler {

struct Label
{
    QPoint position; // baseline start, widget pixels
    QString text;
};

// topY and bottomY are the window y (origin at the bottom) of the ruler's
// ends, x its window x; widgetHeight turns them into widget pixels.
std::vector<Label> labels(double x, double topY, double bottomY, int fontHeight, int widgetHeight,
                          double soilFactor);

// Which of the top face's corners, projected in the order (xN, yTop),
// (x0, yBottom), (xN, yBottom), (x0, yTop), carries the ruler: the one
// furthest right, the first of them on a tie.
int rulerCorner(const std::array<QVector3D, 4>& projected);

// A camera of the 3D views: rotations in 1/16 degree about x, y and z, then
// the translation (its z the viewing distance), under a 45 degree perspective.
struct Camera
{
    int xRot = 0;
    int yRot = 0;
    int zRot = 0;
    QVector3D translation{0, 0, -5};
};

// Where a scene point appears in a view of the given size, in widget pixels
// (origin top left).
QPointF project(const Camera& camera, const QSize& view, const QVector3D& point);

// The camera the depth-scale window opens with: the field seen from in front
// and above, turned so that a vertical edge of its box stands clear at the
// right where the ruler goes, as close as lets every point fit into `free`
// of a view of `size`, and centred there.
Camera overview(const std::vector<QVector3D>& points, const QSize& size, const QRect& free);

} // namespace DepthRuler
