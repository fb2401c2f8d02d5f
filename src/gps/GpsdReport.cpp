/*
 * Turns one line of gpsd JSON into a GpsdReport: sky reports give the number of satellites used,
 * and position reports give the mode and, when the mode and coordinates allow, a GpsFix with its
 * UTC date and time.
 */
#include "gps/GpsdReport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

GpsdReport GpsdReport::parse(const QByteArray& line)
{
    GpsdReport report;
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    const QString type = object.value("class").toString();
    if (type == "SKY") {
        report.kind = Kind::Sky;
        // gpsd's own uSat count is preferred; otherwise the satellites flagged as used are
        // counted.
        if (object.value("uSat").isDouble()) {
            report.satellitesUsed = object.value("uSat").toInt();
        } else if (object.value("satellites").isArray()) {
            report.satellitesUsed = 0;
            for (const QJsonValue& satellite : object.value("satellites").toArray())
                if (satellite.toObject().value("used").toBool())
                    ++report.satellitesUsed;
        }
        return report;
    }
    if (type != "TPV")
        return report;
    report.kind = Kind::Position;
    report.mode = object.value("mode").toInt();
    const QJsonValue latitude = object.value("lat");
    const QJsonValue longitude = object.value("lon");
    // A mode below 2 or missing coordinates still makes a Position report, but without a fix,
    // which the reader counts as void.
    if (report.mode < 2 || !latitude.isDouble() || !longitude.isDouble())
        return report;
    GpsFix fix;
    fix.latitude = latitude.toDouble();
    fix.longitude = longitude.toDouble();
    // Written as a negated range test, so NaN coordinates fail it too.
    if (!(std::abs(fix.latitude) <= 90 && std::abs(fix.longitude) <= 180))
        return report;
    fix.quality = report.mode;
    const QDateTime time =
        QDateTime::fromString(object.value("time").toString(), Qt::ISODateWithMs).toUTC();
    if (time.isValid()) {
        fix.date = time.date();
        fix.timeMs = time.time().msecsSinceStartOfDay();
    }
    report.fix = fix;
    return report;
}
