#include "common/AppDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The folder below the user's XDG folder of the given kind; empty when the
// platform names none (no home folder).
QString userFolder(QStandardPaths::StandardLocation location)
{
    const QString base = QStandardPaths::writableLocation(location);
    return base.isEmpty() ? QString() : base + QStringLiteral("/bramelin3d");
}

} // namespace

QString& AppDirectory::overridePath()
{
    static QString path;
    return path;
}

void AppDirectory::setOverride(const QString& path)
{
    overridePath() = QDir::fromNativeSeparators(path);
}

QString AppDirectory::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
}

QString AppDirectory::filePath(const QString& relative)
{
    return path() + "/" + relative;
}

bool AppDirectory::isPortable()
{
    if (!overridePath().isEmpty())
        return true;
    // Decided anew on each call: a stat and an access check are cheap, and
    // settings readers run on more than one thread.
    const QFileInfo config(filePath(QStringLiteral("config")));
    return (config.isDir() && config.isWritable()) ||
           userFolder(QStandardPaths::GenericConfigLocation).isEmpty() ||
           userFolder(QStandardPaths::GenericDataLocation).isEmpty();
}

QString AppDirectory::settingsFile()
{
    if (isPortable())
        return filePath(QStringLiteral("config/options.ini"));
    return userFolder(QStandardPaths::GenericConfigLocation) + QStringLiteral("/options.ini");
}

QString AppDirectory::backupDir()
{
    if (isPortable())
        return path() + "/backup/";
    // Made on first use, as a build folder has its backup/ staged.
    const QString folder = userFolder(QStandardPaths::GenericDataLocation) + "/backup";
    QDir().mkpath(folder);
    return folder + "/";
}
