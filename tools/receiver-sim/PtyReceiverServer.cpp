/*
 * Pairs a pseudo-terminal with a wake-up pipe. start() opens both and runs serve() on its own
 * thread, which waits on the terminal's master end and the pipe together. Each byte read from the
 * master is counted as one request, handed to the responder, and its answer written back by
 * reply() after a delay for latency and line time. stop() writes to the pipe to end that loop,
 * joins the thread, then closes all four descriptors and sets them to -1, so calling it twice is
 * harmless and start() can run again.
 */
#include "PtyReceiverServer.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

PtyReceiverServer::PtyReceiverServer(Responder responder, int latencyMs, int baud)
    : m_responder(std::move(responder)), m_latencyMs(latencyMs), m_baud(baud)
{
}

PtyReceiverServer::~PtyReceiverServer()
{
    stop();
}

bool PtyReceiverServer::start()
{
    char name[128] = {};
    // The terminal starts with the kernel's default (cooked) settings, as a
    // freshly plugged receiver does: the program has to make it raw itself.
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_error = QStringLiteral("Could not open a pseudo-terminal: %1").arg(std::strerror(errno));
        return false;
    }
    // serve() polls with no timeout, so this pipe is the only way stop() can wake it.
    if (::pipe2(m_wakeup, O_CLOEXEC) != 0) {
        m_error = QStringLiteral("Could not create a pipe: %1").arg(std::strerror(errno));
        stop();
        return false;
    }
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_path = QString::fromLocal8Bit(name);
    // The thread starts only once every descriptor is open, because serve() reads them without
    // locking.
    m_thread = std::thread([this] { serve(); });
    return true;
}

void PtyReceiverServer::stop()
{
    if (m_thread.joinable()) {
        const char quit = 'q';
        if (::write(m_wakeup[1], &quit, 1) < 0)
            std::perror("receiver server: wake-up");
        m_thread.join();
    }
    // Descriptors are closed only after the join, so the serving thread never polls one that is
    // already closed.
    for (int* fd : {&m_master, &m_slave, &m_wakeup[0], &m_wakeup[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool PtyReceiverServer::lineSettings(termios& settings) const
{
    return m_slave >= 0 && ::tcgetattr(m_slave, &settings) == 0;
}

void PtyReceiverServer::serve()
{
    for (;;) {
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wakeup[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Any event on the pipe ends the loop, and it is checked before the master, so a pending
        // stop wins over pending requests.
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        unsigned char requests[64];
        const ssize_t n = ::read(m_master, requests, sizeof requests);
        if (n <= 0)
            continue;
        // Every byte is its own request, answered in the order it arrived.
        for (ssize_t i = 0; i < n; ++i) {
            ++m_requests;
            reply(m_responder(requests[i]));
        }
    }
}

void PtyReceiverServer::reply(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    // Ten bits per byte: 12 bytes at 115200 baud give 12*10*1000000/115200 = 1041 µs, so with the
    // default 2 ms latency the sleep is about 3.04 ms.
    const auto lineUs = std::chrono::microseconds(qint64(bytes.size()) * 10 * 1000000 / m_baud);
    std::this_thread::sleep_for(std::chrono::milliseconds(m_latencyMs) + lineUs);
    qint64 done = 0;
    // A write may be partial, so the loop continues from where it stopped and retries on EINTR.
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}
