#pragma once

#include "survey/location/AnomalyDetector.h"

#include <QPointF>

#include <vector>

class DataSet;

// The values of a dataset along a straight line across the field: every
// sensor and their mean, at even steps of at most half a cell, with metres
// along the line and the anomalies the line crosses. Places are grid cells
// (x the column walked, y the sample along it; cell centres at whole
// numbers); the line is clipped to the field.
struct FieldProfile
{
    struct Crossing
    {
        int rank = 0;     // the anomaly's number in the list
        double at = 0;    // metres along the line nearest its centre
        double value = 0; // the mean of the sensors there
    };

    QPointF from; // cells
    QPointF to;
    double length = 0;                       // metres
    std::vector<double> distances;           // metres along the line, from 0 to length
    std::vector<std::vector<double>> values; // [sensor][point]
    std::vector<double> mean;
    std::vector<Crossing> crossings;

    bool isEmpty() const { return distances.empty(); }
    // The cell (fractional) at a distance in metres along the line.
    QPointF cellAt(double metres) const;

    // From one cell to another; a line of no length gives an empty profile.
    static FieldProfile line(const DataSet& dataSet, QPointF from, QPointF to,
                             const std::vector<Anomaly>& anomalies);
    // The whole of one walked row (grid column), from sample 0 to the last.
    static FieldProfile row(const DataSet& dataSet, int x, const std::vector<Anomaly>& anomalies);
    // Points at most this many along a line, however long.
    static constexpr int kMaxPoints = 4000;
};
