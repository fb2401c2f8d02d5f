#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>

// Time source of the receiver link. Every wait of the link and of the demo
// receiver goes through it, so tests can run the protocol on virtual time.
class Clock
{
public:
    virtual ~Clock() = default;
    // Blocks the calling thread for ms milliseconds (or pretends to).
    virtual void sleep(int ms) = 0;
    // Milliseconds since an arbitrary fixed point; never goes backwards.
    virtual qint64 now() const = 0;

    // The wall clock, shared by everyone who needs real time.
    static std::shared_ptr<Clock> system();
};

// Real time: sleeps really sleep.
class SystemClock : public Clock
{
public:
    SystemClock();
    void sleep(int ms) override;
    qint64 now() const override;

private:
    qint64 m_origin;
};

// Virtual time: sleep() returns at once and moves the time on, so a set-up
// that waits seconds finishes in microseconds. Safe to use from two threads.
class VirtualClock : public Clock
{
public:
    explicit VirtualClock(qint64 start = 0) : m_now(start) {}
    void sleep(int ms) override;
    qint64 now() const override { return m_now.load(); }
    void advance(qint64 ms) { m_now += ms; }
    // Total time spent in sleep().
    qint64 slept() const { return m_slept.load(); }

private:
    std::atomic<qint64> m_now;
    std::atomic<qint64> m_slept{0};
};
