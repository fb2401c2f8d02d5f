#pragma once

#include "recording/link/ReceiverDriver.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

class Clock;

// The link to the receiver that the hand-carried probe (the sender) talks to.
// The constructor finds and configures the receiver and waits for the sender;
// afterwards each call is one request/reply exchange. The object is used by
// one thread at a time and never throws: failures end in zeros and, for the
// set-up, in a stored error message.
class SerialConnection
{
    Q_DECLARE_TR_FUNCTIONS(SerialConnection)

public:
    // Request bytes and their replies.
    static constexpr unsigned char kDeviceInfoRequest = 2;
    static constexpr unsigned char kSensorValuesRequest = 3;
    static constexpr unsigned char kBatteryRequest = 4;
    static constexpr unsigned char kSensorRangeRequest = 5;
    static constexpr int kFrameWaitMs = 100;
    static constexpr int kReplyWaitMs = 300;
    static constexpr int kCloseWaitMs = 200;
    static constexpr int kSenderAttempts = 31;
    static constexpr quint32 kBaudRate = 115200;

    // Status byte bits of a frame.
    static constexpr int kLinkBit = 0x80;
    static constexpr int kBatteryLowBit = 0x40;
    static constexpr int kMeasureBit = 0x20;
    static constexpr int kRowFlagBit = 0x10;
    static constexpr int kProbeType2Bit = 0x02;
    static constexpr int kProbeType1Bit = 0x01;

    // The program's receivers (and the demo receiver when switched on), real time.
    SerialConnection();
    // A given driver and clock, for tests and the demo.
    SerialConnection(std::unique_ptr<ReceiverDriver> driver, std::shared_ptr<Clock> clock);
    ~SerialConnection();

    SerialConnection(const SerialConnection&) = delete;
    SerialConnection& operator=(const SerialConnection&) = delete;

    // Sends one request byte; 1 when sent, else 0.
    int writeValue(unsigned char request);
    // Reads every waiting byte into buffer (bytes beyond its size are dropped)
    // and returns how many were read; 0 when nothing waits or on an error.
    int readValues(std::vector<unsigned char>& buffer);

    // numSensors values (0 for a failed or corrupted frame) followed by the
    // status byte.
    std::vector<int> getSensorValues();
    int getBatteryLevel();
    float getSensorMin();
    float getSensorMax();
    // Both ends of the range in one exchange; false, leaving min and max
    // untouched, when the exchange fails.
    bool readSensorRange(float& min, float& max);

    // True once an exchange failed because the device itself is gone
    // (unplugged, or an input/output error), not merely because the sender
    // stopped answering. Cleared by a successful reopen().
    bool isDeviceLost() const { return m_deviceLost; }
    // Looks for the receiver with the serial number of the one set up, opens
    // it and configures the line again; false while it is not back. Takes
    // the device list anew but waits for nothing.
    bool reopen();
    QByteArray serialNumber() const { return m_serialNumber; }
    // The time source of every wait of the link.
    const std::shared_ptr<Clock>& clock() const { return m_clock; }

    bool isConnected() const { return m_connected; }
    bool hasSensorControls() const { return m_hasSensorControls; }
    int getProbeType() const { return m_probeType; }
    quint32 getNumberOfSensors() const { return m_numSensors; }
    int getDeviceId() const { return m_deviceId; }
    QString getErrorMessage() const { return m_errorMessage; }

private:
    void setUp();
    bool setUpDevice(quint32 index, bool& stop);
    void closeDevice();
    // Waits ms milliseconds of the device's time (see ReceiverDriver::timeScale).
    void wait(int ms);
    // Sends a request and reads a reply of exactly size bytes after the wait.
    bool exchange(unsigned char request, std::vector<unsigned char>& reply);
    bool configureLine();
    // Notes a driver status that says the device is gone; returns it.
    int track(int status);

    std::unique_ptr<ReceiverDriver> m_driver;
    std::shared_ptr<Clock> m_clock;
    ReceiverDriver::Handle m_handle = ReceiverDriver::kNoHandle;
    bool m_connected = false;
    bool m_deviceLost = false;
    QByteArray m_serialNumber;
    bool m_hasSensorControls = false;
    int m_probeType = 0;
    quint32 m_numSensors = 0;
    int m_deviceId = 0;
    QString m_errorMessage;
};
