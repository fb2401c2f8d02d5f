#include "NmeaSentences.h"
#include "PseudoTerminal.h"
#include "TestBase.h"
#include "common/Settings.h"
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
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QByteArray kNorthEast = framedSentence(kNorthEastRmc);
const QByteArray kSouthWest = framedSentence(kSouthWestRmc);
const std::pair<double, double> kNorthEastPosition{kNorthEastLatitude, kNorthEastLongitude};
const std::pair<double, double> kSouthWestPosition{kSouthWestLatitude, kSouthWestLongitude};

// Sends sentences without pause, as fast as the reader takes them.
class Feeder
{
public:
    explicit Feeder(PseudoTerminal& pty)
        : m_thread([this, &pty] {
              while (!m_stop)
                  pty.write(m_southWest ? kSouthWest : kNorthEast);
          })
    {
    }
    ~Feeder()
    {
        m_stop = true;
        m_thread.join();
    }
    void switchToSouthWest() { m_southWest = true; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_southWest{false};
    std::thread m_thread;
};

// Collects standard output in a file until stop(). Assertions come after
// stop(), so that a failure message reaches the real output.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        m_file.open();
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { stop(); }

    QByteArray text() const
    {
        QFile file(m_file.fileName());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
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

void setDeviceSetting(const QString& device)
{
    Settings::open()->setValue("GPS/device", device);
}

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

} // namespace

class TestCOMPort : public TestBase
{
    Q_OBJECT

private slots:
    void deviceNames_data();
    void deviceNames();
    void portsListedAsCounted();
    void readsOnItsOwnThread();
    void reopensOnThe51stPoll();
    void unusablePortsReportEachStep_data();
    void unusablePortsReportEachStep();
    void portIsLockedBothWays();
};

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

void TestCOMPort::readsOnItsOwnThread()
{
    PseudoTerminal pty;
    QVERIFY(!pty.slavePath().isEmpty());
    setDeviceSetting(pty.slavePath());
    RunningThread gps;
    StdoutCapture out;
    COMPort reader(20);
    reader.start(&gps.thread, 3);
    DeliveryThreads delivery;
    delivery.moveToThread(&gps.thread);
    reader.installEventFilter(&delivery);

    // One sentence in two pieces, the second after the first was polled.
    const bool firstPolled = pty.write(kNorthEast.left(25)) &&
                             QTest::qWaitFor([&] { return out.text().contains("$GPRMC,1235"); });
    const bool sent = pty.write(kNorthEast.mid(25));
    const bool gotPosition =
        QTest::qWaitFor([&] { return reader.getPosition() == kNorthEastPosition; }, 5000);
    // An unplugged receiver is dropped; its last position stays.
    pty.closeMaster();
    const bool lost = QTest::qWaitFor([&] { return out.text().contains("Error reading GPS: "); });
    const std::pair<double, double> afterLoss = reader.getPosition();
    reader.removeEventFilter(&delivery);
    const QByteArray text = out.stop();

    QVERIFY(firstPolled && sent);
    QVERIFY(gotPosition);
    QVERIFY(lost);
    QCOMPARE(afterLoss, kNorthEastPosition);
    QCOMPARE(reader.thread(), &gps.thread);
    QCOMPARE(delivery.threads(), QSet<QThread*>{&gps.thread});
    QVERIFY(text.startsWith("Timeout-values:\n"
                            "ReadIntervalTimeout         = 400\n"
                            "ReadTotalTimeoutMultiplier  = 1\n"
                            "ReadTotalTimeoutConstant    = 1\n"
                            "WriteTotalTimeoutMultiplier = 0\n"
                            "WriteTotalTimeoutConstant   = 0\n"
                            "Reading GPS Data\n"));
    const QByteArray beforeLoss = text.left(text.indexOf("Error reading GPS: "));
    QVERIFY(!beforeLoss.contains("Error activating GPS"));
    QVERIFY(beforeLoss.contains(kNorthEast.mid(25) +
                                "Satelites: 0, Signal Quality: 0, lat: 48.1173, lon: 11.5167\n"));
}

void TestCOMPort::reopensOnThe51stPoll()
{
    PseudoTerminal pty;
    QVERIFY(!pty.slavePath().isEmpty());
    setDeviceSetting(pty.slavePath());
    RunningThread gps;
    StdoutCapture out;
    COMPort reader(5);
    Feeder feeder(pty);
    reader.start(&gps.thread, 3);

    const bool reopened =
        QTest::qWaitFor([&] { return out.text().count("Timeout-values:") >= 2; }, 30000);
    feeder.switchToSouthWest();
    const bool readsAfterReopen =
        QTest::qWaitFor([&] { return reader.getPosition() == kSouthWestPosition; }, 10000);
    const QByteArray text = out.stop();

    QVERIFY(reopened);
    QVERIFY(readsAfterReopen);
    const int first = text.indexOf("Timeout-values:");
    const int second = text.indexOf("Timeout-values:", first + 1);
    const QByteArray between = text.mid(first, second - first);
    QCOMPARE(between.count("Reading GPS Data"), 51);
    QCOMPARE(between.count("Satelites: "), 51);
    QVERIFY(!text.contains("Error"));
}

void TestCOMPort::unusablePortsReportEachStep_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArrayList>("failedSteps");
    const QByteArrayList all{"CreateFile", "GetCommState", "SetCommState", "GetCommTimeouts",
                             "SetCommTimeouts"};
    QTest::newRow("port 0") << 0 << "" << all;
    QTest::newRow("port 17") << 17 << "" << all;
    QTest::newRow("missing device") << 3 << "/nonexistent/gps" << all;
    QTest::newRow("not a serial device")
        << 3 << "/dev/null" << QByteArrayList{"GetCommState", "SetCommState"};
}

void TestCOMPort::unusablePortsReportEachStep()
{
    QFETCH(int, port);
    QFETCH(QString, device);
    QFETCH(QByteArrayList, failedSteps);
    setDeviceSetting(device);
    StdoutCapture out;
    COMPort reader(5);
    QTest::qWait(50);
    const QByteArray beforeOpen = out.text();
    reader.open(port);
    const bool polled = QTest::qWaitFor([&] { return out.text().count("Reading GPS Data") >= 2; });
    const QByteArray text = out.stop();

    QCOMPARE(beforeOpen, QByteArray());
    QVERIFY(polled);
    QByteArrayList reported;
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith("Error activating GPS: "))
            reported << line.mid(22);
    QCOMPARE(reported, failedSteps);
    QVERIFY(text.contains("Values: Satelites: 0, Signal Quality: 0, lat: 0, lon: 0\n"));
    QCOMPARE(reader.getPosition(), std::make_pair(0.0, 0.0));
}

// The open port is locked as the receiver's is, which holds for root as well
// (an exclusive terminal does not); a port another program locked is not used.
void TestCOMPort::portIsLockedBothWays()
{
    PseudoTerminal pty;
    QVERIFY(!pty.slavePath().isEmpty());
    setDeviceSetting(pty.slavePath());
    const QByteArray path = QFile::encodeName(pty.slavePath());
    StdoutCapture out;
    {
        COMPort reader(60000);
        reader.open(3);
        const int other = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        // Root gets past the exclusive terminal, but not past the lock.
        if (other < 0) {
            QCOMPARE(errno, EBUSY);
        } else {
            QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);
            ::close(other);
        }
    }
    const int holder = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(holder >= 0); // the reader let go of it
    QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
    COMPort reader(60000);
    QSignalSpy failed(&reader, &COMPort::openFailed);
    reader.open(3);
    ::close(holder);
    const QByteArray text = out.stop();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), pty.slavePath());
    QCOMPARE(failed.at(0).at(1).toString(), QString("Another program is using the device."));
    QCOMPARE(text.count("Error activating GPS: "), 5);
}

QTEST_GUILESS_MAIN(TestCOMPort)
#include "tst_comport.moc"
