#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// The settings file options.ini (AppDirectory says where). Every reader
// passes its own default, so a missing file or key gives that default.
namespace Settings {

// Opens the settings file with every stored number brought into its range
// (see clampRanges).
std::unique_ptr<QSettings> open();

// Brings the stored numbers of the program's keys into the ranges the
// program can work with, and stores the corrected values: a number typed
// into the file by hand (a font of 1000 points, a field -5 m wide) would
// otherwise hang the program or end up in a dataset. A key that is missing
// stays missing; one that holds no number counts as 0, as for its readers.
void clampRanges(QSettings& settings);

// Resets texts of the program's keys that it cannot use to their defaults,
// and stores them: a map page of an unknown kind (map/provider), a tile
// address that is not a web address with {z}, {x} and {y} in it (map/tiles),
// a script host that is not an https origin (map/host).
void checkTexts(QSettings& settings);

// Whether a text is an https origin: the scheme, a host name or address and
// an optional port, nothing else (no path, no quotes or brackets), so that
// it can be placed into a page's script address as it is.
bool isHttpsOrigin(const QString& text);

// The user's documents folder, or the application folder when there is none.
QString defaultDocumentsPath();

// The device file of serial port n: /dev/ttyS(n-1) for n from 1 to 16, else
// empty.
QString serialPortDevice(int port);
// The device file of the GPS receiver the settings name: GPS/device when set,
// else the port GPS/port once a GPS search has stored it; empty when neither.
QString gpsDevice(const QSettings& settings);
// Device files the user added as receivers (receiver/devices), in order.
QStringList receiverDevices(const QSettings& settings);

inline constexpr int kDefaultButtonScale = 3;
inline constexpr int kDefaultBackground = 15;
inline constexpr int kMaxButtonScale = 8;
// Field sides in metres, as the recording window sets them.
inline constexpr int kMaxFieldSide = 1000;
// The map page: drawn with Leaflet and map tiles from a server ("leaflet"), or
// the map provider's own page ("google").
inline constexpr char kMapProviderKey[] = "map/provider";
inline constexpr char kMapProviderLeaflet[] = "leaflet";
inline constexpr char kMapProviderGoogle[] = "google";
inline constexpr char kMapTilesKey[] = "map/tiles";
inline constexpr char kDefaultMapTiles[] = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
// The origin the map provider's page loads its script from.
inline constexpr char kMapHostKey[] = "map/host";
inline constexpr char kDefaultMapHost[] = "https://maps.googleapis.com";

} // namespace Settings
