/*
 * A web view that shows a generated Leaflet page for the given layers and tiles, then pushes later
 * changes into it by running JavaScript. showLayers stores the layers, clears both state flags and
 * loads the page, or loads an error page when the Leaflet script file is absent. pageLoaded checks
 * that the page's objects exist, then sets m_ready, replays the position and selection stored
 * meanwhile, and emits ready. Until then, selectAnomaly and setOperatorPosition only record into
 * m_layers.
 */
#include "gps/MapView.h"

#include "common/AppDirectory.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <QWebEngineSettings>

MapView::MapView(QWidget* parent) : QWebEngineView(parent)
{
    // The page comes from the application folder and its tiles from the tile
    // server; a page from a file may only reach the network when allowed.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    connect(this, &QWebEngineView::loadFinished, this, &MapView::pageLoaded);
}

void MapView::showLayers(const MapLayers& layers, const MapTiles& tiles)
{
    m_layers = layers;
    // Setters called before the new page is ready only store their value; pageLoaded replays them.
    m_ready = false;
    // Cleared here, or pageLoaded would ignore the load of a page that has its script.
    m_missingLeaflet = false;
    if (!QFileInfo::exists(AppDirectory::filePath(MapPage::kLeafletScript))) {
        showMissingLeaflet();
        return;
    }
    const QVariantMap texts{
        {"tilesUnavailable", tr("Map tiles are unavailable (no connection to %1). The walk and "
                                "the anomalies are shown on a plain background.")
                                 .arg(QUrl(tiles.urlTemplate).host())},
        {"start", tr("Start")},
        {"rowEnd", tr("End of row %1")},
        {"you", tr("You")}};
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // The trailing "/" makes relative paths in the page resolve inside kLeafletPageDir; without
    // it, that folder's last name would be taken for a file and dropped.
    setHtml(MapPage::buildLeaflet(m_layers, tiles, texts, rightToLeft),
            QUrl::fromLocalFile(AppDirectory::filePath(MapPage::kLeafletPageDir) + "/"));
}

void MapView::selectAnomaly(int number)
{
    m_layers.selected = number;
    if (m_ready)
        page()->runJavaScript(QString("b3dMap.select(%1);").arg(number));
}

void MapView::setOperatorPosition(double latitude, double longitude)
{
    m_layers.operatorPosition = std::make_pair(latitude, longitude);
    // Fixed notation with eight decimals gives JavaScript a plain number literal, e.g. 48.1
    // becomes 48.10000000.
    if (m_ready)
        page()->runJavaScript(QString("b3dMap.setOperator(%1,%2);")
                                  .arg(latitude, 0, 'f', 8)
                                  .arg(longitude, 0, 'f', 8));
}

void MapView::pageLoaded(bool ok)
{
    // m_missingLeaflet makes the error page's own loadFinished end here; m_ready stops a second
    // load from replaying again.
    if (!ok || m_ready || m_missingLeaflet)
        return;
    // A page that goes away meanwhile answers with an invalid value.
    QPointer<MapView> guard(this);
    page()->runJavaScript(
        "typeof b3dMap === 'object' && typeof L === 'object'", [guard](const QVariant& loaded) {
            // guard is null once this view is deleted.
            if (!guard || !loaded.isValid())
                return;
            if (!loaded.toBool()) {
                guard->showMissingLeaflet();
                return;
            }
            guard->m_ready = true;
            // What changed while the page loaded.
            if (guard->m_layers.operatorPosition)
                guard->setOperatorPosition(guard->m_layers.operatorPosition->first,
                                           guard->m_layers.operatorPosition->second);
            // Runs even when nothing is selected, since 0 is passed through as "none".
            guard->selectAnomaly(guard->m_layers.selected);
            emit guard->ready();
        });
}

void MapView::showMissingLeaflet()
{
    const QString path = AppDirectory::filePath(MapPage::kLeafletScript);
    m_missingLeaflet = true;
    setHtml(QString("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
                    "body{font-family:sans-serif;margin:24px;color:#1a1a1a}"
                    "h1{font-size:20px;color:#a00000}</style></head>"
                    "<body><h1>%1</h1><p>%2</p></body></html>")
                .arg(tr("The map cannot be shown.").toHtmlEscaped(),
                     tr("Its script %1 is missing. Install the program again, or install the "
                        "Debian package libjs-leaflet.")
                         .arg(path)
                         .toHtmlEscaped()),
            QUrl());
}
