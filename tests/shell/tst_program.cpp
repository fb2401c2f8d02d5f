#include "TestBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

// The real program in real processes, on an X server of the test's own: tests
// that run at the same time can neither take the clicks and keys sent here
// nor have their windows taken for this program's. Each test gets an
// installation of its own (the executable copied into a fresh application
// folder) and a private temporary folder, so that its single-instance
// segment is its own.
class TestProgram : public TestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void secondStartHandsTheFileOver();
    void secondStartWithoutFileSaysSo();
    void secondStartSendsTheFileWithItsFolder();
    void backupsSurviveACrashAndAreOffered();
    void fileSizeLimitIsNoDeath();
    void languageChoiceRestartsTheProgram();

private:
    // Starts the program; workingDir empty: the test's own. With a wrapper
    // (a program and its arguments) the program is started through it.
    std::unique_ptr<QProcess> start(const QStringList& args, const QString& workingDir = {},
                                    const QStringList& wrapper = {});
    // The environment of every process started here: the test's X server.
    QProcessEnvironment environment() const;
    // Runs xdotool on the test's X server; returns its exit code.
    int xdotool(const QStringList& args, QByteArray* output = nullptr);
    // The names of the windows on the test's X server, for failure messages.
    QString windowNames();
    bool waitForOutput(QProcess& p, const QString& text, int timeoutMs);
    bool waitForWindow(const QString& title, int timeoutMs);
    void makeDataset(const QString& path);
    void stop(QProcess& p);

    std::unique_ptr<QProcess> m_xserver;
    QString m_display;
    std::unique_ptr<QTemporaryDir> m_install;
    std::unique_ptr<QTemporaryDir> m_tmp;
    QHash<QProcess*, QString> m_output;
};

void TestProgram::initTestCase()
{
    // A display number no other server uses; a server that finds it taken ends at once.
    for (int attempt = 0; attempt < 50 && m_display.isEmpty(); ++attempt) {
        const int number = 300 + int((QCoreApplication::applicationPid() + attempt) % 500);
        if (QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
            continue;
        auto server = std::make_unique<QProcess>();
        server->start("Xvfb", {QString(":%1").arg(number), "-screen", "0", "1920x1080x24",
                               "+extension", "GLX", "-nolisten", "tcp"});
        QVERIFY2(server->waitForStarted(10000), "Xvfb is missing (package xvfb)");
        QElapsedTimer timer;
        timer.start();
        while (server->state() == QProcess::Running && timer.elapsed() < 20000 &&
               !QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)))
            QTest::qWait(50);
        if (server->state() == QProcess::Running &&
            QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number))) {
            m_display = QString(":%1").arg(number);
            m_xserver = std::move(server);
        }
    }
    QVERIFY2(!m_display.isEmpty(), "no X server of the test's own could be started");
}

void TestProgram::cleanupTestCase()
{
    if (m_xserver) {
        m_xserver->terminate();
        m_xserver->waitForFinished(10000);
    }
}

QProcessEnvironment TestProgram::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("TMPDIR", m_tmp->path());
    // Caches and profiles of its own, untouched by other tests' processes.
    env.insert("HOME", m_tmp->path());
    env.remove("QT_QPA_PLATFORM");
    return env;
}

int TestProgram::xdotool(const QStringList& args, QByteArray* output)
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

QString TestProgram::windowNames()
{
    QByteArray ids;
    xdotool({"search", "--onlyvisible", "--name", ""}, &ids);
    QString names = "\nwindows shown:";
    for (const QByteArray& id : ids.split('\n')) {
        QByteArray name;
        if (!id.isEmpty() && xdotool({"getwindowname", id}, &name) == 0)
            names += " [" + QString::fromUtf8(name.trimmed()) + "]";
    }
    return names;
}

void TestProgram::init()
{
    TestBase::init();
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

void TestProgram::cleanup()
{
    m_output.clear();
    TestBase::cleanup();
}

std::unique_ptr<QProcess> TestProgram::start(const QStringList& args, const QString& workingDir,
                                             const QStringList& wrapper)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(environment());
    p->setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        p->setWorkingDirectory(workingDir);
    const QString program = m_install->path() + "/Bramelin3D";
    if (wrapper.isEmpty())
        p->start(program, args);
    else
        p->start(wrapper.first(), wrapper.mid(1) + QStringList{program} + args);
    return p;
}

bool TestProgram::waitForOutput(QProcess& p, const QString& text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        m_output[&p] += QString::fromUtf8(p.readAll());
        if (m_output[&p].contains(text))
            return true;
        p.waitForReadyRead(50);
    }
    return false;
}

bool TestProgram::waitForWindow(const QString& title, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QByteArray found;
        xdotool({"search", "--name", "^" + title + "$"}, &found);
        if (!found.trimmed().isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestProgram::makeDataset(const QString& path)
{
    QProcess b3d;
    b3d.start(m_install->path() + "/b3d", {"sample", path});
    QVERIFY(b3d.waitForFinished(20000));
    QVERIFY(QFile::exists(path));
}

void TestProgram::stop(QProcess& p)
{
    p.kill();
    p.waitForFinished(5000);
}

void TestProgram::secondStartHandsTheFileOver()
{
    const QString first = m_tmp->path() + "/first.b3d";
    const QString second = m_tmp->path() + "/second field.b3d";
    makeDataset(first);
    makeDataset(second);
    auto running = start({first});
    QVERIFY2(waitForOutput(*running, "Loaded:", 30000), qPrintable(m_output[running.get()]));
    QVERIFY(waitForOutput(*running, "activate Show Map Data", 30000));
    m_output[running.get()].clear();

    auto later = start({second});
    QVERIFY(later->waitForFinished(20000));
    QCOMPARE(later->exitCode(), 0);
    QVERIFY(!QString::fromUtf8(later->readAll()).contains("Loaded:"));
    QElapsedTimer handOver;
    handOver.start();
    QVERIFY2(waitForOutput(*running, "Loaded:", 5000), qPrintable(m_output[running.get()]));
    QVERIFY2(handOver.elapsed() < 1500, qPrintable(QString::number(handOver.elapsed())));
    stop(*running);
}

void TestProgram::secondStartWithoutFileSaysSo()
{
    auto running = start({});
    QVERIFY(waitForOutput(*running, "Icon Path", 30000));
    auto later = start({});
    QVERIFY2(waitForWindow("Error", 20000), "no \"Bramelin3D is already running.\" box");
    QVERIFY(later->state() == QProcess::Running); // waiting on its box
    stop(*later);
    stop(*running);
}

void TestProgram::secondStartSendsTheFileWithItsFolder()
{
    // Both folders hold a sample.b3d; the second start means its own.
    QDir(m_tmp->path()).mkpath("first");
    QDir(m_tmp->path()).mkpath("second");
    const QString firstDir = m_tmp->path() + "/first";
    const QString secondDir = m_tmp->path() + "/second";
    makeDataset(firstDir + "/sample.b3d");
    makeDataset(secondDir + "/sample.b3d");
    QVERIFY(QFile::remove(firstDir + "/sample.b3d"));
    auto running = start({}, firstDir);
    QVERIFY2(waitForOutput(*running, "Icon Path", 30000), qPrintable(m_output[running.get()]));

    auto later = start({"sample.b3d"}, secondDir);
    QVERIFY2(later->waitForFinished(60000),
             qPrintable(QString::fromUtf8(later->readAll()) + windowNames()));
    QCOMPARE(later->exitCode(), 0);
    QVERIFY2(waitForOutput(*running, "Loaded:", 20000), qPrintable(m_output[running.get()]));
    QVERIFY(!m_output[running.get()].contains("Couldn't open"));
    stop(*running);
}

void TestProgram::backupsSurviveACrashAndAreOffered()
{
    const QString backup = m_install->path() + "/backup/0123456789abcdef0123456789abcdef.b3d";
    makeDataset(backup);
    const QByteArray original = [&] {
        QFile f(backup);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QVERIFY(!original.isEmpty());

    auto crashed = start({});
    QVERIFY2(waitForWindow("Unsaved Datasets", 30000),
             qPrintable(QString::fromUtf8(crashed->readAll()) + windowNames()));
    stop(*crashed); // kill -9 while the question is open
    QFile again(backup);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), original);
    again.close();

    // The next start offers the same backup once more; Yes (the default)
    // loads it, and the backup stays until the dataset is saved.
    auto next = start({});
    QVERIFY2(waitForWindow("Unsaved Datasets", 30000),
             qPrintable(QString::fromUtf8(next->readAll()) + windowNames()));
    xdotool({"search", "--name", "^Unsaved Datasets$", "windowfocus", "--sync", "key", "Return"});
    QVERIFY2(waitForOutput(*next, "Load Dataset:", 20000), qPrintable(m_output[next.get()]));
    QVERIFY(waitForOutput(*next, "Loaded:", 20000));
    stop(*next);
    QVERIFY(QFile::exists(backup));
}

void TestProgram::fileSizeLimitIsNoDeath()
{
    // Under a limit on the size of files the program writes, opening the
    // recording window (whose sound library meets the limit) used to end
    // the program with SIGXFSZ.
    QFile options(m_install->path() + "/config/options.ini");
    QVERIFY(options.open(QIODevice::WriteOnly));
    options.write("[demo]\nreceiver=true\n");
    options.close();
    auto running = start({}, {}, {"prlimit", "--fsize=16384"});
    QVERIFY2(running->waitForStarted(10000), "prlimit is missing (package util-linux)");
    QVERIFY2(waitForOutput(*running, "Icon Path", 30000), qPrintable(m_output[running.get()]));
    // Keys reach the main window once it is shown and has been clicked
    // (into the 3D view, where a click changes nothing).
    QElapsedTimer shown;
    shown.start();
    bool opened = false;
    while (!opened && shown.elapsed() < 30000) {
        xdotool({"mousemove", "960", "540", "click", "1", "key", "ctrl+r"});
        opened = waitForWindow("Record Dataset", 2000);
    }
    QVERIFY2(opened, qPrintable(m_output[running.get()]));
    // The receiver link is handed over once the window is fully set up.
    QVERIFY2(waitForOutput(*running, "PConnection", 30000), qPrintable(m_output[running.get()]));
    QCOMPARE(running->state(), QProcess::Running);
    stop(*running);
}

void TestProgram::languageChoiceRestartsTheProgram()
{
    QSettings(m_install->path() + "/config/options.ini", QSettings::IniFormat)
        .setValue("app/language", "en");
    // A file, not a pipe: the new process goes on writing after this one ends.
    const QString log = m_tmp->path() + "/program.log";
    const auto logText = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QProcess first;
    first.setProcessEnvironment(environment());
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.setStandardOutputFile(log, QIODevice::Append);
    first.start(m_install->path() + "/Bramelin3D", QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Icon Path"), 30000);
    QTest::qWait(1000);
    const int languages = logText().count("Icon Path");

    // Edit > Language > Deutsch from the keyboard, then Yes to the restart.
    QByteArray windows;
    xdotool({"search", "--onlyvisible", "--pid", QString::number(first.processId())}, &windows);
    const QString window = QString::fromLatin1(windows).section('\n', 0, 0).trimmed();
    QVERIFY2(!window.isEmpty(), "no window of the program");
    xdotool({"windowfocus", "--sync", window});
    for (const char* key : {"alt", "Right", "Down", "Up", "Right", "Return"}) {
        xdotool({"key", key});
        QTest::qWait(300);
    }
    QVERIFY2(waitForWindow("Neustart", 20000), "no restart question in the chosen language");
    xdotool({"search", "--name", "^Neustart$", "windowfocus", "--sync", "key", "Return"});
    QVERIFY(first.waitForFinished(20000));
    QCOMPARE(first.exitCode(), 0);

    // A new process takes over as the first instance: it builds its window,
    // is not turned away, and speaks the chosen language.
    QTRY_VERIFY_WITH_TIMEOUT(logText().count("Icon Path") == 2 * languages, 30000);
    qint64 restarted = 0;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo("/proc/" + pid + "/exe").symLinkTarget() ==
            QFileInfo(m_install->path() + "/Bramelin3D").canonicalFilePath())
            restarted = pid.toLongLong();
    QVERIFY2(restarted > 0 && restarted != first.processId(), qPrintable(logText()));
    const auto end = qScopeGuard([restarted] { kill(pid_t(restarted), SIGKILL); });
    QVERIFY(!waitForWindow("Error", 2000));
    QVERIFY(!logText().contains("already running"));
    QVERIFY2(kill(pid_t(restarted), 0) == 0, "the new process ended");
    QCOMPARE(QSettings(m_install->path() + "/config/options.ini", QSettings::IniFormat)
                 .value("app/language")
                 .toString(),
             QString("de"));
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
