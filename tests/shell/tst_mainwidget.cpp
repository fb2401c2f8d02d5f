/*
 * Exercises MainWidget end to end under QtTest. Each test builds a shown main widget over its own
 * settings object and feeds it sample dataset files or datasets added straight to its controller.
 * It waits for the terrain to be built, then checks the title, selection, preview image, 3D view,
 * dataset list and side controls. Dialogs are answered ahead through the dialogs() fixture, so
 * saving, printing, question and error paths run unattended, and the recorded dialog calls are
 * read back afterwards. init must run before makeWidget and cleanup after the widget is gone,
 * because the widget only gets a raw pointer to the settings.
 */
#include "ShellFixtures.h"
#include "TestBase.h"
#include "common/AppDirectory.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "shell/DataSetItem.h"
#include "shell/DataSetWidget.h"
#include "shell/MainWidget.h"
#include "terrain/controls/ButtonWidget.h"
#include "terrain/controls/NavigationWidget.h"
#include "terrain/images/ColorBarWidget.h"
#include "terrain/images/ImageLabel.h"
#include "terrain/images/ImageWidget.h"
#include "terrain/mesh/Colormap.h"
#include "terrain/mesh/PreviewImage.h"
#include "terrain/view3d/GLWindow.h"
#include "terrain/view3d/Terrain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace ShellFixtures;

// QTEST_MAIN runs each private slot as one test, calling init before and cleanup after every one.
// A slot ending in _data supplies the rows for the slot of the same name, which then runs once per
// row.
class TestMainWidget : public TestBase
{
    Q_OBJECT

private slots:
    // Runs the base setup first, then opens the settings, so every test starts with its own
    // settings object for makeWidget to hand on.
    void init();
    // Undoes init in reverse order, dropping the settings before the base class tears down its own
    // state.
    void cleanup();

    void openFileSelectsAndShowsTheDataset();
    void openingAnOpenFileSelectsIt();
    void terrainFollowsTheFilterSetting();
    void savedEntryShowsItAtOnce();
    void shortWindowScrollsTheViewControls();
    void oneSensorTitleNamesTheSensor();
    void positionsSignalFollowsTheSelection();
    void chosenSensorStaysShown();
    void erasingTheShownDatasetClearsTheView();
    void erasingAnotherDatasetKeepsTheView();
    void erasingTheShownDatasetShowsItsNeighbour();
    void longNamesElideAndTheListScrollsAsAWhole();
    void viewControlsWriteIntoTheShownDataset();
    void secondaryWindowsCloseWithTheirDataset();
    void previewRemovesLinearTrend();
    void previewOfASingleRowIsDefined();
    void saveImageAppendsPngEnding_data();
    void saveImageAppendsPngEnding();
    void saveImageCancelledWritesNothing();
    void failedImageSaveIsReported();
    void printPutsAPageTogether();
    void printedPageFollowsTheLanguage();
    void backupsAreOfferedAtStart_data();
    void backupsAreOfferedAtStart();
    void backupsAreNotOfferedToASecondInstance();
    void unreadableBackupIsNamedAndKept();
    void openingBuildsOnceAndRestoringControlsBuildsNothing();
    void windowAnswersWhileAFieldLoads();
    void aLaterSelectionSupersedesALoad();
    void erasingADatasetWhileItsTerrainIsBuilt();
    void unreadableFileIsReported();

private:
    // Passed straight to MainWidget. The backup tests show that only a widget made with true
    // offers leftover backups when it starts, and that one made with false opens no dialog at all.
    std::unique_ptr<MainWidget> makeWidget(bool firstInstance = false);
    // The name is also the dataset's name, which the title checks rely on: "North meadow" gives
    // the title "North meadow - All Sensors".
    QString sampleFile(const QString& name, int nSensors = 4);
    // A field large enough that reading and building it take a while.
    QString largeFile(const QString& name);

    // Owned here for the whole test. Each widget keeps only the raw pointer, so it must be
    // destroyed before cleanup resets this; widgets live in locals of the test slots, which end
    // first.
    std::unique_ptr<QSettings> m_settings;
};

void TestMainWidget::init()
{
    TestBase::init();
    // Opened after TestBase::init, so the settings are read only once the base setup has run.
    m_settings = Settings::open();
}

void TestMainWidget::cleanup()
{
    m_settings.reset();
    TestBase::cleanup();
}

// Sets the size and waits for the window to be exposed, so drawing and layout checks see a real
// window. If the window never appears, qFatal ends the whole run instead of failing only this
// test.
std::unique_ptr<MainWidget> TestMainWidget::makeWidget(bool firstInstance)
{
    auto widget = std::make_unique<MainWidget>(m_settings.get(), firstInstance);
    widget->resize(1200, 800);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()))
        qFatal("main widget not exposed");
    return widget;
}

QString TestMainWidget::sampleFile(const QString& name, int nSensors)
{
    // Builds the path as appDir + "/" + name + ".b3d". For example, "first" becomes
    // appDir/first.b3d, which openingAnOpenFileSelectsIt later reaches again under another
    // spelling.
    return writeSample(appDir() + "/" + name + ".b3d", name, nSensors);
}

QString TestMainWidget::largeFile(const QString& name)
{
    // Writes a four-sensor dataset sized 500 by 400 through DataSetFile::write. On a failed write
    // the returned path is empty, and the caller's openFile gets an empty name.
    const QString path = appDir() + "/" + name + ".b3d";
    return DataSetFile::write(sampleDataSet(name, 4, 500, 400), path) ? path : QString();
}

void TestMainWidget::openFileSelectsAndShowsTheDataset()
{
    auto widget = makeWidget();
    // Before any file is opened, the title carries the empty-view text that the erase tests also
    // expect.
    QCOMPARE(widget->title(), QString("No Dataset selected"));
    widget->openFile(sampleFile("North meadow"));
    QVERIFY(waitForTerrain(*widget));

    DataSetController* controller = widget->controller();
    QCOMPARE(controller->count(), 1);
    const DataSet* shown = controller->dataSetAt(0);
    QCOMPARE(widget->selectedId(), shown->id);
    QCOMPARE(widget->title(), QString("North meadow - All Sensors"));
    QVERIFY(widget->glWindow()->terrain() != nullptr);
    // The preview has one pixel per sample, so its size is the dataset's width by height rather
    // than the label's size.
    QCOMPARE(widget->previewImage().size(), QSize(shown->width, shown->height));
    // More than ten colours shows the preview holds the sample values, not a flat fill.
    QVERIFY(distinctColours(widget->previewImage()) > 10);
    // The label that shows the preview keeps a fixed 275 by 275 here, whatever the preview image's
    // own size.
    QCOMPARE(widget->previewLabel()->size(), QSize(275, 275));
    QCOMPARE(int(widget->dataSetWidget()->entries().size()), 1);
    // The list entry of the shown dataset is drawn with line width 4.
    // erasingAnotherDatasetKeepsTheView checks that the same width survives erasing another entry.
    QCOMPARE(widget->dataSetWidget()->entries().front()->lineWidth(), 4);
    // The stored boundaries came back from the view controls.
    QCOMPARE(widget->boundariesFactor(), shown->boundaryPos / 1000.0f);
    // scalePos is shown as a whole percentage: a stored 150 reads "150%".
    QCOMPARE(widget->navigationWidget()->percentageLabel()->text(),
             QString("%1%").arg(shown->scalePos));
    // The colour bar beside the view shows the terrain's colours.
    const ColorBar& bar = widget->colorBar()->bar();
    // The bar's colour map and shown limits must equal the terrain's own colour range, so bar and
    // view never disagree.
    QVERIFY(bar.hasRange());
    QCOMPARE(bar.colormap(), widget->colormap());
    QCOMPARE(bar.shownLow(), double(widget->glWindow()->terrain()->colorRangeMin()));
    QCOMPARE(bar.shownHigh(), double(widget->glWindow()->terrain()->colorRangeMax()));
    // The four-sensor sample gives one sensor button per sensor.
    QCOMPARE(int(widget->buttonWidget()->sensorButtons().size()), 4);
    QVERIFY(widget->buttonWidget()->isVisible());

    // The 3D view really draws the terrain, not the empty black view.
    dialogs().answerSaveFile(appDir() + "/view.png");
    // The save dialog was answered with view.png beforehand, so this writes at once. More than
    // fifty colours in the saved picture rules out a blank or uniform frame.
    widget->saveImageToFile();
    QImage picture;
    QVERIFY(picture.load(appDir() + "/view.png"));
    QVERIFY(!picture.isNull());
    QVERIFY(distinctColours(picture) > 50);
}

void TestMainWidget::openingAnOpenFileSelectsIt()
{
    auto widget = makeWidget();
    const QString first = sampleFile("first");
    widget->openFile(first);
    QVERIFY(waitForTerrain(*widget));
    // Remembered to show, after the second file, that reopening a file returns to this same
    // dataset.
    const int firstId = widget->selectedId();
    widget->openFile(sampleFile("second"));
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(widget->controller()->count(), 2);
    // Opening a new file selects the dataset it adds.
    QVERIFY(widget->selectedId() != firstId);

    // The same file, also under another spelling of its path, is selected
    // again instead of being read a second time.
    for (const QString& path : {first, appDir() + "/./first.b3d"}) {
        // Index 1 is "second". Selecting it first means the checks below prove that openFile moved
        // the selection back, not that it left it alone.
        widget->setSelectedDataSet(widget->controller()->dataSetAt(1)->id);
        QVERIFY(waitForTerrain(*widget));
        widget->openFile(path);
        QVERIFY(waitForTerrain(*widget));
        // The count stays at two in both passes, so neither spelling reads the file again.
        QCOMPARE(widget->controller()->count(), 2);
        QCOMPARE(widget->selectedId(), firstId);
        QCOMPARE(widget->title(), QString("first - All Sensors"));
    }

    // A file written by saving counts as open too.
    addToController(*widget->controller(), sampleDataSet("recorded", 1, 4, 6), false);
    const int recordedId = widget->controller()->dataSetAt(2)->id;
    dialogs().answerSaveFile(appDir() + "/recorded.b3d");
    widget->controller()->saveDataSetToFile(recordedId);
    widget->openFile(appDir() + "/recorded.b3d");
    QVERIFY(waitForTerrain(*widget));
    // Three datasets remain (first, second, recorded): the saved dataset is recognised by its new
    // path and selected rather than read anew.
    QCOMPARE(widget->controller()->count(), 3);
    QCOMPARE(widget->selectedId(), recordedId);
}

void TestMainWidget::terrainFollowsTheFilterSetting()
{
    // A filter setting of 0 leaves the linear trend off on the terrain built next.
    m_settings->setValue("data/filter", 0);
    auto widget = makeWidget();
    widget->openFile(sampleFile("ramp"));
    QVERIFY(waitForTerrain(*widget));
    QVERIFY(!widget->glWindow()->terrain()->trend().on);

    // Changed in the options, it holds for the next terrain built.
    m_settings->setValue("data/filter", 1);
    // Reselecting the shown dataset rebuilds its terrain, which picks up the changed setting.
    // Nothing else tells the widget of the change.
    widget->setSelectedDataSet(widget->selectedId());
    QVERIFY(waitForTerrain(*widget));
    QVERIFY(widget->glWindow()->terrain()->trend().on);
}

void TestMainWidget::savedEntryShowsItAtOnce()
{
    auto widget = makeWidget();
    addToController(*widget->controller(), sampleDataSet("fresh", 1, 4, 6), false);
    // Renders the first entry's save icon at 32 by 32 as an image, so icons are compared pixel by
    // pixel with the two resource images below.
    const auto saveIcon = [&widget] {
        return widget->dataSetWidget()
            ->entries()
            .front()
            ->saveButton()
            ->icon()
            .pixmap(32, 32)
            .toImage();
    };
    const QImage unsavedIcon = QIcon(":res/images/Save2.png").pixmap(32, 32).toImage();
    const QImage savedIcon = QIcon(":res/images/Save.png").pixmap(32, 32).toImage();
    QCOMPARE(saveIcon(), unsavedIcon);

    dialogs().answerSaveFile(appDir() + "/fresh.b3d");
    // The click uses the save answer given above. There is no wait between the click and the
    // comparison, so the saved flag and the icon must change within the click itself.
    QTest::mouseClick(widget->dataSetWidget()->entries().front()->saveButton(), Qt::LeftButton);
    QVERIFY(widget->controller()->dataSetAt(0)->saved);
    QCOMPARE(saveIcon(), savedIcon);
}

void TestMainWidget::shortWindowScrollsTheViewControls()
{
    // Eight sensor buttons below the view controls cannot fit 500 pixels:
    // the column scrolls and no control is squeezed below its size.
    auto widget = makeWidget();
    // Resized after being shown at 1200 by 800, so the layout has to give way in place.
    widget->resize(1200, 500);
    widget->openFile(sampleFile("Tall", 8));
    QVERIFY(waitForTerrain(*widget));
    NavigationWidget* controls = widget->navigationWidget();
    // QTRY_ polls through the event loop, because visibility and sizes settle only after the
    // resize and the new sensor buttons have been laid out.
    QTRY_VERIFY(widget->buttonWidget()->isVisible());
    QCOMPARE(int(widget->buttonWidget()->sensorButtons().size()), 8);
    QTRY_VERIFY2(widget->buttonWidget()->height() >=
                     widget->buttonWidget()->minimumSizeHint().height(),
                 qPrintable(QString("%1 < %2")
                                .arg(widget->buttonWidget()->height())
                                .arg(widget->buttonWidget()->minimumSizeHint().height())));
    QVERIFY(controls->height() >= controls->minimumSizeHint().height());
    // A child passes if it reaches its minimum size hint or its set minimum height. A widget's
    // minimum height can lie below its hint, and either counts as not squeezed.
    for (QWidget* child : controls->findChildren<QWidget*>())
        QVERIFY2(child->height() >= child->minimumSizeHint().height() ||
                     child->height() >= child->minimumHeight(),
                 child->metaObject()->className());
}

void TestMainWidget::oneSensorTitleNamesTheSensor()
{
    auto widget = makeWidget();
    DataSet* a = addToController(*widget->controller(), sampleDataSet("A", 1, 4, 6), true);
    // Sensor indices start at 0 while the title counts from 1, so index 0 reads "Sensor 1". It is
    // set before selecting, because the title is built when the dataset is selected.
    a->currentSensor = 0;
    widget->setSelectedDataSet(a->id);
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(widget->title(), QString("A - Sensor 1"));
}

void TestMainWidget::positionsSignalFollowsTheSelection()
{
    auto widget = makeWidget();
    DataSet withPositions = sampleDataSet("gps", 1, 4, 6);
    // Four floats handed to setPositions. The signal must carry back exactly these values, in this
    // order.
    const std::vector<float> positions{48.1173f, 11.5167f, -33.8688f, 151.2093f};
    withPositions.setPositions(positions);
    const int withId = addToController(*widget->controller(), withPositions, true)->id;
    const int withoutId =
        addToController(*widget->controller(), sampleDataSet("plain", 1, 4, 6), true)->id;

    // With one spy on each signal, each selection must fire exactly one of the two, chosen by
    // whether the dataset has positions.
    QSignalSpy with(widget.get(), &MainWidget::datasetWithPositionsSelected);
    QSignalSpy without(widget.get(), &MainWidget::datasetWithoutPositionsSelected);
    widget->setSelectedDataSet(withId);
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(with.count(), 1);
    QCOMPARE(without.count(), 0);
    // The first argument of the first emission, read back as a float vector, equals the positions
    // that were set.
    QCOMPARE(with.first().first().value<std::vector<float>>(), positions);
    widget->setSelectedDataSet(withoutId);
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(with.count(), 1);
    QCOMPARE(without.count(), 1);
}

void TestMainWidget::chosenSensorStaysShown()
{
    auto widget = makeWidget();
    widget->openFile(sampleFile("three", 3));
    QVERIFY(waitForTerrain(*widget));
    DataSet* shown = widget->controller()->dataSetAt(0);
    QCOMPARE(widget->title(), QString("three - All Sensors"));

    // The sensor selector writes its choice into the dataset and reports it.
    QPushButton* second = widget->buttonWidget()->sensorButtons().at(1);
    QTest::mouseClick(second, Qt::LeftButton);
    // Checked right after the click without waiting, so the choice is written during the click
    // itself.
    QCOMPARE(shown->currentSensor, 1);
    QCOMPARE(widget->title(), QString("three - Sensor 2"));

    // Colour map 2 triggers a rebuild, and the title afterwards shows that the sensor choice
    // survives it.
    widget->changeColormap(2);
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(widget->colormap(), 2);
    QCOMPARE(widget->title(), QString("three - Sensor 2"));

    QTest::mouseClick(widget->buttonWidget()->showAllButton(), Qt::LeftButton);
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(widget->title(), QString("three - All Sensors"));
    // With three sensors, showing all stores 3, one past the last index, so the sensor count
    // itself marks "all sensors".
    QCOMPARE(shown->currentSensor, 3);
    QTest::mouseClick(widget->buttonWidget()->sensorButtons().at(2), Qt::LeftButton);
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(widget->title(), QString("three - Sensor 3"));

    // Picking the dataset again in the list shows all sensors once more.
    QTest::mouseDClick(widget->dataSetWidget()->entries().front()->textLabel(), Qt::LeftButton);
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(widget->title(), QString("three - All Sensors"));
    QCOMPARE(shown->currentSensor, 3);
}

void TestMainWidget::erasingTheShownDatasetClearsTheView()
{
    auto widget = makeWidget();
    widget->openFile(sampleFile("gone"));
    QVERIFY(waitForTerrain(*widget));
    const int id = widget->selectedId();
    // The spy sits on the controller, because erasing goes through the controller and the widget
    // reacts to its signal.
    QSignalSpy erased(widget->controller(), &DataSetController::DataSetErased);
    // A saved dataset goes without a question.
    QTest::mouseClick(widget->dataSetWidget()->entries().front()->deleteButton(), Qt::LeftButton);
    QCOMPARE(erased.count(), 1);
    QCOMPARE(erased.first().first().toInt(), id);
    QCOMPARE(widget->title(), QString("No Dataset selected"));
    // Both the widget and its list use -1 for "nothing selected".
    QCOMPARE(widget->selectedId(), -1);
    QCOMPARE(widget->dataSetWidget()->selectedId(), -1);
    QVERIFY(widget->glWindow()->terrain() == nullptr);
    // With no dataset, the preview is cleared to a single colour, black at (0,0).
    QCOMPARE(distinctColours(widget->previewImage()), 1);
    QCOMPARE(widget->previewImage().pixel(0, 0), qRgb(0, 0, 0));
    QVERIFY(widget->dataSetWidget()->entries().empty());
    QVERIFY(widget->buttonWidget()->sensorButtons().empty());
    // The sensor buttons are removed and the button panel hidden, so no stale sensor choice
    // remains.
    QVERIFY(!widget->buttonWidget()->isVisible());
}

void TestMainWidget::erasingTheShownDatasetShowsItsNeighbour()
{
    auto widget = makeWidget();
    // Opened in this order, they sit at controller indices 0, 1 and 2, which idOf relies on.
    for (const QString name : {"west", "middle", "east"}) {
        widget->openFile(sampleFile(name));
        QVERIFY(waitForTerrain(*widget));
    }
    const auto idOf = [&widget](int index) { return widget->controller()->dataSetAt(index)->id; };
    const int west = idOf(0);
    const int east = idOf(2);
    widget->setSelectedDataSet(idOf(1));
    QVERIFY(waitForTerrain(*widget));
    QSignalSpy cleared(widget.get(), &MainWidget::viewCleared);
    // Finds the list entry with the given id and clicks its delete button, failing the test if
    // none exists. The sample files are saved, so no question is asked.
    const auto erase = [&widget](int id) {
        for (DataSetItem* entry : widget->dataSetWidget()->entries())
            if (entry->id() == id)
                return QTest::mouseClick(entry->deleteButton(), Qt::LeftButton);
        QFAIL("no entry to erase");
    };

    // The next one in the list takes the erased one's place, or at the end
    // of the list the one before it.
    erase(widget->selectedId());
    // The new selection is already set right after the click, before its terrain is built.
    QCOMPARE(widget->selectedId(), east);
    QCOMPARE(widget->dataSetWidget()->selectedId(), east);
    QVERIFY(waitForTerrain(*widget));
    QVERIFY(widget->title().startsWith("east"));
    QVERIFY(widget->showsDataSet());
    erase(east);
    QCOMPARE(widget->selectedId(), west);
    QVERIFY(waitForTerrain(*widget));
    QVERIFY(widget->title().startsWith("west"));
    // While a neighbour takes over, viewCleared is never emitted; it fires only when the last
    // dataset goes.
    QCOMPARE(cleared.count(), 0);
    // The last one leaves the view empty.
    erase(west);
    QCOMPARE(widget->title(), QString("No Dataset selected"));
    QVERIFY(!widget->showsDataSet());
    QCOMPARE(cleared.count(), 1);
}

void TestMainWidget::longNamesElideAndTheListScrollsAsAWhole()
{
    auto widget = makeWidget();
    // A narrow window height of 600 makes three entries, one with a very long name, test both
    // eliding and vertical scrolling.
    widget->resize(1366, 600);
    const QString longName = "A field walked twice in the rain near the old mill (processed)";
    for (const QString& name : {QString("Sample field (processed)"), longName, QString("c")})
        addToController(*widget->controller(), sampleDataSet(name, 1, 3, 5), true);
    // Datasets added straight to the controller reach the list only through updateDataSetWidget.
    // The short wait lets the layout settle.
    widget->updateDataSetWidget();
    QTest::qWait(50);
    const auto& entries = widget->dataSetWidget()->entries();
    QCOMPARE(int(entries.size()), 3);
    // The list widget's grandparent is taken as the scroll area; the QVERIFY below catches any
    // other nesting.
    auto* area =
        qobject_cast<QScrollArea*>(widget->dataSetWidget()->parentWidget()->parentWidget());
    QVERIFY(area);
    const QRect viewport = area->viewport()->rect();
    for (DataSetItem* entry : entries) {
        // Both buttons lie wholly within the list's width.
        for (QPushButton* button : {entry->saveButton(), entry->deleteButton()}) {
            // Each button's rectangle is mapped into viewport coordinates, so the check covers the
            // visible area rather than the list's own width.
            const QRect place(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(place.left() >= viewport.left() && place.right() <= viewport.right(),
                     qPrintable(QString("button at %1..%2 of %3")
                                    .arg(place.left())
                                    .arg(place.right())
                                    .arg(viewport.width())));
        }
        // No entry is squeezed: the list grows and scrolls instead.
        QVERIFY(entry->height() >= entry->minimumSizeHint().height());
    }
    // Only the first line of the label is checked, the one that holds the name.
    const QString shown = entries[1]->textLabel()->text().section('\n', 0, 0);
    // U+2026 is the ellipsis character. The shown name must end with it and be shorter than the
    // full name.
    QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < longName.size(), qPrintable(shown));
    // The full name stays reachable as the tool tip, converted from plain text the way Qt does it.
    QCOMPARE(entries[1]->textLabel()->toolTip(), Qt::convertFromPlainText(longName));
    QCOMPARE(entries[2]->textLabel()->text().section('\n', 0, 0), QString("c"));
    // A horizontal maximum of 0 means the list never scrolls sideways; it only scrolls as a whole,
    // vertically.
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    // The last entry can be scrolled into view whole.
    area->ensureWidgetVisible(entries[2], 0, 0);
    const QRect last(entries[2]->mapTo(area->viewport(), QPoint(0, 0)), entries[2]->size());
    QVERIFY(viewport.contains(last));
}

void TestMainWidget::erasingAnotherDatasetKeepsTheView()
{
    auto widget = makeWidget();
    // Added as unsaved, so erasing it asks the "Dataset not saved" question answered below.
    DataSet* other = addToController(*widget->controller(), sampleDataSet("other", 1, 4, 6), false);
    const int otherId = other->id;
    widget->openFile(sampleFile("kept"));
    QVERIFY(waitForTerrain(*widget));
    const QString title = widget->title();
    // Snapshots taken to prove that erasing another dataset changes nothing that is shown.
    const QImage preview = widget->previewImage();
    const int shownId = widget->selectedId();

    dialogs().answerQuestion(Dialogs::Ok, "Dataset not saved");
    QPushButton* erase = nullptr;
    for (DataSetItem* entry : widget->dataSetWidget()->entries())
        if (entry->id() == otherId)
            erase = entry->deleteButton();
    QVERIFY(erase);
    QTest::mouseClick(erase, Qt::LeftButton);
    QCOMPARE(widget->controller()->count(), 1);
    QCOMPARE(widget->title(), title);
    QCOMPARE(widget->selectedId(), shownId);
    QCOMPARE(widget->previewImage(), preview);
    // The terrain is kept too, so no rebuild follows erasing an unshown dataset.
    QVERIFY(widget->glWindow()->terrain() != nullptr);
    QCOMPARE(int(widget->dataSetWidget()->entries().size()), 1);
    QCOMPARE(widget->dataSetWidget()->entries().front()->lineWidth(), 4);
}

void TestMainWidget::viewControlsWriteIntoTheShownDataset()
{
    auto widget = makeWidget();
    // Without a dataset the values are only kept.
    widget->setTerrainBoundaries(0.5f);
    QCOMPARE(widget->boundariesFactor(), 0.5f);

    widget->openFile(sampleFile("sliders"));
    QVERIFY(waitForTerrain(*widget));
    DataSet* shown = widget->controller()->dataSetAt(0);
    // Occlude is remembered both ways: checked as well as cleared.
    shown->occlude = false;
    const QImage before = widget->previewImage();
    // The factors are stored as whole slider positions: 1.5 gives scalePos 150, 0.5 gives
    // boundaryPos 500, and 0.25 gives transluencyPos 25.
    widget->setTerrainScaling(1.5f);
    widget->setTerrainBoundaries(0.5f);
    widget->setTerrainGridTransluency(0.25f);
    // Takes a check state as an int: 2 (Qt::Checked) sets occlude, 0 (Qt::Unchecked) clears it.
    widget->setTerrainGridOcclude(2);
    QCOMPARE(shown->scalePos, 150);
    QCOMPARE(shown->boundaryPos, 500);
    QCOMPARE(shown->transluencyPos, 25);
    QVERIFY(shown->occlude);
    widget->setTerrainGridOcclude(0);
    QVERIFY(!shown->occlude);
    // Narrower colour limits redraw the preview, once the slider rests.
    QTRY_VERIFY(widget->previewImage() != before);
}

void TestMainWidget::secondaryWindowsCloseWithTheirDataset()
{
    auto widget = makeWidget();
    // With no dataset shown, both calls open no window, as the empty list below shows.
    widget->chineseDepthScale();
    widget->simplified2DView();
    QVERIFY(widget->dataSetWindows().empty());

    widget->openFile(sampleFile("windows"));
    QVERIFY(waitForTerrain(*widget));
    widget->chineseDepthScale();
    widget->simplified2DView();
    // Each call opens one window for the shown dataset, so two are listed.
    const std::vector<QWidget*> windows = widget->dataSetWindows();
    QCOMPARE(int(windows.size()), 2);
    for (QWidget* window : windows) {
        QVERIFY(window->isVisible());
        // These are top-level windows without a parent, so Qt parenting does not close them; the
        // widget has to close them when their dataset goes.
        QVERIFY(window->parent() == nullptr);
    }
    // The windows show the dataset itself: they must not outlive it.
    QTest::mouseClick(widget->dataSetWidget()->entries().front()->deleteButton(), Qt::LeftButton);
    // QTRY_ waits in case the windows go away through the event loop rather than within the click.
    QTRY_VERIFY(widget->dataSetWindows().empty());
}

void TestMainWidget::previewRemovesLinearTrend()
{
    // Values grow linearly across and along the field.
    DataSet d("trend", QTime(1, 0), QDate(2020, 1, 1), 8, 6, 0, 100, 1, 0, 0);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y)
            d.storeValue(0, x, y, 10 + 5 * x + 2 * y);
    // With the trend filter on, an exact plane is removed, so every sample lands on the same
    // value.
    const QImage filtered = PreviewImage::make(d, 10, 55, 1.0f, 1, true);
    QCOMPARE(filtered.size(), QSize(8, 6));
    QCOMPARE(distinctColours(filtered), 1);
    // Every pixel sits at the base value, the smallest corner (10).
    QCOMPARE(filtered.pixel(3, 3), colormapRgb(10, 10, 55, 1));

    // With the filter off, each sample keeps its value, so the two corners show the two ends of
    // the range, 10 and 55.
    const QImage raw = PreviewImage::make(d, 10, 55, 1.0f, 1, false);
    QVERIFY(distinctColours(raw) > 10);
    QCOMPARE(raw.pixel(0, 0), colormapRgb(10, 10, 55, 1));
    QCOMPARE(raw.pixel(7, 5), colormapRgb(55, 10, 55, 1));
}

void TestMainWidget::previewOfASingleRowIsDefined()
{
    // A field one sample deep; the trend removal must still give a defined picture.
    DataSet d("row", QTime(1, 0), QDate(2020, 1, 1), 5, 1, 0, 100, 1, 0, 0);
    for (int x = 0; x < 5; ++x)
        d.storeValue(0, x, 0, 20 + 10 * x);
    const QImage image = PreviewImage::make(d, 20, 60, 1.0f, 1, true);
    QCOMPARE(image.size(), QSize(5, 1));
    QCOMPARE(distinctColours(image), 1);
    // Even the last sample, valued 60, shows the colour of 20, so the whole rise along the row was
    // removed.
    QCOMPARE(image.pixel(4, 0), colormapRgb(20, 20, 60, 1));
}

void TestMainWidget::saveImageAppendsPngEnding_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // The ending check is case-sensitive: "view.png" is kept, while "view.PNG" does not count and
    // gets ".png" appended.
    QTest::newRow("no ending") << "view"
                               << "view.png";
    QTest::newRow("lower case") << "view.png"
                                << "view.png";
    QTest::newRow("upper case") << "view.PNG"
                                << "view.PNG.png";
}

void TestMainWidget::saveImageAppendsPngEnding()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    auto widget = makeWidget();
    widget->openFile(sampleFile("Picture"));
    QVERIFY(waitForTerrain(*widget));
    dialogs().answerSaveFile(appDir() + "/" + chosen);
    widget->saveImageToFile();
    // The text before '|' in the save dialog's recorded call is the proposed path: the documents
    // folder plus the dataset name plus ".png".
    QCOMPARE(dialogs().calls().last().text.section('|', 0, 0),
             Settings::defaultDocumentsPath() + "/Picture.png");

    QImage image;
    QVERIFY(image.load(appDir() + "/" + written, "PNG"));
    // The written picture has the GL window's size, so it is a grab of the view itself.
    QCOMPARE(image.size(), widget->glWindow()->size());
    QVERIFY(distinctColours(image) > 50);
}

void TestMainWidget::saveImageCancelledWritesNothing()
{
    auto widget = makeWidget();
    // An empty answer stands for a cancelled dialog.
    dialogs().answerSaveFile(QString());
    widget->saveImageToFile();
    QCOMPARE(dialogs().calls().size(), 1);
    // No dataset shown: no name is proposed.
    QCOMPARE(dialogs().calls().first().text.section('|', 0, 0),
             Settings::defaultDocumentsPath() + "/");
    // After the cancel, no PNG file exists in the app directory.
    QCOMPARE(QDir(appDir()).entryList(QStringList{"*.png"}, QDir::Files).size(), 0);
}

void TestMainWidget::failedImageSaveIsReported()
{
    auto widget = makeWidget();
    // A folder that does not exist makes the write fail. A warning titled "Save Image" is
    // expected, and its text names the path.
    dialogs().answerSaveFile(appDir() + "/no such folder/view.png");
    dialogs().expectMessage(Dialogs::Severity::Warning, "Save Image");
    widget->saveImageToFile();
    QVERIFY(dialogs().calls().last().text.contains("no such folder/view.png"));
}

namespace {

// Output of a command-line tool that a check needs; the test fails naming
// the Debian package when the tool is missing.
QByteArray runTool(const QString& tool, const QStringList& arguments, const char* package)
{
    // findExecutable searches PATH. qFail records the failure but does not stop the calling test,
    // which goes on with the empty output and fails its later checks too.
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
        QTest::qFail(qPrintable(QString("%1 is missing: install the Debian package %2")
                                    .arg(tool, QLatin1String(package))),
                     __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    process.start(tool, arguments);
    // Waits at most 60 seconds, then returns whatever was written to standard output, whatever the
    // exit status.
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

} // namespace

void TestMainWidget::printPutsAPageTogether()
{
    auto widget = makeWidget();
    widget->openFile(sampleFile("Printed"));
    QVERIFY(waitForTerrain(*widget));
    const QString pdf = appDir() + "/printed.pdf";
    QString title;
    // Called for each dialog that is executed. Any dialog other than the print dialog is rejected
    // with 0. The print dialog has its printer turned into a PDF writer at a known path and is
    // accepted.
    dialogs().answerExec([&](QObject* dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
        if (!printDialog)
            return 0;
        title = printDialog->windowTitle();
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    widget->print3DView();
    QCOMPARE(title, QString("Print 3D View"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first five bytes must be the PDF header, so a real PDF was written.
    QVERIFY(file.read(5) == "%PDF-");

    // The words of the page: title, recording date, field size.
    const DataSet* d = widget->controller()->dataSetAt(0);
    // With "-" as the output, pdftotext writes the page's text to standard output. -layout keeps
    // words in their place on the page.
    const QString text =
        QString::fromUtf8(runTool("pdftotext", {"-layout", pdf, "-"}, "poppler-utils"));
    // Each expected string is built with the same QLocale formatting as the page. Sizes use three
    // significant digits ('g', 3), and the width comes from effectiveFieldWidth.
    for (const QString& expected :
         {QString("Printed - All Sensors"),
          QString("Recorded on %1").arg(QLocale().toString(d->date, QLocale::LongFormat)),
          QString("Field %1 m across, %2 m along; %3 rows of %4 samples; sensors: 4")
              .arg(QLocale().toString(d->effectiveFieldWidth(), 'g', 3),
                   QLocale().toString(d->fieldLength, 'g', 3))
              .arg(d->width)
              .arg(d->height)})
        QVERIFY2(text.contains(expected), qPrintable(expected + " not in:\n" + text));

    // The picture: white paper, not a screen grab on black, with the view's
    // colours and the colour scale on it.
    runTool("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, appDir() + "/page"},
            "poppler-utils");
    QImage page;
    QVERIFY(page.load(appDir() + "/page.png"));
    // Counts pure white pixels and near-black ones (gray below 20) over the whole page.
    int white = 0, black = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            white += p == qRgb(255, 255, 255);
            black += qGray(p) < 20;
        }
    const int all = page.width() * page.height();
    // More than a third white and less than half black means a printed page, not a dark screen
    // grab.
    QVERIFY2(white > all / 3, qPrintable(QString("%1 of %2 white").arg(white).arg(all)));
    QVERIFY2(black < all / 2, qPrintable(QString("%1 of %2 black").arg(black).arg(all)));
    QVERIFY(distinctColours(page) > 50);
    // A strip across the page below the view holds the whole ramp.
    bool rampFound = false;
    // Scans the rows of the lower half until one row holds colours near the map's values at 2%,
    // 50% and 98% of a 0 to 1 range.
    for (int y = page.height() / 2; y < page.height() && !rampFound; ++y) {
        QSet<QRgb> row;
        for (int x = 0; x < page.width(); ++x)
            row.insert(page.pixel(x, y));
        const auto has = [&row](QRgb c) {
            return std::any_of(row.begin(), row.end(), [c](QRgb p) {
                // Near means the channel differences sum to less than 40. For example,
                // (100,100,100) against (110,120,105) gives 35, which counts.
                return std::abs(qRed(p) - qRed(c)) + std::abs(qGreen(p) - qGreen(c)) +
                           std::abs(qBlue(p) - qBlue(c)) <
                       40;
            });
        };
        rampFound = has(colormapRgb(0.02f, 0, 1, widget->colormap())) &&
                    has(colormapRgb(0.5f, 0, 1, widget->colormap())) &&
                    has(colormapRgb(0.98f, 0, 1, widget->colormap()));
    }
    QVERIFY(rampFound);
    // The scale says what its values are.
    QVERIFY2(text.contains("Value (receiver units)"), qPrintable(text));
}

void TestMainWidget::printedPageFollowsTheLanguage()
{
    // Persian number formatting and right-to-left layout. The scope guard restores the layout
    // direction on every exit, including an early return from a failed check.
    NumberFormat::useLanguage("fa");
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    auto widget = makeWidget();
    widget->openFile(sampleFile("Printed"));
    QVERIFY(waitForTerrain(*widget));
    const QString pdf = appDir() + "/printed.pdf";
    // Accepts the print dialog only if it offered the document name "Printed" and the expected
    // output file. Otherwise it returns 0, nothing is printed, and the existence check below
    // fails.
    dialogs().answerExec([&](QObject* dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
        if (!printDialog)
            return 0;
        // Offered: a file named after the dataset in the user's documents.
        const QString offered = printDialog->printer()->docName();
        // Without a printer the page goes to a file in the documents folder.
        const QString file = QPrinterInfo::availablePrinters().isEmpty()
                                 ? Settings::defaultDocumentsPath() + "/Printed.pdf"
                                 : QString();
        const bool named = offered == "Printed" && printDialog->printer()->outputFileName() == file;
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(pdf);
        return named ? int(QDialog::Accepted) : 0;
    });
    widget->print3DView();
    QVERIFY(QFile::exists(pdf));
    const QString text =
        QString::fromUtf8(runTool("pdftotext", {"-layout", pdf, "-"}, "poppler-utils"));
    // Numbers in Persian digits; the only Latin ones are in the title's name.
    QString numbers = text;
    // The dataset's Latin name is removed first; after that, no ASCII digit may remain anywhere on
    // the page.
    numbers.remove("Printed");
    QVERIFY2(!numbers.contains(QRegularExpression("[0-9]")), qPrintable(text));
    // The width must appear in the form NumberFormat::whole gives it.
    QVERIFY2(numbers.contains(NumberFormat::whole(widget->controller()->dataSetAt(0)->width)),
             qPrintable(text));

    // Laid out from the right: the title's ink lies in the right half.
    runTool("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, appDir() + "/page"},
            "poppler-utils");
    QImage page;
    QVERIFY(page.load(appDir() + "/page.png"));
    long long inkX = 0, ink = 0;
    // Averages the x position of dark pixels (gray below 100) in the top twelfth of the page. A
    // mean right of the middle shows the title starts from the right.
    for (int y = 0; y < page.height() / 12; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 100) {
                inkX += x;
                ++ink;
            }
    QVERIFY(ink > 0);
    QVERIFY2(
        inkX / ink > page.width() / 2,
        qPrintable(QString("title ink centred at %1 of %2").arg(inkX / ink).arg(page.width())));
}

void TestMainWidget::backupsAreOfferedAtStart_data()
{
    QTest::addColumn<bool>("reload");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestMainWidget::backupsAreOfferedAtStart()
{
    QFETCH(bool, reload);
    // The folder path ends in a separator, as the plain joining with "mine.b3d" below shows.
    const QString backup = AppDirectory::backupDir();
    // writeBackup returns the backup's path, or an empty one when writing fails.
    QVERIFY(!writeBackup(sampleDataSet("first", 1, 5)).isEmpty());
    const QString second = writeBackup(sampleDataSet("second", 2, 6));
    QVERIFY(!second.isEmpty());
    // A file of the user's in the backup folder is no backup and not offered.
    QVERIFY(writeSample(backup + "mine.b3d", "mine", 1).size() > 0);
    // A kill while "second" was written again, a row further: the complete
    // temporary file is offered in its place.
    QTest::qWait(20);
    // A hidden file named "." + backup name + "." + endedProcessId() + "-abc123", placed beside
    // the backup of "second", written with width 7 instead of 6.
    const QString leftover = QFileInfo(second).path() + "/." + QFileInfo(second).fileName() + "." +
                             QString::number(endedProcessId()) + "-abc123";
    QVERIFY(writeSample(leftover, "second", 2, 7).size() > 0);

    // The answer to the "Unsaved Datasets" question decides whether first and second come back;
    // "mine" never does.
    dialogs().answerQuestion(reload ? Dialogs::Yes : Dialogs::No, "Unsaved Datasets");
    auto widget = makeWidget(true);
    DataSetController* controller = widget->controller();
    QCOMPARE(controller->count(), reload ? 2 : 0);
    QCOMPARE(widget->hasUnsavedDataSets(), reload);
    // Reloaded datasets are listed but not shown.
    QCOMPARE(widget->selectedId(), -1);
    QCOMPARE(int(widget->dataSetWidget()->entries().size()), reload ? 2 : 0);
    for (int i = 0; i < controller->count(); ++i)
        if (controller->dataSetAt(i)->name == "second")
            QCOMPARE(controller->dataSetAt(i)->width, 7);
    // The backups stay until the datasets are saved.
    QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden).size(), 3);
    for (int i = 0; i < controller->count(); ++i)
        QVERIFY(controller->dataSetAt(i)->name != "mine");
}

void TestMainWidget::backupsAreNotOfferedToASecondInstance()
{
    QVERIFY(!writeBackup(sampleDataSet("left", 1)).isEmpty());
    auto widget = makeWidget(false);
    QCOMPARE(widget->controller()->count(), 0);
    // A second instance asks nothing; there is no dialog call at all.
    QVERIFY(dialogs().calls().isEmpty());
}

void TestMainWidget::unreadableBackupIsNamedAndKept()
{
    // A backup cut short, as a crash in the middle of writing one would leave it.
    const QString good = writeBackup(sampleDataSet("good", 1, 5));
    // Only a few bytes are written under a backup-style name, so reading it fails.
    const QString cut = AppDirectory::backupDir() + "0123456789abcdef0123456789abcdef.b3d";
    QFile file(cut);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("BM3D-File3\x05\x00") > 0);
    file.close();

    dialogs().answerQuestion(Dialogs::Yes, "Unsaved Datasets");
    // The critical message is expected after the reload question; the good backup is still loaded.
    dialogs().expectMessage(Dialogs::Severity::Critical, "Error Loading File");
    auto widget = makeWidget(true);
    QCOMPARE(widget->controller()->count(), 1);
    QCOMPARE(widget->controller()->dataSetAt(0)->name, QString("good"));
    // The message ends with a blank line and then the unreadable file's path.
    QVERIFY(dialogs().calls().last().text.endsWith("\n\n" + cut));
    // Both files stay: the unreadable one is not deleted, and the loaded dataset is not yet saved.
    QVERIFY(QFile::exists(cut));
    QVERIFY(QFile::exists(good));
}

void TestMainWidget::openingBuildsOnceAndRestoringControlsBuildsNothing()
{
    auto widget = makeWidget();
    widget->openFile(sampleFile("once"));
    QVERIFY(waitForTerrain(*widget));
    // Opening builds the terrain exactly once and shows exactly one.
    QCOMPARE(widget->loader().builds(), 1);
    QCOMPARE(widget->glWindow()->terrainsShown(), 1);
    // A frame is grabbed before counting nodes and again after moving the sliders, so both counts
    // follow a drawing of the view.
    widget->glWindow()->grabImage();
    const Terrain* terrain = widget->glWindow()->terrain();
    const int nodes = terrain->nodesBuilt();

    // Putting the controls back to the dataset's values, and moving them,
    // reaches the terrain without building anything.
    DataSet* shown = widget->controller()->dataSetAt(0);
    widget->navigationWidget()->resetProperties(shown);
    // Slider positions map to terrain factors: scale 350 gives 3.5 and boundary 300 gives 0.3,
    // matching the hundredths and thousandths stored in the dataset.
    widget->navigationWidget()->scaleSlider()->setValue(350);
    widget->navigationWidget()->boundarySlider()->setValue(300);
    widget->navigationWidget()->transluencySlider()->setValue(40);
    widget->glWindow()->grabImage();
    QVERIFY(!widget->isLoading());
    QCOMPARE(widget->loader().builds(), 1);
    QCOMPARE(widget->glWindow()->terrainsShown(), 1);
    // The same terrain object is kept, with its node count unchanged, so the sliders only adjusted
    // it.
    QCOMPARE(widget->glWindow()->terrain(), terrain);
    QCOMPARE(terrain->nodesBuilt(), nodes);
    QCOMPARE(terrain->scaleFactor(), 3.5f);
    QCOMPARE(terrain->boundaryFactor(), 0.3f);
    QCOMPARE(shown->scalePos, 350);
}

void TestMainWidget::windowAnswersWhileAFieldLoads()
{
    auto widget = makeWidget();
    const QString path = largeFile("large");
    // Counts timer events that the window handles before the field shows.
    int ticks = 0;
    int ticksWhenShown = -1;
    QTimer timer;
    // A 1 ms timer counts event-loop turns, and terrainShown records the count when the field
    // appears. A positive count means events were handled during loading.
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    connect(widget.get(), &MainWidget::terrainShown, [&] { ticksWhenShown = ticks; });
    timer.start(1);

    widget->openFile(path);
    // openFile returns while the field is still loading, so the work runs without blocking the
    // caller.
    QVERIFY(widget->isLoading());
    QProgressBar* progress = nullptr;
    // The progress bar is its own visible top-level window, found among the application's
    // top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* bar = qobject_cast<QProgressBar*>(w); bar && bar->isVisible())
            progress = bar;
    QVERIFY(progress);
    QCOMPARE(progress->windowTitle(), QString("Creating 3D Landscape"));
    QCOMPARE(progress->maximum(), 100);

    QVERIFY(waitForTerrain(*widget));
    QVERIFY2(ticksWhenShown > 0, "the window did not answer while the field loaded");
    // The progress window is hidden again once the terrain shows.
    QVERIFY(!progress->isVisible());
    QCOMPARE(widget->title(), QString("large - All Sensors"));
    QVERIFY(widget->glWindow()->terrain()->isBuilt());
}

void TestMainWidget::aLaterSelectionSupersedesALoad()
{
    auto widget = makeWidget();
    const int smallId =
        addToController(*widget->controller(), sampleDataSet("small", 1, 4, 6), true)->id;
    widget->openFile(largeFile("large"));
    // Selected right after openFile, while the large file is still loading.
    widget->setSelectedDataSet(smallId);
    QVERIFY(waitForTerrain(*widget));

    // The file is read and listed, but only the later choice is shown.
    QCOMPARE(widget->controller()->count(), 2);
    QCOMPARE(widget->selectedId(), smallId);
    // This dataset has one sensor and its sensor was never set, yet the title says "Sensor 1".
    QCOMPARE(widget->title(), QString("small - Sensor 1"));
    // Only one terrain was shown, so the large field was never displayed.
    QCOMPARE(widget->glWindow()->terrainsShown(), 1);
    QCOMPARE(widget->glWindow()->dataSet(), widget->controller()->dataSetById(smallId));
    // At most two builds: the large field's build may have started before the later selection
    // replaced it.
    QVERIFY(widget->loader().builds() <= 2);
}

void TestMainWidget::erasingADatasetWhileItsTerrainIsBuilt()
{
    auto widget = makeWidget();
    widget->openFile(largeFile("large"));
    QVERIFY(waitForTerrain(*widget));
    const int id = widget->selectedId();
    // Choose it anew and erase it before its terrain is ready: the builder
    // lets go of it first.
    widget->setSelectedDataSet(id);
    QVERIFY(widget->isLoading());
    // Erased through the controller while its terrain is still being built.
    widget->controller()->eraseDataSet(id);
    // waitForTerrain still returns true once loading ends, though no terrain follows.
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(widget->controller()->count(), 0);
    QCOMPARE(widget->title(), QString("No Dataset selected"));
    QVERIFY(widget->glWindow()->terrain() == nullptr);
}

void TestMainWidget::unreadableFileIsReported()
{
    auto widget = makeWidget();
    QFile junk(appDir() + "/junk.b3d");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a dataset");
    junk.close();
    dialogs().expectMessage(Dialogs::Severity::Critical, "Error Loading File");
    widget->openFile(junk.fileName());
    // Even a failed read ends the loading, so waitForTerrain returns true.
    QVERIFY(waitForTerrain(*widget));
    // The error message is the only dialog, and it ends with a blank line and the file's path.
    QCOMPARE(dialogs().calls().size(), 1);
    QVERIFY(dialogs().calls().last().text.endsWith("\n\n" + junk.fileName()));
    QCOMPARE(widget->controller()->count(), 0);
    QCOMPARE(widget->title(), QString("No Dataset selected"));
}

// QTEST_MAIN creates the application object and runs every test slot. The moc include supplies the
// meta-object code that Q_OBJECT needs for a class declared in this file.
QTEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
