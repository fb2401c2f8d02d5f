#include "recording/link/OpenConnectionThread.h"

#include "recording/link/SerialConnection.h"

#include <QDebug>

OpenConnectionThread::OpenConnectionThread(Factory factory, QObject* parent)
    : QThread(parent), m_factory(std::move(factory))
{
}

OpenConnectionThread::~OpenConnectionThread()
{
    wait();
}

std::unique_ptr<SerialConnection> OpenConnectionThread::takeConnection()
{
    std::unique_ptr<SerialConnection> link(m_connection);
    m_connection = nullptr;
    return link;
}

void OpenConnectionThread::run()
{
    // Ownership passes to whoever takes the link after finished().
    m_connection = (m_factory ? m_factory() : std::make_unique<SerialConnection>()).release();
    qDebug().noquote() << QStringLiteral("PConnection: SerialConnection(0x%1)")
                              .arg(reinterpret_cast<quintptr>(m_connection), 0, 16);
}
