#pragma once

#include <QPoint>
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

} // namespace DepthRuler
