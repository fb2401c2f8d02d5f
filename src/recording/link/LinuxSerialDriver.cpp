/*
 * Lists receivers found through sysfs plus device files named by the user, then opens, configures,
 * reads and writes them as raw nonblocking terminals. deviceCount() runs scan(), which takes USB
 * serial ports whose USB device carries kFtdiVendor, appends the named files that exist, and drops
 * any that resolve to an avoided file or to one already listed. The result is kept in m_devices,
 * so deviceInfo(), devicePath() and open() take indices into the last scan. open() maps a new
 * handle in m_open to a file descriptor and path; every other call looks the handle up there, and
 * close() or the destructor removes it.
 */
#include "recording/link/LinuxSerialDriver.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr const char* kFtdiVendor = "0403";
constexpr int kWriteTimeoutMs = 1000;

// Returns the attribute file's contents with whitespace and newline trimmed, or an empty array
// when it cannot be opened; callers treat empty as absent, so an empty idVendor fails the vendor
// match.
QByteArray readAttribute(const QDir& dir, const char* name)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().trimmed();
}

// The file a device name leads to, links resolved; the name itself when it
// leads nowhere.
QString realPath(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

ReceiverDeviceInfo usbInfo(const QDir& usb)
{
    ReceiverDeviceInfo info;
    // Sysfs writes ids in hex without a prefix, hence base 16; a missing or malformed attribute
    // parses as 0.
    const quint32 vendor = readAttribute(usb, "idVendor").toUInt(nullptr, 16);
    const quint32 product = readAttribute(usb, "idProduct").toUInt(nullptr, 16);
    info.type = product;
    // Example: vendor 0x1234 and product 0x5678 give id 0x12345678.
    info.id = (vendor << 16) | product;
    // Bus and device numbers are decimal in sysfs; bus 2, device 5 gives 0x205.
    info.locationId =
        (readAttribute(usb, "busnum").toUInt() << 8) | readAttribute(usb, "devnum").toUInt();
    // Sysfs gives the speed in Mbit/s; only the exact text 480 sets the flag.
    if (readAttribute(usb, "speed") == "480")
        info.flags |= ReceiverDeviceInfo::kHighSpeedFlag;
    // Cut to the lengths ReceiverDeviceInfo allows, 15 and 63 bytes.
    info.serialNumber = readAttribute(usb, "serial").left(15);
    info.description = readAttribute(usb, "product").left(63);
    return info;
}

// Sorting by this number puts ttyUSB10 after ttyUSB2, where string order would put it before; a
// name without a number gives 0.
int ttyNumber(const QString& name)
{
    return name.mid(int(qstrlen("ttyUSB"))).toInt();
}

// B0 marks a rate with no termios constant, which setBaudRate reports as UnsupportedSetting.
speed_t speedFor(quint32 baud)
{
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    case 460800:
        return B460800;
    case 921600:
        return B921600;
    default:
        return B0;
    }
}

} // namespace

LinuxSerialDriver::LinuxSerialDriver(QString sysfsRoot, QString devRoot, QStringList extraDevices,
                                     QStringList avoidedDevices)
    : m_sysfsRoot(std::move(sysfsRoot)), m_devRoot(std::move(devRoot)),
      m_extraDevices(std::move(extraDevices)), m_avoidedDevices(std::move(avoidedDevices))
{
}

LinuxSerialDriver::~LinuxSerialDriver()
{
    // close() erases the entry it closes, so taking begin() each round empties the map and
    // releases every descriptor.
    while (!m_open.empty())
        close(m_open.begin()->first);
}

// EWOULDBLOCK is what a held flock returns, hence busy; any errno not listed becomes OtherError.
int LinuxSerialDriver::statusFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return ReceiverStatus::DeviceNotFound;
    case EBUSY:
    case EWOULDBLOCK:
        return ReceiverStatus::DeviceBusy;
    case EACCES:
    case EPERM:
    case EROFS:
        return ReceiverStatus::PermissionDenied;
    case EBADF:
        return ReceiverStatus::InvalidHandle;
    case EINVAL:
        return ReceiverStatus::InvalidParameter;
    case EIO:
        return ReceiverStatus::IoError;
    default:
        return ReceiverStatus::OtherError;
    }
}

std::vector<LinuxSerialDriver::Device> LinuxSerialDriver::scan() const
{
    // USB ports come first in ttyUSB number order, then named files in their given order; the pass
    // below keeps the first occurrence, so a named file that is also a found port stays under its
    // ttyUSB name.
    std::vector<Device> devices = scanUsbReceivers();
    for (const QString& path : m_extraDevices)
        if (QFileInfo::exists(path))
            devices.push_back(extraDevice(path));
    // Each device once, and never one to avoid, whatever name leads to it.
    QStringList seen;
    // Avoided files are put into seen before any device, so one check drops them and duplicates
    // alike.
    for (const QString& avoided : m_avoidedDevices)
        seen << realPath(avoided);
    std::vector<Device> listed;
    for (Device& device : devices) {
        // Canonical paths make a symlink and its target count as one device; an unresolvable name
        // is compared as given.
        const QString real = realPath(device.path);
        if (seen.contains(real)) {
            qDebug().noquote() << "Not a receiver (listed before, or the GPS receiver):"
                               << device.path;
            continue;
        }
        seen << real;
        listed.push_back(std::move(device));
    }
    return listed;
}

std::vector<LinuxSerialDriver::Device> LinuxSerialDriver::scanUsbReceivers() const
{
    std::vector<Device> devices;
    const QDir ports(m_sysfsRoot + QStringLiteral("/bus/usb-serial/devices"));
    QStringList names = ports.entryList({QStringLiteral("ttyUSB*")},
                                        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return ttyNumber(a) < ttyNumber(b); });
    for (const QString& name : names) {
        const QDir usb = usbDeviceOf(ports.filePath(name));
        // kFtdiVendor is lower case, hence toLower; a port with no USB device above it reads an
        // empty id and is skipped.
        if (readAttribute(usb, "idVendor").toLower() != kFtdiVendor)
            continue;
        Device device;
        // The device file is taken to have the port's sysfs name under m_devRoot.
        device.path = m_devRoot + "/" + name;
        device.info = usbInfo(usb);
        devices.push_back(device);
    }
    return devices;
}

// A device file named by the user: its USB details when sysfs knows it as a
// USB device, else its name stands for them.
LinuxSerialDriver::Device LinuxSerialDriver::extraDevice(const QString& path) const
{
    Device device;
    device.path = path;
    // The name is resolved first so that a link reaches the tty's sysfs entry under its real name.
    const QString node =
        m_sysfsRoot + "/class/tty/" + QFileInfo(realPath(path)).fileName() + "/device";
    const QDir usb = usbDeviceOf(node);
    // The existence check matters because a missing node gives usbDeviceOf an empty path to climb
    // from; the idVendor check rejects ttys with no USB device above them.
    if (QFileInfo::exists(node) && !readAttribute(usb, "idVendor").isEmpty()) {
        device.info = usbInfo(usb);
    } else {
        // Without a USB serial number the name the user gave stands for one,
        // so that a receiver unplugged and plugged in again is found again
        // under that name (a link that follows a new terminal, say).
        const QByteArray name = QFile::encodeName(path);
        // Example: a name of 40 bytes becomes the whole description and its last 15 bytes the
        // serial number, which stays the same across replugs as long as the name does.
        device.info.description = name.left(63);
        device.info.serialNumber = name.right(15);
    }
    return device;
}

// The USB device above a sysfs node: the port sits below its USB interface,
// which sits below the USB device that carries the vendor id, serial number
// and product name.
QDir LinuxSerialDriver::usbDeviceOf(const QString& node) const
{
    // Climbs one directory at a time until one holds idVendor; it also stops at the sysfs root, at
    // the filesystem root or when cdUp fails, returning wherever it stopped, so callers check
    // idVendor themselves.
    QDir usb(QFileInfo(node).canonicalFilePath());
    const QString root = QFileInfo(m_sysfsRoot).canonicalFilePath();
    while (!QFileInfo::exists(usb.filePath(QStringLiteral("idVendor")))) {
        if (usb.absolutePath() == root || !usb.cdUp() || usb.isRoot())
            break;
    }
    return usb;
}

int LinuxSerialDriver::deviceCount(quint32& count)
{
    // Each count rescans and replaces the list that deviceInfo, devicePath and open index; open
    // handles keep their own path in m_open.
    m_devices = scan();
    count = static_cast<quint32>(m_devices.size());
    return ReceiverStatus::Ok;
}

QString LinuxSerialDriver::devicePath(quint32 index) const
{
    return index < m_devices.size() ? m_devices[index].path : QString();
}

int LinuxSerialDriver::deviceInfo(quint32 index, ReceiverDeviceInfo& info)
{
    if (index >= m_devices.size())
        return ReceiverStatus::DeviceNotFound;
    info = m_devices[index].info;
    // Opened is judged by the path string, so the entry is flagged while any handle on that same
    // path is open.
    for (const auto& opened : m_open)
        if (opened.second.path == m_devices[index].path)
            info.flags |= ReceiverDeviceInfo::kOpenedFlag;
    return ReceiverStatus::Ok;
}

int LinuxSerialDriver::open(quint32 index, Handle& handle)
{
    handle = kNoHandle;
    if (index >= m_devices.size())
        return ReceiverStatus::DeviceNotFound;
    const QByteArray path = QFile::encodeName(m_devices[index].path);
    // O_NONBLOCK keeps open from waiting for carrier and lets read return at once; O_NOCTTY stops
    // the port becoming the controlling terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return statusFromErrno(errno);
    // One link per receiver: a second opener, in this or another process,
    // sees the device busy.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before ::close, which may change errno.
        const int error = errno;
        ::close(fd);
        return statusFromErrno(error);
    }
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        const int error = errno;
        ::close(fd);
        // ENOTTY means the file opened but is no terminal, so it is reported as no such device.
        return error == ENOTTY ? ReceiverStatus::DeviceNotFound : statusFromErrno(error);
    }
    ::ioctl(fd, TIOCEXCL);
    ::cfmakeraw(&tio);
    // CLOCAL ignores modem status lines so the port works without carrier; CREAD enables
    // receiving.
    tio.c_cflag |= CLOCAL | CREAD;
    // No hardware or software flow control, so every byte value passes and writes never wait on a
    // handshake.
    tio.c_cflag &= ~CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With VMIN and VTIME zero, read returns at once with whatever is waiting, as the driver's
    // read promises.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        const int error = errno;
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        return statusFromErrno(error);
    }
    // Bytes from before this link would be taken for a reply.
    ::tcflush(fd, TCIOFLUSH);
    // Handles start at 1 and only grow, so a closed handle is never reused and a stale one fails
    // as InvalidHandle.
    handle = m_nextHandle++;
    m_open[handle] = OpenDevice{fd, m_devices[index].path};
    return ReceiverStatus::Ok;
}

int LinuxSerialDriver::fd(Handle handle) const
{
    const auto it = m_open.find(handle);
    return it == m_open.end() ? -1 : it->second.fd;
}

int LinuxSerialDriver::setBaudRate(Handle handle, quint32 baud)
{
    const int f = fd(handle);
    if (f < 0)
        return ReceiverStatus::InvalidHandle;
    const speed_t speed = speedFor(baud);
    if (speed == B0)
        return ReceiverStatus::UnsupportedSetting;
    termios tio{};
    // Both directions get the same speed; evaluation stops at the first failing call, whose errno
    // gives the status.
    if (::tcgetattr(f, &tio) != 0 || ::cfsetispeed(&tio, speed) != 0 ||
        ::cfsetospeed(&tio, speed) != 0 || ::tcsetattr(f, TCSANOW, &tio) != 0)
        return statusFromErrno(errno);
    return ReceiverStatus::Ok;
}

int LinuxSerialDriver::setLineSettings(Handle handle, int dataBits, int stopBits, Parity parity)
{
    const int f = fd(handle);
    if (f < 0)
        return ReceiverStatus::InvalidHandle;
    tcflag_t size = 0;
    switch (dataBits) {
    case 5:
        size = CS5;
        break;
    case 6:
        size = CS6;
        break;
    case 7:
        size = CS7;
        break;
    case 8:
        size = CS8;
        break;
    default:
        return ReceiverStatus::UnsupportedSetting;
    }
    if (stopBits != 1 && stopBits != 2)
        return ReceiverStatus::UnsupportedSetting;
    termios tio{};
    if (::tcgetattr(f, &tio) != 0)
        return statusFromErrno(errno);
    // Size, stop and parity bits are cleared first so earlier settings do not mix with the new
    // ones; even parity is PARENB alone, odd adds PARODD.
    tio.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD);
    tio.c_cflag |= size;
    if (stopBits == 2)
        tio.c_cflag |= CSTOPB;
    if (parity != NoParity)
        tio.c_cflag |= PARENB | (parity == OddParity ? PARODD : 0);
    if (::tcsetattr(f, TCSANOW, &tio) != 0)
        return statusFromErrno(errno);
    return ReceiverStatus::Ok;
}

int LinuxSerialDriver::write(Handle handle, const unsigned char* data, quint32 size,
                             quint32& written)
{
    written = 0;
    const int f = fd(handle);
    if (f < 0)
        return ReceiverStatus::InvalidHandle;
    // Short writes continue from the offset and EINTR retries; on EAGAIN or a zero return it waits
    // up to kWriteTimeoutMs for room. written counts bytes sent even when an error is returned.
    while (written < size) {
        const ssize_t n = ::write(f, data + written, size - written);
        if (n > 0) {
            written += static_cast<quint32>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return statusFromErrno(errno);
        // The output queue is full: give the device a moment to drain it.
        pollfd p{f, POLLOUT, 0};
        // A timeout, a poll error, or an error or hangup on the port ends the write.
        if (::poll(&p, 1, kWriteTimeoutMs) <= 0 || (p.revents & (POLLERR | POLLHUP)))
            return ReceiverStatus::IoError;
    }
    return ReceiverStatus::Ok;
}

int LinuxSerialDriver::queueStatus(Handle handle, quint32& waiting)
{
    waiting = 0;
    const int f = fd(handle);
    if (f < 0)
        return ReceiverStatus::InvalidHandle;
    int n = 0;
    if (::ioctl(f, FIONREAD, &n) != 0)
        return statusFromErrno(errno);
    // FIONREAD stores an int, clamped at 0 before the unsigned conversion.
    waiting = static_cast<quint32>(std::max(0, n));
    return ReceiverStatus::Ok;
}

int LinuxSerialDriver::read(Handle handle, unsigned char* buffer, quint32 size, quint32& got)
{
    got = 0;
    const int f = fd(handle);
    if (f < 0)
        return ReceiverStatus::InvalidHandle;
    // A zero return or EAGAIN from the nonblocking descriptor ends the loop with Ok, got holding
    // what came, possibly 0.
    while (got < size) {
        const ssize_t n = ::read(f, buffer + got, size - got);
        if (n > 0) {
            got += static_cast<quint32>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno == EAGAIN)
            break;
        return statusFromErrno(errno);
    }
    return ReceiverStatus::Ok;
}

int LinuxSerialDriver::close(Handle handle)
{
    const auto it = m_open.find(handle);
    if (it == m_open.end())
        return ReceiverStatus::InvalidHandle;
    const int f = it->second.fd;
    // The handle is forgotten before closing, so even a failed close leaves it invalid.
    m_open.erase(it);
    // Leave the terminal open to others again, even if another file still
    // keeps it alive.
    ::ioctl(f, TIOCNXCL);
    return ::close(f) == 0 ? ReceiverStatus::Ok : statusFromErrno(errno);
}
