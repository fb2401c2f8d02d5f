#pragma once

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The real program in real processes, on an X server of the test's own:
// tests that run at the same time can neither take the clicks and keys sent
// here nor have their windows taken for this program's. Each test function
// gets an X server and an installation of its own (the executables copied into a fresh
// application folder) and a private temporary folder, so that its
// single-instance segment is its own.
class ProgramRunner
{
public:
    ProgramRunner() = default;
    ~ProgramRunner();

    ProgramRunner(const ProgramRunner&) = delete;
    ProgramRunner& operator=(const ProgramRunner&) = delete;

    // Stops the X server (in cleanupTestCase).
    void stopDisplay();
    // A fresh X server, installation and temporary folder (in init); fails
    // the test when they cannot be made.
    void install();
    QString installPath() const { return m_install ? m_install->path() : QString(); }
    QString tmpPath() const { return m_tmp ? m_tmp->path() : QString(); }
    // Writes config/options.ini of the installation.
    void writeSettings(const QByteArray& ini);

    // Starts the program; workingDir empty: the test's own. With a
    // wrapper (a program and its arguments) the program is started through it.
    std::unique_ptr<QProcess> start(const QStringList& args, const QString& workingDir = {},
                                    const QStringList& wrapper = {});
    // The environment of every process started here: the test's X server.
    QProcessEnvironment environment() const;
    // Runs xdotool on the test's X server; returns its exit code.
    int xdotool(const QStringList& args, QByteArray* output = nullptr);
    // Everything the process has written so far.
    QString output(QProcess& p);
    bool waitForOutput(QProcess& p, const QString& text, int timeoutMs);
    bool waitForWindow(const QString& title, int timeoutMs);
    // The titles of the windows shown, for failure messages.
    QString windowNames();
    // Sends keys to the window of that title, once it has the focus.
    void keys(const QString& title, const QStringList& keys);
    // Shows the main window and opens the recording window with Ctrl+R.
    bool openRecordingWindow(QProcess& p, int timeoutMs);
    // b3d sample path
    void makeDataset(const QString& path);
    // kill -9 and wait.
    void kill(QProcess& p);

private:
    void startDisplay();

    std::unique_ptr<QProcess> m_xserver;
    QString m_display;
    std::unique_ptr<QTemporaryDir> m_install;
    std::unique_ptr<QTemporaryDir> m_tmp;
    QHash<QProcess*, QString> m_output;
};
