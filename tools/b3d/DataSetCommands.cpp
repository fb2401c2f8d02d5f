// b3d info / export / sample: dataset files without a window.
#include "Command.h"
#include "CommandSupport.h"

#include "datasets/DataSetFile.h"
#include "datasets/SyntheticField.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QtMath>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using CommandSupport::fail;
using CommandSupport::onDataSetFile;

// The shortest decimal text that reads back as the same float.
std::string floatText(float value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return std::string(text, end);
}

// Metres to the millimetre.
std::string metresText(double metres)
{
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof(text), metres, std::chars_format::fixed, 3).ptr;
    return std::string(text, end);
}

// A float as the JSON number with its shortest decimal text, so 0.1f shows
// as 0.1 and not as the nearest double. Infinite and NaN become null.
QJsonValue jsonNumber(float value)
{
    if (!std::isfinite(value))
        return QJsonValue();
    return std::stod(floatText(value));
}

int info(const DataSetFile::ReadResult& r)
{
    const DataSet& ds = r.dataSet;
    QJsonArray positions;
    for (const float p : ds.positions)
        positions.append(jsonNumber(p));
    const QJsonObject json{
        {"version", r.version},
        {"name", ds.name},
        {"date", ds.date.toString(Qt::ISODate)},
        {"time", ds.time.toString("HH:mm")},
        {"width", ds.width},
        {"height", ds.height},
        {"nSensors", ds.nSensors},
        {"sensorMin", jsonNumber(ds.sensorMin)},
        {"sensorMax", jsonNumber(ds.sensorMax)},
        {"dataMin", jsonNumber(ds.dataMin)},
        {"dataMax", jsonNumber(ds.dataMax)},
        {"fieldWidth", jsonNumber(float(ds.fieldWidth))},
        {"fieldLength", jsonNumber(float(ds.fieldLength))},
        {"walkingDirection", ds.walkingDirection},
        {"parallel", ds.parallel},
        {"scalePos", ds.scalePos},
        {"boundaryPos", ds.boundaryPos},
        {"transluencyPos", ds.transluencyPos},
        {"occlude", ds.occlude},
        {"xRot", jsonNumber(ds.xRot)},
        {"yRot", jsonNumber(ds.yRot)},
        {"zRot", jsonNumber(ds.zRot)},
        {"xTrans", jsonNumber(ds.xTrans)},
        {"yTrans", jsonNumber(ds.yTrans)},
        {"zTrans", jsonNumber(ds.zTrans)},
        {"probeType", ds.probeType},
        {"positions", positions},
    };
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}

// One line per value: sensor, grid position, the cell centre in metres
// across and along the field, and the value.
int exportCsv(const DataSetFile::ReadResult& r)
{
    const DataSet& ds = r.dataSet;
    const double across = ds.width > 0 ? ds.effectiveFieldWidth() / ds.width : 0;
    const double along = ds.height > 0 ? ds.fieldLength / ds.height : 0;
    std::string out = "sensor,x,y,across_m,along_m,value\n";
    for (int s = 0; s < ds.nSensors; ++s) {
        for (int x = 0; x < ds.width; ++x) {
            const std::string head = std::to_string(s) + ',' + std::to_string(x) + ',';
            const std::string acrossText = metresText((x + 0.5) * across);
            for (int y = 0; y < ds.height; ++y) {
                out += head + std::to_string(y) + ',' + acrossText + ',' +
                       metresText((y + 0.5) * along) + ',' + floatText(ds.getValue(x, y, s)) + '\n';
                if (out.size() > (1 << 20)) {
                    std::fwrite(out.data(), 1, out.size(), stdout);
                    out.clear();
                }
            }
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("export", "cannot write to standard output");
}

// A field walked zig-zag from corner 0 over the synthetic buried objects,
// with a GPS position at the start and at every row change.
int sample(const QStringList& args)
{
    if (args.size() != 1)
        return CommandSupport::usage("sample OUT.b3d");
    const CommandSupport::QuietDebug quiet;
    constexpr int kRows = 12, kSamples = 150, kSensors = 4;
    SyntheticField field(6, 20);
    DataSet ds = field.makeDataSet("Sample field", kRows, kSamples, kSensors);
    const double lat0 = 47.5, lon0 = 9.75, metresPerDegree = 111320.0;
    std::vector<float> positions;
    for (int row = 0; row <= kRows; ++row) {
        // The walker stands on the centre line of the row just walked.
        const double across = (row == 0 ? 0.5 : row - 0.5) * field.widthMetres() / kRows;
        const double along = row % 2 == 0 ? 0 : field.lengthMetres();
        positions.push_back(float(lat0 + along / metresPerDegree));
        positions.push_back(
            float(lon0 + across / (metresPerDegree * std::cos(qDegreesToRadians(lat0)))));
    }
    ds.setPositions(positions);
    QString error;
    if (!DataSetFile::write(ds, args.first(), &error))
        return fail("sample", args.first() + ": " + error);
    QTextStream(stdout) << "wrote " << args.first() << " (" << kRows << " rows x " << kSamples
                        << " samples x " << kSensors << " sensors)\n";
    return 0;
}

const CommandRegistration
    infoCommand({"info", "info FILE.b3d       print a dataset's fields as JSON",
                 [](const QStringList& args) { return onDataSetFile("info", args, info); }});
const CommandRegistration exportCommand(
    {"export", "export FILE.b3d     print a dataset's values as CSV",
     [](const QStringList& args) { return onDataSetFile("export", args, exportCsv); }});
const CommandRegistration
    sampleCommand({"sample", "sample OUT.b3d      write a synthetic sample dataset", sample});

} // namespace
