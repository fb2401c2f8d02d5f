#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <termios.h>

#include <memory>
#include <utility>

class NMEAParser;
class QThread;
class QTimer;

// Reads a serial GPS receiver. A poll timer on the creating (GUI) thread
// asks for one read every few seconds; once the reader has been moved to a
// thread of its own, every read, and the blocking waits in it, run there. The
// latest latitude and longitude are published together as one pair.
//
// Port n (1 to 16) is the device /dev/ttyS(n-1); the setting GPS/device,
// when not empty, names the device file instead (e.g. /dev/ttyUSB0).
//
// Progress and failures are lines on standard output; a port that cannot be
// opened is also announced by openFailed.
//
// Create without parent (it changes threads). Quit and wait for the GPS
// thread before destroying the reader: destruction closes the port.
class COMPort : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = 5000;
    // Polls after which the port is closed and opened again.
    static constexpr int kPollsBeforeReopen = 50;
    static constexpr int kMaxReadBytes = 512;

    // Create on the GUI thread; the poll timer starts at once and stays there.
    explicit COMPort(int pollIntervalMs = kPollIntervalMs);
    ~COMPort() override;

    // Time between two polls. Call from the creating (GUI) thread.
    void setPollInterval(int milliseconds);
    int pollInterval() const;

    // Moves the reader onto the GPS thread and has the port opened there, so
    // that the open never runs beside a poll. Call from the GUI thread; a
    // later call with the same thread only opens the port again.
    void start(QThread* gpsThread, int port);

    // (latitude, longitude) in degrees; (0, 0) until a position was received.
    // Safe to call from any thread.
    virtual std::pair<double, double> getPosition() const;

    // The device file of a port number, empty for a port that has none.
    static QString deviceName(int port, const QString& deviceSetting);

signals:
    // The port could not be opened or set up: the device file (empty for a
    // port number without one) and the reason in words. Emitted on the
    // reader's thread.
    void openFailed(const QString& device, const QString& reason);
    // A poll brought a new position (a GPRMC sentence), in degrees. Emitted
    // on the reader's thread.
    void positionReceived(double latitude, double longitude);

public slots:
    void read();
    void open(int port);
    void close();

private:
    // The read limits of the port: the gap after the last byte that ends a
    // read, and the total time of a read (multiplier per byte plus constant).
    struct Timeouts
    {
        int readInterval = 0;
        int readTotalMultiplier = 0;
        int readTotalConstant = 0;
        int writeTotalMultiplier = 0;
        int writeTotalConstant = 0;
    };

    static QString openFailure(int error);
    QByteArray readBytes();
    void waitForNextCharacter();
    void closePort();

    int m_port = 3;
    termios m_settings = {};
    int m_handle = -1;
    int m_lastResult = 0;
    bool m_opened = false;
    Timeouts m_timeouts;
    std::unique_ptr<NMEAParser> m_parser;
    int m_pollCount = 0;
    mutable QMutex m_positionMutex;
    double m_longitude = 0.0;
    double m_latitude = 0.0;
    // Guards the handle, so close() may come from another thread than read().
    QMutex m_handleMutex;
    // Without parent: it stays on the creating thread when the reader moves.
    std::unique_ptr<QTimer> m_pollTimer;
};
