#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// A serial device stand-in: the test writes to the master side, the program
// opens the slave device. The slave stays open here as well, or the master
// side fails once the program closes it. Both sides are raw.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        char name[256] = {};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            return;
        for (int fd : {m_master, m_slave}) {
            termios settings;
            tcgetattr(fd, &settings);
            cfmakeraw(&settings);
            tcsetattr(fd, TCSANOW, &settings);
        }
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_path = name;
    }
    ~PseudoTerminal()
    {
        closeMaster();
        if (m_slave >= 0)
            ::close(m_slave);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    QString slavePath() const { return m_path; }

    // Writes everything unless the line stays full for a second.
    bool write(const QByteArray& data)
    {
        int done = 0;
        while (done < data.size()) {
            const ssize_t n = ::write(m_master, data.constData() + done, data.size() - done);
            if (n > 0) {
                done += static_cast<int>(n);
                continue;
            }
            pollfd request = {m_master, POLLOUT, 0};
            if (n < 0 && errno != EAGAIN)
                return false;
            if (::poll(&request, 1, 1000) <= 0)
                return false;
        }
        return true;
    }

    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};
