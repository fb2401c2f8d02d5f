/*
 * Implements the value grid of a measurement record. The constructor allocates data as nSensors ×
 * width × height zeros, indexed data[sensor][x][y]. getValue reads that grid with bounds checks,
 * while storeValue writes into it without them and widens the range. hasFullGrid checks that the
 * nested vectors really have the shape the counts announce.
 */
#include "datasets/DataSet.h"

#include <QDebug>

DataSet::DataSet(const QString& name, const QTime& time, const QDate& date, int width, int height,
                 float sensorMin, float sensorMax, int nSensors, int probeType, int id)
    : name(name), date(date), time(time), width(width), height(height), nSensors(nSensors),
      sensorMin(sensorMin), sensorMax(sensorMax), id(id), probeType(probeType)
{
    // Only positive counts on all three sides allocate; otherwise data stays empty, as in a
    // default record.
    if (width > 0 && height > 0 && nSensors > 0)
        data.assign(size_t(nSensors), std::vector<std::vector<float>>(
                                          size_t(width), std::vector<float>(size_t(height), 0.0f)));
}

float DataSet::getValue(int x, int y, int sensor) const
{
    // Any index outside the grid, negative ones included, yields 0 instead of reading out of
    // range.
    if (x < 0 || y < 0 || sensor < 0 || x >= width || y >= height || sensor >= nSensors)
        return 0;
    return data[size_t(sensor)][size_t(x)][size_t(y)];
}

void DataSet::storeValue(int sensor, int x, int y, float value)
{
    // The indices are not checked here: they must lie inside the grid.
    data[size_t(sensor)][size_t(x)][size_t(y)] = value;
    updateRange(value);
}

void DataSet::setPositions(const std::vector<float>& list)
{
    // A list of zero or one value leaves the previous positions in place.
    if (list.size() > 1)
        positions = list;
}

float DataSet::getMeanOfAllSensors() const
{
    float sum = 0;
    for (int s = 0; s < nSensors; ++s)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sum += data[size_t(s)][size_t(x)][size_t(y)];
    qDebug().noquote() << QString("%1, %2, %3").arg(nSensors).arg(height).arg(width);
    return sum / float(nSensors * height * width);
}

double DataSet::effectiveFieldWidth() const
{
    // For example 10 rows give 9.0 m with probe type 1 and 18.0 m with type 2.
    if (probeType == 1)
        return width * 0.9;
    if (probeType == 2)
        return width * 1.8;
    return fieldWidth;
}

bool DataSet::hasFullGrid() const
{
    // A default record (all counts 0, data empty) passes and counts as full.
    if (width < 0 || height < 0 || nSensors < 0 || data.size() != size_t(nSensors))
        return false;
    for (const auto& sensor : data) {
        if (sensor.size() != size_t(width))
            return false;
        for (const auto& row : sensor)
            if (row.size() != size_t(height))
                return false;
    }
    return true;
}
