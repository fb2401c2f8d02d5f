#include "datasets/DataSetFile.h"

#include "datasets/AtomicFile.h"

#include "common/NumberFormat.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Large enough that a big dataset moves in few system calls, small enough
// that its first touch costs little next to the values themselves.
constexpr qint64 kChunkSize = 256 * 1024;

constexpr int kVersions = 3;
const char kMagic[kVersions][DataSetFile::kMagicSize + 1] = {"BM3D-File ", "BM3D-File2",
                                                             "BM3D-File3"};

// Widens the dataset's range by a block of values already stored. Sixteen
// values at a time in four independent register chains where the processor
// has four-lane registers: max/min keep the old value when the new one is
// NaN, as the strict comparisons of the record do. Only a range end of zero
// may differ in its sign from a value-by-value pass.
void widenRange(DataSet& ds, const float* values, size_t count)
{
    size_t i = 0;
#ifdef __SSE2__
    if (count >= 16) {
        __m128 low0 = _mm_set1_ps(ds.dataMin), low1 = low0, low2 = low0, low3 = low0;
        __m128 high0 = _mm_set1_ps(ds.dataMax), high1 = high0, high2 = high0, high3 = high0;
        for (; i + 16 <= count; i += 16) {
            const __m128 v0 = _mm_loadu_ps(values + i);
            const __m128 v1 = _mm_loadu_ps(values + i + 4);
            const __m128 v2 = _mm_loadu_ps(values + i + 8);
            const __m128 v3 = _mm_loadu_ps(values + i + 12);
            high0 = _mm_max_ps(v0, high0);
            high1 = _mm_max_ps(v1, high1);
            high2 = _mm_max_ps(v2, high2);
            high3 = _mm_max_ps(v3, high3);
            low0 = _mm_min_ps(v0, low0);
            low1 = _mm_min_ps(v1, low1);
            low2 = _mm_min_ps(v2, low2);
            low3 = _mm_min_ps(v3, low3);
        }
        // The chains hold values of the block or the old ends, never NaN.
        float lows[4], highs[4];
        _mm_storeu_ps(lows, _mm_min_ps(_mm_min_ps(low0, low1), _mm_min_ps(low2, low3)));
        _mm_storeu_ps(highs, _mm_max_ps(_mm_max_ps(high0, high1), _mm_max_ps(high2, high3)));
        for (int k = 0; k < 4; ++k) {
            if (highs[k] > ds.dataMax)
                ds.dataMax = highs[k];
            if (ds.dataMin > lows[k])
                ds.dataMin = lows[k];
        }
    }
#endif
    for (; i < count; ++i)
        ds.updateRange(values[i]);
}

// Reads a device through one reusable buffer and keeps count of the bytes
// that are left, so that every count in the file can be checked against them.
class ChunkReader
{
public:
    explicit ChunkReader(QIODevice& device)
        : m_device(device), m_remaining(std::max<qint64>(0, device.size() - device.pos())),
          m_total(m_remaining), m_capacity(std::min(kChunkSize, m_remaining))
    {
        m_buffer.resize(size_t((m_capacity + qint64(sizeof(float)) - 1) / qint64(sizeof(float))));
    }

    qint64 remaining() const { return m_remaining; }
    // Bytes taken so far.
    qint64 consumed() const { return m_total - m_remaining; }

    bool take(void* destination, qint64 size)
    {
        if (size > m_remaining)
            return false;
        char* out = static_cast<char*>(destination);
        while (size > 0) {
            if (m_position == m_length && !fill())
                return false;
            const qint64 n = std::min(size, m_length - m_position);
            std::memcpy(out, bytes() + m_position, size_t(n));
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

    // A column of little-endian floats into a new vector, copied once from
    // the buffer without filling the vector with zeros first, and the
    // dataset's range widened by it while the values are in the cache.
    bool takeColumn(std::vector<float>& column, qint64 count, DataSet& ds)
    {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        if (const float* values = contiguousFloats(count)) {
            widenRange(ds, values, size_t(count));
            column.assign(values, values + count);
            return true;
        }
#endif
        column.resize(size_t(count));
        if (!take(column.data(), count * qint64(sizeof(float))))
            return false;
        qFromLittleEndian<float>(column.data(), count, column.data());
        widenRange(ds, column.data(), column.size());
        return true;
    }

private:
    char* bytes()
    {
        return reinterpret_cast<char*>(m_buffer.data());
    }

    bool fill()
    {
        const qint64 got = m_device.read(bytes(), m_capacity);
        if (got <= 0)
            return false;
        m_position = 0;
        m_length = got;
        return true;
    }

    // The next count floats as they lie in the buffer, moved to its aligned
    // start and topped up when needed; null when they do not fit in it.
    const float* contiguousFloats(qint64 count)
    {
        const qint64 size = count * qint64(sizeof(float));
        if (size > m_remaining || size > m_capacity)
            return nullptr;
        if (m_length - m_position < size || m_position % qint64(sizeof(float)) != 0) {
            m_length -= m_position;
            std::memmove(bytes(), bytes() + m_position, size_t(m_length));
            m_position = 0;
            while (m_length < size) {
                const qint64 got = m_device.read(bytes() + m_length, m_capacity - m_length);
                if (got <= 0)
                    return nullptr;
                m_length += got;
            }
        }
        const float* values = m_buffer.data() + m_position / qint64(sizeof(float));
        m_position += size;
        m_remaining -= size;
        return values;
    }

    QIODevice& m_device;
    qint64 m_remaining;
    qint64 m_total;
    qint64 m_capacity;
    // Floats, so that whole columns can be copied out as floats.
    std::vector<float> m_buffer;
    qint64 m_position = 0;
    qint64 m_length = 0;
};

// Collects output in one reusable buffer and hands it to the device in
// large pieces.
class ChunkWriter
{
public:
    // sizeHint: the bytes to be written, so a small file gets a small buffer.
    ChunkWriter(QIODevice& device, qint64 sizeHint)
        : m_device(device), m_capacity(std::clamp<qint64>(sizeHint, 64, kChunkSize))
    {
        m_buffer.resize(size_t(m_capacity));
    }

    void put(const void* data, qint64 size)
    {
        const char* in = static_cast<const char*>(data);
        while (size > 0) {
            if (m_length == m_capacity)
                flush();
            const qint64 n = std::min(size, m_capacity - m_length);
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
            if (m_length + qint64(sizeof(float)) > m_capacity)
                flush();
            const qint64 n = std::min(count, (m_capacity - m_length) / qint64(sizeof(float)));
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
        if (!m_failed && m_length > 0 && m_device.write(m_buffer.data(), m_length) != m_length)
            m_failed = true;
        m_length = 0;
        return !m_failed;
    }

private:
    QIODevice& m_device;
    qint64 m_capacity;
    std::vector<char> m_buffer;
    qint64 m_length = 0;
    bool m_failed = false;
};

DataSetFile::ReadResult failure(DataSetFile::Status status, const QString& message)
{
    DataSetFile::ReadResult result;
    result.status = status;
    result.message = message;
    return result;
}

QString count(qint64 n)
{
    return NumberFormat::whole(n);
}

// A file that ends before the end of the part being read, which would end at
// byte expected.
DataSetFile::ReadResult truncated(qint64 size, qint64 expected)
{
    return failure(DataSetFile::Status::Truncated,
                   DataSetFile::tr("The file ends after %1 of %2 bytes: it was cut off, perhaps "
                                   "while it was copied or saved.")
                       .arg(count(size), count(expected)));
}

DataSetFile::ReadResult truncatedHeader(qint64 size)
{
    return failure(DataSetFile::Status::Truncated,
                   DataSetFile::tr("The file ends after %1 bytes, inside its header: it was cut "
                                   "off, perhaps while it was copied or saved.")
                       .arg(count(size)));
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

// Positions are pairs of latitude and longitude in degrees, the start of the
// walk and then the end of every row. A pair that is no place (a damaged
// value, another layout's bytes) becomes (0, 0), "no fix", so that the others
// stay at their rows; a last value without its partner is dropped. Returns
// what was left out, in words; empty when nothing was.
QString keepPlausiblePositions(std::vector<float>& positions)
{
    const size_t values = positions.size();
    const bool lonely = values % 2 != 0;
    if (lonely)
        positions.pop_back();
    const auto tiny = [](float degrees) {
        return degrees != 0 && std::abs(degrees) < std::numeric_limits<float>::min();
    };
    qint64 notNumbers = 0, latitudes = 0, longitudes = 0, tinies = 0;
    for (size_t i = 0; i < positions.size(); i += 2) {
        const float latitude = positions[i], longitude = positions[i + 1];
        if (!std::isfinite(latitude) || !std::isfinite(longitude))
            ++notNumbers;
        else if (std::abs(latitude) > 90)
            ++latitudes;
        else if (std::abs(longitude) > 180)
            ++longitudes;
        else if (tiny(latitude) || tiny(longitude))
            ++tinies;
        else
            continue;
        positions[i] = positions[i + 1] = 0;
    }
    const qint64 left = notNumbers + latitudes + longitudes + tinies;
    const qint64 pairs = qint64(positions.size() / 2);
    // Rows without a fix only say nothing.
    if (left == pairs)
        positions.clear();
    if (left == 0 && !lonely)
        return {};
    QStringList lines;
    lines << DataSetFile::tr("Some GPS positions of this file were left out; its values are "
                             "complete.");
    if (notNumbers > 0)
        lines << DataSetFile::tr("Positions holding a value that is not a number: %1")
                     .arg(count(notNumbers));
    if (latitudes > 0)
        lines << DataSetFile::tr("Positions with a latitude beyond ±90°: %1").arg(count(latitudes));
    if (longitudes > 0)
        lines << DataSetFile::tr("Positions with a longitude beyond ±180°: %1")
                     .arg(count(longitudes));
    if (tinies > 0)
        lines << DataSetFile::tr("Positions of values too small to be degrees: %1")
                     .arg(count(tinies));
    if (lonely)
        lines << DataSetFile::tr("A last value without its partner.");
    if (left > 0)
        lines << DataSetFile::tr("Positions kept: %1 of %2. Those left out count as rows "
                                 "without a GPS fix.")
                     .arg(count(pairs - left), count(pairs));
    return lines.join('\n');
}

// Why a file cannot be opened for reading, in words for the user.
QString openFailure(const QFile& file)
{
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return DataSetFile::tr("The file does not exist.");
    if (info.isDir())
        return DataSetFile::tr("This is a folder, not a file.");
    return file.errorString();
}

} // namespace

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
    // Every message names the file: the user may not know which one was read.
    const QString named = "\n\n" + QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qDebug() << "Couldn't open" << path << file.errorString();
        return failure(Status::CannotOpen,
                       tr("Couldn't open file!") + named + "\n" + openFailure(file));
    }
    ReadResult result = read(file);
    if (result.status != Status::Ok)
        result.message += named;
    return result;
}

DataSetFile::ReadResult DataSetFile::read(QIODevice& device)
{
    ChunkReader in(device);
    const qint64 fileSize = in.remaining();
    if (fileSize == 0)
        return failure(Status::Empty, tr("The file is empty."));

    // "BM3D-File" and the version: a space for 1, else its digit.
    static const QByteArray kStem("BM3D-File");
    char magic[kMagicSize];
    const qint64 magicBytes = std::min<qint64>(kMagicSize, in.remaining());
    in.take(magic, magicBytes);
    if (!kStem.startsWith(QByteArray(magic, int(std::min<qint64>(magicBytes, kStem.size())))))
        return failure(Status::NotADataSet, tr("This is not a dataset file."));
    if (magicBytes < kMagicSize)
        return truncatedHeader(fileSize);
    int version = 0;
    for (int v = 0; v < kVersions; ++v)
        if (std::memcmp(magic, kMagic[v], kMagicSize) == 0)
            version = v + 1;
    const char last = magic[kMagicSize - 1];
    if (version == 0 && last > '0' + kVersions && last <= '9')
        return failure(Status::NewerVersion,
                       tr("The file is a dataset of version %1, which is newer than this "
                          "program: it reads versions 1 to %2.")
                           .arg(count(last - '0'), count(kVersions)));
    if (version == 0)
        return failure(Status::NotADataSet, tr("This is not a dataset file."));

    qint32 nameLength = 0;
    if (!in.take(nameLength))
        return truncatedHeader(fileSize);
    if (nameLength < 0 || nameLength > in.remaining())
        return failure(Status::Damaged,
                       tr("The file is damaged: its name is said to be %1 bytes long, in a file "
                          "of %2 bytes.")
                           .arg(count(nameLength), count(fileSize)));
    QByteArray nameBytes(nameLength, '\0');
    qint32 hour = 0, minute = 0, day = 0, month = 0, year = 0, width = 0, height = 0, nSensors = 0;
    float sensorMin = 0, sensorMax = 0;
    if (!in.take(nameBytes.data(), nameLength) || !in.take(hour) || !in.take(minute) ||
        !in.take(day) || !in.take(month) || !in.take(year) || !in.take(width) || !in.take(height) ||
        !in.take(sensorMin) || !in.take(sensorMax) || !in.take(nSensors))
        return truncatedHeader(fileSize);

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

    if (width < 0 || height < 0 || nSensors < 0 || width > DataSet::kMaxRows ||
        height > DataSet::kMaxSamplesPerRow || nSensors > DataSet::kMaxSensors ||
        qint64(width) * height > DataSet::kMaxCells)
        return failure(Status::Damaged,
                       tr("The file is damaged: it announces %1 rows of %2 samples for %3 "
                          "sensors. A dataset holds at most %4 rows, %5 samples a row, %6 values "
                          "a sensor and %7 sensors.")
                           .arg(count(width), count(height), count(nSensors),
                                count(DataSet::kMaxRows), count(DataSet::kMaxSamplesPerRow),
                                count(DataSet::kMaxCells), count(DataSet::kMaxSensors)));
    // Nothing to show, process or search: no recording ends so.
    if (width == 0 || height == 0 || nSensors == 0)
        return failure(Status::NoValues,
                       tr("The file holds no measurements: %1 rows of %2 samples for %3 "
                          "sensors.")
                           .arg(count(width), count(height), count(nSensors)));
    // The grid and the trailer must fit into what is left of the file.
    const qint64 valueBytes = qint64(width) * height * nSensors * qint64(sizeof(float));
    if (valueBytes + trailerSize(version) > in.remaining())
        return truncated(fileSize, in.consumed() + valueBytes + trailerSize(version));

    ReadResult result;
    result.version = version;
    DataSet& ds = result.dataSet;
    // The grid is built column by column from the file's bytes rather than
    // allocated with zeros and overwritten.
    ds = DataSet(name, time, date, 0, 0, sensorMin, sensorMax, 0, 0, 0);
    ds.width = width;
    ds.height = height;
    ds.nSensors = nSensors;
    ds.data.resize(size_t(nSensors));
    for (auto& sensor : ds.data) {
        sensor.resize(size_t(width));
        for (auto& values : sensor) {
            if (!in.takeColumn(values, height, ds))
                return truncated(in.consumed(), fileSize);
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
        return truncated(in.consumed(), fileSize);
    // Field sides come from the recording window, in metres.
    const auto plausibleSide = [](float metres) {
        return std::isfinite(metres) && metres >= DataSet::kMinFieldMetres &&
               metres <= DataSet::kMaxFieldMetres;
    };
    if (!plausibleSide(fieldWidth) || !plausibleSide(fieldLength))
        return failure(Status::Damaged,
                       tr("The file is damaged: it gives the field as %1 m × %2 m. Fields of %3 m "
                          "to %4 m a side are read.")
                           .arg(NumberFormat::significant(fieldWidth, 3),
                                NumberFormat::significant(fieldLength, 3),
                                NumberFormat::significant(DataSet::kMinFieldMetres, 3),
                                count(qint64(DataSet::kMaxFieldMetres))));
    ds.fieldWidth = fieldWidth;
    ds.fieldLength = fieldLength;
    if (version >= 3)
        qDebug() << "ProbeType: " << ds.probeType;
    qDebug().noquote() << "---------\n";

    // The positions run to the end; a last group of fewer than four bytes is ignored.
    std::vector<float> positions(size_t(in.remaining() / qint64(sizeof(float))));
    if (!in.takeFloats(positions.data(), qint64(positions.size())))
        return truncated(in.consumed(), fileSize);
    for (const float p : positions)
        qDebug() << "Pos: " << p;
    result.notice = keepPlausiblePositions(positions);
    ds.setPositions(positions);

    ds.saved = true;
    result.status = Status::Ok;
    return result;
}

bool DataSetFile::write(const DataSet& ds, QIODevice& device)
{
    const QByteArray name = ds.name.toUtf8();
    const qint64 cells =
        ds.width > 0 && ds.height > 0 ? qint64(ds.width) * ds.height * std::max(ds.nSensors, 0) : 0;
    ChunkWriter out(device, kHeaderSize + name.size() + trailerSize(kVersions) +
                                qint64(sizeof(float)) * (cells + qint64(ds.positions.size())));
    out.put(kMagic[kVersions - 1], kMagicSize);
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
    // replaced only once the new file is complete and on disk.
    AtomicFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && write(dataSet, file) && file.commit();
    if (!ok) {
        qDebug() << "Saving failed:" << path << file.reason();
        if (error)
            *error = file.reason();
        return false;
    }
    qDebug() << "Saving finished.";
    return true;
}
