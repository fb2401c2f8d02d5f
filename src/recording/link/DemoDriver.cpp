/*
 * Presents a DemoReceiver as a serial device. demoInUse and demoPlugged are shared by every
 * DemoDriver, so only one driver in the program can hold the device open, and unplugging affects
 * them all. write passes each byte to the receiver and queues the reply bytes with ready times
 * derived from latency, line time and speed. queueStatus and read then release only leading bytes
 * whose time has come. The receiver is created on the first open and kept across close, so the
 * probe position persists.
 */
#include "recording/link/DemoDriver.h"

#include "recording/link/Clock.h"
#include "recording/link/SerialConnection.h"

#include <atomic>

namespace {

// The demo receiver is one device for the whole program, like a real one.
std::atomic<bool> demoInUse{false};
std::atomic<bool> demoPlugged{true};

constexpr quint32 kReceiverBaud = 115200;

} // namespace

DemoDriver::DemoDriver(std::shared_ptr<Clock> clock, DemoOptions options, unsigned seed)
    : m_clock(std::move(clock)), m_options(options), m_seed(seed)
{
}

std::unique_ptr<SerialConnection> DemoDriver::connect(std::shared_ptr<Clock> clock,
                                                      DemoOptions options)
{
    auto driver = std::make_unique<DemoDriver>(clock, options);
    return std::make_unique<SerialConnection>(std::move(driver), std::move(clock));
}

DemoDriver::~DemoDriver()
{
    close(kHandle);
}

void DemoDriver::setPlugged(bool plugged)
{
    demoPlugged = plugged;
}

int DemoDriver::timeScale(Handle handle) const
{
    // Reports the receiver's speed only while the handle is open.
    return isOpen(handle) && m_receiver ? m_receiver->options().speed : 1;
}

int DemoDriver::usable(Handle handle) const
{
    if (!isOpen(handle))
        return ReceiverStatus::InvalidHandle;
    // Callers treat any non-zero result from this as failure and return it unchanged.
    return demoPlugged ? ReceiverStatus::Ok : ReceiverStatus::IoError;
}

int DemoDriver::deviceCount(quint32& count)
{
    count = demoPlugged ? 1 : 0;
    return ReceiverStatus::Ok;
}

int DemoDriver::deviceInfo(quint32 index, ReceiverDeviceInfo& info)
{
    if (index != 0 || !demoPlugged)
        return ReceiverStatus::DeviceNotFound;
    info = ReceiverDeviceInfo();
    info.flags = m_open ? ReceiverDeviceInfo::kOpenedFlag : 0;
    info.serialNumber = "DEMO0001";
    info.description = "Demo receiver";
    return ReceiverStatus::Ok;
}

int DemoDriver::open(quint32 index, Handle& handle)
{
    handle = kNoHandle;
    if (index != 0 || !demoPlugged)
        return ReceiverStatus::DeviceNotFound;
    bool expected = false;
    // Atomically claims the program-wide flag. Any second open gets DeviceBusy, including one from
    // the same driver while it is still open.
    if (!demoInUse.compare_exchange_strong(expected, true))
        return ReceiverStatus::DeviceBusy;
    if (!m_receiver)
        m_receiver = std::make_unique<DemoReceiver>(m_clock, m_options, m_seed);
    m_open = true;
    m_pending.clear();
    // Every open resets the line to 9600 baud 8N1, so a link must select 115200 again before the
    // receiver answers.
    m_baud = 9600;
    m_line8N1 = true;
    handle = kHandle;
    return ReceiverStatus::Ok;
}

int DemoDriver::setBaudRate(Handle handle, quint32 baud)
{
    if (const int status = usable(handle))
        return status;
    if (baud == 0)
        return ReceiverStatus::UnsupportedSetting;
    m_baud = baud;
    return ReceiverStatus::Ok;
}

int DemoDriver::setLineSettings(Handle handle, int dataBits, int stopBits, Parity parity)
{
    if (const int status = usable(handle))
        return status;
    if (dataBits < 5 || dataBits > 8 || stopBits < 1 || stopBits > 2)
        return ReceiverStatus::UnsupportedSetting;
    m_line8N1 = dataBits == 8 && stopBits == 1 && parity == NoParity;
    return ReceiverStatus::Ok;
}

int DemoDriver::write(Handle handle, const unsigned char* data, quint32 size, quint32& written)
{
    written = 0;
    if (const int status = usable(handle))
        return status;
    for (quint32 i = 0; i < size; ++i) {
        // A receiver on other line settings hears only noise.
        const QByteArray reply =
            m_baud == kReceiverBaud && m_line8N1 ? m_receiver->answer(data[i]) : QByteArray();
        // A receiver walked faster answers as much faster.
        const qint64 speed = m_receiver ? m_receiver->options().speed : 1;
        const qint64 now = m_clock->now();
        for (int b = 0; b < reply.size(); ++b) {
            // Ten bits per byte on the line.
            const qint64 lineMs = ((b + 1) * 10 * 1000 + kReceiverBaud - 1) / kReceiverBaud;
            m_pending.push_back(
                {now + (kLatencyMs + lineMs) / speed, static_cast<unsigned char>(reply[b])});
        }
        ++written;
    }
    return ReceiverStatus::Ok;
}

quint32 DemoDriver::readyBytes() const
{
    const qint64 now = m_clock->now();
    quint32 n = 0;
    // Counts queued bytes from the front and stops at the first one not yet due.
    for (const PendingByte& b : m_pending) {
        if (b.readyAt > now)
            break;
        ++n;
    }
    return n;
}

int DemoDriver::queueStatus(Handle handle, quint32& waiting)
{
    waiting = 0;
    if (const int status = usable(handle))
        return status;
    waiting = readyBytes();
    return ReceiverStatus::Ok;
}

int DemoDriver::read(Handle handle, unsigned char* buffer, quint32 size, quint32& got)
{
    got = 0;
    if (const int status = usable(handle))
        return status;
    const quint32 ready = readyBytes();
    while (got < size && got < ready) {
        buffer[got++] = m_pending.front().value;
        m_pending.pop_front();
    }
    return ReceiverStatus::Ok;
}

// Releases the shared flag and drops queued replies but keeps the receiver. The destructor's call
// only takes effect if this driver still holds the device open.
int DemoDriver::close(Handle handle)
{
    if (!isOpen(handle))
        return ReceiverStatus::InvalidHandle;
    m_open = false;
    m_pending.clear();
    demoInUse = false;
    return ReceiverStatus::Ok;
}
