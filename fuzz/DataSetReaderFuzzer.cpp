// Feeds arbitrary bytes to the dataset reader. Whatever it accepts must
// survive being written and read again with the same grid and positions.
#include "datasets/DataSetFile.h"

#include <QBuffer>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Discards every message, so the reader's logging does not slow the fuzzer.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Reads from memory through a QBuffer, with no file on disk.
DataSetFile::ReadResult readBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return DataSetFile::read(buffer);
}

// Bit for bit, so that NaN values compare equal to themselves.
bool sameFloats(const std::vector<float>& a, const std::vector<float>& b)
{
    // The sizes are compared first, so memcmp only ever runs over two arrays of equal length.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Compares the dimensions and positions first, then every row of every sensor bit for bit; the
// caller compares the name separately.
bool sameGrid(const DataSet& a, const DataSet& b)
{
    if (a.width != b.width || a.height != b.height || a.nSensors != b.nSensors ||
        a.data.size() != b.data.size() || !sameFloats(a.positions, b.positions))
        return false;
    for (size_t s = 0; s < a.data.size(); ++s) {
        if (a.data[s].size() != b.data[s].size())
            return false;
        for (size_t x = 0; x < a.data[s].size(); ++x)
            if (!sameFloats(a.data[s][x], b.data[s][x]))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static initializer installs the handler once, on the first input only.
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(silenced);
    const DataSetFile::ReadResult first =
        readBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    // Inputs the reader rejects are not errors; only accepted ones are checked.
    if (first.status != DataSetFile::Status::Ok)
        return 0;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // Anything the reader accepted must also be writable; abort makes the fuzzer report the input
    // as a crash.
    if (!DataSetFile::write(first.dataSet, out))
        std::abort();
    const DataSetFile::ReadResult again = readBytes(out.data());
    // The rewritten bytes must read back as version 3, with the same name and grid.
    if (again.status != DataSetFile::Status::Ok || again.version != 3 ||
        again.dataSet.name != first.dataSet.name || !sameGrid(first.dataSet, again.dataSet))
        std::abort();
    return 0;
}
