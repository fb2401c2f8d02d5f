#pragma once

#include "gps/MapPage.h"

#include <QString>

#include <vector>

class MapView;
class QSettings;
class QWebEngineView;

// Opens map pages in web-view windows of their own.
class MapWindow
{
public:
    static constexpr int kWidth = 820;
    static constexpr int kHeight = 620;

    // Builds the page for the positions and shows it in a new window centred
    // on the primary screen; the window deletes itself when closed. Returns
    // the window, or null when there is not one whole position. When the
    // provider's script cannot be loaded, the window says so and lists the
    // positions instead.
    static QWebEngineView* show(const std::vector<float>& positions, const QString& host);
    // The Leaflet page of the layers in a new window like the above.
    static MapView* showLayers(const MapLayers& layers, const MapTiles& tiles);
    // The page the settings choose (map/provider): Leaflet's with the layers
    // and the tiles of map/tiles, or the provider's with the positions.
    static QWebEngineView* show(const MapLayers& layers, const QSettings& settings);
};
