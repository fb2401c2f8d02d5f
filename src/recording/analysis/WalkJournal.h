#pragma once

#include "recording/analysis/Walk.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Keeps the walk so far on disk while it is walked. After every finished row
// the recording window hands over what it has collected; a thread of the
// journal's own turns it into the dataset Stop would make and replaces the
// journal file with it atomically, so frame reading never waits for the disk.
// The file is a dataset file in the backup folder under a name of its own, so
// a start after a crash offers it like any backup.
class WalkJournal : public QObject
{
    Q_OBJECT

public:
    explicit WalkJournal(const QString& folder, QObject* parent = nullptr);
    // Waits for the state being written and keeps the file: a walk that was
    // not ended on purpose stays where the next start finds it.
    ~WalkJournal() override;

    WalkJournal(const WalkJournal&) = delete;
    WalkJournal& operator=(const WalkJournal&) = delete;

    // Queues the walk so far; a state still waiting is replaced by the newer
    // one. The first call picks the file name.
    void save(Walk walk);
    // Returns once every queued state is written or has failed.
    void flush();
    // Flushes and lets go of the file, which stays on disk; returns its path,
    // or an empty text when no state was ever written.
    QString release();
    // Flushes and deletes the file: the walk was given up.
    void discard();

    // The journal file; empty before the first save.
    QString path() const;
    // Rows in the last state written successfully.
    int rowsWritten() const;

    // A free name in the folder for a journal begun at the given time.
    static QString freePath(const QString& folder, const QDateTime& begun);

signals:
    // Sent from the journal's thread; the path is that of the journal file.
    void written(const QString& path, int rows);
    void failed(const QString& path, const QString& reason);

private:
    void run();
    void stopThread();

    QString m_folder;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Walk> m_pending;
    bool m_busy = false;
    bool m_quit = false;
    QString m_path;
    int m_rowsWritten = 0;
    std::thread m_thread;
};
