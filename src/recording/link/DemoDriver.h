#pragma once

#include "recording/link/DemoReceiver.h"
#include "recording/link/ReceiverDriver.h"

#include <deque>

class SerialConnection;

// The demo receiver as a device of its own: one entry in the device list,
// opened by one link at a time in the whole program, answering every request
// after the time the bytes take on the line. It can be unplugged and plugged
// in again: meanwhile it is missing from the list and an open device fails
// with input/output errors, while the probe walks on.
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
    int timeScale(Handle handle) const override;

    // A link to a demo receiver of its own, on the given clock (a virtual
    // clock makes every exchange instant).
    static std::unique_ptr<SerialConnection> connect(std::shared_ptr<Clock> clock,
                                                     DemoOptions options = {});

    // The receiver behind the device; null before the first open. A reopen
    // by the same driver finds the probe where it has walked to.
    DemoReceiver* receiver() const { return m_receiver.get(); }

    // The plug of the one demo receiver of the program.
    static void setPlugged(bool plugged);

private:
    static constexpr Handle kHandle = 1;
    bool isOpen(Handle handle) const { return m_open && handle == kHandle; }
    // The status of a call on an open handle: gone while unplugged.
    int usable(Handle handle) const;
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
    bool m_open = false;
    std::deque<PendingByte> m_pending;
    quint32 m_baud = 9600;
    bool m_line8N1 = true;
};
