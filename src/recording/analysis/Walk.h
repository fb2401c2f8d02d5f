#pragma once

#include "datasets/DataSet.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <vector>

// What a walk has collected so far, as the recording window keeps it: the
// finished rows (row r of sensor s at index r * numSensors + s, each of the
// common length), the receiver's range, the walking pattern, the field size
// and the positions. A plain value, so it can be handed to another thread.
struct Walk
{
    QString name;
    QTime time;
    QDate date;
    std::vector<std::vector<int>> rows;
    // Rows (from 0) whose values are unknown: walked while the link was
    // lost. In the dataset they lie flat at each sensor's mean of the known
    // rows, at their true place in the field.
    std::vector<int> unknownRows;
    int numSensors = 0;
    int samplesPerRow = 0;
    float sensorMin = 0;
    float sensorMax = 0;
    int probeType = 0;
    int corner = 0;
    bool parallel = true;
    double fieldWidth = 3.0;
    double fieldLength = 4.0;
    std::vector<float> positions;

    int rowCount() const;
    // Fills a dataset already sized rowCount() x samplesPerRow x numSensors:
    // places the rows by walking pattern, levels them and stores the pattern,
    // field size and positions.
    void fill(DataSet& ds) const;
    // The rows with each unknown row at its sensor's mean of the known rows.
    std::vector<std::vector<int>> withUnknownRowsFilled() const;
    // The dataset that Stop makes of the walk.
    DataSet toDataSet(int id = 0) const;
};
