/*
 * Tests the demo receiver. A DemoDriver stands in for a serial receiver, its DemoReceiver walks
 * rows over a synthetic field on a VirtualClock, and a SerialConnection links up with it as with
 * real hardware. connectDemo builds such a link and keeps a raw pointer to the driver the link
 * owns, so tests can compare frames with the walk. Fetching frames moves virtual time on, so loops
 * run until the receiver's elapsed time reaches a goal. Tests that use the settings write "demo/"
 * keys in a closed block before anything reads them. Tests that use the default link skip when
 * LinuxSerialDriver finds a real receiver.
 */
#include "TestBase.h"
#include "common/Settings.h"
#include "recording/analysis/WalkRecorder.h"
#include "recording/link/Clock.h"
#include "recording/link/DemoDriver.h"
#include "recording/link/LinuxSerialDriver.h"
#include "recording/link/OpenConnectionThread.h"
#include "recording/link/SerialConnection.h"

#include <QTest>

#include <cmath>

namespace {

// The returned status is ignored; if counting fails, count keeps its 0.
quint32 realReceivers()
{
    LinuxSerialDriver hardware;
    quint32 count = 0;
    hardware.deviceCount(count);
    return count;
}

} // namespace

class TestDemoReceiver : public TestBase
{
    Q_OBJECT

private slots:
    void connects_data();
    void connects();
    void walksTheRows_data();
    void walksTheRows();
    void framesFollowTheField();
    void sensorControlsMarkRows_data();
    void sensorControlsMarkRows();
    void corruptedFramesAndDrops();
    void batteryDrains();
    void deviceBehaviour();
    void switchedOnBySettings();
    void walksFasterOnRequest();
    void fastWalksRecordRealRows_data();
    void fastWalksRecordRealRows();
    void defaultLinkWithoutReceiver();
    void threadOpensTheDemoReceiver();
    void abandonedSetUpLetsTheNextOneHaveTheDevice();

private:
    // A demo-backed link on virtual time; the driver stays reachable.
    std::unique_ptr<SerialConnection> connectDemo(DemoOptions options, DemoDriver*& driver);

    std::shared_ptr<VirtualClock> m_clock;
};

std::unique_ptr<SerialConnection> TestDemoReceiver::connectDemo(DemoOptions options,
                                                                DemoDriver*& driver)
{
    // Each link gets a fresh clock starting at 1000000, kept so tests can read now() and slept().
    m_clock = std::make_shared<VirtualClock>(1000000);
    auto owned = std::make_unique<DemoDriver>(m_clock, options);
    // The pointer is valid only as long as the link, which owns the driver.
    driver = owned.get();
    return std::make_unique<SerialConnection>(std::move(owned), m_clock);
}

void TestDemoReceiver::connects_data()
{
    QTest::addColumn<int>("sensors");
    QTest::addColumn<bool>("controls");
    QTest::addColumn<int>("probeType");
    QTest::addColumn<uint>("expectedSensors");
    QTest::addColumn<int>("expectedType");
    // The first three values are what is asked for and the last two what the link must report. The
    // last row shows that 15 sensors clamp to 10 and probe type 7 to 2.
    QTest::newRow("default probe") << 4 << false << 0 << 4u << 0;
    QTest::newRow("three sensors with controls, type 2") << 3 << true << 2 << 3u << 2;
    QTest::newRow("ten sensors, type 1") << 10 << false << 1 << 10u << 1;
    QTest::newRow("out of range is clamped") << 15 << true << 7 << 10u << 2;
}

void TestDemoReceiver::connects()
{
    QFETCH(int, sensors);
    QFETCH(bool, controls);
    QFETCH(int, probeType);
    QFETCH(uint, expectedSensors);
    QFETCH(int, expectedType);

    DemoDriver* driver = nullptr;
    auto link = connectDemo({sensors, controls, probeType}, driver);
    QVERIFY2(link->isConnected(), qPrintable(link->getErrorMessage()));
    QCOMPARE(link->getNumberOfSensors(), quint32(expectedSensors));
    QCOMPARE(link->hasSensorControls(), controls);
    QCOMPARE(link->getProbeType(), expectedType);
    // For example, 3 sensors with controls give 256 + 3 + 10 = 269.
    QCOMPARE(link->getDeviceId(), 256 + int(expectedSensors) + (controls ? 10 : 0));
    // The sender answered with sensor byte 0 while it linked up.
    QCOMPARE(m_clock->slept(), qint64((DemoReceiver::kLinkUpRequests + 1) * 300 + 100));
    QCOMPARE(countLogLines(QRegularExpression("description \"Demo receiver\"")), 1);
}

void TestDemoReceiver::walksTheRows_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("walking");
    QTest::addColumn<int>("rowsDone");
    // Field 10 x 20 m, rows 0.5 m apart, 1 m/s, 2 s at the start, 3 s turns.
    QTest::newRow("standing at the start") << qint64(1000) << 0.25 << 0.0 << false << 0;
    // Start 2 s, then 1 m/s: 7000 ms is 5 s into row 1, which runs along x 0.25. Each row takes 20
    // s plus a 3 s turn, so 23 s in all.
    QTest::newRow("five metres into row 1") << qint64(7000) << 0.25 << 5.0 << true << 0;
    // Row 1 ends at 22000 ms. 1.5 s into the turn the probe is halfway across, at x 0.5, at the
    // far end, y 20.
    QTest::newRow("turning after row 1") << qint64(23500) << 0.5 << 20.0 << false << 1;
    // Row 2 starts at 25000 ms and is walked back: 4 s later y is 20 - 4 = 16.
    QTest::newRow("row 2 walked back") << qint64(29000) << 0.75 << 16.0 << true << 1;
    // Row 3 starts at 2000 + 46000 ms and goes forward again, reaching y 1 after 1 s.
    QTest::newRow("row 3 forward again")
        << qint64(2000 + 2 * 23000 + 1000) << 1.25 << 1.0 << true << 2;
    // 10 m divided into rows 0.5 m apart gives 20 rows. After the twentieth turn the walk starts
    // over at row 1 with no second start pause.
    QTest::newRow("second round starts at row 1")
        << qint64(2000 + 20 * 23000 + 3000) << 0.25 << 3.0 << true << 20;
}

void TestDemoReceiver::walksTheRows()
{
    QFETCH(qint64, ms);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, walking);
    QFETCH(int, rowsDone);
    DemoReceiver receiver(std::make_shared<VirtualClock>(), DemoOptions());
    // probeAt depends only on the time passed in, so the clock is never advanced here.
    QCOMPARE(receiver.rowCount(), 20);
    const DemoReceiver::Probe probe = receiver.probeAt(ms);
    QCOMPARE(probe.x, x);
    QCOMPARE(probe.y, y);
    QCOMPARE(probe.walking, walking);
    QCOMPARE(probe.rowsDone, rowsDone);
}

void TestDemoReceiver::framesFollowTheField()
{
    DemoDriver* driver = nullptr;
    auto link = connectDemo({3, false, 0}, driver);
    QVERIFY(link->isConnected());
    const DemoReceiver* receiver = driver->receiver();
    int compared = 0;
    int lowest = 1 << 30;
    int highest = 0;
    // One walk along the fifth row, which passes over a buried object.
    const qint64 rowStart = DemoReceiver::kStartPauseMs + 4 * 23000;
    // Link-up has already used some walk time, so the clock moves only by the rest.
    m_clock->advance(rowStart - receiver->elapsed());
    while (receiver->elapsed() < rowStart + 20000) {
        // The receiver measured when the request arrived, 100 ms ago.
        const DemoReceiver::Probe probe = receiver->probeAt(receiver->elapsed());
        // The probe is taken before the frame is fetched, because fetching moves the clock on.
        const std::vector<int> frame = link->getSensorValues();
        // Three sensor values followed by a status word, which here must be exactly the link bit.
        QCOMPARE(frame.size(), size_t(4));
        QCOMPARE(frame[3], SerialConnection::kLinkBit);
        // A corrupted frame arrives with 0 in its first value. The loop still advances because the
        // fetch took time.
        if (frame[0] == 0)
            continue; // corrupted on the way
        for (int s = 0; s < 3; ++s) {
            const double expected = receiver->field().value(probe.x, probe.y, s, 3);
            // The 40 allows for the receiver's noise around the field's value.
            QVERIFY2(std::abs(frame[size_t(s)] - expected) < 40,
                     qPrintable(QString("sensor %1 at y %2: %3, field %4")
                                    .arg(s)
                                    .arg(probe.y)
                                    .arg(frame[size_t(s)])
                                    .arg(expected)));
            lowest = std::min(lowest, frame[size_t(s)]);
            highest = std::max(highest, frame[size_t(s)]);
        }
        ++compared;
    }
    // 20 s at ten frames a second gives about 200 frames; more than 180 leaves room only for the
    // corrupted ones.
    QVERIFY(compared > 180);
    // The row crosses buried objects: the values are not just noise.
    QVERIFY2(highest - lowest > 200, qPrintable(QString("%1 .. %2").arg(lowest).arg(highest)));
}

void TestDemoReceiver::sensorControlsMarkRows_data()
{
    QTest::addColumn<bool>("controls");
    QTest::newRow("with sensor controls") << true;
    QTest::newRow("without") << false;
}

void TestDemoReceiver::sensorControlsMarkRows()
{
    QFETCH(bool, controls);
    DemoDriver* driver = nullptr;
    auto link = connectDemo({2, controls, 0}, driver);
    const DemoReceiver* receiver = driver->receiver();

    int rowFlag = 0;
    int toggles = 0;
    int measuring = 0;
    int mismatches = 0;
    // Three rows with their turns.
    while (receiver->elapsed() < 2000 + 3 * 23000) {
        // The loop runs until 2000 + 3 × 23000 = 71000 ms.
        const bool walking = receiver->probeAt(receiver->elapsed()).walking;
        const int status = link->getSensorValues().back();
        // While the link is down the flags mean nothing.
        if (!(status & SerialConnection::kLinkBit))
            continue;
        if (status & SerialConnection::kMeasureBit)
            ++measuring;
        // The measure bit must be set exactly when controls are on and the probe is walking.
        if (bool(status & SerialConnection::kMeasureBit) != (controls && walking))
            ++mismatches;
        // The row flag flips once per row, so three rows give 3 flips, and none without controls.
        if ((status & SerialConnection::kRowFlagBit) != rowFlag) {
            rowFlag = status & SerialConnection::kRowFlagBit;
            ++toggles;
        }
    }
    QCOMPARE(mismatches, 0);
    QCOMPARE(toggles, controls ? 3 : 0);
    // Only with controls are more than 500 frames marked as measuring.
    QCOMPARE(measuring > 500, controls);
}

void TestDemoReceiver::corruptedFramesAndDrops()
{
    DemoDriver* driver = nullptr;
    auto link = connectDemo({2, false, 0}, driver);
    const DemoReceiver* receiver = driver->receiver();
    // Only log lines written after this point are counted.
    const int first = logLines().size();

    int corrupted = 0;
    int frames = 0;
    int dropped = 0;
    int wrongDrops = 0;
    // Two periods of the link dropping out.
    while (receiver->elapsed() < 2 * DemoReceiver::kDropPeriodMs) {
        const qint64 at = receiver->elapsed();
        // The receiver's state is read at the time the request is sent, before the fetch moves the
        // clock.
        const std::vector<int> frame = link->getSensorValues();
        ++frames;
        const bool linked = frame.back() & SerialConnection::kLinkBit;
        if (!linked) {
            ++dropped;
            // A frame from a dropped link is all zeros: two sensors and the status word.
            QCOMPARE(frame, (std::vector<int>{0, 0, 0}));
        }
        if (linked != receiver->linkedAt(at))
            ++wrongDrops;
        if (linked && frame[0] == 0)
            ++corrupted;
    }
    QCOMPARE(wrongDrops, 0);
    // 1.5 s of every 47 s at ten frames a second.
    QVERIFY2(dropped >= 25 && dropped <= 32, qPrintable(QString::number(dropped)));
    // Corrupted frames must be more than 1 % and fewer than about 6.7 % of the frames.
    QVERIFY2(corrupted > frames / 100 && corrupted < frames / 15,
             qPrintable(QString("%1 of %2").arg(corrupted).arg(frames)));
    int checksumLines = 0;
    for (const QString& line : logLines().mid(first))
        checksumLines += line.startsWith("Transmitting Error. Omitting Value. Checksum: ");
    // Each corrupted frame writes exactly one checksum line to the log.
    QCOMPARE(checksumLines, corrupted);
}

void TestDemoReceiver::batteryDrains()
{
    // The link here comes from DemoDriver::connect, on a clock with its default start.
    m_clock = std::make_shared<VirtualClock>();
    auto link = DemoDriver::connect(m_clock, {1, false, 0});
    QVERIFY(link->isConnected());
    QCOMPARE(link->getBatteryLevel(), DemoReceiver::kBatteryStart);
    QCOMPARE(link->getSensorMin(), float(SyntheticField::kSensorMin));
    QCOMPARE(link->getSensorMax(), float(SyntheticField::kSensorMax));
    QVERIFY(!(link->getSensorValues().back() & SerialConnection::kBatteryLowBit));

    m_clock->advance(10 * 60 * 1000);
    QCOMPARE(link->getBatteryLevel(), DemoReceiver::kBatteryStart - 30);
    QVERIFY(!(link->getSensorValues().back() & SerialConnection::kBatteryLowBit));
    m_clock->advance(20 * 60 * 1000);
    // After 30 minutes the level has fallen to 6 and the low-battery bit is set.
    QCOMPARE(link->getBatteryLevel(), 6);
    QVERIFY(link->getSensorValues().back() & SerialConnection::kBatteryLowBit);
    // Another hour lowers the level only to 3.
    m_clock->advance(60 * 60 * 1000);
    QCOMPARE(link->getBatteryLevel(), 3);
}

void TestDemoReceiver::deviceBehaviour()
{
    auto clock = std::make_shared<VirtualClock>();
    DemoDriver first(clock);
    DemoDriver second(clock);
    ReceiverDriver::Handle handle = ReceiverDriver::kNoHandle;
    ReceiverDriver::Handle other = ReceiverDriver::kNoHandle;
    // A second DemoDriver on the same clock then finds the receiver busy, because the program has
    // one demo receiver.
    QCOMPARE(first.open(0, handle), int(ReceiverStatus::Ok));
    // One demo receiver in the whole program.
    QCOMPARE(second.open(0, other), int(ReceiverStatus::DeviceBusy));
    QCOMPARE(first.open(1, other), int(ReceiverStatus::DeviceNotFound));

    // Request byte 4, the battery request, is sent on its own.
    const unsigned char battery = 4;
    quint32 written = 0;
    quint32 waiting = 0;
    // On the wrong baud rate the receiver does not understand the request.
    QCOMPARE(first.setBaudRate(handle, 9600), int(ReceiverStatus::Ok));
    QCOMPARE(first.write(handle, &battery, 1, written), int(ReceiverStatus::Ok));
    // Even after 50 ms, a request sent at 9600 baud has no reply.
    clock->advance(50);
    QCOMPARE(first.queueStatus(handle, waiting), int(ReceiverStatus::Ok));
    QCOMPARE(waiting, 0u);

    QCOMPARE(first.setBaudRate(handle, 115200), int(ReceiverStatus::Ok));
    QCOMPARE(first.write(handle, &battery, 1, written), int(ReceiverStatus::Ok));
    QCOMPARE(first.queueStatus(handle, waiting), int(ReceiverStatus::Ok));
    // At 115200 the reply arrives only after the clock moves, and 5 ms is enough.
    QCOMPARE(waiting, 0u); // the reply is still on its way
    clock->advance(5);
    QCOMPARE(first.queueStatus(handle, waiting), int(ReceiverStatus::Ok));
    QCOMPARE(waiting, 1u);

    QCOMPARE(first.close(handle), int(ReceiverStatus::Ok));
    // After close the handle is refused, and the other driver can open the receiver.
    QCOMPARE(first.queueStatus(handle, waiting), int(ReceiverStatus::InvalidHandle));
    QCOMPARE(second.open(0, other), int(ReceiverStatus::Ok));
}

void TestDemoReceiver::switchedOnBySettings()
{
    // With the demo off, the default driver sees only the real receivers.
    const quint32 real = realReceivers();
    auto clock = std::make_shared<VirtualClock>();
    quint32 count = 0;
    QCOMPARE(ReceiverDriver::createDefault(clock)->deviceCount(count), int(ReceiverStatus::Ok));
    QCOMPARE(count, real);

    {
        // The settings object is released at the end of the block, before createDefault reads the
        // values.
        const auto settings = Settings::open();
        settings->setValue("demo/receiver", true);
        settings->setValue("demo/sensors", 6);
        settings->setValue("demo/sensorControls", true);
        settings->setValue("demo/probeType", 1);
    }
    auto driver = ReceiverDriver::createDefault(clock);
    QCOMPARE(driver->deviceCount(count), int(ReceiverStatus::Ok));
    QCOMPARE(count, real + 1);
    ReceiverDeviceInfo info;
    // The demo device comes after the real ones, at index real.
    QCOMPARE(driver->deviceInfo(real, info), int(ReceiverStatus::Ok));
    QCOMPARE(info.description, QByteArray("Demo receiver"));
    // With real receivers present, the link would try them first, so the rest of the test cannot
    // run.
    if (real > 0)
        QSKIP("a receiver is plugged in and would be tried first");

    SerialConnection link(std::move(driver), clock);
    QVERIFY2(link.isConnected(), qPrintable(link.getErrorMessage()));
    QCOMPARE(link.getNumberOfSensors(), 6u);
    QVERIFY(link.hasSensorControls());
    QCOMPARE(link.getProbeType(), 1);
}

void TestDemoReceiver::walksFasterOnRequest()
{
    {
        const auto settings = Settings::open();
        settings->setValue("demo/speed", 10);
    }
    const DemoOptions options = DemoOptions::fromSettings();
    QCOMPARE(options.speed, 10);
    auto clock = std::make_shared<VirtualClock>();
    DemoReceiver receiver(clock, options);
    // 2.35 s of real time are 23.5 s of the walk: turning after row 1.
    clock->advance(2350);
    // At speed 10, 2350 ms of clock time is 23500 ms of the walk.
    QCOMPARE(receiver.elapsed(), qint64(23500));
    QCOMPARE(receiver.probeAt(receiver.elapsed()).rowsDone, 1);
    {
        const auto settings = Settings::open();
        settings->setValue("demo/speed", 1000);
    }
    // Asking for speed 1000 gives 100.
    QCOMPARE(DemoOptions::fromSettings().speed, 100);
}

void TestDemoReceiver::fastWalksRecordRealRows_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("1") << 1;
    QTest::newRow("10") << 10;
    QTest::newRow("100") << 100;
}

void TestDemoReceiver::fastWalksRecordRealRows()
{
    // However fast the demo walks, its frames keep pace: a row of 20 s of
    // the walk has about 200 frames, as at walking pace, and the link's
    // waits take the walk's time, not more.
    QFETCH(int, speed);
    DemoOptions options;
    options.sensors = 2;
    options.sensorControls = true;
    options.speed = speed;
    DemoDriver* driver = nullptr;
    auto link = connectDemo(options, driver);
    QVERIFY(link->isConnected());
    // Link-up has already used clock time, so the real time is measured from here.
    const qint64 start = m_clock->now();
    WalkRecorder walk;
    walk.begin(2, true, link->getSensorValues().back(), 0, 4000);
    int frames = 0;
    // The frame limit ends the loop if rows are never completed.
    while (walk.rowsDone() < 2 && frames < 100000) {
        walk.takeFrame(link->getSensorValues());
        ++frames;
    }
    QCOMPARE(walk.rowsDone(), 2);
    // Half the first row's samples, less the frames damaged on purpose.
    QVERIFY2(walk.samplesPerRow() > 80, qPrintable(QString::number(walk.samplesPerRow())));
    const double walkMs = double(driver->receiver()->elapsed());
    const double realMs = double(m_clock->now() - start);
    // Clock time multiplied by speed must match walk time within 10 %: at speed 10, 20 s of walk
    // take about 2 s.
    QVERIFY2(std::abs(realMs * speed / walkMs - 1) < 0.1,
             qPrintable(QString("%1 ms for %2 ms of the walk").arg(realMs).arg(walkMs)));
}

void TestDemoReceiver::defaultLinkWithoutReceiver()
{
    if (realReceivers() > 0)
        QSKIP("a receiver is plugged in");
    // The default link uses the real driver; with no receiver and the demo off, it fails with this
    // message.
    SerialConnection link;
    QVERIFY(!link.isConnected());
    QCOMPARE(link.getErrorMessage(),
             QString("Could not open a device.\nMake sure there is a receiver plugged in."));
}

void TestDemoReceiver::threadOpensTheDemoReceiver()
{
    if (realReceivers() > 0)
        QSKIP("a receiver is plugged in");
    {
        const auto settings = Settings::open();
        settings->setValue("demo/receiver", true);
        settings->setValue("demo/sensors", 2);
    }
    // Without a factory the thread makes the program's own link, on real time.
    OpenConnectionThread thread;
    thread.start();
    // This runs on real time, so the wait allows 10 s.
    QVERIFY(thread.wait(10000));
    std::unique_ptr<SerialConnection> link = thread.takeConnection();
    QVERIFY(link);
    QVERIFY2(link->isConnected(), qPrintable(link->getErrorMessage()));
    QCOMPARE(link->getNumberOfSensors(), 2u);
    QVERIFY(!link->hasSensorControls());
}

void TestDemoReceiver::abandonedSetUpLetsTheNextOneHaveTheDevice()
{
    if (realReceivers() > 0)
        QSKIP("a receiver is plugged in");
    {
        const auto settings = Settings::open();
        settings->setValue("demo/receiver", true);
        settings->setValue("demo/sensors", 2);
    }
    // A recording window closed while its link is still being set up, and a
    // new one opened at once: the new one must get the device.
    auto abandoned = std::make_unique<OpenConnectionThread>();
    abandoned->start();
    // 50 ms of real time lets the first set-up start before it is abandoned.
    QTest::qWait(50);
    abandoned->abandon();
    OpenConnectionThread next;
    next.start();
    // Told to stop, the abandoned set-up ends well before the sender is linked.
    QVERIFY(abandoned->wait(2000));
    // An abandoned thread hands out no link.
    QVERIFY(abandoned->takeConnection() == nullptr);
    QVERIFY(next.wait(10000));
    std::unique_ptr<SerialConnection> link = next.takeConnection();
    QVERIFY(link);
    QVERIFY2(link->isConnected(), qPrintable(link->getErrorMessage()));
}

QTEST_GUILESS_MAIN(TestDemoReceiver)
#include "tst_demoreceiver.moc"
