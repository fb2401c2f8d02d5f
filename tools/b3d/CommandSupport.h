#pragma once

#include "datasets/DataSetFile.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// What the b3d commands share: reading the dataset file they work on and
// reporting a failure as one line on standard error.
namespace CommandSupport {

// The reader's and writer's debug trace would bury the one line that a
// failing command prints on standard error; this keeps it off while it lives.
class QuietDebug
{
public:
    QuietDebug();
    ~QuietDebug();

private:
    QtMessageHandler m_previous;
};

// "b3d COMMAND: TEXT" on standard error; returns the exit code 1.
int fail(const QString& command, const QString& text);
// "usage: b3d USAGE" on standard error; returns the exit code 2.
int usage(const QString& text);

// Reads a dataset file without its debug trace; on failure reports it and
// returns false.
bool readDataSet(const QString& command, const QString& path, DataSetFile::ReadResult& result);

// Reads FILE, the one argument of a command, and runs the command on it;
// reports a missing argument or an unreadable file on standard error.
int onDataSetFile(const QString& command, const QStringList& args,
                  const std::function<int(const DataSetFile::ReadResult&)>& run);

} // namespace CommandSupport
