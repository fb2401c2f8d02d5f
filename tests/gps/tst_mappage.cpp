/*
 * Checks the HTML that MapPage::build makes from a flat list of floats read as latitude/longitude
 * pairs, and the host that MapPage::host accepts from settings. The first test compares one whole
 * page character for character. The data-driven tests then look only at the lines that change with
 * the input: the position variables, the trip array, the centre, the marker and the script source.
 * Host tests cover the fallback to kDefaultHost both when reading settings and when build is given
 * a value directly.
 */
#include "TestBase.h"
#include "common/Settings.h"
#include "gps/MapPage.h"

#include <QTest>

#include <vector>

// Needed so std::vector<float> can be stored as a QTest data column.
Q_DECLARE_METATYPE(std::vector<float>)

namespace {

// Splits on newlines and keeps matching lines in page order. The page puts each statement on its
// own line, so a prefix picks out one kind of statement.
QStringList linesStartingWith(const QString& page, const QString& prefix)
{
    QStringList found;
    for (const QString& line : page.split('\n'))
        if (line.startsWith(prefix))
            found << line;
    return found;
}

} // namespace

class TestMapPage : public TestBase
{
    Q_OBJECT

private slots:
    void twoPositionsWholePage();
    void variablesAndTrip_data();
    void variablesAndTrip();
    void noWholePositionGivesNoPage();
    void hostFromSettings_data();
    void hostFromSettings();
};

void TestMapPage::twoPositionsWholePage()
{
    // Two pairs produce a page where only the first pair gets a variable. The map is centred on p0
    // at zoom 12 with one marker, and the trip array holds just p0.
    const QString page =
        MapPage::build({48.1173f, 11.5167f, 48.1180f, 11.5170f}, "https://maps.googleapis.com");
    const QString expected =
        "<!DOCTYPE html><html><head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n"
        "<script src=\"https://maps.googleapis.com/maps/api/js\"> </script>\n"
        "<script>\n"
        "var p0= new google.maps.LatLng(48.1173,11.5167);\n"
        "function initialize()\n"
        "{\n"
        "var mapProp = {\n"
        "center:p0,\n"
        "zoom:12,\n"
        "mapTypeId: google.maps.MapTypeId.ROADMAP\n"
        "};\n"
        "var map=new google.maps.Map(document.getElementById(\"googleMap\"),mapProp);\n"
        "myTrip=[p0];\n"
        "var marker=new google.maps.Marker({\n"
        "position:p0,\n"
        "});\n"
        "marker.setMap(map);\n"
        "var flightPath=new google.maps.Polygon({\n"
        "path:myTrip,\n"
        "strokeColor:\"#0000FF\",\n"
        "strokeOpacity:0.5,\n"
        "strokeWeight:2,\n"
        "fillColor:\"#0000FF\",\n"
        "fillOpacity:0.2\n"
        "});\n"
        "flightPath.setMap(map);\n"
        "}\n"
        "google.maps.event.addDomListener(window, 'load', initialize);\n"
        "</script></head><body><div id=\"googleMap\" "
        "style=\"width:800px;height:600px;\"></div></body></html>";
    QCOMPARE(page, expected);
}

void TestMapPage::variablesAndTrip_data()
{
    QTest::addColumn<std::vector<float>>("positions");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("trip");

    // Variables are named by the float index of their latitude: the pair at floats 2 and 3 becomes
    // p2. The last pair gets no variable.
    QTest::newRow("three positions") << std::vector<float>{1, 2, 3, 4, 5, 6}
                                     << QStringList{"var p0= new google.maps.LatLng(1,2);",
                                                    "var p2= new google.maps.LatLng(3,4);"}
                                     << "myTrip=[p0, p0];";
    // Five pairs give four variables, p0 to p6. The trip lists p0, p2 and p4 and is closed by
    // repeating p0.
    QTest::newRow("five positions")
        << std::vector<float>{10.5f, 20.25f, 11, 21, 12, 22, 13, 23, 14, 24}
        << QStringList{"var p0= new google.maps.LatLng(10.5,20.25);",
                       "var p2= new google.maps.LatLng(11,21);",
                       "var p4= new google.maps.LatLng(12,22);",
                       "var p6= new google.maps.LatLng(13,23);"}
        << "myTrip=[p0, p2, p4, p0];";
    QTest::newRow("south and west")
        << std::vector<float>{-33.8688f, 151.2093f, 40.7128f, -74.006f, 0, 0}
        << QStringList{"var p0= new google.maps.LatLng(-33.8688,151.209);",
                       "var p2= new google.maps.LatLng(40.7128,-74.006);"}
        << "myTrip=[p0, p0];";
    // Coordinates are printed with six significant digits: 48.123456 becomes 48.1235, and
    // 0.000012345 becomes 1.2345e-05 in exponent form.
    QTest::newRow("six significant digits")
        << std::vector<float>{48.123456f, 0.000012345f, 1234567.f, 1}
        << QStringList{"var p0= new google.maps.LatLng(48.1235,1.2345e-05);"} << "myTrip=[p0];";
    // Five floats are read as two pairs; the fifth float is ignored, so the page matches the
    // two-pair case.
    QTest::newRow("a lone float after the pairs is left out")
        << std::vector<float>{1, 2, 3, 4, 5} << QStringList{"var p0= new google.maps.LatLng(1,2);"}
        << "myTrip=[p0];";
    // One position: the map is centred on it with its marker, without a polygon.
    QTest::newRow("one position") << std::vector<float>{48.5f, 11.25f}
                                  << QStringList{"var p0= new google.maps.LatLng(48.5,11.25);"}
                                  << "";
}

void TestMapPage::variablesAndTrip()
{
    QFETCH(std::vector<float>, positions);
    QFETCH(QStringList, variables);
    QFETCH(QString, trip);

    // The host is written into the script source with "/maps/api/js" appended, as checked below.
    const QString page = MapPage::build(positions, "https://127.0.0.1:8080");
    QCOMPARE(linesStartingWith(page, "var p"), variables);
    QCOMPARE(linesStartingWith(page, "myTrip="),
             trip.isEmpty() ? QStringList() : QStringList{trip});
    // A trip line and a polygon come together: with no trip there is also no polygon.
    QCOMPARE(page.count("new google.maps.Polygon("), trip.isEmpty() ? 0 : 1);
    QCOMPARE(linesStartingWith(page, "center:"), QStringList{"center:p0,"});
    QCOMPARE(linesStartingWith(page, "position:"), QStringList{"position:p0,"});
    QVERIFY(page.contains("<script src=\"https://127.0.0.1:8080/maps/api/js\"> </script>\n"));
    QVERIFY(page.endsWith("</body></html>"));
}

// Without at least one whole pair there is no page, only an empty string.
void TestMapPage::noWholePositionGivesNoPage()
{
    QCOMPARE(MapPage::build({}, MapPage::kDefaultHost), QString());
    QCOMPARE(MapPage::build({48.f}, MapPage::kDefaultHost), QString());
}

void TestMapPage::hostFromSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("used");
    const QString fallback = MapPage::kDefaultHost;
    // Accepted hosts are https with an optional port and trailing slash. They are returned exactly
    // as stored, slash included.
    QTest::newRow("own https server with port") << "https://maps.example.org:8443/"
                                                << "https://maps.example.org:8443/";
    QTest::newRow("address") << "https://192.168.1.5"
                             << "https://192.168.1.5";
    // Everything else falls back to kDefaultHost: plain http, added markup, a path or query, user
    // info, bracketed addresses, other schemes, empty values, and a port longer than five digits.
    QTest::newRow("plain http") << "http://localhost:9000/" << fallback;
    QTest::newRow("closes the tag")
        << "https://evil.example\"></script><script>alert(1)</script>" << fallback;
    QTest::newRow("a path") << "https://evil.example/x.js?" << fallback;
    QTest::newRow("user in the address") << "https://a@evil.example" << fallback;
    QTest::newRow("brackets") << "https://[::1]:8443" << fallback;
    QTest::newRow("javascript") << "javascript:alert(1)//" << fallback;
    QTest::newRow("empty") << "" << fallback;
    QTest::newRow("port too long") << "https://maps.example.org:123456" << fallback;
}

void TestMapPage::hostFromSettings()
{
    QFETCH(QString, stored);
    QFETCH(QString, used);
    // Writes the raw value into the settings that MapPage::host reads.
    Settings::open()->setValue("map/host", stored);
    QCOMPARE(MapPage::host(*Settings::open()), used);
    // Trailing slashes are dropped only for the expected script source, because the page joins the
    // host and "/maps/api/js" without a doubled slash.
    QString base = used;
    while (base.endsWith('/'))
        base.chop(1);
    // The page never takes a bad host, whoever hands it over.
    const QString page = MapPage::build({1, 2, 3, 4}, stored);
    QVERIFY(page.contains("<script src=\"" + base + "/maps/api/js\"> </script>\n"));
    // The page has exactly two script tags, its own loader and its inline script, so a rejected
    // host cannot add another.
    QCOMPARE(page.count("<script"), 2);
}

QTEST_GUILESS_MAIN(TestMapPage)
#include "tst_mappage.moc"
