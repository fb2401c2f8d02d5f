#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>

class Clock;

// Status codes of the receiver driver: 0 is success, every other number names
// one kind of failure and is shown to the user as it is.
namespace ReceiverStatus {
enum : int {
    Ok = 0,
    DeviceNotFound = 1,     // no such device (unplugged, or the index is out of range)
    DeviceBusy = 2,         // another program or link holds the device
    PermissionDenied = 3,   // the user may not open the device file
    IoError = 4,            // the device stopped answering or went away
    InvalidHandle = 5,      // the handle was never opened or is closed
    InvalidParameter = 6,   // an argument outside the supported range
    UnsupportedSetting = 7, // baud rate or line setting the device cannot do
    OtherError = 8,
};
}

// One entry of the device list.
struct ReceiverDeviceInfo
{
    quint32 flags = 0;       // bit 0: opened by this driver, bit 1: high-speed USB
    quint32 type = 0;        // USB product id
    quint32 id = 0;          // USB vendor id << 16 | product id
    quint32 locationId = 0;  // USB bus number << 8 | device number
    QByteArray serialNumber; // at most 15 characters
    QByteArray description;  // at most 63 characters

    static constexpr quint32 kOpenedFlag = 0x1;
    static constexpr quint32 kHighSpeedFlag = 0x2;
};

// The operations the receiver link needs from a USB serial driver. Every call
// returns a ReceiverStatus code. The device list is taken by deviceCount();
// deviceInfo() and open() refer to indices of the last list taken.
class ReceiverDriver
{
public:
    using Handle = int;
    static constexpr Handle kNoHandle = -1;
    enum Parity { NoParity, OddParity, EvenParity };

    virtual ~ReceiverDriver() = default;

    virtual int deviceCount(quint32& count) = 0;
    virtual int deviceInfo(quint32 index, ReceiverDeviceInfo& info) = 0;
    virtual int open(quint32 index, Handle& handle) = 0;
    virtual int setBaudRate(Handle handle, quint32 baud) = 0;
    virtual int setLineSettings(Handle handle, int dataBits, int stopBits, Parity parity) = 0;
    virtual int write(Handle handle, const unsigned char* data, quint32 size, quint32& written) = 0;
    // Number of received bytes waiting to be read.
    virtual int queueStatus(Handle handle, quint32& waiting) = 0;
    // Reads at most size bytes that are already waiting; never blocks.
    virtual int read(Handle handle, unsigned char* buffer, quint32 size, quint32& got) = 0;
    virtual int close(Handle handle) = 0;
    // How many times faster than real time the device behind an open handle
    // lives: the demo receiver walks at its speed, and the link's waits
    // shrink by it so that its frames keep pace with the walk.
    virtual int timeScale(Handle handle) const
    {
        Q_UNUSED(handle)
        return 1;
    }

    // The program's driver: the USB serial receivers of this computer, and
    // after them the demo receiver when the settings switch it on. The demo
    // receiver takes its time from the clock.
    static std::unique_ptr<ReceiverDriver> createDefault(std::shared_ptr<Clock> clock);
};
