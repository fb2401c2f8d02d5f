#include "ProgramRunner.h"
#include "TestBase.h"
#include "recording/analysis/WalkJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <memory>

// The real program in real processes, each test with an installation and an
// X server of its own (see ProgramRunner).
class TestProgram : public TestBase
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void init();
    void secondStartHandsTheFileOver();
    void secondStartWithoutFileSaysSo();
    void secondStartSendsTheFileWithItsFolder();
    void backupsSurviveACrashAndAreOffered();
    void fileSizeLimitIsNoDeath();
    void languageChoiceRestartsTheProgram();

private:
    ProgramRunner m_program;
};

void TestProgram::cleanupTestCase()
{
    m_program.stopDisplay();
}

void TestProgram::init()
{
    TestBase::init();
    m_program.install();
}

void TestProgram::secondStartHandsTheFileOver()
{
    const QString first = m_program.tmpPath() + "/first.b3d";
    const QString second = m_program.tmpPath() + "/second field.b3d";
    m_program.makeDataset(first);
    m_program.makeDataset(second);
    auto running = m_program.start({first});
    QVERIFY2(m_program.waitForOutput(*running, "Loaded:", 30000),
             qPrintable(m_program.output(*running)));
    QVERIFY(m_program.waitForOutput(*running, "activate Show Map Data", 30000));
    m_program.output(*running).clear();

    auto later = m_program.start({second});
    QVERIFY(later->waitForFinished(20000));
    QCOMPARE(later->exitCode(), 0);
    QVERIFY(!QString::fromUtf8(later->readAll()).contains("Loaded:"));
    QElapsedTimer handOver;
    handOver.start();
    QVERIFY2(m_program.waitForOutput(*running, "Loaded:", 5000),
             qPrintable(m_program.output(*running)));
    QVERIFY2(handOver.elapsed() < 1500, qPrintable(QString::number(handOver.elapsed())));
    m_program.kill(*running);
}

void TestProgram::secondStartWithoutFileSaysSo()
{
    auto running = m_program.start({});
    QVERIFY(m_program.waitForOutput(*running, "Icon Path", 30000));
    auto later = m_program.start({});
    QVERIFY2(m_program.waitForWindow("Error", 20000), "no \"Bramelin3D is already running.\" box");
    QVERIFY(later->state() == QProcess::Running); // waiting on its box
    m_program.kill(*later);
    m_program.kill(*running);
}

void TestProgram::secondStartSendsTheFileWithItsFolder()
{
    // Both folders hold a sample.b3d; the second start means its own.
    QDir(m_program.tmpPath()).mkpath("first");
    QDir(m_program.tmpPath()).mkpath("second");
    const QString firstDir = m_program.tmpPath() + "/first";
    const QString secondDir = m_program.tmpPath() + "/second";
    m_program.makeDataset(firstDir + "/sample.b3d");
    m_program.makeDataset(secondDir + "/sample.b3d");
    QVERIFY(QFile::remove(firstDir + "/sample.b3d"));
    auto running = m_program.start({}, firstDir);
    QVERIFY2(m_program.waitForOutput(*running, "Icon Path", 30000),
             qPrintable(m_program.output(*running)));

    auto later = m_program.start({"sample.b3d"}, secondDir);
    QVERIFY2(later->waitForFinished(60000),
             qPrintable(QString::fromUtf8(later->readAll()) + m_program.windowNames()));
    QCOMPARE(later->exitCode(), 0);
    QVERIFY2(m_program.waitForOutput(*running, "Loaded:", 20000),
             qPrintable(m_program.output(*running)));
    QVERIFY(!m_program.output(*running).contains("Couldn't open"));
    m_program.kill(*running);
}

void TestProgram::backupsSurviveACrashAndAreOffered()
{
    const QString backup = m_program.installPath() + "/backup/0123456789abcdef0123456789abcdef.b3d";
    m_program.makeDataset(backup);
    const QByteArray original = [&] {
        QFile f(backup);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QVERIFY(!original.isEmpty());

    auto crashed = m_program.start({});
    QVERIFY2(m_program.waitForWindow("Unsaved Datasets", 30000),
             qPrintable(QString::fromUtf8(crashed->readAll()) + m_program.windowNames()));
    m_program.kill(*crashed); // kill -9 while the question is open
    QFile again(backup);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), original);
    again.close();

    // The next start offers the same backup once more; Yes (the default)
    // loads it, and the backup stays until the dataset is saved.
    auto next = m_program.start({});
    QVERIFY2(m_program.waitForWindow("Unsaved Datasets", 30000),
             qPrintable(QString::fromUtf8(next->readAll()) + m_program.windowNames()));
    m_program.keys("Unsaved Datasets", {"Return"});
    QVERIFY2(m_program.waitForOutput(*next, "Load Dataset:", 20000),
             qPrintable(m_program.output(*next)));
    QVERIFY(m_program.waitForOutput(*next, "Loaded:", 20000));
    m_program.kill(*next);
    QVERIFY(QFile::exists(backup));
}

void TestProgram::fileSizeLimitIsNoDeath()
{
    // Under a limit on the size of files the program writes, opening the
    // recording window (whose sound library meets the limit) used to end
    // the program with SIGXFSZ, and so did writing a dataset past it.
    m_program.writeSettings("[app]\nlanguage=en\n\n"
                            "[demo]\nreceiver=true\nsensors=10\nsensorControls=true\nspeed=10\n");
    // 4 KiB: a dataset of ten sensors passes it after about ten rows.
    auto running = m_program.start({}, {}, {"prlimit", "--fsize=4096"});
    QVERIFY2(running->waitForStarted(10000), "prlimit is missing (package util-linux)");
    QVERIFY2(m_program.openRecordingWindow(*running, 30000),
             qPrintable(m_program.output(*running)));
    QVERIFY2(m_program.waitForOutput(*running, "Receiver connected", 30000),
             qPrintable(m_program.output(*running)));

    // The walk outgrows the limit: it goes on, and the journal keeps its
    // last state that fitted.
    m_program.keys("Record Dataset", {"space"});
    QVERIFY2(m_program.waitForOutput(*running, "Walk journal not written: ", 120000),
             qPrintable(m_program.output(*running)));
    const QString log = m_program.output(*running);
    QVERIFY2(log.contains("The file would be larger than the system allows."), qPrintable(log));
    static const QRegularExpression written("Walk journal: (\\d+) rows in (.*)\n");
    QRegularExpressionMatch last;
    for (auto it = written.globalMatch(log); it.hasNext();)
        last = it.next();
    QVERIFY2(last.hasMatch(), qPrintable(log));
    const QString journal = last.captured(2);
    const int rowsKept = last.captured(1).toInt();

    // Stop and a name: the dataset's backup cannot be written either, and
    // the program says so at once instead of dying.
    m_program.keys("Record Dataset", {"space"});
    QVERIFY2(m_program.waitForWindow("Dataset Name", 20000),
             qPrintable(m_program.output(*running) + m_program.windowNames()));
    // Enter from the keyboard (keys sent to a window directly would reach
    // the box that follows as well).
    m_program.xdotool({"search", "--name", "^Dataset Name$", "windowfocus", "--sync"});
    m_program.xdotool({"key", "Return"});
    QVERIFY2(m_program.waitForWindow("Backup Failed", 20000),
             qPrintable(m_program.windowNames() + m_program.output(*running)));
    // It waits for the user.
    QTest::qWait(1500);
    QVERIFY2(m_program.waitForWindow("Backup Failed", 1000), "the box went away by itself");
    QCOMPARE(running->state(), QProcess::Running);
    Walk kept;
    QVERIFY2(WalkJournal::read(journal, kept), qPrintable(journal));
    QCOMPARE(kept.toDataSet().width, rowsKept);
    m_program.kill(*running);
}

void TestProgram::languageChoiceRestartsTheProgram()
{
    QSettings(m_program.installPath() + "/config/options.ini", QSettings::IniFormat)
        .setValue("app/language", "en");
    // A file, not a pipe: the new process goes on writing after this one ends.
    const QString log = m_program.tmpPath() + "/program.log";
    const auto logText = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QProcess first;
    first.setProcessEnvironment(m_program.environment());
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.setStandardOutputFile(log, QIODevice::Append);
    first.start(m_program.installPath() + "/Bramelin3D", QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Icon Path"), 30000);
    QTest::qWait(1000);
    const int languages = logText().count("Icon Path");

    // Edit > Language > Deutsch from the keyboard, then Yes to the restart.
    QByteArray windows;
    m_program.xdotool({"search", "--onlyvisible", "--pid", QString::number(first.processId())},
                      &windows);
    const QString window = QString::fromLatin1(windows).section('\n', 0, 0).trimmed();
    QVERIFY2(!window.isEmpty(), "no window of the program");
    m_program.xdotool({"windowfocus", "--sync", window});
    for (const char* key : {"alt", "Right", "Down", "Up", "Right", "Return"}) {
        m_program.xdotool({"key", key});
        QTest::qWait(300);
    }
    QVERIFY2(m_program.waitForWindow("Neustart", 20000),
             "no restart question in the chosen language");
    m_program.xdotool({"search", "--name", "^Neustart$", "windowfocus", "--sync", "key", "Return"});
    QVERIFY(first.waitForFinished(20000));
    QCOMPARE(first.exitCode(), 0);

    // A new process takes over as the first instance: it builds its window,
    // is not turned away, and speaks the chosen language.
    QTRY_VERIFY_WITH_TIMEOUT(logText().count("Icon Path") == 2 * languages, 30000);
    qint64 restarted = 0;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo("/proc/" + pid + "/exe").symLinkTarget() ==
            QFileInfo(m_program.installPath() + "/Bramelin3D").canonicalFilePath())
            restarted = pid.toLongLong();
    QVERIFY2(restarted > 0 && restarted != first.processId(), qPrintable(logText()));
    const auto end = qScopeGuard([restarted] { kill(pid_t(restarted), SIGKILL); });
    QVERIFY(!m_program.waitForWindow("Error", 2000));
    QVERIFY(!logText().contains("already running"));
    QVERIFY2(kill(pid_t(restarted), 0) == 0, "the new process ended");
    QCOMPARE(QSettings(m_program.installPath() + "/config/options.ini", QSettings::IniFormat)
                 .value("app/language")
                 .toString(),
             QString("de"));
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
