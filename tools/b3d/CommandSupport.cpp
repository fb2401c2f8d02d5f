/*
 * Shared helpers for the b3d commands: one-line reports on standard error with exit code 1 for a
 * failure and 2 for bad usage, and dataset reading under a QuietDebug guard. While the guard
 * lives, Qt's message handler is swapped for one that drops debug and info messages. onDataSetFile
 * chains the argument count check, the read and the command itself.
 */
#include "CommandSupport.h"

#include <QTextStream>

namespace CommandSupport {

namespace {

void dropDebugLines(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Warnings and worse still print, one per line.
    if (type != QtDebugMsg && type != QtInfoMsg)
        QTextStream(stderr) << message << "\n";
}

} // namespace

// Keeps the handler it replaced so that the destructor can put it back; guards therefore have to
// end in the reverse order of their creation.
QuietDebug::QuietDebug() : m_previous(qInstallMessageHandler(dropDebugLines)) {}

QuietDebug::~QuietDebug()
{
    qInstallMessageHandler(m_previous);
}

int fail(const QString& command, const QString& text)
{
    // simplified() folds newlines and runs of spaces, keeping the report on one line.
    QTextStream(stderr) << "b3d " << command << ": " << text.simplified() << "\n";
    return 1;
}

int usage(const QString& text)
{
    QTextStream(stderr) << "usage: b3d " << text << "\n";
    return 2;
}

bool readDataSet(const QString& command, const QString& path, DataSetFile::ReadResult& result)
{
    {
        // The inner scope ends the guard before any notice or failure is printed.
        const QuietDebug quiet;
        result = DataSetFile::read(path);
    }
    if (result.status == DataSetFile::Status::Ok) {
        if (!result.notice.isEmpty())
            QTextStream(stderr) << "b3d " << command << ": " << path << ": "
                                << result.notice.split('\n').join(' ') << "\n";
        return true;
    }
    fail(command, result.message);
    return false;
}

int onDataSetFile(const QString& command, const QStringList& args,
                  const std::function<int(const DataSetFile::ReadResult&)>& run)
{
    if (args.size() != 1)
        return usage(command + " FILE.b3d");
    DataSetFile::ReadResult result;
    if (!readDataSet(command, args.first(), result))
        return 1;
    return run(result);
}

} // namespace CommandSupport
