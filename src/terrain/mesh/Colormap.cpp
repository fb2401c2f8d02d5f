/*
 * Turns a value between min and max into a colour for one of four colormaps, and the hot map
 * serves any unknown type. Each map first checks for a degenerate range and then gives a fixed
 * colour. colormapColor picks the map by type and fills three bytes. colormapRgb packs those bytes
 * into a QRgb, and colormapStrip paints a horizontal sample of a map.
 */
#include "terrain/mesh/Colormap.h"

#include <cmath>

namespace {

// Truncates toward zero. Values outside 0..255 (possible only with a reversed
// range) are clamped so that no conversion overflows.
unsigned char channel(float v)
{
    // The negated test also sends NaN to zero.
    if (!(v > 0.0f))
        return 0;
    if (v >= 255.0f)
        return 255;
    return static_cast<unsigned char>(v);
}

void set(unsigned char rgb[3], unsigned char r, unsigned char g, unsigned char b)
{
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

bool degenerate(float min, float max)
{
    // Catches equal ends, a NaN end (then max - min is NaN) and a span that overflows to infinity.
    return !(max != min) || !std::isfinite(max - min);
}

} // namespace

void hotColor(unsigned char rgb[3], float value, float min, float max)
{
    if (degenerate(min, max)) {
        set(rgb, 0, 0, 0);
        return;
    }
    const float x = value - min;
    const float span = max - min;
    // Red rises over the first third, then green, then blue. E.g. 0 to 300 and value 150 falls in
    // the second third, with green 255 × 50 / 100, truncated to 127, giving (255, 127, 0).
    const float third = span / 3;
    if (std::isinf(x) && x > 0)
        set(rgb, 255, 255, 255);
    else if (x < 0)
        set(rgb, 0, 0, 0);
    else if (x < third)
        set(rgb, channel(255 * x / third), 0, 0);
    else if (x < 2 * third)
        set(rgb, 255, channel(255 * (x - third) / third), 0);
    else if (x < span)
        set(rgb, 255, 255, channel(255 * (x - 2 * third) / third));
    else
        set(rgb, 255, 255, 255);
}

void jetColor(unsigned char rgb[3], float value, float min, float max)
{
    // A NaN value gets the same blue as a degenerate range.
    if (degenerate(min, max) || std::isnan(value)) {
        set(rgb, 0, 0, 255);
        return;
    }
    float v = value;
    if (v < min)
        v = min;
    if (v > max)
        v = max;
    const float dv = max - min;
    float r = 255, g = 255, b = 255;
    // The clamped value runs through four quarters: blue to cyan, cyan to green, green to yellow,
    // yellow to red. E.g. 0.6 on 0 to 1 falls in the third quarter, giving red 255 × 0.4, which is
    // 102, so (102, 255, 0).
    if (v < min + 0.25f * dv) {
        r = 0;
        g = 255 * (4 * (v - min) / dv);
    } else if (v < min + 0.5f * dv) {
        r = 0;
        b = 255 * (1 + 4 * (min + 0.25f * dv - v) / dv);
    } else if (v < min + 0.75f * dv) {
        r = 255 * (4 * (v - min - 0.5f * dv) / dv);
        b = 0;
    } else {
        g = 255 * (1 + 4 * (min + 0.75f * dv - v) / dv);
        b = 0;
    }
    set(rgb, channel(r), channel(g), channel(b));
}

void temperatureColor(unsigned char rgb[3], float value, float min, float max)
{
    if (degenerate(min, max)) {
        set(rgb, 0, 0, 255);
        return;
    }
    const float x = value - min;
    const float half = (max - min) * 0.5f;
    // Runs from blue through white at the middle to red. Values below min stay blue, and values
    // from max up are red.
    if (std::isinf(x) && x > 0) {
        set(rgb, 255, 0, 0);
    } else if (x < 0) {
        set(rgb, 0, 0, 255);
    } else if (x < half) {
        const unsigned char g = channel(255 * x / half);
        set(rgb, g, g, 255);
    } else if (x < 2 * half) {
        const unsigned char g = channel(255 * (x - half) / half);
        set(rgb, 255, 255 - g, 255 - g);
    } else {
        set(rgb, 255, 0, 0);
    }
}

void colormapColor(unsigned char rgb[3], float value, float min, float max, int type)
{
    switch (type) {
    case JetColormap:
        jetColor(rgb, value, min, max);
        return;
    case TemperatureColormap:
        temperatureColor(rgb, value, min, max);
        return;
    case GrayColormap: {
        if (degenerate(min, max) || std::isnan(value)) {
            set(rgb, 0, 0, 0);
            return;
        }
        float v = value;
        if (v > max)
            v = max;
        if (v < min)
            v = min;
        // The value is clamped first, so levels stay between 0 and 255.
        const unsigned char level = channel(255 * (v - min) / (max - min));
        set(rgb, level, level, level);
        return;
    }
    default:
        hotColor(rgb, value, min, max);
        return;
    }
}

QRgb colormapRgb(float value, float min, float max, int type)
{
    unsigned char rgb[3];
    colormapColor(rgb, value, min, max, type);
    return qRgb(rgb[0], rgb[1], rgb[2]);
}

QImage colormapStrip(int type, int width, int height)
{
    QImage strip(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // Column x takes the colour of value x on 0 to width, so the last column lies just short
        // of max. Each column is one colour from top to bottom.
        const QRgb colour = colormapRgb(float(x), 0, float(width), type);
        for (int y = 0; y < height; ++y)
            strip.setPixel(x, y, colour);
    }
    return strip;
}
