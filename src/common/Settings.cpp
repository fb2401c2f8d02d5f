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

QString serialPortDevice(int port)
{
    if (port >= 1 && port <= 16)
        return QStringLiteral("/dev/ttyS%1").arg(port - 1);
    return {};
}

QString gpsDevice(const QSettings& settings)
{
    const QString device = settings.value("GPS/device").toString().trimmed();
    if (!device.isEmpty())
        return device;
    if (!settings.contains("GPS/port"))
        return {};
    return serialPortDevice(settings.value("GPS/port", 3).toInt());
}

QStringList receiverDevices(const QSettings& settings)
{
    QStringList devices;
    // A list in the file, or a single name.
    for (const QString& entry : settings.value("receiver/devices").toStringList())
        if (!entry.trimmed().isEmpty())
            devices << entry.trimmed();
    return devices;
}

} // namespace Settings
