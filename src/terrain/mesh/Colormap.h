#pragma once

#include <QImage>
#include <QRgb>

// Colormap types. Any other number is treated as Hot.
enum ColormapType { HotColormap = 0, JetColormap = 1, TemperatureColormap = 2, GrayColormap = 3 };

// Writes the colour of value on the ramp of type, min and max mapping to the
// ramp's two ends. Stateless and thread-safe.
//   0 hot:         black -> red -> yellow -> white
//   1 jet:         blue -> cyan -> green -> yellow -> red
//   2 temperature: blue -> white -> red
//   3 grayscale:   black -> white
// A range without extent (min == max) and a value that a ramp cannot place
// give the low end of the ramp.
void colormapColor(unsigned char rgb[3], float value, float min, float max, int type);

void hotColor(unsigned char rgb[3], float value, float min, float max);
void jetColor(unsigned char rgb[3], float value, float min, float max);
void temperatureColor(unsigned char rgb[3], float value, float min, float max);

// The same colour as an opaque QRgb.
QRgb colormapRgb(float value, float min, float max, int type);

// A strip of the ramp, low end at the left: column x has the colour of the
// value x on the range 0 to width. Used for the colormap buttons and icons.
QImage colormapStrip(int type, int width, int height);
