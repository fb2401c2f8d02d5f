#pragma once

#include "datasets/DataSet.h"

#include <QCoreApplication>
#include <QString>

class QIODevice;

// The binary dataset file (.b3d). Versions 1 to 3 are read, version 3 is
// written. Integers are 32-bit and floats single precision, both little-endian,
// with no padding; the GPS positions run from the fixed trailer to the end.
class DataSetFile
{
    Q_DECLARE_TR_FUNCTIONS(DataSetFile)

public:
    // What is wrong with a file that is not read; the message says it in
    // words, with the numbers that show it.
    enum class Status {
        Ok,
        CannotOpen,
        Empty,        // no byte at all
        NotADataSet,  // another kind of file
        NewerVersion, // a dataset of a version this program does not know
        Truncated,    // ends before its header, values or trailer do
        Damaged,      // counts or sizes that no dataset has
        NoValues      // a grid without a single value
    };

    struct ReadResult
    {
        Status status = Status::NotADataSet;
        QString message; // for the user; empty when status is Ok
        // With status Ok: what was left out of the file and why (GPS
        // positions that are no places); empty when nothing was.
        QString notice;
        int version = 0; // 1 to 3 when status is Ok
        DataSet dataSet; // saved is true when status is Ok
    };

    // Reads a file. Failures come back as a status and a translated message
    // that names the file; nothing is shown to the user here.
    static ReadResult read(const QString& path);
    // Reads from an open device (a file or a buffer) whose size is known.
    // Counts that cannot fit into the device's bytes refuse the file before
    // anything is allocated for them.
    static ReadResult read(QIODevice& device);

    // Writes version 3, replacing the file only once the new one is
    // complete and on disk. Every write, the sync and the rename are
    // checked; on failure the old file is untouched and error (if given)
    // tells why (disk full, read-only, not a folder, ...).
    static bool write(const DataSet& dataSet, const QString& path, QString* error = nullptr);
    // Writes version 3 to an open device.
    static bool write(const DataSet& dataSet, QIODevice& device);

    // The title over a read result's notice.
    static QString noticeTitle() { return tr("GPS Positions Left Out"); }

    static constexpr int kMagicSize = 10;
    // Bytes from the magic to the value block, without the name.
    static constexpr qint64 kHeaderSize = 54;
    static qint64 trailerSize(int version);
};
