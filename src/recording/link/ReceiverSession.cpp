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
    // A link still being opened, or finished but not yet taken over, is
    // closed once its set-up has ended; the thread goes with it.
    OpenConnectionThread* thread = m_thread.release();
    disconnect(thread, nullptr, this, nullptr);
    auto cleanUp = [thread] {
        thread->takeConnection().reset();
        thread->deleteLater();
    };
    connect(thread, &QThread::finished, thread, cleanUp);
    if (!thread->isRunning())
        QMetaObject::invokeMethod(thread, cleanUp, Qt::QueuedConnection);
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
