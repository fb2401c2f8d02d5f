#include "NmeaSentences.h"
#include "TestBase.h"
#include "gps/NMEAParser.h"

#include <QTest>

namespace {

QByteArray framed(const QByteArray& body, bool lowerCaseDigits = false)
{
    return framedSentence(body, lowerCaseDigits);
}

const QByteArray kRmc = kNorthEastRmc;
const QByteArray kGga = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
const double kLat = kNorthEastLatitude;
const double kLon = kNorthEastLongitude;

// A GPRMC sentence of the given number of bytes after "$", carriage return
// included; the speed field takes up the slack.
QByteArray rmcOfLength(int bytesAfterDollar)
{
    const QByteArray head = "GPRMC,123519,A,4807.038,N,01131.000,E,";
    const QByteArray tail = ",,,,";
    const int speed = bytesAfterDollar - 4 - head.size() - tail.size(); // "*XX" and CR
    return framed(head + QByteArray(speed, '1') + tail);
}

QByteArray rmcWithLatitudeField(int width)
{
    return framed("GPRMC,123519,A," + QByteArray("4807.038").rightJustified(width, '0') +
                  ",N,01131.000,E,,,,,");
}

} // namespace

class TestNMEAParser : public TestBase
{
    Q_OBJECT

private slots:
    void sentences_data();
    void sentences();
    void exampleValues();
};

void TestNMEAParser::sentences_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("fixQuality");
    QTest::addColumn<int>("satellites");

    const QByteArray rmc = framed(kRmc);
    QVERIFY(rmc.endsWith("*6A\r\n"));

    QTest::newRow("rmc north east") << QByteArrayList{rmc} << kLat << kLon << 1 << 0 << 0;
    QByteArray wrongChecksum = rmc;
    wrongChecksum.replace("*6A", "*6B");
    QTest::newRow("wrong checksum") << QByteArrayList{wrongChecksum} << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("lower-case checksum")
        << QByteArrayList{framed(kRmc, true)} << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("thirteenth field")
        << QByteArrayList{framed(kRmc + ",A")} << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("variation direction E")
        << QByteArrayList{framed(QByteArray(kRmc).replace(",W", ",E"))} << kLat << kLon << 1 << 0
        << 0;
    QTest::newRow("no variation direction")
        << QByteArrayList{framed(QByteArray(kRmc).replace(",W", ","))} << kLat << kLon << 1 << 0
        << 0;
    QTest::newRow("status V") << QByteArrayList{framed(QByteArray(kRmc).replace(",A,", ",V,"))}
                              << kLat << kLon << 1 << 0 << 0;
    QTest::newRow("empty status") << QByteArrayList{framed(QByteArray(kRmc).replace(",A,", ",,"))}
                                  << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("south west") << QByteArrayList{framed(kSouthWestRmc)} << kSouthWestLatitude
                                << kSouthWestLongitude << 1 << 0 << 0;
    QTest::newRow("hemisphere letter other than N or S")
        << QByteArrayList{framed(QByteArray(kRmc).replace(",N,", ",X,"))} << 0.0 << 0.0 << 0 << 0
        << 0;
    QTest::newRow("latitude with one digit before the point")
        << QByteArrayList{framed(QByteArray(kRmc).replace("4807.038", "7.038"))} << 0.0 << 0.0 << 0
        << 0 << 0;
    QTest::newRow("gga sets the fix, not the position")
        << QByteArrayList{framed(kGga)} << 0.0 << 0.0 << 0 << 1 << 8;
    QTest::newRow("gga without unit M")
        << QByteArrayList{framed(QByteArray(kGga).replace(",M,46.9", ",F,46.9"))} << 0.0 << 0.0 << 0
        << 0 << 0;
    QTest::newRow("rmc then gga") << QByteArrayList{framed(kRmc) + framed(kGga)} << kLat << kLon
                                  << 1 << 1 << 8;
    QTest::newRow("split over two reads")
        << QByteArrayList{rmc.left(30), rmc.mid(30)} << kLat << kLon << 1 << 0 << 0;
    QTest::newRow("noise before the sentence")
        << QByteArrayList{"\x01\xff garbage*\r\n" + rmc} << kLat << kLon << 1 << 0 << 0;
    QTest::newRow("80 bytes after $")
        << QByteArrayList{rmcOfLength(80)} << kLat << kLon << 1 << 0 << 0;
    QTest::newRow("81 bytes after $")
        << QByteArrayList{rmcOfLength(81)} << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("37-character field")
        << QByteArrayList{rmcWithLatitudeField(37)} << kLat << kLon << 1 << 0 << 0;
    QTest::newRow("38-character field")
        << QByteArrayList{rmcWithLatitudeField(38)} << 0.0 << 0.0 << 0 << 0 << 0;
    // Bytes count as signed values, so one byte of 0x80 or above spoils the checksum.
    QTest::newRow("byte above 0x7f")
        << QByteArrayList{framed(QByteArray(kRmc).replace("123519", "12\xb0"
                                                                    "519"))}
        << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("lower-case name")
        << QByteArrayList{framed(QByteArray(kRmc).replace("GPRMC", "gprmc"))} << 0.0 << 0.0 << 0
        << 0 << 0;
    QTest::newRow("other sentence types")
        << QByteArrayList{framed(
               "GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45")}
        << 0.0 << 0.0 << 0 << 0 << 0;
    // Numbers read as the C library reads them: white space and "+" lead in.
    QTest::newRow("leading space and plus in coordinates")
        << QByteArrayList{framed(QByteArray(kRmc)
                                     .replace("4807.038", " 4807.038")
                                     .replace("01131.000", "+01131.000"))}
        << kLat << kLon << 1 << 0 << 0;
    QTest::newRow("leading space and plus in the fix")
        << QByteArrayList{framed(QByteArray(kGga).replace(",1,08,", ", 1,+08,"))} << 0.0 << 0.0 << 0
        << 1 << 8;
    // A fix that is no place on earth is refused; the poles and the date line are places.
    auto rmcAt = [](const QByteArray& latitude, const QByteArray& longitude) {
        return QByteArrayList{framed("GPRMC,123519,A," + latitude + ",N," + longitude +
                                     ",E,022.4,084.4,230394,003.1,W")};
    };
    QTest::newRow("pole and date line")
        << rmcAt("9000.000", "18000.000") << 90.0 << 180.0 << 1 << 0 << 0;
    QTest::newRow("latitude 100") << rmcAt("10000.000", "01131.000") << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("longitude 1000") << rmcAt("4807.038", "100000.000") << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("latitude nan") << rmcAt("nan07.038", "01131.000") << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("longitude infinite")
        << rmcAt("4807.038", "inf31.000") << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("negative minutes")
        << rmcAt("48-1.000", "01131.000") << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("60 minutes") << rmcAt("4860.000", "01131.000") << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("no checksum") << QByteArrayList{"$" + kRmc + "\r\n"} << 0.0 << 0.0 << 0 << 0
                                 << 0;
}

void TestNMEAParser::sentences()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, positions);
    QFETCH(int, fixQuality);
    QFETCH(int, satellites);

    NMEAParser parser;
    for (const QByteArray& chunk : chunks)
        parser.parseBuffer(chunk.constData(), static_cast<unsigned int>(chunk.size()));
    const GPSInfo& info = parser.getGPSInfo();
    QCOMPARE(info.positionCount, positions);
    QVERIFY2(qAbs(info.latitude - latitude) < 1e-9, qPrintable(QString::number(info.latitude)));
    QVERIFY2(qAbs(info.longitude - longitude) < 1e-9, qPrintable(QString::number(info.longitude)));
    QCOMPARE(info.fixQuality, fixQuality);
    QCOMPARE(info.satellites, satellites);
}

void TestNMEAParser::exampleValues()
{
    NMEAParser parser;
    const QByteArray rmc = framed(kRmc);
    parser.parseBuffer(rmc.constData(), static_cast<unsigned int>(rmc.size()));
    QCOMPARE(QString::number(parser.getGPSInfo().latitude, 'g', 6), QString("48.1173"));
    QCOMPARE(QString::number(parser.getGPSInfo().longitude, 'f', 6), QString("11.516667"));
    // A later sentence replaces the position and counts once more.
    const QByteArray south = framed(QByteArray(kRmc).replace(",N,", ",S,"));
    parser.parseBuffer(south.constData(), static_cast<unsigned int>(south.size()));
    QCOMPARE(parser.getGPSInfo().positionCount, 2);
    QVERIFY(parser.getGPSInfo().latitude < -48);
}

QTEST_GUILESS_MAIN(TestNMEAParser)
#include "tst_nmeaparser.moc"
