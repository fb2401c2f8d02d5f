/*
 * Keeps an append-only journal of a walk in progress, so that a killed recording can still become
 * a dataset. setState, appendRow and dropLastRow encode records on the caller's thread and queue
 * them under m_mutex. The thread started by the constructor writes each record, syncs it to disk
 * and reports through written or failed. The journal's path is the dataset path with kSuffix
 * added, fixed at the first queued record. read replays a journal into a Walk, and recoverAll
 * writes a dataset for each journal left in a folder.
 */
#include "recording/analysis/WalkJournal.h"

#include "datasets/AtomicFile.h"
#include "datasets/DataSet.h"
#include "datasets/DataSetFile.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

// Written first. read rejects any file that does not begin with exactly these bytes.
const QByteArray kHeader = QByteArrayLiteral("Bramelin3D walk journal 1\n");
enum RecordType : char {
    StateRecord = 'S',
    PositionsRecord = 'P',
    RowRecord = 'R',
    DropRecord = 'D'
};
// Far beyond a row of the most sensors at the longest row length.
constexpr quint32 kMaxPayload = 64u << 20;

// Writer and reader share this setup. Because of single precision, the doubles fieldWidth and
// fieldLength are stored as 32-bit floats too.
QDataStream& stream(QDataStream& s)
{
    s.setVersion(QDataStream::Qt_5_15);
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    return s;
}

// A record is the type byte, the payload size, the payload, then a qChecksum of the payload: 9
// bytes more than the payload.
QByteArray encodeRecord(char type, const QByteArray& payload)
{
    QByteArray record;
    record.reserve(payload.size() + 11);
    QDataStream out(&record, QIODevice::WriteOnly);
    stream(out) << qint8(type) << quint32(payload.size());
    out.writeRawData(payload.constData(), payload.size());
    out << quint32(qChecksum(payload.constData(), uint(payload.size())));
    return record;
}

} // namespace

// The thread runs from construction and sleeps until a record is queued. The file is created only
// when the first record is written.
WalkJournal::WalkJournal(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder), m_thread([this] { run(); })
{
}

WalkJournal::~WalkJournal()
{
    stopThread();
}

// Tries stem.b3d, then stem-2.b3d, stem-3.b3d and so on, skipping any name whose dataset or
// journal already exists.
QString WalkJournal::freePath(const QString& folder, const QDateTime& begun)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("walk-") +
                                               begun.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString path = stem + QStringLiteral(".b3d");
    for (int n = 2; QFileInfo::exists(path) || QFileInfo::exists(path + kSuffix); ++n)
        path = QStringLiteral("%1-%2.b3d").arg(stem).arg(n);
    return path;
}

void WalkJournal::setState(const Walk& state)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    stream(out) << state.name << state.date << state.time << qint32(state.numSensors)
                << qint32(state.samplesPerRow) << state.sensorMin << state.sensorMax
                << qint32(state.probeType) << qint32(state.corner) << state.parallel
                << state.fieldWidth << state.fieldLength;
    // A State record is queued only when the encoded settings change, so calling this after every
    // row costs little.
    if (payload != m_lastState) {
        m_lastState = payload;
        queue(StateRecord, payload, 0);
    }
    if (state.positions.size() == m_positionsSent)
        return;
    // Positions only grow at row ends and shrink when a row is taken back.
    const size_t keep = std::min(m_positionsSent, state.positions.size());
    QByteArray positions;
    QDataStream p(&positions, QIODevice::WriteOnly);
    // Positions are sent as a change: the kept count, then the new values. With 10 sent and 12
    // now, keep is 10 and 2 values follow. With 8 now, keep is 8, none follow, and the reader cuts
    // its list back to 8.
    stream(p) << quint32(keep) << quint32(state.positions.size() - keep);
    for (size_t i = keep; i < state.positions.size(); ++i)
        p << state.positions[i];
    m_positionsSent = state.positions.size();
    queue(PositionsRecord, positions, 0);
}

void WalkJournal::appendRow(std::vector<std::vector<int>> values, bool unknown)
{
    QByteArray payload;
    // The first sensor sets the length. Shorter sensors are padded with 0 and longer ones cut.
    const size_t length = values.empty() ? 0 : values.front().size();
    payload.reserve(int(9 + 4 * values.size() * length));
    QDataStream out(&payload, QIODevice::WriteOnly);
    stream(out) << quint8(unknown) << quint32(values.size()) << quint32(length);
    for (const std::vector<int>& sensor : values)
        for (size_t i = 0; i < length; ++i)
            out << qint32(i < sensor.size() ? sensor[i] : 0);
    // A rowChange of 1 counts the row in rowsWritten once it is written; a drop counts -1.
    queue(RowRecord, payload, 1);
}

void WalkJournal::dropLastRow()
{
    queue(DropRecord, QByteArray(), -1);
}

// Records queued after stopThread are dropped. The worker is woken only after the lock is
// released.
void WalkJournal::queue(char type, QByteArray payload, int rowChange)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_quit)
            return;
        if (m_path.isEmpty())
            m_path = freePath(m_folder, QDateTime::currentDateTime()) + kSuffix;
        m_pending.push_back({type, std::move(payload), rowChange});
    }
    m_wake.notify_one();
}

// Returns once the queue is empty and no record is in flight. Records skipped after a failure also
// count as done, so returning says nothing of success.
void WalkJournal::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_pending.empty() && !m_busy; });
}

// run still writes the records left in the queue before it ends. The joinable check lets release,
// removeFile and the destructor each call this.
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

// Stops writing and returns the dataset path this journal belongs to, leaving the journal in
// place. Returns an empty string when no journal file exists.
QString WalkJournal::release()
{
    stopThread();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_path.isEmpty() || !QFileInfo::exists(m_path))
        return QString();
    return m_path.left(m_path.size() - int(qstrlen(kSuffix)));
}

// The thread is joined first, so no write follows the removal. A failed removal is only logged.
void WalkJournal::removeFile()
{
    stopThread();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_path.isEmpty() && QFileInfo::exists(m_path) && !QFile::remove(m_path))
        qDebug() << "Walk journal could not be removed:" << m_path;
}

void WalkJournal::discard()
{
    removeFile();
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

qint64 WalkJournal::bytesWritten() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytesWritten;
}

namespace {

// The user's words for a failed write where the system says why.
QString failure(const QFile& file)
{
    return errno != 0 ? AtomicFile::reasonFor(errno) : file.errorString();
}

} // namespace

// Disk work runs with the lock released, so callers of queue are not held up. m_busy covers a
// record that has left the queue but is not yet written, so that flush waits for it.
void WalkJournal::run()
{
    QFile file;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return !m_pending.empty() || m_quit; });
        // Records still queued are written before the thread ends.
        if (m_pending.empty())
            break;
        const Record record = std::move(m_pending.front());
        m_pending.pop_front();
        m_busy = true;
        const QString path = m_path;
        const bool broken = m_broken;
        lock.unlock();

        QString reason;
        qint64 bytes = 0;
        if (!broken) {
            if (!file.isOpen()) {
                file.setFileName(path);
                // errno is cleared so that failure reports the system's reason for this write
                // alone.
                errno = 0;
                if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate) ||
                    file.write(kHeader) != kHeader.size() || !file.flush())
                    reason = failure(file);
                else
                    bytes += kHeader.size();
            }
            if (reason.isEmpty()) {
                const QByteArray encoded = encodeRecord(record.type, record.payload);
                // good is the file size up to the last whole record.
                const qint64 good = file.size();
                // A record is kept only once it is on the disk; a part of
                // one is taken back, so later records follow a whole one.
                errno = 0;
                // fdatasync puts the record on disk before it counts. On failure the file is cut
                // back to good.
                if (file.write(encoded) != encoded.size() || !file.flush() ||
                    ::fdatasync(file.handle()) != 0) {
                    reason = failure(file);
                    file.resize(good);
                } else {
                    bytes += encoded.size();
                }
            }
        }

        lock.lock();
        m_busy = false;
        m_bytesWritten += bytes;
        if (reason.isEmpty() && !broken) {
            m_rowsWritten += record.rowChange;
            const int rows = m_rowsWritten;
            // The lock is released around logging and signals, so a directly connected slot can
            // call path or rowsWritten without deadlocking on the non-recursive mutex.
            lock.unlock();
            if (record.rowChange != 0) {
                qDebug().noquote()
                    << QStringLiteral("Walk journal: %1 rows in %2").arg(rows).arg(path);
                emit written(path, rows);
            }
            lock.lock();
        } else if (!broken) {
            // Rows written after a lost one would lie in the wrong place.
            m_broken = true;
            lock.unlock();
            qDebug().noquote()
                << QStringLiteral("Walk journal not written: %1: %2").arg(path, reason);
            // failed is emitted once, at the first failure. Later records are taken from the queue
            // but never written.
            emit failed(path, reason);
            lock.lock();
        }
        // Signalled after each record so that flush checks again.
        m_idle.notify_all();
    }
    m_idle.notify_all();
}

// Replays records in order and stops at the first one that is cut short, fails its checksum or
// breaks a rule, keeping what came before. Returns false only for a wrong header or for a known
// row whose length differs from the last State record's.
bool WalkJournal::read(const QString& journalPath, Walk& walk)
{
    QFile file(journalPath);
    if (!file.open(QIODevice::ReadOnly) || file.read(kHeader.size()) != kHeader)
        return false;
    walk = Walk();
    std::vector<bool> unknown;
    QDataStream in(&file);
    stream(in);
    for (;;) {
        qint8 type = 0;
        quint32 size = 0;
        in >> type >> size;
        // The size is checked against the bytes left before anything is allocated, so a torn size
        // field cannot ask for a huge buffer.
        if (in.status() != QDataStream::Ok || size > kMaxPayload ||
            size > quint32(file.bytesAvailable()))
            break;
        QByteArray payload(int(size), Qt::Uninitialized);
        quint32 checksum = 0;
        if (in.readRawData(payload.data(), int(size)) != int(size))
            break;
        in >> checksum;
        if (in.status() != QDataStream::Ok ||
            checksum != qChecksum(payload.constData(), uint(payload.size())))
            break; // cut short by a kill
        QDataStream p(payload);
        stream(p);
        if (type == StateRecord) {
            qint32 sensors = 0, length = 0, probe = 0, corner = 0;
            p >> walk.name >> walk.date >> walk.time >> sensors >> length >> walk.sensorMin >>
                walk.sensorMax >> probe >> corner >> walk.parallel >> walk.fieldWidth >>
                walk.fieldLength;
            // Later State records overwrite the settings, but the sensor count may not change once
            // set. Both the sensor count and the length must lie within DataSet's bounds.
            if (p.status() != QDataStream::Ok || sensors < 1 || sensors > DataSet::kMaxSensors ||
                length < 0 || length > DataSet::kMaxRecordedSamplesPerRow ||
                (walk.numSensors != 0 && sensors != walk.numSensors))
                break;
            walk.numSensors = sensors;
            walk.samplesPerRow = length;
            walk.probeType = probe;
            walk.corner = corner;
        } else if (type == PositionsRecord) {
            quint32 keep = 0, added = 0;
            p >> keep >> added;
            // keep may not grow the list, and each added float takes 4 bytes of the payload.
            if (p.status() != QDataStream::Ok || keep > walk.positions.size() || added > size / 4)
                break;
            walk.positions.resize(keep);
            for (quint32 i = 0; i < added; ++i) {
                float v = 0;
                p >> v;
                walk.positions.push_back(v);
            }
        } else if (type == RowRecord) {
            quint8 isUnknown = 0;
            quint32 sensors = 0, length = 0;
            p >> isUnknown >> sensors >> length;
            // A row needs a State record before it, with the same sensor count. quint64 keeps
            // sensors * length * 4 from overflowing.
            if (p.status() != QDataStream::Ok || walk.numSensors == 0 ||
                sensors != quint32(walk.numSensors) ||
                quint64(sensors) * length * 4 > quint64(size))
                break;
            for (quint32 s = 0; s < sensors; ++s) {
                std::vector<int> row(length);
                for (quint32 i = 0; i < length; ++i) {
                    qint32 v = 0;
                    p >> v;
                    row[i] = v;
                }
                walk.rows.push_back(std::move(row));
            }
            // One entry per row. A Drop pops it, and a Drop with no rows ends reading.
            unknown.push_back(isUnknown != 0);
        } else if (type == DropRecord) {
            if (unknown.empty())
                break;
            unknown.pop_back();
            walk.rows.resize(walk.rows.size() - size_t(walk.numSensors));
        } else {
            break;
        }
    }
    // Unknown rows take the row length; a known row of another length (a
    // row length fixed anew after the first row was taken back) ends nothing
    // written after it.
    for (size_t r = 0; r < unknown.size(); ++r) {
        // Unknown rows become zeros of the row length and are listed in unknownRows, so that Walk
        // fills them with means.
        for (int s = 0; s < walk.numSensors; ++s) {
            std::vector<int>& row = walk.rows[r * size_t(walk.numSensors) + size_t(s)];
            if (unknown[r])
                row.assign(size_t(walk.samplesPerRow), 0);
            else if (int(row.size()) != walk.samplesPerRow)
                return false;
        }
        if (unknown[r])
            walk.unknownRows.push_back(int(r));
    }
    return true;
}

// A journal whose dataset exists and is at least as new is a leftover, and is removed. An
// unreadable journal is kept. Otherwise a dataset is written when some row is known and the row
// length is set. The journal is then removed unless that write failed. Returns the datasets
// written.
QStringList WalkJournal::recoverAll(const QString& folder)
{
    QStringList made;
    const QDir dir(folder);
    const QStringList journals =
        dir.entryList({QStringLiteral("walk-*.b3d") + kSuffix}, QDir::Files);
    for (const QString& name : journals) {
        const QString journal = dir.filePath(name);
        const QString target = journal.left(journal.size() - int(qstrlen(kSuffix)));
        const QFileInfo targetInfo(target);
        // Stop wrote the dataset file and was ended before the journal went.
        if (targetInfo.exists() && targetInfo.lastModified() >= QFileInfo(journal).lastModified()) {
            QFile::remove(journal);
            continue;
        }
        Walk walk;
        if (!read(journal, walk)) {
            qDebug() << "Walk journal not readable, kept:" << journal;
            continue;
        }
        // A journal of only unknown rows gives no dataset: 3 rows, all unknown, leave anyRow
        // false.
        const bool anyRow =
            walk.rowCount() > int(walk.unknownRows.size()) && walk.samplesPerRow > 0;
        QString error;
        if (anyRow && !DataSetFile::write(walk.toDataSet(), target, &error)) {
            qDebug() << "Walk journal not recovered:" << journal << error;
            continue;
        }
        if (anyRow)
            made << target;
        QFile::remove(journal);
    }
    return made;
}
