#include "recording/link/ReceiverSession.h"

#include "recording/link/SerialConnection.h"

#include <QDebug>

ReceiverSession::ReceiverSession(Factory factory, QObject* parent)
    : QObject(parent), m_thread(std::make_unique<OpenConnectionThread>(std::move(factory)))
{
    m_reconnectTimer.setInterval(kReconnectIntervalMs);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &ReceiverSession::reconnect);
    connect(m_thread.get(), &QThread::finished, this, &ReceiverSession::takeLink);
}

ReceiverSession::~ReceiverSession()
{
    // The link is closed without waiting for the event loop: one already
    // made closes here, one still being set up when its set-up ends, on the
    // connection thread. The thread object goes once it has finished.
    OpenConnectionThread* thread = m_thread.release();
    disconnect(thread, nullptr, this, nullptr);
    thread->abandon();
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (!thread->isRunning())
        thread->deleteLater();
}

void ReceiverSession::open()
{
    if (m_thread->isRunning())
        return;
    m_thread->start(QThread::InheritPriority);
}

void ReceiverSession::close()
{
    m_reconnectTimer.stop();
    m_link.reset();
}

void ReceiverSession::takeLink()
{
    m_link = m_thread->takeConnection();
    if (m_link && m_link->isConnected()) {
        emit connected();
        return;
    }
    const QString error = m_link ? m_link->getErrorMessage() : QString();
    m_link.reset();
    emit failed(error);
}

std::vector<int> ReceiverSession::readFrame()
{
    if (!m_link || isReconnecting())
        return {};
    std::vector<int> frame = m_link->getSensorValues();
    if (!m_link->isDeviceLost())
        return frame;
    qDebug() << "Receiver lost, reconnecting";
    m_reconnectTimer.start();
    emit receiverLost();
    return {};
}

void ReceiverSession::reconnect()
{
    if (!m_link || !m_link->reopen())
        return;
    m_reconnectTimer.stop();
    emit receiverBack();
}
