#include "terrain/mesh/PreviewImage.h"

#include "datasets/DataSet.h"
#include "terrain/mesh/Colormap.h"

#include <algorithm>

namespace {

// The value of a cell of one sensor, or the mean over all sensors.
float valueAt(const DataSet& d, int sensor, int x, int y)
{
    if (sensor != d.nSensors)
        return d.getValue(x, y, sensor);
    float sum = 0;
    for (int s = 0; s < d.nSensors; ++s)
        sum += d.getValue(x, y, s);
    return sum / d.nSensors;
}

float smallestCorner(const DataSet& d, int sensor)
{
    return std::min({d.getValue(0, 0, sensor), d.getValue(d.width - 1, 0, sensor),
                     d.getValue(0, d.height - 1, sensor),
                     d.getValue(d.width - 1, d.height - 1, sensor)});
}

} // namespace

QImage PreviewImage::make(const DataSet& d, double colorMin, double colorMax,
                          float boundariesFactor, int colormap, bool filter)
{
    return make(d, d.currentSensor, colorMin, colorMax, boundariesFactor, colormap, filter);
}

QImage PreviewImage::make(const DataSet& d, int sensor, double colorMin, double colorMax,
                          float boundariesFactor, int colormap, bool filter)
{
    QImage image(std::max(d.width, 1), std::max(d.height, 1), QImage::Format_RGB32);
    image.fill(Qt::black);
    if (!d.hasValues())
        return image;

    float base = 0;
    if (sensor < d.nSensors - 1) {
        base = smallestCorner(d, sensor);
    } else {
        base = smallestCorner(d, 0);
        for (int s = 1; s < d.nSensors; ++s)
            base = std::min(base, smallestCorner(d, s));
    }

    const float low = float(d.sensorMin + boundariesFactor * (colorMin - d.sensorMin));
    const float high = float(d.sensorMax - boundariesFactor * (d.sensorMax - colorMax));
    const float c00 = valueAt(d, sensor, 0, 0);
    const float c10 = valueAt(d, sensor, d.width - 1, 0);
    const float c01 = valueAt(d, sensor, 0, d.height - 1);
    const float c11 = valueAt(d, sensor, d.width - 1, d.height - 1);
    const bool removeTrend = filter && d.width >= 2;
    // The dataset runs column by column, the picture line by line: a few
    // columns at a time, each line of the block is written in one go.
    // Blocks go to all cores, since the preview of a large field is
    // recoloured on the GUI thread.
    constexpr int kBlock = 16;
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
#pragma omp parallel for schedule(dynamic)
    for (int x0 = 0; x0 < d.width; x0 += kBlock) {
        const int x1 = std::min(x0 + kBlock, d.width);
        for (int y = 0; y < d.height; ++y) {
            // A single row has no trend along it.
            const float u = d.height > 1 ? float(y) / (d.height - 1) : 0.f;
            auto* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
            for (int x = x0; x < x1; ++x) {
                const float t = removeTrend ? float(x) / (d.width - 1) : 0.f;
                const float plane = removeTrend ? (1 - u) * (c00 * (1 - t) + c10 * t) +
                                                      u * (c01 * (1 - t) + c11 * t) - base
                                                : 0.f;
                line[x] = colormapRgb(valueAt(d, sensor, x, y) - plane, low, high, colormap);
            }
        }
    }
    return image;
}
