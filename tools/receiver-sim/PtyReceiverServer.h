#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

#include <termios.h>

// A receiver on the far side of a pseudo-terminal: the program opens the
// terminal's device file as it would open a USB receiver, and each request
// byte it writes is answered by the responder with the timing of a real line
// (a short latency, then ten bits per byte at the baud rate).
class PtyReceiverServer
{
public:
    using Responder = std::function<QByteArray(unsigned char request)>;

    explicit PtyReceiverServer(Responder responder, int latencyMs = 2, int baud = 115200);
    ~PtyReceiverServer();

    PtyReceiverServer(const PtyReceiverServer&) = delete;
    PtyReceiverServer& operator=(const PtyReceiverServer&) = delete;

    // Opens the terminal and starts answering on a thread of its own.
    bool start();
    // Closes the terminal, as pulling the receiver's plug would: the far side
    // gets input/output errors and the device file goes away. A later
    // start() opens a new terminal under a new name.
    void stop();
    bool isRunning() const { return m_thread.joinable(); }
    QString errorString() const { return m_error; }
    // The device file to open, e.g. /dev/pts/3.
    QString devicePath() const { return m_path; }
    // The line settings the terminal was given by whoever opened it last.
    bool lineSettings(termios& settings) const;
    // Requests answered so far (unknown ones included).
    int requests() const { return m_requests.load(); }

private:
    void serve();
    void reply(const QByteArray& bytes);

    Responder m_responder;
    int m_latencyMs;
    int m_baud;
    int m_master = -1;
    // Kept open so the terminal stays alive between the program's opens.
    int m_slave = -1;
    int m_wakeup[2] = {-1, -1};
    QString m_path;
    QString m_error;
    std::thread m_thread;
    std::atomic<int> m_requests{0};
};
