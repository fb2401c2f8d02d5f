/*
 * Tests the dataset list at two levels: one DataSetItem built directly, and a DataSetWidget filled
 * from a DataSetController through addToController. The item tests read its label, frame and
 * buttons. They also use QSignalSpy with simulated clicks to check that each signal carries the
 * item's id. The list tests call update with an icon size to build the entries, then inspect
 * entries(), selectedId() and frame widths. Where a click raises a question, dialogs() from
 * TestBase has its answer queued before the click.
 */
#include "ShellFixtures.h"
#include "TestBase.h"
#include "shell/DataSetItem.h"
#include "shell/DataSetWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace ShellFixtures;

class TestDataSetList : public TestBase
{
    Q_OBJECT

private slots:
    void entryShowsNameTimeAndDate();
    void buttonSizesFollowIconSize_data();
    void buttonSizesFollowIconSize();
    void saveIconShowsSavedState();
    void entrySignalsCarryId();
    void emptyCollectionGivesNoEntries();
    void onlySelectedEntryHasThickFrame();
    void deleteOfUnsavedAsksAndCancelKeepsIt();
    void rebuildFromInsideAnEntrySignalIsSafe();
};

namespace {

// Renders an icon at one fixed size and pixel format, so that a button's icon and an icon loaded
// from the resources compare equal as images when they show the same picture.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestDataSetList::entryShowsNameTimeAndDate()
{
    // Arguments are name, time, date, id, saved flag and icon size. The label joins the name, a
    // blank line, the time as hh:mm and the date as dd.MM.yyyy.
    DataSetItem item("Field A", QTime(9, 5), QDate(2015, 3, 3), 7, true, 72);
    QCOMPARE(item.textLabel()->text(), QString("Field A\n\n09:05\n03.03.2015"));
    QCOMPARE(item.textLabel()->font().pointSize(), 12);
    // An unselected entry has a plain panel frame one pixel wide; a selected one gets width 4, as
    // onlySelectedEntryHasThickFrame checks.
    QCOMPARE(item.frameShape(), QFrame::Panel);
    QCOMPARE(item.lineWidth(), 1);
}

void TestDataSetList::buttonSizesFollowIconSize_data()
{
    // Icon sizes 24 and 72 stand for button scales 1 and 3, as the row names say.
    QTest::addColumn<int>("iconsize");
    QTest::newRow("scale 1") << 24;
    QTest::newRow("scale 3") << 72;
}

void TestDataSetList::buttonSizesFollowIconSize()
{
    QFETCH(int, iconsize);
    DataSetItem item("A", QTime(1, 2), QDate(2020, 1, 1), 0, false, iconsize);
    for (QPushButton* button : {item.saveButton(), item.deleteButton()}) {
        QCOMPARE(button->minimumSize(), QSize(iconsize, iconsize));
        // The icon is two pixels smaller than its button, e.g. 70 x 70 in a 72 x 72 button, and
        // the buttons carry no text.
        QCOMPARE(button->iconSize(), QSize(iconsize - 2, iconsize - 2));
        QVERIFY(button->text().isEmpty());
    }
    QCOMPARE(item.saveButton()->toolTip(), QString("Save dataset to file."));
    QCOMPARE(item.deleteButton()->toolTip(), QString("Delete the dataset."));
}

void TestDataSetList::saveIconShowsSavedState()
{
    // Save.png marks a saved dataset and Save2.png an unsaved one. Checking first that the two
    // images differ keeps the comparisons below from passing on two equal pictures.
    const QImage saved = iconImage(QIcon(":res/images/Save.png"));
    const QImage unsaved = iconImage(QIcon(":res/images/Save2.png"));
    QVERIFY(!saved.isNull());
    QVERIFY(saved != unsaved);
    DataSetItem savedItem("A", QTime(1, 2), QDate(2020, 1, 1), 0, true, 72);
    DataSetItem unsavedItem("B", QTime(1, 2), QDate(2020, 1, 1), 1, false, 72);
    QCOMPARE(iconImage(savedItem.saveButton()->icon()), saved);
    QCOMPARE(iconImage(unsavedItem.saveButton()->icon()), unsaved);
}

void TestDataSetList::entrySignalsCarryId()
{
    DataSetItem item("A", QTime(1, 2), QDate(2020, 1, 1), 42, false, 48);
    // Shown so that the simulated mouse events reach the child widgets.
    item.show();
    QSignalSpy erased(&item, &DataSetItem::erased);
    QSignalSpy selected(&item, &DataSetItem::selected);
    QSignalSpy wantsToSave(&item, &DataSetItem::wantsToSave);
    // One delete click, one save click and one double click on the label; each spy must then hold
    // exactly one emission whose argument is id 42.
    QTest::mouseClick(item.deleteButton(), Qt::LeftButton);
    QTest::mouseClick(item.saveButton(), Qt::LeftButton);
    QTest::mouseDClick(item.textLabel(), Qt::LeftButton);
    QCOMPARE(erased.count(), 1);
    QCOMPARE(erased.first().first().toInt(), 42);
    QCOMPARE(wantsToSave.count(), 1);
    QCOMPARE(wantsToSave.first().first().toInt(), 42);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toInt(), 42);
}

void TestDataSetList::emptyCollectionGivesNoEntries()
{
    DataSetController controller(nullptr);
    DataSetWidget list(&controller);
    list.update(72);
    QVERIFY(list.entries().empty());
    // With no datasets nothing is selected, which the list reports as -1.
    QCOMPARE(list.selectedId(), -1);
}

void TestDataSetList::onlySelectedEntryHasThickFrame()
{
    DataSetController controller(nullptr);
    // The expected widths rely on the controller giving these three datasets ids 0, 1 and 2 in the
    // order they are added.
    for (const char* name : {"zero", "one", "two"})
        addToController(controller, sampleDataSet(name, 1, 3, 5), true);
    DataSetWidget list(&controller);
    // The selection is set before update, because update builds the entries and gives each its
    // frame.
    list.setSelectedId(1);
    list.update(72);
    QCOMPARE(int(list.entries().size()), 3);
    QList<int> widths;
    QStringList names;
    for (DataSetItem* entry : list.entries()) {
        widths << entry->lineWidth();
        // The first line of an entry's label is the dataset name.
        names << entry->textLabel()->text().section('\n', 0, 0);
    }
    QCOMPARE(widths, (QList<int>{1, 4, 1}));
    QCOMPARE(names, (QStringList{"zero", "one", "two"}));
}

void TestDataSetList::deleteOfUnsavedAsksAndCancelKeepsIt()
{
    DataSetController controller(nullptr);
    addToController(controller, sampleDataSet("unsaved", 1, 3, 5), false);
    DataSetWidget list(&controller);
    list.update(72);
    list.show();
    // The scripted Cancel is queued before the click that raises the question titled "Dataset not
    // saved"; after it the dataset must still be in the controller.
    dialogs().answerQuestion(Dialogs::Cancel, "Dataset not saved");
    QTest::mouseClick(list.entries().front()->deleteButton(), Qt::LeftButton);
    QCOMPARE(controller.count(), 1);
}

void TestDataSetList::rebuildFromInsideAnEntrySignalIsSafe()
{
    DataSetController controller(nullptr);
    addToController(controller, sampleDataSet("a", 1, 3, 5), true);
    addToController(controller, sampleDataSet("b", 1, 3, 5), true);
    DataSetWidget list(&controller);
    // The central widget rebuilds the list while the double-clicked entry is
    // still handling its event.
    connect(&controller, &DataSetController::DataSetSelected, &list, [&list](int id) {
        list.setSelectedId(id);
        list.update(48);
    });
    list.update(48);
    list.show();
    // Double-clicking the last entry ("b", id 1) selects it through the signal above. The entries
    // are fetched again after each click because the rebuild replaces them.
    QTest::mouseDClick(list.entries().back()->textLabel(), Qt::LeftButton);
    QCOMPARE(list.selectedId(), 1);
    QCOMPARE(list.entries().back()->lineWidth(), 4);
    // A second round checks that the rebuild also takes the thick frame away from the entry
    // selected before.
    QTest::mouseDClick(list.entries().front()->textLabel(), Qt::LeftButton);
    QCOMPARE(list.selectedId(), 0);
    QCOMPARE(list.entries().front()->lineWidth(), 4);
    QCOMPARE(list.entries().back()->lineWidth(), 1);
}

QTEST_MAIN(TestDataSetList)
#include "tst_datasetlist.moc"
