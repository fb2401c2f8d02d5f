/*
 * Feeds NMEAParser bytes in one or more chunks and checks the GPSInfo it keeps. GPSInfo holds the
 * last position, the counts of accepted positions and void fixes, the fix quality, the satellites
 * and the fix time in milliseconds of the day. sentences_data has three groups of rows: forms real
 * receivers send, which must be accepted; void fixes, which count but give no position; and
 * malformed sentences, which must leave every field at its starting value. sentences runs each row
 * through a fresh parser. exampleValues checks the rounded coordinates and the date, and that a
 * second sentence replaces the first position.
 */
#include "NmeaSentences.h"
#include "TestBase.h"
#include "gps/NMEAParser.h"

#include <QTest>

namespace {

// Passes lowerCaseDigits through to framedSentence; only the "lower-case checksum" row sets it.
QByteArray framed(const QByteArray& body, bool lowerCaseDigits = false)
{
    return framedSentence(body, lowerCaseDigits);
}

// A GGA counts as a position as well as a fix, so its rows expect coordinates too.
const QByteArray kRmc = kNorthEastRmc;
const QByteArray kGga = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
const double kLat = kNorthEastLatitude;
const double kLon = kNorthEastLongitude;

// The forms common receivers send, as they send them.
// NMEA 2.0: RMC with twelve fields, whole seconds.
const QByteArray kRmc20 = kRmc;
// NMEA 2.3: a mode letter, times with milliseconds, empty variation.
const QByteArray kRmc23 = "GPRMC,161229.487,A,3723.2475,N,12158.3416,W,0.13,309.62,120598,,,A";
const QByteArray kGga23 = "GPGGA,161229.487,3723.2475,N,12158.3416,W,1,07,1.0,9.0,M,,,,0000";
// The degrees are the digits before the last two whole-minute digits, and the minutes are divided
// by 60: 3723.2475 gives 37 + 23.2475/60. West and south are negative.
const double kLat23 = 37 + 23.2475 / 60;
const double kLon23 = -(121 + 58.3416 / 60);
// NMEA 4.1 from a multi-system receiver: mode and navigational status.
const QByteArray kRmc41 = "GNRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,091202,,,A,V";
const QByteArray kGga41 = "GNGGA,092725.00,4717.11399,N,00833.91590,E,1,08,1.01,499.6,M,48.0,M,,";
const double kLatRmc41 = 47 + 17.11437 / 60;
const double kLonRmc41 = 8 + 33.91522 / 60;
const double kLatGga41 = 47 + 17.11399 / 60;
const double kLonGga41 = 8 + 33.91590 / 60;
// The same receiver before its first fix.
const QByteArray kRmcCold = "GNRMC,,V,,,,,,,,,,N";
// A quality of 0 makes this GGA a void fix even though it is well formed.
const QByteArray kGgaCold = "GNGGA,,,,,,0,00,99.99,,,,,,";

// An RMC sentence of the given number of bytes after "$", carriage return
// included; the speed field takes up the slack.
QByteArray rmcOfLength(int bytesAfterDollar)
{
    const QByteArray head = "GPRMC,123519,A,4807.038,N,01131.000,E,";
    const QByteArray tail = ",,,,";
    // head is 38 bytes and tail 4. For 80 bytes, speed = 80 - 4 - 38 - 4 = 34. The LF after the CR
    // is not counted.
    const int speed = bytesAfterDollar - 4 - head.size() - tail.size(); // "*XX" and CR
    // The field is speed - 2 ones followed by ".0", so it stays a well-formed decimal of exactly
    // speed bytes.
    return framed(head + QByteArray(speed - 2, '1') + ".0" + tail);
}

// Takes the sentence by value so the constants stay unchanged. Every occurrence of before is
// replaced, not just the first.
QByteArray replaced(QByteArray sentence, const QByteArray& before, const QByteArray& after)
{
    return sentence.replace(before, after);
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
    QTest::addColumn<int>("voids");
    QTest::addColumn<int>("fixQuality");
    QTest::addColumn<int>("satellites");
    QTest::addColumn<int>("fixTimeMs");

    const QByteArray rmc = framed(kRmc);
    // Confirms how kRmc is framed before rows rely on it; the "wrong checksum" row swaps this
    // checksum.
    QVERIFY(rmc.endsWith("*6A\r\n"));
    // (12·3600 + 35·60 + 19)·1000 = 45319000 ms into the day.
    const int t123519 = (12 * 3600 + 35 * 60 + 19) * 1000;

    // Receiver families.
    QTest::newRow("2.0 GP rmc") << QByteArrayList{framed(kRmc20)} << kLat << kLon << 1 << 0 << 0
                                << 0 << t123519;
    // An RMC carries no fix quality or satellites, so RMC rows expect 0 for both. A GGA sets both
    // fields and adds a position.
    QTest::newRow("2.0 GP gga gives the fix and a position")
        << QByteArrayList{framed(kGga)} << kLat << kLon << 1 << 0 << 1 << 8 << t123519;
    QTest::newRow("2.3 GP rmc with mode, time with milliseconds")
        << QByteArrayList{framed(kRmc23)} << kLat23 << kLon23 << 1 << 0 << 0 << 0
        << (16 * 3600 + 12 * 60 + 29) * 1000 + 487;
    QTest::newRow("2.3 GP gga with empty geoid fields")
        << QByteArrayList{framed(kGga23)} << kLat23 << kLon23 << 1 << 0 << 1 << 7
        << (16 * 3600 + 12 * 60 + 29) * 1000 + 487;
    QTest::newRow("4.1 GN rmc with mode and navigational status")
        << QByteArrayList{framed(kRmc41)} << kLatRmc41 << kLonRmc41 << 1 << 0 << 0 << 0
        << (8 * 3600 + 35 * 60 + 59) * 1000;
    QTest::newRow("4.1 GN gga") << QByteArrayList{framed(kGga41)} << kLatGga41 << kLonGga41 << 1
                                << 0 << 1 << 8 << (9 * 3600 + 27 * 60 + 25) * 1000;
    // Both sentences count as positions, giving 2. The GGA is read last, so its coordinates are
    // the ones kept.
    QTest::newRow("4.1 GN rmc then gga, LF line ends")
        << QByteArrayList{framed(kRmc41).replace("\r\n", "\n") +
                          framed(kGga41).replace("\r\n", "\n")}
        << kLatGga41 << kLonGga41 << 2 << 0 << 1 << 8 << (9 * 3600 + 27 * 60 + 25) * 1000;
    // Each talker replaces GN on the same sentence, and the parser must accept it with unchanged
    // values.
    for (const char* talker : {"GL", "GA", "GB", "BD", "GQ"})
        QTest::newRow(qPrintable(QString("talker %1").arg(talker)))
            << QByteArrayList{framed(replaced(kRmc41, "GNRMC", QByteArray(talker) + "RMC"))}
            << kLatRmc41 << kLonRmc41 << 1 << 0 << 0 << 0 << (8 * 3600 + 35 * 60 + 59) * 1000;
    QTest::newRow("4.0 rmc: mode, no navigational status")
        << QByteArrayList{framed(replaced(kRmc41, ",A,V", ",D"))} << kLatRmc41 << kLonRmc41 << 1
        << 0 << 0 << 0 << (8 * 3600 + 35 * 60 + 59) * 1000;
    QTest::newRow("variation direction E") << QByteArrayList{framed(replaced(kRmc, ",W", ",E"))}
                                           << kLat << kLon << 1 << 0 << 0 << 0 << t123519;
    QTest::newRow("south west") << QByteArrayList{framed(kSouthWestRmc)} << kSouthWestLatitude
                                << kSouthWestLongitude << 1 << 0 << 0 << 0
                                << (8 * 3600 + 18 * 60 + 36) * 1000;
    // The cut at byte 30 falls inside the sentence, so the parser has to keep the partial bytes
    // between calls.
    QTest::newRow("split over two reads")
        << QByteArrayList{rmc.left(30), rmc.mid(30)} << kLat << kLon << 1 << 0 << 0 << 0 << t123519;
    // Bytes before a '$', even a line that ends like a sentence, are skipped without affecting the
    // count.
    QTest::newRow("noise before the sentence") << QByteArrayList{"\x01\xff garbage*\r\n" + rmc}
                                               << kLat << kLon << 1 << 0 << 0 << 0 << t123519;
    // The first 40 bytes have no line end. The next '$' starts over, and only one position is
    // counted.
    QTest::newRow("a cut sentence does not spoil the next")
        << QByteArrayList{rmc.left(40) + rmc} << kLat << kLon << 1 << 0 << 0 << 0 << t123519;
    // 80 bytes after '$' is the longest sentence accepted; 81 is refused further down.
    QTest::newRow("80 bytes after $")
        << QByteArrayList{rmcOfLength(80)} << kLat << kLon << 1 << 0 << 0 << 0 << t123519;
    QTest::newRow("pole and date line")
        << QByteArrayList{framed(
               "GPRMC,123519,A,9000.000,N,18000.000,E,022.4,084.4,230394,003.1,W")}
        << 90.0 << 180.0 << 1 << 0 << 0 << 0 << t123519;
    // A leap second is kept as 23:59:60: (23·3600 + 59·60 + 60)·1000 = 86400000 ms.
    QTest::newRow("leap second") << QByteArrayList{framed(replaced(kRmc, "123519", "235960"))}
                                 << kLat << kLon << 1 << 0 << 0 << 0 << 86400000;

    // Void fixes: well formed, but no position.
    QTest::newRow("rmc status V") << QByteArrayList{framed(replaced(kRmc, ",A,", ",V,"))} << 0.0
                                  << 0.0 << 0 << 1 << 0 << 0 << -1;
    // The first replace turns both the status and the final mode letter to N. The second puts the
    // status back to A, so only the mode says N.
    QTest::newRow("rmc mode N") << QByteArrayList{framed(
                                       replaced(kRmc23, ",A", ",N").replace(",N,3723", ",A,3723"))}
                                << 0.0 << 0.0 << 0 << 1 << 0 << 0 << -1;
    // A quality of 0 makes the fix void, but the satellite field (3 here) is still stored.
    QTest::newRow("gga quality 0 keeps the satellites")
        << QByteArrayList{framed(replaced(kGga, ",1,08,", ",0,03,"))} << 0.0 << 0.0 << 0 << 1 << 0
        << 3 << -1;
    // Both cold sentences count as voids.
    QTest::newRow("cold receiver") << QByteArrayList{framed(kRmcCold) + framed(kGgaCold)} << 0.0
                                   << 0.0 << 0 << 2 << 0 << 0 << -1;
    // A void after a good fix raises the void count but leaves the earlier position and fix time.
    QTest::newRow("void after a fix keeps the fix")
        << QByteArrayList{rmc + framed(kRmcCold)} << kLat << kLon << 1 << 1 << 0 << 0 << t123519;

    // Refusals: nothing changes.
    const auto refused = [](const char* name, const QByteArray& sentence) {
        // Every refusal expects all counts at 0, a position of 0 and a fix time of -1: nothing in
        // GPSInfo moves.
        QTest::newRow(name) << QByteArrayList{sentence} << 0.0 << 0.0 << 0 << 0 << 0 << 0 << -1;
    };
    refused("wrong checksum", replaced(rmc, "*6A", "*6B"));
    refused("lower-case checksum", framed(kRmc, true));
    // The body is framed by hand with no '*' and no checksum digits.
    refused("no checksum", "$" + kRmc + "\r\n");
    refused("81 bytes after $", rmcOfLength(81));
    // The literal is split so the hex escape ends after b0; otherwise the following 5, itself a
    // hex digit, would become part of the escape.
    refused("byte above 0x7f", framed(replaced(kRmc, "123519",
                                               "12\xb0"
                                               "519")));
    refused("lower-case name", framed(replaced(kRmc, "GPRMC", "gprmc")));
    refused("unknown talker", framed(replaced(kRmc, "GPRMC", "XXRMC")));
    refused("proprietary sentence", framed(replaced(kRmc, "GPRMC", "PGRMC")));
    refused("other sentence types",
            framed("GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45"));
    refused("rmc without the variation direction", framed(replaced(kRmc, ",003.1,W", ",003.1")));
    refused("rmc with a field after the navigational status", framed(kRmc41 + ",A"));
    refused("gga without unit M", framed(replaced(kGga, ",M,46.9", ",F,46.9")));
    refused("status other than A or V", framed(replaced(kRmc, ",A,", ",X,")));
    refused("empty status", framed(replaced(kRmc, ",A,", ",,")));
    refused("unknown mode letter",
            framed(replaced(kRmc23, ",A", ",Q").replace(",Q,3723", ",A,3723")));
    refused("hemisphere letter other than N or S", framed(replaced(kRmc, ",N,", ",X,")));
    refused("time missing in a valid fix", framed(replaced(kRmc, "123519", "")));
    refused("hour 24", framed(replaced(kRmc, "123519", "243519")));
    // 31 February does not exist, so the whole sentence is refused, not just the date.
    refused("impossible date", framed(replaced(kRmc, "230394", "310294")));
    // Numbers only as NMEA writes them.
    refused("negative latitude", framed(replaced(kRmc, "4807.038", "-4530.0000")));
    // This and the rows after it accept only plain digits with a single point and at least one
    // decimal. Latitude needs exactly two degree digits and longitude three.
    refused("hex float", framed(replaced(kRmc, "4807.038", "0x1p400.00")));
    refused("leading space", framed(replaced(kRmc, "4807.038", " 4807.038")));
    refused("leading plus", framed(replaced(kRmc, "01131.000", "+1131.000")));
    refused("exponent", framed(replaced(kRmc, "4807.038", "4807.0e1")));
    refused("two points", framed(replaced(kRmc, "4807.038", "4807.0.38")));
    refused("no decimals", framed(replaced(kRmc, "4807.038", "4807")));
    refused("point without decimals", framed(replaced(kRmc, "4807.038", "4807.")));
    refused("latitude with one degree digit", framed(replaced(kRmc, "4807.038", "807.038")));
    refused("latitude with three degree digits", framed(replaced(kRmc, "4807.038", "04807.038")));
    refused("longitude with two degree digits", framed(replaced(kRmc, "01131.000", "1131.000")));
    refused("latitude nan", framed(replaced(kRmc, "4807.038", "nan07.038")));
    refused("latitude 91", framed(replaced(kRmc, "4807.038", "9100.000")));
    // 9000.001 is just over 90 degrees, which the pole row above accepts at exactly 9000.000.
    refused("latitude 90 and a bit", framed(replaced(kRmc, "4807.038", "9000.001")));
    refused("longitude 181", framed(replaced(kRmc, "01131.000", "18100.000")));
    // The minutes must be below 60.
    refused("60 minutes", framed(replaced(kRmc, "4807.038", "4860.000")));
    refused("negative speed", framed(replaced(kRmc, "022.4", "-22.4")));
    refused("gga quality of two digits", framed(replaced(kGga, ",1,08,", ",11,08,")));
    refused("gga satellites with a sign", framed(replaced(kGga, ",1,08,", ",1,+8,")));
}

void TestNMEAParser::sentences()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, positions);
    QFETCH(int, voids);
    QFETCH(int, fixQuality);
    QFETCH(int, satellites);
    QFETCH(int, fixTimeMs);

    NMEAParser parser;
    // The chunks go to one parser in order, as successive reads from a port would.
    for (const QByteArray& chunk : chunks)
        parser.parseBuffer(chunk.constData(), static_cast<unsigned int>(chunk.size()));
    const GPSInfo& info = parser.getGPSInfo();
    QCOMPARE(info.positionCount, positions);
    QCOMPARE(info.voidCount, voids);
    // The comparison allows 1e-9 because the degrees come from dividing minutes by 60, which is
    // not exact in binary.
    QVERIFY2(qAbs(info.latitude - latitude) < 1e-9, qPrintable(QString::number(info.latitude)));
    QVERIFY2(qAbs(info.longitude - longitude) < 1e-9, qPrintable(QString::number(info.longitude)));
    QCOMPARE(info.fixQuality, fixQuality);
    QCOMPARE(info.satellites, satellites);
    QCOMPARE(info.fixTimeMs, qint64(fixTimeMs));
}

void TestNMEAParser::exampleValues()
{
    NMEAParser parser;
    const QByteArray rmc = framed(kRmc);
    parser.parseBuffer(rmc.constData(), static_cast<unsigned int>(rmc.size()));
    // 'g' with 6 keeps six significant digits, while 'f' with 6 keeps six decimals.
    QCOMPARE(QString::number(parser.getGPSInfo().latitude, 'g', 6), QString("48.1173"));
    QCOMPARE(QString::number(parser.getGPSInfo().longitude, 'f', 6), QString("11.516667"));
    QCOMPARE(parser.getGPSInfo().fixDate, QDate(1994, 3, 23));
    QCOMPARE(parser.getGPSInfo().sentenceCount, 1);
    // A later sentence replaces the position and counts once more.
    const QByteArray south = framed(QByteArray(kRmc).replace(",N,", ",S,"));
    parser.parseBuffer(south.constData(), static_cast<unsigned int>(south.size()));
    QCOMPARE(parser.getGPSInfo().positionCount, 2);
    QVERIFY(parser.getGPSInfo().latitude < -48);
}

QTEST_GUILESS_MAIN(TestNMEAParser)
#include "tst_nmeaparser.moc"
