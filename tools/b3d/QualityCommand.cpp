// b3d quality FILE: how good each row of a walk is, as JSON.
#include "Command.h"
#include "CommandSupport.h"

#include "recording/analysis/RowQuality.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>

namespace {

// Six significant digits are beyond any probe's resolution and keep the output readable.
double rounded(double value)
{
    // Rounds through text. Example: 0.123456789 becomes "0.123457" and then 0.123457.
    return QString::number(value, 'g', 6).toDouble();
}

QJsonValue known(int value)
{
    // A negative count stands for unknown and becomes JSON null.
    return value >= 0 ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonArray flagNames(int flags)
{
    // Each set bit adds its name, always in this order, so flags Level and Spikes give ["level",
    // "spikes"].
    static const std::pair<RowQuality::Flag, const char*> names[] = {
        {RowQuality::Level, "level"},
        {RowQuality::Noise, "noise"},
        {RowQuality::Spikes, "spikes"},
        {RowQuality::Stretched, "stretched"},
        {RowQuality::LostFrames, "lost frames"}};
    QJsonArray list;
    for (const auto& [flag, name] : names)
        if (flags & flag)
            list.append(QString::fromLatin1(name));
    return list;
}

int quality(const QStringList& args)
{
    // Exactly one file argument; an option in its place is refused.
    if (args.size() != 1 || args[0].startsWith("--"))
        return CommandSupport::usage("quality FILE.b3d");
    DataSetFile::ReadResult read;
    if (!CommandSupport::readDataSet("quality", args[0], read))
        return 1;
    const DataSet& ds = read.dataSet;
    const RowQuality::Report report = RowQuality::of(ds).report();
    QJsonArray rows;
    for (size_t r = 0; r < report.rows.size(); ++r) {
        const RowQuality::Row& row = report.rows[r];
        QJsonArray sensors;
        for (const RowQuality::SensorRow& sensor : row.sensors)
            sensors.append(QJsonObject{{"median", rounded(sensor.median)},
                                       {"level", rounded(sensor.level)},
                                       {"noise", rounded(sensor.noise)},
                                       {"spikes", sensor.spikes}});
        // Rows are numbered from 1 in the output, and so are the outlier rows below, while the
        // report indexes them from 0.
        rows.append(QJsonObject{{"row", int(r) + 1},
                                {"samples", row.samples},
                                {"walkedSamples", known(row.walked.samples)},
                                {"lostFrames", known(row.walked.lostFrames)},
                                {"repeated", rounded(row.repeated)},
                                {"level", rounded(row.level)},
                                {"noise", rounded(row.noise)},
                                {"spikes", row.spikes},
                                {"standsOut", flagNames(row.flags)},
                                {"sensors", sensors}});
    }
    QJsonArray sensorNoise;
    for (double noise : report.sensorNoise)
        sensorNoise.append(rounded(noise));
    QJsonArray outliers;
    for (int r : report.outliers)
        outliers.append(r + 1);
    const QJsonObject root{
        {"dataset", ds.name},         {"rows", ds.width},        {"samplesPerRow", ds.height},
        {"sensors", ds.nSensors},     {"parallel", ds.parallel}, {"noise", rounded(report.noise)},
        {"sensorNoise", sensorNoise}, {"outliers", outliers},    {"rowQuality", rows}};
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // Written directly to stdout. A failed flush turns the command into a failure, even though the
    // JSON was already handed over.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return std::fflush(stdout) == 0
               ? 0
               : CommandSupport::fail("quality", "cannot write to standard output");
}

const CommandRegistration
    registration({"quality",
                  "quality FILE.b3d  print how good each row is, and the rows that stand out, as "
                  "JSON (rows counted from 1)",
                  quality});

} // namespace
