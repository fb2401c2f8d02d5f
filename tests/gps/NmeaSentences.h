#pragma once

#include <QByteArray>
#include <QString>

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

// What a multi-system receiver sends in one epoch: position, fix, dilution
// and three sentences of satellites in view, about 400 bytes. Epoch k is at
// 10:00:00 UTC on 16 December 2026 plus k periods, at 48 degrees plus k
// thousandths of a minute north, 11 degrees 31 minutes east.
inline QByteArray receiverEpoch(int k, int periodMs)
{
    const qint64 ms = 10 * 3600000LL + qint64(k) * periodMs;
    const QByteArray time = QString("%1%2%3.%4")
                                .arg(ms / 3600000, 2, 10, QChar('0'))
                                .arg(ms / 60000 % 60, 2, 10, QChar('0'))
                                .arg(ms / 1000 % 60, 2, 10, QChar('0'))
                                .arg(ms % 1000 / 10, 2, 10, QChar('0'))
                                .toLatin1();
    const QByteArray latitude = QString("48%1").arg(k / 1000.0, 8, 'f', 5, QChar('0')).toLatin1();
    return framedSentence("GNRMC," + time + ",A," + latitude +
                          ",N,01131.00000,E,0.012,,161226,,,A,V") +
           framedSentence("GNGGA," + time + "," + latitude +
                          ",N,01131.00000,E,1,09,0.92,512.3,M,47.1,M,,") +
           framedSentence("GNGSA,A,3,05,13,15,18,23,24,,,,,,,1.68,0.92,1.40,1") +
           framedSentence("GPGSV,3,1,11,05,17,048,33,13,62,256,40,15,74,094,44,18,28,306,38,1") +
           framedSentence("GPGSV,3,2,11,20,15,196,31,23,34,084,42,24,43,145,45,29,05,326,,1") +
           framedSentence("GPGSV,3,3,11,30,09,210,29,32,01,006,,46,32,199,,1");
}

// The epoch of a fix that receiverEpoch sent.
inline int receiverEpochOf(qint64 timeMs, int periodMs)
{
    return int((timeMs - 10 * 3600000LL) / periodMs);
}
