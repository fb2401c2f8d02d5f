#include "common/AppDirectory.h"

#include <QCoreApplication>
#include <QDir>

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

QString AppDirectory::settingsFile()
{
    return filePath("config/options.ini");
}

QString AppDirectory::backupDir()
{
    return path() + "/backup/";
}
