#include "recording/analysis/WalkJournal.h"

#include "datasets/DataSetFile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

WalkJournal::WalkJournal(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder), m_thread([this] { run(); })
{
}

WalkJournal::~WalkJournal()
{
    stopThread();
}

QString WalkJournal::freePath(const QString& folder, const QDateTime& begun)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("walk-") +
                                               begun.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString path = stem + QStringLiteral(".b3d");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1-%2.b3d").arg(stem).arg(n);
    return path;
}

void WalkJournal::save(Walk walk)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_quit)
            return;
        if (m_path.isEmpty())
            m_path = freePath(m_folder, QDateTime::currentDateTime());
        m_pending = std::move(walk);
    }
    m_wake.notify_one();
}

void WalkJournal::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
}

void WalkJournal::stopThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

QString WalkJournal::release()
{
    stopThread();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rowsWritten > 0 || QFileInfo::exists(m_path) ? m_path : QString();
}

void WalkJournal::discard()
{
    const QString path = release();
    if (!path.isEmpty() && !QFile::remove(path))
        qDebug() << "Walk journal could not be removed:" << path;
}

QString WalkJournal::path() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

int WalkJournal::rowsWritten() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rowsWritten;
}

void WalkJournal::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_quit; });
        // A state still queued is written before the thread ends.
        if (!m_pending)
            break;
        const Walk walk = std::move(*m_pending);
        m_pending.reset();
        m_busy = true;
        const QString path = m_path;
        lock.unlock();

        QString reason;
        const bool ok = DataSetFile::write(walk.toDataSet(), path, &reason);
        if (ok) {
            qDebug().noquote()
                << QStringLiteral("Walk journal: %1 rows in %2").arg(walk.rowCount()).arg(path);
            emit written(path, walk.rowCount());
        } else {
            qDebug().noquote()
                << QStringLiteral("Walk journal not written: %1: %2").arg(path, reason);
            emit failed(path, reason);
        }

        lock.lock();
        m_busy = false;
        if (ok)
            m_rowsWritten = walk.rowCount();
        m_idle.notify_all();
    }
    m_idle.notify_all();
}
