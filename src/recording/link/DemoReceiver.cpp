/*
 * Simulates a receiver that walks a probe over a SyntheticField in back-and-forth rows and answers
 * one-byte request codes. Its time is the clock's milliseconds since construction multiplied by
 * speed. Probe position, link drops and battery level are pure functions of that time; only the
 * info-request counter and the random generator carry state. Options from settings and options
 * passed to the constructor are clamped to the same ranges.
 */
#include "recording/link/DemoReceiver.h"

#include "common/Settings.h"
#include "recording/link/Clock.h"

#include <algorithm>
#include <cmath>

DemoOptions DemoOptions::fromSettings()
{
    const auto settings = Settings::open();
    DemoOptions options;
    // Out-of-range stored values are clamped rather than rejected.
    options.sensors = std::clamp(settings->value("demo/sensors", 4).toInt(), 1, 10);
    options.sensorControls = settings->value("demo/sensorControls", false).toBool();
    options.probeType = std::clamp(settings->value("demo/probeType", 0).toInt(), 0, 2);
    options.speed = std::clamp(settings->value("demo/speed", 1).toInt(), 1, 100);
    return options;
}

DemoReceiver::DemoReceiver(std::shared_ptr<Clock> clock, DemoOptions options, unsigned seed)
    : m_clock(std::move(clock)), m_options(options), m_field(10, 20, seed), m_random(seed),
      m_start(m_clock->now())
{
    m_options.sensors = std::clamp(m_options.sensors, 1, 10);
    m_options.probeType = std::clamp(m_options.probeType, 0, 2);
    m_options.speed = std::clamp(m_options.speed, 1, 100);
}

qint64 DemoReceiver::elapsed() const
{
    // For example, 1500 ms on the clock at speed 4 gives 6000 ms of walk time.
    return (m_clock->now() - m_start) * m_options.speed;
}

int DemoReceiver::rowCount() const
{
    // An even number of rows brings the walker back to the start corner.
    return std::max(2, 2 * int(m_field.widthMetres() / (2 * kRowSpacing)));
}

// Stays at the first row's centre and y = 0 until the start pause ends. After that, each period is
// one row walk plus one turn. Even rows walk toward larger y and odd rows walk back. During a
// turn, x moves linearly toward the next row, and the last row turns back toward row 0. rowsDone
// includes the current row once its walk has ended.
DemoReceiver::Probe DemoReceiver::probeAt(qint64 ms) const
{
    Probe probe;
    probe.x = 0.5 * kRowSpacing;
    if (ms < kStartPauseMs)
        return probe;
    const double length = m_field.lengthMetres();
    const qint64 walkMs = qint64(length / kWalkSpeed * 1000);
    const qint64 period = walkMs + kTurnMs;
    const qint64 t = ms - kStartPauseMs;
    const qint64 k = t / period;
    const qint64 within = t % period;
    const int rows = rowCount();
    const int row = int(k % rows);
    const bool forward = row % 2 == 0;
    probe.walking = within < walkMs;
    probe.rowsDone = int(k) + (probe.walking ? 0 : 1);
    const double along = std::min(within, walkMs) / 1000.0 * kWalkSpeed;
    probe.y = forward ? along : length - along;
    const double rowX = (row + 0.5) * kRowSpacing;
    if (probe.walking) {
        probe.x = rowX;
    } else {
        const double nextX = ((row + 1) % rows + 0.5) * kRowSpacing;
        probe.x = rowX + (nextX - rowX) * double(within - walkMs) / kTurnMs;
    }
    return probe;
}

bool DemoReceiver::linkedAt(qint64 ms) const
{
    // The link is down for kDropLengthMs, starting kDropStartMs into every kDropPeriodMs cycle.
    return ms % kDropPeriodMs < kDropStartMs || ms % kDropPeriodMs >= kDropStartMs + kDropLengthMs;
}

int DemoReceiver::batteryAt(qint64 ms) const
{
    // Drops one unit per kBatteryStepMs, never below 3.
    return std::max(3, kBatteryStart - int(ms / kBatteryStepMs));
}

QByteArray DemoReceiver::answer(unsigned char request)
{
    // Unknown codes return an empty reply, so the driver queues nothing for them.
    switch (request) {
    case 2:
        return deviceInformation();
    case 3:
        return sensorValues();
    case 4:
        return QByteArray(1, char(batteryAt(elapsed())));
    case 5:
        return sensorRange();
    default:
        return {};
    }
}

QByteArray DemoReceiver::deviceInformation()
{
    ++m_infoRequests;
    // The first kLinkUpRequests info requests, and any made during a drop, report 0 in place of
    // the sensor byte.
    const bool linked = m_infoRequests > kLinkUpRequests && linkedAt(elapsed());
    // The sensor count plus 10 when sensor controls are on; for example, 4 sensors with controls
    // gives 14.
    const int sensorByte = m_options.sensors + (m_options.sensorControls ? 10 : 0);
    QByteArray reply(2, 0);
    reply[0] = char(kDeviceIdHigh);
    reply[1] = char(linked ? sensorByte : 0);
    return reply;
}

QByteArray DemoReceiver::sensorValues()
{
    const qint64 now = elapsed();
    const int n = m_options.sensors;
    // During a drop the frame carries status 0 and all-zero values, with a matching checksum.
    if (!linkedAt(now))
        return frame(0, std::vector<int>(size_t(n), 0));

    const Probe probe = probeAt(now);
    unsigned char status = 0x80;
    if (batteryAt(now) < kBatteryLowBelow)
        status |= 0x40;
    if (m_options.sensorControls) {
        if (probe.walking)
            status |= 0x20;
        if (probe.rowsDone % 2)
            status |= 0x10;
    }
    if (m_options.probeType == 1)
        status |= 0x01;
    else if (m_options.probeType == 2)
        status |= 0x02;

    std::vector<int> values(static_cast<size_t>(n));
    for (int s = 0; s < n; ++s)
        values[size_t(s)] = m_field.measure(probe.x, probe.y, s, n);
    QByteArray reply = frame(status, values);
    // Occasionally flips bits of the final checksum byte so that it no longer matches.
    if (m_random() % kCorruptOneIn == 0)
        reply[reply.size() - 1] = char(reply.back() ^ 0x5A);
    return reply;
}

QByteArray DemoReceiver::sensorRange() const
{
    QByteArray reply(4, 0);
    reply[0] = char((SyntheticField::kSensorMin >> 8) & 0xFF);
    reply[1] = char(SyntheticField::kSensorMin & 0xFF);
    reply[2] = char((SyntheticField::kSensorMax >> 8) & 0xFF);
    reply[3] = char(SyntheticField::kSensorMax & 0xFF);
    return reply;
}

QByteArray DemoReceiver::frame(unsigned char status, const std::vector<int>& values)
{
    // Layout is the status byte, each value as two big-endian bytes, then the XOR of all value
    // bytes (the status is not included). For example, the value 0x0102 gives 01 02 with checksum
    // 03. The reply is 2n + 2 bytes long.
    QByteArray reply;
    reply.reserve(int(2 * values.size() + 2));
    reply.append(char(status));
    unsigned char checksum = 0;
    for (int v : values) {
        const auto high = static_cast<unsigned char>((v >> 8) & 0xFF);
        const auto low = static_cast<unsigned char>(v & 0xFF);
        reply.append(char(high));
        reply.append(char(low));
        checksum ^= high ^ low;
    }
    reply.append(char(checksum));
    return reply;
}
