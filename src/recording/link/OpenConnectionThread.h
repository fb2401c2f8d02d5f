#pragma once

#include <QThread>

#include <functional>
#include <memory>

class SerialConnection;

// Builds a receiver link off the GUI thread: the set-up waits for the driver
// and the sender for seconds. The finished link is handed over after
// finished(); the thread itself never deletes a link, so whoever takes it
// (through takeConnection() or connection()) destroys it, which closes the
// device.
class OpenConnectionThread : public QThread
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<SerialConnection>()>;

    // Without a factory each run builds SerialConnection().
    explicit OpenConnectionThread(Factory factory = {}, QObject* parent = nullptr);
    // Waits for a set-up still running.
    ~OpenConnectionThread() override;

    // The link made by the last run; null before the first run.
    SerialConnection* connection() const { return m_connection; }
    // Hands the link of the last run over and forgets it.
    std::unique_ptr<SerialConnection> takeConnection();

protected:
    void run() override;

private:
    Factory m_factory;
    SerialConnection* m_connection = nullptr;
};
