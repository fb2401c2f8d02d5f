#pragma once

#include <QThread>

#include <functional>
#include <memory>
#include <mutex>

class SerialConnection;

// Builds a receiver link off the GUI thread: the set-up waits for the driver
// and the sender for seconds. The finished link is handed over after
// finished(); whoever takes it destroys it, which closes the device. A link
// nobody wants any more (abandon()) is closed by the thread itself, so the
// device is freed even when no event loop runs after its owner has gone.
// Set-ups run one at a time in the program, so a new one does not find the
// device still held by one abandoned a moment ago.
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
    SerialConnection* connection() const;
    // Hands the link of the last run over and forgets it.
    std::unique_ptr<SerialConnection> takeConnection();
    // Nobody takes the link: one already made is closed now, one still
    // being set up is told to stop and closed when its set-up ends.
    void abandon();

protected:
    void run() override;

private:
    Factory m_factory;
    mutable std::mutex m_mutex;
    std::unique_ptr<SerialConnection> m_connection;
    bool m_abandoned = false;
};
