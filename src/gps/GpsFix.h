#pragma once

#include <QDate>

// One position of the GPS receiver as the reader received it.
struct GpsFix
{
    double latitude = 0.0;  // degrees, north positive
    double longitude = 0.0; // degrees, east positive
    // The receiver's UTC time of the fix in milliseconds since midnight, -1
    // when it sent none; the date when it sent one.
    qint64 timeMs = -1;
    QDate date;
    // The quality the source reports: NMEA fix quality (1 GPS, 2
    // differential, ...), or for gpsd its mode (2 two-, 3 three-dimensional).
    int quality = 0;
    int satellites = 0;
    // The reader's clock when the fix arrived.
    qint64 receivedMs = 0;
};
