#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The settings file config/options.ini beside the executable. Every reader
// passes its own default, so a missing file or key gives that default.
namespace Settings {

std::unique_ptr<QSettings> open();

// The user's documents folder, or the application folder when there is none.
QString defaultDocumentsPath();

inline constexpr int kDefaultButtonScale = 3;
inline constexpr int kDefaultBackground = 15;

} // namespace Settings
