#pragma once

#include <QString>

// Where the program's files live. What it only reads (language files, help,
// shaders) lies in the folder of the executable. What it writes (settings and
// backups) lies there too when that folder holds a config/ folder the user
// may write to: a build folder or a portable copy. Otherwise, as for a
// system-wide installation, it lies in the user's own folders:
// <XDG config>/bramelin3d/options.ini and <XDG data>/bramelin3d/backup/.
class AppDirectory
{
public:
    static QString path();
    static QString filePath(const QString& relative);
    // True when settings and backups live beside the executable.
    static bool isPortable();
    static QString settingsFile();
    // Ends with "/". The user's backup folder is created when missing.
    static QString backupDir();

    // Tests run the program's code against a folder of their own, which
    // counts as portable.
    static void setOverride(const QString& path);

private:
    static QString& overridePath();
};
