#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <climits>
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
    // Whether data holds exactly nSensors × width × height values.
    bool hasFullGrid() const;

    // What a recording produces. A receiver announces its sensors in one
    // byte, of which values above 10 also mark a probe with controls of its
    // own; the first row fixes at most kMaxRecordedSamplesPerRow samples.
    static constexpr int kMaxSensors = 255 - 10;
    static constexpr int kMaxRecordedSamplesPerRow = 1000;
    // What a dataset file or a processing result may hold: rows far beyond
    // any field walked, and more samples per row than a recording fixes (a
    // field interpolated finer, a grid made elsewhere), but no more cells
    // than kMaxRows recorded rows have. That keeps every grid as safe as the
    // longest recording: the 3D mesh of a full grid (six vertices per row
    // and sample) is counted in int.
    static constexpr int kMaxRows = 100000;
    static constexpr int kMaxSamplesPerRow = 100000;
    static constexpr qint64 kMaxCells = qint64(kMaxRows) * kMaxRecordedSamplesPerRow;
    // Field sides in metres: beyond any field walked, and beyond the widest
    // a recording of kMaxRows rows can have (1.8 m a row). The narrowest a
    // walk gives is one row of the smallest probe (0.9 m); far below that a
    // cell is too small for any filter's window to be counted in cells.
    static constexpr double kMinFieldMetres = 0.1;
    static constexpr double kMaxFieldMetres = 1e6;

    static_assert(6 * kMaxCells + kMaxSamplesPerRow < INT_MAX, "mesh vertices count in int");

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
