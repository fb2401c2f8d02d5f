/*
 * Drives the whole program through GUI. startProgram builds and shows the main window in English
 * with a first-instance flag. Each test then works through menu actions found by their text, list
 * entries and the recording window, and dialogs() answers questions, file dialogs and exec'd
 * dialogs in advance. Backups are written to AppDirectory::backupDir before the start to test the
 * restore question. Recordings use a demo receiver switched on in the settings file before the
 * program starts, and one test adds GpsStandIn, which writes NMEA sentences from a thread to a
 * pseudo-terminal.
 */
#include "PseudoTerminal.h"
#include "ShellFixtures.h"
#include "TestBase.h"
#include "common/AppDirectory.h"
#include "recording/link/SerialConnection.h"
#include "recording/ui/NameWidget.h"
#include "recording/ui/RecordingWindow.h"
#include "shell/DataSetItem.h"
#include "shell/DataSetWidget.h"
#include "shell/GUI.h"
#include "shell/MainWidget.h"
#include "terrain/view3d/GLWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace ShellFixtures;

namespace {

// A serial GPS receiver on a pseudo-terminal that repeats one position
// (48 deg 7.038 min north, 11 deg 31 min east) ten times a second.
class GpsStandIn
{
public:
    GpsStandIn()
    {
        // By the time the constructor body runs, every member is constructed, including the
        // terminal and the stop flag, so the thread can use them at once.
        m_sender = std::thread([this] {
            const QByteArray body =
                "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";
            // The NMEA checksum is the XOR of every byte between "$" and "*", written as uppercase
            // hex, so a reader that checks it accepts the sentence.
            unsigned char sum = 0;
            for (char c : body)
                sum ^= static_cast<unsigned char>(c);
            const QByteArray sentence =
                "$" + body + "*" + QByteArray::number(sum, 16).toUpper() + "\r\n";
            while (!m_stop) {
                // A line that stays full is not waited for: the reader takes
                // what it needs.
                m_terminal.write(sentence);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~GpsStandIn()
    {
        // The loop ends within one 100 ms sleep. Joining in the destructor body ends the thread
        // before the terminal member is destroyed.
        m_stop = true;
        if (m_sender.joinable())
            m_sender.join();
    }
    // The slave side is the path the program is given as its GPS device.
    QString devicePath() const { return m_terminal.slavePath(); }

private:
    PseudoTerminal m_terminal;
    // Written by the test thread and read by the sender thread.
    std::atomic<bool> m_stop{false};
    std::thread m_sender;
};

} // namespace

// The program used as a person would: the main window with all its real
// widgets, the dialogs answered from a script.
class TestEndToEnd : public TestBase
{
    Q_OBJECT

private slots:
    void reloadedBackupIsShownAndSaved();
    void declinedBackupIsOfferedAgain();
    void recordWithTheDemoReceiverThenSave();
    void eraseSavedAndUnsavedDatasets();
    void gpsFixGoesIntoTheRecording();
    void fileHandedOverDuringAWalkOpensAfterIt();

private:
    std::unique_ptr<GUI> startProgram(bool firstInstance);
    void recordTwoRows(RecordingWindow* window);
    static QImage iconImage(const QIcon& icon);
    QAction* menuAction(GUI& gui, const QString& text);
};

std::unique_ptr<GUI> TestEndToEnd::startProgram(bool firstInstance)
{
    // The backup tests pass true for the first-instance flag and the others false; qFatal stops
    // the whole run if the window never shows.
    auto gui = std::make_unique<GUI>(nullptr, "en", firstInstance);
    gui->resize(1600, 900);
    gui->show();
    if (!QTest::qWaitForWindowExposed(gui.get()))
        qFatal("main window not exposed");
    return gui;
}

QImage TestEndToEnd::iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QAction* TestEndToEnd::menuAction(GUI& gui, const QString& text)
{
    // Searches each top-level menu for an action with exactly this text and returns nullptr when
    // none has it.
    for (QAction* menu : gui.menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

void TestEndToEnd::recordTwoRows(RecordingWindow* window)
{
    // Waits up to 30 s for the receiver link to connect before recording starts.
    QTRY_VERIFY_WITH_TIMEOUT(window->link() && window->link()->isConnected(), 30000);
    window->recordButton()->click();
    for (int row = 0; row < 2; ++row) {
        window->pauseButton()->click(); // Detect / Resume
        // Each row resumes, waits until the first row buffer holds at least six entries, pauses
        // and changes row; rowsDone counts the finished rows.
        QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= 6; }, 20000));
        window->pauseButton()->click(); // Pause
        window->changeRowButton()->click();
        QCOMPARE(window->rowsDone(), row + 1);
    }
    // Stopping opens a NameWidget through exec; the scripted answer clicks its OK button,
    // accepting the name it shows, and returns 0 for any dialog.
    dialogs().answerExec([](QObject* dialog) {
        auto* name = qobject_cast<NameWidget*>(dialog);
        if (name)
            name->okButton()->click();
        return 0;
    });
    window->recordButton()->click(); // Stop
}

void TestEndToEnd::reloadedBackupIsShownAndSaved()
{
    // A backup written before the start stands for a dataset left unsaved; on start the program
    // asks about it under "Unsaved Datasets", and Yes loads it.
    const QString backup = writeBackup(sampleDataSet("Left over", 2));
    QVERIFY(!backup.isEmpty());

    dialogs().answerQuestion(Dialogs::Yes, "Unsaved Datasets");
    auto gui = startProgram(true);
    MainWidget* main = gui->mainWidget();
    QCOMPARE(main->controller()->count(), 1);
    DataSetItem* entry = main->dataSetWidget()->entries().front();
    // The Save2.png icon shows that the restored dataset counts as unsaved.
    QCOMPARE(iconImage(entry->saveButton()->icon()), iconImage(QIcon(":res/images/Save2.png")));

    // Shown on a double click.
    QTest::mouseDClick(entry->textLabel(), Qt::LeftButton);
    QVERIFY(waitForTerrain(*main));
    QCOMPARE(main->title(), QString("Left over - All Sensors"));
    QVERIFY(main->glWindow()->terrain() != nullptr);
    QVERIFY(distinctColours(main->previewImage()) > 10);

    // A restored backup is its only copy: quitting asks, and No keeps the window.
    dialogs().answerQuestion(Dialogs::No, "Exit Application");
    // The spy counts exitRequested: it stays 0 after the No answer and reaches 1 after the final
    // close.
    QSignalSpy exits(gui.get(), &GUI::exitRequested);
    menuAction(*gui, "Quit")->trigger();
    QCOMPARE(exits.count(), 0);
    QVERIFY(gui->isVisible());

    // Saved through the list's save button and the save dialog.
    const QString saved = appDir() + "/kept";
    dialogs().answerSaveFile(saved);
    QTest::mouseClick(main->dataSetWidget()->entries().front()->saveButton(), Qt::LeftButton);
    QVERIFY(QFile::exists(saved + ".b3d"));
    // Saving the dataset to a file removes its backup.
    QVERIFY(!QFile::exists(backup));
    QVERIFY(!main->hasUnsavedDataSets());
    // The entry shows the saved state once the list is rebuilt.
    QTest::mouseDClick(main->dataSetWidget()->entries().front()->textLabel(), Qt::LeftButton);
    QCOMPARE(iconImage(main->dataSetWidget()->entries().front()->saveButton()->icon()),
             iconImage(QIcon(":res/images/Save.png")));

    // Closing with everything saved leaves a file of the user's alone.
    QFile stray(AppDirectory::backupDir() + "stray.b3d");
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    QVERIFY(gui->close());
    QCOMPARE(exits.count(), 1);
    // After the close only the stray file is left, so the close removed no file it had not
    // written.
    QCOMPARE(QDir(AppDirectory::backupDir()).entryList(QDir::Files), QStringList{"stray.b3d"});
}

void TestEndToEnd::declinedBackupIsOfferedAgain()
{
    const QString backup = writeBackup(sampleDataSet("Declined", 2));
    QVERIFY(!backup.isEmpty());
    // Two starts: after No, the backup must still be there for the second start to offer it again.
    for (int start = 0; start < 2; ++start) {
        dialogs().answerQuestion(Dialogs::No, "Unsaved Datasets");
        auto gui = startProgram(true);
        // Declining loads nothing into the controller.
        QCOMPARE(gui->mainWidget()->controller()->count(), 0);
        // Nothing is unsaved, so closing asks nothing, and keeps the backup.
        QVERIFY(gui->close());
        QVERIFY(QFile::exists(backup));
    }
}

void TestEndToEnd::recordWithTheDemoReceiverThenSave()
{
    {
        // The settings are written in their own scope, so QSettings writes them out on destruction
        // before the program reads them.
        QSettings settings(AppDirectory::settingsFile(), QSettings::IniFormat);
        settings.setValue("demo/receiver", true);
        settings.setValue("demo/sensors", 2);
    }
    auto gui = startProgram(false);
    MainWidget* main = gui->mainWidget();
    menuAction(*gui, "Record Dataset")->trigger();
    RecordingWindow* window = main->recordingWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    recordTwoRows(window);
    // QVERIFY inside recordTwoRows returns only from that helper, so the test checks for a failure
    // here and stops.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitForTerrain(*main));

    // The new dataset is backed up, listed and shown at once.
    DataSetController* controller = main->controller();
    QCOMPARE(controller->count(), 1);
    const DataSet* recorded = controller->dataSetAt(0);
    // The width counts rows, so two recorded rows give 2.
    QCOMPARE(recorded->width, 2);
    QCOMPARE(recorded->nSensors, 2);
    QCOMPARE(main->selectedId(), recorded->id);
    QCOMPARE(main->title(), recorded->name + " - All Sensors");
    QVERIFY(main->glWindow()->terrain() != nullptr);
    // The new recording is backed up as exactly one file.
    const QStringList backups = QDir(AppDirectory::backupDir()).entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);
    // The new dataset's entry carries the thick frame of the selected one.
    QCOMPARE(main->dataSetWidget()->entries().front()->lineWidth(), 4);

    dialogs().answerSaveFile(appDir() + "/walk.b3d");
    QTest::mouseClick(main->dataSetWidget()->entries().front()->saveButton(), Qt::LeftButton);
    QVERIFY(QFile::exists(appDir() + "/walk.b3d"));
    // Saving the recording removes its backup.
    QVERIFY(QDir(AppDirectory::backupDir()).entryList(QDir::Files).isEmpty());

    // A second recording replaces the first window.
    QPointer<RecordingWindow> first = window;
    menuAction(*gui, "Record Dataset")->trigger();
    QVERIFY(first.isNull());
    QVERIFY(main->recordingWindow()->isVisible());
    main->recordingWindow()->close();
}

void TestEndToEnd::eraseSavedAndUnsavedDatasets()
{
    auto gui = startProgram(false);
    MainWidget* main = gui->mainWidget();
    const QString path = writeSample(appDir() + "/saved.b3d", "Saved one");
    dialogs().answerOpenFile(path);
    menuAction(*gui, "Load Dataset")->trigger();
    QVERIFY(waitForTerrain(*main));
    DataSet* unsaved = addToController(*main->controller(), sampleDataSet("Unsaved one", 1), false);
    // After the unsaved dataset is written with this flag, the backup folder holds exactly one
    // file.
    main->controller()->saveDataSetToFile(unsaved->id, false);
    const int unsavedId = unsaved->id;
    QCOMPARE(QDir(AppDirectory::backupDir()).entryList(QDir::Files).size(), 1);
    QCOMPARE(main->title(), QString("Saved one - All Sensors"));

    // Entries are looked up by id before each click instead of being kept, because the list can
    // rebuild them.
    const auto entryOf = [main](int id) -> DataSetItem* {
        for (DataSetItem* entry : main->dataSetWidget()->entries())
            if (entry->id() == id)
                return entry;
        return nullptr;
    };
    // The unsaved one asks; Cancel keeps it, OK erases it and its backup.
    dialogs().answerQuestion(Dialogs::Cancel, "Dataset not saved");
    QTest::mouseClick(entryOf(unsavedId)->deleteButton(), Qt::LeftButton);
    QCOMPARE(main->controller()->count(), 2);
    dialogs().answerQuestion(Dialogs::Ok, "Dataset not saved");
    QTest::mouseClick(entryOf(unsavedId)->deleteButton(), Qt::LeftButton);
    QCOMPARE(main->controller()->count(), 1);
    QVERIFY(QDir(AppDirectory::backupDir()).entryList(QDir::Files).isEmpty());
    QCOMPARE(main->title(), QString("Saved one - All Sensors"));

    // The shown, saved one goes without a question and clears the view.
    QTest::mouseClick(entryOf(main->selectedId())->deleteButton(), Qt::LeftButton);
    QCOMPARE(main->controller()->count(), 0);
    QCOMPARE(main->title(), QString("No Dataset selected"));
    QVERIFY(main->glWindow()->terrain() == nullptr);
    // With no dataset shown, the map action is disabled.
    QVERIFY(!gui->mapAction()->isEnabled());
}

void TestEndToEnd::gpsFixGoesIntoTheRecording()
{
    // Created first, so that the pseudo-terminal exists before its path goes into the settings.
    GpsStandIn receiver;
    QVERIFY(!receiver.devicePath().isEmpty());
    {
        QSettings settings(AppDirectory::settingsFile(), QSettings::IniFormat);
        settings.setValue("demo/receiver", true);
        settings.setValue("demo/sensors", 1);
        settings.setValue("GPS/device", receiver.devicePath());
    }
    auto gui = startProgram(false);
    MainWidget* main = gui->mainWidget();
    gui->gpsAction()->trigger();
    QVERIFY(gui->gpsSearching());
    // The reader polls every five seconds; the animation hands it over on a fix.
    QTRY_VERIFY_WITH_TIMEOUT(main->gpsPort() != nullptr, 20000);

    menuAction(*gui, "Record Dataset")->trigger();
    recordTwoRows(main->recordingWindow());
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitForTerrain(*main));
    const DataSet* recorded = main->controller()->dataSetAt(0);
    QVERIFY(recorded);
    // One position at the start and one at each row change.
    QCOMPARE(int(recorded->positions.size()), 6);
    // 48 deg 7.038 min is 48 + 7.038 / 60 = 48.1173, and 11 deg 31 min is 11 + 31 / 60 =
    // 11.5166664 as a float.
    QCOMPARE(recorded->positions[0], 48.1173f);
    QCOMPARE(recorded->positions[1], 11.5166664f);
    QVERIFY(gui->mapAction()->isEnabled());
    // The map receives the same positions as the recording.
    QCOMPARE(gui->mapPositions(), recorded->positions);

    // Stopping the search takes the reader away from later recordings.
    gui->gpsAction()->trigger();
    QVERIFY(!gui->gpsSearching());
    QVERIFY(main->gpsPort() == nullptr);
}

void TestEndToEnd::fileHandedOverDuringAWalkOpensAfterIt()
{
    {
        QSettings settings(AppDirectory::settingsFile(), QSettings::IniFormat);
        settings.setValue("demo/receiver", true);
        settings.setValue("demo/sensors", 2);
    }
    auto gui = startProgram(false);
    MainWidget* main = gui->mainWidget();
    menuAction(*gui, "Record Dataset")->trigger();
    RecordingWindow* window = main->recordingWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->link() && window->link()->isConnected(), 30000);
    window->recordButton()->click();
    window->pauseButton()->click(); // Detect
    // Only one row is started here, and it must hold at least three entries before the file
    // arrives.
    QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= 3; }, 20000));

    // Handed over by a second start while the row is walked: it waits, and
    // the frames keep coming.
    const QString path = writeSample(appDir() + "/handed over.b3d", "Handed over");
    gui->openFile(path);
    QCOMPARE(main->controller()->count(), 0);
    // The recording window names the waiting file in its notice.
    QVERIFY(window->noticeLabel()->text().contains("handed over.b3d"));
    const size_t before = window->rowBuffer()[0].size();
    // Six more entries show that recording goes on while the file waits.
    QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= before + 6; }, 20000));
    QCOMPARE(main->controller()->count(), 0);

    // Once the walk is stored and its window closed, the file opens.
    window->pauseButton()->click();
    dialogs().answerExec([](QObject* dialog) {
        qobject_cast<NameWidget*>(dialog)->okButton()->click();
        return 0;
    });
    window->recordButton()->click(); // Stop
    // QTRY_COMPARE waits because the file opens only after the recording window closes. The walk
    // is stored first and the handed-over file second, and the file is the one selected.
    QTRY_COMPARE(main->controller()->count(), 2);
    QCOMPARE(main->controller()->dataSetAt(0)->name, QString("Dataset_1"));
    QCOMPARE(main->controller()->dataSetAt(1)->name, QString("Handed over"));
    QCOMPARE(main->selectedId(), main->controller()->dataSetAt(1)->id);
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
