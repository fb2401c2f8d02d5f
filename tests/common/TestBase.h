#pragma once

#include "ScriptedDialogs.h"

#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Base of every test class. Per test function it gives the program a fresh
// application folder (with config/ and backup/) and scripted dialogs, records
// the debug output, and fails the test when the program reported an error
// that the test did not expect: a warning or critical message box, a
// qWarning/qCritical from our own code, or a scripted dialog never shown.
//
// A test class that declares its own init() or cleanup() must call
// TestBase::init() / TestBase::cleanup() from it.
class TestBase : public QObject
{
    Q_OBJECT

public:
    TestBase();
    ~TestBase() override;

    ScriptedDialogs& dialogs() { return m_dialogs; }
    // The application folder of the current test.
    QString appDir() const;
    // A fixture file in tests/data.
    static QString dataPath(const QString& name);
    // The id of a process that has ended: no process runs under it.
    static qint64 endedProcessId();
    // All log lines (debug and above) since the test function began.
    const QStringList& logLines() const;
    int countLogLines(const QRegularExpression& pattern) const;
    // Lets a warning or critical line of our own code pass once.
    void expectLog(const QRegularExpression& pattern);

protected slots:
    void init();
    void cleanup();

private:
    ScriptedDialogs m_dialogs;
    std::unique_ptr<QTemporaryDir> m_appDir;
};
