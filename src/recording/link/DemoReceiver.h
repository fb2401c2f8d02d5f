#pragma once

#include "datasets/SyntheticField.h"

#include <QByteArray>

#include <memory>
#include <random>
#include <vector>

class Clock;

// Shape of the demo probe, taken from the "demo/..." settings.
struct DemoOptions
{
    int sensors = 4;             // 1 to 10
    bool sensorControls = false; // the probe has its own measure and row controls
    int probeType = 0;           // 0, 1 or 2
    int speed = 1;               // the walk runs this many times faster than real time, 1 to 100

    // "demo/sensors", "demo/sensorControls", "demo/probeType" and
    // "demo/speed", clamped to what a receiver can report.
    static DemoOptions fromSettings();
};

// A simulated receiver with its probe, answering the receiver protocol. An
// operator walks the synthetic field in zig-zag rows at walking pace; the
// sensor values follow the field under the probe. The sender links up after a
// few device information requests, its battery drains slowly, now and then a
// frame arrives corrupted and the link drops for a moment. Everything follows
// the clock, so a virtual clock walks the field in no time.
class DemoReceiver
{
public:
    static constexpr int kLinkUpRequests = 3;      // device information replies with sensor byte 0
    static constexpr double kWalkSpeed = 1.0;      // metres per second
    static constexpr double kRowSpacing = 0.5;     // metres between rows
    static constexpr qint64 kStartPauseMs = 2000;  // standing at the first row before walking
    static constexpr qint64 kTurnMs = 3000;        // stepping over to the next row
    static constexpr qint64 kDropPeriodMs = 47000; // the link drops once per period ...
    static constexpr qint64 kDropStartMs = 40000;  // ... this far into it ...
    static constexpr qint64 kDropLengthMs = 1500;  // ... for this long
    static constexpr int kCorruptOneIn = 40; // about one frame in this many has a bad checksum
    static constexpr int kBatteryStart = 96;
    static constexpr qint64 kBatteryStepMs = 20000; // one percent per step
    static constexpr int kBatteryLowBelow = 15;
    static constexpr unsigned char kDeviceIdHigh = 0x01;

    struct Probe
    {
        double x = 0;         // metres across the field
        double y = 0;         // metres along the rows
        bool walking = false; // on a row (not standing at the start or turning)
        int rowsDone = 0;     // rows finished since the start
    };

    DemoReceiver(std::shared_ptr<Clock> clock, DemoOptions options, unsigned seed = 1);

    // The reply to one request byte; empty for a request the receiver does
    // not know.
    QByteArray answer(unsigned char request);

    // Milliseconds of the walk since the receiver was switched on (real
    // milliseconds times the speed).
    qint64 elapsed() const;
    Probe probeAt(qint64 ms) const;
    bool linkedAt(qint64 ms) const;
    int batteryAt(qint64 ms) const;
    int rowCount() const;
    const SyntheticField& field() const { return m_field; }
    const DemoOptions& options() const { return m_options; }

    // A sensor values reply: status byte, big-endian values, XOR checksum.
    static QByteArray frame(unsigned char status, const std::vector<int>& values);

private:
    QByteArray deviceInformation();
    QByteArray sensorValues();
    QByteArray sensorRange() const;

    std::shared_ptr<Clock> m_clock;
    DemoOptions m_options;
    SyntheticField m_field;
    std::mt19937 m_random;
    qint64 m_start;
    int m_infoRequests = 0;
};
