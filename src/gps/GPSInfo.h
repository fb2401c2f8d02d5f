#pragma once

// The latest values taken from the receiver's sentences.
class GPSInfo
{
public:
    virtual ~GPSInfo() = default;

    double latitude = 0.0;  // degrees, north positive
    double longitude = 0.0; // degrees, east positive
    int positionCount = 0;  // GPRMC sentences accepted
    int fixQuality = 0;     // 0 no fix, 1 GPS fix, 2 differential fix
    int satellites = 0;     // satellites in use
};
