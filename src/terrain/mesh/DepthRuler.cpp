#include "terrain/mesh/DepthRuler.h"

#include <cmath>

namespace DepthRuler {

std::vector<Label> labels(double x, double topY, double bottomY, int fontHeight, int widgetHeight,
                          double soilFactor)
{
    std::vector<Label> result;
    const int left = int(x + 10);
    const int top = int(topY);
    result.push_back({QPoint(left, widgetHeight - top), "0"});
    if (fontHeight <= 0)
        return result;
    const int n = int(std::abs((bottomY - topY) / (2.0 * fontHeight)));
    if (n <= 0)
        return result;
    const int step = int((bottomY - topY) / n);
    for (int i = 0; i <= n; ++i) {
        const double depth = (i * 12.0 / n) * soilFactor;
        result.push_back(
            {QPoint(left, widgetHeight - (top + i * step)), QString("%1 m").arg(depth, 0, 'g', 2)});
    }
    return result;
}

int rulerCorner(const std::array<QVector3D, 4>& projected)
{
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (projected[i].x() > projected[best].x())
            best = i;
    return best;
}

} // namespace DepthRuler
