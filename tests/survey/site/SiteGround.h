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

// Three walks of one ground, 30 x 20 m north of 47.5° N, 9.75° E:
//   A  east 0..10, north 0..20, rows run north, zig-zag, GPS, level 0
//   B  east 10..20, north 0..20, rows run north, parallel, no GPS, +150
//   C  east 0..20, north 18..30, rows run east from the north-west corner
//      southwards, started at another corner, GPS, -80
// with one object under the A|B seam and one where B and C overlap.
struct ThreeWalks
{
    static constexpr double kNoise = 5;

    SiteGround ground;
    SurveyWalk a, b, c;

    ThreeWalks();
    // A.b3d, B.b3d and C.b3d in the folder.
    bool write(const QString& folder) const;
};
