#pragma once

#include "recording/analysis/Walk.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Keeps the walk on disk while it is walked, at a cost per row that does not
// grow with the walk: every finished row is appended to a journal file, with
// the walk's description and positions whenever they change, and made
// durable by a thread of the journal's own, so frame reading never waits
// for the disk. A killed program loses at most the row being walked: the
// next start turns a journal left behind into a dataset file in the backup
// folder (recoverAll), which is offered like any backup. Stop writes the
// dataset file itself and the journal goes.
//
// The journal file is the dataset file's name with ".journal" added: a
// header line, then records of a type byte, a length, the payload and its
// checksum. A record cut short by a kill ends the journal where it begins.
class WalkJournal : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kSuffix = ".journal";

    explicit WalkJournal(const QString& folder, QObject* parent = nullptr);
    // Waits for the records being written and keeps the file: a walk that
    // was not ended on purpose stays where the next start finds it.
    ~WalkJournal() override;

    WalkJournal(const WalkJournal&) = delete;
    WalkJournal& operator=(const WalkJournal&) = delete;

    // The walk's description (its rows are not looked at): written when it
    // differs from the last one, positions by what was added or taken away.
    void setState(const Walk& state);
    // Appends a finished row, values[sensor][sample]; an unknown row's
    // values do not matter.
    void appendRow(std::vector<std::vector<int>> values, bool unknown);
    // Takes the last row back.
    void dropLastRow();
    // Returns once every queued record is written or has failed.
    void flush();
    // Flushes and lets go: returns the dataset file the walk belongs in
    // (not written by the journal), or an empty text when no row was ever
    // written. The journal file stays until removeFile().
    QString release();
    // Deletes the journal file: the walk is kept elsewhere.
    void removeFile();
    // Flushes and deletes the journal file: the walk was given up.
    void discard();

    // The journal file; empty before the first record.
    QString path() const;
    // Rows in the journal after the last record written successfully.
    int rowsWritten() const;
    // Bytes written to the journal file so far.
    qint64 bytesWritten() const;

    // A free dataset file name in the folder for a walk begun at the given
    // time (neither it nor its journal exists).
    static QString freePath(const QString& folder, const QDateTime& begun);
    // The walk a journal file holds, as far as it was written; false when
    // the file is not a journal.
    static bool read(const QString& journalPath, Walk& walk);
    // Turns every journal left in the folder into its dataset file (unless
    // a newer dataset file is there already) and deletes it. Returns the
    // dataset files made.
    static QStringList recoverAll(const QString& folder);

signals:
    // Sent from the journal's thread; the path is that of the journal file.
    void written(const QString& path, int rows);
    void failed(const QString& path, const QString& reason);

private:
    struct Record
    {
        char type;
        QByteArray payload;
        int rowChange; // +1 for a row, -1 for a row taken back
    };
    void queue(char type, QByteArray payload, int rowChange);
    void run();
    void stopThread();

    QString m_folder;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Record> m_pending;
    bool m_busy = false;
    bool m_quit = false;
    QString m_path;
    int m_rowsWritten = 0;
    qint64 m_bytesWritten = 0;
    bool m_broken = false;
    // What the last records said, so only changes are written (GUI thread).
    QByteArray m_lastState;
    size_t m_positionsSent = 0;
    std::thread m_thread;
};
