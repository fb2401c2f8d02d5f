#pragma once

#include <QImage>

class DataSet;

// The top view of a dataset beside the 3D view: one pixel per cell (x
// across, y along the rows), coloured between the boundaries that the 3D
// view uses. A dataset without values gives a black picture of one pixel.
class PreviewImage
{
public:
    // Of the sensor the dataset shows; filter removes the bilinear trend
    // through the four corners and lifts the rest to the smallest corner.
    static QImage make(const DataSet& dataSet, double colorMin, double colorMax,
                       float boundariesFactor, int colormap, bool filter);
    // The same for one sensor, or all (sensor == nSensors), whatever the
    // dataset shows now.
    static QImage make(const DataSet& dataSet, int sensor, double colorMin, double colorMax,
                       float boundariesFactor, int colormap, bool filter);
};
