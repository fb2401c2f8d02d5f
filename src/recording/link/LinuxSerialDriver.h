#pragma once

#include "recording/link/ReceiverDriver.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// Receivers as the Linux kernel shows them: FTDI USB serial converters
// (vendor id 0403) driven by ftdi_sio, one /dev/ttyUSB* file each, found in
// sysfs; after them the further device files the user named (a /dev/ttyACM*
// receiver, one under another vendor id, the simulator's pseudo-terminal),
// each once. A device to avoid (the GPS receiver) is never listed, under
// whatever name. A device is opened raw with termios, exclusively. Both roots
// can be moved, so tests can stand a pseudo-terminal in for a device file.
class LinuxSerialDriver : public ReceiverDriver
{
public:
    explicit LinuxSerialDriver(QString sysfsRoot = QStringLiteral("/sys"),
                               QString devRoot = QStringLiteral("/dev"),
                               QStringList extraDevices = {}, QStringList avoidedDevices = {});
    ~LinuxSerialDriver() override;

    LinuxSerialDriver(const LinuxSerialDriver&) = delete;
    LinuxSerialDriver& operator=(const LinuxSerialDriver&) = delete;

    int deviceCount(quint32& count) override;
    int deviceInfo(quint32 index, ReceiverDeviceInfo& info) override;
    int open(quint32 index, Handle& handle) override;
    int setBaudRate(Handle handle, quint32 baud) override;
    int setLineSettings(Handle handle, int dataBits, int stopBits, Parity parity) override;
    int write(Handle handle, const unsigned char* data, quint32 size, quint32& written) override;
    int queueStatus(Handle handle, quint32& waiting) override;
    int read(Handle handle, unsigned char* buffer, quint32 size, quint32& got) override;
    int close(Handle handle) override;

    // Device file of a list entry, empty when out of range.
    QString devicePath(quint32 index) const;
    // The status code for an errno value.
    static int statusFromErrno(int error);

private:
    struct Device
    {
        QString path;
        ReceiverDeviceInfo info;
    };
    std::vector<Device> scan() const;
    std::vector<Device> scanUsbReceivers() const;
    Device extraDevice(const QString& path) const;
    QDir usbDeviceOf(const QString& node) const;
    int fd(Handle handle) const;

    QString m_sysfsRoot;
    QString m_devRoot;
    QStringList m_extraDevices;
    QStringList m_avoidedDevices;
    std::vector<Device> m_devices;
    struct OpenDevice
    {
        int fd;
        QString path;
    };
    std::map<Handle, OpenDevice> m_open;
    Handle m_nextHandle = 1;
};
