#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// The small coloured map of the field walked so far that the live display
// shows during a recording: finished rows and the row being walked, one
// column each, placed and oriented by the walking direction.
struct FieldPreviewInput
{
    const std::vector<std::vector<int>>* rowBuffer = nullptr;    // per sensor, current row
    const std::vector<std::vector<int>>* recordedRows = nullptr; // r * numSensors + s
    int numSensors = 0;
    int samplesPerRow = 0; // 0 while the first row is walked
    int rangeMin = 0;      // colour range (values seen in this recording)
    int rangeMax = 0;
    int colormapType = 0;
    int corner = 0;
    bool parallel = true;
    QSize display; // size of the live display
};

// A null image when there is nothing new to show (fewer than 2 samples in
// the current row, or a display too small to hold a picture).
QImage buildFieldPreview(const FieldPreviewInput& in);
