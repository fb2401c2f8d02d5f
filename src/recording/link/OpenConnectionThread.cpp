#include "recording/link/OpenConnectionThread.h"

#include "recording/link/SerialConnection.h"

#include <QDebug>

#include <chrono>

namespace {

// Held by each set-up from start to end. A set-up stuck in a driver must not
// hold every later one: after this long the next goes ahead anyway.
std::timed_mutex setUpMutex;
constexpr auto kWaitForEarlierSetUp = std::chrono::seconds(5);

} // namespace

OpenConnectionThread::OpenConnectionThread(Factory factory, QObject* parent)
    : QThread(parent), m_factory(std::move(factory))
{
}

OpenConnectionThread::~OpenConnectionThread()
{
    wait();
}

SerialConnection* OpenConnectionThread::connection() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connection.get();
}

std::unique_ptr<SerialConnection> OpenConnectionThread::takeConnection()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::move(m_connection);
}

void OpenConnectionThread::abandon()
{
    std::unique_ptr<SerialConnection> link;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_abandoned = true;
        link = std::move(m_connection);
    }
    requestInterruption();
}

void OpenConnectionThread::run()
{
    std::unique_lock<std::timed_mutex> oneAtATime(setUpMutex, kWaitForEarlierSetUp);
    std::unique_ptr<SerialConnection> link =
        m_factory ? m_factory() : std::make_unique<SerialConnection>();
    qDebug().noquote() << QStringLiteral("PConnection: SerialConnection(0x%1)")
                              .arg(reinterpret_cast<quintptr>(link.get()), 0, 16);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_abandoned)
            m_connection = std::move(link);
    }
    link.reset(); // an abandoned link closes the device here, on this thread
}
