#include "common/Settings.h"

#include "common/AppDirectory.h"

#include <QStandardPaths>

namespace Settings {

std::unique_ptr<QSettings> open()
{
    return std::make_unique<QSettings>(AppDirectory::settingsFile(), QSettings::IniFormat);
}

QString defaultDocumentsPath()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? AppDirectory::path() : docs;
}

} // namespace Settings
