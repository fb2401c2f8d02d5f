#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <limits>
#include <vector>

// One measurement: a field walked row by row, one value per sensor for every
// grid cell, with its name, time, ranges, walking pattern, GPS positions and
// the view settings last used for it. A plain value record; copying it copies
// everything, values and positions included.
class DataSet
{
public:
    DataSet() = default;
    DataSet(const QString& name, const QTime& time, const QDate& date, int width, int height,
            float sensorMin, float sensorMax, int nSensors, int probeType, int id);

    // data[sensor][x][y], or 0 outside the grid.
    float getValue(int x, int y, int sensor) const;
    // Stores a value and widens dataMin/dataMax. NaN never changes the range.
    void storeValue(int sensor, int x, int y, float value);
    // Widens dataMin/dataMax by a value already stored.
    void updateRange(float value)
    {
        if (value > dataMax)
            dataMax = value;
        if (dataMin > value)
            dataMin = value;
    }
    // Keeps the list only when it holds more than one value.
    void setPositions(const std::vector<float>& list);
    // Mean of all values, summed in single precision sensor by sensor, row by row.
    float getMeanOfAllSensors() const;
    // Field width used for display and files: derived from the number of rows
    // for the two known probe types, as entered otherwise.
    double effectiveFieldWidth() const;
    bool hasValues() const { return width > 0 && height > 0 && nSensors > 0; }

    // The largest counts a recording can produce; files beyond them come
    // from no receiver. A receiver announces its sensors in one byte, of
    // which values above 10 also mark a probe with controls of its own.
    static constexpr int kMaxSensors = 255 - 10;
    // A recording fixes at most this many samples per row.
    static constexpr int kMaxSamplesPerRow = 1000;
    // Far beyond any field walked, and small enough that the 3D mesh of a
    // full grid (six vertices per row and sample) is counted in int.
    static constexpr int kMaxRows = 100000;
    // Field sides in metres: beyond any field walked, and beyond the widest
    // a recording of kMaxRows rows can have (1.8 m a row).
    static constexpr double kMaxFieldMetres = 1e6;

    QString name;
    QDate date;
    QTime time;
    std::vector<float> positions;
    int width = 0;
    int height = 0;
    int nSensors = 0;
    int currentSensor = 0;
    float dataMin = std::numeric_limits<float>::infinity();
    float dataMax = -std::numeric_limits<float>::infinity();
    float sensorMin = 0;
    float sensorMax = 0;
    int id = 0;
    bool parallel = false;
    int walkingDirection = 0;
    std::vector<std::vector<std::vector<float>>> data;
    int scalePos = 200;
    int boundaryPos = 950;
    int transluencyPos = 100;
    bool occlude = false;
    bool saved = false;
    double fieldWidth = 3.0;
    double fieldLength = 4.0;
    float xRot = 0;
    float yRot = 0;
    float zRot = 0;
    float xTrans = 0;
    float yTrans = 0;
    float zTrans = -5;
    int probeType = 0;
};
