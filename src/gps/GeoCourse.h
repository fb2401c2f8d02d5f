#pragma once

// The way from one place on Earth to another: the distance along the ground
// and the direction to head in at the start, measured from north through east.
struct GeoCourse
{
    double distance = 0.0; // metres
    double bearing = 0.0;  // degrees, 0 (north) up to but not including 360

    // From (latitude, longitude) to (latitude, longitude), in degrees.
    static GeoCourse between(double fromLatitude, double fromLongitude, double toLatitude,
                             double toLongitude);
    // The nearest of the eight compass points of a bearing: 0 north,
    // 1 north-east, 2 east, ... 7 north-west.
    static int compassPoint(double bearing);
};
