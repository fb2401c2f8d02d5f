#pragma once

#include "recording/link/OpenConnectionThread.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class SerialConnection;

// The receiver link of one recording window over its life: opened on the
// connection thread, read frame by frame, noticed when the receiver itself
// goes away and reopened every kReconnectIntervalMs until it is back. The
// session owns the link; destroying it closes the device, also when the
// link is still being set up.
class ReceiverSession : public QObject
{
    Q_OBJECT

public:
    using Factory = OpenConnectionThread::Factory;
    static constexpr int kReconnectIntervalMs = 1000;

    // Without a factory the connection thread opens the program's receivers.
    explicit ReceiverSession(Factory factory = {}, QObject* parent = nullptr);
    ~ReceiverSession() override;

    // Starts opening the link on the connection thread; connected() or
    // failed() follows.
    void open();
    // Closes the link and stops looking for a lost receiver.
    void close();

    SerialConnection* link() const { return m_link.get(); }
    bool isOpening() const { return m_thread->isRunning(); }
    bool isReconnecting() const { return m_reconnectTimer.isActive(); }

    // One frame from the link (numSensors values, then the status byte).
    // When the exchange shows that the receiver is gone, the session starts
    // looking for it and sends receiverLost(); the frame is then empty.
    std::vector<int> readFrame();

signals:
    void connected();
    // The set-up failed; the link is gone.
    void failed(const QString& error);
    void receiverLost();
    // A lost receiver was opened again.
    void receiverBack();

private:
    void takeLink();
    void reconnect();

    std::unique_ptr<OpenConnectionThread> m_thread;
    std::unique_ptr<SerialConnection> m_link;
    QTimer m_reconnectTimer;
};
