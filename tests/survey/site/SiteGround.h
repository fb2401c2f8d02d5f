#pragma once

#include "../location/SurveyWalk.h"

#include "datasets/DataSet.h"
#include "survey/location/GeoPoint.h"

#include <QPointF>
#include <QString>

#include <vector>

// One synthetic ground with objects placed on Earth, from which walks are
// cut: each member is a SurveyWalk whose objects are the ground's objects
// seen from its own start corner and heading, recorded with its own level.
struct SiteGround
{
    struct Object
    {
        QPointF eastNorth; // metres from the origin on the plane there
        double amplitude;
        double sigma;
    };

    GeoPoint origin{47.5, 9.75};
    std::vector<Object> objects;

    GeoPoint geo(const QPointF& eastNorth) const;
    // The walk starting at `start` (metres from the origin) with the ground's
    // objects in its frame; its other settings are the caller's.
    SurveyWalk walk(const QPointF& start, double heading, int side) const;
    // Records the walk, its values raised by `level`; without positions when
    // `gps` is false.
    DataSet record(SurveyWalk walk, double level, bool gps) const;
};
