#pragma once

#include "survey/location/AnomalyDetector.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

class Georeference;

// Writes an anomaly list for GIS programs and handheld GPS receivers through
// GDAL/OGR, the format chosen by the file's extension: GeoJSON (RFC 7946),
// KML, GPX waypoints, GeoPackage or CSV. Every format carries rank,
// strength, across_m, along_m, x, y and radius_m; places are longitude and
// latitude on WGS 84, or none when the dataset is not georeferenced (KML and
// GPX need places and refuse). GPX waypoints are named "<dataset> <rank>".
// GeoJSON carries how sure the places are as the collection's member
// "georeference" (see georeferenceMember). A file is written beside the target and
// renamed over it, so a failed export leaves an earlier file as it was.
class AnomalyExport
{
    Q_DECLARE_TR_FUNCTIONS(AnomalyExport)

public:
    enum class Format { GeoJson, Kml, Gpx, GeoPackage, Csv };

    // The format of a file name's extension; false for an unknown one.
    static bool formatOf(const QString& path, Format& format);
    // File dialog filters, one per format, translated.
    static QStringList fileFilters();

    // `name` names the list inside the file (the dataset's name).
    static bool write(const QString& path, const std::vector<Anomaly>& anomalies,
                      const Georeference& georeference, const QString& name, QString* error);
    // accuracy_m (null when it cannot be told), fixes_used, fixes_dropped,
    // epsg, side ("fixes" or "walking direction") and warnings (texts).
    static QJsonObject georeferenceMember(const Georeference& georeference);
    // The list's layer name for a dataset name, one that GDAL accepts.
    static QByteArray layerName(const QString& name);
    // The GeoJSON FeatureCollection as written to a .geojson file.
    static QByteArray geoJson(const std::vector<Anomaly>& anomalies,
                              const Georeference& georeference, const QString& name,
                              QString* error);
};
