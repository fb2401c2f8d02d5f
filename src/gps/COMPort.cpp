#include "gps/COMPort.h"

#include "common/Settings.h"
#include "gps/NMEAParser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int kReadIntervalMs = 400;
constexpr int kReadTotalMultiplierMs = 1;
constexpr int kReadTotalConstantMs = 1;

void printLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void reportFailedStep(const char* step)
{
    printLine(QByteArray("Error activating GPS: ") + step);
}

// Raw 9600 baud, 8 data bits, no parity, one stop bit, DTR off, no XON/XOFF
// sent on input. Raw mode matters on Linux: a tty in its default mode edits
// lines and turns the sentences' carriage returns into line feeds.
int applySerialSettings(int handle, termios& settings)
{
    cfmakeraw(&settings);
    settings.c_iflag &= ~IXOFF;
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    if (tcsetattr(handle, TCSANOW, &settings) != 0)
        return -1;
    // A device without modem lines (a pseudo-terminal) has no DTR to drop.
    int dtr = TIOCM_DTR;
    if (ioctl(handle, TIOCMBIC, &dtr) != 0 && errno != ENOTTY && errno != EINVAL)
        return -1;
    return 0;
}

} // namespace

COMPort::COMPort(int pollIntervalMs)
    : m_parser(std::make_unique<NMEAParser>()), m_pollTimer(std::make_unique<QTimer>())
{
    connect(m_pollTimer.get(), &QTimer::timeout, this, &COMPort::read);
    m_pollTimer->start(pollIntervalMs);
}

COMPort::~COMPort()
{
    QMutexLocker lock(&m_handleMutex);
    closePort();
}

void COMPort::setPollInterval(int milliseconds)
{
    m_pollTimer->setInterval(milliseconds);
}

int COMPort::pollInterval() const
{
    return m_pollTimer->interval();
}

void COMPort::start(QThread* gpsThread, int port)
{
    moveToThread(gpsThread);
    QMetaObject::invokeMethod(
        this, [this, port] { open(port); }, Qt::QueuedConnection);
}

std::pair<double, double> COMPort::getPosition() const
{
    QMutexLocker lock(&m_positionMutex);
    return {m_latitude, m_longitude};
}

QString COMPort::deviceName(int port, const QString& deviceSetting)
{
    return deviceSetting.isEmpty() ? Settings::serialPortDevice(port) : deviceSetting;
}

void COMPort::open(int port)
{
    QMutexLocker lock(&m_handleMutex);
    closePort();
    m_port = port;

    // Every step is tried even after a failed one; each failure is one line.
    const QString device =
        deviceName(port, Settings::open()->value("GPS/device").toString().trimmed());
    if (!device.isEmpty())
        m_handle = ::open(QFile::encodeName(device).constData(),
                          O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    QString failure;
    if (m_handle < 0) {
        failure = device.isEmpty() ? tr("There is no serial port number %1.").arg(port)
                                   : openFailure(errno);
    } else if (::flock(m_handle, LOCK_EX | LOCK_NB) != 0) {
        // Held by a receiver link or another program. The lock holds for
        // root too, who may open a terminal that another program has made
        // exclusive.
        failure = errno == EWOULDBLOCK ? tr("Another program is using the device.")
                                       : qt_error_string(errno);
        ::close(m_handle);
        m_handle = -1;
    } else {
        ioctl(m_handle, TIOCEXCL); // not shared with other programs
    }
    if (m_handle < 0)
        reportFailedStep("CreateFile");

    m_lastResult = m_handle >= 0 ? tcgetattr(m_handle, &m_settings) : -1;
    if (m_lastResult != 0) {
        if (failure.isEmpty())
            failure = tr("It is not a serial port (%1).").arg(qt_error_string(errno));
        reportFailedStep("GetCommState");
    }
    m_lastResult = m_handle >= 0 ? applySerialSettings(m_handle, m_settings) : -1;
    if (m_lastResult != 0) {
        if (failure.isEmpty())
            failure =
                tr("It is not a serial port that can be set up (%1).").arg(qt_error_string(errno));
        reportFailedStep("SetCommState");
    }

    // A Linux tty keeps no read timeouts: the reader holds them for its open
    // port and applies them in every read.
    Timeouts timeouts;
    m_lastResult = m_handle >= 0 ? 0 : -1;
    if (m_lastResult == 0)
        timeouts = m_timeouts;
    else
        reportFailedStep("GetCommTimeouts");
    timeouts.readInterval = kReadIntervalMs;
    timeouts.readTotalMultiplier = kReadTotalMultiplierMs;
    timeouts.readTotalConstant = kReadTotalConstantMs;
    printLine("Timeout-values:");
    printLine("ReadIntervalTimeout         = " + QByteArray::number(timeouts.readInterval));
    printLine("ReadTotalTimeoutMultiplier  = " + QByteArray::number(timeouts.readTotalMultiplier));
    printLine("ReadTotalTimeoutConstant    = " + QByteArray::number(timeouts.readTotalConstant));
    printLine("WriteTotalTimeoutMultiplier = " + QByteArray::number(timeouts.writeTotalMultiplier));
    printLine("WriteTotalTimeoutConstant   = " + QByteArray::number(timeouts.writeTotalConstant));
    if (m_lastResult == 0)
        m_timeouts = timeouts;
    else
        reportFailedStep("SetCommTimeouts");

    // Set even after failures: polls go on, and the periodic re-open may
    // find the receiver later.
    m_opened = true;
    if (!failure.isEmpty())
        emit openFailed(device, failure);
}

QString COMPort::openFailure(int error)
{
    // The usual causes in the user's words; others as the system puts them.
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return tr("The device does not exist. Is the receiver plugged in?");
    case EACCES:
    case EPERM:
        return tr("No permission to read the device (the user needs to be in the group "
                  "dialout).");
    case EBUSY:
        return tr("Another program is using the device.");
    default:
        return qt_error_string(error);
    }
}

void COMPort::read()
{
    if (!m_opened)
        return;
    printLine("Reading GPS Data");
    QByteArray data;
    {
        QMutexLocker lock(&m_handleMutex);
        data = readBytes();
        waitForNextCharacter();
    }
    const int positions = m_parser->getGPSInfo().positionCount;
    m_parser->parseBuffer(data.constData(), static_cast<unsigned int>(data.size()));
    const GPSInfo& info = m_parser->getGPSInfo();
    {
        QMutexLocker lock(&m_positionMutex);
        m_latitude = info.latitude;
        m_longitude = info.longitude;
    }
    if (info.positionCount != positions)
        emit positionReceived(info.latitude, info.longitude);
    printLine("Values: " + data + "Satelites: " + QByteArray::number(info.satellites) +
              ", Signal Quality: " + QByteArray::number(info.fixQuality) +
              ", lat: " + QByteArray::number(info.latitude, 'g', 6) +
              ", lon: " + QByteArray::number(info.longitude, 'g', 6));

    if (++m_pollCount > kPollsBeforeReopen) {
        close();
        open(m_port);
        m_pollCount = 0;
    }
}

void COMPort::close()
{
    QMutexLocker lock(&m_handleMutex);
    closePort();
}

// Up to kMaxReadBytes; the read ends when the total time of the read has
// passed or, once bytes came, when the line stays quiet for the interval.
QByteArray COMPort::readBytes()
{
    QByteArray data;
    if (m_handle < 0)
        return data;
    const int totalMs =
        m_timeouts.readTotalMultiplier * kMaxReadBytes + m_timeouts.readTotalConstant;
    QElapsedTimer clock;
    clock.start();
    char chunk[kMaxReadBytes];
    while (data.size() < kMaxReadBytes) {
        int waitMs = totalMs - static_cast<int>(clock.elapsed());
        if (waitMs <= 0)
            break;
        if (!data.isEmpty())
            waitMs = std::min(waitMs, m_timeouts.readInterval);
        pollfd request = {m_handle, POLLIN, 0};
        const int ready = ::poll(&request, 1, waitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            break;
        const ssize_t n = ready > 0 ? ::read(m_handle, chunk, kMaxReadBytes - data.size()) : -1;
        if (n > 0) {
            data.append(chunk, static_cast<int>(n));
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        } else {
            // The receiver is gone (unplugged, or its line hung up): drop the
            // port until the periodic re-open finds it again.
            printLine("Error reading GPS: " +
                      (n == 0 ? QByteArray("end of data") : qt_error_string(errno).toLocal8Bit()));
            closePort();
            break;
        }
    }
    return data;
}

// Waits for the receiver's next character, bounded so that a silent receiver
// cannot hold the GPS thread (and with it the end of the search) for good.
void COMPort::waitForNextCharacter()
{
    if (m_handle < 0)
        return;
    pollfd request = {m_handle, POLLIN, 0};
    ::poll(&request, 1, m_timeouts.readInterval);
}

void COMPort::closePort()
{
    if (m_handle < 0)
        return;
    ioctl(m_handle, TIOCNXCL);
    ::close(m_handle);
    m_handle = -1;
}
