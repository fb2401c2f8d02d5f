#include "TestBase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The real program in real processes under the test's X display. Each test
// gets an installation of its own (the executable copied into a fresh
// application folder) and a private temporary folder, so that its single-
// instance segment is its own.
class TestProgram : public TestBase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondStartHandsTheFileOver();
    void secondStartWithoutFileSaysSo();
    void backupsSurviveACrashAndAreOffered();

private:
    std::unique_ptr<QProcess> start(const QStringList& args);
    bool waitForOutput(QProcess& p, const QString& text, int timeoutMs);
    bool waitForWindow(const QString& title, int timeoutMs);
    void makeDataset(const QString& path);
    void stop(QProcess& p);

    std::unique_ptr<QTemporaryDir> m_install;
    std::unique_ptr<QTemporaryDir> m_tmp;
    QHash<QProcess*, QString> m_output;
};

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

std::unique_ptr<QProcess> TestProgram::start(const QStringList& args)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", m_tmp->path());
    env.remove("QT_QPA_PLATFORM");
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(m_install->path() + "/Bramelin3D", args);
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
        QProcess xdotool;
        xdotool.start("xdotool", {"search", "--name", "^" + title + "$"});
        xdotool.waitForFinished(5000);
        if (!xdotool.readAllStandardOutput().trimmed().isEmpty())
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

void TestProgram::backupsSurviveACrashAndAreOffered()
{
    const QString backup = m_install->path() + "/backup/0123456789abcdef.b3d";
    makeDataset(backup);
    const QByteArray original = [&] {
        QFile f(backup);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QVERIFY(!original.isEmpty());

    auto crashed = start({});
    QVERIFY2(waitForWindow("Unsaved Datasets", 30000), "no reload question");
    stop(*crashed); // kill -9 while the question is open
    QFile again(backup);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), original);
    again.close();

    // The next start offers the same backup once more; Yes (the default)
    // loads it, and the backup stays until the dataset is saved.
    auto next = start({});
    QVERIFY(waitForWindow("Unsaved Datasets", 30000));
    QProcess key;
    key.start("xdotool",
              {"search", "--name", "^Unsaved Datasets$", "windowfocus", "--sync", "key", "Return"});
    QVERIFY(key.waitForFinished(10000));
    QVERIFY2(waitForOutput(*next, "Load Dataset:", 20000), qPrintable(m_output[next.get()]));
    QVERIFY(waitForOutput(*next, "Loaded:", 20000));
    stop(*next);
    QVERIFY(QFile::exists(backup));
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
