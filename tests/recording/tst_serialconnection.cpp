/*
 * Tests SerialConnection against a scripted receiver driver and a virtual clock, covering device
 * discovery, set-up failures, the wait for the sender, device information, frame decoding and the
 * short request/reply exchanges. Each test gives the driver replies keyed by the value written (2
 * for device information, 3 for a frame, 4 for the battery, 5 for the range) and moves it into a
 * SerialConnection whose constructor runs the whole connection sequence. Results are then read
 * from the driver's log, the test log lines and the time the clock advanced. connectTwoSensors
 * keeps a raw driver pointer so replies and statuses can change after ownership has moved.
 */
#include "ScriptedReceiverDriver.h"
#include "TestBase.h"
#include "recording/link/Clock.h"
#include "recording/link/SerialConnection.h"

#include <QTest>

#include <initializer_list>

using Driver = ScriptedReceiverDriver;

namespace {

// Each int is truncated to a char, so tests can write replies as byte values such as 0xFF.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

// A valid frame of n zero values with the given status byte.
QByteArray emptyFrame(int status, int n)
{
    // Status byte, n two-byte values and a checksum byte; with all value bytes zero their XOR is
    // zero, so the zero last byte is a matching checksum (n = 2 gives 6 bytes).
    QByteArray frame(2 * (n + 1), 0);
    frame[0] = char(status);
    return frame;
}

} // namespace

// Each test builds its own driver and link, so no driver state carries from one test to the next.
class TestSerialConnection : public TestBase
{
    Q_OBJECT

private slots:
    void noDevice_data();
    void noDevice();
    void firstDeviceCannotBeOpened();
    void setUpFailures_data();
    void setUpFailures();
    void waitsForTheSender_data();
    void waitsForTheSender();
    void deviceInformation_data();
    void deviceInformation();
    void frames_data();
    void frames();
    void frameDriverErrors();
    void rawExchanges();
    void shortExchanges_data();
    void shortExchanges();
    void destructorWaitsThenCloses();

private:
    // A link to a receiver with two sensors; the driver stays reachable.
    std::unique_ptr<SerialConnection> connectTwoSensors(Driver*& driver);
    // Tests note logLines().size() before a call so only the lines that call produced are
    // compared.
    QStringList linesSince(int first) const { return logLines().mid(first); }

    // Set by connectTwoSensors so tests can measure how far the link advanced the clock.
    std::shared_ptr<VirtualClock> m_clock;
};

// Reply 2 names two sensors in its second byte, and reply 3 is a matching two-sensor frame that
// the constructor reads during set-up; the link is returned even if it failed, with a warning.
std::unique_ptr<SerialConnection> TestSerialConnection::connectTwoSensors(Driver*& driver)
{
    auto owned = std::make_unique<Driver>();
    // The pointer is taken before ownership moves and stays usable only while the returned link
    // lives.
    driver = owned.get();
    driver->setReply(2, bytes({0x01, 0x02}));
    driver->setReply(3, emptyFrame(0x80, 2));
    m_clock = std::make_shared<VirtualClock>();
    auto link = std::make_unique<SerialConnection>(std::move(owned), m_clock);
    if (!link->isConnected())
        qWarning("the scripted receiver did not connect: %s", qPrintable(link->getErrorMessage()));
    return link;
}

void TestSerialConnection::noDevice_data()
{
    QTest::addColumn<int>("countStatus");
    QTest::newRow("empty list") << int(ReceiverStatus::Ok);
    QTest::newRow("list fails") << int(ReceiverStatus::IoError);
}

void TestSerialConnection::noDevice()
{
    QFETCH(int, countStatus);
    auto driver = std::make_unique<Driver>(std::vector<Driver::Device>{});
    driver->countStatus = countStatus;
    // The log handle is kept apart from the driver so it can still be read after the link, and the
    // driver it owns, are destroyed.
    const Driver::Log log = driver->log();
    {
        SerialConnection link(std::move(driver), std::make_shared<VirtualClock>());
        QVERIFY(!link.isConnected());
        QCOMPARE(link.getErrorMessage(),
                 QString("Could not open a device.\nMake sure there is a receiver plugged in."));
    }
    // Nothing was opened, so nothing is closed.
    QCOMPARE(*log, QStringList{"count"});
    // The device count line is logged only when listing succeeded; a failed listing still leaves
    // the link unconnected with the same message.
    QCOMPARE(countLogLines(QRegularExpression("^Number of FTD2xx devices: 0$")),
             countStatus == ReceiverStatus::Ok ? 1 : 0);
}

void TestSerialConnection::firstDeviceCannotBeOpened()
{
    Driver::Device busy;
    busy.openStatus = ReceiverStatus::DeviceBusy;
    auto driver = std::make_unique<Driver>(std::vector<Driver::Device>{busy, Driver::Device{}});
    // Sensor byte 3 gives three sensors, so the frame is sized for three values.
    driver->setReply(2, bytes({0x01, 0x03}));
    driver->setReply(3, emptyFrame(0x80, 3));
    const Driver::Log log = driver->log();
    SerialConnection link(std::move(driver), std::make_shared<VirtualClock>());
    QVERIFY(link.isConnected());
    QCOMPARE(link.getNumberOfSensors(), 3u);
    // The message of the failed open on device 0 stays even though device 1 connected.
    QCOMPARE(link.getErrorMessage(), QString("Could not open device 0. Error:Status: 2"));
    QVERIFY(log->contains("open 1"));
    QCOMPARE(countLogLines(QRegularExpression("^Number of FTD2xx devices: 2$")), 1);
    QCOMPARE(countLogLines(QRegularExpression("^Device 1: .*serial \"SCRIPT1\"")), 1);
}

void TestSerialConnection::setUpFailures_data()
{
    QTest::addColumn<int>("baudStatus");
    QTest::addColumn<int>("lineStatus");
    QTest::addColumn<int>("writeStatus");
    QTest::addColumn<QByteArray>("infoReply");
    QTest::addColumn<QString>("message");
    // Failures of the configuration move on to the next device; failures of
    // the exchange with the receiver end the set-up.
    QTest::addColumn<bool>("secondTried");

    // Any non-Ok status would do here; the rows only tell apart which step fails.
    const int ok = ReceiverStatus::Ok;
    const int bad = ReceiverStatus::UnsupportedSetting;
    const QByteArray good = bytes({0x01, 0x02});
    QTest::newRow("baud rate rejected") << bad << ok << ok << good << "Could not set baud rate!\n"
                                        << true;
    QTest::newRow("line settings rejected")
        << ok << bad << ok << good << "Could not set characteristics!\n"
        << true;
    QTest::newRow("request not written")
        << ok << ok << int(ReceiverStatus::IoError) << good << "Could not send serial request!\n"
        << false;
    // The device information reply must be exactly two bytes; one, three or none all give the same
    // message.
    QTest::newRow("one byte reply")
        << ok << ok << ok << bytes({0x01}) << "Could not retrieve serial!\n"
        << false;
    QTest::newRow("three byte reply")
        << ok << ok << ok << bytes({0x01, 0x02, 0x03}) << "Could not retrieve serial!\n"
        << false;
    QTest::newRow("no reply") << ok << ok << ok << QByteArray() << "Could not retrieve serial!\n"
                              << false;
}

void TestSerialConnection::setUpFailures()
{
    QFETCH(int, baudStatus);
    QFETCH(int, lineStatus);
    QFETCH(int, writeStatus);
    QFETCH(QByteArray, infoReply);
    QFETCH(QString, message);
    QFETCH(bool, secondTried);

    Driver::Device first;
    first.baudStatus = baudStatus;
    first.lineStatus = lineStatus;
    // With both devices failing alike, the rows differ only in whether device 1 was tried.
    Driver::Device second = first; // fails the same way
    auto driver = std::make_unique<Driver>(std::vector<Driver::Device>{first, second});
    driver->writeStatus = writeStatus;
    driver->setReply(2, infoReply);
    const Driver::Log log = driver->log();
    {
        SerialConnection link(std::move(driver), std::make_shared<VirtualClock>());
        QVERIFY(!link.isConnected());
        QCOMPARE(link.getErrorMessage(), message);
        QCOMPARE(log->contains("open 1"), secondTried);
    }
    // Every device that was opened is closed again, once.
    QCOMPARE(log->count("close"), secondTried ? 2 : 1);
    // The baud rate request is issued on every row, whichever step then fails.
    QVERIFY(log->contains("baud 115200"));
}

// At most 31 requests are written: with 29 zero-sensor replies the 30th answers, while 30 zero
// replies lead to a 31st request whose reply is ignored.
void TestSerialConnection::waitsForTheSender_data()
{
    QTest::addColumn<int>("zeroReplies");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("requests");
    QTest::newRow("sender appears at once") << 0 << true << 1;
    QTest::newRow("sender appears on the 30th request") << 29 << true << 30;
    // The 31st reply is not looked at, even though it names sensors.
    QTest::newRow("absent for 30 replies") << 30 << false << 31;
    QTest::newRow("never appears") << 100 << false << 31;
}

void TestSerialConnection::waitsForTheSender()
{
    QFETCH(int, zeroReplies);
    QFETCH(bool, connected);
    QFETCH(int, requests);

    auto driver = std::make_unique<Driver>();
    // Replies are queued in order: the zero-sensor replies first, then one naming four sensors.
    std::vector<QByteArray> replies(size_t(zeroReplies), bytes({0x01, 0x00}));
    replies.push_back(bytes({0x01, 0x04}));
    driver->queueReplies(2, replies);
    driver->setReply(3, emptyFrame(0x80, 4));
    const Driver::Log log = driver->log();
    auto clock = std::make_shared<VirtualClock>();
    SerialConnection link(std::move(driver), clock);

    // Example: 29 zero replies give 30 requests, so the clock sleeps 30 * 300 + 100 = 9100 ms.
    QCOMPARE(link.isConnected(), connected);
    QCOMPARE(log->count("write 2"), requests);
    if (!connected) {
        QCOMPARE(link.getErrorMessage(), QString("Could not connect to sender!\n"));
        QCOMPARE(link.getNumberOfSensors(), 0u);
    }
    // 300 ms per request, and the frame that tells the probe type.
    QCOMPARE(clock->slept(), qint64(requests * 300 + (connected ? 100 : 0)));
}

void TestSerialConnection::deviceInformation_data()
{
    QTest::addColumn<int>("sensorByte");
    QTest::addColumn<int>("status");
    QTest::addColumn<uint>("sensors");
    QTest::addColumn<bool>("controls");
    QTest::addColumn<int>("probeType");

    // The rows pin the sensor byte to a count and a controls flag, and the frame's status byte to
    // the probe type.
    QTest::newRow("14: four sensors with controls") << 14 << 0x80 << 4u << true << 0;
    QTest::newRow("10: ten sensors, no controls") << 10 << 0x81 << 10u << false << 1;
    QTest::newRow("11: one sensor with controls") << 11 << 0x82 << 1u << true << 2;
    QTest::newRow("1: one sensor") << 1 << 0xF3 << 1u << false << 2;
}

void TestSerialConnection::deviceInformation()
{
    QFETCH(int, sensorByte);
    QFETCH(int, status);
    QFETCH(uint, sensors);
    QFETCH(bool, controls);
    QFETCH(int, probeType);

    auto driver = std::make_unique<Driver>();
    driver->setReply(2, bytes({0x12, sensorByte}));
    driver->setReply(3, emptyFrame(status, int(sensors)));
    SerialConnection link(std::move(driver), std::make_shared<VirtualClock>());
    QVERIFY(link.isConnected());
    QVERIFY(link.getErrorMessage().isEmpty());
    QCOMPARE(link.getNumberOfSensors(), quint32(sensors));
    QCOMPARE(link.hasSensorControls(), controls);
    QCOMPARE(link.getProbeType(), probeType);
    // The id joins both reply bytes, first one high: 0x12 * 256 + 14 = 4622.
    QCOMPARE(link.getDeviceId(), 0x12 * 256 + sensorByte);
    QCOMPARE(countLogLines(QRegularExpression(QString("^Device NSensors: %1$").arg(sensors))), 1);
    QCOMPARE(
        countLogLines(QRegularExpression(QString("^ Device ID: %1$").arg(0x12 * 256 + sensorByte))),
        1);
    QCOMPARE(countLogLines(QRegularExpression(
                 QString("^Has SensorControls: %1$").arg(controls ? "true" : "false"))),
             1);
    QCOMPARE(countLogLines(QRegularExpression(QString("^Probe Type: %1$").arg(probeType))), 1);
}

void TestSerialConnection::frames_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<std::vector<int>>("expected");
    QTest::addColumn<QStringList>("lines");

    // The XOR of 0xFF, 0x38, 0x01 and 0x00 is 0xC6 (198) while 0xFE (254) arrived, so both values
    // become 0 and only the status byte 128 remains last.
    QTest::newRow("bad checksum keeps the status byte")
        << bytes({0x80, 0xFF, 0x38, 0x01, 0x00, 0xFE}) << std::vector<int>{0, 0, 128}
        << QStringList{"Transmitting Error. Omitting Value. Checksum: 198, Value: 254"};
    // 0xFF38 read as a signed 16-bit value is -200 and is returned as 200; 0x0100 is 256.
    QTest::newRow("good frame, negative value made positive")
        << bytes({0x80, 0xFF, 0x38, 0x01, 0x00, 0xC6}) << std::vector<int>{200, 256, 128}
        << QStringList{};
    // 0x8000 is -32768, returned as 32768; the status 0xB1 stays the last element.
    QTest::newRow("most negative value") << bytes({0xB1, 0x80, 0x00, 0x00, 0x01, 0x81})
                                         << std::vector<int>{32768, 1, 0xB1} << QStringList{};
    // The value bytes are the ASCII flow-control and line-end characters, which must reach the
    // decoder unchanged.
    QTest::newRow("binary bytes pass")
        << bytes({0x00, 0x11, 0x13, 0x0D, 0x0A, 0x11 ^ 0x13 ^ 0x0D ^ 0x0A})
        << std::vector<int>{0x1113, 0x0D0A, 0} << QStringList{};
    // Any length other than 6 zeroes the status as well as the values.
    QTest::newRow("seven bytes") << bytes({0x80, 0x00, 0x10, 0x00, 0x20, 0x30, 0x00})
                                 << std::vector<int>{0, 0, 0}
                                 << QStringList{
                                        "Didn't get exact amount of bytes: Got 7, expected 6"};
    QTest::newRow("five bytes") << bytes({0x80, 0x00, 0x10, 0x00, 0x20})
                                << std::vector<int>{0, 0, 0}
                                << QStringList{
                                       "Didn't get exact amount of bytes: Got 5, expected 6"};
    // No bytes gives zeros without any log line.
    QTest::newRow("nothing waiting") << QByteArray() << std::vector<int>{0, 0, 0} << QStringList{};
}

void TestSerialConnection::frames()
{
    QFETCH(QByteArray, reply);
    QFETCH(std::vector<int>, expected);
    QFETCH(QStringList, lines);

    Driver* driver = nullptr;
    auto link = connectTwoSensors(driver);
    driver->setReply(3, reply);
    const int first = logLines().size();
    const qint64 before = m_clock->now();
    QCOMPARE(link->getSensorValues(), expected);
    QCOMPARE(linesSince(first), lines);
    // Every frame request advances the clock by 100 ms, whatever the reply.
    QCOMPARE(m_clock->now() - before, qint64(100));
}

void TestSerialConnection::frameDriverErrors()
{
    Driver* driver = nullptr;
    auto link = connectTwoSensors(driver);
    driver->setReply(3, bytes({0x80, 0xFF, 0x38, 0x01, 0x00, 0xC6}));
    const std::vector<int> zeros{0, 0, 0};

    // A failed write still costs the 100 ms wait and returns zeros.
    driver->writeStatus = ReceiverStatus::IoError;
    int first = logLines().size();
    qint64 before = m_clock->now();
    QCOMPARE(link->getSensorValues(), zeros);
    QCOMPARE(linesSince(first), QStringList{"Couldn't send request to device"});
    QCOMPARE(m_clock->now() - before, qint64(100));

    driver->writeStatus = ReceiverStatus::Ok;
    driver->readStatus = ReceiverStatus::IoError;
    first = logLines().size();
    QCOMPARE(link->getSensorValues(), zeros);
    QCOMPARE(linesSince(first), QStringList{"Error reading value: 4"});

    // Once the receiver reads again, the bytes that arrived meanwhile are
    // taken together and do not make a frame.
    driver->readStatus = ReceiverStatus::Ok;
    // The 6 bytes left unread by the failed read plus the 6 of this request make 12; the next call
    // starts empty and decodes normally.
    first = logLines().size();
    QCOMPARE(link->getSensorValues(), zeros);
    QCOMPARE(linesSince(first),
             QStringList{"Didn't get exact amount of bytes: Got 12, expected 6"});
    QCOMPARE(link->getSensorValues(), (std::vector<int>{200, 256, 128}));
}

void TestSerialConnection::rawExchanges()
{
    Driver* driver = nullptr;
    auto link = connectTwoSensors(driver);
    driver->setReply(9, bytes({1, 2, 3, 4, 5}));

    // writeValue gives 1 when the byte was sent and 0 when the driver fails.
    QCOMPARE(link->writeValue(9), 1);
    std::vector<unsigned char> buffer(2, 0);
    // Too long a reply is read whole; the count shows it.
    QCOMPARE(link->readValues(buffer), 5);
    QCOMPARE(buffer, (std::vector<unsigned char>{1, 2}));
    // The first read drained the queue, so nothing is left.
    QCOMPARE(link->readValues(buffer), 0);

    driver->writeStatus = ReceiverStatus::IoError;
    const int first = logLines().size();
    QCOMPARE(link->writeValue(9), 0);
    QCOMPARE(linesSince(first), QStringList{"Couldn't send request to device."});

    // A failing queue-status query makes readValues return 0 and log the status.
    driver->queueStatusResult = ReceiverStatus::InvalidHandle;
    QCOMPARE(link->readValues(buffer), 0);
    QCOMPARE(countLogLines(QRegularExpression("^Error reading value: 5$")), 1);
}

void TestSerialConnection::shortExchanges_data()
{
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<QByteArray>("battery");
    QTest::addColumn<int>("level");

    QTest::newRow("negative range")
        << bytes({0xFF, 0x9C, 0xFF, 0x9C}) << 0.f << 100.f << bytes({85}) << 85;
    // Two big-endian 16-bit values: 0x000A = 10 is the minimum and 0x0FA0 = 4000 the maximum; the
    // battery is one byte, 0xFF giving 255.
    QTest::newRow("positive range")
        << bytes({0x00, 0x0A, 0x0F, 0xA0}) << 10.f << 4000.f << bytes({0xFF}) << 255;
    // A range reply that is not four bytes gives 0 for both bounds, and a battery reply that is
    // not one byte gives 0.
    QTest::newRow("short replies") << bytes({0x00, 0x0A, 0x0F}) << 0.f << 0.f << QByteArray() << 0;
    QTest::newRow("long replies") << bytes({0x00, 0x0A, 0x0F, 0xA0, 0x00}) << 0.f << 0.f
                                  << bytes({50, 50}) << 0;
}

void TestSerialConnection::shortExchanges()
{
    QFETCH(QByteArray, range);
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(QByteArray, battery);
    QFETCH(int, level);

    Driver* driver = nullptr;
    auto link = connectTwoSensors(driver);
    driver->setReply(5, range);
    driver->setReply(4, battery);
    const qint64 before = m_clock->now();
    QCOMPARE(link->getSensorMin(), min);
    QCOMPARE(link->getSensorMax(), max);
    QCOMPARE(link->getBatteryLevel(), level);
    // Each one is a full exchange of its own.
    QCOMPARE(m_clock->now() - before, qint64(3 * 300));
    // Minimum and maximum each send their own request 5, so nothing is cached between them.
    QCOMPARE(driver->log()->count("write 5"), 2);

    // With the write failing, both queries give 0 instead of an old reply.
    driver->writeStatus = ReceiverStatus::IoError;
    QCOMPARE(link->getBatteryLevel(), 0);
    QCOMPARE(link->getSensorMax(), 0.f);
}

void TestSerialConnection::destructorWaitsThenCloses()
{
    Driver* driver = nullptr;
    auto link = connectTwoSensors(driver);
    const Driver::Log log = driver->log();
    const qint64 before = m_clock->now();
    const int first = logLines().size();
    QVERIFY(!log->contains("close"));
    // Destroying the link waits 200 ms, then closes the device once and logs it.
    link.reset();
    QCOMPARE(m_clock->now() - before, qint64(200));
    QCOMPARE(log->count("close"), 1);
    QCOMPARE(linesSince(first), QStringList{"Close Connection."});
}

QTEST_GUILESS_MAIN(TestSerialConnection)
#include "tst_serialconnection.moc"
