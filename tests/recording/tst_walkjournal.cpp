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

// Hands a walk's state and its rows from firstRow on to a journal.
void journalRows(WalkJournal& journal, const Walk& walk, int firstRow = 0)
{
    journal.setState(walk);
    for (int r = firstRow; r < walk.rowCount(); ++r)
        journal.appendRow({walk.rows[size_t(r)]}, false);
}

} // namespace

class TestWalkJournal : public TestBase
{
    Q_OBJECT

private slots:
    void namesNeverClash();
    void keepsEveryRowAndLetsGo();
    void takesRowsBackAndMarksUnknownRows();
    void cutShortByAKill();
    void recoveredAtTheNextStart();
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
    // A journal left behind takes its name too.
    QVERIFY(QFile(second + ".journal").open(QIODevice::WriteOnly));
    QCOMPARE(WalkJournal::freePath(folder, begun), folder + "/walk-20240517-103005-3.b3d");
}

void TestWalkJournal::keepsEveryRowAndLetsGo()
{
    const QString folder = appDir() + "/backup";
    QString path;
    {
        WalkJournal journal(folder);
        QSignalSpy written(&journal, &WalkJournal::written);
        QVERIFY(journal.path().isEmpty());
        journalRows(journal, walkOf(1));
        path = journal.path();
        QVERIFY(path.startsWith(folder + "/walk-") && path.endsWith(".b3d.journal"));
        journal.flush();
        QCOMPARE(journal.rowsWritten(), 1);
        const qint64 afterOne = journal.bytesWritten();
        journalRows(journal, walkOf(3), 1);
        journal.flush();
        QCOMPARE(journal.path(), path);
        QCOMPARE(journal.rowsWritten(), 3);
        // Rows are appended: the second and third cost what the first did,
        // without the header and the walk's description.
        QVERIFY(journal.bytesWritten() < 3 * afterOne);
        QCOMPARE(QFileInfo(path).size(), journal.bytesWritten());
        QTRY_COMPARE(written.count(), 3);
        QCOMPARE(written.last().at(0).toString(), path);
        QCOMPARE(written.last().at(1).toInt(), 3);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});

        // The journal holds the walk: Stop would make the same dataset of it.
        Walk kept;
        QVERIFY(WalkJournal::read(path, kept));
        const DataSet expected = walkOf(3).toDataSet();
        const DataSet made = kept.toDataSet();
        QCOMPARE(made.width, 3);
        QCOMPARE(made.height, 5);
        QCOMPARE(made.name, QString("Dataset_1"));
        QCOMPARE(made.positions, expected.positions);
        QCOMPARE(made.date, expected.date);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 5; ++y)
                QCOMPARE(made.getValue(x, y, 0), expected.getValue(x, y, 0));

        QCOMPARE(journal.release(), path.chopped(int(qstrlen(".journal"))));
        journal.appendRow({{1, 2, 3, 4, 5}}, false); // after letting go nothing is written
    }
    // Destroyed without discard: the file stays, with its three rows.
    Walk kept;
    QVERIFY(WalkJournal::read(path, kept));
    QCOMPARE(kept.rowCount(), 3);
}

void TestWalkJournal::takesRowsBackAndMarksUnknownRows()
{
    // Unknown rows marked before the row length was known take it later;
    // a row taken back goes with its positions.
    const QString folder = appDir() + "/backup";
    WalkJournal journal(folder);
    Walk walk = walkOf(0);
    walk.samplesPerRow = 0;
    walk.positions = {48.1f, 11.5f};
    journal.setState(walk);
    journal.appendRow({{}}, true);
    walk = walkOf(3);
    walk.positions = {48.1f, 11.5f, 48.2f, 11.6f, 48.3f, 11.7f};
    journal.setState(walk);
    journal.appendRow({walk.rows[1]}, false);
    journal.appendRow({walk.rows[2]}, false);
    journal.dropLastRow();
    walk.positions.resize(4);
    journal.setState(walk);
    journal.flush();
    QCOMPARE(journal.rowsWritten(), 2);
    Walk kept;
    QVERIFY(WalkJournal::read(journal.path(), kept));
    QCOMPARE(kept.rowCount(), 2);
    QCOMPARE(kept.unknownRows, std::vector<int>{0});
    QCOMPARE(kept.rows[0], std::vector<int>(5, 0));
    QCOMPARE(kept.rows[1], walk.rows[1]);
    QCOMPARE(kept.positions, (std::vector<float>{48.1f, 11.5f, 48.2f, 11.6f}));
}

void TestWalkJournal::cutShortByAKill()
{
    // A kill while a row is written leaves part of its record: the journal
    // ends before it, whichever byte it stopped at.
    const QString folder = appDir() + "/backup";
    QString path;
    qint64 twoRows = 0;
    {
        WalkJournal journal(folder);
        journalRows(journal, walkOf(2));
        journal.flush();
        twoRows = journal.bytesWritten();
        journalRows(journal, walkOf(3), 2);
        journal.flush();
        path = journal.path();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 full = file.size();
    for (const qint64 size : {full - 1, full - 4, twoRows + 3, twoRows + 1}) {
        QVERIFY(file.resize(size));
        Walk kept;
        QVERIFY(WalkJournal::read(path, kept));
        QCOMPARE(kept.rowCount(), 2);
    }
    // Not a journal at all.
    QVERIFY(file.resize(0));
    file.write("BM3D-File3");
    file.close();
    Walk none;
    QVERIFY(!WalkJournal::read(path, none));
}

void TestWalkJournal::recoveredAtTheNextStart()
{
    const QString folder = appDir() + "/backup";
    QString target;
    {
        WalkJournal journal(folder);
        journalRows(journal, walkOf(3));
        journal.flush();
        target = journal.path().chopped(int(qstrlen(".journal")));
    }
    // Nothing but an unknown row: nothing to offer.
    {
        WalkJournal empty(folder);
        empty.setState(walkOf(0));
        empty.appendRow({{}}, true);
    }
    QCOMPARE(WalkJournal::recoverAll(folder), QStringList{target});
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(target).fileName()});
    const DataSetFile::ReadResult read = DataSetFile::read(target);
    QCOMPARE(int(read.status), int(DataSetFile::Status::Ok));
    const DataSet expected = walkOf(3).toDataSet();
    QCOMPARE(read.dataSet.width, 3);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 5; ++y)
            QCOMPARE(read.dataSet.getValue(x, y, 0), expected.getValue(x, y, 0));
    // Levelled as Stop levels: every row has the field's mean.
    QCOMPARE(read.dataSet.getValue(0, 0, 0), read.dataSet.getValue(2, 0, 0));

    // Stop had written the dataset file when it was ended: that file stays.
    QFile journalLeft(target + ".journal");
    QVERIFY(journalLeft.open(QIODevice::WriteOnly));
    journalLeft.write("Bramelin3D walk journal 1\n");
    journalLeft.close();
    QVERIFY(QFile::remove(target));
    QVERIFY(DataSetFile::write(walkOf(2).toDataSet(), target));
    QVERIFY(WalkJournal::recoverAll(folder).isEmpty());
    QCOMPARE(DataSetFile::read(target).dataSet.width, 2);
    QVERIFY(!QFile::exists(target + ".journal"));
}

void TestWalkJournal::discardDeletes()
{
    const QString folder = appDir() + "/backup";
    WalkJournal journal(folder);
    journalRows(journal, walkOf(2));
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
    journalRows(journal, walkOf(2));
    journal.flush();
    // Said once: the rows after a lost one are not written either.
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), journal.path());
    QVERIFY(!failed.first().at(1).toString().isEmpty());
    QCOMPARE(journal.rowsWritten(), 0);
    QVERIFY(journal.release().isEmpty());
}

QTEST_GUILESS_MAIN(TestWalkJournal)
#include "tst_walkjournal.moc"
