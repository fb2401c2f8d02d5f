/*
 * Writes a file by way of a hidden temporary beside it, which commit() renames over the target, so
 * readers see either the old content or the whole new one. open() creates the temporary
 * exclusively, with the process id in its name. writeData() writes straight to its descriptor.
 * commit() syncs, renames and then syncs the folder. cancel() or any failure removes the
 * temporary, and leftovers() finds temporaries whose writer is gone.
 */
#include "datasets/AtomicFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder sync that commit() calls. setFolderSync replaces it, and null restores fsync.
std::atomic<int (*)(int)> folderSync{::fsync};

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// ".NAME.PID-XXXXXX", and ".NAME.b3d.XXXXXX" as older programs named them.
const QRegularExpression& ownedName()
{
    // Group 1 is the target's name and group 2 the writer's process id. For example,
    // .field.b3d.4321-a1b2c3 gives field.b3d and 4321.
    static const QRegularExpression pattern("^\\.(.+)\\.([0-9]{1,10})-[a-z0-9]{6}$");
    return pattern;
}

const QRegularExpression& unownedName()
{
    static const QRegularExpression pattern("^\\.(.+\\.b3d)\\.[a-z0-9]{6}$");
    return pattern;
}

QString randomSuffix()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(36)]);
    return suffix;
}

} // namespace

AtomicFile::AtomicFile(const QString& path) : m_path(path) {}

AtomicFile::~AtomicFile()
{
    cancel();
}

QString AtomicFile::reasonFor(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return tr("The disk is full.");
    case EFBIG:
        return tr("The file would be larger than the system allows.");
    case EROFS:
        return tr("The folder is read-only.");
    case EACCES:
    case EPERM:
        return tr("There is no permission to write to this folder.");
    case ENOTDIR:
        return tr("A part of the path is a file, not a folder.");
    case ENOENT:
        return tr("The folder does not exist.");
    case EISDIR:
        return tr("A folder of that name is in the way.");
    default:
        return qt_error_string(error);
    }
}

// Records the reason, closes and removes the temporary, and returns false, so a caller can write
// return fail(errno).
bool AtomicFile::fail(int error)
{
    m_failed = true;
    m_reason = reasonFor(error);
    setErrorString(m_reason);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.isEmpty()) {
        ::unlink(nativePath(m_tempPath).constData());
        m_tempPath.clear();
    }
    return false;
}

bool AtomicFile::open(OpenMode mode)
{
    // Accepts only write-only opening, with or without Unbuffered, and only while not already
    // open.
    if (isOpen() || (mode & ~Unbuffered) != WriteOnly)
        return false;
    m_failed = false;
    m_reason.clear();
    // A link is followed: the file it points to gets the new content.
    const QFileInfo target(m_path);
    if (target.isSymLink())
        m_path = target.symLinkTarget();
    // A file made read-only is kept, as a read-only folder keeps its files.
    struct stat existing
    {
    };
    // Refuses when no write bit is set at all, or when access() denies writing with EACCES. A
    // missing file or a non-regular one goes on to creation.
    if (::stat(nativePath(m_path).constData(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ((existing.st_mode & 0222) == 0 ||
         (::access(nativePath(m_path).constData(), W_OK) != 0 && errno == EACCES))) {
        m_failed = true;
        m_reason = tr("The file is read-only.");
        setErrorString(m_reason);
        return false;
    }
    const QFileInfo info(m_path);
    // For /data/field.b3d in process 4321 the stem is /data/.field.b3d.4321-, and six random
    // characters complete the name.
    const QString stem =
        info.absolutePath() + "/." + info.fileName() + "." + QString::number(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temp = stem + randomSuffix();
        // With O_EXCL, an existing name fails with EEXIST, which only draws a new suffix. Any
        // other error ends the open.
        m_fd = ::open(nativePath(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_tempPath = temp;
            break;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    if (m_fd < 0)
        return fail(EEXIST);
    // A replaced file keeps its permissions.
    struct stat old
    {
    };
    if (::stat(nativePath(m_path).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
    // Unbuffered: every write reaches writeData at once, so a failure shows on the very write that
    // caused it.
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 AtomicFile::readData(char*, qint64)
{
    return -1;
}

qint64 AtomicFile::writeData(const char* data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        // Loops because write may store fewer bytes than asked. EINTR retries, and a write of zero
        // bytes is reported as a full disk.
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fail(errno);
            return -1;
        }
        if (n == 0) {
            fail(ENOSPC);
            return -1;
        }
        done += n;
    }
    return done;
}

bool AtomicFile::commit()
{
    if (!isOpen())
        return false;
    // QIODevice is closed first, so isOpen() turns false even when a later step fails.
    QIODevice::close();
    if (m_failed)
        return false;
    // The data must be on disk before the rename; otherwise a crash could leave the new name with
    // missing content.
    if (::fsync(m_fd) != 0)
        return fail(errno);
    const int fd = m_fd;
    // Cleared before close, so fail() does not close the same descriptor again.
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(nativePath(m_tempPath).constData(), nativePath(m_path).constData()) != 0)
        return fail(errno);
    m_tempPath.clear();
    // The new name is only durable once the folder that holds it is on disk.
    // File systems that cannot sync a folder say EINVAL; that is no failure.
    // The rename is done: what fails now leaves the new file in place.
    const int folder =
        ::open(nativePath(QFileInfo(m_path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    // errno is read right after the sync. When the folder could not be opened, the reason comes
    // from open()'s errno instead.
    const bool synced = folder >= 0 && (folderSync.load()(folder) == 0 || errno == EINVAL);
    const int syncError = errno;
    if (folder >= 0)
        ::close(folder);
    if (!synced) {
        m_unconfirmed = reasonFor(syncError);
        qWarning().noquote() << "Saved, but the system did not confirm that" << m_path
                             << "is on disk:" << m_unconfirmed;
    }
    // Still true when the folder sync failed; m_unconfirmed then holds the reason.
    return true;
}

void AtomicFile::setFolderSync(int (*sync)(int fd))
{
    folderSync = sync ? sync : ::fsync;
}

bool AtomicFile::isRunning(qint64 pid)
{
    // Signal 0 only checks that the process exists. Success, or EPERM (the process exists but
    // belongs to another user), both count as running. Ids beyond the range of pid_t count as not
    // running.
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
           (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

std::vector<AtomicFile::Leftover> AtomicFile::leftovers(const QString& folder)
{
    std::vector<Leftover> found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        Leftover leftover;
        const QRegularExpressionMatch owned = ownedName().match(name);
        const QRegularExpressionMatch unowned = unownedName().match(name);
        if (owned.hasMatch()) {
            leftover.target = owned.captured(1);
            leftover.owner = owned.captured(2).toLongLong();
            // A temporary whose writer still runs is skipped, as that writer may be in the middle
            // of a save.
            if (isRunning(leftover.owner))
                continue;
        } else if (unowned.hasMatch()) {
            leftover.target = unowned.captured(1);
        } else {
            continue;
        }
        leftover.path = dir.filePath(name);
        leftover.target = dir.filePath(leftover.target);
        found.push_back(leftover);
    }
    return found;
}

void AtomicFile::cancel()
{
    if (isOpen())
        QIODevice::close();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.isEmpty()) {
        ::unlink(nativePath(m_tempPath).constData());
        m_tempPath.clear();
    }
}
