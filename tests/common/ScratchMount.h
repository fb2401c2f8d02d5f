#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

// A file system mounted on a test's folder for as long as the object lives:
// a small tmpfs that can be filled to the last byte, or the folder itself
// bound read-only. Needs root and the mount command (Debian package
// "mount"); error() says what failed.
class ScratchMount
{
public:
    enum class Kind { SmallDisk, ReadOnly };

    ScratchMount(Kind kind, const QString& folder) : m_folder(folder)
    {
        if (kind == Kind::SmallDisk) {
            m_mounted = run({"-t", "tmpfs", "-o", "size=16k", "tmpfs", folder});
        } else {
            m_mounted = run({"--bind", folder, folder});
            if (m_mounted && !run({"-o", "remount,ro,bind", folder}))
                m_error.prepend("cannot make it read-only: ");
        }
    }
    ~ScratchMount()
    {
        if (m_mounted)
            QProcess::execute("umount", {"-l", m_folder});
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Takes every free byte of a small disk.
    bool fill()
    {
        QFile filler(m_folder + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

private:
    bool run(const QStringList& args)
    {
        QProcess mount;
        mount.start("mount", args);
        if (!mount.waitForFinished(20000) || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0) {
            m_error =
                QString("mount %1 failed (needs root and the package \"mount\"): %2")
                    .arg(args.join(' '), QString::fromLocal8Bit(mount.readAllStandardError() +
                                                                mount.errorString().toUtf8()));
            return false;
        }
        return true;
    }

    QString m_folder;
    bool m_mounted = false;
    QString m_error;
};
