/*
 * Gives each test a fresh temporary application folder, the scripted dialogs and a log record. A
 * process-wide message handler stores every line. It also flags warnings and criticals from code
 * built with message context, unless a pattern from expectLog() absorbs them. init() resets all of
 * this and puts the handler in front of the runner's again; cleanup() turns dialog failures and
 * unexpected log lines into one test failure.
 */
#include "TestBase.h"

#include "common/AppDirectory.h"
#include "common/NumberFormat.h"

#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

struct LogState
{
    QMutex mutex;
    QStringList lines;
    QStringList unexpected;
    QList<QRegularExpression> expected;
};

LogState& logState()
{
    // Function-local statics are built on first use, so the handler works whenever it is first
    // called.
    static LogState state;
    return state;
}

// The test runner installs its own handler when it starts; init() puts ours
// in front of it again and hands every line on to it.
QtMessageHandler& runnerHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogState& state = logState();
    {
        QMutexLocker lock(&state.mutex);
        // Every line is kept, whatever its type, for logLines() and countLogLines().
        state.lines << message;
        // Our own code is built with message context; Qt's is not.
        const bool ours = context.file != nullptr;
        if (ours && (type == QtWarningMsg || type == QtCriticalMsg)) {
            bool allowed = false;
            for (int i = 0; i < state.expected.size(); ++i) {
                if (state.expected[i].match(message).hasMatch()) {
                    // Each pattern absorbs one message only, so a second matching warning counts
                    // as unexpected.
                    state.expected.removeAt(i);
                    allowed = true;
                    break;
                }
            }
            if (!allowed)
                state.unexpected
                    << QString("%1:%2: %3").arg(context.file).arg(context.line).arg(message);
        }
    }
    if (runnerHandler()) {
        runnerHandler()(type, context, message);
        return;
    }
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    // When no runner handler is set, a fatal message still ends the process.
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

TestBase::TestBase()
{
    qInstallMessageHandler(handler);
}

TestBase::~TestBase()
{
    Dialogs::install(nullptr);
}

QString TestBase::appDir() const
{
    return m_appDir ? m_appDir->path() : QString();
}

QString TestBase::dataPath(const QString& name)
{
    return QStringLiteral(B3D_TEST_DATA) + "/" + name;
}

qint64 TestBase::endedProcessId()
{
    QProcess process;
    // The process is waited out, so the returned id belongs to a process that has already ended.
    process.start("true", QStringList());
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

const QStringList& TestBase::logLines() const
{
    return logState().lines;
}

int TestBase::countLogLines(const QRegularExpression& pattern) const
{
    QMutexLocker lock(&logState().mutex);
    int n = 0;
    for (const QString& line : logState().lines)
        if (pattern.match(line).hasMatch())
            ++n;
    return n;
}

void TestBase::expectLog(const QRegularExpression& pattern)
{
    QMutexLocker lock(&logState().mutex);
    logState().expected << pattern;
}

void TestBase::init()
{
    const QtMessageHandler previous = qInstallMessageHandler(handler);
    // If ours was already installed, storing previous would make the handler forward every line to
    // itself without end.
    if (previous != handler)
        runnerHandler() = previous;
    m_dialogs.reset();
    Dialogs::install(&m_dialogs);
    // As the program in English shows them, whatever the machine's locale.
    NumberFormat::useLanguage("en");
    m_appDir = std::make_unique<QTemporaryDir>();
    QDir(m_appDir->path()).mkpath("config");
    QDir(m_appDir->path()).mkpath("backup");
    AppDirectory::setOverride(m_appDir->path());
    QMutexLocker lock(&logState().mutex);
    logState().lines.clear();
    logState().unexpected.clear();
    logState().expected.clear();
}

void TestBase::cleanup()
{
    QStringList problems = m_dialogs.failures();
    {
        QMutexLocker lock(&logState().mutex);
        problems << logState().unexpected;
        logState().unexpected.clear();
    }
    // The reset happens before QFAIL, which returns from cleanup, so the next test starts with an
    // empty script either way.
    m_dialogs.reset();
    if (!problems.isEmpty())
        QFAIL(qPrintable("The program reported what the test did not expect:\n  " +
                         problems.join("\n  ")));
}
