#pragma once

#include "recording/link/DemoReceiver.h"
#include "recording/link/ReceiverDriver.h"

#include <deque>

class SerialConnection;

// The demo receiver as a device of its own: one entry in the device list,
// opened by one link at a time in the whole program, answering every request
// after the time the bytes take on the line.
class DemoDriver : public ReceiverDriver
{
public:
    static constexpr qint64 kLatencyMs = 2;

    explicit DemoDriver(std::shared_ptr<Clock> clock, DemoOptions options = {}, unsigned seed = 1);
    ~DemoDriver() override;

    DemoDriver(const DemoDriver&) = delete;
    DemoDriver& operator=(const DemoDriver&) = delete;

    int deviceCount(quint32& count) override;
    int deviceInfo(quint32 index, ReceiverDeviceInfo& info) override;
    int open(quint32 index, Handle& handle) override;
    int setBaudRate(Handle handle, quint32 baud) override;
    int setLineSettings(Handle handle, int dataBits, int stopBits, Parity parity) override;
    int write(Handle handle, const unsigned char* data, quint32 size, quint32& written) override;
    int queueStatus(Handle handle, quint32& waiting) override;
    int read(Handle handle, unsigned char* buffer, quint32 size, quint32& got) override;
    int close(Handle handle) override;

    // A link to a demo receiver of its own, on the given clock (a virtual
    // clock makes every exchange instant).
    static std::unique_ptr<SerialConnection> connect(std::shared_ptr<Clock> clock,
                                                     DemoOptions options = {});

    // The receiver behind the open device; null while closed.
    DemoReceiver* receiver() const { return m_receiver.get(); }

private:
    static constexpr Handle kHandle = 1;
    bool isOpen(Handle handle) const { return m_receiver && handle == kHandle; }
    quint32 readyBytes() const;

    struct PendingByte
    {
        qint64 readyAt;
        unsigned char value;
    };

    std::shared_ptr<Clock> m_clock;
    DemoOptions m_options;
    unsigned m_seed;
    std::unique_ptr<DemoReceiver> m_receiver;
    std::deque<PendingByte> m_pending;
    quint32 m_baud = 9600;
    bool m_line8N1 = true;
};
