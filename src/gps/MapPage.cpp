/*
 * Builds the two map pages as HTML strings. The Leaflet page embeds the walk, anomalies and tile
 * source as one JSON object handed to a local script. The provider page writes each position as a
 * script variable for the provider's JavaScript API. The settings helpers choose the page, the
 * tile server with its credit, and a script host limited to https origins.
 */
#include "gps/MapPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include "common/Settings.h"

namespace {

constexpr char kAttributionKey[] = "map/attribution";
constexpr char kOpenStreetMapHost[] = "tile.openstreetmap.org";
constexpr char kOpenStreetMapAttribution[] = "&copy; OpenStreetMap contributors";

QString number(float value)
{
    // Six significant digits: 52.520008f is written as "52.52".
    return QString::number(value, 'g', 6);
}

} // namespace

MapTiles MapTiles::fromSettings(const QSettings& settings)
{
    MapTiles tiles;
    tiles.urlTemplate =
        settings.value(Settings::kMapTilesKey, Settings::kDefaultMapTiles).toString().trimmed();
    // A blank setting falls back to the default tiles rather than an empty template.
    if (tiles.urlTemplate.isEmpty())
        tiles.urlTemplate = Settings::kDefaultMapTiles;
    // Whoever names another tile server names its credit with it.
    tiles.attribution = QUrl(tiles.urlTemplate).host() == kOpenStreetMapHost
                            ? QString(kOpenStreetMapAttribution)
                            : settings.value(kAttributionKey).toString().toHtmlEscaped();
    return tiles;
}

bool MapPage::usesProviderPage(const QSettings& settings)
{
    return settings.value(Settings::kMapProviderKey).toString().trimmed() ==
           Settings::kMapProviderGoogle;
}

QString MapPage::buildLeaflet(const MapLayers& layers, const MapTiles& tiles,
                              const QVariantMap& texts, bool rightToLeft)
{
    QJsonArray walk;
    // Floats are paired as (latitude, longitude); an odd trailing value is ignored.
    for (size_t i = 0; i + 1 < layers.positions.size(); i += 2)
        walk.append(QJsonArray{double(layers.positions[i]), double(layers.positions[i + 1])});
    QJsonArray anomalies;
    for (const MapAnomaly& anomaly : layers.anomalies)
        anomalies.append(QJsonObject{{"number", anomaly.number},
                                     {"position", QJsonArray{anomaly.latitude, anomaly.longitude}},
                                     {"text", anomaly.text}});
    QJsonObject data{
        {"walk", walk},
        {"anomalies", anomalies},
        {"selected", layers.selected},
        {"georeference", layers.georeference},
        {"tiles", QJsonObject{{"url", tiles.urlTemplate}, {"attribution", tiles.attribution}}},
        {"texts", QJsonObject::fromVariantMap(texts)}};
    if (layers.operatorPosition)
        data.insert("operator",
                    QJsonArray{layers.operatorPosition->first, layers.operatorPosition->second});
    // Inside a script element, "</" could end it early.
    const QString json =
        QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)).replace("</", "<\\/");
    // The JSON object becomes the argument of b3dMap.show from map.js, and dir sets the page's
    // writing direction.
    return QString("<!DOCTYPE html><html dir=\"%1\"><head><meta charset=\"utf-8\">"
                   "<link rel=\"stylesheet\" href=\"../leaflet/leaflet.css\">"
                   "<link rel=\"stylesheet\" href=\"map.css\">"
                   "<script src=\"../leaflet/leaflet.js\"></script>"
                   "<script src=\"map.js\"></script></head>"
                   "<body><div id=\"map\"></div><div id=\"notice\" hidden></div>"
                   "<div id=\"facts\" hidden></div>"
                   "<script>b3dMap.show(%2);</script></body></html>")
        .arg(rightToLeft ? "rtl" : "ltr", json);
}

QString MapPage::host(const QSettings& settings)
{
    const QString host = settings.value(kHostKey, kDefaultHost).toString().trimmed();
    // Anything other than an https origin in the setting falls back to the default host.
    return Settings::isHttpsOrigin(host) ? host : QString(kDefaultHost);
}

QString MapPage::build(const std::vector<float>& positions, const QString& host)
{
    const int pairs = static_cast<int>(positions.size() / 2);
    if (pairs < 1)
        return {};
    // The host goes into a script address as it is. The settings only ever
    // give an https origin; a caller may name a provider on this machine.
    static const QRegularExpression loopback("^http://127\\.0\\.0\\.1(:[0-9]{1,5})?/?$");
    QString base = Settings::isHttpsOrigin(host) || loopback.match(host).hasMatch()
                       ? host
                       : QString(kDefaultHost);
    while (base.endsWith('/'))
        base.chop(1);

    QStringList lines;
    lines << "<!DOCTYPE html><html><head>"
          << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
          << "<script src=\"" + base + kApiPath + "\"> </script>"
          << "<script>";
    // The last pair never gets a variable of its own; a single position
    // still needs p0, the centre of the map.
    const int variables = std::max(pairs - 1, 1);
    // Variables are named by the index of their latitude, so p0, p2, p4 and so on. With 4 pairs
    // there are 3 variables: p0, p2, p4.
    for (int j = 0; j < variables; ++j)
        lines << QString("var p%1= new google.maps.LatLng(%2,%3);")
                     .arg(2 * j)
                     .arg(number(positions[2 * j]), number(positions[2 * j + 1]));
    lines << "function initialize()"
          << "{"
          << "var mapProp = {"
          << "center:p0,"
          << "zoom:12,"
          << "mapTypeId: google.maps.MapTypeId.ROADMAP"
          << "};"
          << "var map=new google.maps.Map(document.getElementById(\"googleMap\"),mapProp);";
    if (pairs > 1) {
        // The trip closes on the first position and leaves out the last two.
        QString trip = "myTrip=[";
        // 4 pairs give myTrip=[p0, p2, p0], 3 pairs give [p0, p0], and 2 pairs give [p0].
        for (int j = 0; j < pairs - 2; ++j)
            trip += QString("p%1, ").arg(2 * j);
        lines << trip + "p0];";
    }
    lines << "var marker=new google.maps.Marker({"
          << "position:p0,"
          << "});"
          << "marker.setMap(map);";
    // A single position gets only the centre and marker, with no polygon.
    if (pairs > 1)
        lines << "var flightPath=new google.maps.Polygon({"
              << "path:myTrip,"
              << "strokeColor:\"#0000FF\","
              << "strokeOpacity:0.5,"
              << "strokeWeight:2,"
              << "fillColor:\"#0000FF\","
              << "fillOpacity:0.2"
              << "});"
              << "flightPath.setMap(map);";
    lines << "}"
          << "google.maps.event.addDomListener(window, 'load', initialize);"
          << "</script></head><body><div id=\"googleMap\" "
             "style=\"width:800px;height:600px;\"></div></body></html>";
    return lines.join('\n');
}
