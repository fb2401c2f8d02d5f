#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QString>

#include <vector>

// A file that is replaced only once its new content is completely on disk.
// The content goes to a temporary file beside the target, named
// ".NAME.PID-XXXXXX" after the target and the writing process, so that one
// left behind by a process that was killed can be told from one being
// written; commit() syncs it,
// closes it, renames it over the target and syncs the folder, checking each
// step. Until the rename, and after any failure before it, the old file stays
// as it was and the temporary file is removed. Once renamed the new content
// is the file's: a folder that then cannot be synced leaves it saved, with
// its durability unconfirmed.
//
// Writes go straight to the system without a buffer of Qt's own, so that a
// full disk or a size limit is seen by the write that meets it, not by a
// close whose result nobody checks.
class AtomicFile : public QIODevice
{
    Q_DECLARE_TR_FUNCTIONS(AtomicFile)

public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile() override;

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file; the mode must be WriteOnly.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // Makes the new content the file's. Fails, keeping the old file, when
    // any write before or any step up to the rename failed.
    bool commit();
    // After a commit: why the system did not confirm that the new name is
    // on disk; empty when it did.
    QString unconfirmed() const { return m_unconfirmed; }
    // Replaces the sync of the folder after the rename (a test's stand-in
    // for a failing disk); null restores the system's.
    static void setFolderSync(int (*sync)(int fd));
    // Drops the new content; the old file stays.
    void cancel();

    // A temporary file left in a folder: the file it was to become and the
    // process that wrote it (0 when its name does not say: an older
    // program's ".NAME.b3d.XXXXXX").
    struct Leftover
    {
        QString path;
        QString target;
        qint64 owner = 0;
    };
    // The temporary files in a folder whose writer is no longer running.
    static std::vector<Leftover> leftovers(const QString& folder);
    // Whether a process of that id is running.
    static bool isRunning(qint64 pid);

    // Why the last step failed, in words for the user.
    QString reason() const { return m_reason; }
    // The reason for an error number of the system.
    static QString reasonFor(int error);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool fail(int error);

    QString m_path;
    QString m_tempPath;
    int m_fd = -1;
    bool m_failed = false;
    QString m_reason;
    QString m_unconfirmed;
};
