/*
 * Exports anomalies by building the whole file at a GDAL in-memory path with the local build
 * function, then copying the result to disk. formatOf maps the extension to a Driver entry, which
 * also names the GDAL writer, and write refuses unknown extensions, and KML or GPX without a valid
 * georeference, before anything is built. GeoJSON output is read back from memory and gets the
 * georeferenceMember object spliced in after its first brace, both in write and in geoJson, which
 * returns the text instead of saving it. Failure reasons gather in a local string, and write
 * prefixes them with the file name.
 */
#include "survey/export/AnomalyExport.h"

#include "survey/export/GdalContext.h"
#include "survey/location/Georeference.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <memory>

namespace {

// One row per format: its enum value, the GDAL driver's short name, and the lower-case suffixes
// that formatOf matches.
struct Driver
{
    AnomalyExport::Format format;
    const char* gdalName;
    QStringList suffixes;
};

const std::vector<Driver>& drivers()
{
    // A static local, built on first use and shared by formatOf and build.
    static const std::vector<Driver> list{
        {AnomalyExport::Format::GeoJson, "GeoJSON", {"geojson", "json"}},
        {AnomalyExport::Format::Kml, "KML", {"kml"}},
        {AnomalyExport::Format::Gpx, "GPX", {"gpx"}},
        {AnomalyExport::Format::GeoPackage, "GPKG", {"gpkg"}},
        {AnomalyExport::Format::Csv, "CSV", {"csv"}},
    };
    return list;
}

double rounded(double value, double step)
{
    // Rounds to the nearest multiple of step: rounded(12.34567, 0.01) gives 12.35, up to
    // floating-point representation.
    return std::round(value / step) * step;
}

struct DatasetCloser
{
    // Lets the unique_ptr below close the dataset on every early return.
    void operator()(GDALDataset* d) const { GDALClose(d); }
};

// Builds the file in memory; the caller writes it out.
bool build(GdalContext& gdal, const QByteArray& memoryPath, AnomalyExport::Format format,
           const std::vector<Anomaly>& anomalies, const Georeference& georeference,
           const QString& name, QString* error)
{
    // Dereferenced without a check, so each Format value must have a row in drivers.
    const Driver& driver = *std::find_if(drivers().begin(), drivers().end(),
                                         [format](const Driver& d) { return d.format == format; });
    GDALDriver* gdalDriver = GetGDALDriverManager()->GetDriverByName(driver.gdalName);
    if (!gdalDriver) {
        *error = AnomalyExport::tr("GDAL has no %1 writer.").arg(driver.gdalName);
        return false;
    }
    CPLStringList fileOptions;
    // Waypoints keep the anomaly's numbers in GPX's own extension element.
    if (format == AnomalyExport::Format::Gpx)
        fileOptions.SetNameValue("GPX_USE_EXTENSIONS", "YES");
    std::unique_ptr<GDALDataset, DatasetCloser> file(
        gdalDriver->Create(memoryPath.constData(), 0, 0, 0, GDT_Unknown, fileOptions.List()));
    if (!file) {
        *error = gdal.lastError();
        return false;
    }
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    // Traditional GIS order puts longitude first, matching the OGRPoint(longitude, latitude) built
    // below.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const bool placed = georeference.isValid();
    const bool gpx = format == AnomalyExport::Format::Gpx;
    const bool kml = format == AnomalyExport::Format::Kml;
    const bool csv = format == AnomalyExport::Format::Csv;

    CPLStringList options;
    if (format == AnomalyExport::Format::GeoJson) {
        // RFC7946 asks the driver for the RFC 7946 GeoJSON layout, and WRITE_NAME writes the layer
        // name into the collection.
        options.SetNameValue("RFC7946", "YES");
        options.SetNameValue("WRITE_NAME", "YES");
    }
    const QByteArray layerName = gpx ? QByteArray("waypoints") : AnomalyExport::layerName(name);
    // CSV gets no geometry and no spatial reference; places go into longitude and latitude columns
    // instead.
    OGRLayer* layer = file->CreateLayer(layerName.constData(), csv ? nullptr : &wgs84,
                                        csv ? wkbNone : wkbPoint, options.List());
    if (!layer) {
        *error = gdal.lastError();
        return false;
    }
    struct Field
    {
        const char* name;
        OGRFieldType type;
    };
    std::vector<Field> fields;
    // GPX and KML get their own name and description fields first; the columns after them are the
    // same for every format, in this order.
    if (gpx)
        fields = {{"name", OFTString}, {"desc", OFTString}, {"sym", OFTString}};
    if (kml)
        fields = {{"Name", OFTString}, {"Description", OFTString}};
    for (const Field& f : std::vector<Field>{{"rank", OFTInteger},
                                             {"strength", OFTReal},
                                             {"across_m", OFTReal},
                                             {"along_m", OFTReal},
                                             {"x", OFTInteger},
                                             {"y", OFTInteger},
                                             {"radius_m", OFTReal}})
        fields.push_back(f);
    // Unplaced CSV rows get no place columns, and unplaced features in the other formats get no
    // geometry.
    if (csv && placed)
        fields.insert(fields.end(), {{"longitude", OFTReal}, {"latitude", OFTReal}});
    for (const Field& f : fields) {
        OGRFieldDefn definition(f.name, f.type);
        if (layer->CreateField(&definition) != OGRERR_NONE) {
            *error = gdal.lastError();
            return false;
        }
    }
    for (const Anomaly& a : anomalies) {
        OGRFeature feature(layer->GetLayerDefn());
        const QString rank = QString::number(a.rank);
        // The readable text rounds to 0.01, while the numeric fields below keep 0.001.
        const QString description = AnomalyExport::tr("Anomaly %1: strength %2, radius %3 m")
                                        .arg(a.rank)
                                        .arg(rounded(a.strength, 0.01))
                                        .arg(rounded(a.radius, 0.01));
        if (gpx) {
            // Two fields' waypoints must not collide in a receiver.
            feature.SetField("name",
                             (name.isEmpty() ? rank : name + ' ' + rank).toUtf8().constData());
            feature.SetField("desc", description.toUtf8().constData());
            feature.SetField("sym", "Flag");
        }
        if (kml) {
            feature.SetField("Name", rank.toUtf8().constData());
            feature.SetField("Description", description.toUtf8().constData());
        }
        feature.SetField("rank", a.rank);
        feature.SetField("strength", rounded(a.strength, 0.001));
        feature.SetField("across_m", rounded(a.across, 0.001));
        feature.SetField("along_m", rounded(a.along, 0.001));
        feature.SetField("x", a.x);
        feature.SetField("y", a.y);
        feature.SetField("radius_m", rounded(a.radius, 0.001));
        if (placed) {
            // toGeo takes the across and along position in metres.
            const GeoPoint p = georeference.toGeo({a.across, a.along});
            if (csv) {
                // 1e-7 degree is about a centimetre on the ground.
                feature.SetField("longitude", rounded(p.longitude, 1e-7));
                feature.SetField("latitude", rounded(p.latitude, 1e-7));
            } else {
                // SetGeometryDirectly takes ownership of the new point.
                feature.SetGeometryDirectly(new OGRPoint(p.longitude, p.latitude));
            }
        }
        if (layer->CreateFeature(&feature) != OGRERR_NONE) {
            *error = gdal.lastError();
            return false;
        }
    }
    // Closing flushes the file, so write errors show up only now; a failure needs both an error
    // text and at least CE_Failure severity, so warnings pass.
    file.reset();
    if (!gdal.lastError().isEmpty() && CPLGetLastErrorType() >= CE_Failure) {
        *error = gdal.lastError();
        return false;
    }
    return true;
}

// The GeoJSON with the member "georeference" first in the collection.
QByteArray withGeoreference(const QByteArray& json, const Georeference& g)
{
    const int brace = json.indexOf('{');
    // Without a brace the input is returned as is, so an empty read stays empty.
    if (brace < 0)
        return json;
    const QByteArray member =
        QJsonDocument(AnomalyExport::georeferenceMember(g)).toJson(QJsonDocument::Compact);
    // "{\"type\":…" becomes "{\n\"georeference\": {…},\"type\":…", making georeference the
    // collection's first member.
    return json.left(brace + 1) + "\n\"georeference\": " + member + "," + json.mid(brace + 1);
}

} // namespace

QJsonObject AnomalyExport::georeferenceMember(const Georeference& g)
{
    const bool valid = g.isValid();
    const double accuracy = g.accuracy();
    // JSON has no infinity or NaN, so a non-finite accuracy becomes null; without a valid
    // georeference accuracy, epsg and side are null, the counts 0, and warnings are still listed.
    return {{"accuracy_m", valid && std::isfinite(accuracy) ? QJsonValue(rounded(accuracy, 0.001))
                                                            : QJsonValue()},
            {"fixes_used", valid ? g.usedFixCount() : 0},
            {"fixes_dropped", valid ? g.droppedFixCount() : 0},
            {"epsg", valid ? QJsonValue(g.epsg()) : QJsonValue()},
            {"side", valid ? QJsonValue(g.side() == Georeference::Side::Fixes ? "fixes"
                                                                              : "walking direction")
                           : QJsonValue()},
            {"warnings", QJsonArray::fromStringList(g.warnings())}};
}

QByteArray AnomalyExport::layerName(const QString& name)
{
    // A blank name gives the layer "anomalies".
    if (name.trimmed().isEmpty())
        return "anomalies";
    // GeoPackage keeps names beginning with "gpkg" for its own tables.
    if (name.startsWith("gpkg", Qt::CaseInsensitive))
        return "anomalies " + name.toUtf8();
    return name.toUtf8();
}

bool AnomalyExport::formatOf(const QString& path, Format& format)
{
    // Lower-cased, so "Field.GeoJSON" matches "geojson"; a name without an extension matches
    // nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Driver& d : drivers()) {
        if (d.suffixes.contains(suffix)) {
            format = d.format;
            return true;
        }
    }
    return false;
}

QStringList AnomalyExport::fileFilters()
{
    return {tr("GeoJSON (*.geojson *.json)"), tr("KML (*.kml)"),
            tr("GPX waypoints for a handheld GPS (*.gpx)"), tr("GeoPackage (*.gpkg)"),
            tr("CSV table (*.csv)")};
}

bool AnomalyExport::write(const QString& path, const std::vector<Anomaly>& anomalies,
                          const Georeference& georeference, const QString& name, QString* error)
{
    QString why;
    Format format;
    if (!formatOf(path, format)) {
        why = tr("Unknown file type \"%1\": use .geojson, .kml, .gpx, .gpkg or .csv.")
                  .arg(QFileInfo(path).suffix());
    } else if ((format == Format::Kml || format == Format::Gpx) && !georeference.isValid()) {
        why = tr("%1 files need places, but the dataset is not georeferenced: %2")
                  .arg(QFileInfo(path).suffix().toUpper(), georeference.problem());
    } else {
        GdalContext gdal;
        // The memory file takes the target's lower-cased suffix, such as ".gpx", so it is named
        // like the output file.
        const QByteArray memory = gdal.memoryPath("." + QFileInfo(path).suffix().toLower());
        if (build(gdal, memory, format, anomalies, georeference, name, &why)) {
            // Formats other than GeoJSON are copied byte for byte.
            if (format != Format::GeoJson) {
                if (gdal.save(memory, path, &why))
                    return true;
            } else {
                const QByteArray json = withGeoreference(gdal.read(memory), georeference);
                // An empty read is reported with GDAL's last error.
                if (json.isEmpty())
                    why = gdal.lastError();
                else if (GdalContext::saveContent(json, path, &why))
                    return true;
            }
        }
    }
    // The caller may pass a null error pointer and get only the false result.
    if (error)
        *error = tr("Could not write %1: %2").arg(QFileInfo(path).fileName(), why);
    return false;
}

QByteArray AnomalyExport::geoJson(const std::vector<Anomaly>& anomalies,
                                  const Georeference& georeference, const QString& name,
                                  QString* error)
{
    // Unlike write, this has no check for a missing georeference; unplaced anomalies become
    // features without geometry.
    GdalContext gdal;
    const QByteArray memory = gdal.memoryPath(".geojson");
    QString why;
    if (!build(gdal, memory, Format::GeoJson, anomalies, georeference, name, &why)) {
        if (error)
            *error = why;
        return {};
    }
    return withGeoreference(gdal.read(memory), georeference);
}
