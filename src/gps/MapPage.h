#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <vector>

class QSettings;

// A numbered anomaly on the map.
struct MapAnomaly
{
    int number = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    QString text; // shown beside the number, e.g. its strength
};

// What the map page draws over the tiles.
struct MapLayers
{
    // The dataset's recorded (latitude, longitude) pairs: the start of the
    // walk, then the end of every row. (0, 0) means no fix at that moment.
    std::vector<float> positions;
    std::vector<MapAnomaly> anomalies;
    int selected = 0; // number of the marked anomaly, 0 for none
    std::optional<std::pair<double, double>> operatorPosition;
    // How sure the field's place is, in words (plain text); empty for none.
    QString georeference;
};

// Where the map page takes its tiles from (map/tiles), with the credit the
// tile server asks for.
struct MapTiles
{
    QString urlTemplate; // with {z}, {x} and {y}
    QString attribution; // HTML

    static MapTiles fromSettings(const QSettings& settings);
};

// The map pages: the Leaflet page that draws a field's walk, row ends and
// anomalies over map tiles and works offline, and the map provider's page
// that draws recorded GPS positions on its road map: centred on the first
// position with a marker there, and a translucent blue polygon through the
// positions.
class MapPage
{
public:
    // The Leaflet page's folder in the application folder, and the scripts
    // it loads from there and from the Leaflet folder beside it.
    static constexpr char kLeafletPageDir[] = "res/map";
    static constexpr char kLeafletScript[] = "res/leaflet/leaflet.js";

    // The Leaflet page; it runs from kLeafletPageDir and shows `texts` (the
    // keys tilesUnavailable, start, rowEnd with %1, you) in the user's language.
    static QString buildLeaflet(const MapLayers& layers, const MapTiles& tiles,
                                const QVariantMap& texts, bool rightToLeft);
    // The map provider's page (map/provider "google") rather than Leaflet's.
    static bool usesProviderPage(const QSettings& settings);

    static constexpr char kHostKey[] = "map/host";
    static constexpr char kDefaultHost[] = "https://maps.googleapis.com";
    static constexpr char kApiPath[] = "/maps/api/js";

    // Scheme and host of the provider's script, from the settings: an https
    // origin, else the default.
    static QString host(const QSettings& settings);

    // The page for positions given as (latitude, longitude) pairs of floats;
    // empty when there is not one whole pair. A host that is not an https
    // origin is replaced by the default.
    static QString build(const std::vector<float>& positions, const QString& host);
};

Q_DECLARE_METATYPE(MapAnomaly)
Q_DECLARE_METATYPE(MapLayers)
