#pragma once

#include <QApplication>
#include <QSharedMemory>

class GUI;

// The application object that lets only one instance work at a time. The
// first instance owns a shared-memory segment and polls it every 500 ms; a
// later instance writes its file argument into it and ends.
//
// Segment layout: byte 0 is the marker ('0' empty or read, '1' a message
// waits), then the message in UTF-8 with a terminating zero. The owner's
// process id sits in the last bytes of the segment, so that a segment left
// behind by a crashed owner is recognised and taken over.
class BramelinSingleApplication : public QApplication
{
    Q_OBJECT

public:
    static constexpr int kSegmentSize = 4096;

    BramelinSingleApplication(int& argc, char** argv, const QString& key);

    bool isRunning() const { return m_running; }
    bool sendMessage(const QString& message);
    void setMainWindow(GUI* window) { m_mainWindow = window; }

    // The language code to use: app/language, by default the system language
    // when a language file exists for it, else "en".
    static QString languageFromSettings();
    // Longest message (in UTF-8 bytes) that fits into the segment.
    static int maxMessageBytes();

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage();

private:
    bool ownerAlive();
    void becomeOwner();
    // Attached to a segment that exists: a second instance while its owner
    // lives, else the segment of an ended owner is taken over.
    void joinAttached();

    bool m_running = false;
    QSharedMemory m_sharedMemory;
    GUI* m_mainWindow = nullptr;
};
