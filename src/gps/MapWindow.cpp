/*
 * Opens map windows that are owned by no one and delete themselves on close. The settings choose
 * between a Leaflet MapView with its tiles and the map provider's page, which gets only the
 * positions. For the provider's page, a one-shot loadFinished handler checks whether the
 * provider's script arrived. If it did not, the page is replaced by failurePage, which explains
 * the failure and lists the positions as a table. placeWindow gives either kind its title, size
 * and place, then shows it.
 */
#include "gps/MapWindow.h"

#include "gps/MapPage.h"
#include "gps/MapView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace {

// True in a page whose map provider's script has arrived.
const char kProviderLoadedScript[] = "typeof google === 'object' && !!google && !!google.maps";

// Shown in place of the map when the provider's script did not arrive: the
// user learns why, and still gets the positions themselves.
QString failurePage(const std::vector<float>& positions, const QString& host)
{
    QString rows;
    // positions holds latitude, longitude pairs in a row; i + 1 < size drops an unpaired last
    // value, e.g. five values give rows 1 and 2.
    for (size_t i = 0; i + 1 < positions.size(); i += 2)
        rows += QString("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(i / 2 + 1)
                    .arg(double(positions[i]), 0, 'f', 6)
                    .arg(double(positions[i + 1]), 0, 'f', 6);
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // The page's text direction follows the application's layout direction.
    return QString("<!DOCTYPE html><html dir=\"%1\">").arg(rightToLeft ? "rtl" : "ltr") +
           QString("<head><meta charset=\"utf-8\"><style>"
                   "body{font-family:sans-serif;margin:24px;color:#1a1a1a}"
                   "h1{font-size:20px;color:#a00000}td,th{padding:2px 12px;text-align:right}"
                   "</style></head><body><h1>%1</h1><p>%2</p><p>%3</p>"
                   "<table><tr><th>%4</th><th>%5</th><th>%6</th></tr>%7</table></body></html>")
               .arg(QCoreApplication::translate("MapWindow", "The map could not be loaded.")
                        .toHtmlEscaped(),
                    QCoreApplication::translate(
                        "MapWindow",
                        "The map service %1 cannot be reached. The map needs a connection to "
                        "the internet.")
                        .arg(host)
                        .toHtmlEscaped(),
                    QCoreApplication::translate("MapWindow", "The recorded positions (degrees):")
                        .toHtmlEscaped(),
                    QCoreApplication::translate("MapWindow", "No.").toHtmlEscaped(),
                    QCoreApplication::translate("MapWindow", "Latitude").toHtmlEscaped(),
                    QCoreApplication::translate("MapWindow", "Longitude").toHtmlEscaped(), rows);
}

} // namespace

namespace {

QString windowTitle()
{
    return QCoreApplication::translate("MapWindow", "GPS Positions on the Map");
}

// A window of its own: nothing keeps it, it lives until the user closes it.
void placeWindow(QWebEngineView* view)
{
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(windowTitle());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The top-left corner goes 400 and 300 left of and above the middle of the available area,
    // e.g. 1920×1040 gives (560, 220).
    view->setGeometry(static_cast<int>(available.width() * 0.5 - 400),
                      static_cast<int>(available.height() * 0.5 - 300), MapWindow::kWidth,
                      MapWindow::kHeight);
    view->show();
}

} // namespace

MapView* MapWindow::showLayers(const MapLayers& layers, const MapTiles& tiles)
{
    auto* view = new MapView;
    view->showLayers(layers, tiles);
    placeWindow(view);
    return view;
}

QWebEngineView* MapWindow::show(const MapLayers& layers, const QSettings& settings)
{
    if (MapPage::usesProviderPage(settings))
        return show(layers.positions, MapPage::host(settings));
    return showLayers(layers, MapTiles::fromSettings(settings));
}

QWebEngineView* MapWindow::show(const std::vector<float>& positions, const QString& host)
{
    const QString page = MapPage::build(positions, host);
    // An empty page means the positions did not hold one whole position, and no window opens.
    if (page.isEmpty())
        return nullptr;
    auto* view = new QWebEngineView;
    // Once the page has loaded, the map provider's script must be there;
    // without it (no network) the page would stay blank.
    auto check = std::make_shared<QMetaObject::Connection>();
    *check = QObject::connect(view, &QWebEngineView::loadFinished, view,
                              [view, check, positions, host](bool ok) {
                                  // Disconnecting at the first call matters: the failure page has
                                  // no provider object either, so a second check would replace it
                                  // again on every load.
                                  QObject::disconnect(*check);
                                  const auto fail = [view, positions, host] {
                                      view->setHtml(failurePage(positions, host), QUrl());
                                  };
                                  if (!ok) {
                                      fail();
                                      return;
                                  }
                                  // A page that goes away answers with an invalid value.
                                  QPointer<QWebEngineView> guard(view);
                                  view->page()->runJavaScript(
                                      kProviderLoadedScript, [guard, fail](const QVariant& loaded) {
                                          // An invalid answer (the page went away) or a true one
                                          // leaves the map as it is.
                                          if (guard && loaded.isValid() && !loaded.toBool())
                                              fail();
                                      });
                              });
    // The page is set only after the handler is connected, so its first loadFinished is caught.
    view->setHtml(page, QUrl());
    placeWindow(view);
    return view;
}
