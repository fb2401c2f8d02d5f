#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// The settings file options.ini (AppDirectory says where). Every reader
// passes its own default, so a missing file or key gives that default.
namespace Settings {

std::unique_ptr<QSettings> open();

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

} // namespace Settings
