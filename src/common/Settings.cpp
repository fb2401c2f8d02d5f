/*
 * Checks options.ini as it is opened. A table of key ranges rewrites out-of-range numbers,
 * unusable map texts go back to their defaults, and the corrected values are stored in the file.
 * The other helpers derive device names and folders from the settings and the platform's standard
 * locations.
 */
#include "common/Settings.h"

#include "common/AppDirectory.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace Settings {

namespace {

// One settings key with its inclusive range. outside keeps its default of -1, which lies below
// every min in the table, unless the key names a fixed fallback.
struct Range
{
    const char* key;
    qint64 min;
    qint64 max;
    // Where a value outside the range goes: the nearer end, or this value
    // when it is not below min (a colormap has no "nearer" one: the main
    // window falls back to the first).
    qint64 outside = -1;
};

// The numbers of the settings table; the switches are 0 or 1, so that every
// reader of a switch sees the same state.
const Range kRanges[] = {
    {"view/colormap", 0, 3, 0},
    {"view/buttonscale", 0, kMaxButtonScale},
    {"view/shading", 0, 1},
    {"view/wireframe", 0, 1},
    {"data/filter", 0, 1},
    {"view/background/r", 0, 255},
    {"view/background/g", 0, 255},
    {"view/background/b", 0, 255},
    {"record/width", 1, kMaxFieldSide},
    {"record/height", 1, kMaxFieldSide},
    {"record/corner", 0, 3},
    {"GPS/port", 1, 16},
    {"GPS/gpsdport", 1, 65535},
    {"demo/sensors", 1, 10},
    {"demo/probeType", 0, 2},
    {"demo/speed", 1, 100},
};

} // namespace

void clampRanges(QSettings& settings)
{
    for (const Range& range : kRanges) {
        if (!settings.contains(range.key))
            continue;
        bool isNumber = false;
        // A text such as "abc" fails to parse and counts as 0, so for record/width (1 to 1000) it
        // becomes 1.
        qint64 value = settings.value(range.key).toLongLong(&isNumber);
        if (!isNumber)
            value = 0;
        if (value >= range.min && value <= range.max)
            continue;
        // Suppose view/colormap holds 7: its outside value 0 is not below min 0, so 0 is stored.
        // Suppose view/buttonscale holds 20: with outside -1, the 20 is clamped to 8.
        settings.setValue(range.key, range.outside >= range.min
                                         ? range.outside
                                         : std::clamp(value, range.min, range.max));
    }
}

void checkTexts(QSettings& settings)
{
    const auto reset = [&settings](const char* key, const char* value, auto usable) {
        // Only a key that is present is judged, on its trimmed text. A missing key stays missing,
        // so its readers keep their own default.
        if (settings.contains(key) && !usable(settings.value(key).toString().trimmed()))
            settings.setValue(key, value);
    };
    reset(kMapProviderKey, kMapProviderLeaflet, [](const QString& provider) {
        return provider == kMapProviderLeaflet || provider == kMapProviderGoogle;
    });
    reset(kMapTilesKey, kDefaultMapTiles, [](const QString& tiles) {
        // An http or https address with a host and all three placeholders passes. One without {y},
        // or with any other scheme, is reset to the default.
        const QUrl url(tiles);
        return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") &&
               !url.host().isEmpty() && tiles.contains("{z}") && tiles.contains("{x}") &&
               tiles.contains("{y}");
    });
    reset(kMapHostKey, kDefaultMapHost, isHttpsOrigin);
}

bool isHttpsOrigin(const QString& text)
{
    // Anchored at both ends. It allows dot-separated labels of letters, digits and inner hyphens,
    // an optional port of up to five digits, and at most one trailing slash. Any path, query or
    // user part fails.
    static const QRegularExpression origin(
        "^https://"
        "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*"
        "(:[0-9]{1,5})?/?$");
    return origin.match(text).hasMatch();
}

std::unique_ptr<QSettings> open()
{
    auto settings = std::make_unique<QSettings>(AppDirectory::settingsFile(), QSettings::IniFormat);
    clampRanges(*settings);
    checkTexts(*settings);
    return settings;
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
    // Reached only when GPS/port is present, so the default 3 is never used. A port outside 1 to
    // 16 gives an empty name.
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
