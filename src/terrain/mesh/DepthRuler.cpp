/*
 * Builds the depth ruler's labels, picks the projected corner that carries the ruler, projects
 * scene points to widget pixels and searches for the camera the depth-scale window opens with. No
 * state is kept between calls. project builds the perspective, translation and rotation matrix
 * that Camera describes. overview relies on project through projectedBounds: it centres the
 * projected points in the free rectangle again and again while stepping the camera outwards.
 */
#include "terrain/mesh/DepthRuler.h"

#include "terrain/mesh/LabelLayout.h"

#include <QMatrix4x4>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace DepthRuler {

std::vector<Label> labels(double x, double topY, double bottomY, int fontHeight, int widgetHeight,
                          double soilFactor)
{
    // The "0" label is added even when the font height rules out all others, so the top of the
    // ruler is always labelled.
    std::vector<Label> result;
    const int left = int(x + 10);
    const int top = int(topY);
    result.push_back({QPoint(left, widgetHeight - top), "0"});
    if (fontHeight <= 0)
        return result;
    // n is how many two-line gaps fit. For example, topY 400, bottomY 100 and fontHeight 15 give
    // |-300 / 30| = 10 gaps, so step is -30 and label i sits at window y 400 - 30i with depth 1.2
    // m times i times the soil factor.
    const int n = int(std::abs((bottomY - topY) / (2.0 * fontHeight)));
    if (n <= 0)
        return result;
    // step keeps the sign of bottomY - topY, so labels always walk from top to bottom. Truncating
    // to int can leave the last label short of bottomY by up to n pixels.
    const int step = int((bottomY - topY) / n);
    for (int i = 0; i <= n; ++i) {
        const double depth = (i * 12.0 / n) * soilFactor;
        result.push_back(
            {QPoint(left, widgetHeight - (top + i * step)), LabelLayout::metres(depth)});
    }
    return result;
}

int rulerCorner(const std::array<QVector3D, 4>& projected)
{
    // The comparison is strict, so a tie keeps the earlier corner.
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (projected[i].x() > projected[best].x())
            best = i;
    return best;
}

QPointF project(const Camera& camera, const QSize& view, const QVector3D& point)
{
    // Sizes are clamped to 1 so that an empty view does not divide by zero in the aspect ratio or
    // collapse the pixel mapping.
    const int w = std::max(1, view.width());
    const int h = std::max(1, view.height());
    QMatrix4x4 m;
    m.perspective(45.0f, float(w) / h, 0.1f, 1000.0f);
    m.translate(camera.translation);
    m.rotate(camera.xRot / 16.0f, 1, 0, 0);
    m.rotate(camera.yRot / 16.0f, 0, 1, 0);
    m.rotate(camera.zRot / 16.0f, 0, 0, 1);
    const QVector3D ndc = m.map(point);
    // Coordinates from -1 to 1 are stretched over the view, and y is flipped so that +1 lands at
    // the top row (widget y grows downwards).
    return QPointF((ndc.x() + 1) / 2 * w, (1 - ndc.y()) / 2 * h);
}

namespace {

// Tilted 60 degrees back and turned 30 degrees, so that heights point up and
// no vertical edge of the box hides behind another.
constexpr int kTilt = -60 * 16;
constexpr int kTurn = -30 * 16;

QRectF projectedBounds(const Camera& camera, const QSize& size,
                       const std::vector<QVector3D>& points)
{
    QRectF bounds;
    for (const QVector3D& p : points) {
        const QPointF q = project(camera, size, p);
        // A zero-sized rectangle would be null and ignored by the union, so each point gets a tiny
        // extent.
        bounds |= QRectF(q, QSizeF(0.001, 0.001));
    }
    return bounds;
}

} // namespace

Camera overview(const std::vector<QVector3D>& points, const QSize& size, const QRect& free)
{
    Camera camera;
    camera.xRot = kTilt;
    camera.zRot = kTurn;
    // With nothing to fit, the default translation is kept with only the tilt and turn applied.
    if (points.empty() || free.isEmpty())
        return camera;
    const double h = std::max(1, size.height());
    // focal is about 2.414. With h 600 at distance 10, pixelsPerUnit is about 72.4.
    const double focal = 1.0 / std::tan(qDegreesToRadians(22.5)); // 45 degree field of view
    // From close by outwards: the first distance at which everything fits
    // once centred.
    for (float distance = 2.0f; distance < 200.0f; distance *= 1.05f) {
        camera.translation = QVector3D(0, 0, -distance);
        // A shift of the scene by one unit moves its middle by about this
        // many pixels at that distance.
        const double pixelsPerUnit = focal * h / 2 / distance;
        // Under perspective the shift is only approximate, so three passes bring the centre
        // closer.
        for (int i = 0; i < 3; ++i) {
            const QRectF bounds = projectedBounds(camera, size, points);
            const QPointF off = QRectF(free).center() - bounds.center();
            camera.translation +=
                QVector3D(float(off.x() / pixelsPerUnit), float(-off.y() / pixelsPerUnit), 0);
        }
        if (QRectF(free).contains(projectedBounds(camera, size, points)))
            return camera;
    }
    // If no distance up to 200 fits, the last camera tried is returned, already centred.
    return camera;
}

} // namespace DepthRuler
