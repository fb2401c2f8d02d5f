/*
 * Supplies the shared real clock and the behaviour of both clocks: SystemClock counts steady
 * milliseconds from its own construction and really sleeps, while VirtualClock only advances its
 * counters.
 */
#include "recording/link/Clock.h"

#include <QThread>

#include <chrono>

namespace {

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

std::shared_ptr<Clock> Clock::system()
{
    static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

SystemClock::SystemClock() : m_origin(steadyMs()) {}

void SystemClock::sleep(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

qint64 SystemClock::now() const
{
    return steadyMs() - m_origin;
}

void VirtualClock::sleep(int ms)
{
    if (ms <= 0)
        return;
    m_now += ms;
    m_slept += ms;
}
