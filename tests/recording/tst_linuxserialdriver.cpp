/*
 * Tests the Linux serial receiver driver against a fake sysfs and /dev tree kept in a temporary
 * directory, with pseudo-terminals from PtyReceiverServer standing in for receivers. FakeDevices
 * lays out the USB attributes and symlinks that LinuxSerialDriver reads to list devices and
 * describe them. Its plug() repoints a /dev entry at a terminal so that SerialConnection can open
 * it. ScriptedReceiver answers the connection's one-byte requests with fixed replies, so tests can
 * check line settings, decoded sensor values, battery level and range. Other cases cover open
 * failures, a device held by a link still opening on another thread, reopening after an unplug, an
 * external simulator process, and device lists taken from settings.
 */
#include "PtyReceiverServer.h"
#include "TestBase.h"
#include "common/Settings.h"
#include "recording/link/Clock.h"
#include "recording/link/LinuxSerialDriver.h"
#include "recording/link/OpenConnectionThread.h"
#include "recording/link/SerialConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

#include <csignal>

#include <unistd.h>

namespace {

// Builds a byte array from int literals; char(v) keeps the low eight bits, so values such as 0x91
// or 0xFF come through as the same raw byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

// A sysfs tree with USB serial ports, and a /dev folder whose ttyUSB files
// point wherever the test likes (a pseudo-terminal standing in for a receiver).
class FakeDevices
{
public:
    FakeDevices()
    {
        QDir(m_dir.path()).mkpath("sys/bus/usb-serial/devices");
        QDir(m_dir.path()).mkpath("dev");
    }
    QString sysRoot() const { return m_dir.path() + "/sys"; }
    QString devRoot() const { return m_dir.path() + "/dev"; }

    // Lays out one USB serial port the way sysfs does: attribute files sit in the USB device
    // directory, and the interface directory below it holds ttyUSB<tty>. For example, tty 2 on bus
    // 1 gives .../usb1/1-3/1-3:1.0/ttyUSB2, and bus/usb-serial/devices/ttyUSB2 links to that leaf.
    // The product id is always 6001, and speed defaults to "12"; "480" is what yields the
    // high-speed flag in listsFtdiPortsInOrder.
    void addPort(int tty, const QByteArray& vendor, const QByteArray& serial,
                 const QByteArray& product, int bus, int device, const QByteArray& speed = "12")
    {
        const QString usb =
            QString("%1/devices/pci0000:00/usb%2/%2-%3").arg(sysRoot()).arg(bus).arg(tty + 1);
        const QString port =
            QString("%1/%2-%3:1.0/ttyUSB%4").arg(usb).arg(bus).arg(tty + 1).arg(tty);
        QDir().mkpath(port);
        const std::pair<const char*, QByteArray> attributes[] = {
            {"idVendor", vendor},
            {"idProduct", "6001"},
            {"serial", serial},
            {"product", product},
            {"busnum", QByteArray::number(bus)},
            {"devnum", QByteArray::number(device)},
            {"speed", speed}};
        for (const auto& [name, value] : attributes) {
            QFile file(usb + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each value ends in a newline, as sysfs attribute files do, so the driver has to trim
            // it to compare serial "FT2" or vendor "0403".
            file.write(value + "\n");
        }
        QVERIFY(QFile::link(port,
                            QString("%1/bus/usb-serial/devices/ttyUSB%2").arg(sysRoot()).arg(tty)));
    }

    // Makes /dev/ttyUSB<tty> lead to target.
    void plug(int tty, const QString& target)
    {
        // Removes any earlier link first, because QFile::link fails when the link name already
        // exists; this lets a test re-plug the same tty onto a new terminal.
        QFile::remove(devFile(tty));
        QVERIFY(QFile::link(target, devFile(tty)));
    }
    QString devFile(int tty) const { return QString("%1/ttyUSB%2").arg(devRoot()).arg(tty); }

    // A USB serial device of another kind (a CDC ACM modem) as sysfs shows
    // it below /sys/class/tty, and a file standing for its device file.
    QString addAcmDevice(int tty, const QByteArray& vendor, const QByteArray& serial,
                         const QByteArray& product)
    {
        // Uses bus 3 and device 7, and interface 3-<tty+1>:1.0 carries no tty subdirectory. The
        // driver reaches it through class/tty/ttyACM<tty>/device instead of the usb-serial bus
        // list.
        const QString usb = QString("%1/devices/pci0000:00/usb3/3-%2").arg(sysRoot()).arg(tty + 1);
        const QString port = QString("%1/3-%2:1.0").arg(usb).arg(tty + 1);
        QDir().mkpath(port);
        QDir().mkpath(QString("%1/class/tty/ttyACM%2").arg(sysRoot()).arg(tty));
        const std::pair<const char*, QByteArray> attributes[] = {
            {"idVendor", vendor}, {"idProduct", "0043"}, {"serial", serial},
            {"product", product}, {"busnum", "3"},       {"devnum", "7"}};
        for (const auto& [name, value] : attributes) {
            QFile file(usb + "/" + name);
            file.open(QIODevice::WriteOnly);
            file.write(value + "\n");
        }
        QFile::link(port, QString("%1/class/tty/ttyACM%2/device").arg(sysRoot()).arg(tty));
        const QString device = QString("%1/ttyACM%2").arg(devRoot()).arg(tty);
        QFile file(device);
        // Creates an empty regular file as the device file, which is enough for the driver to list
        // it; nothing opens it as a terminal.
        file.open(QIODevice::WriteOnly);
        return device;
    }

    // extra lists device files named outside sysfs, and avoided lists files that must not be taken
    // as receivers. Both go straight to the LinuxSerialDriver constructor together with the fake
    // roots.
    std::unique_ptr<LinuxSerialDriver> driver(const QStringList& extra = {},
                                              const QStringList& avoided = {}) const
    {
        return std::make_unique<LinuxSerialDriver>(sysRoot(), devRoot(), extra, avoided);
    }

private:
    QTemporaryDir m_dir;
};

// A receiver with two sensors behind a pseudo-terminal. The sender links up
// after the given number of device information requests.
class ScriptedReceiver
{
public:
    // Request 2 asks for device information and is answered with 0x01 and a status byte. That byte
    // is 0x00 for the first linkUpAfter requests and 0x0C afterwards. With linkUpAfter 2, the
    // third request is the first to get 0x0C.
    explicit ScriptedReceiver(int linkUpAfter = 0)
        : m_server([this, linkUpAfter](unsigned char request) -> QByteArray {
              switch (request) {
              case 2:
                  return bytes({0x01, ++m_infoRequests > linkUpAfter ? 0x0C : 0x00});
              // Bytes a cooked terminal would change or swallow.
              case 3:
                  // 0x11 and 0x13 are the XON and XOFF characters and 0x0D and 0x0A are carriage
                  // return and line feed. The last byte is the XOR of those four. The connection
                  // decodes this reply as {0x1113, 0x0D0A, 0x91}: two big-endian pairs, then the
                  // leading byte.
                  return bytes({0x91, 0x11, 0x13, 0x0D, 0x0A, 0x11 ^ 0x13 ^ 0x0D ^ 0x0A});
              case 4:
                  return bytes({42});
              case 5:
                  // 0x0FA0 is 4000, the value getSensorMax reports.
                  return bytes({0xFF, 0x9C, 0x0F, 0xA0});
              default:
                  return {};
              }
          })
    {
    }
    PtyReceiverServer& server() { return m_server; }

private:
    // Declared before m_server, so it is constructed before the server's callback can touch it and
    // destroyed after the server.
    std::atomic<int> m_infoRequests{0};
    PtyReceiverServer m_server;
};

} // namespace

class TestLinuxSerialDriver : public TestBase
{
    Q_OBJECT

private slots:
    void listsFtdiPortsInOrder();
    void linkOverPseudoTerminal();
    void unopenableDevice_data();
    void unopenableDevice();
    void busyWhileALinkHoldsIt();
    void receiverUnpluggedAndPluggedInAgain();
    void receiverSimTool();
    void devicesNamedInTheSettings();
    void settingsReachTheProgramsDriver();
    void namedDeviceFoundAgainAfterReplugging();
};

void TestLinuxSerialDriver::listsFtdiPortsInOrder()
{
    FakeDevices devices;
    devices.addPort(10, "0403", "FT10", "Receiver B", 2, 5);
    devices.addPort(0, "067b", "OTHER", "Another converter", 1, 2);
    devices.addPort(2, "0403", "FT2", "Receiver A", 1, 3, "480");
    auto driver = devices.driver();

    // Starts at 99 so the comparison proves deviceCount overwrites the value rather than leaving
    // it.
    quint32 count = 99;
    QCOMPARE(driver->deviceCount(count), int(ReceiverStatus::Ok));
    // Only the two ports with vendor 0403 count; the 067b converter is skipped.
    QCOMPARE(count, 2u);
    // ttyUSB2 comes before ttyUSB10, so ports are ordered by number; plain string order would put
    // ttyUSB10 first.
    QCOMPARE(driver->devicePath(0), devices.devRoot() + "/ttyUSB2");
    QCOMPARE(driver->devicePath(1), devices.devRoot() + "/ttyUSB10");

    ReceiverDeviceInfo info;
    QCOMPARE(driver->deviceInfo(0, info), int(ReceiverStatus::Ok));
    QCOMPARE(info.serialNumber, QByteArray("FT2"));
    QCOMPARE(info.description, QByteArray("Receiver A"));
    // The id packs vendor 0x0403 into the high 16 bits and product 0x6001 into the low 16.
    QCOMPARE(info.id, 0x04036001u);
    QCOMPARE(info.type, 0x6001u);
    // Bus 1 and device 3 give locationId 259.
    QCOMPARE(info.locationId, (1u << 8) | 3u);
    QCOMPARE(info.flags, ReceiverDeviceInfo::kHighSpeedFlag);
    QCOMPARE(driver->deviceInfo(1, info), int(ReceiverStatus::Ok));
    QCOMPARE(info.serialNumber, QByteArray("FT10"));
    QCOMPARE(info.flags, 0u);
    QCOMPARE(driver->deviceInfo(2, info), int(ReceiverStatus::DeviceNotFound));

    // A sysfs root that does not exist is not an error; it simply yields no devices.
    LinuxSerialDriver nothing(devices.sysRoot() + "/missing", devices.devRoot());
    QCOMPARE(nothing.deviceCount(count), int(ReceiverStatus::Ok));
    QCOMPARE(count, 0u);
}

void TestLinuxSerialDriver::linkOverPseudoTerminal()
{
    // The receiver withholds the link status for two requests, so the connection only succeeds if
    // it keeps asking past the first two replies.
    ScriptedReceiver receiver(2);
    QVERIFY2(receiver.server().start(), qPrintable(receiver.server().errorString()));
    FakeDevices devices;
    devices.addPort(0, "0403", "FT0", "Receiver", 1, 2);
    devices.plug(0, receiver.server().devicePath());

    SerialConnection link(devices.driver(), Clock::system());
    QVERIFY2(link.isConnected(), qPrintable(link.getErrorMessage()));
    QCOMPARE(link.getNumberOfSensors(), 2u);
    QVERIFY(link.hasSensorControls());
    QCOMPARE(link.getProbeType(), 1);
    QCOMPARE(
        countLogLines(QRegularExpression("^Device 0: .*serial \"FT0\", description \"Receiver\"")),
        1);

    // Reads back the settings the driver put on the terminal: 115200 baud, 8 data bits, one stop
    // bit, no parity, no flow control, and raw input and output. Without raw mode, the XON/XOFF
    // and CR/LF bytes of the sensor reply would be altered.
    termios line{};
    QVERIFY(receiver.server().lineSettings(line));
    QCOMPARE(cfgetospeed(&line), speed_t(B115200));
    QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(line.c_cflag & (CSTOPB | PARENB | CRTSCTS), tcflag_t(0));
    QCOMPARE(line.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
    QCOMPARE(line.c_iflag & (IXON | IXOFF | ICRNL), tcflag_t(0));
    QCOMPARE(line.c_oflag & OPOST, tcflag_t(0));

    QCOMPARE(link.getSensorValues(), (std::vector<int>{0x1113, 0x0D0A, 0x91}));
    QCOMPARE(link.getBatteryLevel(), 42);
    QCOMPARE(link.getSensorMin(), 0.f);
    QCOMPARE(link.getSensorMax(), 4000.f);
}

void TestLinuxSerialDriver::unopenableDevice_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    // A path that does not exist and a regular file that is not a terminal both report
    // DeviceNotFound; only an unreadable file gives PermissionDenied.
    QTest::newRow("device file gone")
        << "/nonexistent/ttyUSB0" << int(ReceiverStatus::DeviceNotFound);
    QTest::newRow("not a terminal") << "file" << int(ReceiverStatus::DeviceNotFound);
    QTest::newRow("no permission") << "locked file" << int(ReceiverStatus::PermissionDenied);
}

void TestLinuxSerialDriver::unopenableDevice()
{
    QFETCH(QString, target);
    QFETCH(int, status);
    FakeDevices devices;
    devices.addPort(0, "0403", "FT0", "Receiver", 1, 2);
    if (target.endsWith("file")) {
        const bool locked = target.startsWith("locked");
        // Root ignores file mode bits, so the open would succeed and the row would prove nothing.
        if (locked && ::geteuid() == 0)
            QSKIP("file permissions do not hold for root");
        target = appDir() + "/plain-file";
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (locked)
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
    }
    devices.plug(0, target);
    SerialConnection link(devices.driver(), std::make_shared<VirtualClock>());
    QVERIFY(!link.isConnected());
    QCOMPARE(link.getErrorMessage(),
             QString("Could not open device 0. Error:Status: %1").arg(status));
}

void TestLinuxSerialDriver::busyWhileALinkHoldsIt()
{
    // The sender takes a while to link up, so the first link is still being
    // set up on its thread while a second one tries the device.
    ScriptedReceiver receiver(5);
    QVERIFY(receiver.server().start());
    FakeDevices devices;
    devices.addPort(0, "0403", "FT0", "Receiver", 1, 2);
    devices.plug(0, receiver.server().devicePath());

    OpenConnectionThread thread([&devices] {
        return std::make_unique<SerialConnection>(devices.driver(), Clock::system());
    });
    QVERIFY(thread.connection() == nullptr);
    thread.start();
    // Joins the thread even when a check below returns early, because its lambda refers to
    // devices, which must outlive it.
    const auto joinThread = qScopeGuard([&thread] { thread.wait(); });
    // Waits until the server has seen a request, which shows the first connection already holds
    // the device open.
    QTRY_VERIFY_WITH_TIMEOUT(receiver.server().requests() >= 1, 5000);
    QVERIFY(thread.isRunning());
    {
        SerialConnection second(devices.driver(), std::make_shared<VirtualClock>());
        QVERIFY(!second.isConnected());
        QCOMPARE(second.getErrorMessage(), QString("Could not open device 0. Error:Status: %1")
                                               .arg(int(ReceiverStatus::DeviceBusy)));
    }
    QVERIFY(thread.wait(10000));
    // Exactly one such log line appears, so the failed second connection produced none.
    QCOMPARE(countLogLines(QRegularExpression("^PConnection: SerialConnection\\(0x[0-9a-f]+\\)$")),
             1);

    // The window that asked for the link was closed meanwhile: it destroys the
    // finished link, which frees the device for the next window.
    std::unique_ptr<SerialConnection> first = thread.takeConnection();
    QVERIFY(first && first->isConnected());
    QVERIFY(thread.connection() == nullptr);
    first.reset();
    // Opening succeeds only because resetting the first link released the device.
    SerialConnection next(devices.driver(), Clock::system());
    QVERIFY2(next.isConnected(), qPrintable(next.getErrorMessage()));
}

void TestLinuxSerialDriver::receiverUnpluggedAndPluggedInAgain()
{
    ScriptedReceiver receiver;
    QVERIFY(receiver.server().start());
    FakeDevices devices;
    devices.addPort(0, "0403", "FT0", "Receiver", 1, 2);
    devices.plug(0, receiver.server().devicePath());
    SerialConnection link(devices.driver(), Clock::system());
    QVERIFY(link.isConnected());
    QCOMPARE(link.serialNumber(), QByteArray("FT0"));
    QVERIFY(!link.isDeviceLost());

    // Unplugged: the terminal closes under the open link and the device file
    // goes. Zeros, and a status byte without the link bit, and the link knows
    // the device is gone.
    receiver.server().stop();
    QVERIFY(QFile::remove(devices.devFile(0)));
    // With the terminal gone, readings come back as zeros for both sensors and the status value;
    // the connection still reports itself connected but flags the device as lost.
    QCOMPARE(link.getSensorValues(), (std::vector<int>{0, 0, 0}));
    QCOMPARE(link.getBatteryLevel(), 0);
    QVERIFY(link.isConnected());
    QVERIFY(link.isDeviceLost());
    QVERIFY(!link.reopen()); // nothing there yet

    // Plugged in again under a new terminal. Another receiver that turns up
    // first is not taken for it.
    QVERIFY(receiver.server().start());
    // ttyUSB1 carries serial FT1, so reopen refuses it even though it now leads to the receiver's
    // terminal.
    devices.addPort(1, "0403", "FT1", "Other receiver", 1, 3);
    devices.plug(1, receiver.server().devicePath());
    QVERIFY(!link.reopen());
    QVERIFY(link.isDeviceLost());
    QFile::remove(devices.devFile(1));
    // Once ttyUSB1 is removed and ttyUSB0 leads to the restarted terminal, reopen finds FT0 again
    // as device 0, as the log line confirms.
    devices.plug(0, receiver.server().devicePath());
    QVERIFY(link.reopen());
    QVERIFY(!link.isDeviceLost());
    QCOMPARE(link.getSensorValues(), (std::vector<int>{0x1113, 0x0D0A, 0x91}));
    QCOMPARE(countLogLines(QRegularExpression("^Receiver FT0 reopened as device 0$")), 1);
}

void TestLinuxSerialDriver::receiverSimTool()
{
    // The tool keeps the fake device file pointing at its terminal.
    FakeDevices devices;
    devices.addPort(0, "0403", "DEMO", "Receiver", 1, 2);
    QProcess tool;
    // Starts the simulator with three sensors and probe type 2, and makes it keep the fake ttyUSB0
    // linked to its terminal. It prints the terminal path as its first line of output.
    tool.start(
        QStringLiteral(B3D_APP_DIR "/receiver-sim"),
        {"--sensors", "3", "--sensor-controls", "--probe-type", "2", "--link", devices.devFile(0)});
    QVERIFY2(tool.waitForStarted(5000), qPrintable(tool.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(tool.canReadLine(), 5000);
    const QString path = QString::fromLocal8Bit(tool.readLine()).trimmed();
    QVERIFY2(path.startsWith("/dev/pts/"), qPrintable(path));
    QCOMPARE(QFileInfo(devices.devFile(0)).symLinkTarget(), path);
    {
        SerialConnection link(devices.driver(), Clock::system());
        QVERIFY2(link.isConnected(), qPrintable(link.getErrorMessage()));
        QCOMPARE(link.getNumberOfSensors(), 3u);
        QVERIFY(link.hasSensorControls());
        QCOMPARE(link.getProbeType(), 2);
        // The first frames come before any drop of the link.
        const std::vector<int> frame = link.getSensorValues();
        // Three sensors plus the trailing status value make four entries.
        QCOMPARE(frame.size(), size_t(4));
        QVERIFY(frame[3] & SerialConnection::kLinkBit);
        QCOMPARE(link.getSensorMax(), 4000.f);

        // Unplugged and plugged in again by signal: the walk goes on.
        ::kill(pid_t(tool.processId()), SIGUSR1);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(devices.devFile(0)).symLinkTarget().isEmpty(), 5000);
        QCOMPARE(link.getSensorValues(), (std::vector<int>{0, 0, 0, 0}));
        QVERIFY(link.isDeviceLost());
        ::kill(pid_t(tool.processId()), SIGUSR2);
        QTRY_VERIFY_WITH_TIMEOUT(tool.canReadLine(), 5000);
        const QString again = QString::fromLocal8Bit(tool.readLine()).trimmed();
        QVERIFY2(again.startsWith("/dev/pts/"), qPrintable(again));
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(devices.devFile(0)).symLinkTarget(), again, 5000);
        QVERIFY(link.reopen());
        QVERIFY(link.getSensorValues()[3] & SerialConnection::kLinkBit);
    }
    // The link is closed at the end of the block above, so the tool is stopped with no connection
    // open. It must exit normally with code 0 and report its request tally on stderr.
    tool.terminate();
    QVERIFY(tool.waitForFinished(5000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY(tool.readAllStandardError().contains("requests answered"));
}

// Device files the user names follow the FTDI receivers, each device once,
// and the GPS receiver is left out under whatever name it is given.
void TestLinuxSerialDriver::devicesNamedInTheSettings()
{
    PtyReceiverServer first([](unsigned char) { return QByteArray(); });
    PtyReceiverServer second([](unsigned char) { return QByteArray(); });
    PtyReceiverServer gps([](unsigned char) { return QByteArray(); });
    QVERIFY(first.start() && second.start() && gps.start());
    FakeDevices devices;
    devices.addPort(0, "0403", "FT0", "Receiver", 1, 2);
    devices.plug(0, first.devicePath());
    const QString acm = devices.addAcmDevice(0, "2341", "ACM0", "Other receiver");
    const QString gpsLink = appDir() + "/gps";
    QVERIFY(QFile::link(gps.devicePath(), gpsLink));

    // Of five named files, the nonexistent one is dropped, first is dropped because ttyUSB0
    // already leads to it, and gps is dropped because the avoided gpsLink resolves to the same
    // terminal. That leaves ttyUSB0, second and the ACM file.
    auto driver = devices.driver(
        {second.devicePath(), "/nonexistent/ttyACM9", first.devicePath(), acm, gps.devicePath()},
        {gpsLink});
    quint32 count = 0;
    QCOMPARE(driver->deviceCount(count), int(ReceiverStatus::Ok));
    QCOMPARE(count, 3u);
    QCOMPARE(driver->devicePath(0), devices.devRoot() + "/ttyUSB0");
    QCOMPARE(driver->devicePath(1), second.devicePath());
    QCOMPARE(driver->devicePath(2), acm);
    ReceiverDeviceInfo info;
    QCOMPARE(driver->deviceInfo(1, info), int(ReceiverStatus::Ok));
    // A named device without sysfs data is described by its own path, uses the last 15 bytes of
    // that path as its serial number, and has id 0.
    QCOMPARE(info.description, QFile::encodeName(second.devicePath()));
    QCOMPARE(info.serialNumber, QFile::encodeName(second.devicePath()).right(15));
    QCOMPARE(info.id, 0u);
    QCOMPARE(driver->deviceInfo(2, info), int(ReceiverStatus::Ok));
    QCOMPARE(info.description, QByteArray("Other receiver"));
    QCOMPARE(info.serialNumber, QByteArray("ACM0"));
    QCOMPARE(info.id, 0x23410043u);
    // Bus 3 and device 7 of the ACM device give locationId 775.
    QCOMPARE(info.locationId, (3u << 8) | 7u);
    ReceiverDriver::Handle handle = ReceiverDriver::kNoHandle;
    QCOMPARE(driver->open(1, handle), int(ReceiverStatus::Ok));
    QCOMPARE(driver->close(handle), int(ReceiverStatus::Ok));

    // An FTDI converter that is the GPS receiver is not a receiver either.
    auto withoutGps = devices.driver({}, {first.devicePath()});
    QCOMPARE(withoutGps->deviceCount(count), int(ReceiverStatus::Ok));
    QCOMPARE(count, 0u);
    QCOMPARE(countLogLines(QRegularExpression("^Not a receiver .*GPS")), 3);
}

// receiver/devices and the GPS device reach the program's own driver.
void TestLinuxSerialDriver::settingsReachTheProgramsDriver()
{
    // Counts the devices the host itself has, so the checks below only compare against that
    // baseline.
    LinuxSerialDriver hardware;
    quint32 real = 0;
    QCOMPARE(hardware.deviceCount(real), int(ReceiverStatus::Ok));
    PtyReceiverServer added([](unsigned char) { return QByteArray(); });
    QVERIFY(added.start());
    const auto settings = Settings::open();
    const auto count = [] {
        quint32 n = 0;
        ReceiverDriver::createDefault(Clock::system())->deviceCount(n);
        return n;
    };
    QCOMPARE(Settings::gpsDevice(*settings), QString()); // no GPS search yet
    // The nonexistent entry is dropped, so only the pseudo-terminal adds to the count.
    settings->setValue("receiver/devices", QStringList{added.devicePath(), "/nonexistent/tty"});
    settings->sync();
    QCOMPARE(count(), real + 1);
    // Naming the same terminal as the GPS device removes it from the receivers again.
    settings->setValue("GPS/device", added.devicePath());
    settings->sync();
    QCOMPARE(count(), real);
    // Once a GPS search stored a port number, that port is the GPS receiver.
    settings->setValue("GPS/device", QString());
    // Port 3 maps to /dev/ttyS2. Settings::receiverDevices still returns that path, and a single
    // string is read as a one-item list; excluding it is left to the driver.
    settings->setValue("GPS/port", 3);
    settings->setValue("receiver/devices", "/dev/ttyS2");
    settings->sync();
    QCOMPARE(Settings::gpsDevice(*settings), QString("/dev/ttyS2"));
    QCOMPARE(Settings::receiverDevices(*settings), QStringList{"/dev/ttyS2"});
}

// A receiver named in the settings by a link that follows its terminal is
// found again under that name when it comes back on another terminal, even
// when another named receiver has turned up before it in the list.
void TestLinuxSerialDriver::namedDeviceFoundAgainAfterReplugging()
{
    ScriptedReceiver receiver;
    // This server answers only the battery request, with 7, so a battery reading of 42 later shows
    // the original receiver is the one reopened.
    PtyReceiverServer other(
        [](unsigned char request) { return request == 4 ? bytes({7}) : QByteArray(); });
    QVERIFY(receiver.server().start() && other.start());
    FakeDevices devices;
    const QString name = appDir() + "/receiver";
    const QString otherName = appDir() + "/other";
    QVERIFY(QFile::link(receiver.server().devicePath(), name));
    // No sysfs ports exist, so both devices come from the named list. otherName does not exist
    // yet, which leaves name as the only device at first.
    SerialConnection link(devices.driver({otherName, name}), Clock::system());
    QVERIFY2(link.isConnected(), qPrintable(link.getErrorMessage()));

    receiver.server().stop();
    QVERIFY(QFile::remove(name));
    QCOMPARE(link.getBatteryLevel(), 0);
    QVERIFY(link.isDeviceLost());
    // otherName now leads to a live terminal and comes first in the list, yet reopen still refuses
    // it.
    QVERIFY(QFile::link(other.devicePath(), otherName));
    QVERIFY(!link.reopen());
    QVERIFY(receiver.server().start());
    QVERIFY(QFile::link(receiver.server().devicePath(), name));
    QVERIFY(link.reopen());
    QCOMPARE(link.getBatteryLevel(), 42);
}

// Runs the test class without creating a GUI application object.
QTEST_GUILESS_MAIN(TestLinuxSerialDriver)
#include "tst_linuxserialdriver.moc"
