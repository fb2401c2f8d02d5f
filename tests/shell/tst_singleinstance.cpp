/*
 * Runs the singleinstance_peer helper as real processes under the offscreen platform and reads
 * what each prints: "first" from the instance that takes the guard, "second" then "sent" from one
 * that hands its argument to it, and "message:<path>" from the owner when a message arrives. Each
 * test raises m_round before starting anything, so its processes share a key that no other test or
 * earlier round uses. Owners keep running until they are killed, so every test kills the ones it
 * started before it ends.
 */
#include "TestBase.h"

#include <QProcess>
#include <QTest>

#include <memory>

// The single-instance guard between real processes.
class TestSingleInstance : public TestBase
{
    Q_OBJECT

private slots:
    void secondInstanceHandsItsPathOver();
    void crashedOwnerIsTakenOver();
    void longMessageIsCut();

private:
    std::unique_ptr<QProcess> start(const QStringList& args);
    static QString readLineFrom(QProcess& p, int timeoutMs);
    // Built from this test process's id and the round, e.g. "Bramelin test 4321 2", so parallel
    // test runs and earlier rounds never meet.
    QString key() const
    {
        return QString("Bramelin test %1 %2").arg(QCoreApplication::applicationPid()).arg(m_round);
    }
    int m_round = 0;
};

std::unique_ptr<QProcess> TestSingleInstance::start(const QStringList& args)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen, so the peer starts without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(B3D_BIN_DIR) + "/tests/singleinstance_peer", QStringList(key()) + args);
    return p;
}

QString TestSingleInstance::readLineFrom(QProcess& p, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Waits in 50 ms steps until a whole line is buffered or the time is up; on timeout the empty
    // result fails the comparison that follows.
    while (!p.canReadLine() && timer.elapsed() < timeoutMs)
        p.waitForReadyRead(50);
    return QString::fromUtf8(p.readLine()).trimmed();
}

void TestSingleInstance::secondInstanceHandsItsPathOver()
{
    ++m_round;
    auto first = start({});
    QCOMPARE(readLineFrom(*first, 5000), QString("first"));

    // A space and a non-ASCII letter check that the path travels as one argument and as UTF-8.
    const QString path = "/data/field Ä 7.b3d";
    auto second = start({path});
    QVERIFY(second->waitForFinished(5000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(QString::fromUtf8(second->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
             QStringList({"second", "sent"}));

    // The first instance polls every 500 ms.
    QCOMPARE(readLineFrom(*first, 1500), "message:" + path);
    first->kill();
    first->waitForFinished();
}

void TestSingleInstance::crashedOwnerIsTakenOver()
{
    ++m_round;
    auto crashed = start({});
    QCOMPARE(readLineFrom(*crashed, 5000), QString("first"));
    // The key is the same as the next start's, because m_round is unchanged until the next test.
    crashed->kill(); // SIGKILL: the segment stays behind
    QVERIFY(crashed->waitForFinished(5000));

    auto next = start({});
    QCOMPARE(readLineFrom(*next, 5000), QString("first"));

    // The new owner receives messages.
    auto sender = start({"/tmp/after-crash.b3d"});
    QVERIFY(sender->waitForFinished(5000));
    QVERIFY(sender->readAllStandardOutput().contains("sent"));
    QCOMPARE(readLineFrom(*next, 1500), QString("message:/tmp/after-crash.b3d"));
    next->kill();
    next->waitForFinished();

    // With no instance left at all, a start is first again.
    auto last = start({});
    QCOMPARE(readLineFrom(*last, 5000), QString("first"));
    last->kill();
    last->waitForFinished();
}

void TestSingleInstance::longMessageIsCut()
{
    ++m_round;
    auto first = start({});
    QCOMPARE(readLineFrom(*first, 5000), QString("first"));
    // 6001 characters in all, longer than the message can carry.
    const QString longPath = "/" + QString(6000, 'a');
    auto second = start({longPath});
    QVERIFY(second->waitForFinished(5000));
    const QString line = readLineFrom(*first, 1500);
    QVERIFY(line.startsWith("message:/aaa"));
    const int delivered = line.size() - int(strlen("message:"));
    // The text must arrive cut short but nearly whole, e.g. 4095 characters, rather than empty or
    // complete.
    QVERIFY2(delivered > 4000 && delivered < 4096, qPrintable(QString::number(delivered)));
    first->kill();
    first->waitForFinished();
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
