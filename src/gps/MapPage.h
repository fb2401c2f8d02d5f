#pragma once

#include <QString>

#include <vector>

class QSettings;

// The HTML page that draws recorded GPS positions on the map provider's road
// map: centred on the first position with a marker there, and a translucent
// blue polygon through the positions.
class MapPage
{
public:
    static constexpr char kHostKey[] = "map/host";
    static constexpr char kDefaultHost[] = "https://maps.googleapis.com";
    static constexpr char kApiPath[] = "/maps/api/js";

    // Scheme and host of the provider's script, from the settings.
    static QString host(const QSettings& settings);

    // The page for positions given as (latitude, longitude) pairs of floats;
    // empty when there is not one whole pair.
    static QString build(const std::vector<float>& positions, const QString& host);
};
