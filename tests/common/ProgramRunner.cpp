/*
 * Drives the installed program from tests. install() restarts the private Xvfb, reading the
 * display number it announces, and copies the executables into a fresh temporary folder. Every
 * process started afterwards gets an environment that points DISPLAY, TMPDIR and HOME at this
 * test's server and folder. Each QProcess's output collects in m_output, keyed by the process
 * pointer, so every read returns all the output so far. xdotool finds windows by exact title to
 * click and type into them.
 */
#include "ProgramRunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

ProgramRunner::~ProgramRunner()
{
    stopDisplay();
}

void ProgramRunner::startDisplay()
{
    // The server picks a free display itself and names it once it listens:
    // choosing a number here races with servers other test runs start. It
    // never resets: a program started while it resets after the last one
    // ended could not connect. A server per test keeps tests apart instead.
    auto server = std::make_unique<QProcess>();
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -displayfd 1 the server writes the display number it chose, ended by a newline, to
    // standard output. The screen is 1920x1080, so the point 960,540 used below is its centre.
    server->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "+extension", "GLX",
                           "-nolisten", "tcp", "-noreset"});
    QVERIFY2(server->waitForStarted(10000), "Xvfb is missing (package xvfb)");
    QByteArray number;
    QElapsedTimer timer;
    timer.start();
    // The loop stops on the newline, when the server ends, or after 30 s; the number may arrive in
    // pieces, so the pieces are appended.
    while (!number.endsWith('\n') && server->state() == QProcess::Running &&
           timer.elapsed() < 30000) {
        server->waitForReadyRead(100);
        number += server->readAllStandardOutput();
    }
    QVERIFY2(number.endsWith('\n') && server->state() == QProcess::Running,
             "no X server of the test's own could be started");
    // An output of "99\n" gives the display ":99".
    m_display = ":" + QString::fromLatin1(number.trimmed());
    m_xserver = std::move(server);
}

void ProgramRunner::stopDisplay()
{
    if (m_xserver) {
        m_xserver->terminate();
        m_xserver->waitForFinished(10000);
        m_xserver.reset();
    }
}

void ProgramRunner::install()
{
    // The previous test's server is stopped before the new one starts, so only one runs per
    // object.
    stopDisplay();
    startDisplay();
    // Output texts are keyed by process pointers from the previous test, and a new process could
    // reuse one of those addresses.
    m_output.clear();
    m_install = std::make_unique<QTemporaryDir>();
    m_tmp = std::make_unique<QTemporaryDir>();
    const QString app = QStringLiteral(B3D_APP_DIR);
    const QString dir = m_install->path();
    QVERIFY(QFile::copy(app + "/Bramelin3D", dir + "/Bramelin3D"));
    QVERIFY(QFile::copy(app + "/b3d", dir + "/b3d"));
    QDir(dir).mkpath("config");
    QDir(dir).mkpath("backup");
    QVERIFY(QFile::link(app + "/res", dir + "/res"));
}

void ProgramRunner::writeSettings(const QByteArray& ini)
{
    QFile options(installPath() + "/config/options.ini");
    QVERIFY(options.open(QIODevice::WriteOnly));
    options.write(ini);
}

QProcessEnvironment ProgramRunner::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("TMPDIR", tmpPath());
    // Caches and profiles of its own, untouched by other tests' processes.
    env.insert("HOME", tmpPath());
    // This keeps a platform chosen for the test process from being passed on to the program, which
    // must use the X server named in DISPLAY.
    env.remove("QT_QPA_PLATFORM");
    return env;
}

std::unique_ptr<QProcess> ProgramRunner::start(const QStringList& args, const QString& workingDir,
                                               const QStringList& wrapper)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(environment());
    // Merged channels put standard error into the same stream that output() reads.
    p->setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        p->setWorkingDirectory(workingDir);
    const QString program = installPath() + "/Bramelin3D";
    if (wrapper.isEmpty())
        p->start(program, args);
    else
        p->start(wrapper.first(), wrapper.mid(1) + QStringList{program} + args);
    return p;
}

int ProgramRunner::xdotool(const QStringList& args, QByteArray* output)
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start("xdotool", args);
    if (!p.waitForStarted(10000)) {
        QTest::qFail("xdotool is missing (package xdotool)", __FILE__, __LINE__);
        return -1;
    }
    p.waitForFinished(10000);
    if (output)
        *output = p.readAllStandardOutput();
    return p.exitCode();
}

QString ProgramRunner::output(QProcess& p)
{
    // readAll returns only bytes not read before, so they are appended to what earlier calls
    // collected.
    m_output[&p] += QString::fromUtf8(p.readAll());
    return m_output[&p];
}

bool ProgramRunner::waitForOutput(QProcess& p, const QString& text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // The text is checked before each wait, so output that has already arrived returns at
        // once.
        if (output(p).contains(text))
            return true;
        p.waitForReadyRead(50);
    }
    return false;
}

bool ProgramRunner::waitForWindow(const QString& title, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QByteArray found;
        // The anchors make the pattern match the whole title; any window id printed counts as a
        // match.
        xdotool({"search", "--name", "^" + title + "$"}, &found);
        if (!found.trimmed().isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

QString ProgramRunner::windowNames()
{
    QByteArray ids;
    // An empty name pattern matches every visible window; ids come one per line.
    xdotool({"search", "--onlyvisible", "--name", ""}, &ids);
    QString names = "\nwindows shown:";
    for (const QByteArray& id : ids.split('\n')) {
        QByteArray name;
        if (!id.isEmpty() && xdotool({"getwindowname", id}, &name) == 0)
            names += " [" + QString::fromUtf8(name.trimmed()) + "]";
    }
    return names;
}

void ProgramRunner::keys(const QString& title, const QStringList& keys)
{
    xdotool(QStringList{"search", "--name", "^" + title + "$", "windowfocus", "--sync", "key"} +
            keys);
}

bool ProgramRunner::openRecordingWindow(QProcess& p, int timeoutMs)
{
    if (!waitForOutput(p, "Icon Path", timeoutMs))
        return false;
    // Keys reach the main window once it is shown and has been clicked
    // (into the 3D view, where a click changes nothing).
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < timeoutMs) {
        // Each round clicks the screen centre, presses Ctrl+R and then allows 2 s for the window.
        // Repeating covers a main window that is not yet shown or focused.
        xdotool({"mousemove", "960", "540", "click", "1", "key", "ctrl+r"});
        if (waitForWindow("Record Dataset", 2000))
            return true;
    }
    return false;
}

void ProgramRunner::makeDataset(const QString& path)
{
    QProcess b3d;
    // This runs with the inherited environment, not with environment().
    b3d.start(installPath() + "/b3d", {"sample", path});
    QVERIFY(b3d.waitForFinished(20000));
    QVERIFY(QFile::exists(path));
}

void ProgramRunner::kill(QProcess& p)
{
    p.kill();
    p.waitForFinished(5000);
    // Reading after the process ends keeps its last output available to output().
    output(p);
}
