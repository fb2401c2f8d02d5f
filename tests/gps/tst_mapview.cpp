/*
 * Opens MapView windows, which draw the field with Leaflet over tiles, and inspects them by
 * running JavaScript in the page. Most checks read a JSON summary from window.b3dMap.state(). Each
 * test starts from an app directory that init fills with links to the page and Leaflet resources,
 * and tiles come from a local HTTP server that records every path it is asked for. cleanup closes
 * every opened view and waits until each is deleted, so no window carries over into the next test.
 */
#include "LocalHttpServer.h"
#include "TestBase.h"
#include "WebEngineTestMain.h"
#include "common/AppDirectory.h"
#include "gps/MapView.h"
#include "gps/MapWindow.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A stand-in tile server on 127.0.0.1: every /{z}/{x}/{y}.png is a plain
// green square; the requested paths are noted.
class TileServer
{
public:
    // The tile image is rendered once as a 256×256 PNG and reused for every reply.
    TileServer()
    {
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(QColor(120, 200, 120));
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
    }

    QString urlTemplate() const { return m_server.address() + "/{z}/{x}/{y}.png"; }
    const QStringList& requests() const { return m_server.requests(); }

private:
    QByteArray m_png;
    LocalHttpServer m_server{[this](const QByteArray&, const QString& path) {
        // Only paths of the form /z/x/y.png count; that match is the first field of the reply.
        const bool tile = QRegularExpression("^/\\d+/\\d+/\\d+\\.png$").match(path).hasMatch();
        return LocalHttpServer::Reply{tile, "image/png", m_png};
    }};
};

// The value of a script in the page, waited for.
QVariant evaluate(QWebEngineView* view, const QString& script)
{
    // The answer lives on the heap and is captured by value, so a callback that arrives after the
    // 5-second wait still writes into live memory.
    auto answer = std::make_shared<std::pair<bool, QVariant>>();
    view->page()->runJavaScript(script, [answer](const QVariant& value) {
        *answer = {true, value};
    });
    // Returns an invalid QVariant when the page does not answer within 5 seconds.
    return QTest::qWaitFor([&] { return answer->first; }, 5000) ? answer->second : QVariant();
}

QJsonObject mapState(QWebEngineView* view)
{
    // Before the page defines b3dMap this yields an empty object, so every field reads as 0 or
    // false and QTRY loops keep polling.
    return QJsonDocument::fromJson(
               evaluate(view, "window.b3dMap ? b3dMap.state() : '{}'").toString().toUtf8())
        .object();
}

// A field near Munich walked in three rows: start, three row ends, one of
// them taken without a fix.
MapLayers fieldLayers()
{
    // Five pairs; the third is (0, 0), the row end taken without a fix. The tests expect four walk
    // points and three row ends.
    MapLayers layers;
    layers.positions = {48.1000f, 11.5000f, 48.1001f,  11.5000f, 0.f,
                        0.f,      48.1001f, 11.50005f, 48.1000f, 11.50005f};
    // Each anomaly is a number, a latitude, a longitude and a label.
    layers.anomalies = {{1, 48.10004, 11.50001, "+41 mV"}, {2, 48.10007, 11.50004, "-12 mV"}};
    layers.selected = 2;
    return layers;
}

} // namespace

class TestMapView : public TestBase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drawsTheFieldOverTiles();
    void marksAnomalyAndOperatorWhileShown();
    void withoutTilesShowsNoticeOverPlainBackground();
    void missingLeafletIsNamed();
    void providerSettingChoosesThePage();

private:
    MapView* open(const MapLayers& layers, const QString& tiles);

    QList<QPointer<QWebEngineView>> m_views;
    TileServer m_tiles;
};

void TestMapView::init()
{
    TestBase::init();
    // The page and Leaflet as the build stages them beside the program.
    QVERIFY(QDir(appDir()).mkpath("res"));
    // Links, not copies, of the built resources. missingLeafletIsNamed can then remove one link
    // without touching the source tree.
    for (const char* dir : {"map", "leaflet"})
        QVERIFY(
            QFile::link(QString(B3D_APP_DIR) + "/res/" + dir, appDir() + "/res/" + QString(dir)));
}

void TestMapView::cleanup()
{
    for (const QPointer<QWebEngineView>& view : qAsConst(m_views))
        if (view)
            view->close();
    // A QPointer becomes null once its view is deleted, so this waits until closing has destroyed
    // every window.
    QTRY_VERIFY(std::all_of(m_views.begin(), m_views.end(),
                            [](const QPointer<QWebEngineView>& view) { return view.isNull(); }));
    m_views.clear();
    TestBase::cleanup();
}

MapView* TestMapView::open(const MapLayers& layers, const QString& tiles)
{
    // The pair gives the tile URL template and the attribution text shown on the map.
    MapView* view = MapWindow::showLayers(layers, {tiles, "Stand-in tiles"});
    m_views << view;
    return view;
}

void TestMapView::drawsTheFieldOverTiles()
{
    MapLayers layers = fieldLayers();
    // How sure the place is: shown as the words it is, markup included.
    layers.georeference = "Place on Earth from 3 GPS positions. <b>UTM</b> zone 32N (EPSG:32632).";
    MapView* view = open(layers, m_tiles.urlTemplate());
    QSignalSpy ready(view, &MapView::ready);
    QVERIFY(ready.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(mapState(view).value("tilesLoaded").toInt() > 0, 15000);
    // The georeference appears as literal text: textContent equals the string, tags included, and
    // no b element is created.
    QCOMPARE(evaluate(view, "document.getElementById('facts').textContent").toString(),
             layers.georeference);
    QCOMPARE(evaluate(view, "document.getElementById('facts').hidden").toBool(), false);
    QCOMPARE(evaluate(view, "document.querySelectorAll('#facts b').length").toInt(), 0);

    // Leaflet has loaded and reports a version.
    QVERIFY(!evaluate(view, "typeof L.map === 'function' && L.version").toString().isEmpty());
    const QJsonObject state = mapState(view);
    // These counts come from the page's state: four walk points, three row ends, two anomalies,
    // and anomaly 2 selected as set in fieldLayers.
    QCOMPARE(state.value("walkPoints").toInt(), 4);
    QCOMPARE(state.value("rowEnds").toInt(), 3);
    QCOMPARE(state.value("anomalies").toInt(), 2);
    QCOMPARE(state.value("selected").toInt(), 2);
    QCOMPARE(state.value("offline").toBool(), false);
    QCOMPARE(evaluate(view, "document.getElementById('notice').hidden").toBool(), true);
    QCOMPARE(evaluate(view, "document.querySelectorAll('.anomaly').length").toInt(), 2);
    QCOMPARE(evaluate(view, "document.querySelector('.anomaly.selected').textContent").toString(),
             QString("2"));
    // A metric scale bar and the tile server's credit.
    QVERIFY(evaluate(view, "document.querySelector('.leaflet-control-scale-line').textContent")
                .toString()
                .contains(QRegularExpression("^\\d+ k?m$")));
    QVERIFY(webPageText(view->page()).contains("Stand-in tiles"));
    // Leaflet must have requested tiles, and every request must follow the z/x/y.png template.
    QVERIFY(!m_tiles.requests().isEmpty());
    for (const QString& request : m_tiles.requests())
        QVERIFY2(QRegularExpression("^/\\d+/\\d+/\\d+\\.png$").match(request).hasMatch(),
                 qPrintable(request));
    QCOMPARE(view->windowTitle(), QString("GPS Positions on the Map"));
}

void TestMapView::marksAnomalyAndOperatorWhileShown()
{
    // The position is held and applied once the page is ready, as the state check below confirms.
    MapView* view = open(fieldLayers(), m_tiles.urlTemplate());
    // Given before the page has loaded: applied once it has.
    view->setOperatorPosition(48.0999, 11.4999);
    QSignalSpy ready(view, &MapView::ready);
    QVERIFY(ready.wait(30000));
    // The operator is reported as a two-element array: latitude, then longitude.
    QTRY_COMPARE(mapState(view).value("operator").toArray().size(), 2);

    view->selectAnomaly(1);
    view->setOperatorPosition(48.10002, 11.50002);
    QTRY_COMPARE(mapState(view).value("selected").toInt(), 1);
    QCOMPARE(evaluate(view, "document.querySelector('.anomaly.selected').textContent").toString(),
             QString("1"));
    QTRY_COMPARE(mapState(view).value("operator").toArray().at(0).toDouble(), 48.10002);
    QCOMPARE(mapState(view).value("operator").toArray().at(1).toDouble(), 11.50002);
    QVERIFY(webPageText(view->page()).contains("You"));
    // An unknown number marks nothing.
    view->selectAnomaly(7);
    // Selecting a number no anomaly has clears the selection; the state reports 0.
    QTRY_COMPARE(mapState(view).value("selected").toInt(), 0);
    QCOMPARE(evaluate(view, "document.querySelectorAll('.anomaly.selected').length").toInt(), 0);
}

void TestMapView::withoutTilesShowsNoticeOverPlainBackground()
{
    // Nothing listens on port 1: no tile ever arrives.
    MapView* view = open(fieldLayers(), "http://127.0.0.1:1/{z}/{x}/{y}.png");
    QSignalSpy ready(view, &MapView::ready);
    QVERIFY(ready.wait(30000));
    // Up to 15 seconds for failed tile loads to switch the map to offline.
    QTRY_VERIFY_WITH_TIMEOUT(mapState(view).value("offline").toBool(), 15000);
    const QJsonObject state = mapState(view);
    QCOMPARE(state.value("tilesLoaded").toInt(), 0);
    QVERIFY(state.value("tileErrors").toInt() > 0);
    // The field and the anomalies are still drawn without a single tile.
    QCOMPARE(state.value("walkPoints").toInt(), 4);
    QCOMPARE(state.value("anomalies").toInt(), 2);
    QCOMPARE(evaluate(view, "document.getElementById('notice').hidden").toBool(), false);
    QCOMPARE(evaluate(view, "document.getElementById('facts').hidden").toBool(), true);
    const QString text = webPageText(view->page());
    QVERIFY2(text.contains("Map tiles are unavailable (no connection to 127.0.0.1)"),
             qPrintable(text));
    QVERIFY(evaluate(view, "document.body.classList.contains('offline')").toBool());
}

void TestMapView::missingLeafletIsNamed()
{
    // Removes the link that init created, so leaflet.js cannot be found.
    QVERIFY(QFile::remove(appDir() + "/res/leaflet"));
    MapView* view = open(fieldLayers(), m_tiles.urlTemplate());
    QTRY_VERIFY_WITH_TIMEOUT(webPageText(view->page()).contains("The map cannot be shown."), 30000);
    QVERIFY(webPageText(view->page()).contains("res/leaflet/leaflet.js is missing"));
    // The ready signal never came, because the page stopped before the map was created.
    QVERIFY(!view->isReady());
}

void TestMapView::providerSettingChoosesThePage()
{
    // The settings file that MapWindow::show is given. The test writes into it directly.
    QSettings settings(AppDirectory::settingsFile(), QSettings::IniFormat);
    settings.setValue("map/tiles", m_tiles.urlTemplate());
    QWebEngineView* leaflet = MapWindow::show(fieldLayers(), settings);
    m_views << leaflet;
    // With only a tile template set, show returns a MapView.
    QVERIFY(qobject_cast<MapView*>(leaflet));

    // The provider's page, pointed at an address where nothing answers.
    settings.setValue("map/provider", "google");
    settings.setValue("map/host", "https://127.0.0.1:1");
    // The page script references the provider's API, which never loads from port 1, so this
    // console error is expected.
    expectLog(QRegularExpression("google is not defined"));
    QWebEngineView* provider = MapWindow::show(fieldLayers(), settings);
    m_views << provider;
    // Choosing the provider gives a web view that is not a MapView.
    QVERIFY(provider && !qobject_cast<MapView*>(provider));
    QTRY_VERIFY_WITH_TIMEOUT(webPageText(provider->page()).contains("The map could not be loaded."),
                             30000);
}

B3D_WEBENGINE_TEST_MAIN(TestMapView)
#include "tst_mapview.moc"
