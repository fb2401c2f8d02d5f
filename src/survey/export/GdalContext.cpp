/*
 * Keeps one GDAL job's scratch files in memory and copies finished ones to disk. The constructor
 * registers GDAL's drivers once per process, sends GDAL's messages on this thread to a quiet
 * handler and creates a numbered folder in GDAL's in-memory file system. memoryPath hands out
 * names inside that folder, read copies a file's bytes out, and save or saveContent write bytes
 * through AtomicFile. The destructor deletes the folder with everything in it and pops the
 * handler.
 */
#include "survey/export/GdalContext.h"

#include "datasets/AtomicFile.h"

#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>

#include <atomic>
#include <mutex>

GdalContext::GdalContext()
{
    static std::once_flag registered;
    // call_once keeps registration to a single run even when contexts are built on several threads
    // at once.
    std::call_once(registered, [] { GDALAllRegister(); });
    static std::atomic<int> contexts{0};
    // The counter is shared by the whole process, so two live contexts get separate folders such
    // as "-1" and "-2".
    m_folder = "/vsimem/b3d-export-" + QByteArray::number(++contexts);
    // The destructor pops this handler, so a context must be destroyed on the thread that built
    // it, and in reverse order of creation.
    CPLPushErrorHandler(CPLQuietErrorHandler);
    // Some writers (CSV) put their files into a folder that must exist.
    VSIMkdir(m_folder.constData(), 0755);
    // Clears anything left by setup, so lastError reports only later calls.
    CPLErrorReset();
}

GdalContext::~GdalContext()
{
    // Frees every memory file named by memoryPath.
    VSIRmdirRecursive(m_folder.constData());
    CPLPopErrorHandler();
}

QString GdalContext::lastError() const
{
    return QString::fromUtf8(CPLGetLastErrorMsg()).trimmed();
}

QByteArray GdalContext::memoryPath(const QString& suffix)
{
    static std::atomic<int> files{0};
    return m_folder + "/file-" + QByteArray::number(++files) + suffix.toUtf8();
}

QByteArray GdalContext::read(const QByteArray& memoryPath) const
{
    vsi_l_offset length = 0;
    // FALSE leaves the buffer owned by GDAL; the QByteArray constructor copies it before the file
    // can be removed.
    const GByte* data = VSIGetMemFileBuffer(memoryPath.constData(), &length, FALSE);
    return data ? QByteArray(reinterpret_cast<const char*>(data), int(length)) : QByteArray();
}

bool GdalContext::save(const QByteArray& memoryPath, const QString& target, QString* error) const
{
    const QByteArray content = read(memoryPath);
    // A missing file and an empty one both fail here, with GDAL's last message as the reason.
    if (content.isEmpty()) {
        if (error)
            *error = lastError();
        return false;
    }
    return saveContent(content, target, error);
}

bool GdalContext::saveContent(const QByteArray& content, const QString& target, QString* error)
{
    AtomicFile file(target);
    // Any failed step (opening, a short write or the commit) reports the file's own reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        if (error)
            *error = file.reason();
        return false;
    }
    return true;
}
