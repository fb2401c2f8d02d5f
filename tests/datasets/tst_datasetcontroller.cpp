/*
 * Tests DataSetController with a fresh QSettings and controller for each test, dialogs answered in
 * advance through TestBase's scripted dialogs, and files in the test's folders. The controller
 * keeps a list of datasets whose ids are never reused and copies the work dataset in on
 * addWorkDataSet. When asked, it writes a backup named after an MD5 key of the first sensor into
 * AppDirectory::backupDir(). Saving through the save dialog marks a dataset saved and removes its
 * backup once no other dataset uses that file, and erasing asks only about unsaved datasets.
 * Loading, restoring backups and clearing obsolete backups and the temporaries of ended processes
 * are checked as well.
 */
#include "FileSizeLimit.h"
#include "ScratchMount.h"
#include "TestBase.h"
#include "common/AppDirectory.h"
#include "common/Settings.h"
#include "datasets/AtomicFile.h"
#include "datasets/DataSetController.h"
#include "datasets/DataSetFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Log line written when a save finds no backup file to remove; tests count it to tell whether a
// save went looking for a backup that was not there.
const char kNoBackupLine[] = "^Warning: there was no backupFile to delete\\.$";

// Fills the work dataset: sensor 0 from first, the others distinct per sensor.
DataSet* record(DataSetController& c, const QString& name, float first, int width = 3,
                int height = 4, int sensors = 2)
{
    // createDataSet replaces the work dataset and returns it. Sensor 0 gets first + x·10 + y and
    // every other sensor s·1000 + x + y, e.g. sensor 1 at x 2, y 3 holds 1005.
    DataSet* ds = c.createDataSet(name, QTime(10, 15, 30), QDate(2026, 4, 1), width, height, 0,
                                  4000, sensors, 1);
    for (int s = 0; s < sensors; ++s)
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                ds->storeValue(s, x, y, s == 0 ? first + x * 10 + y : float(s * 1000 + x + y));
    return ds;
}

QStringList backupFiles()
{
    // Only regular files, sorted by name; hidden temporaries are not listed, so these checks see
    // finished backups only.
    return QDir(AppDirectory::backupDir()).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestDataSetController : public TestBase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signalsAndSlotsInOrder();
    void collectionAndIdentifiers();
    void addedCopyIsIndependentOfTheWorkDataSet();
    void backupKey();
    void recordingIsBackedUp();
    void failedBackupIsShownAtOnce_data();
    void failedBackupIsShownAtOnce();
    void equalFirstSensorsGetTheirOwnBackups();
    void userSaveRemovesTheBackup();
    void savedFileNameGetsTheExtension_data();
    void savedFileNameGetsTheExtension();
    void cancelledSaveChangesNothing();
    void failedSaveKeepsDatasetUnsaved_data();
    void failedSaveKeepsDatasetUnsaved();
    void saveOverOwnBackupKeepsTheFile_data();
    void saveOverOwnBackupKeepsTheFile();
    void eraseAsksOnlyForUnsaved();
    void loadDataSet();
    void loadFailuresAreReported_data();
    void loadFailuresAreReported();
    void restoredBackupStaysUntilSaved();
    void closeRemovesOnlyBackupsThisRunMadeObsolete();
    void backupFolderHoldsOnlyBackups();
    void leftoverTemporariesAreRecoveredOrRemoved();
    void eraseLooksItsDatasetUpAfterTheQuestion();
    void unknownIdsDoNothing();

private:
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<DataSetController> m_controller;
};

void TestDataSetController::init()
{
    // Each test gets its own settings and its own controller.
    TestBase::init();
    m_settings = Settings::open();
    m_controller = std::make_unique<DataSetController>(m_settings.get());
}

void TestDataSetController::cleanup()
{
    // The controller goes first, since it was handed a raw pointer to the settings.
    m_controller.reset();
    m_settings.reset();
    TestBase::cleanup();
}

void TestDataSetController::signalsAndSlotsInOrder()
{
    // methodOffset skips QObject's own methods, so only the signals and slots DataSetController
    // declares are listed, in declaration order. The default argument of saveDataSetToFile adds
    // the one-argument entry.
    const QMetaObject& mo = DataSetController::staticMetaObject;
    QStringList methods;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        methods << QString::fromLatin1(mo.method(i).methodSignature());
    QCOMPARE(methods, (QStringList{"DataSetAdded()", "DataSetErased(int)", "DataSetSelected(int)",
                                   "DataSetSaved()", "eraseDataSet(int)", "selectDataSet(int)",
                                   "saveDataSetToFile(int,bool)", "saveDataSetToFile(int)"}));
}

void TestDataSetController::collectionAndIdentifiers()
{
    DataSetController& c = *m_controller;
    QVERIFY(!c.workDataSet());
    QSignalSpy added(&c, &DataSetController::DataSetAdded);
    QSignalSpy erased(&c, &DataSetController::DataSetErased);
    // Each dataset is marked saved so that the erase below asks no question.
    for (const char* name : {"a", "b", "c"}) {
        record(c, name, 1);
        c.addWorkDataSet(false);
        c.dataSetAt(c.count() - 1)->saved = true;
    }
    QCOMPARE(added.count(), 3);
    QCOMPARE(c.count(), 3);
    // Ids count from 0 in the order of adding, so id 1 is "b"; eraseDataSet below also takes an
    // id, not a position.
    QCOMPARE(c.dataSetById(1)->name, QString("b"));
    QVERIFY(!c.dataSetAt(-1));
    QVERIFY(!c.dataSetAt(3));
    QVERIFY(!c.dataSetById(3));

    c.eraseDataSet(1);
    QCOMPARE(erased.count(), 1);
    QCOMPARE(erased.takeFirst().at(0).toInt(), 1);
    QCOMPARE(c.count(), 2);
    QCOMPARE(c.dataSetAt(0)->name, QString("a"));
    QCOMPARE(c.dataSetAt(1)->name, QString("c"));

    // Identifiers are never reused.
    QCOMPARE(record(c, "d", 1)->id, 3);
    c.addWorkDataSet(false);
    QCOMPARE(c.dataSetAt(2)->id, 3);
    QSignalSpy selected(&c, &DataSetController::DataSetSelected);
    c.selectDataSet(42); // not looked up
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 42);
}

void TestDataSetController::addedCopyIsIndependentOfTheWorkDataSet()
{
    DataSetController& c = *m_controller;
    // With first 5, cell 0,0 of sensor 0 holds 5, the value the copy must keep.
    DataSet* work = record(c, "w", 5);
    work->setPositions({1, 2});
    c.addWorkDataSet(false);
    QVERIFY(c.workDataSet() == work); // stays until the next createDataSet
    work->storeValue(0, 0, 0, 999);
    work->positions[0] = 7;
    QCOMPARE(c.dataSetAt(0)->getValue(0, 0, 0), 5.f);
    QCOMPARE(c.dataSetAt(0)->positions[0], 1.f);
    // Adding the same work dataset again still gives a fresh identifier.
    c.addWorkDataSet(false);
    QCOMPARE(c.dataSetAt(0)->id, 0);
    QCOMPARE(c.dataSetAt(1)->id, 1);
}

void TestDataSetController::backupKey()
{
    // Only the first sensor counts, printed like "%g" row by row.
    DataSet ds("k", QTime(), QDate(), 2, 3, 0, 1, 2, 0, 0);
    // i / 3 picks x and i % 3 picks y, so x 0 holds the first three values. Sensor 1 gets values
    // that must not change the key.
    const float first[6] = {1.5f, 100000, 1234567, 1e-5f, -0.25f, 0};
    for (int i = 0; i < 6; ++i) {
        ds.storeValue(0, i / 3, i % 3, first[i]);
        ds.storeValue(1, i / 3, i % 3, 42.f + i);
    }
    // %g keeps six significant digits, so 1234567 prints as 1.23457e+06 and 1e-5 as 1e-05; the
    // values are joined with no separator.
    const QByteArray text = "1.5100000"
                            "1.23457e+06"
                            "1e-05"
                            "-0.25"
                            "0";
    QCOMPARE(DataSetController::backupKey(ds),
             QString(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex()));
    DataSet other = ds;
    other.storeValue(1, 0, 0, -1);
    QCOMPARE(DataSetController::backupKey(other), DataSetController::backupKey(ds));

    const DataSet empty("e", QTime(), QDate(), 0, 5, 0, 1, 1, 0, 0);
    QCOMPARE(DataSetController::backupKey(empty), QString("d41d8cd98f00b204e9800998ecf8427e"));
}

void TestDataSetController::recordingIsBackedUp()
{
    DataSetController& c = *m_controller;
    record(c, "rec", 10);
    c.addWorkDataSet(true);
    const DataSet* ds = c.dataSetAt(0);
    QVERIFY(!ds->saved);
    // The backup is key + ".b3d" directly inside backupDir(), so backupDir() already ends with a
    // separator.
    const QString expected = AppDirectory::backupDir() + DataSetController::backupKey(*ds) + ".b3d";
    QCOMPARE(c.backupPath(ds->id), expected);
    QCOMPARE(backupFiles(), QStringList{QFileInfo(expected).fileName()});
    const DataSetFile::ReadResult r = DataSetFile::read(expected);
    QCOMPARE(r.status, DataSetFile::Status::Ok);
    QCOMPARE(r.dataSet.name, QString("rec"));
    // Sensor 1 at x 2, y 3 holds 1000 + 2 + 3 = 1005, so every sensor reached the backup, not only
    // the one the key is made from.
    QCOMPARE(r.dataSet.getValue(2, 3, 1), 1005.f);
    QVERIFY(c.hasUnsavedDataSets());
}

void TestDataSetController::failedBackupIsShownAtOnce_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing"
                                    << "The folder does not exist.";
    QTest::newRow("folder is a file") << "file"
                                      << "A part of the path is a file, not a folder.";
    QTest::newRow("read-only folder") << "read-only"
                                      << "The folder is read-only.";
    QTest::newRow("full disk") << "full disk"
                               << "The disk is full.";
}

void TestDataSetController::failedBackupIsShownAtOnce()
{
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    const QString folder = AppDirectory::backupDir();
    std::unique_ptr<ScratchMount> mount;
    // For missing and file the backup folder is removed, and file then puts a plain file at
    // appDir()/backup. The other two causes mount a scratch folder over it, either read-only or
    // small and then filled.
    if (cause == "missing" || cause == "file") {
        QVERIFY(QDir(folder).removeRecursively());
        if (cause == "file") {
            QFile file(appDir() + "/backup");
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a folder") > 0);
        }
    } else {
        mount = std::make_unique<ScratchMount>(cause == "full disk" ? ScratchMount::Kind::SmallDisk
                                                                    : ScratchMount::Kind::ReadOnly,
                                               folder);
        QVERIFY2(mount->ok(), qPrintable(mount->error()));
        if (cause == "full disk")
            QVERIFY(mount->fill());
    }

    DataSetController& c = *m_controller;
    record(c, "rec", 10);
    // The warning must come from addWorkDataSet itself, not later on a save.
    dialogs().expectMessage(Dialogs::Severity::Warning, "Backup Failed");
    c.addWorkDataSet(true);
    // The dataset is still added, unsaved and with no backup path.
    QCOMPARE(c.count(), 1);
    QVERIFY(!c.dataSetAt(0)->saved);
    QVERIFY(c.backupPath(0).isEmpty());
    const QString text = dialogs().calls().last().text;
    QVERIFY2(text.contains("\"rec\"") &&
                 text.contains(folder + DataSetController::backupKey(*c.dataSetAt(0)) + ".b3d") &&
                 text.contains(reason),
             qPrintable(text));
    // No empty or half-written file stands in for the backup.
    QCOMPARE(QDir(folder).entryList({"*.b3d*"}, QDir::Files | QDir::Hidden), QStringList());
    mount.reset();

    // Saving later finds no backup to remove and only says so in the log.
    dialogs().answerSaveFile(appDir() + "/rec.b3d");
    // With no backup on disk the save still succeeds and writes the no-backup log line once.
    c.saveDataSetToFile(0);
    QVERIFY(c.dataSetAt(0)->saved);
    QCOMPARE(countLogLines(QRegularExpression(kNoBackupLine)), 1);
}

void TestDataSetController::equalFirstSensorsGetTheirOwnBackups()
{
    DataSetController& c = *m_controller;
    record(c, "one", 7, 3, 4, 1);
    c.addWorkDataSet(true);
    record(c, "two", 7, 3, 4, 3); // same first sensor, more sensors
    c.addWorkDataSet(true);
    record(c, "three", 7, 3, 4, 2);
    c.addWorkDataSet(true);
    // All three share one key, and each takes the first free name: key.b3d, then key-1.b3d, then
    // key-2.b3d. In name order '-' sorts before '.', so the numbered names are listed first.
    const QString key = DataSetController::backupKey(*c.dataSetAt(0));
    QCOMPARE(backupFiles(), (QStringList{key + "-1.b3d", key + "-2.b3d", key + ".b3d"}));
    for (int id = 0; id < 3; ++id) {
        const DataSetFile::ReadResult r = DataSetFile::read(c.backupPath(id));
        QCOMPARE(r.dataSet.name, c.dataSetById(id)->name);
    }

    // Saving the first and erasing the third leave the second's backup alone.
    dialogs().answerSaveFile(appDir() + "/one.b3d");
    c.saveDataSetToFile(0);
    dialogs().answerQuestion(Dialogs::Ok, "Dataset not saved");
    c.eraseDataSet(2);
    // Saving id 0 removed key.b3d and erasing id 2 removed key-2.b3d; key-1.b3d of id 1 stays.
    QCOMPARE(backupFiles(), QStringList{key + "-1.b3d"});
    QCOMPARE(DataSetFile::read(c.backupPath(1)).dataSet.name, QString("two"));

    // A leftover file of an earlier run is not overwritten either.
    record(c, "four", 7, 3, 4, 1);
    c.addWorkDataSet(true);
    // key.b3d is free again, so the new backup takes it.
    QCOMPARE(c.backupPath(3), AppDirectory::backupDir() + key + ".b3d");
    record(c, "five", 7, 3, 4, 1);
    // key-1.b3d still belongs to id 1 and key-2.b3d is now an empty file made by the test, so the
    // next free name is key-3.b3d.
    QVERIFY(QFile(AppDirectory::backupDir() + key + "-2.b3d").open(QIODevice::WriteOnly));
    c.addWorkDataSet(true);
    QCOMPARE(c.backupPath(4), AppDirectory::backupDir() + key + "-3.b3d");
}

void TestDataSetController::userSaveRemovesTheBackup()
{
    DataSetController& c = *m_controller;
    record(c, "Field A", 3);
    c.addWorkDataSet(true);
    QCOMPARE(backupFiles().size(), 1);
    QSignalSpy saved(&c, &DataSetController::DataSetSaved);
    const QString folder = appDir() + "/chosen";
    QVERIFY(QDir().mkpath(folder));

    // A name without extension gets ".b3d" added when written.
    dialogs().answerSaveFile(folder + "/field-a");
    c.saveDataSetToFile(0);
    QCOMPARE(saved.count(), 1);
    QVERIFY(c.dataSetAt(0)->saved);
    QVERIFY(backupFiles().isEmpty());
    QVERIFY(c.backupPath(0).isEmpty());
    QCOMPARE(DataSetFile::read(folder + "/field-a.b3d").dataSet.name, QString("Field A"));
    // app/savepath stores the folder of the chosen file, not the file itself.
    QCOMPARE(m_settings->value("app/savepath").toString(), folder);

    const ScriptedDialogs::Call& call = dialogs().calls().last();
    QCOMPARE(call.kind, ScriptedDialogs::Kind::SaveFile);
    QCOMPARE(call.title, QString("Choose a file to save"));
    // The call's text joins the proposed path and the filter with '|'. The first proposal is the
    // default documents path plus the dataset name.
    QCOMPARE(call.text, Settings::defaultDocumentsPath() +
                            "/Field A.b3d|Bramelin Data (*.b3d);;AllFiles (*.*)");

    // The second save proposes the folder of the first and removes nothing.
    dialogs().answerSaveFile(folder + "/again.b3d");
    c.saveDataSetToFile(0, true);
    QCOMPARE(saved.count(), 2);
    QVERIFY(dialogs().calls().last().text.startsWith(folder + "/Field A.b3d|"));
    QVERIFY(QFileInfo::exists(folder + "/again.b3d"));
    // Neither save logged a missing backup; the first one removed the real backup.
    QCOMPARE(countLogLines(QRegularExpression(kNoBackupLine)), 0);
    QVERIFY(!c.hasUnsavedDataSets());
}

void TestDataSetController::savedFileNameGetsTheExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // Only an exact lower-case ".b3d" ending is kept; any other ending, including ".B3D", gets
    // ".b3d" appended.
    QTest::newRow("no extension") << "x"
                                  << "x.b3d";
    QTest::newRow("extension") << "x.b3d"
                               << "x.b3d";
    QTest::newRow("capital extension") << "x.B3D"
                                       << "x.B3D.b3d";
    QTest::newRow("other extension") << "x.dat"
                                     << "x.dat.b3d";
}

void TestDataSetController::savedFileNameGetsTheExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    record(*m_controller, "e", 1);
    // Added without a backup, so the save logs the no-backup line once.
    m_controller->addWorkDataSet(false);
    dialogs().answerSaveFile(appDir() + "/" + chosen);
    m_controller->saveDataSetToFile(0);
    QCOMPARE(QDir(appDir()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(countLogLines(QRegularExpression(kNoBackupLine)), 1);
}

void TestDataSetController::cancelledSaveChangesNothing()
{
    DataSetController& c = *m_controller;
    record(c, "c", 1);
    c.addWorkDataSet(true);
    QSignalSpy saved(&c, &DataSetController::DataSetSaved);
    // An empty path answers the save dialog as cancelled.
    dialogs().answerSaveFile(QString());
    c.saveDataSetToFile(0);
    QCOMPARE(saved.count(), 0);
    QVERIFY(!c.dataSetAt(0)->saved);
    QCOMPARE(backupFiles().size(), 1);
    QVERIFY(!m_settings->contains("app/savepath"));
}

void TestDataSetController::failedSaveKeepsDatasetUnsaved_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("rows"); // of 100 samples and 2 sensors
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing" << 3 << "The folder does not exist.";
    // Small enough to sit in a write buffer until the file is closed.
    QTest::newRow("small dataset, full disk") << "full disk" << 3 << "The disk is full.";
    // 100 rows × 100 samples × 2 sensors × 4 bytes = 80 000 bytes of values, far beyond 4096
    // bytes; 3 rows give 2400 bytes.
    QTest::newRow("size limit") << "size limit" << 100
                                << "The file would be larger than the system allows.";
    QTest::newRow("read-only folder") << "read-only" << 3 << "The folder is read-only.";
}

void TestDataSetController::failedSaveKeepsDatasetUnsaved()
{
    QFETCH(QString, cause);
    QFETCH(int, rows);
    QFETCH(QString, reason);
    DataSetController& c = *m_controller;
    // savepath is set first so that the test can check a failed save leaves it unchanged.
    m_settings->setValue("app/savepath", appDir());
    record(c, "f", 1, rows, 100, 2);
    c.addWorkDataSet(true);
    const QStringList backups = backupFiles();
    const QString folder = appDir() + (cause == "missing" ? "/missing folder" : "/chosen");
    const QString path = folder + "/older.b3d";
    const QByteArray older = "an older file the user chose to replace";
    std::unique_ptr<ScratchMount> mount;
    std::unique_ptr<FileSizeLimit> limit;
    // The older file is written first so that the save has a file to replace; only afterwards is
    // the disk filled or the folder made read-only.
    if (cause != "missing") {
        QVERIFY(QDir().mkpath(folder));
        if (cause == "full disk") {
            mount = std::make_unique<ScratchMount>(ScratchMount::Kind::SmallDisk, folder);
            QVERIFY2(mount->ok(), qPrintable(mount->error()));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(older) == older.size());
        f.close();
        if (cause == "full disk") {
            QVERIFY(mount->fill());
        } else if (cause == "read-only") {
            mount = std::make_unique<ScratchMount>(ScratchMount::Kind::ReadOnly, folder);
            QVERIFY2(mount->ok(), qPrintable(mount->error()));
        }
    }
    QSignalSpy saved(&c, &DataSetController::DataSetSaved);

    dialogs().answerSaveFile(path);
    dialogs().expectMessage(Dialogs::Severity::Critical, "Error Saving File");
    // FileSizeLimit acts on the whole test process, so it is set just around the save and lifted
    // right after, before the checks write or read anything.
    if (cause == "size limit")
        limit = std::make_unique<FileSizeLimit>(4096);
    c.saveDataSetToFile(0);
    limit.reset();
    QCOMPARE(saved.count(), 0);
    QVERIFY(!c.dataSetAt(0)->saved);
    // The backup is neither removed nor changed, the setting keeps its value, and the older file
    // keeps its bytes.
    QCOMPARE(backupFiles(), backups);
    QCOMPARE(DataSetFile::read(c.backupPath(0)).status, DataSetFile::Status::Ok);
    QCOMPARE(m_settings->value("app/savepath").toString(), appDir());
    const QString text = dialogs().calls().last().text;
    QVERIFY2(text.contains(path) && text.contains(reason), qPrintable(text));
    if (cause != "missing") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), older);
    }
}

void TestDataSetController::saveOverOwnBackupKeepsTheFile_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("backup folder") << false;
    QTest::newRow("link to the backup folder") << true;
}

void TestDataSetController::saveOverOwnBackupKeepsTheFile()
{
    // Choosing the backup file itself as the place to save must not delete
    // the file just written.
    QFETCH(bool, throughLink);
    DataSetController& c = *m_controller;
    record(c, "b", 1);
    c.addWorkDataSet(true);
    const QString backup = c.backupPath(0);
    QString chosen = backup;
    // Through the link, the chosen path differs in text from backupPath(0) while it names the same
    // file.
    if (throughLink) {
        QVERIFY(QFile::link(AppDirectory::backupDir(), appDir() + "/link"));
        chosen = appDir() + "/link/" + QFileInfo(backup).fileName();
    }
    dialogs().answerSaveFile(chosen);
    c.saveDataSetToFile(0);
    QVERIFY(c.dataSetAt(0)->saved);
    // The file now holds the saved dataset and must survive the backup clean-up that follows a
    // save.
    QCOMPARE(DataSetFile::read(backup).status, DataSetFile::Status::Ok);
}

void TestDataSetController::eraseAsksOnlyForUnsaved()
{
    DataSetController& c = *m_controller;
    record(c, "saved", 1);
    // One saved dataset without a backup and one unsaved dataset with a backup.
    c.addWorkDataSet(false);
    c.dataSetAt(0)->saved = true;
    record(c, "unsaved", 2);
    c.addWorkDataSet(true);
    // A file in the backup folder that belongs to nobody.
    QVERIFY(QFile(AppDirectory::backupDir() + "other.b3d").open(QIODevice::WriteOnly));
    QSignalSpy erased(&c, &DataSetController::DataSetErased);

    // Erasing the saved one asks nothing and leaves both files in the backup folder.
    c.eraseDataSet(0);
    QCOMPARE(erased.count(), 1);
    QCOMPARE(backupFiles().size(), 2);

    // After id 0 is gone the unsaved dataset still has id 1; Cancel keeps the dataset and its
    // backup.
    dialogs().answerQuestion(Dialogs::Cancel);
    c.eraseDataSet(1);
    QCOMPARE(c.count(), 1);
    QCOMPARE(erased.count(), 1);
    QCOMPARE(backupFiles().size(), 2);
    const ScriptedDialogs::Call& question = dialogs().calls().last();
    QCOMPARE(question.title, QString("Dataset not saved"));
    // The question names the dataset and what will happen to it.
    QCOMPARE(question.text, QString("Delete the dataset \"unsaved\"?\n\nIt has not been saved "
                                    "to a file: its measurements will be lost."));
    QCOMPARE(question.buttons, int(Dialogs::Ok | Dialogs::Cancel));

    dialogs().answerQuestion(Dialogs::Ok);
    c.eraseDataSet(1);
    QCOMPARE(c.count(), 0);
    QCOMPARE(erased.count(), 2);
    QCOMPARE(erased.last().at(0).toInt(), 1);
    // OK removes the dataset and its backup; the unrelated other.b3d is not touched.
    QCOMPARE(backupFiles(), QStringList{"other.b3d"});
}

void TestDataSetController::loadDataSet()
{
    // Written with id 99; loading assigns the controller's next id, 1, instead.
    DataSet ds("loaded", QTime(7, 8), QDate(2020, 2, 2), 2, 2, 0, 10, 1, 2, 99);
    ds.storeValue(0, 1, 1, 4);
    const QString path = appDir() + "/loaded.b3d";
    QVERIFY(DataSetFile::write(ds, path));

    DataSetController& c = *m_controller;
    record(c, "before", 1);
    c.addWorkDataSet(false);
    QSignalSpy added(&c, &DataSetController::DataSetAdded);
    QVERIFY(c.loadDataSet(path));
    QCOMPARE(added.count(), 1);
    QCOMPARE(c.count(), 2);
    const DataSet* back = c.dataSetAt(1);
    QCOMPARE(back->id, 1);
    QCOMPARE(back->name, QString("loaded"));
    QCOMPARE(back->probeType, 2);
    QCOMPARE(back->getValue(1, 1, 0), 4.f);
    QVERIFY(back->saved);
    QVERIFY(c.backupPath(1).isEmpty());
    // A loaded file counts as saved and gets no backup.
    QVERIFY(backupFiles().isEmpty());
}

void TestDataSetController::loadFailuresAreReported_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("text");       // %1: the file
    QTest::newRow("missing") << QByteArray()
                             << "Couldn't open file!\n\n%1\nThe file does not exist.";
    // A header claiming version 4, one past the highest version the program reads.
    QTest::newRow("newer version")
        << QByteArray("BM3D-File4 and more")
        << "The file is a dataset of version 4, which is newer than this program: it reads "
           "versions 1 to 3.\n\n%1";
    QTest::newRow("text") << QByteArray("a,b,c\n1,2,3\n") << "This is not a dataset file.\n\n%1";
}

void TestDataSetController::loadFailuresAreReported()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    const QString path = appDir() + "/bad.b3d";
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    dialogs().expectMessage(Dialogs::Severity::Critical, "Error Loading File");
    QSignalSpy added(m_controller.get(), &DataSetController::DataSetAdded);
    QVERIFY(!m_controller->loadDataSet(path));
    QCOMPARE(dialogs().calls().last().title, QString("Error Loading File"));
    // %1 is filled with the path, so the whole message text is compared.
    QCOMPARE(dialogs().calls().last().text, text.arg(path));
    QCOMPARE(m_controller->count(), 0);
    QCOMPARE(added.count(), 0);
}

void TestDataSetController::restoredBackupStaysUntilSaved()
{
    // First run: a recording is backed up and the program ends without saving it.
    record(*m_controller, "night walk", 5);
    m_controller->addWorkDataSet(true);
    const QString backup = m_controller->backupPath(0);
    // Destroying the controller ends the first run; the backup of the unsaved dataset must stay on
    // disk.
    m_controller.reset();

    // Next run: the backup folder is offered and read through loadDataSet.
    DataSetController c(m_settings.get());
    // Loaded from the backup folder, the dataset counts as unsaved and keeps that file as its
    // backup.
    QVERIFY(c.loadDataSet(AppDirectory::backupDir() + QFileInfo(backup).fileName()));
    QCOMPARE(c.count(), 1);
    QVERIFY(!c.dataSetAt(0)->saved);
    QVERIFY(c.hasUnsavedDataSets());
    QCOMPARE(c.backupPath(0), backup);
    // removeObsoleteBackups keeps a backup that a dataset still depends on.
    c.removeObsoleteBackups();
    QVERIFY(QFileInfo::exists(backup));

    // The same through loadBackup, for a file given by path.
    QVERIFY(c.loadBackup(backup));
    QVERIFY(!c.dataSetAt(1)->saved);

    // Saving one of them keeps the file: the other still depends on it.
    dialogs().answerSaveFile(appDir() + "/night.b3d");
    c.saveDataSetToFile(0);
    QVERIFY(QFileInfo::exists(backup));
    dialogs().answerSaveFile(appDir() + "/night2.b3d");
    c.saveDataSetToFile(1);
    // Only the second save, with no dataset left on the file, removes it.
    QVERIFY(!QFileInfo::exists(backup));
    QVERIFY(!c.hasUnsavedDataSets());
}

void TestDataSetController::closeRemovesOnlyBackupsThisRunMadeObsolete()
{
    // A backup of an earlier run, declined at start-up, and a file of the
    // user's that lies in the backup folder.
    DataSet earlier("earlier", QTime(1, 1), QDate(2025, 1, 1), 2, 2, 0, 1, 1, 0, 0);
    // A file with a valid backup name that no dataset of this run refers to.
    const QString declined =
        AppDirectory::backupDir() + DataSetController::backupKey(earlier) + ".b3d";
    const QString mine = AppDirectory::backupDir() + "mine.b3d";
    QVERIFY(DataSetFile::write(earlier, declined));
    QVERIFY(DataSetFile::write(earlier, mine));

    DataSetController& c = *m_controller;
    record(c, "r", 1);
    c.addWorkDataSet(true);
    const QString obsolete = c.backupPath(0);
    {
        // Saved while the backup cannot be removed.
        const ScratchMount readOnly(ScratchMount::Kind::ReadOnly, AppDirectory::backupDir());
        QVERIFY2(readOnly.ok(), qPrintable(readOnly.error()));
        dialogs().answerSaveFile(appDir() + "/r.b3d");
        c.saveDataSetToFile(0);
        QVERIFY(c.dataSetAt(0)->saved);
        // Under the read-only mount the removal fails; the log reports no backup deleted and the
        // file stays.
        QCOMPARE(countLogLines(QRegularExpression(kNoBackupLine)), 1);
    }
    QVERIFY(QFileInfo::exists(obsolete));

    // Now only the backup this run made obsolete is removed; the earlier run's backup and the
    // user's file stay.
    c.removeObsoleteBackups();
    QVERIFY(!QFileInfo::exists(obsolete));
    QVERIFY(QFileInfo::exists(declined));
    QVERIFY(QFileInfo::exists(mine));
    QVERIFY(QFileInfo::exists(appDir() + "/r.b3d"));
}

void TestDataSetController::backupFolderHoldsOnlyBackups()
{
    DataSetController& c = *m_controller;
    // A backup name is 32 lower-case hex digits, or "walk-" with eight digits, a dash and six
    // digits, optionally followed by '-' and a number, then ".b3d". Capital hex or other words
    // fail.
    QVERIFY(DataSetController::isBackupName("0123456789abcdef0123456789abcdef.b3d"));
    QVERIFY(DataSetController::isBackupName("0123456789abcdef0123456789abcdef-12.b3d"));
    QVERIFY(!DataSetController::isBackupName("0123456789ABCDEF0123456789abcdef.b3d"));
    QVERIFY(!DataSetController::isBackupName("mine.b3d"));
    // The journal of a walk being recorded.
    QVERIFY(DataSetController::isBackupName("walk-20240517-103005.b3d"));
    QVERIFY(DataSetController::isBackupName("walk-20240517-103005-2.b3d"));
    QVERIFY(!DataSetController::isBackupName("walk-in-the-park.b3d"));

    // The save dialog does not start in the backup folder, even when the
    // last save went there.
    m_settings->setValue("app/savepath", AppDirectory::backupDir());
    record(c, "mine", 1);
    c.addWorkDataSet(true);
    const QString mine = AppDirectory::backupDir() + "mine.b3d";
    dialogs().answerSaveFile(mine);
    c.saveDataSetToFile(0);
    // The proposal falls back to the default documents path even though savepath points into the
    // backup folder.
    QCOMPARE(dialogs().calls().last().text.section('|', 0, 0),
             Settings::defaultDocumentsPath() + "/mine.b3d");

    // A user file there is loaded as saved and never removed by the program.
    QVERIFY(c.loadDataSet(mine));
    QVERIFY(c.dataSetAt(1)->saved);
    QVERIFY(c.backupPath(1).isEmpty());
    // Both datasets are saved, so neither erase asks; dataset 0's own backup went at its save, and
    // only mine.b3d remains.
    c.eraseDataSet(1);
    c.eraseDataSet(0);
    c.removeObsoleteBackups();
    QCOMPARE(backupFiles(), QStringList{"mine.b3d"});
}

// A kill during a save or a backup write leaves the temporary file; one
// held a row more than the backup that was offered.
void TestDataSetController::leftoverTemporariesAreRecoveredOrRemoved()
{
    const QString backup = AppDirectory::backupDir();
    // dead is the id of a process that has ended; alive is this test's own process id.
    const QString dead = QString::number(endedProcessId());
    const QString alive = QString::number(QCoreApplication::applicationPid());
    {
        // A temporary file names its target and its writer.
        AtomicFile file(backup + "x.b3d");
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QStringList names = QDir(backup).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(names.size(), 1);
        // The name is a dot, the target's name, a dot, the writer's pid, a dash and six lower-case
        // letters or digits.
        QVERIFY2(QRegularExpression("^\\.x\\.b3d\\." + alive + "-[a-z0-9]{6}$")
                     .match(names[0])
                     .hasMatch(),
                 qPrintable(names[0]));
    }
    // Row x holds 1, 2, 3, x, so the width read back tells which copy is on disk.
    auto field = [](const QString& name, int rows) {
        DataSet d(name, QTime(10, 0), QDate(2026, 5, 1), rows, 4, 0, 100, 1, 0, 0);
        for (int x = 0; x < rows; ++x)
            d.data[0][size_t(x)] = {1, 2, 3, float(x)};
        return d;
    };
    // Written through a buffer and a plain QFile so that no temporary of its own appears; returns
    // whether every byte was written.
    auto write = [](const DataSet& d, const QString& path) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        DataSetFile::write(d, buffer);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.size();
    };
    const QString walk = "walk-20260501-100000.b3d";
    const QString key = QString(32, 'a') + ".b3d";
    const QString lost = QString(32, 'b') + ".b3d";
    QVERIFY(write(field("walk", 3), backup + walk));
    QVERIFY(write(field("key", 3), backup + key));
    QTest::qWait(20); // later modification times for the temporaries
    // The journal a row further, complete: it takes the backup's place.
    QVERIFY(write(field("walk", 4), backup + "." + walk + "." + dead + "-abc123"));
    // Cut off inside its values: removed, the backup stays.
    QByteArray cut;
    {
        // The complete 9-row file goes to a buffer first, so its bytes can be cut.
        QBuffer buffer(&cut);
        buffer.open(QIODevice::WriteOnly);
        DataSetFile::write(field("key", 9), buffer);
    }
    QFile cutFile(backup + "." + key + "." + dead + "-def456");
    // Only the first 100 bytes of the 9-row file are kept, so its values are cut off.
    QVERIFY(cutFile.open(QIODevice::WriteOnly) && cutFile.write(cut.left(100)) == 100);
    cutFile.close();
    // An older program's name, for a backup that is not there any more.
    QVERIFY(write(field("lost", 2), backup + "." + lost + ".x1y2z3"));
    // Being written by a running program: left alone.
    const QString busy = "." + walk + "." + alive + "-ghi789";
    QVERIFY(write(field("walk", 5), backup + busy));

    // Recovery returns the paths it replaced or recreated from a temporary, here lost and walk.
    const QStringList recovered = DataSetController::recoverLeftovers();
    QCOMPARE(recovered, (QStringList{backup + lost, backup + walk}));
    QCOMPARE(DataSetFile::read(backup + walk).dataSet.width, 4);
    QCOMPARE(DataSetFile::read(backup + key).dataSet.width, 3);
    QCOMPARE(DataSetFile::read(backup + lost).dataSet.name, QString("lost"));
    // The cut temporary is gone, and the busy temporary and the three backups remain.
    QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{busy, key, lost, walk}));

    // Elsewhere only what a program that has gone left is removed.
    const QString folder = appDir() + "/fields";
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : {".north.b3d." + dead + "-abc123", ".north.b3d." + alive + "-abc123",
                                QString(".north.b3d.abc123"), QString("north.b3d")})
        QVERIFY(write(field("north", 2), folder + "/" + name));
    // Outside the backup folder only the ended writer's temporary goes; the live writer's
    // temporary, the one without a pid and north.b3d stay.
    DataSetController::removeLeftovers(folder);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{".north.b3d." + alive + "-abc123", ".north.b3d.abc123", "north.b3d"}));
}

void TestDataSetController::eraseLooksItsDatasetUpAfterTheQuestion()
{
    DataSetController& c = *m_controller;
    record(c, "first", 1);
    c.addWorkDataSet(true);
    record(c, "second", 2);
    c.addWorkDataSet(true);
    const QString firstBackup = c.backupPath(0);
    const QString secondBackup = c.backupPath(1);
    QSignalSpy erased(&c, &DataSetController::DataSetErased);

    // While the question is open, a second start hands over files: the
    // collection grows (and moves in memory).
    dialogs().answerQuestion(Dialogs::Ok, "Dataset not saved", [&] {
        for (int i = 0; i < 20; ++i) {
            record(c, QString("handed over %1").arg(i), 100 + i);
            c.addWorkDataSet(false);
        }
    });
    // The question for id 1 is answered after the list has grown. The erase must find id 1 again
    // and remove that dataset, not whatever now sits where it was.
    c.eraseDataSet(1);
    // 2 + 20 datasets minus the erased one gives 21.
    QCOMPARE(c.count(), 21);
    QVERIFY(!c.dataSetById(1));
    QCOMPARE(c.dataSetAt(0)->name, QString("first"));
    QCOMPARE(c.dataSetAt(1)->name, QString("handed over 0"));
    QCOMPARE(c.dataSetAt(20)->name, QString("handed over 19"));
    QVERIFY(QFileInfo::exists(firstBackup));
    QVERIFY(!QFileInfo::exists(secondBackup));
    QCOMPARE(erased.count(), 1);

    // While the question is open, the dataset is saved and erased elsewhere:
    // OK then finds nothing more to do.
    dialogs().answerQuestion(Dialogs::Ok, "Dataset not saved", [&] {
        c.saveDataSetToFile(0);
        c.eraseDataSet(0);
    });
    // Queued before the erase, but used by the save inside the question's callback.
    dialogs().answerSaveFile(appDir() + "/first.b3d");
    // Dataset 0 is saved and erased while the question is open, so OK erases nothing more: 21 - 1
    // = 20, with one more erased signal, not two.
    c.eraseDataSet(0);
    QCOMPARE(c.count(), 20);
    QCOMPARE(erased.count(), 2);
    QVERIFY(QFileInfo::exists(appDir() + "/first.b3d"));
    QVERIFY(!QFileInfo::exists(firstBackup));
}

void TestDataSetController::unknownIdsDoNothing()
{
    DataSetController& c = *m_controller;
    record(c, "u", 1);
    c.addWorkDataSet(true);
    QSignalSpy saved(&c, &DataSetController::DataSetSaved);
    QSignalSpy erased(&c, &DataSetController::DataSetErased);
    // 5 is no id here, so no call shows a dialog, emits a signal or touches a file.
    c.saveDataSetToFile(5);
    c.saveDataSetToFile(5, false);
    c.eraseDataSet(5);
    QCOMPARE(saved.count() + erased.count(), 0);
    QCOMPARE(c.count(), 1);
    QCOMPARE(backupFiles().size(), 1);
    QVERIFY(dialogs().calls().isEmpty());
}

QTEST_GUILESS_MAIN(TestDataSetController)
#include "tst_datasetcontroller.moc"
