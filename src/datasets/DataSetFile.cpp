#include "datasets/DataSetFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Large enough that a big dataset moves in few system calls, small enough
// that its first touch costs little next to the values themselves.
constexpr qint64 kChunkSize = 256 * 1024;

constexpr int kVersions = 3;
const char kMagic[kVersions][DataSetFile::kMagicSize + 1] = {"BM3D-File ", "BM3D-File2",
                                                             "BM3D-File3"};

// Reads a device through one reusable buffer and keeps count of the bytes
// that are left, so that every count in the file can be checked against them.
class ChunkReader
{
public:
    explicit ChunkReader(QIODevice& device)
        : m_device(device), m_remaining(std::max<qint64>(0, device.size() - device.pos()))
    {
        m_buffer.resize(size_t(std::min(kChunkSize, m_remaining)));
    }

    qint64 remaining() const { return m_remaining; }

    bool take(void* destination, qint64 size)
    {
        if (size > m_remaining)
            return false;
        char* out = static_cast<char*>(destination);
        while (size > 0) {
            if (m_position == m_length && !fill())
                return false;
            const qint64 n = std::min(size, m_length - m_position);
            std::memcpy(out, m_buffer.data() + m_position, size_t(n));
            out += n;
            size -= n;
            m_position += n;
            m_remaining -= n;
        }
        return true;
    }

    template <typename T> bool take(T& value)
    {
        char bytes[sizeof(T)];
        if (!take(bytes, sizeof(T)))
            return false;
        value = qFromLittleEndian<T>(bytes);
        return true;
    }

    bool take(bool& value)
    {
        quint8 byte = 0;
        if (!take(&byte, 1))
            return false;
        value = byte != 0;
        return true;
    }

    // Little-endian floats straight into their destination.
    bool takeFloats(float* destination, qint64 count)
    {
        if (!take(destination, count * qint64(sizeof(float))))
            return false;
        qFromLittleEndian<float>(destination, count, destination);
        return true;
    }

private:
    bool fill()
    {
        const qint64 got = m_device.read(m_buffer.data(), qint64(m_buffer.size()));
        if (got <= 0)
            return false;
        m_position = 0;
        m_length = got;
        return true;
    }

    QIODevice& m_device;
    qint64 m_remaining;
    std::vector<char> m_buffer;
    qint64 m_position = 0;
    qint64 m_length = 0;
};

// Collects output in one reusable buffer and hands it to the device in
// large pieces.
class ChunkWriter
{
public:
    explicit ChunkWriter(QIODevice& device) : m_device(device) { m_buffer.resize(kChunkSize); }

    void put(const void* data, qint64 size)
    {
        const char* in = static_cast<const char*>(data);
        while (size > 0) {
            if (m_length == kChunkSize)
                flush();
            const qint64 n = std::min(size, kChunkSize - m_length);
            std::memcpy(m_buffer.data() + m_length, in, size_t(n));
            m_length += n;
            in += n;
            size -= n;
        }
    }

    template <typename T> void put(T value)
    {
        char bytes[sizeof(T)];
        qToLittleEndian<T>(value, bytes);
        put(bytes, sizeof(T));
    }

    void put(bool value)
    {
        const quint8 byte = value ? 1 : 0;
        put(&byte, 1);
    }

    // Little-endian floats converted straight into the buffer; null writes zeros.
    void putFloats(const float* values, qint64 count)
    {
        while (count > 0) {
            if (m_length + qint64(sizeof(float)) > kChunkSize)
                flush();
            const qint64 n = std::min(count, (kChunkSize - m_length) / qint64(sizeof(float)));
            char* out = m_buffer.data() + m_length;
            if (values) {
                qToLittleEndian<float>(values, n, out);
                values += n;
            } else {
                std::memset(out, 0, size_t(n) * sizeof(float));
            }
            m_length += n * qint64(sizeof(float));
            count -= n;
        }
    }

    bool flush()
    {
        if (m_length > 0 && m_device.write(m_buffer.data(), m_length) != m_length)
            m_failed = true;
        m_length = 0;
        return !m_failed;
    }

private:
    QIODevice& m_device;
    std::vector<char> m_buffer;
    qint64 m_length = 0;
    bool m_failed = false;
};

DataSetFile::ReadResult failure(DataSetFile::Status status)
{
    DataSetFile::ReadResult result;
    result.status = status;
    result.message = DataSetFile::message(status);
    return result;
}

// A column of the value grid, or null when the record's grid does not have
// the shape its counts announce.
const float* column(const DataSet& dataSet, int sensor, int x)
{
    if (size_t(sensor) >= dataSet.data.size() || size_t(x) >= dataSet.data[size_t(sensor)].size())
        return nullptr;
    const std::vector<float>& values = dataSet.data[size_t(sensor)][size_t(x)];
    return values.size() == size_t(dataSet.height) ? values.data() : nullptr;
}

#ifdef Q_OS_UNIX
// A rename is only durable once the folder that holds the name is on disk.
void syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#else
void syncFolderOf(const QString&) {}
#endif

} // namespace

QString DataSetFile::message(Status status)
{
    switch (status) {
    case Status::Ok:
        return {};
    case Status::CannotOpen:
        return tr("Couldn't open file!");
    case Status::WrongType:
        return tr("The selected File doesn't seem\nto have the appropriate type.");
    }
    return {};
}

qint64 DataSetFile::trailerSize(int version)
{
    switch (version) {
    case 1:
        return 13;
    case 2:
        return 50;
    default:
        return 54;
    }
}

DataSetFile::ReadResult DataSetFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qDebug() << "Couldn't open" << path << file.errorString();
        return failure(Status::CannotOpen);
    }
    return read(file);
}

DataSetFile::ReadResult DataSetFile::read(QIODevice& device)
{
    ChunkReader in(device);

    char magic[kMagicSize];
    if (!in.take(magic, kMagicSize))
        return failure(Status::WrongType);
    int version = 0;
    for (int v = 0; v < kVersions; ++v)
        if (std::memcmp(magic, kMagic[v], kMagicSize) == 0)
            version = v + 1;
    if (version == 0)
        return failure(Status::WrongType);

    qint32 nameLength = 0;
    if (!in.take(nameLength) || nameLength < 0 || nameLength > in.remaining())
        return failure(Status::WrongType);
    QByteArray nameBytes(nameLength, '\0');
    qint32 hour = 0, minute = 0, day = 0, month = 0, year = 0, width = 0, height = 0, nSensors = 0;
    float sensorMin = 0, sensorMax = 0;
    if (!in.take(nameBytes.data(), nameLength) || !in.take(hour) || !in.take(minute) ||
        !in.take(day) || !in.take(month) || !in.take(year) || !in.take(width) || !in.take(height) ||
        !in.take(sensorMin) || !in.take(sensorMax) || !in.take(nSensors))
        return failure(Status::WrongType);

    const int zero = nameBytes.indexOf('\0');
    const QString name = QString::fromUtf8(nameBytes.constData(), zero < 0 ? nameLength : zero);
    const QTime time(hour, minute, 0);
    const QDate date(year, month, day);

    qDebug().noquote() << "---------\nLoaded:\n";
    qDebug() << "Name:" << name;
    qDebug() << "Time:" << time;
    qDebug() << "Date:" << date;
    qDebug() << "width:" << width;
    qDebug() << "height:" << height;
    qDebug() << "sensorMin:" << sensorMin;
    qDebug() << "sensorMax:" << sensorMax;
    qDebug() << "nSensors:" << nSensors;

    if (width < 0 || height < 0 || nSensors < 0)
        return failure(Status::WrongType);
    // The grid must fit into what is left of the file before the trailer. A
    // grid without sensors is measured as if it had one, so that no count in
    // the file can announce more cells than it has bytes.
    const qint64 available = in.remaining() - trailerSize(version);
    const qint64 cellsPerSensor = qint64(width) * height; // below 2^62
    if (available < 0 ||
        (cellsPerSensor > 0 &&
         std::max<qint64>(nSensors, 1) > available / qint64(sizeof(float)) / cellsPerSensor))
        return failure(Status::WrongType);

    ReadResult result;
    result.version = version;
    DataSet& ds = result.dataSet;
    ds = DataSet(name, time, date, width, height, sensorMin, sensorMax, nSensors, 0, 0);
    for (auto& sensor : ds.data) {
        for (auto& values : sensor) {
            if (!in.takeFloats(values.data(), height))
                return failure(Status::WrongType);
            for (const float v : values)
                ds.updateRange(v);
        }
    }
    qDebug() << "DataMin:" << ds.dataMin;
    qDebug() << "DataMax:" << ds.dataMax;

    float fieldWidth = 0, fieldLength = 0;
    bool ok = in.take(fieldWidth) && in.take(fieldLength) && in.take(ds.walkingDirection) &&
              in.take(ds.parallel);
    if (ok && version >= 2)
        ok = in.take(ds.scalePos) && in.take(ds.boundaryPos) && in.take(ds.transluencyPos) &&
             in.take(ds.occlude) && in.take(ds.xRot) && in.take(ds.yRot) && in.take(ds.zRot) &&
             in.take(ds.xTrans) && in.take(ds.yTrans) && in.take(ds.zTrans);
    if (ok && version >= 3)
        ok = in.take(ds.probeType);
    if (!ok)
        return failure(Status::WrongType);
    ds.fieldWidth = fieldWidth;
    ds.fieldLength = fieldLength;
    if (version >= 3)
        qDebug() << "ProbeType: " << ds.probeType;
    qDebug().noquote() << "---------\n";

    // The positions run to the end; a last group of fewer than four bytes is ignored.
    std::vector<float> positions(size_t(in.remaining() / qint64(sizeof(float))));
    if (!in.takeFloats(positions.data(), qint64(positions.size())))
        return failure(Status::WrongType);
    for (const float p : positions)
        qDebug() << "Pos: " << p;
    ds.setPositions(positions);

    ds.saved = true;
    result.status = Status::Ok;
    return result;
}

bool DataSetFile::write(const DataSet& ds, QIODevice& device)
{
    ChunkWriter out(device);
    out.put(kMagic[kVersions - 1], kMagicSize);
    const QByteArray name = ds.name.toUtf8();
    out.put(qint32(name.size()));
    out.put(name.constData(), name.size());
    out.put(qint32(ds.time.hour()));
    out.put(qint32(ds.time.minute()));
    out.put(qint32(ds.date.day()));
    out.put(qint32(ds.date.month()));
    out.put(qint32(ds.date.year()));
    out.put(qint32(ds.width));
    out.put(qint32(ds.height));
    out.put(ds.sensorMin);
    out.put(ds.sensorMax);
    out.put(qint32(ds.nSensors));
    if (ds.width > 0 && ds.height > 0)
        for (int s = 0; s < ds.nSensors; ++s)
            for (int x = 0; x < ds.width; ++x)
                out.putFloats(column(ds, s, x), ds.height);
    out.put(float(ds.effectiveFieldWidth()));
    out.put(float(ds.fieldLength));
    out.put(qint32(ds.walkingDirection));
    out.put(ds.parallel);
    out.put(qint32(ds.scalePos));
    out.put(qint32(ds.boundaryPos));
    out.put(qint32(ds.transluencyPos));
    out.put(ds.occlude);
    for (const float v : {ds.xRot, ds.yRot, ds.zRot, ds.xTrans, ds.yTrans, ds.zTrans})
        out.put(v);
    out.put(qint32(ds.probeType));
    out.putFloats(ds.positions.data(), qint64(ds.positions.size()));
    return out.flush();
}

bool DataSetFile::write(const DataSet& dataSet, const QString& path, QString* error)
{
    qDebug() << "Saving dataset to" << path;
    // The new content goes to a temporary file beside the old one, which is
    // replaced only once the new file is complete and flushed to disk.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) && write(dataSet, file);
    // Cancelling replaces the reason of a failed write with its own text.
    QString reason = file.errorString();
    if (ok) {
        ok = file.commit();
        reason = file.errorString();
    } else {
        file.cancelWriting();
    }
    if (!ok) {
        qDebug() << "Saving failed:" << path << reason;
        if (error)
            *error = reason;
        return false;
    }
    syncFolderOf(path);
    qDebug() << "Saving finished.";
    return true;
}
