/*
 * Runs the GPS reader on a thread of its own. open picks a serial port or a gpsd socket from the
 * stored Config, and each readyRead feeds either the NMEA parser or the gpsd line splitter. Both
 * read paths report byte and sentence counts through noteReceived and hand new positions to
 * publish, which stamps them with the injected clock and emits positionReceived. When a working
 * source fails, sourceLost drops the device and the reopen timer retries every kReopenMs. The
 * mutex guards the fix and the Status, so other threads can call the getters and problem() at any
 * time.
 */
#include "gps/COMPort.h"

#include "gps/GpsdReport.h"
#include "gps/NMEAParser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QMutexLocker>
#include <QSerialPort>
#include <QSettings>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>

#include <sys/file.h>
#include <unistd.h>

namespace {

// A line of gpsd longer than this is dropped (its reports are a few hundred bytes).
constexpr int kMaxGpsdLine = 64 * 1024;
// A short gap after a fix is the receiver's rhythm, not yet a problem.
constexpr qint64 kFixGapMs = 2000;

// Flushes after every line so a message shows at once, even when stdout is a pipe and would
// otherwise be buffered.
void printLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

qint64 steadyMs()
{
    // The function-local static starts on the first call, so the values count from then and only
    // their differences mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// A device path stays one left-to-right run inside right-to-left text.
QString isolated(const QString& text)
{
    // U+2066 opens a left-to-right isolate and U+2069 closes it.
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace

// An empty Clock falls back to steadyMs. The timer is a child, so it moves threads with the
// reader; it runs only after sourceLost starts it.
COMPort::COMPort(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(steadyMs)), m_parser(std::make_unique<NMEAParser>()),
      m_reopenTimer(new QTimer(this))
{
    m_reopenTimer->setInterval(kReopenMs);
    connect(m_reopenTimer, &QTimer::timeout, this, &COMPort::tryReopen);
}

// The open source is a child and closes with it.
COMPort::~COMPort() = default;

COMPort::Config COMPort::configFromSettings(const QSettings& settings)
{
    Config config;
    config.source =
        settings.value("GPS/source").toString() == "gpsd" ? Source::Gpsd : Source::Serial;
    config.port = settings.value("GPS/port", 3).toInt();
    config.device = deviceName(config.port, settings.value("GPS/device").toString().trimmed());
    config.gpsdPort = quint16(settings.value("GPS/gpsdport", int(kGpsdDefaultPort)).toUInt());
    return config;
}

QString COMPort::deviceName(int port, const QString& deviceSetting)
{
    if (!deviceSetting.isEmpty())
        return deviceSetting;
    // Port 3 gives "/dev/ttyS2", and port 0 or 17 gives an empty name, which openSerial turns into
    // "no serial port number".
    return port >= 1 && port <= 16 ? QString("/dev/ttyS%1").arg(port - 1) : QString();
}

void COMPort::start(QThread* gpsThread, const Config& config)
{
    {
        // sourceName reads the config under this lock from other threads.
        QMutexLocker lock(&m_mutex);
        m_config = config;
    }
    // The move comes before the queued call, so open is delivered by gpsThread's event loop and
    // runs there.
    if (thread() != gpsThread)
        moveToThread(gpsThread);
    QMetaObject::invokeMethod(this, &COMPort::open, Qt::QueuedConnection);
}

void COMPort::stop()
{
    // On the reader's own thread a blocking queued call would deadlock, and on a stopped thread it
    // would never return, so close runs directly.
    if (thread() == QThread::currentThread() || !thread()->isRunning())
        close();
    else
        QMetaObject::invokeMethod(this, &COMPort::close, Qt::BlockingQueuedConnection);
}

void COMPort::open()
{
    // close first drops any earlier device, file lock, parser state and fix. The fresh Status
    // makes openedMs the start of problem()'s grace period.
    close();
    {
        QMutexLocker lock(&m_mutex);
        m_status = Status();
        m_status.started = true;
        m_status.openedMs = m_clock();
    }
    if (m_config.source == Source::Gpsd) {
        // Its answer, or its failure, comes later.
        openGpsd();
        return;
    }
    QString failure;
    if (openSerial(failure))
        return;
    printLine("Error activating GPS: " + failure.toLocal8Bit());
    emit openFailed(m_config.device.isEmpty() ? QString() : isolated(m_config.device), failure);
}

void COMPort::close()
{
    // Signals are cut before the device closes, so no read or error slot of this reader runs
    // during teardown. The lock is released while the handle is still valid.
    m_reopenTimer->stop();
    if (m_device) {
        m_device->disconnect(this);
        if (m_lockedHandle >= 0)
            ::flock(m_lockedHandle, LOCK_UN);
        m_lockedHandle = -1;
        m_device->close();
        delete m_device;
        m_device = nullptr;
    }
    m_gpsdLine.clear();
    // What was read before belongs to the past: a later start begins afresh.
    m_parser = std::make_unique<NMEAParser>();
    QMutexLocker lock(&m_mutex);
    m_fix.reset();
    m_status.started = false;
}

bool COMPort::openSerial(QString& failure)
{
    const QString device = m_config.device;
    // The checks run from the cheapest to the most telling, so the user gets the most specific
    // reason.
    if (device.isEmpty()) {
        failure = tr("There is no serial port number %1.").arg(m_config.port);
        return false;
    }
    if (!QFileInfo::exists(device)) {
        failure = tr("The device does not exist. Is the receiver plugged in?");
        return false;
    }
    auto port = std::make_unique<QSerialPort>(device);
    if (!port->open(QIODevice::ReadOnly)) {
        // A permission error on a file the user can read means the open was refused for another
        // reason, reported as the device being in use.
        if (port->error() == QSerialPort::DeviceNotFoundError)
            failure = tr("The device does not exist. Is the receiver plugged in?");
        else if (port->error() == QSerialPort::PermissionError &&
                 ::access(QFile::encodeName(device).constData(), R_OK) != 0)
            failure = tr("No permission to read the device (the user needs to be in the group "
                         "dialout).");
        else if (port->error() == QSerialPort::PermissionError)
            failure = tr("Another program is using the device.");
        else
            failure =
                tr("It is not a serial port that can be set up (%1).").arg(port->errorString());
        return false;
    }
    // Held by the probe's receiver link or another program: the lock holds
    // for root too, who gets past an exclusive terminal.
    if (::flock(port->handle(), LOCK_EX | LOCK_NB) != 0) {
        failure = tr("Another program is using the device.");
        return false;
    }
    m_lockedHandle = port->handle();
    port->setBaudRate(QSerialPort::Baud9600);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    // A line without modem lines (a pseudo-terminal) has no DTR to drop.
    port->setDataTerminalReady(false);
    // Errors left by the setup calls are cleared before errorOccurred is connected, so they cannot
    // trigger sourceLost.
    port->clearError();
    // Ownership passes from the unique_ptr to this reader as Qt parent.
    QSerialPort* opened = port.release();
    opened->setParent(this);
    m_device = opened;
    connect(opened, &QSerialPort::readyRead, this, &COMPort::readSerial);
    connect(opened, &QSerialPort::errorOccurred, this,
            [this, opened](QSerialPort::SerialPortError error) {
                // Only a vanished device or a failed read counts as a lost source; other serial
                // errors are ignored.
                if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
                    sourceLost(opened->errorString());
            });
    // Bytes that waited in the line before the open are read at once.
    QMetaObject::invokeMethod(this, &COMPort::readSerial, Qt::QueuedConnection);
    return true;
}

// Always returns true: the outcome arrives later through the socket's signals.
bool COMPort::openGpsd()
{
    auto* socket = new QTcpSocket(this);
    m_device = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        m_reopenTimer->stop();
        // Asks gpsd to stream JSON reports, which readGpsd splits into lines.
        socket->write("?WATCH={\"enable\":true,\"json\":true};\n");
    });
    connect(socket, &QTcpSocket::readyRead, this, &COMPort::readGpsd);
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        const QString reason = socket->errorString();
        // Bytes received, or a running reopen timer, mark a source that had worked. Such a failure
        // goes to sourceLost and keeps retrying; a failure on the first attempt is reported once
        // through openFailed.
        const bool wasConnected = status().bytes > 0 || m_reopenTimer->isActive();
        if (wasConnected) {
            sourceLost(reason);
            return;
        }
        printLine("Error activating GPS: " + reason.toLocal8Bit());
        emit openFailed(
            sourceName(),
            tr("gpsd does not answer on port %1 (%2).").arg(m_config.gpsdPort).arg(reason));
    });
    socket->connectToHost(QHostAddress::LocalHost, m_config.gpsdPort, QIODevice::ReadWrite);
    return true;
}

void COMPort::readSerial()
{
    if (!m_device)
        return;
    const QByteArray data = m_device->readAll();
    if (data.isEmpty())
        return;
    // The copy taken before parsing gives this chunk's counts as differences: for example,
    // sentenceCount going from 40 to 43 notes 3 sentences.
    const GPSInfo before = m_parser->getGPSInfo();
    m_parser->parseBuffer(data.constData(), static_cast<unsigned int>(data.size()));
    const GPSInfo& info = m_parser->getGPSInfo();
    noteReceived(data.size(), info.sentenceCount - before.sentenceCount,
                 info.voidCount - before.voidCount);
    {
        QMutexLocker lock(&m_mutex);
        m_status.satellites = info.satellites;
        m_status.quality = info.fixQuality;
    }
    // Without a new valid fix, only satellites and quality are updated.
    if (info.positionCount == before.positionCount)
        return;
    // Only the newest of the fixes that came together is kept.
    GpsFix fix;
    fix.latitude = info.latitude;
    fix.longitude = info.longitude;
    fix.timeMs = info.fixTimeMs;
    fix.date = info.fixDate;
    fix.quality = info.fixQuality;
    fix.satellites = info.satellites;
    publish(fix);
}

void COMPort::readGpsd()
{
    if (!m_device)
        return;
    const QByteArray data = m_device->readAll();
    int reports = 0;
    int voids = 0;
    std::optional<GpsFix> newest;
    int start = 0;
    // A chunk is split at newlines and any unfinished tail is carried in m_gpsdLine. For example,
    // "A\nBC" parses "A" and keeps "BC", and a later "D\n" completes "BCD".
    for (int end = data.indexOf('\n'); end >= 0; end = data.indexOf('\n', start)) {
        m_gpsdLine += data.mid(start, end - start);
        start = end + 1;
        const GpsdReport report = GpsdReport::parse(m_gpsdLine);
        m_gpsdLine.clear();
        // A sky report without a satellite count (-1) leaves the last count in place.
        if (report.kind == GpsdReport::Kind::Sky && report.satellitesUsed >= 0) {
            QMutexLocker lock(&m_mutex);
            m_status.satellites = report.satellitesUsed;
        } else if (report.kind == GpsdReport::Kind::Position) {
            ++reports;
            QMutexLocker lock(&m_mutex);
            m_status.quality = report.mode;
            // A position report without a fix is counted as void. Of several fixes in one chunk,
            // only the last is kept.
            if (report.fix)
                newest = report.fix;
            else
                ++voids;
        }
    }
    m_gpsdLine += data.mid(start);
    // A line without end is no report: dropped rather than kept growing.
    if (m_gpsdLine.size() > kMaxGpsdLine)
        m_gpsdLine.clear();
    noteReceived(data.size(), reports, voids);
    if (newest) {
        // status() takes the mutex itself, so it is called outside any lock. It gives the
        // satellites of the latest sky report.
        newest->satellites = status().satellites;
        publish(*newest);
    }
}

void COMPort::noteReceived(qint64 bytes, int sentences, int voids)
{
    // The clock is read before locking, so the critical section stays short.
    const qint64 now = m_clock();
    QMutexLocker lock(&m_mutex);
    m_status.bytes += bytes;
    m_status.lastByteMs = now;
    m_status.sentences += sentences;
    m_status.voids += voids;
    // lastSentenceMs moves only with recognised sentences. That separates "bytes but no sentences"
    // from "no bytes" in problem().
    if (sentences > 0)
        m_status.lastSentenceMs = now;
}

void COMPort::publish(const GpsFix& fix)
{
    GpsFix stamped = fix;
    // receivedMs is on the same clock that currentFix and problem() compare it with.
    stamped.receivedMs = m_clock();
    {
        QMutexLocker lock(&m_mutex);
        m_fix = stamped;
    }
    // The signal is emitted after unlocking, so a directly connected slot may call getPosition
    // without locking the non-recursive mutex twice.
    emit positionReceived(stamped.latitude, stamped.longitude);
}

void COMPort::sourceLost(const QString& reason)
{
    // A second error after the device is gone is ignored, so the reopen timer is started once.
    if (!m_device)
        return;
    printLine("Error reading GPS: " + reason.toLocal8Bit());
    m_device->disconnect(this);
    if (m_lockedHandle >= 0)
        ::flock(m_lockedHandle, LOCK_UN);
    m_lockedHandle = -1;
    m_device->close();
    // Deleted later: this runs inside one of the device's own signals.
    m_device->deleteLater();
    m_device = nullptr;
    // The fix and Status are kept; the fix ages out of currentFix after kMaxFixAgeMs.
    m_reopenTimer->start();
}

void COMPort::tryReopen()
{
    // An attempt still pending (a gpsd socket not yet connected) is not replaced.
    if (m_device)
        return;
    if (m_config.source == Source::Gpsd) {
        openGpsd();
        return;
    }
    QString failure;
    // A serial failure is not reported again; the timer keeps trying every kReopenMs. For gpsd,
    // the connected handler stops the timer.
    if (openSerial(failure))
        m_reopenTimer->stop();
}

std::pair<double, double> COMPort::getPosition() const
{
    const std::optional<GpsFix> fix = currentFix();
    // (0, 0) stands for no current fix.
    return fix ? std::make_pair(fix->latitude, fix->longitude) : std::make_pair(0.0, 0.0);
}

std::optional<GpsFix> COMPort::currentFix() const
{
    const qint64 now = m_clock();
    QMutexLocker lock(&m_mutex);
    // A fix received at 5000 ms is returned up to 6000 ms and dropped from 6001 ms on. latestFix
    // ignores this age check.
    if (m_fix && now - m_fix->receivedMs <= kMaxFixAgeMs)
        return m_fix;
    return std::nullopt;
}

std::optional<GpsFix> COMPort::latestFix() const
{
    QMutexLocker lock(&m_mutex);
    return m_fix;
}

COMPort::Status COMPort::status() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

QString COMPort::sourceName() const
{
    // Takes the mutex, so it must not be called while it is held.
    QMutexLocker lock(&m_mutex);
    if (m_config.source == Source::Gpsd)
        return tr("gpsd on this computer");
    return tr("GPS receiver on %1").arg(isolated(m_config.device));
}

QString COMPort::problem() const
{
    const qint64 now = m_clock();
    // sourceName locks the mutex itself, so it is called before the lock below.
    const QString source = sourceName();
    QMutexLocker lock(&m_mutex);
    const Status& s = m_status;
    // Checks run in order. With the source opened at 0, nothing is said before 10000 ms. At 12000
    // ms a fix 1500 ms old still means no problem. A sentence 3 s ago gives "no fix yet". Bytes
    // only give "wrong speed" (serial only). Otherwise the source sends nothing.
    if (!s.started || now - s.openedMs < kSilenceMs)
        return {};
    if (m_fix && now - m_fix->receivedMs <= kFixGapMs)
        return {};
    const bool gpsd = m_config.source == Source::Gpsd;
    if (s.lastSentenceMs >= 0 && now - s.lastSentenceMs < kSilenceMs) {
        const QString satellites = s.satellites == 1
                                       ? tr("1 satellite")
                                       : tr("%1 satellites").arg(QLocale().toString(s.satellites));
        return tr("%1 sends data, but no position yet (no fix, %2).").arg(source, satellites);
    }
    if (s.lastByteMs >= 0 && now - s.lastByteMs < kSilenceMs && !gpsd)
        return tr("%1 sends no NMEA sentences: wrong speed?").arg(source);
    if (gpsd)
        return tr("%1 sends no positions: is a GPS receiver connected to it?").arg(source);
    return tr("%1 sends nothing: is it switched on and connected?").arg(source);
}
