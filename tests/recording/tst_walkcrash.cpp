#include "ProgramRunner.h"
#include "TestBase.h"
#include "recording/analysis/WalkJournal.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The real program records a walk with the demo receiver and is killed with
// SIGKILL, once in the middle of the walk and once while it asks for the
// dataset's name. Nothing but the row being walked may be lost, and the next
// start offers what was kept.
class TestWalkCrash : public TestBase
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void init();
    void killedDuringTheWalk();
    void killedWhileNaming();

private:
    // Starts the program and a walk; the probe marks its rows itself.
    std::unique_ptr<QProcess> startWalk();
    // Rows in the last journal state the program reported written.
    int rowsKept(QProcess& p);
    // Rows the program finished.
    int rowsFinished(QProcess& p);
    bool waitForRowsKept(QProcess& p, int rows, int timeoutMs);
    // The journal files in the backup folder, and the dataset files made of
    // walks.
    QStringList journals() const;
    QStringList walkDataSets() const;
    // The dataset Stop would make of the one journal in the backup folder.
    DataSet journalDataSet() const;

    ProgramRunner m_program;
};

void TestWalkCrash::cleanupTestCase()
{
    m_program.stopDisplay();
}

void TestWalkCrash::init()
{
    TestBase::init();
    m_program.install();
    // The demo walker at ten times walking pace: a row every 2.3 s.
    m_program.writeSettings("[app]\nlanguage=en\n\n"
                            "[demo]\nreceiver=true\nsensors=2\nsensorControls=true\nspeed=10\n");
}

std::unique_ptr<QProcess> TestWalkCrash::startWalk()
{
    auto p = m_program.start({});
    if (!m_program.openRecordingWindow(*p, 30000)) {
        QTest::qFail(qPrintable("no recording window\n" + m_program.output(*p)), __FILE__,
                     __LINE__);
        return p;
    }
    if (!m_program.waitForOutput(*p, "Receiver connected", 30000)) {
        QTest::qFail(qPrintable("no receiver\n" + m_program.output(*p)), __FILE__, __LINE__);
        return p;
    }
    // Record has the keyboard focus when the window opens.
    m_program.keys("Record Dataset", {"space"});
    if (!m_program.waitForOutput(*p, "Read rowFlag", 10000))
        QTest::qFail(qPrintable("no walk\n" + m_program.output(*p)), __FILE__, __LINE__);
    return p;
}

int TestWalkCrash::rowsKept(QProcess& p)
{
    static const QRegularExpression written("Walk journal: (\\d+) rows in ");
    int rows = 0;
    auto it = written.globalMatch(m_program.output(p));
    while (it.hasNext())
        rows = it.next().captured(1).toInt();
    return rows;
}

int TestWalkCrash::rowsFinished(QProcess& p)
{
    // One debug line ends in "Change" for each row; the lines carry their origin first.
    return m_program.output(p).count(
        QRegularExpression(" Change$", QRegularExpression::MultilineOption));
}

bool TestWalkCrash::waitForRowsKept(QProcess& p, int rows, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (rowsKept(p) >= rows)
            return true;
        p.waitForReadyRead(50);
    }
    return false;
}

QStringList TestWalkCrash::journals() const
{
    return QDir(m_program.installPath() + "/backup")
        .entryList({QString("walk-*.b3d") + WalkJournal::kSuffix}, QDir::Files);
}

QStringList TestWalkCrash::walkDataSets() const
{
    return QDir(m_program.installPath() + "/backup").entryList({"walk-*.b3d"}, QDir::Files);
}

DataSet TestWalkCrash::journalDataSet() const
{
    Walk walk;
    if (journals().size() != 1 ||
        !WalkJournal::read(m_program.installPath() + "/backup/" + journals().first(), walk))
        return DataSet();
    return walk.toDataSet();
}

void TestWalkCrash::killedDuringTheWalk()
{
    auto walk = startWalk();
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(waitForRowsKept(*walk, 3, 60000), qPrintable(m_program.output(*walk)));
    m_program.kill(*walk);
    const int kept = rowsKept(*walk);
    QCOMPARE(journals().size(), 1);
    QVERIFY(walkDataSets().isEmpty());
    const DataSet journal = journalDataSet();
    // Every row reported kept is in the file; at most the one finished in
    // the last moments may be missing from the report.
    QVERIFY2(journal.width >= kept && journal.width <= rowsFinished(*walk),
             qPrintable(QString("%1 rows in the file, %2 kept, %3 finished")
                            .arg(journal.width)
                            .arg(kept)
                            .arg(rowsFinished(*walk))));
    QCOMPARE(journal.nSensors, 2);
    QVERIFY(journal.height > 2);

    // The next start makes a dataset file of the journal and offers it; Yes
    // loads it as unsaved, and its file stays until it is saved.
    auto next = m_program.start({});
    QVERIFY2(m_program.waitForWindow("Unsaved Datasets", 30000), "no reload question");
    m_program.keys("Unsaved Datasets", {"Return"});
    QVERIFY2(m_program.waitForOutput(*next, "Load Dataset:", 20000),
             qPrintable(m_program.output(*next)));
    QVERIFY(m_program.waitForOutput(*next, "DataMax:", 20000));
    QVERIFY2(m_program.output(*next).contains(QString("width: %1\n").arg(journal.width)),
             qPrintable(m_program.output(*next)));
    QVERIFY(journals().isEmpty());
    QCOMPARE(walkDataSets().size(), 1);
    QVERIFY(m_program.output(*next).contains(walkDataSets().first()));
    m_program.kill(*next);
    QCOMPARE(walkDataSets().size(), 1);
}

void TestWalkCrash::killedWhileNaming()
{
    auto walk = startWalk();
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(waitForRowsKept(*walk, 2, 60000), qPrintable(m_program.output(*walk)));
    // Stop: the row under way ends too, and the name is asked for.
    m_program.keys("Record Dataset", {"space"});
    QVERIFY2(m_program.waitForWindow("Dataset Name", 20000), qPrintable(m_program.output(*walk)));
    // Killed once the journal holds every finished row.
    QVERIFY(waitForRowsKept(*walk, rowsFinished(*walk), 20000));
    m_program.kill(*walk);
    QCOMPARE(journals().size(), 1);
    const DataSet journal = journalDataSet();
    QCOMPARE(journal.width, rowsFinished(*walk));
    QVERIFY(journal.width >= 2);
}

QTEST_GUILESS_MAIN(TestWalkCrash)
#include "tst_walkcrash.moc"
