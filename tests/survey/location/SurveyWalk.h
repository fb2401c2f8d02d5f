#pragma once

#include "datasets/DataSet.h"
#include "survey/location/GeoPoint.h"

#include <QPointF>

#include <vector>

// A field walked on the ground the way an operator walks it, for tests: the
// rows are recorded in walking order and placed into the grid by the
// recording's own code, so a test can check against where each sample was
// really taken. The walk frame: `lateral` metres from the field's edge beside
// the first row towards the rows that follow, `forward` metres from the edge
// where the first row starts, in its walking direction.
struct SurveyWalk
{
    struct Object
    {
        double lateral;
        double forward;
        double amplitude; // at the centre
        double sigma;     // metres, of its Gaussian shape
    };

    int rows = 12;
    int samples = 100;
    int sensors = 2;
    double width = 6;   // metres
    double length = 20; // metres
    int corner = 0;
    bool parallel = false;
    GeoPoint start{47.5, 9.75}; // the field corner where the first row starts
    double heading = 30;        // degrees from north of the first row
    int side = 1;               // +1 the rows follow to the walker's right, -1 left
    std::vector<Object> objects;
    double base = 2000;
    double noise = 0;       // standard deviation of each sample
    double trend = 0;       // units per metre, along and across
    double rowOffsets = 0;  // spread of each row's level
    double gpsNoise = 0;    // metres, standard deviation per axis
    double lag = 0;         // samples each reading lags behind the place it is stored for
    int positionCount = -1; // positions kept, -1 = all (rows + 1)
    unsigned seed = 1;

    // East/north metres from `start` of a place in the walk frame.
    QPointF eastNorth(double lateral, double forward) const;
    GeoPoint geo(double lateral, double forward) const;
    // Where walked row r's sample i (in walking order) was taken.
    QPointF walkPlace(int row, int sample) const;
    // Where grid cell (x, y) was measured, in the walk frame.
    QPointF cellPlace(int x, int y) const;
    // Where an object lies in the field metres of the grid (as b3d export
    // counts them).
    QPointF fieldPlace(double lateral, double forward) const;

    double valueAt(double lateral, double forward) const;
    // The recorded dataset with its GPS positions.
    DataSet record() const;

private:
    // Which walked sample landed in each cell: built once per call.
    std::vector<std::pair<int, int>> placement() const;
};
