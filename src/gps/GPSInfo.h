#pragma once

#include <QDate>

// The latest values taken from the receiver's sentences.
class GPSInfo
{
public:
    virtual ~GPSInfo() = default;

    double latitude = 0.0;  // degrees, north positive; of the latest valid fix
    double longitude = 0.0; // degrees, east positive
    int positionCount = 0;  // valid fixes accepted (RMC or GGA)
    int fixQuality = 0;     // GGA: 0 no fix, 1 GPS fix, 2 differential fix, ...
    int satellites = 0;     // GGA: satellites in use
    // The receiver's UTC time of the latest valid fix in milliseconds since
    // midnight, -1 when unknown; the date when an RMC sentence gave one.
    qint64 fixTimeMs = -1;
    QDate fixDate;
    int sentenceCount = 0; // sentences with a correct checksum, of any type
    int voidCount = 0;     // RMC or GGA sentences that said "no valid fix"
};
