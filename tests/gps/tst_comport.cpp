/*
 * Tests COMPort, which reads NMEA sentences from a serial receiver on a worker thread. Most tests
 * use a pseudo-terminal as the receiver: they write sentences to the master side, start the reader
 * on the slave path on a RunningThread, and poll status(), latestFix(), getPosition() and
 * problem(), or catch openFailed. A FakeClock injected into the reader makes fix ageing and
 * silence checks deterministic. StdoutCapture collects what the reader prints, so its messages can
 * be checked after the port is stopped. The remaining tests cover device-name mapping and port
 * sorting.
 */
#include "NmeaSentences.h"
#include "PseudoTerminal.h"
#include "TestBase.h"
#include "gps/COMPort.h"
#include "gps/SerialPortEntry.h"

#include <QEvent>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Framed once and reused; tests compare getPosition against kNorthEastPosition after sending it.
const QByteArray kNorthEast = framedSentence(kNorthEastRmc);
const std::pair<double, double> kNorthEastPosition{kNorthEastLatitude, kNorthEastLongitude};

// Collects standard output in a file until stop(). Assertions come after
// stop(), so that a failure message reaches the real output.
class StdoutCapture
{
public:
    // Flushing first sends output that is already buffered to the real stdout. dup keeps the
    // original descriptor, and dup2 then points descriptor 1 at the temporary file.
    StdoutCapture()
    {
        m_file.open();
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { stop(); }

    // Reopens the file by name, so it can be read while capture goes on, as the polling in
    // readsOnItsOwnThread does.
    QByteArray text() const
    {
        QFile file(m_file.fileName());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Flushes before restoring so buffered output still lands in the file. Resetting m_saved to -1
    // makes a second call, such as the one from the destructor, only reread the file.
    QByteArray stop()
    {
        if (m_saved >= 0) {
            std::fflush(stdout);
            dup2(m_saved, STDOUT_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        return text();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// Records the threads on which queued calls reach an object.
class DeliveryThreads : public QObject
{
public:
    // Queued calls reach an object as MetaCall events; this records the thread running the filter
    // for each one. Returning false lets every event through. The mutex is needed because
    // threads() is read from the test thread.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall) {
            QMutexLocker lock(&m_mutex);
            m_threads.insert(QThread::currentThread());
        }
        return false;
    }
    QSet<QThread*> threads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_threads;
    }

private:
    mutable QMutex m_mutex;
    QSet<QThread*> m_threads;
};

// Starts the thread's event loop at construction, then quits it and waits at destruction. The
// tests declare it before their COMPort, so it outlives the reader.
struct RunningThread
{
    QThread thread;
    RunningThread() { thread.start(); }
    ~RunningThread()
    {
        thread.quit();
        thread.wait();
    }
};

// Simulated time for the reader's clock.
struct FakeClock
{
    // The lambda from clock() holds its own shared_ptr, so the counter lives as long as the
    // reader's copy. It is atomic because the test stores to it while the reader thread loads it.
    std::shared_ptr<std::atomic<qint64>> now = std::make_shared<std::atomic<qint64>>(0);
    COMPort::Clock clock() const
    {
        auto shared = now;
        return [shared] { return shared->load(); };
    }
};

// Only the device is set; every other Config field keeps its default.
COMPort::Config serial(const QString& device)
{
    COMPort::Config config;
    config.device = device;
    return config;
}

// Expected messages show the device wrapped between these two characters; this builds that form
// for comparison.
QString isolated(const QString& device)
{
    return QChar(0x2066) + device + QChar(0x2069);
}

} // namespace

class TestCOMPort : public TestBase
{
    Q_OBJECT

private slots:
    void deviceNames_data();
    void deviceNames();
    void portsListedAsCounted();
    void readsOnItsOwnThread();
    void keepsUpWithTheReceiver_data();
    void keepsUpWithTheReceiver();
    void tenMinutesOfTalkLeaveNoBacklog_data();
    void tenMinutesOfTalkLeaveNoBacklog();
    void saysWhatIsWrong_data();
    void saysWhatIsWrong();
    void unusablePortsAreReported_data();
    void unusablePortsAreReported();
    void portIsLockedBothWays();
};

// Ports 1 to 16 map to /dev/ttyS(n-1), so COM3 gives /dev/ttyS2. Ports 0 and 17 give no device,
// and a non-empty setting overrides the number.
void TestCOMPort::deviceNames_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("device");
    QTest::newRow("COM1") << 1 << ""
                          << "/dev/ttyS0";
    QTest::newRow("COM3") << 3 << ""
                          << "/dev/ttyS2";
    QTest::newRow("COM16") << 16 << ""
                           << "/dev/ttyS15";
    QTest::newRow("0 has no device") << 0 << ""
                                     << "";
    QTest::newRow("17 has no device") << 17 << ""
                                      << "";
    QTest::newRow("setting wins") << 3 << "/dev/ttyUSB0"
                                  << "/dev/ttyUSB0";
}

void TestCOMPort::deviceNames()
{
    QFETCH(int, port);
    QFETCH(QString, setting);
    QFETCH(QString, device);
    QCOMPARE(COMPort::deviceName(port, setting), device);
}

// The expected order puts ttyUSB2 before ttyUSB10, which plain string order would reverse, so the
// numeric suffix must be compared as a number.
void TestCOMPort::portsListedAsCounted()
{
    std::vector<SerialPortEntry> ports;
    for (const char* device :
         {"/dev/ttyUSB10", "/dev/ttyS1", "/dev/ttyUSB2", "/dev/ttyACM0", "/dev/ttyUSB1"})
        ports.push_back({device, {}, -1, -1});
    SerialPortEntry::sortByDevice(ports);
    QStringList order;
    for (const SerialPortEntry& port : ports)
        order << port.device;
    QCOMPARE(order, QStringList({"/dev/ttyACM0", "/dev/ttyS1", "/dev/ttyUSB1", "/dev/ttyUSB2",
                                 "/dev/ttyUSB10"}));
}

// Results are kept in locals and asserted only after out.stop(), so that a failure message reaches
// the real output.
void TestCOMPort::readsOnItsOwnThread()
{
    PseudoTerminal pty;
    QVERIFY(!pty.slavePath().isEmpty());
    RunningThread gps;
    StdoutCapture out;
    FakeClock time;
    COMPort reader(time.clock());
    reader.start(&gps.thread, serial(pty.slavePath()));
    DeliveryThreads delivery;
    // An event filter must live on the thread of the object it watches, and start moves the reader
    // onto gps.thread.
    delivery.moveToThread(&gps.thread);
    reader.installEventFilter(&delivery);

    // One sentence in two pieces, the second after the first was read.
    const bool firstRead = pty.write(kNorthEast.left(25)) &&
                           QTest::qWaitFor([&] { return reader.status().bytes == 25; });
    const bool sent = pty.write(kNorthEast.mid(25));
    const bool gotPosition =
        QTest::qWaitFor([&] { return reader.getPosition() == kNorthEastPosition; }, 5000);
    // A fix ages: one second on it is no position of the walker any more.
    time.now->store(COMPort::kMaxFixAgeMs);
    const std::pair<double, double> atOneSecond = reader.getPosition();
    time.now->store(COMPort::kMaxFixAgeMs + 1);
    const std::pair<double, double> afterOneSecond = reader.getPosition();
    // An unplugged receiver is dropped.
    pty.closeMaster();
    const bool lost = QTest::qWaitFor([&] { return out.text().contains("Error reading GPS: "); });
    reader.removeEventFilter(&delivery);
    reader.stop();
    const QByteArray text = out.stop();

    QVERIFY(firstRead && sent);
    QVERIFY(gotPosition);
    QCOMPARE(atOneSecond, kNorthEastPosition);
    QCOMPARE(afterOneSecond, std::make_pair(0.0, 0.0));
    // stop drops the held fix.
    QVERIFY(reader.latestFix() == std::nullopt); // dropped by stop
    QVERIFY(lost);
    QCOMPARE(reader.thread(), &gps.thread);
    QVERIFY(!delivery.threads().isEmpty());
    // Every queued call reached the reader on gps.thread and no other thread.
    QCOMPARE(delivery.threads(), QSet<QThread*>{&gps.thread});
    // The port itself opened without error.
    QVERIFY(!text.contains("Error activating GPS"));
}

void TestCOMPort::keepsUpWithTheReceiver_data()
{
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<int>("epochs");
    QTest::newRow("1 Hz") << 1000 << 8;
    QTest::newRow("10 Hz") << 100 << 80;
}

// A receiver talking in real time: at every look, the fix the reader holds
// is at least as new as every epoch the receiver finished a second before.
void TestCOMPort::keepsUpWithTheReceiver()
{
    QFETCH(int, periodMs);
    QFETCH(int, epochs);
    PseudoTerminal pty;
    QVERIFY(!pty.slavePath().isEmpty());
    RunningThread gps;
    COMPort reader;
    reader.start(&gps.thread, serial(pty.slavePath()));
    QTRY_VERIFY(reader.status().started);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto msSinceStart = [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    // writtenAt[k] holds the milliseconds since start when epoch k finished being written, or -1
    // before that. It is atomic because the receiver thread writes it while the loop reads it.
    std::vector<std::atomic<qint64>> writtenAt(epochs);
    for (auto& at : writtenAt)
        at = -1;
    std::atomic<bool> failedWrite{false};
    std::thread receiver([&] {
        for (int k = 0; k < epochs; ++k) {
            // Sleeping until absolute times from start keeps delays from adding up across epochs.
            std::this_thread::sleep_until(start + std::chrono::milliseconds(k * periodMs));
            if (!pty.write(receiverEpoch(k, periodMs)))
                failedWrite = true;
            writtenAt[k] = msSinceStart();
        }
    });
    int looks = 0;
    int worstLagEpochs = 0;
    QString failure;
    // Runs until the last epoch is written and one more second has passed, so every epoch becomes
    // due at least once.
    while (writtenAt[epochs - 1] < 0 || msSinceStart() < writtenAt[epochs - 1] + 1000) {
        QTest::qWait(37);
        const qint64 now = msSinceStart();
        const std::optional<GpsFix> fix = reader.latestFix();
        // The held epoch is recovered from the fix time; -1 means no fix yet.
        const int held = fix ? receiverEpochOf(fix->timeMs, periodMs) : -1;
        int due = -1;
        // due is the last epoch written at least 1000 ms ago; the scan stops at the first epoch
        // unwritten or too recent. For example, at 1 Hz with epochs written at about 0, 1000 and
        // 2000 ms, a look at 2500 ms gives due = 1.
        for (int k = 0; k < epochs && writtenAt[k] >= 0 && writtenAt[k] <= now - 1000; ++k)
            due = k;
        worstLagEpochs = std::max(worstLagEpochs, due - held);
        // Only the first failure is kept, as the message shown.
        if (held < due && failure.isEmpty())
            failure = QString("at %1 ms the reader held epoch %2, epoch %3 was sent at %4 ms")
                          .arg(now)
                          .arg(held)
                          .arg(due)
                          .arg(writtenAt[due].load());
        ++looks;
    }
    receiver.join();
    QVERIFY(!failedWrite);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The loop runs at least (epochs-1) × period + 1000 ms, which is 8000 ms for both rows. At 37
    // ms a look that gives about 216 looks, while the bound is 80 looks for either row.
    QVERIFY(looks > epochs * periodMs / 100);
    QCOMPARE(receiverEpochOf(reader.latestFix()->timeMs, periodMs), epochs - 1);
    // The nine comes from the satellite count field of the GGA sentence.
    QCOMPARE(reader.latestFix()->satellites, 9);
    reader.stop();
}

void TestCOMPort::tenMinutesOfTalkLeaveNoBacklog_data()
{
    QTest::addColumn<int>("periodMs");
    QTest::newRow("1 Hz") << 1000;
    QTest::newRow("10 Hz") << 100;
}

// Ten minutes of a receiver's talk (240 kB at 1 Hz, 2.4 MB at 10 Hz) sent as
// fast as the line takes it: once the line is drained the reader holds the
// last epoch, so no backlog can grow however long the walk.
void TestCOMPort::tenMinutesOfTalkLeaveNoBacklog()
{
    QFETCH(int, periodMs);
    // 600 epochs at 1 Hz, 6000 at 10 Hz.
    const int epochs = 600000 / periodMs;
    PseudoTerminal pty;
    QVERIFY(!pty.slavePath().isEmpty());
    RunningThread gps;
    COMPort reader;
    reader.start(&gps.thread, serial(pty.slavePath()));
    QTRY_VERIFY(reader.status().started);

    std::atomic<bool> done{false};
    std::atomic<bool> failedWrite{false};
    qint64 bytes = 0;
    // The same epochs are generated here, so the exact byte total is known for comparing with the
    // reader's count.
    for (int k = 0; k < epochs; ++k)
        bytes += receiverEpoch(k, periodMs).size();
    std::thread receiver([&] {
        // Writing stops at the first failed write.
        for (int k = 0; k < epochs && !failedWrite; ++k)
            if (!pty.write(receiverEpoch(k, periodMs)))
                failedWrite = true;
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    receiver.join();
    QVERIFY(!failedWrite);
    // The line is drained once the reader has counted every byte written.
    QTRY_COMPARE(reader.status().bytes, bytes);
    QCOMPARE(receiverEpochOf(reader.latestFix()->timeMs, periodMs), epochs - 1);
    // Each epoch has six sentences: RMC, GGA, GSA and three GSV.
    QCOMPARE(reader.status().sentences, epochs * 6);
    reader.stop();
}

void TestCOMPort::saysWhatIsWrong_data()
{
    QTest::addColumn<QByteArray>("talk");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("position");
    // %1 is filled with "GPS receiver on " and the isolated slave path.
    QTest::newRow("silent") << QByteArray() << "%1 sends nothing: is it switched on and connected?"
                            << false;
    // NMEA at 4800 baud read at 9600: bytes, no sentence.
    QTest::newRow("wrong speed") << QByteArray(
                                        "\x80\xf8\x00\x78\x80\xf8\x86\x06\x80\x7e\x60\x1e\xe6", 13)
                                 << "%1 sends no NMEA sentences: wrong speed?" << false;
    // The RMC status V and the GGA fix quality 0 give "no fix"; the satellite count 03 appears in
    // the message.
    QTest::newRow("no fix yet") << framedSentence("GNRMC,101500.00,V,,,,,,,161226,,,N,V") +
                                       framedSentence("GNGGA,101500.00,,,,,0,03,99.99,,,,,,")
                                << "%1 sends data, but no position yet (no fix, 3 satellites)."
                                << false;
    // With a count of one the message uses the singular "satellite".
    QTest::newRow("one satellite")
        << framedSentence("GNGGA,101500.00,,,,,0,01,99.99,,,,,,")
        << "%1 sends data, but no position yet (no fix, 1 satellite)." << false;
    QTest::newRow("fix") << kNorthEast << "" << true;
}

// Ten simulated seconds after the receiver said what it says.
void TestCOMPort::saysWhatIsWrong()
{
    QFETCH(QByteArray, talk);
    QFETCH(QString, problem);
    QFETCH(bool, position);
    PseudoTerminal pty;
    QVERIFY(!pty.slavePath().isEmpty());
    RunningThread gps;
    FakeClock time;
    COMPort reader(time.clock());
    reader.start(&gps.thread, serial(pty.slavePath()));
    QTRY_VERIFY(reader.status().started);
    // Too early to tell anything.
    QCOMPARE(reader.problem(), QString());
    // The talk arrives 1000 ms before kSilenceMs, so the verdict at kSilenceMs covers what was
    // said.
    time.now->store(COMPort::kSilenceMs - 1000);
    QVERIFY(pty.write(talk));
    QTRY_COMPARE(reader.status().bytes, qint64(talk.size()));
    time.now->store(COMPort::kSilenceMs);
    QCOMPARE(reader.problem(), problem.arg("GPS receiver on " + isolated(pty.slavePath())));
    QCOMPARE(reader.getPosition() != std::make_pair(0.0, 0.0), position);
    // A receiver that falls silent after its fix is told after a while.
    time.now->store(COMPort::kSilenceMs * 3);
    QCOMPARE(reader.problem(), QString("GPS receiver on %1 sends nothing: is it switched on and "
                                       "connected?")
                                   .arg(isolated(pty.slavePath())));
    QCOMPARE(reader.getPosition(), std::make_pair(0.0, 0.0));
    reader.stop();
}

void TestCOMPort::unusablePortsAreReported_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("reason");
    // With no device set, ports 0 and 17 map to no device, and the reason names the number.
    QTest::newRow("port 0") << 0 << ""
                            << "There is no serial port number 0.";
    QTest::newRow("port 17") << 17 << ""
                             << "There is no serial port number 17.";
    QTest::newRow("missing device") << 3 << "/nonexistent/gps"
                                    << "The device does not exist. Is the receiver plugged in?";
    QTest::newRow("not a serial device") << 3 << "/dev/null"
                                         << "It is not a serial port that can be set up";
}

void TestCOMPort::unusablePortsAreReported()
{
    QFETCH(int, port);
    QFETCH(QString, device);
    QFETCH(QString, reason);
    StdoutCapture out;
    COMPort reader;
    QSignalSpy failed(&reader, &COMPort::openFailed);
    COMPort::Config config = serial(device);
    config.port = port;
    RunningThread gps;
    reader.start(&gps.thread, config);
    // Results are gathered before asserting, so failures print after stdout is restored.
    const bool reported = failed.wait(5000);
    reader.stop();
    const QByteArray text = out.stop();
    QVERIFY(reported);
    // The first argument is the isolated device, or empty when none was set.
    QCOMPARE(failed.at(0).at(0).toString(), device.isEmpty() ? QString() : isolated(device));
    // startsWith lets the message add detail after the reason.
    QVERIFY2(failed.at(0).at(1).toString().startsWith(reason),
             qPrintable(failed.at(0).at(1).toString()));
    // The same reason is printed after "Error activating GPS: ".
    QVERIFY(text.contains("Error activating GPS: " + reason.toLatin1()));
    QCOMPARE(reader.getPosition(), std::make_pair(0.0, 0.0));
}

// The open port is locked as the receiver's is, which holds for root as well
// (an exclusive terminal does not); a port another program locked is not used.
void TestCOMPort::portIsLockedBothWays()
{
    PseudoTerminal pty;
    QVERIFY(!pty.slavePath().isEmpty());
    const QByteArray path = QFile::encodeName(pty.slavePath());
    StdoutCapture out;
    {
        COMPort reader;
        // Started on the test's own thread, so its work runs while this thread waits.
        reader.start(QThread::currentThread(), serial(pty.slavePath()));
        QTRY_VERIFY(reader.status().started);
        // Expected to fail with EBUSY, or to succeed only when run as root, in which case the
        // flock must still be refused.
        const int other = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        // Root gets past the exclusive terminal, but not past the lock.
        if (other < 0) {
            QCOMPARE(errno, EBUSY);
        } else {
            QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);
            ::close(other);
        }
        reader.stop();
    }
    // Once the first reader has stopped, this program takes the lock itself, and a new reader must
    // refuse the port.
    const int holder = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(holder >= 0); // the reader let go of it
    QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
    COMPort reader;
    QSignalSpy failed(&reader, &COMPort::openFailed);
    reader.start(QThread::currentThread(), serial(pty.slavePath()));
    // wait runs the event loop, which lets the reader's start-up work run on this thread.
    QVERIFY(failed.wait(5000));
    ::close(holder);
    const QByteArray text = out.stop();
    QCOMPARE(failed.at(0).at(0).toString(), isolated(pty.slavePath()));
    QCOMPARE(failed.at(0).at(1).toString(), QString("Another program is using the device."));
    // Only the second reader's open fails, so the message is printed exactly once.
    QCOMPARE(text.count("Error activating GPS: "), 1);
}

QTEST_GUILESS_MAIN(TestCOMPort)
#include "tst_comport.moc"
