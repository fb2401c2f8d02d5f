// b3d site: sites of many walks without a window: create and grow a site
// file, tell what it holds, write its mosaic and its anomalies.
#include "Command.h"
#include "CommandSupport.h"

#include "survey/export/AnomalyExport.h"
#include "survey/site/Site.h"
#include "survey/site/SiteMosaic.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

using CommandSupport::fail;

// Printed when the subcommand is missing or unknown.
const char* const kUsage = "site create SITE.b3dsite FILE.b3d... | add SITE FILE... | info SITE | "
                           "geotiff SITE OUT.tif [--cell M] | anomalies SITE [--output FILE]";

QJsonValue number(double value, double step)
{
    // Rounds to a multiple of step; a NaN or infinite value becomes JSON null. Example: 1.23456
    // with step 0.001 gives about 1.235.
    return std::isfinite(value) ? QJsonValue(std::round(value / step) * step) : QJsonValue();
}

// Every file must be a readable dataset before the site names it.
bool checkFiles(const QString& command, const QStringList& files)
{
    // Stops at the first file that cannot be read as a dataset, so nothing is added or saved.
    for (const QString& f : files) {
        DataSetFile::ReadResult r;
        if (!CommandSupport::readDataSet(command, f, r))
            return false;
    }
    return true;
}

bool readSite(const QString& command, const QString& path, Site& site)
{
    QString error;
    // On failure the site's error is reported under the command's name; the caller only sees
    // false.
    if (site.read(path, &error))
        return true;
    fail(command, error);
    return false;
}

// Opens the members and builds the mosaic; a member that does not open is
// told in the result, not an error.
bool openSite(const QString& command, const QString& path, double cell, Site& site,
              SiteMosaic& mosaic)
{
    if (!readSite(command, path, site))
        return false;
    // A cell of 0 or less keeps the cell stored in the site; geotiff passes its --cell here and
    // anomalies passes 0.
    if (cell > 0)
        site.cell = cell;
    {
        // Debug output is silenced only while the members open.
        const CommandSupport::QuietDebug quiet;
        site.openMembers();
    }
    QString error;
    if (!mosaic.build(site, &error)) {
        // The build error is followed by the problem of every member that has one, all on one
        // line.
        QStringList problems{error};
        for (const SiteMember& m : site.members)
            if (!m.problem.isEmpty())
                problems << m.problem;
        fail(command, problems.join(" "));
        return false;
    }
    return true;
}

int create(const QStringList& args)
{
    // A site needs its path and at least one dataset.
    if (args.size() < 2)
        return CommandSupport::usage("site create SITE.b3dsite FILE.b3d...");
    const QString path = args[0];
    // Refuses to overwrite; an existing file must be grown with "site add".
    if (QFileInfo::exists(path))
        return fail("site create", QString("%1 already exists").arg(path));
    // Every dataset is checked before the site file is written, so a bad file leaves no site
    // behind.
    if (!checkFiles("site create", args.mid(1)))
        return 1;
    Site site;
    site.setPath(path);
    // The site is named after the file, e.g. "walks/field.b3dsite" gives "field".
    site.name = QFileInfo(path).completeBaseName();
    QString error;
    if (!site.addMembers(args.mid(1), &error) || !site.save(path, &error))
        return fail("site create", error);
    QTextStream(stdout) << "created " << path << " (" << site.members.size() << " members)\n";
    return 0;
}

int add(const QStringList& args)
{
    if (args.size() < 2)
        return CommandSupport::usage("site add SITE.b3dsite FILE.b3d...");
    Site site;
    // The site must read and every new file must be a readable dataset before anything changes.
    if (!readSite("site add", args[0], site) || !checkFiles("site add", args.mid(1)))
        return 1;
    QString error;
    // The site is saved back to the path it was read from.
    if (!site.addMembers(args.mid(1), &error) || !site.save(args[0], &error))
        return fail("site add", error);
    // The first number is the count of file arguments; the second is the member count after
    // adding.
    QTextStream(stdout) << "added " << args.size() - 1 << " to " << args[0] << " ("
                        << site.members.size() << " members)\n";
    return 0;
}

int info(const QStringList& args)
{
    if (args.size() != 1)
        return CommandSupport::usage("site info SITE.b3dsite");
    Site site;
    if (!readSite("site info", args[0], site))
        return 1;
    {
        const CommandSupport::QuietDebug quiet;
        site.openMembers();
    }
    SiteMosaic mosaic;
    QString mosaicProblem;
    // A mosaic that cannot be built does not fail info: the mosaic becomes null and mosaic_problem
    // tells why.
    const bool built = mosaic.build(site, &mosaicProblem);
    QJsonArray members;
    for (size_t i = 0; i < site.members.size(); ++i) {
        const SiteMember& m = site.members[i];
        QJsonObject placement = m.placement.toJson();
        // Adds whether the placement was set by hand to the placement's own JSON.
        placement["by_hand"] = m.placement.byHand();
        QJsonObject o{{"path", m.path},
                      {"opened", m.opened},
                      {"placed", m.placed()},
                      {"placement", placement},
                      {"level_offset", number(m.levelOffset, 0.001)},
                      {"on_top", m.onTop}};
        if (!m.problem.isEmpty())
            o["problem"] = m.problem;
        // Dataset fields appear only for members that opened; lengths are rounded to the
        // millimetre.
        if (m.opened) {
            const DataSet& ds = m.dataSet;
            o["name"] = ds.name;
            o["date"] = ds.date.toString(Qt::ISODate);
            o["rows"] = ds.width;
            o["samples_per_row"] = ds.height;
            o["sensors"] = ds.nSensors;
            o["width_m"] = number(ds.effectiveFieldWidth(), 0.001);
            o["length_m"] = number(ds.fieldLength, 0.001);
        }
        if (m.placed()) {
            QJsonArray corners;
            for (const GeoPoint& c : m.georeference.corners())
                corners.append(QJsonArray{number(c.longitude, 1e-7), number(c.latitude, 1e-7)});
            o["corners"] = corners;
        }
        members.append(o);
    }
    QJsonObject root{{"name", site.name}, {"format", Site::kFormat}, {"members", members}};
    root["levelling"] = QJsonObject{{"automatic", site.automaticLevelling},
                                    {"held", site.held.isEmpty() ? QJsonValue() : site.held}};
    if (built) {
        QJsonArray seams;
        // Seams name their members by index; the paths are looked up so the output names files.
        for (const SiteMosaic::Seam& s : mosaic.seams())
            seams.append(QJsonObject{{"first", site.members[size_t(s.first)].path},
                                     {"second", site.members[size_t(s.second)].path},
                                     {"overlap", s.overlap},
                                     {"samples", s.samples},
                                     {"step", number(s.step, 0.001)}});
        root["seams"] = seams;
        root["mosaic"] = QJsonObject{{"columns", mosaic.columns()},
                                     {"rows", mosaic.rows()},
                                     {"cell_m", number(mosaic.cell(), 0.0001)},
                                     {"utm_zone", mosaic.utmZone()},
                                     {"hemisphere", mosaic.northern() ? "N" : "S"},
                                     {"epsg", mosaic.epsg()},
                                     {"west_m", number(mosaic.utmOrigin().x(), 0.001)},
                                     {"south_m", number(mosaic.utmOrigin().y(), 0.001)}};
    } else {
        root["mosaic"] = QJsonValue();
        root["mosaic_problem"] = mosaicProblem;
    }
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("site info", "cannot write to standard output");
}

// FILES and --name VALUE options; empty on success, else what is wrong.
QString parse(const QStringList& args, const QString& option, QStringList& files, QString& value)
{
    // Takes one option with a value, keeping the last if it is repeated; anything else starting
    // with "--" is refused, and the rest are files in their given order.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == option) {
            if (i + 1 >= args.size())
                return option + " needs a value";
            value = args[++i];
        } else if (args[i].startsWith("--")) {
            return "unknown option " + args[i];
        } else {
            files << args[i];
        }
    }
    return {};
}

int geotiff(const QStringList& args)
{
    QStringList files;
    QString cellText;
    if (!parse(args, "--cell", files, cellText).isEmpty() || files.size() != 2)
        return CommandSupport::usage("site geotiff SITE.b3dsite OUT.tif [--cell M]");
    double cell = 0;
    if (!cellText.isEmpty()) {
        bool ok = false;
        cell = cellText.toDouble(&ok);
        // The negated comparison also rejects NaN, and isfinite rejects infinity. Without --cell,
        // cell stays 0 and the site's own cell is used.
        if (!ok || !(cell >= SiteMosaic::kMinCellMetres) || !std::isfinite(cell))
            return fail(
                "site geotiff",
                QString("--cell needs a length of at least %1 m").arg(SiteMosaic::kMinCellMetres));
    }
    Site site;
    SiteMosaic mosaic;
    if (!openSite("site geotiff", files[0], cell, site, mosaic))
        return 1;
    QString error;
    if (!mosaic.writeGeoTiff(files[1], &error))
        return fail("site geotiff", error);
    QTextStream(stdout) << "wrote " << files[1] << " (" << mosaic.columns() << " x "
                        << mosaic.rows() << " cells of " << mosaic.cell() << " m, UTM zone "
                        << mosaic.utmZone() << (mosaic.northern() ? "N" : "S")
                        << ", EPSG:" << mosaic.epsg() << ")\n";
    return 0;
}

int anomalies(const QStringList& args)
{
    QStringList files;
    QString output;
    if (!parse(args, "--output", files, output).isEmpty() || files.size() != 1)
        return CommandSupport::usage(
            "site anomalies SITE.b3dsite [--output OUT.geojson|kml|gpx|gpkg|csv]");
    Site site;
    SiteMosaic mosaic;
    if (!openSite("site anomalies", files[0], 0, site, mosaic))
        return 1;
    AnomalyDetector detector;
    // Each anomaly found comes with the indexes of the members it lies in.
    const std::vector<SiteMosaic::SiteAnomaly> found = mosaic.anomalies(detector);
    std::vector<Anomaly> list;
    for (const SiteMosaic::SiteAnomaly& a : found)
        list.push_back(a.anomaly);
    QString error;
    // With --output, the plain anomalies are written to that file without the member paths.
    if (!output.isEmpty()) {
        if (!AnomalyExport::write(output, list, mosaic.georeference(), site.name, &error))
            return fail("site anomalies", error);
        QTextStream(stdout) << "wrote " << output << " (" << list.size() << " anomalies)\n";
        return 0;
    }
    // On standard output each feature also names the members it lies in.
    const QByteArray json = AnomalyExport::geoJson(list, mosaic.georeference(), site.name, &error);
    if (json.isEmpty())
        return fail("site anomalies", error);
    // The GeoJSON just made is parsed again so member paths can be added. Feature i is paired with
    // found[i], and the loop stops at the shorter of the two lists.
    QJsonObject collection = QJsonDocument::fromJson(json).object();
    QJsonArray features = collection["features"].toArray();
    for (int i = 0; i < features.size() && size_t(i) < found.size(); ++i) {
        QJsonObject feature = features[i].toObject();
        QJsonObject properties = feature["properties"].toObject();
        QJsonArray members;
        for (const int m : found[size_t(i)].members)
            members.append(site.members[size_t(m)].path);
        properties["members"] = members;
        feature["properties"] = properties;
        features[i] = feature;
    }
    collection["features"] = features;
    const QByteArray out = QJsonDocument(collection).toJson(QJsonDocument::Compact) + "\n";
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    // The output is compact GeoJSON on one line; a failed flush makes the command fail.
    return std::fflush(stdout) == 0 ? 0 : fail("site anomalies", "cannot write to standard output");
}

int site(const QStringList& args)
{
    // value(0) gives an empty string when there are no arguments, which falls through to the
    // usage.
    const QString sub = args.value(0);
    const QStringList rest = args.mid(1);
    if (sub == "create")
        return create(rest);
    if (sub == "add")
        return add(rest);
    if (sub == "info")
        return info(rest);
    if (sub == "geotiff")
        return geotiff(rest);
    if (sub == "anomalies")
        return anomalies(rest);
    return CommandSupport::usage(kUsage);
}

const CommandRegistration siteCommand(
    {"site", "site create|add|info|geotiff|anomalies SITE.b3dsite ...  sites of many walks", site});

} // namespace
