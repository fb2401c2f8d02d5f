#include "TestBase.h"
#include "recording/analysis/ToneSwitcher.h"
#include "recording/ui/SoundWorker.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The tones through a real audio path: a PulseAudio server with a null sink,
// started for this test.
class TestSoundWorker : public TestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyToneLoadsAndPlaysItsPass();
    void levelChangeWaitsForTheEndOfTheBeep();

private:
    QTemporaryDir m_runtime;
    QProcess m_server;
};

void TestSoundWorker::initTestCase()
{
    const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
    QVERIFY2(!pulseaudio.isEmpty(), "pulseaudio is missing: install the Debian package pulseaudio");
    const QString socket = m_runtime.filePath("pulse.sock");
    m_server.start(pulseaudio, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                "-L", "module-null-sink sink_name=dummy", "-L",
                                "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000),
             qPrintable("PulseAudio did not start: " + m_server.readAll()));
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
}

void TestSoundWorker::cleanupTestCase()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

void TestSoundWorker::everyToneLoadsAndPlaysItsPass()
{
    SoundWorker worker;
    QCOMPARE(worker.toneCount(), 18);
    QCOMPARE(SoundWorker::tonePath(0), QString("://res/sounds/440.wav"));
    QCOMPARE(SoundWorker::tonePath(17), QString("://res/sounds/440_17.wav"));
    // A tone that cannot be loaded never starts playing.
    for (int tone : {0, 9, 17}) {
        worker.setLoops(tone, 1);
        worker.play(tone);
        QVERIFY(!worker.isFinished(tone));
    }
    QTRY_VERIFY_WITH_TIMEOUT(worker.isFinished(17), 6000);
    for (int tone : {0, 9})
        worker.stop(tone);
    QVERIFY(worker.isFinished(0) && worker.isFinished(9));
}

void TestSoundWorker::levelChangeWaitsForTheEndOfTheBeep()
{
    SoundWorker worker;
    ToneSwitcher switcher(worker);
    switcher.playLevel(14);
    QTest::qWait(1500); // playback has begun
    QVERIFY(!worker.isFinished(14));
    QElapsedTimer timer;
    timer.start();
    switcher.playLevel(2);
    QCOMPARE(switcher.currentTone(), 14);
    // One frame about every 100 ms, as during a recording.
    QTRY_VERIFY_WITH_TIMEOUT((switcher.playLevel(2), switcher.currentTone() == 2), 5000);
    QVERIFY(worker.isFinished(14));
    QVERIFY(!worker.isFinished(2));
    // Tone 14 lasts about 0.8 s: the switch came within one pass.
    QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
    switcher.stopAll();
    QVERIFY(worker.isFinished(2));
    switcher.playLevel(2); // the same level starts again after a stop
    QVERIFY(!worker.isFinished(2));
    switcher.stopAll();
}

QTEST_MAIN(TestSoundWorker)
#include "tst_soundworker.moc"
