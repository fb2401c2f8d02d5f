#pragma once

#include "gps/GpsFix.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class NMEAParser;
class QIODevice;
class QSettings;
class QThread;
class QTimer;

// Reads the GPS receiver: a serial port sending NMEA sentences, or gpsd on
// this computer. Once started on a thread of its own, it reads whatever the
// source sends as soon as it arrives and keeps only the newest fix; the
// latest latitude and longitude are published together as one pair.
//
// Serial port n (1 to 16) is the device /dev/ttyS(n-1); the setting
// GPS/device, when not empty, names the device file instead.
//
// Create without parent (it changes threads). Stop, or quit and wait for the
// GPS thread, before destroying the reader.
class COMPort : public QObject
{
    Q_OBJECT

public:
    // A fix older than this is no position of the walker any more.
    static constexpr qint64 kMaxFixAgeMs = 1000;
    // Time without a recognised sentence after which the user is told.
    static constexpr qint64 kSilenceMs = 10000;
    // Time between two attempts to open a source that went away.
    static constexpr int kReopenMs = 2000;
    static constexpr quint16 kGpsdDefaultPort = 2947;

    enum class Source { Serial, Gpsd };
    struct Config
    {
        Source source = Source::Serial;
        QString device; // the serial device file; empty for a port number without one
        int port = 3;   // the serial port number it came from
        quint16 gpsdPort = kGpsdDefaultPort; // gpsd's port on this computer
    };

    // What the source has sent since it was opened.
    struct Status
    {
        bool started = false;
        qint64 openedMs = -1;
        qint64 bytes = 0;
        qint64 lastByteMs = -1;
        int sentences = 0; // recognised sentences (gpsd: position reports)
        qint64 lastSentenceMs = -1;
        int voids = 0; // of them, reports of no valid fix
        int satellites = 0;
        int quality = 0;
    };

    // Milliseconds of a steady clock; tests give simulated time.
    using Clock = std::function<qint64()>;

    explicit COMPort(Clock clock = {});
    ~COMPort() override;

    // The source the settings name (GPS/source, GPS/device, GPS/port,
    // GPS/gpsdport).
    static Config configFromSettings(const QSettings& settings);

    // Moves the reader onto the GPS thread and opens the source there. Call
    // from the GUI thread with the thread running.
    void start(QThread* gpsThread, const Config& config);
    // Closes the source on the reader's thread and waits for it: nothing
    // read before returns later, and the fix held is dropped.
    void stop();

    // The newest fix if it is at most kMaxFixAgeMs old, else (0, 0). Safe to
    // call from any thread.
    virtual std::pair<double, double> getPosition() const;
    std::optional<GpsFix> currentFix() const;
    std::optional<GpsFix> latestFix() const;
    Status status() const;
    // What is wrong, in the user's words, when the source has given no
    // position for a while; empty while positions arrive or it is too early
    // to tell.
    QString problem() const;
    // "GPS receiver on <device>" or "gpsd on this computer", the device as a
    // left-to-right run in any writing direction.
    QString sourceName() const;

    // The device file of a port number, empty for a port that has none.
    static QString deviceName(int port, const QString& deviceSetting);

signals:
    // The source could not be opened when the search started: the device
    // (as a left-to-right run; empty for a port number without one, or gpsd's
    // name) and the reason in words. Emitted on the reader's thread.
    void openFailed(const QString& source, const QString& reason);
    // A new position, in degrees. Emitted on the reader's thread.
    void positionReceived(double latitude, double longitude);

public slots:
    void open();
    void close();

private:
    bool openSerial(QString& failure);
    bool openGpsd();
    void readSerial();
    void readGpsd();
    void sourceLost(const QString& reason);
    void tryReopen();
    void publish(const GpsFix& fix);
    void noteReceived(qint64 bytes, int sentences, int voids);

    Clock m_clock;
    Config m_config;
    std::unique_ptr<NMEAParser> m_parser;
    // The open source (a serial port or a socket), a child of this reader.
    QIODevice* m_device = nullptr;
    QTimer* m_reopenTimer = nullptr;
    QByteArray m_gpsdLine;
    int m_lockedHandle = -1;

    mutable QMutex m_mutex; // guards what follows
    std::optional<GpsFix> m_fix;
    Status m_status;
};
