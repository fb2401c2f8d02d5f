/*
 * Checks that Settings::open corrects numbers and texts that are out of range or unusable and
 * writes the correction back. Each data row gives a key, the raw text written into the INI file,
 * and the value expected after opening. The test function writes a file holding that one key into
 * the application folder that TestBase provides, opens it through Settings, and compares the value
 * and the key list. It then rereads the file with a plain QSettings to confirm the corrected value
 * stayed in the file.
 */
#include "TestBase.h"
#include "common/AppDirectory.h"
#include "common/Settings.h"

#include <QFile>
#include <QTest>

class TestSettings : public TestBase
{
    Q_OBJECT

private slots:
    void numbersAreBroughtIntoRange_data();
    void numbersAreBroughtIntoRange();
};

void TestSettings::numbersAreBroughtIntoRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // as typed into the file
    QTest::addColumn<QVariant>("expected");
    // Together these three rows bound the button scale to 0..8: 1000 falls to 8, -1 rises to 0,
    // and 0 stays as it is.
    QTest::newRow("button scale 1000") << "view/buttonscale"
                                       << "1000" << QVariant(8);
    QTest::newRow("button scale -1") << "view/buttonscale"
                                     << "-1" << QVariant(0);
    QTest::newRow("button scale 0 stays") << "view/buttonscale"
                                          << "0" << QVariant(0);
    // This number does not fit in 32 bits, yet the expected 8 shows it is clamped to the upper
    // bound, neither wrapping nor being read as zero.
    QTest::newRow("button scale beyond int") << "view/buttonscale"
                                             << "99999999999999" << QVariant(8);
    QTest::newRow("field width -5") << "record/width"
                                    << "-5" << QVariant(1);
    // 4294967291 is the unsigned 32-bit form of -5; it must be clamped to the top bound 1000 as a
    // large number, not read back as -5, which would give 1.
    QTest::newRow("field width as unsigned -5") << "record/width"
                                                << "4294967291" << QVariant(1000);
    QTest::newRow("field height 0") << "record/height"
                                    << "0" << QVariant(1);
    QTest::newRow("field height 20 stays") << "record/height"
                                           << "20" << QVariant(20);
    // Text that is not a number ends up at the lower bound 1, the same as 0 does.
    QTest::newRow("field height no number") << "record/height"
                                            << "wide" << QVariant(1);
    QTest::newRow("red 300") << "view/background/r"
                             << "300" << QVariant(255);
    QTest::newRow("green -1") << "view/background/g"
                              << "-1" << QVariant(0);
    QTest::newRow("blue 40 stays") << "view/background/b"
                                   << "40" << QVariant(40);
    // As the main window does: an unknown colormap becomes the first.
    QTest::newRow("colormap 7") << "view/colormap"
                                << "7" << QVariant(0);
    QTest::newRow("colormap -2") << "view/colormap"
                                 << "-2" << QVariant(0);
    QTest::newRow("corner 9") << "record/corner"
                              << "9" << QVariant(3);
    // The port is kept within 1..16: 0 rises to 1 and 40 falls to 16.
    QTest::newRow("GPS port 0") << "GPS/port"
                                << "0" << QVariant(1);
    QTest::newRow("GPS port 40") << "GPS/port"
                                 << "40" << QVariant(16);
    QTest::newRow("demo sensors 50") << "demo/sensors"
                                     << "50" << QVariant(10);
    QTest::newRow("demo probe type -1") << "demo/probeType"
                                        << "-1" << QVariant(0);
    QTest::newRow("demo speed 0") << "demo/speed"
                                  << "0" << QVariant(1);
    QTest::newRow("demo speed 1000") << "demo/speed"
                                     << "1000" << QVariant(100);
    // Switches: one reader asks "== 1", another "!= 0"; both must agree.
    QTest::newRow("filter 7") << "data/filter"
                              << "7" << QVariant(1);
    QTest::newRow("shading -1") << "view/shading"
                                << "-1" << QVariant(0);
    QTest::newRow("wireframe 2") << "view/wireframe"
                                 << "2" << QVariant(1);
    // Texts the map page cannot use go back to their defaults.
    const QString osm = Settings::kDefaultMapTiles;
    QTest::newRow("map provider unknown") << "map/provider"
                                          << "atlas" << QVariant("leaflet");
    QTest::newRow("map provider google stays") << "map/provider"
                                               << "google" << QVariant("google");
    // A tile address needs the {z}, {x} and {y} placeholders; without {y} the default is used.
    QTest::newRow("tiles without {y}") << "map/tiles"
                                       << "https://tiles.example.org/{z}/{x}.png" << QVariant(osm);
    // The file scheme is rejected even when all the placeholders are present, while plain http
    // with a private address and a port is kept.
    QTest::newRow("tiles from a file") << "map/tiles"
                                       << "file:///tmp/{z}/{x}/{y}.png" << QVariant(osm);
    QTest::newRow("tiles empty") << "map/tiles"
                                 << "" << QVariant(osm);
    QTest::newRow("own tile server stays")
        << "map/tiles"
        << "http://192.168.1.5:8080/tiles/{z}/{x}/{y}.png"
        << QVariant("http://192.168.1.5:8080/tiles/{z}/{x}/{y}.png");
    const QString host = Settings::kDefaultMapHost;
    // A host that contains a quote and markup goes back to the default, as does one over http;
    // https with a port is kept.
    QTest::newRow("script host with a tag")
        << "map/host"
        << "https://x.org\"><script>alert(1)</script>" << QVariant(host);
    QTest::newRow("script host over http") << "map/host"
                                           << "http://maps.example.org" << QVariant(host);
    QTest::newRow("own script host stays")
        << "map/host"
        << "https://maps.example.org:8443" << QVariant("https://maps.example.org:8443");
    // A key without a rule keeps its text exactly as typed.
    QTest::newRow("other keys are left alone") << "map/attribution"
                                               << "7" << QVariant("7");
}

void TestSettings::numbersAreBroughtIntoRange()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QVariant, expected);
    {
        QFile file(AppDirectory::settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        const int slash = key.indexOf('/');
        const QString group = key.left(slash);
        // The key is split at its first slash into group and name, and further slashes become the
        // backslashes that the QSettings INI format uses for nested keys: "view/background/r" is
        // written as "[view]" then "background\r=300".
        const QString name = key.mid(slash + 1).replace('/', '\\');
        file.write(QString("[%1]\n%2=%3\n").arg(group, name, stored).toUtf8());
    }
    {
        // The settings object goes out of scope at the end of this block, before the file is read
        // again.
        const auto settings = Settings::open();
        QCOMPARE(settings->value(key).toString(), expected.toString());
        // Correcting the value must neither add other keys nor drop this one.
        QCOMPARE(settings->allKeys(), QStringList{key});
    }
    // The corrected value is in the file for every later reader.
    const QSettings again(AppDirectory::settingsFile(), QSettings::IniFormat);
    QCOMPARE(again.value(key).toString(), expected.toString());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
