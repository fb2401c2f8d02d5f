#pragma once

#include <QByteArray>
#include <QString>

// GDAL for one piece of work on this thread: registers the drivers once per
// process and, while it lives, keeps GDAL's messages off standard error,
// keeps the last one to report in our own words, and holds files built in
// memory (so a file on disk is only ever replaced whole, see AtomicFile).
class GdalContext
{
public:
    GdalContext();
    ~GdalContext();
    GdalContext(const GdalContext&) = delete;
    GdalContext& operator=(const GdalContext&) = delete;

    // GDAL's last error message on this thread, or empty.
    QString lastError() const;
    // A fresh name for a file in memory ending in `suffix` (e.g. ".gpkg"),
    // removed with the context.
    QByteArray memoryPath(const QString& suffix);
    // The content of a file in memory; empty when there is none.
    QByteArray read(const QByteArray& memoryPath) const;
    // Writes a file in memory to disk, replacing `target` only when all of
    // it is written.
    bool save(const QByteArray& memoryPath, const QString& target, QString* error) const;
    // The same for content at hand.
    static bool saveContent(const QByteArray& content, const QString& target, QString* error);

private:
    QByteArray m_folder;
};
