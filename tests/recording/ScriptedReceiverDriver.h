/*
 * A scripted ReceiverDriver for tests. ScriptedDevice sets the status codes that open, setBaudRate
 * and setLineSettings return for each device. ScriptedReceiverDriver keeps at most one device
 * open: write turns each request byte into its queued reply, and queueStatus and read then hand
 * those reply bytes back. Every call except deviceInfo checks the handle that open gave out. Calls
 * made before a successful open, or after close, return InvalidHandle, except deviceCount, which
 * needs no handle.
 */
#pragma once

#include "recording/link/ReceiverDriver.h"

#include <QByteArray>
#include <QStringList>

#include <deque>
#include <map>
#include <memory>
#include <vector>

// A receiver driver played from a script: devices with chosen failures, and a
// receiver that answers each request byte from queued replies.
// Replies arrive at once. Every call is written to a log that outlives the
// driver, so tests can see what a link did with it, destructor included.
struct ScriptedDevice
{
    // These three codes are returned by open, setBaudRate and setLineSettings respectively for
    // this device.
    int openStatus = ReceiverStatus::Ok;
    int baudStatus = ReceiverStatus::Ok;
    int lineStatus = ReceiverStatus::Ok;
};

class ScriptedReceiverDriver : public ReceiverDriver
{
public:
    using Device = ScriptedDevice;
    using Log = std::shared_ptr<QStringList>;

    // One device that works.
    ScriptedReceiverDriver() : ScriptedReceiverDriver(std::vector<Device>(1)) {}
    // The device's position in the vector is the index that deviceInfo and open take.
    explicit ScriptedReceiverDriver(std::vector<Device> devices)
        : m_devices(std::move(devices)), m_log(std::make_shared<QStringList>())
    {
    }

    // Replies to a request byte, used in order; the last one repeats.
    void queueReplies(unsigned char request, std::vector<QByteArray> replies)
    {
        // Replaces any queue already set for this byte rather than appending to it.
        m_replies[request] = std::deque<QByteArray>(replies.begin(), replies.end());
    }
    void setReply(unsigned char request, const QByteArray& reply)
    {
        queueReplies(request, {reply});
    }

    // Codes for the whole driver, read on every call. Setting one to a failure makes deviceCount,
    // write, queueStatus or read fail from then on.
    int countStatus = ReceiverStatus::Ok;
    int writeStatus = ReceiverStatus::Ok;
    int queueStatusResult = ReceiverStatus::Ok;
    int readStatus = ReceiverStatus::Ok;

    const Log& log() const { return m_log; }

    int deviceCount(quint32& count) override
    {
        m_log->append(QStringLiteral("count"));
        // A failing count reports 0 devices.
        count = countStatus == ReceiverStatus::Ok ? quint32(m_devices.size()) : 0;
        return countStatus;
    }
    int deviceInfo(quint32 index, ReceiverDeviceInfo& info) override
    {
        if (index >= m_devices.size())
            return ReceiverStatus::DeviceNotFound;
        info = ReceiverDeviceInfo();
        // Serial numbers follow the index, so "SCRIPT0" belongs to the first device. This call is
        // not logged.
        info.serialNumber = QByteArray("SCRIPT") + QByteArray::number(index);
        return ReceiverStatus::Ok;
    }
    int open(quint32 index, Handle& handle) override
    {
        m_log->append(QStringLiteral("open %1").arg(index));
        // The handle is cleared first, so a failed open never leaves a usable handle behind.
        handle = kNoHandle;
        if (index >= m_devices.size())
            return ReceiverStatus::DeviceNotFound;
        if (m_devices[index].openStatus != ReceiverStatus::Ok)
            return m_devices[index].openStatus;
        // Handles are 100 plus the index. Opening another device overwrites m_open, which makes
        // the earlier handle invalid.
        m_open = int(index);
        handle = 100 + int(index);
        return ReceiverStatus::Ok;
    }
    int setBaudRate(Handle handle, quint32 baud) override
    {
        m_log->append(QStringLiteral("baud %1").arg(baud));
        // The baud rate is logged even when the handle is invalid.
        return valid(handle) ? m_devices[size_t(m_open)].baudStatus : ReceiverStatus::InvalidHandle;
    }
    int setLineSettings(Handle handle, int dataBits, int stopBits, Parity parity) override
    {
        m_log->append(QStringLiteral("line %1%2%3")
                          .arg(dataBits)
                          .arg(parity == NoParity ? "N" : "P")
                          .arg(stopBits));
        return valid(handle) ? m_devices[size_t(m_open)].lineStatus : ReceiverStatus::InvalidHandle;
    }
    int write(Handle handle, const unsigned char* data, quint32 size, quint32& written) override
    {
        written = 0;
        if (!valid(handle))
            return ReceiverStatus::InvalidHandle;
        // The bytes are logged before writeStatus is checked. A failing write still shows them in
        // the log, but it queues nothing and leaves written at 0.
        for (quint32 i = 0; i < size; ++i)
            m_log->append(QStringLiteral("write %1").arg(data[i]));
        if (writeStatus != ReceiverStatus::Ok)
            return writeStatus;
        for (quint32 i = 0; i < size; ++i)
            m_received.append(nextReply(data[i]));
        written = size;
        return ReceiverStatus::Ok;
    }
    int queueStatus(Handle handle, quint32& waiting) override
    {
        waiting = 0;
        if (!valid(handle))
            return ReceiverStatus::InvalidHandle;
        if (queueStatusResult != ReceiverStatus::Ok)
            return queueStatusResult;
        waiting = quint32(m_received.size());
        return ReceiverStatus::Ok;
    }
    int read(Handle handle, unsigned char* buffer, quint32 size, quint32& got) override
    {
        got = 0;
        if (!valid(handle))
            return ReceiverStatus::InvalidHandle;
        if (readStatus != ReceiverStatus::Ok)
            return readStatus;
        // Returns at most size bytes; the rest stays for the next read.
        got = std::min<quint32>(size, quint32(m_received.size()));
        std::copy_n(m_received.constData(), got, buffer);
        m_received.remove(0, int(got));
        return ReceiverStatus::Ok;
    }
    int close(Handle handle) override
    {
        // Logged before the handle check, so a failed close also shows in the log.
        m_log->append(QStringLiteral("close"));
        if (!valid(handle))
            return ReceiverStatus::InvalidHandle;
        m_open = -1;
        return ReceiverStatus::Ok;
    }

private:
    // A handle is valid only while a device is open and only if it matches that device.
    bool valid(Handle handle) const { return m_open >= 0 && handle == 100 + m_open; }
    QByteArray nextReply(unsigned char request)
    {
        auto it = m_replies.find(request);
        if (it == m_replies.end() || it->second.empty())
            return {};
        const QByteArray reply = it->second.front();
        // The last reply is never removed, so it answers every later request with that byte.
        if (it->second.size() > 1)
            it->second.pop_front();
        return reply;
    }

    std::vector<Device> m_devices;
    Log m_log;
    std::map<unsigned char, std::deque<QByteArray>> m_replies;
    QByteArray m_received;
    int m_open = -1;
};
