/*
 * Talks to a serial receiver through a ReceiverDriver. The constructor counts devices and tries
 * each in turn: it opens the device, sets the baud rate and line settings, then repeats a
 * device-info request until the sender answers, and derives the sensor count, device id and probe
 * type from the replies. After that, each query is a one-byte request, a wait in device time and a
 * read of every waiting byte. Driver statuses pass through track, so a vanished device raises the
 * lost flag. reopen finds the same receiver again by its serial number and configures its line
 * anew.
 */
#include "recording/link/SerialConnection.h"

#include "recording/link/Clock.h"

#include <QDebug>
#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace {

// Joins two bytes big-endian into a two's-complement 16-bit value: high 0xFF, low 0x38 gives -200,
// and high 0x01, low 0x2C gives 300.
int signed16(unsigned char high, unsigned char low)
{
    return static_cast<qint16>(static_cast<quint16>((high << 8) | low));
}

// Lowercase hex without padding for the debug listing, e.g. 255 gives "0xff".
QString hex(quint32 value)
{
    return QStringLiteral("0x%1").arg(value, 0, 16);
}

} // namespace

SerialConnection::SerialConnection() : SerialConnection(nullptr, Clock::system()) {}

SerialConnection::SerialConnection(std::unique_ptr<ReceiverDriver> driver,
                                   std::shared_ptr<Clock> clock)
    : m_driver(std::move(driver)), m_clock(clock ? std::move(clock) : Clock::system())
{
    // The default driver is created after m_clock is settled, so a null clock has already become
    // the system clock and the driver receives the same clock as the link.
    if (!m_driver)
        m_driver = ReceiverDriver::createDefault(m_clock);
    // Set-up runs inside the constructor, so a failed set-up leaves an object whose isConnected()
    // is false and whose message is in getErrorMessage().
    setUp();
}

SerialConnection::~SerialConnection()
{
    // The pause runs while the handle is still open, so the device's time scale applies to it.
    wait(kCloseWaitMs);
    closeDevice();
    qDebug().noquote() << "Close Connection.";
}

void SerialConnection::wait(int ms)
{
    // The scale is asked for only with an open handle. Scale 4 turns 300 ms into 75, and turns 2
    // ms into 1 because a scaled wait never drops to 0.
    const int scale = m_handle == ReceiverDriver::kNoHandle ? 1 : m_driver->timeScale(m_handle);
    m_clock->sleep(scale > 1 ? std::max(1, ms / scale) : ms);
}

void SerialConnection::closeDevice()
{
    // A second close finds kNoHandle and returns, so closing twice does nothing.
    if (m_handle == ReceiverDriver::kNoHandle)
        return;
    m_driver->close(m_handle);
    m_handle = ReceiverDriver::kNoHandle;
}

void SerialConnection::setUp()
{
    // All results are reset first, so a set-up that finds nothing reports zeros and not the values
    // of an earlier device.
    m_connected = false;
    m_deviceLost = false;
    m_serialNumber.clear();
    m_hasSensorControls = false;
    m_probeType = 0;
    m_numSensors = 0;
    m_deviceId = 0;
    m_errorMessage.clear();

    quint32 count = 0;
    // A failed count is treated as no devices.
    if (m_driver->deviceCount(count) == ReceiverStatus::Ok)
        qDebug().noquote() << QStringLiteral("Number of FTD2xx devices: %1").arg(count);
    else
        count = 0;

    if (count == 0) {
        m_errorMessage = tr("Could not open a device.\nMake sure there is a receiver plugged in.");
        return;
    }

    // Failures to open or configure move on to the next index and leave their message. Failures
    // after that point (request, reply, sender, interruption) set stop and end the search at once.
    for (quint32 i = 0; i < count && !m_connected; ++i) {
        bool stop = false;
        m_connected = setUpDevice(i, stop);
        if (stop)
            return;
    }
}

bool SerialConnection::setUpDevice(quint32 index, bool& stop)
{
    ReceiverDeviceInfo info;
    if (m_driver->deviceInfo(index, info) == ReceiverStatus::Ok) {
        // The serial is kept even if the open below fails; reopen later looks for the device with
        // this serial.
        m_serialNumber = info.serialNumber;
        qDebug().noquote() << QStringLiteral("Device %1: flags %2, type %3, id %4, location %5, "
                                             "serial \"%6\", description \"%7\"")
                                  .arg(index)
                                  .arg(hex(info.flags), hex(info.type), hex(info.id),
                                       hex(info.locationId), QString::fromLatin1(info.serialNumber),
                                       QString::fromLatin1(info.description));
    }

    const int openStatus = m_driver->open(index, m_handle);
    if (openStatus != ReceiverStatus::Ok) {
        // Puts the handle back to kNoHandle whatever open wrote into it, so closeDevice never
        // closes an unopened handle.
        m_handle = ReceiverDriver::kNoHandle;
        m_errorMessage = tr("Could not open device %1. Error:").arg(index) +
                         QStringLiteral("Status: %1").arg(openStatus);
        return false;
    }
    if (m_driver->setBaudRate(m_handle, kBaudRate) != ReceiverStatus::Ok) {
        m_errorMessage = tr("Could not set baud rate!") + "\n";
        closeDevice();
        return false;
    }
    if (!configureLine()) {
        m_errorMessage = tr("Could not set characteristics!") + "\n";
        closeDevice();
        return false;
    }

    // Until the sender is linked to the receiver the sensor byte reads 0.
    std::vector<unsigned char> reply(2, 0);
    // Each pass sends the info request and reads two bytes after kReplyWaitMs. A nonzero sensor
    // byte ends the loop on passes 1 to 30. Pass 31 reaches the attempt check first and ends with
    // the sender error, after about 9.3 s of device time.
    for (int attempt = 1;; ++attempt) {
        if (writeValue(kDeviceInfoRequest) == 0) {
            m_errorMessage = tr("Could not send serial request!") + "\n";
            stop = true;
            return false;
        }
        wait(kReplyWaitMs);
        // Checked after every wait, so a thread asked to stop leaves within one reply wait.
        if (QThread::currentThread()->isInterruptionRequested()) {
            // Nobody waits for this link any more.
            closeDevice();
            stop = true;
            return false;
        }
        std::fill(reply.begin(), reply.end(), 0);
        // Exactly two bytes must be waiting. More or fewer, including none yet, ends the set-up
        // with stop.
        if (readValues(reply) != 2) {
            m_errorMessage = tr("Could not retrieve serial!") + "\n";
            stop = true;
            return false;
        }
        if (attempt == kSenderAttempts) {
            m_errorMessage = tr("Could not connect to sender!") + "\n";
            stop = true;
            return false;
        }
        if (reply[1] != 0)
            break;
    }

    const int sensorByte = reply[1];
    // Reply {3, 14} gives id 3*256+14 = 782, sensor controls because 14 > 10, and 14-10 = 4
    // sensors. Reply {3, 4} gives id 772, no controls and 4 sensors.
    m_deviceId = reply[0] * 256 + sensorByte;
    m_hasSensorControls = sensorByte > 10;
    m_numSensors = static_cast<quint32>(m_hasSensorControls ? sensorByte - 10 : sensorByte);
    qDebug().noquote() << QStringLiteral("Device NSensors: %1").arg(m_numSensors);
    qDebug().noquote() << QStringLiteral(" Device ID: %1").arg(m_deviceId);
    qDebug().noquote()
        << QStringLiteral("Has SensorControls: %1").arg(m_hasSensorControls ? "true" : "false");

    m_probeType = 0;
    // Must follow the setting of m_numSensors, because the frame length depends on it. The status
    // is the last entry and stays 0 when no valid frame arrives.
    const int status = getSensorValues().back();
    if (status & kProbeType1Bit)
        m_probeType = 1;
    // Checked after bit 1, so a status with both bits set gives type 2.
    if (status & kProbeType2Bit)
        m_probeType = 2;
    qDebug().noquote() << QStringLiteral("Probe Type: %1").arg(m_probeType);
    return true;
}

bool SerialConnection::configureLine()
{
    return m_driver->setLineSettings(m_handle, 8, 1, ReceiverDriver::NoParity) ==
           ReceiverStatus::Ok;
}

int SerialConnection::track(int status)
{
    // Acts only after a completed set-up, so these statuses during setUp leave the flag alone.
    // Other failures, such as a sender that stops answering, never set it.
    if (m_connected &&
        (status == ReceiverStatus::IoError || status == ReceiverStatus::DeviceNotFound ||
         status == ReceiverStatus::InvalidHandle))
        m_deviceLost = true;
    return status;
}

bool SerialConnection::reopen()
{
    if (!m_connected)
        return false;
    // The old handle is released before the device list is taken anew.
    closeDevice();
    quint32 count = 0;
    if (m_driver->deviceCount(count) != ReceiverStatus::Ok)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        ReceiverDeviceInfo info;
        // Matching is by serial alone, so the receiver may come back at another index.
        if (m_driver->deviceInfo(i, info) != ReceiverStatus::Ok ||
            info.serialNumber != m_serialNumber)
            continue;
        // The first match that fails to open ends the search with false, without trying later
        // indices.
        if (m_driver->open(i, m_handle) != ReceiverStatus::Ok) {
            m_handle = ReceiverDriver::kNoHandle;
            return false;
        }
        if (m_driver->setBaudRate(m_handle, kBaudRate) != ReceiverStatus::Ok || !configureLine()) {
            closeDevice();
            return false;
        }
        // Only a full reopen clears the lost flag; m_connected stays true throughout.
        m_deviceLost = false;
        qDebug().noquote() << QStringLiteral("Receiver %1 reopened as device %2")
                                  .arg(QString::fromLatin1(m_serialNumber))
                                  .arg(i);
        return true;
    }
    return false;
}

int SerialConnection::writeValue(unsigned char request)
{
    quint32 written = 0;
    const int status = track(m_driver->write(m_handle, &request, 1, written));
    // Zero bytes written counts as a failure even with an Ok status.
    if (status != ReceiverStatus::Ok || written == 0) {
        qDebug().noquote() << "Couldn't send request to device.";
        return 0;
    }
    return static_cast<int>(written);
}

int SerialConnection::readValues(std::vector<unsigned char>& buffer)
{
    quint32 waiting = 0;
    int status = track(m_driver->queueStatus(m_handle, waiting));
    if (status != ReceiverStatus::Ok) {
        qDebug().noquote() << QStringLiteral("Error reading value: %1").arg(status);
        return 0;
    }
    // With nothing waiting, read is never called.
    if (waiting == 0)
        return 0;
    std::vector<unsigned char> all(waiting);
    quint32 got = 0;
    status = track(m_driver->read(m_handle, all.data(), waiting, got));
    if (status != ReceiverStatus::Ok) {
        qDebug().noquote() << QStringLiteral("Error reading value: %1").arg(status);
        return 0;
    }
    // Every waiting byte is taken off the device, but only as many as the buffer holds are kept.
    // The return is the count read and can exceed buffer.size(), so callers that compare it with
    // the size treat extra bytes as a failure.
    std::copy_n(all.begin(), std::min<size_t>(got, buffer.size()), buffer.begin());
    return static_cast<int>(got);
}

std::vector<int> SerialConnection::getSensorValues()
{
    const size_t n = m_numSensors;
    // n values plus the status entry, all 0 until a good frame fills them.
    std::vector<int> result(n + 1, 0);

    const unsigned char request = kSensorValuesRequest;
    quint32 written = 0;
    if (track(m_driver->write(m_handle, &request, 1, written)) != ReceiverStatus::Ok ||
        written == 0) {
        qDebug().noquote() << "Couldn't send request to device";
        // The frame wait is kept on failure too, so the pace of calls stays the same.
        wait(kFrameWaitMs);
        return result;
    }
    wait(kFrameWaitMs);

    // A frame is the status byte, two bytes per sensor, then a checksum; two sensors give 6 bytes.
    const size_t expected = 2 * (n + 1);
    std::vector<unsigned char> frame(expected, 0);
    const int got = readValues(frame);
    // Nothing waiting reads as an all-zero frame: values 0, link bit clear.
    if (got == 0)
        return result;
    if (static_cast<size_t>(got) != expected) {
        qDebug().noquote() << QStringLiteral(
                                  "Didn't get exact amount of bytes: Got %1, expected %2")
                                  .arg(got)
                                  .arg(expected);
        return result;
    }

    // XOR over the value bytes only, leaving out the status and the checksum itself. With one
    // sensor and value bytes 0x12, 0x34, the checksum must be 0x26.
    unsigned char checksum = 0;
    for (size_t i = 1; i + 1 < expected; ++i)
        checksum ^= frame[i];
    // The status is stored before the checksum test, so a corrupted frame still reports its
    // status, with zero values.
    result[n] = frame[0];
    if (checksum != frame[expected - 1]) {
        qDebug().noquote() << QStringLiteral(
                                  "Transmitting Error. Omitting Value. Checksum: %1, Value: %2")
                                  .arg(checksum)
                                  .arg(frame[expected - 1]);
        return result;
    }
    for (size_t i = 0; i < n; ++i)
        result[i] = std::abs(signed16(frame[1 + 2 * i], frame[2 + 2 * i]));
    return result;
}

bool SerialConnection::exchange(unsigned char request, std::vector<unsigned char>& reply)
{
    // Zeroed first, so a failed exchange leaves zeros in reply.
    std::fill(reply.begin(), reply.end(), 0);
    if (writeValue(request) == 0)
        return false;
    wait(kReplyWaitMs);
    // The reply size must match exactly; one byte too many or too few fails.
    return readValues(reply) == static_cast<int>(reply.size());
}

int SerialConnection::getBatteryLevel()
{
    std::vector<unsigned char> reply(1);
    // A failed exchange reads as level 0.
    return exchange(kBatteryRequest, reply) ? reply[0] : 0;
}

float SerialConnection::getSensorMin()
{
    float min = 0;
    float max = 0;
    // getSensorMin and getSensorMax each run their own exchange.
    return readSensorRange(min, max) ? min : 0;
}

float SerialConnection::getSensorMax()
{
    float min = 0;
    float max = 0;
    return readSensorRange(min, max) ? max : 0;
}

bool SerialConnection::readSensorRange(float& min, float& max)
{
    std::vector<unsigned char> reply(4);
    if (!exchange(kSensorRangeRequest, reply))
        return false;
    // A negative minimum is clamped to 0, while a negative maximum becomes its magnitude. Bytes FF
    // 9C 01 F4 give min 0 and max 500.
    min = static_cast<float>(std::max(0, signed16(reply[0], reply[1])));
    max = static_cast<float>(std::abs(signed16(reply[2], reply[3])));
    return true;
}
