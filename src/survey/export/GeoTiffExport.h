#pragma once

#include <QCoreApplication>
#include <QString>

#include <limits>

class DataSet;
class Georeference;

// Writes a dataset's grid as a north-up GeoTIFF in the UTM zone of the field
// (WGS 84), resampled from the turned field so that any GIS program shows it
// at its place; pixels outside the field hold the no-data value. The pixel
// follows the grid's cells, so the raster grows with the grid, not beyond. One band of
// 32-bit floats: one sensor's values or the mean of all sensors.
class GeoTiffExport
{
    Q_DECLARE_TR_FUNCTIONS(GeoTiffExport)

public:
    static constexpr float kNoData = std::numeric_limits<float>::lowest();
    // The largest raster side in pixels; larger fields get coarser pixels.
    static constexpr int kMaxSide = 8192;

    // A sensor outside 0 .. nSensors - 1 writes the mean of all sensors.
    static bool write(const QString& path, const DataSet& dataSet, const Georeference& georeference,
                      int sensor, QString* error);
};
