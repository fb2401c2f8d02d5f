/*
 * Tests GuidanceWindow in four ways: its static bearing and distance texts; a straight walk
 * towards an anomaly, fed as GPRMC sentences through a pseudo-terminal into a COMPort running on
 * its own thread; the wait for a first fix; and closing with Esc. After each fix of the walk the
 * window's course, texts and status are compared with LocalTangentPlane's distance. The web map's
 * state is read back through JavaScript by mapState. Each test builds its own window, and the walk
 * also needs the map resources that init links in.
 */
#include "NmeaSentences.h"
#include "PseudoTerminal.h"
#include "TestBase.h"
#include "WebEngineTestMain.h"
#include "common/Settings.h"
#include "gps/COMPort.h"
#include "gps/MapView.h"
#include "survey/location/LocalTangentPlane.h"
#include "survey/ui/GuidanceWindow.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <cmath>

namespace {

// A GPRMC sentence of a receiver at this place, as ddmm.mmmm and dddmm.mmmm.
QByteArray rmcSentence(double latitude, double longitude)
{
    // Whole degrees are zero-padded to the width (2 for latitude, 3 for longitude), then minutes
    // follow as 7 characters with 4 decimals. For example, 48.101 gives 48 and 0.101 × 60 = 6.06,
    // so "4806.0600". The sign goes into the hemisphere letter instead.
    const auto field = [](double degrees, int width) {
        const double value = std::abs(degrees);
        const int whole = static_cast<int>(value);
        return QString("%1%2")
            .arg(whole, width, 10, QChar('0'))
            .arg((value - whole) * 60.0, 7, 'f', 4, QChar('0'));
    };
    // Time, status A, speed, course, date and variation are fixed, so only the position changes
    // from one sentence to the next.
    return framedSentence(QString("GPRMC,101500,A,%1,%2,%3,%4,001.2,045.0,161226,003.1,W")
                              .arg(field(latitude, 2), latitude < 0 ? "S" : "N",
                                   field(longitude, 3), longitude < 0 ? "W" : "E")
                              .toLatin1());
}

QJsonObject mapState(QWebEngineView* view)
{
    // Shared so the callback still has somewhere to write if it runs after this function has timed
    // out and returned.
    auto answer = std::make_shared<std::pair<bool, QString>>();
    // Without a map object the page answers '{}', which parses to an empty object just as a
    // timeout does.
    view->page()->runJavaScript("window.b3dMap ? b3dMap.state() : '{}'",
                                [answer](const QVariant& value) {
                                    *answer = {true, value.toString()};
                                });
    // On timeout the empty object makes callers read 0 from every field, so a QTRY around this
    // call simply tries again.
    if (!QTest::qWaitFor([&] { return answer->first; }, 5000))
        return {};
    return QJsonDocument::fromJson(answer->second.toUtf8()).object();
}

} // namespace

class TestGuidanceWindow : public TestBase
{
    Q_OBJECT

private slots:
    void init();
    void bearingAndDistanceTexts_data();
    void bearingAndDistanceTexts();
    void walkingTowardsTheSpotOverTheReceiver();
    void waitsForTheFirstFix();
    void escCloses();
};

// The map page needs the app's map and leaflet resources under the test's own app directory, so
// they are linked there rather than copied.
void TestGuidanceWindow::init()
{
    TestBase::init();
    QVERIFY(QDir(appDir()).mkpath("res"));
    for (const char* dir : {"map", "leaflet"})
        QVERIFY(
            QFile::link(QString(B3D_APP_DIR) + "/res/" + dir, appDir() + "/res/" + QString(dir)));
}

// Bearings are rounded to whole degrees, and 359.6 wraps to 0. The name changes between 67.4 and
// 67.6, so the border between north-east and east lies at 67.5.
void TestGuidanceWindow::bearingAndDistanceTexts_data()
{
    QTest::addColumn<double>("bearing");
    QTest::addColumn<QString>("text");
    QTest::newRow("north") << 0.0 << QString::fromUtf8("0° north");
    QTest::newRow("just west of north") << 359.6 << QString::fromUtf8("0° north");
    QTest::newRow("north-east") << 47.2 << QString::fromUtf8("47° north-east");
    QTest::newRow("north-east up to the middle") << 67.4 << QString::fromUtf8("67° north-east");
    QTest::newRow("east past the middle") << 67.6 << QString::fromUtf8("68° east");
    QTest::newRow("south-south-west") << 202.4 << QString::fromUtf8("202° south");
    QTest::newRow("north-west") << 315.0 << QString::fromUtf8("315° north-west");
}

void TestGuidanceWindow::bearingAndDistanceTexts()
{
    QFETCH(double, bearing);
    QFETCH(QString, text);
    QCOMPARE(GuidanceWindow::bearingText(bearing), text);
    // Metres to a tenth near the spot, whole metres further away, then km.
    QCOMPARE(GuidanceWindow::distanceText(7.46), QString("7.5 m"));
    QCOMPARE(GuidanceWindow::distanceText(123.4), QString("123 m"));
    QCOMPARE(GuidanceWindow::distanceText(2345.0), QString("2.35 km"));
}

void TestGuidanceWindow::walkingTowardsTheSpotOverTheReceiver()
{
    // The pseudo-terminal's slave path stands in for a serial receiver's device, and COMPort opens
    // it.
    PseudoTerminal receiver;
    QVERIFY(!receiver.slavePath().isEmpty());
    COMPort port;
    QThread gpsThread;
    gpsThread.start();
    // Quits and joins the GPS thread even when a failing QVERIFY leaves the test early.
    const auto stopThread = qScopeGuard([&] {
        gpsThread.quit();
        gpsThread.wait();
    });
    COMPort::Config config;
    config.device = receiver.slavePath();
    port.start(&gpsThread, config);

    // The spot lies about 111 m north and 74 m east of where the walk starts.
    const MapAnomaly target{3, 48.101, 11.501, "+41 mV"};
    MapLayers layers;
    layers.positions = {48.1f, 11.5f, 48.1f, 11.502f};
    layers.anomalies = {{1, 48.1002, 11.5003, ""}, target};
    GuidanceWindow window(target, layers, {"http://127.0.0.1:1/{z}/{x}/{y}.png", ""});
    connect(&port, &COMPort::positionReceived, &window, &GuidanceWindow::updatePosition);
    window.show();
    QSignalSpy mapReady(window.mapView(), &MapView::ready);
    // The map page can take long to load, and its state is only read after it is ready.
    QVERIFY(mapReady.wait(30000));
    QCOMPARE(window.windowTitle(), QString("Guide Me to Anomaly 3"));

    // Straight towards it in four steps, the last a metre short.
    double previous = 1e9;
    const double start[2] = {48.1, 11.5};
    // Fractions of the straight line to the target; at 0.99 about 0.01 × 133 m ≈ 1.3 m remain.
    for (double part : {0.0, 0.3, 0.6, 0.9, 0.99}) {
        const double latitude = start[0] + part * (target.latitude - start[0]);
        const double longitude = start[1] + part * (target.longitude - start[1]);
        QVERIFY(receiver.write(rmcSentence(latitude, longitude)));
        const double expected =
            LocalTangentPlane::distance({latitude, longitude}, {target.latitude, target.longitude});
        // The sentence reaches the window asynchronously through the GPS thread, so the test waits
        // until the course matches the expected distance within 0.5 m.
        QTRY_VERIFY_WITH_TIMEOUT(
            window.course() && std::abs(window.course()->distance - expected) < 0.5, 10000);
        QVERIFY2(window.course()->distance < previous,
                 qPrintable(QString("%1 after %2").arg(window.course()->distance).arg(previous)));
        previous = window.course()->distance;
        // The bearing stays the same along a straight line: atan(74 / 111) ≈ 33.7°, shown as 34°.
        QVERIFY(std::abs(window.course()->bearing - 33.7) < 0.5);
        QCOMPARE(window.distanceText(), GuidanceWindow::distanceText(expected));
        // Inside kArrivedDistance the direction text becomes the arrival message instead, which is
        // checked after the loop.
        if (expected > GuidanceWindow::kArrivedDistance)
            QCOMPARE(window.directionText(), QString::fromUtf8("34° north-east"));
        QVERIFY2(window.statusText().startsWith("Last GPS position: "),
                 qPrintable(window.statusText()));
        // The operator moves on the map too.
        QTRY_VERIFY(
            std::abs(mapState(window.mapView()).value("operator").toArray().at(0).toDouble() -
                     latitude) < 1e-6);
    }
    QVERIFY(previous < 2.0);
    QCOMPARE(window.directionText(), QString("You are there, as far as the GPS can tell."));
    // Guidance also selects the target, rank 3, on the map.
    QCOMPARE(mapState(window.mapView()).value("selected").toInt(), 3);
}

void TestGuidanceWindow::waitsForTheFirstFix()
{
    GuidanceWindow window({2, -33.8688, 151.2093, ""}, {},
                          {"http://127.0.0.1:1/{z}/{x}/{y}.png", ""});
    QCOMPARE(window.statusText(),
             QString::fromUtf8("Waiting for a position from the GPS receiver…"));
    QVERIFY(!window.course());
    // (0, 0) is a receiver without a fix, not a place.
    window.updatePosition(0.0, 0.0);
    QVERIFY(!window.course());
    // Exactly at the target the distance is 0, shown to a tenth of a metre.
    window.updatePosition(-33.8688, 151.2093);
    QVERIFY(window.course());
    QCOMPARE(window.distanceText(), QString("0.0 m"));
}

void TestGuidanceWindow::escCloses()
{
    GuidanceWindow window({2, -33.8688, 151.2093, ""}, {},
                          {"http://127.0.0.1:1/{z}/{x}/{y}.png", ""});
    window.show();
    window.activateWindow();
    // The key only reaches the window once it is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

B3D_WEBENGINE_TEST_MAIN(TestGuidanceWindow)
#include "tst_guidancewindow.moc"
