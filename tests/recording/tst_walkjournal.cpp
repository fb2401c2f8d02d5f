#include "TestBase.h"
#include "datasets/DataSetFile.h"
#include "recording/analysis/Walk.h"
#include "recording/analysis/WalkJournal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// rows walked rows of one sensor, row r holding r + 1, r + 2, ...
Walk walkOf(int rows, int length = 5)
{
    Walk walk;
    walk.name = QStringLiteral("Dataset_1");
    walk.time = QTime(10, 30);
    walk.date = QDate(2024, 5, 17);
    walk.numSensors = 1;
    walk.samplesPerRow = length;
    walk.sensorMin = 0;
    walk.sensorMax = 4000;
    walk.corner = 0;
    walk.parallel = true;
    for (int r = 0; r < rows; ++r) {
        std::vector<int> row;
        for (int i = 0; i < length; ++i)
            row.push_back(100 * (r + 1) + i);
        walk.rows.push_back(row);
    }
    walk.positions = {48.1f, 11.5f, 48.2f, 11.6f};
    return walk;
}

} // namespace

class TestWalkJournal : public TestBase
{
    Q_OBJECT

private slots:
    void namesNeverClash();
    void keepsTheLatestStateAndLetsGo();
    void discardDeletes();
    void failedWriteIsReported();
};

void TestWalkJournal::namesNeverClash()
{
    const QString folder = appDir() + "/backup";
    const QDateTime begun(QDate(2024, 5, 17), QTime(10, 30, 5));
    const QString first = WalkJournal::freePath(folder, begun);
    QCOMPARE(first, folder + "/walk-20240517-103005.b3d");
    QFile taken(first);
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    const QString second = WalkJournal::freePath(folder, begun);
    QCOMPARE(second, folder + "/walk-20240517-103005-2.b3d");
    QVERIFY(QFile(second).open(QIODevice::WriteOnly));
    QCOMPARE(WalkJournal::freePath(folder, begun), folder + "/walk-20240517-103005-3.b3d");
}

void TestWalkJournal::keepsTheLatestStateAndLetsGo()
{
    const QString folder = appDir() + "/backup";
    QString path;
    {
        WalkJournal journal(folder);
        QSignalSpy written(&journal, &WalkJournal::written);
        QVERIFY(journal.path().isEmpty());
        journal.save(walkOf(1));
        path = journal.path();
        QVERIFY(path.startsWith(folder + "/walk-"));
        journal.flush();
        QCOMPARE(journal.rowsWritten(), 1);
        journal.save(walkOf(2));
        journal.save(walkOf(3));
        journal.flush();
        QCOMPARE(journal.path(), path);
        QCOMPARE(journal.rowsWritten(), 3);
        QTRY_VERIFY(!written.isEmpty());
        QCOMPARE(written.last().at(0).toString(), path);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});

        // The file is the dataset Stop would make of the rows so far.
        const DataSetFile::ReadResult read = DataSetFile::read(path);
        QCOMPARE(int(read.status), int(DataSetFile::Status::Ok));
        const DataSet expected = walkOf(3).toDataSet();
        QCOMPARE(read.dataSet.width, 3);
        QCOMPARE(read.dataSet.height, 5);
        QCOMPARE(read.dataSet.name, QString("Dataset_1"));
        QCOMPARE(read.dataSet.positions, expected.positions);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 5; ++y)
                QCOMPARE(read.dataSet.getValue(x, y, 0), expected.getValue(x, y, 0));
        // Levelled as Stop levels: every row has the field's mean.
        QCOMPARE(read.dataSet.getValue(0, 0, 0), read.dataSet.getValue(2, 0, 0));

        QCOMPARE(journal.release(), path);
        journal.save(walkOf(4)); // after letting go nothing is written any more
    }
    // Destroyed without discard: the file stays.
    QCOMPARE(DataSetFile::read(path).dataSet.width, 3);
}

void TestWalkJournal::discardDeletes()
{
    const QString folder = appDir() + "/backup";
    WalkJournal journal(folder);
    journal.save(walkOf(2));
    journal.discard();
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());

    // A journal that never wrote anything has nothing to let go of.
    WalkJournal empty(folder);
    QVERIFY(empty.release().isEmpty());
}

void TestWalkJournal::failedWriteIsReported()
{
    // The backup folder is a plain file.
    const QString folder = appDir() + "/backup";
    QVERIFY(QDir(folder).removeRecursively());
    QFile plain(folder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    WalkJournal journal(folder);
    QSignalSpy failed(&journal, &WalkJournal::failed);
    journal.save(walkOf(1));
    journal.flush();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), journal.path());
    QVERIFY(!failed.first().at(1).toString().isEmpty());
    QCOMPARE(journal.rowsWritten(), 0);
    QVERIFY(journal.release().isEmpty());
}

QTEST_GUILESS_MAIN(TestWalkJournal)
#include "tst_walkjournal.moc"
