#pragma once

// A place on Earth in degrees on WGS 84: latitude north positive, longitude
// east positive.
struct GeoPoint
{
    double latitude = 0;
    double longitude = 0;
};
