/*
 * Opens the plain web view that MapWindow::show builds from a list of positions and a map host.
 * The page's map script is served from a local HTTP server. That script defines the google.maps
 * names the page calls and records, in window.recorded, each map created and each marker and
 * polygon put on a map. recorded() waits for the page to load, then reads that record back as
 * JSON. The tests compare it with near(), which allows for floating-point error.
 */
#include "LocalHttpServer.h"
#include "TestBase.h"
#include "WebEngineTestMain.h"
#include "gps/MapWindow.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// A stand-in for the map provider's script: it records what the page asks
// for (map centre and zoom, markers and polygons put on the map).
const char kProviderScript[] = R"(
window.recorded = {maps: 0, markers: [], polygons: []};
var google = {maps: {
  MapTypeId: {ROADMAP: "roadmap"},
  LatLng: function(lat, lng) { this.lat = lat; this.lng = lng; },
  Map: function(element, options) {
    recorded.maps++;
    recorded.element = element.id;
    recorded.center = [options.center.lat, options.center.lng];
    recorded.zoom = options.zoom;
    recorded.mapType = options.mapTypeId;
  },
  Marker: function(options) { this.position = [options.position.lat, options.position.lng]; },
  Polygon: function(options) { this.options = options; },
  event: {addDomListener: function(target, name, handler) { target.addEventListener(name, handler); }}
}};
google.maps.Marker.prototype.setMap = function(map) {
  if (map instanceof google.maps.Map) recorded.markers.push(this.position);
};
google.maps.Polygon.prototype.setMap = function(map) {
  if (!(map instanceof google.maps.Map)) return;
  var o = this.options;
  recorded.polygons.push({path: o.path.map(function(p) { return [p.lat, p.lng]; }),
    strokeColor: o.strokeColor, strokeOpacity: o.strokeOpacity, strokeWeight: o.strokeWeight,
    fillColor: o.fillColor, fillOpacity: o.fillOpacity});
};
)";

// Serves the stand-in script on 127.0.0.1 and notes the requested paths.
class StandInProvider
{
public:
    // The base address to pass as the map host. The page appends "/maps/api/js" to it.
    QString host() const { return m_server.address(); }
    const QStringList& requests() const { return m_server.requests(); }

private:
    // Only a GET for "/maps/api/js" is answered with the script. The first reply field reports
    // that match.
    LocalHttpServer m_server{[](const QByteArray& method, const QString& path) {
        return LocalHttpServer::Reply{method == "GET" && path == "/maps/api/js",
                                      "application/javascript", QByteArray(kProviderScript)};
    }};
};

// What the page put on the map, once it has loaded and its load handler ran.
QJsonObject recorded(QWebEngineView* view, QSignalSpy& loaded)
{
    // Waits at most 30 seconds for loadFinished unless it has already been caught, and returns an
    // empty object if it never comes.
    if (loaded.isEmpty() && !loaded.wait(30000))
        return {};
    QJsonObject result;
    // Polls for up to 10 seconds. Each try waits up to 5 seconds for the script's answer and
    // succeeds only once a map has been created, since the load handler may run after
    // loadFinished.
    const bool drawn = QTest::qWaitFor(
        [&] {
            bool answered = false;
            view->page()->runJavaScript(
                "JSON.stringify(window.recorded || null)", [&](const QVariant& value) {
                    result = QJsonDocument::fromJson(value.toString().toUtf8()).object();
                    answered = true;
                });
            return QTest::qWaitFor([&] { return answered; }, 5000) &&
                   result.value("maps").toInt() > 0;
        },
        10000);
    // An empty object on timeout, so later value() calls read 0 or empty and the comparisons fail.
    return drawn ? result : QJsonObject();
}

QJsonArray point(double latitude, double longitude)
{
    return QJsonArray{latitude, longitude};
}

// Sizes must match, and nested arrays are compared recursively. Numbers may differ by at most
// 1e-9; for example, [1, 2] is near point(1, 2).
bool near(const QJsonValue& actual, const QJsonArray& expected)
{
    const QJsonArray a = actual.toArray();
    if (a.size() != expected.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].isArray() ? !near(a[i], expected[i].toArray())
                           : qAbs(a[i].toDouble() - expected[i].toDouble()) > 1e-9)
            return false;
    }
    return true;
}

} // namespace

class TestMapWindow : public TestBase
{
    Q_OBJECT

private slots:
    void drawsTheTrip();
    void onePositionHasMarkerWithoutPolygon();
    void eachCallOpensAWindow();
    void noPositionOpensNothing();
    void unreachableMapSaysSoAndListsThePositions();
    void cleanup();

private:
    QList<QPointer<QWebEngineView>> m_views;
    StandInProvider m_provider;
};

void TestMapWindow::cleanup()
{
    for (const QPointer<QWebEngineView>& view : qAsConst(m_views))
        if (view)
            view->close();
    QTRY_VERIFY(std::all_of(m_views.begin(), m_views.end(),
                            [](const QPointer<QWebEngineView>& view) { return view.isNull(); }));
    m_views.clear();
    TestBase::cleanup();
}

void TestMapWindow::drawsTheTrip()
{
    // Five pairs. The page draws the first four, so the polygon runs through three of them and is
    // closed at the first.
    const std::vector<float> positions{48.1173f, 11.5167f, -33.8688f, -70.25f, 48.5f,
                                       11.75f,   49.f,     12.f,      50.f,    13.f};
    QWebEngineView* view = MapWindow::show(positions, m_provider.host());
    m_views << view;
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    // Returns an empty object if the page never created a map, so the comparisons below then fail.
    const QJsonObject map = recorded(view, loaded);

    QCOMPARE(map.value("maps").toInt(), 1);
    QCOMPARE(map.value("element").toString(), QString("googleMap"));
    QVERIFY(near(map.value("center"), point(48.1173, 11.5167)));
    QCOMPARE(map.value("zoom").toInt(), 12);
    QCOMPARE(map.value("mapType").toString(), QString("roadmap"));
    // Only the first position gets a marker, and the map is centred on it.
    QVERIFY(near(map.value("markers"), QJsonArray{point(48.1173, 11.5167)}));
    const QJsonArray polygons = map.value("polygons").toArray();
    QCOMPARE(polygons.size(), 1);
    const QJsonObject polygon = polygons[0].toObject();
    QVERIFY(near(polygon.value("path"), QJsonArray{point(48.1173, 11.5167), point(-33.8688, -70.25),
                                                   point(48.5, 11.75), point(48.1173, 11.5167)}));
    QCOMPARE(polygon.value("strokeColor").toString(), QString("#0000FF"));
    QCOMPARE(polygon.value("strokeOpacity").toDouble(), 0.5);
    QCOMPARE(polygon.value("strokeWeight").toInt(), 2);
    QCOMPARE(polygon.value("fillColor").toString(), QString("#0000FF"));
    QCOMPARE(polygon.value("fillOpacity").toDouble(), 0.2);
    QVERIFY(m_provider.requests().contains("/maps/api/js"));
    QCOMPARE(view->windowTitle(), QString("GPS Positions on the Map"));
    // The map stays: the check for the provider's script found it.
    QTest::qWait(500);
    // Per the comment above, the page's check for the provider's script must not have swapped the
    // map for its error text.
    QVERIFY(!webPageText(view->page()).contains("could not be loaded"));
}

void TestMapWindow::onePositionHasMarkerWithoutPolygon()
{
    // The page prints six significant digits, so 151.2093 arrives as 151.209 and the comparisons
    // below use that value.
    QWebEngineView* view = MapWindow::show({-33.8688f, 151.2093f}, m_provider.host());
    m_views << view;
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    const QJsonObject map = recorded(view, loaded);
    QVERIFY(near(map.value("center"), point(-33.8688, 151.209)));
    QVERIFY(near(map.value("markers"), QJsonArray{point(-33.8688, 151.209)}));
    QCOMPARE(map.value("polygons").toArray().size(), 0);
}

void TestMapWindow::eachCallOpensAWindow()
{
    const std::vector<float> positions{1, 2, 3, 4};
    QWebEngineView* first = MapWindow::show(positions, m_provider.host());
    QWebEngineView* second = MapWindow::show(positions, m_provider.host());
    m_views << first << second;
    QVERIFY(first && second && first != second);
    QSignalSpy firstLoaded(first, &QWebEngineView::loadFinished);
    QSignalSpy secondLoaded(second, &QWebEngineView::loadFinished);
    // Windows are placed relative to the primary screen's available area.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (auto [view, loaded] :
         {std::make_pair(first, &firstLoaded), std::make_pair(second, &secondLoaded)}) {
        QVERIFY(view->isWindow());
        QVERIFY(view->isVisible());
        // The window is offset from the centre by 400 × 300 and sized 820 × 620. On a 1920 × 1080
        // area this gives (560, 240, 820, 620).
        QCOMPARE(view->geometry(),
                 QRect(static_cast<int>(available.width() * 0.5 - 400),
                       static_cast<int>(available.height() * 0.5 - 300), 820, 620));
        QVERIFY(near(recorded(view, *loaded).value("center"), point(1, 2)));
    }
    // Closing a window ends it; the other stays.
    QPointer<QWebEngineView> closed(first);
    // Closing deletes the window, so the QPointer becomes null; the other window is unaffected.
    first->close();
    QTRY_VERIFY(closed.isNull());
    QVERIFY(second->isVisible());
}

void TestMapWindow::noPositionOpensNothing()
{
    // Counting top-level widgets shows that a failed call created no hidden window.
    const int windows = QApplication::topLevelWidgets().size();
    // A single float is not a whole position, so show returns null.
    QCOMPARE(MapWindow::show({12.5f}, m_provider.host()), nullptr);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

void TestMapWindow::unreachableMapSaysSoAndListsThePositions()
{
    // Nothing listens on port 1 here: the provider's script never arrives.
    expectLog(QRegularExpression("google is not defined"));
    // With the script unreachable, the page replaces the map with a message. The message names the
    // host, mentions the internet, and lists the positions.
    QWebEngineView* view =
        MapWindow::show({48.1173f, 11.5167f, -33.8688f, -70.25f}, "http://127.0.0.1:1");
    m_views << view;
    QVERIFY(view);
    QCOMPARE(view->windowTitle(), QString("GPS Positions on the Map"));
    QTRY_VERIFY_WITH_TIMEOUT(webPageText(view->page()).contains("The map could not be loaded."),
                             30000);
    const QString text = webPageText(view->page());
    QVERIFY2(text.contains("http://127.0.0.1:1") && text.contains("internet"), qPrintable(text));
    // The listed coordinates are printed with six decimals, for example -70.250000.
    QVERIFY2(text.contains("48.117") && text.contains("-70.250000"), qPrintable(text));
}

B3D_WEBENGINE_TEST_MAIN(TestMapWindow)
#include "tst_mapwindow.moc"
