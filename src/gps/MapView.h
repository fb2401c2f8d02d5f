#pragma once

#include "gps/MapPage.h"

#include <QWebEngineView>

// The Leaflet map page in a web view: a field's walk, row ends and numbered
// anomalies over map tiles (or a plain background when no tile arrives), a
// marked anomaly and the operator's position, both changeable while shown.
// A page whose Leaflet files are missing says so instead.
class MapView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit MapView(QWidget* parent = nullptr);

    void showLayers(const MapLayers& layers, const MapTiles& tiles);
    // Marks the anomaly with this number (0: none).
    void selectAnomaly(int number);
    void setOperatorPosition(double latitude, double longitude);
    const MapLayers& layers() const { return m_layers; }
    // True once the page has loaded with Leaflet.
    bool isReady() const { return m_ready; }

signals:
    // The page has loaded and drawn its layers.
    void ready();

private:
    void pageLoaded(bool ok);
    void showMissingLeaflet();

    MapLayers m_layers;
    bool m_ready = false;
    bool m_missingLeaflet = false;
};
