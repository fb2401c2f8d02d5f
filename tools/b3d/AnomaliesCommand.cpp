// b3d anomalies / geotiff: where a dataset's anomalies lie, for GIS programs
// and handheld GPS receivers.
#include "Command.h"
#include "CommandSupport.h"

#include "survey/export/AnomalyExport.h"
#include "survey/export/GeoTiffExport.h"
#include "survey/location/AnomalyDetector.h"
#include "survey/location/Georeference.h"

#include <QTextStream>

#include <cstdio>

namespace {

// Parsed command line shared by both commands; sensor keeps kAllSensors unless --sensor is given.
struct Arguments
{
    QStringList files;
    int sensor = AnomalyDetector::kAllSensors; // counted from 0
    QString output;
};

// Files and the options --sensor N (counted from 1, as the program shows
// sensors) and, when allowed, --output FILE. Empty on success, else what is
// wrong.
QString parse(const QStringList& args, bool outputAllowed, Arguments& parsed)
{
    // Options may stand anywhere among the file names; every argument that is not an option or an
    // option's value becomes a file.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // When outputAllowed is false, "--output" falls through to the "--" branch and is reported
        // as an unknown option.
        if (a == "--sensor" || (a == "--output" && outputAllowed)) {
            if (i + 1 >= args.size())
                return a + " needs a value";
            // Advancing i here keeps the value from being read again as a file.
            const QString value = args[++i];
            if (a == "--output") {
                parsed.output = value;
                continue;
            }
            bool ok = false;
            // For example, "--sensor 3" stores 2, while "--sensor 0" stores -1 and is rejected;
            // text that is not a number sets ok to false.
            parsed.sensor = value.toInt(&ok) - 1;
            if (!ok || parsed.sensor < 0)
                return "--sensor needs a sensor number from 1";
        } else if (a.startsWith("--")) {
            return "unknown option " + a;
        } else {
            parsed.files << a;
        }
    }
    return {};
}

bool checkSensor(const QString& command, const Arguments& a, const DataSet& ds)
{
    // Only the upper bound is checked, because parse already rejected negative values; for
    // example, with 3 sensors "--sensor 4" stores 3, which fails, and the message adds 1 back to
    // report 4.
    if (a.sensor >= ds.nSensors) {
        CommandSupport::fail(
            command,
            QString("the dataset has %1 sensors, not %2").arg(ds.nSensors).arg(a.sensor + 1));
        return false;
    }
    return true;
}

// Reads the dataset, checks the sensor, detects anomalies, fits a georeference and then writes
// either the --output file or GeoJSON on standard output.
int anomalies(const QStringList& args)
{
    const QString usage = "anomalies FILE.b3d [--sensor N] [--output OUT.geojson|kml|gpx|gpkg|csv]";
    Arguments a;
    const QString wrong = parse(args, true, a);
    // Exactly one input file is accepted; any parse error also shows the usage and returns 2.
    if (!wrong.isEmpty() || a.files.size() != 1)
        return CommandSupport::usage(usage);
    DataSetFile::ReadResult r;
    if (!CommandSupport::readDataSet("anomalies", a.files.first(), r))
        return 1;
    const DataSet& ds = r.dataSet;
    if (!checkSensor("anomalies", a, ds))
        return 1;
    AnomalyDetector detector;
    detector.setSensor(a.sensor);
    const std::vector<Anomaly> found = detector.detect(ds);
    const Georeference georeference = Georeference::fit(ds);
    QString error;
    if (!a.output.isEmpty()) {
        // An invalid georeference still writes the file; the summary then says "without places".
        if (!AnomalyExport::write(a.output, found, georeference, ds.name, &error))
            return CommandSupport::fail("anomalies", error);
        QTextStream(stdout) << "wrote " << a.output << " (" << found.size() << " anomalies"
                            << (georeference.isValid() ? "" : ", without places") << ")\n";
        // The fit's facts go to standard error, so standard output carries only the summary or the
        // JSON.
        QTextStream(stderr) << georeference.factsLine() << "\n";
        return 0;
    }
    const QByteArray json = AnomalyExport::geoJson(found, georeference, ds.name, &error);
    // An empty result is treated as failure, and error carries the reason.
    if (json.isEmpty())
        return CommandSupport::fail("anomalies", error);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    // Write errors on standard output are detected when it is flushed, so a failed flush is
    // reported with exit code 1.
    if (std::fflush(stdout) != 0)
        return CommandSupport::fail("anomalies", "cannot write to standard output");
    QTextStream(stderr) << georeference.factsLine() << "\n";
    return 0;
}

// Takes the input and output as two plain files, so --output is not accepted here.
int geotiff(const QStringList& args)
{
    Arguments a;
    const QString wrong = parse(args, false, a);
    if (!wrong.isEmpty() || a.files.size() != 2)
        return CommandSupport::usage("geotiff FILE.b3d OUT.tif [--sensor N]");
    DataSetFile::ReadResult r;
    if (!CommandSupport::readDataSet("geotiff", a.files[0], r))
        return 1;
    if (!checkSensor("geotiff", a, r.dataSet))
        return 1;
    const Georeference georeference = Georeference::fit(r.dataSet);
    QString error;
    // The sensor is passed on as parsed, kAllSensors included.
    if (!GeoTiffExport::write(a.files[1], r.dataSet, georeference, a.sensor, &error))
        return CommandSupport::fail("geotiff", error);
    QTextStream(stdout) << "wrote " << a.files[1] << " (UTM zone " << georeference.utmZone()
                        << (georeference.northern() ? "N" : "S") << ", EPSG:" << georeference.epsg()
                        << ")\n";
    QTextStream(stderr) << georeference.factsLine() << "\n";
    return 0;
}

// These registrations are static objects, so the commands register themselves when the program
// starts.
const CommandRegistration anomaliesCommand(
    {"anomalies",
     "anomalies FILE.b3d  print the anomalies as GeoJSON (--sensor N, --output FILE); how sure "
     "their places are goes to standard error",
     anomalies});
const CommandRegistration geotiffCommand(
    {"geotiff", "geotiff FILE.b3d OUT.tif  write the grid as a GeoTIFF in the field's UTM zone",
     geotiff});

} // namespace
