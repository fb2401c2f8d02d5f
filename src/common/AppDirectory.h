#pragma once

#include <QString>

// The folder of the executable. Every file the program reads or writes at run
// time (settings, backups, language files, help, shaders) lies below it.
class AppDirectory
{
public:
    static QString path();
    static QString filePath(const QString& relative);
    static QString settingsFile();
    static QString backupDir();

    // Tests run the program's code against a folder of their own.
    static void setOverride(const QString& path);

private:
    static QString& overridePath();
};
