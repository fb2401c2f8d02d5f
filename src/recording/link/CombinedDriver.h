#pragma once

#include "recording/link/ReceiverDriver.h"

#include <map>
#include <vector>

// Several drivers shown as one: the devices of the first backend come first,
// then those of the next. Handles are its own and map to the backend's.
class CombinedDriver : public ReceiverDriver
{
public:
    explicit CombinedDriver(std::vector<std::unique_ptr<ReceiverDriver>> backends);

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

private:
    struct Opened
    {
        ReceiverDriver* backend;
        Handle handle;
    };
    // Finds the backend of a list index; false when out of range.
    bool locate(quint32 index, ReceiverDriver*& backend, quint32& local) const;
    const Opened* find(Handle handle) const;

    std::vector<std::unique_ptr<ReceiverDriver>> m_backends;
    std::vector<quint32> m_counts;
    std::map<Handle, Opened> m_opened;
    Handle m_nextHandle = 1;
};
