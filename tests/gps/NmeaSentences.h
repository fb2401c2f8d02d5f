#pragma once

#include <QByteArray>

// "$" + body + "*" + checksum + CR LF, with the checksum a receiver computes
// (exclusive-or of the unsigned bytes) in upper-case hex digits, or in
// lower-case ones on request.
inline QByteArray framedSentence(const QByteArray& body, bool lowerCaseDigits = false)
{
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    QByteArray digits = QByteArray::number(sum, 16).rightJustified(2, '0');
    digits = lowerCaseDigits ? digits.toLower() : digits.toUpper();
    return "$" + body + "*" + digits + "\r\n";
}

// 48 degrees 7.038 minutes north, 11 degrees 31 minutes east.
inline const QByteArray kNorthEastRmc =
    "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";
inline const double kNorthEastLatitude = 48 + 7.038 / 60;
inline const double kNorthEastLongitude = 11 + 31.000 / 60;
// 33 degrees 51 minutes south, 151 degrees 12 minutes west.
inline const QByteArray kSouthWestRmc =
    "GPRMC,081836,A,3351.000,S,15112.000,W,000.0,360.0,130998,011.3,E";
inline const double kSouthWestLatitude = -(33 + 51.0 / 60);
inline const double kSouthWestLongitude = -(151 + 12.0 / 60);
