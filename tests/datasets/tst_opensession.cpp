// What is open when the program starts itself again, kept in the settings
// for one start.
#include "TestBase.h"
#include "datasets/DataSetController.h"
#include "datasets/OpenSession.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

class TestOpenSession : public TestBase
{
    Q_OBJECT

private slots:
    void keptForOneStart();
    void badEntriesAreLeftOut_data();
    void badEntriesAreLeftOut();
    void onlySavedFilesAndTheirViews();
    void viewStaysWithinTheDataset();
};

namespace {

// Each call opens a new QSettings on the same INI file in dir, so the tests read back through a
// different object than the one they wrote with.
std::unique_ptr<QSettings> scratchSettings(const QTemporaryDir& dir)
{
    return std::make_unique<QSettings>(dir.filePath("options.ini"), QSettings::IniFormat);
}

} // namespace

// Stores one entry with every view field set and one with only a path, then reads them back
// through another settings object. A second take must find nothing, because take consumes what it
// reads.
void TestOpenSession::keptForOneStart()
{
    QTemporaryDir dir;
    auto settings = scratchSettings(dir);
    OpenSession session;
    // The aggregate fills Entry's fields in declaration order. The checks below read the 2nd, 4th,
    // 5th and 7th to 12th values as xRot, zRot, xTrans, zTrans, currentSensor, scalePos,
    // boundaryPos, transluencyPos and occlude, so reordering Entry changes which value each check
    // sees.
    session.entries.push_back(
        {"/data/a field.b3d", 10.5f, 0, 352, 0.25f, -1, -7.5f, 2, 150, 900, 40, true});
    // Only the path is given; every other field keeps its default member value.
    session.entries.push_back({"/data/b.b3d"});
    // selected is an index into entries, so 1 is the second file.
    session.selected = 1;
    session.store(*settings);

    const OpenSession read = OpenSession::take(*scratchSettings(dir));
    QCOMPARE(int(read.entries.size()), 2);
    QCOMPARE(read.selected, 1);
    const OpenSession::Entry& a = read.entries[0];
    QCOMPARE(a.path, QString("/data/a field.b3d"));
    QCOMPARE(a.xRot, 10.5f);
    QCOMPARE(a.zRot, 352.0f);
    QCOMPARE(a.xTrans, 0.25f);
    QCOMPARE(a.zTrans, -7.5f);
    QCOMPARE(a.currentSensor, 2);
    QCOMPARE(a.scalePos, 150);
    QCOMPARE(a.boundaryPos, 900);
    QCOMPARE(a.transluencyPos, 40);
    QVERIFY(a.occlude);
    QCOMPARE(read.entries[1].path, QString("/data/b.b3d"));
    // Taken once: the start after the next opens nothing of it.
    QVERIFY(OpenSession::take(*scratchSettings(dir)).entries.empty());
}

// A valid view is eleven space-separated numbers, one per Entry field after path. Each row puts
// its malformed view on the second file only.
void TestOpenSession::badEntriesAreLeftOut_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("too few fields") << "1 2 3";
    QTest::newRow("not a number") << "1 2 3 4 5 x 0 200 950 100 0";
    QTest::newRow("not finite") << "nan 0 0 0 0 -5 0 200 950 100 0";
    // The sixth number is zTrans; -1e30 is outside the range take accepts.
    QTest::newRow("too far") << "0 0 0 0 0 -1e30 0 200 950 100 0";
    // The seventh number is currentSensor, which must be a whole number.
    QTest::newRow("sensor not whole") << "0 0 0 0 0 -5 1.5 200 950 100 0";
}

void TestOpenSession::badEntriesAreLeftOut()
{
    QFETCH(QString, view);
    QTemporaryDir dir;
    auto settings = scratchSettings(dir);
    // Besides the row's bad view, the empty path in the third slot must also be dropped.
    settings->setValue("session/files", QStringList{"/a.b3d", "/bad.b3d", "", "/c.b3d"});
    settings->setValue("session/views",
                       QStringList{"0 0 0 0 0 -5 0 200 950 100 0", view,
                                   "0 0 0 0 0 -5 0 200 950 100 0", "0 0 0 0 0 -5 0 200 950 100 0"});
    // With four stored files, indexes 1 and 2 are dropped, so stored index 3 must come out as
    // index 1.
    settings->setValue("session/selected", 3);
    const OpenSession read = OpenSession::take(*settings);
    QCOMPARE(int(read.entries.size()), 2);
    QCOMPARE(read.entries[0].path, QString("/a.b3d"));
    QCOMPARE(read.entries[1].path, QString("/c.b3d"));
    // The selection follows its entry past the ones left out.
    QCOMPARE(read.selected, 1);
}

// Builds three datasets, the middle one unsaved, and checks that of keeps only saved ones and that
// it selects by dataset id.
void TestOpenSession::onlySavedFilesAndTheirViews()
{
    DataSetController controller(nullptr);
    for (const bool saved : {true, false, true}) {
        auto dataSet = std::make_unique<DataSet>("d", QTime(), QDate(), 2, 2, 0, 1, 3, 0, 0);
        dataSet->saved = saved;
        dataSet->xRot = saved ? 45 : 0;
        dataSet->currentSensor = 1;
        // count() is read before the adoption, so the paths are /f0.b3d, /f1.b3d and /f2.b3d in
        // order.
        controller.adoptDataSet(std::move(dataSet), QString("/f%1.b3d").arg(controller.count()));
    }
    const int third = controller.dataSetAt(2)->id;
    // of selects by dataset id, not by position. The third dataset becomes index 1 once the
    // unsaved second is skipped.
    const OpenSession session = OpenSession::of(controller, third);
    QCOMPARE(int(session.entries.size()), 2);
    QCOMPARE(session.entries[0].path, QString("/f0.b3d"));
    QCOMPARE(session.entries[1].path, QString("/f2.b3d"));
    QCOMPARE(session.selected, 1);
    QCOMPARE(session.entries[1].xRot, 45.0f);
    QCOMPARE(session.entries[1].currentSensor, 1);
    // The unsaved one shown: nothing of the session is shown.
    QCOMPARE(OpenSession::of(controller, controller.dataSetAt(1)->id).selected, -1);
}

// applyView copies the view but clamps the slider positions: a scalePos of 100000 becomes 400, a
// boundaryPos of -4 becomes 1, and a transluencyPos of 250 becomes 100.
void TestOpenSession::viewStaysWithinTheDataset()
{
    DataSet dataSet("d", QTime(), QDate(), 2, 2, 0, 1, 3, 0, 0);
    dataSet.currentSensor = 1;
    OpenSession::Entry entry;
    entry.xRot = 90;
    entry.currentSensor = 3; // all three sensors
    entry.scalePos = 100000;
    entry.boundaryPos = -4;
    entry.transluencyPos = 250;
    OpenSession::applyView(entry, dataSet);
    QCOMPARE(dataSet.xRot, 90.0f);
    QCOMPARE(dataSet.currentSensor, 3);
    QCOMPARE(dataSet.scalePos, 400);
    QCOMPARE(dataSet.boundaryPos, 1);
    QCOMPARE(dataSet.transluencyPos, 100);
    // A sensor the dataset does not have leaves its own.
    entry.currentSensor = 7;
    // Sensor 7 is refused, so the 3 set above stays.
    OpenSession::applyView(entry, dataSet);
    QCOMPARE(dataSet.currentSensor, 3);
    entry.currentSensor = -1;
    // A negative sensor is refused as well.
    OpenSession::applyView(entry, dataSet);
    QCOMPARE(dataSet.currentSensor, 3);
}

QTEST_MAIN(TestOpenSession)
#include "tst_opensession.moc"
