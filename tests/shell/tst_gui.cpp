/*
 * Qt Test cases for the main window class GUI. Each test builds a window, usually through makeGui,
 * and drives it through its menus, tool bars, colormap buttons, language choice, help, GPS search
 * and dataset controller. It then checks what is on screen, what is stored in the settings file
 * and which files exist. Settings are prepared by writing the INI file before the window is built.
 * Answers to the window's dialogs are queued on dialogs() before the action that asks, and
 * dialogs().calls() is read afterwards. GPS tests use pseudo-terminals as serial lines, and each
 * _data slot feeds rows to the slot of the same name through QFETCH.
 */
#include "NmeaSentences.h"
#include "PseudoTerminal.h"
#include "ScratchMount.h"
#include "ShellFixtures.h"
#include "TestBase.h"
#include "WebEngineTestMain.h"
#include "common/AppDirectory.h"
#include "common/Settings.h"
#include "common/WidgetDialogs.h"
#include "datasets/DataSetController.h"
#include "gps/COMPort.h"
#include "shell/GUI.h"
#include "shell/HelpWindow.h"
#include "shell/MainWidget.h"
#include "survey/ui/AnomalyPanel.h"
#include "terrain/images/Simplified2DView.h"
#include "terrain/mesh/Colormap.h"
#include "terrain/view3d/GLWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidgetAction>

#include <pty.h>
#include <unistd.h>

using namespace ShellFixtures;

// Qt Test runs each private slot as a test, in declaration order, and runs it once per row of its
// _data slot. The helpers in the private section are not slots, so they are never run as tests.
class TestGUI : public TestBase
{
    Q_OBJECT

private slots:
    void menusHaveTheirEntriesAndShortcuts();
    void toolBarIconsFollowButtonScale_data();
    void toolBarIconsFollowButtonScale();
    void buttonScaleFromTheFileIsBounded();
    void storedColormapIsAppliedAtStart_data();
    void storedColormapIsAppliedAtStart();
    void colormapButtonsShowAndChooseTheirRamp();
    void languageMenuListsLanguageFiles();
    void restartOpensWhatWasOpen();
    void languageBringsQtTextsAndDirection_data();
    void languageBringsQtTextsAndDirection();
    void helpOpensThePageOfTheLanguage_data();
    void helpOpensThePageOfTheLanguage();
    void aboutGivesTheVersion();
    void loadFileRemembersTheFolder();
    void cancelledLoadChangesNothing();
    void optionsAreAppliedWhateverTheAnswer();
    void liveSoundSwitchIsStoredAtOnce();
    void gpsSearchStartsAndStops();
    void gpsDeviceThatFailsIsShown_data();
    void gpsDeviceThatFailsIsShown();
    void restartedGpsSearchReadsTheReceiverAfresh();
    void silentGpsReceiverIsNamedInTheStatusBar();
    void savingConfirmsInTheStatusBar();
    void viewActionsWaitForAShownDataset();
    void mapActionFollowsPositions();
    void positionUnderTheMouseInTheStatusBar();
    void namesAreShownAsPlainText();
    void quitAsksOnlyWithUnsavedDatasets_data();
    void quitAsksOnlyWithUnsavedDatasets();
    void closeRemovesOnlyBackupsThisRunMadeObsolete_data();
    void closeRemovesOnlyBackupsThisRunMadeObsolete();
    void closeWithUnsavedDatasetsAsks_data();
    void closeWithUnsavedDatasetsAsks();

private:
    std::unique_ptr<GUI> makeGui(bool firstInstance = false);
    void setSetting(const QString& key, const QVariant& value);
    QAction* findAction(QMenu* menu, const QString& text);
};

// Returns the window already shown and exposed, so visibility, geometry and key checks mean
// something. It uses qFatal instead of QVERIFY because the QVERIFY macros return void and cannot
// be used in a function that returns a value.
std::unique_ptr<GUI> TestGUI::makeGui(bool firstInstance)
{
    // Without the application object the window only announces its end.
    auto gui = std::make_unique<GUI>(nullptr, "en", firstInstance);
    gui->show();
    if (!QTest::qWaitForWindowExposed(gui.get()))
        qFatal("main window not exposed");
    return gui;
}

void TestGUI::setSetting(const QString& key, const QVariant& value)
{
    // The temporary QSettings is destroyed at the end of the statement, and its destructor writes
    // the key to disk. A window built afterwards therefore reads the new value.
    QSettings(AppDirectory::settingsFile(), QSettings::IniFormat).setValue(key, value);
}

// Matches the exact action text and returns the first match in menu order. Returns nullptr when
// nothing matches, which callers either verify or rely on not happening.
QAction* TestGUI::findAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void TestGUI::menusHaveTheirEntriesAndShortcuts()
{
    auto gui = makeGui();
    QStringList menus;
    for (QAction* action : gui->menuBar()->actions())
        menus << action->text();
    // Later lines take the File, Edit and Help menus by index 0, 1 and 2, so this order has to
    // hold.
    QCOMPARE(menus, (QStringList{"File", "Edit", "Help"}));

    // The platform's standard keys where there are ones; the keys the
    // program had before stay beside them.
    const QList<QPair<QString, QString>> expected{
        {"Record Dataset", "Ctrl+R"}, {"Load Dataset", "Ctrl+O, Ctrl+L"},
        {"Save Dataset", "Ctrl+S"},   {"Save 3D View as Image File", "Ctrl+I"},
        {"Quit", "Ctrl+Q, Alt+Q"},    {"Options", "Ctrl+Shift+O"},
        {"Print 3D View", "Ctrl+P"},  {"Help", "F1"}};
    QMenu* file = gui->menuBar()->actions().at(0)->menu();
    QMenu* edit = gui->menuBar()->actions().at(1)->menu();
    QMenu* help = gui->menuBar()->actions().at(2)->menu();
    // Each expected entry is searched in File, then Edit, then Help, and the first hit wins. The
    // keys are joined in the order shortcuts() gives them, so "Ctrl+O, Ctrl+L" also says that the
    // standard key comes first.
    for (const auto& entry : expected) {
        QAction* action = nullptr;
        for (QMenu* menu : {file, edit, help})
            if (!action)
                action = findAction(menu, entry.first);
        QVERIFY2(action, qPrintable(entry.first));
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString();
        QCOMPARE(keys.join(", "), entry.second);
    }
    // shortcut() returns the first of shortcuts(), so these three lines prove that the platform's
    // standard key is the primary one.
    QCOMPARE(findAction(file, "Load Dataset")->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(findAction(file, "Save Dataset")->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(findAction(file, "Quit")->shortcut(), QKeySequence(QKeySequence::Quit));
    // No key does two things.
    QMap<QString, QString> used;
    for (QMenu* menu : {file, edit, help})
        for (QAction* action : menu->actions())
            for (const QKeySequence& key : action->shortcuts()) {
                QVERIFY2(!used.contains(key.toString()),
                         qPrintable(key.toString() + ": " + used.value(key.toString()) + " and " +
                                    action->text()));
                used.insert(key.toString(), action->text());
            }
    QVERIFY(!findAction(file, "Load Dataset")->icon().isNull());
    // The language submenu is expected as the last entry of the Edit menu.
    QCOMPARE(edit->actions().last()->menu(), gui->languageMenu());
    QCOMPARE(file->font().pointSize(), 15);
    QCOMPARE(gui->menuBar()->font().pointSize(), 15);
}

void TestGUI::toolBarIconsFollowButtonScale_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("icon");
    // Icons are 32 pixels per scale step: 2 gives 64 and 1 gives 32. No stored value gives 96,
    // which the write-back check below reads as scale 3.
    QTest::newRow("default") << QVariant() << 96;
    QTest::newRow("2") << QVariant(2) << 64;
    QTest::newRow("1") << QVariant(1) << 32;
}

void TestGUI::buttonScaleFromTheFileIsBounded()
{
    // 1000 would ask for icons of 32 000 pixels and a font of 1011 points.
    setSetting("view/buttonscale", 1000);
    auto gui = makeGui();
    // The icon width may not exceed kMaxButtonScale steps of 32 pixels.
    QVERIFY(gui->mainToolBar()->iconSize().width() <= Settings::kMaxButtonScale * 32);
    // sync() pushes the window's own settings object to disk before a separate QSettings reads the
    // file. The clamped value, not 1000, is expected there.
    gui->settings()->sync();
    QCOMPARE(QSettings(AppDirectory::settingsFile(), QSettings::IniFormat)
                 .value("view/buttonscale")
                 .toInt(),
             Settings::kMaxButtonScale);
}

void TestGUI::toolBarIconsFollowButtonScale()
{
    QFETCH(QVariant, stored);
    QFETCH(int, icon);
    // Only rows with a value write the key. The default row leaves it out, which tests the
    // fallback.
    if (stored.isValid())
        setSetting("view/buttonscale", stored);
    auto gui = makeGui();
    // Narrower screens than the test screen get smaller icons so that both
    // bars fit.
    if (QGuiApplication::primaryScreen()->availableGeometry().width() >= 1920)
        QCOMPARE(gui->mainToolBar()->iconSize(), QSize(icon, icon));
    // This bound holds on every screen, including those where the exact comparison above is
    // skipped.
    QVERIFY(gui->mainToolBar()->iconSize().width() <= icon);
    QCOMPARE(gui->colormapToolBar()->iconSize(), gui->mainToolBar()->iconSize());
    // The minimum height is 64 pixels even in the row with 32-pixel icons.
    QCOMPARE(gui->mainToolBar()->minimumHeight(), 64);
    // The value read is written back, so the key is in the file afterwards.
    gui->settings()->sync();
    QCOMPARE(QSettings(AppDirectory::settingsFile(), QSettings::IniFormat)
                 .value("view/buttonscale")
                 .toInt(),
             icon / 32);
    QStringList texts;
    // Separators and actions without text are left out, so the list names only the labelled
    // buttons, in tool bar order.
    for (QAction* action : gui->mainToolBar()->actions())
        if (!action->isSeparator() && !action->text().isEmpty())
            texts << action->text();
    QCOMPARE(texts, (QStringList{"Load Dataset", "Record Dataset", "Print 3D View",
                                 "Save 3D View as Image File", "Live Sound", "GPS",
                                 "Show Position Data in Browser", "Options", "Depth Scale"}));
    // A button that the menus also offer carries the menu's words; every
    // button explains itself.
    QStringList menuTexts;
    for (QAction* menu : gui->menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            menuTexts << action->text();
    for (const char* text : {"Load Dataset", "Record Dataset", "Print 3D View",
                             "Save 3D View as Image File", "Options"})
        QVERIFY2(menuTexts.contains(text), qPrintable(text));
    // Both tool bars are checked, and widget actions and separators are skipped. A tooltip must be
    // more than five characters longer than its text; for "GPS" (3 characters) that means at least
    // 9.
    for (QAction* action : gui->mainToolBar()->actions() + gui->colormapToolBar()->actions())
        if (!action->isSeparator() && !qobject_cast<QWidgetAction*>(action))
            QVERIFY2(action->toolTip().size() > action->text().size() + 5,
                     qPrintable(action->toolTip()));
    QVERIFY(gui->findChild<QToolButton*>("LiveSoundButton"));
    // Every button is on screen in a window that fills the screen: none went
    // into the tool bar's overflow.
    gui->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    QTest::qWait(100);
    for (QAction* action : gui->mainToolBar()->actions())
        if (!action->isSeparator())
            QVERIFY(gui->mainToolBar()->widgetForAction(action)->isVisible());
}

void TestGUI::storedColormapIsAppliedAtStart_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("applied");
    QTest::newRow("absent") << QVariant() << 1;
    QTest::newRow("3") << QVariant(3) << 3;
    // Four colormaps exist (0 to 3), so a stored 7 is out of range and the test expects 0 instead.
    // Absent gives 1.
    QTest::newRow("7") << QVariant(7) << 0;
}

void TestGUI::storedColormapIsAppliedAtStart()
{
    QFETCH(QVariant, stored);
    QFETCH(int, applied);
    if (stored.isValid())
        setSetting("view/colormap", stored);
    auto gui = makeGui();
    QCOMPARE(gui->mainWidget()->colormap(), applied);
    // The applied value is also what the settings hold afterwards, so an out-of-range stored value
    // is replaced.
    QCOMPARE(gui->settings()->value("view/colormap").toInt(), applied);
    // Only the active colormap's button is pressed in.
    for (int type = 0; type < 4; ++type)
        QCOMPARE(gui->colormapActions()[size_t(type)]->isChecked(), type == applied);
}

void TestGUI::colormapButtonsShowAndChooseTheirRamp()
{
    // Scale 2 gives 64-pixel icons, the size the pixmaps below are requested at.
    setSetting("view/buttonscale", 2);
    auto gui = makeGui();
    QCOMPARE(int(gui->colormapActions().size()), 4);
    for (int type = 0; type < 4; ++type) {
        QAction* action = gui->colormapActions()[size_t(type)];
        const QImage image = action->icon().pixmap(64, 64).toImage();
        QCOMPARE(image.size(), QSize(64, 64));
        // Two pixels in different columns and rows are compared with the fixtures' colormapRgb for
        // the same type. A ramp of the wrong type or orientation fails here.
        QCOMPARE(QColor(image.pixel(0, 10)).rgb(), colormapRgb(0, 0, 64, type));
        QCOMPARE(QColor(image.pixel(40, 63)).rgb(), colormapRgb(40, 0, 64, type));
        action->trigger();
        QCOMPARE(gui->mainWidget()->colormap(), type);
        QCOMPARE(gui->settings()->value("view/colormap").toInt(), type);
        // A second press keeps it chosen and pressed in.
        action->trigger();
        for (int other = 0; other < 4; ++other)
            QCOMPARE(gui->colormapActions()[size_t(other)]->isChecked(), other == type);
    }
}

void TestGUI::languageMenuListsLanguageFiles()
{
    QDir(appDir()).mkpath("res/languages");
    // Empty files are enough. Only the two language_*.qm names should become entries, and de.png
    // and notes.txt should be ignored.
    for (const char* name : {"language_tr.qm", "language_de.qm", "de.png", "notes.txt"}) {
        QFile file(appDir() + "/res/languages/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto gui = makeGui();
    QStringList texts, codes;
    for (QAction* action : gui->languageMenu()->actions()) {
        texts << action->text();
        codes << action->data().toString();
        QVERIFY(action->isCheckable());
        // The running language is the checked one; English has no file here.
        QVERIFY(!action->isChecked());
    }
    // The codes come out as de, tr although tr was created first, so the order does not follow
    // creation. Each language is shown by its own name.
    QCOMPARE(codes, (QStringList{"de", "tr"}));
    QCOMPARE(texts, (QStringList{"Deutsch", QString::fromUtf8("Türkçe")}));
    QCOMPARE(gui->languageMenu()->font().pointSize(), 15);

    // The choice is stored; a restart is offered, and No keeps the program running.
    QSignalSpy exits(gui.get(), &GUI::exitRequested);
    // The answer is queued before the trigger that asks the question. first() is the de entry and
    // last() is tr.
    dialogs().answerQuestion(Dialogs::No, "Restart");
    gui->languageMenu()->actions().first()->trigger();
    // The running program keeps its language until the next start.
    QCOMPARE(gui->language(), QString("en"));
    QCOMPARE(gui->settings()->value("app/language").toString(), QString("de"));
    QCOMPARE(dialogs().calls().last().text,
             QString("You have to restart the application for the changes to take effect.\n\n"
                     "Restart now?"));
    QCOMPARE(exits.count(), 0);
    QVERIFY(!gui->restartRequested());
    // Texts on screen stay as they are until the next start.
    QCOMPARE(gui->menuBar()->actions().at(0)->text(), QString("File"));

    // Yes ends the program for a new start.
    dialogs().answerQuestion(Dialogs::Yes, "Restart");
    // Choosing tr with Yes emits exitRequested once and marks the window for a restart.
    gui->languageMenu()->actions().last()->trigger();
    QCOMPARE(exits.count(), 1);
    QVERIFY(gui->restartRequested());

    // With an unsaved dataset saving is offered first; No restarts nothing.
    GUI busy(nullptr, "en", false);
    const int unsaved =
        addToController(*busy.mainWidget()->controller(), sampleDataSet("a", 1, 3, 4), false)->id;
    dialogs().answerQuestion(Dialogs::No, "Restart");
    busy.languageMenu()->actions().first()->trigger();
    QVERIFY(dialogs().calls().last().text.contains("Save them now and restart?"));
    QVERIFY(!busy.restartRequested());
    // A save that is cancelled restarts nothing either.
    dialogs().answerQuestion(Dialogs::Yes, "Restart");
    // An empty path from the save dialog means the save was cancelled. An Information message is
    // expected to say so.
    dialogs().answerSaveFile(QString());
    dialogs().expectMessage(Dialogs::Severity::Information, "Information");
    busy.languageMenu()->actions().first()->trigger();
    QVERIFY(dialogs().calls().last().text.contains("Save your datasets first"));
    QVERIFY(!busy.restartRequested());
    // Saved, it restarts, and the next start opens the file again.
    dialogs().answerQuestion(Dialogs::Yes, "Restart");
    dialogs().answerSaveFile(appDir() + "/a.b3d");
    busy.languageMenu()->actions().first()->trigger();
    QVERIFY(busy.mainWidget()->controller()->dataSetById(unsaved)->saved);
    QVERIFY(busy.restartRequested());
    // The saved path is recorded under session/files for the next start to open.
    QCOMPARE(busy.settings()->value("session/files").toStringList(),
             QStringList{appDir() + "/a.b3d"});

    // Built with the tr code, exactly that entry must be the checked one.
    GUI turkish(nullptr, "tr", false);
    QStringList checked;
    for (QAction* action : turkish.languageMenu()->actions())
        if (action->isChecked())
            checked << action->data().toString();
    QCOMPARE(checked, QStringList{"tr"});
}

void TestGUI::restartOpensWhatWasOpen()
{
    QDir(appDir()).mkpath("res/languages");
    // A language file is needed so the menu has an entry to trigger the restart with.
    QFile language(appDir() + "/res/languages/language_de.qm");
    QVERIFY(language.open(QIODevice::WriteOnly));
    language.close();
    QStringList files;
    {
        // This window lives only inside the block. It is destroyed before the second one is built,
        // so the second sees only what the first stored.
        auto gui = makeGui();
        for (const char* name : {"north", "south", "east"}) {
            files << writeSample(appDir() + "/" + name + ".b3d", name, 3);
            gui->openFile(files.last());
            QVERIFY(waitForTerrain(*gui->mainWidget()));
        }
        // Erased before the restart: not opened again.
        DataSetController* controller = gui->mainWidget()->controller();
        // Index 2 is "east". Once erased, it must not come back after the restart.
        controller->eraseDataSet(controller->dataSetAt(2)->id);
        DataSet* south = controller->dataSetAt(1);
        gui->mainWidget()->setSelectedDataSet(south->id);
        QVERIFY(waitForTerrain(*gui->mainWidget()));
        // View state set on south: sensor index, x rotation and scale position. All three must
        // survive the restart.
        south->currentSensor = 1;
        south->xRot = 1234;
        south->scalePos = 321;
        dialogs().answerQuestion(Dialogs::Yes, "Restart");
        gui->languageMenu()->actions().first()->trigger();
        QVERIFY(gui->restartRequested());
    }

    auto gui = makeGui();
    // reopen() loads the remembered files. Loading is waited for for up to 60 s until both are
    // present.
    gui->reopen();
    DataSetController* controller = gui->mainWidget()->controller();
    QTRY_COMPARE_WITH_TIMEOUT(controller->count(), 2, 60000);
    QVERIFY(waitForTerrain(*gui->mainWidget()));
    QCOMPARE(controller->filePath(controller->dataSetAt(0)->id), files[0]);
    QCOMPARE(controller->filePath(controller->dataSetAt(1)->id), files[1]);
    const DataSet* south = controller->dataSetAt(1);
    QCOMPARE(gui->mainWidget()->selectedId(), south->id);
    QVERIFY(gui->mainWidget()->showsDataSet());
    QCOMPARE(south->currentSensor, 1);
    QCOMPARE(south->scalePos, 321);
    // The stored sensor index 1 is shown as "Sensor 2" in the title.
    QCOMPARE(gui->mainWidget()->title(), QString("south - Sensor 2"));
    QCOMPARE(int(gui->mainWidget()->glWindow()->xRotation()), 1234);
    // Only once.
    QVERIFY(!gui->settings()->contains("session/files"));
}

void TestGUI::languageBringsQtTextsAndDirection_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<int>("direction");
    QTest::newRow("de") << "de"
                        << "Abbrechen" << int(Qt::LeftToRight);
    // fa is the only right-to-left row, so it is the one that checks the direction change.
    QTest::newRow("fa") << "fa" << QString::fromUtf8("انصراف") << int(Qt::RightToLeft);
    QTest::newRow("tr") << "tr" << QString::fromUtf8("İptal") << int(Qt::LeftToRight);
    QTest::newRow("en") << "en"
                        << "Cancel" << int(Qt::LeftToRight);
}

void TestGUI::languageBringsQtTextsAndDirection()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(int, direction);
    const QString qtFile =
        QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qtbase_" + code + ".qm";
    // A missing Qt translation file fails the row with an install hint instead of passing with
    // English texts.
    if (code != "en" && !QFile::exists(qtFile))
        QFAIL(qPrintable(qtFile + " is missing: install the Debian package qttranslations5-l10n"));
    // The layout direction is application-wide. Resetting it on every exit keeps the fa row from
    // making later tests right-to-left.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    GUI gui(nullptr, code, false);
    // The standard buttons of Qt's own dialogs speak the language.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QVERIFY2(buttons.button(QDialogButtonBox::Cancel)->text().contains(cancel),
             qPrintable(buttons.button(QDialogButtonBox::Cancel)->text()));
    QCOMPARE(int(QGuiApplication::layoutDirection()), direction);
    QCOMPARE(int(gui.layoutDirection()), direction);
}

void TestGUI::helpOpensThePageOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::newRow("de") << "de"
                        << "res/help/de/index.html";
    // No res/help/fr folder is created, so the English page is expected.
    QTest::newRow("fr has no help") << "fr"
                                    << "res/help/en/index.html";
}

void TestGUI::helpOpensThePageOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    // Only de and en pages exist. Each one's heading names its folder, so the loaded text shows
    // which page was opened.
    for (const char* code : {"de", "en"}) {
        const QString folder = QString("res/help/%1").arg(code);
        QDir(appDir()).mkpath(folder);
        QFile file(appDir() + "/" + folder + "/index.html");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString("<html><body><h1>Manual %1</h1></body></html>").arg(code).toUtf8());
    }
    GUI gui(nullptr, language, false);
    // F1 and the menu entry lead to the same place.
    QMenu* helpMenu = gui.menuBar()->actions().at(2)->menu();
    QAction* helpAction = findAction(helpMenu, "Help");
    QVERIFY(helpAction);
    // F1, as checked in menusHaveTheirEntriesAndShortcuts, is this standard HelpContents key.
    QCOMPARE(helpAction->shortcut(), QKeySequence(QKeySequence::HelpContents));
    helpAction->trigger();

    // Shown by the program itself, whether or not a browser is installed.
    HelpWindow* window = gui.helpWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Bramelin3D Help"));
    QCOMPARE(window->view()->url(), QUrl::fromLocalFile(appDir() + "/" + page));
    // section('/', 2, 2) takes the language folder from the page path. "res/help/de/index.html"
    // gives "de", so the page must show "Manual de".
    const QString expected = "Manual " + page.section('/', 2, 2);
    // The web page loads asynchronously, so its text is polled for up to 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(webPageText(window->view()->page()).contains(expected), 30000);
    QVERIFY(window->geometry().width() <=
            QGuiApplication::primaryScreen()->availableGeometry().width());

    // A second call shows the same window.
    gui.help();
    // Calling help() again returns the same window object instead of creating another.
    QCOMPARE(gui.helpWindow(), window);

    // Esc closes it, also while the page has the focus, and so does the
    // platform's Close key.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Esc is sent to the view's focus proxy when there is one, so the case where the page holds
    // the focus is covered.
    QTest::keyClick(window->view()->focusProxy() ? window->view()->focusProxy() : window,
                    Qt::Key_Escape);
    // helpWindow() becomes null after closing, so the window is removed, not just hidden. A later
    // help() has to make a new one.
    QTRY_VERIFY(!gui.helpWindow());
    gui.help();
    QTRY_VERIFY(gui.helpWindow());
    gui.helpWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.helpWindow()));
    QTest::keySequence(gui.helpWindow(), QKeySequence(QKeySequence::Close));
    QTRY_VERIFY(!gui.helpWindow());
}

void TestGUI::aboutGivesTheVersion()
{
    GUI gui(nullptr, "en", false);
    QMenu* helpMenu = gui.menuBar()->actions().at(2)->menu();
    QAction* about = findAction(helpMenu, "About Bramelin3D");
    QVERIFY(about);
    dialogs().expectMessage(Dialogs::Severity::Information, "About Bramelin3D");
    about->trigger();
    // B3D_VERSION is pasted as a string literal. The text must begin with the name, the version
    // and a line break.
    QVERIFY2(dialogs().calls().last().text.startsWith("Bramelin3D " B3D_VERSION "\n"),
             qPrintable(dialogs().calls().last().text));
}

void TestGUI::loadFileRemembersTheFolder()
{
    QDir(appDir()).mkpath("fields");
    const QString path = writeSample(appDir() + "/fields/west.b3d", "west");
    // The stored folder does not exist. It only has to reach the file dialog as its start
    // directory.
    setSetting("app/loadpath", appDir() + "/start");
    auto gui = makeGui();
    dialogs().answerOpenFile(path);
    gui->loadFile();
    QVERIFY(waitForTerrain(*gui->mainWidget()));
    const auto& call = dialogs().calls().last();
    QCOMPARE(call.title, QString("Choose a file to open"));
    // The dialogs() record joins the start folder and the filter with '|'.
    QCOMPARE(call.text, appDir() + "/start|Bramelin Data (*.b3d);;AllFiles (*.*)");
    QCOMPARE(gui->mainWidget()->controller()->count(), 1);
    QCOMPARE(gui->mainWidget()->title(), QString("west - All Sensors"));
    // After loading, the remembered folder is the chosen file's folder, /fields, not the one
    // stored before.
    QCOMPARE(gui->settings()->value("app/loadpath").toString(), appDir() + "/fields");
}

void TestGUI::cancelledLoadChangesNothing()
{
    auto gui = makeGui();
    // An empty answer is a cancelled dialog. Nothing is loaded, and app/loadpath is never written.
    dialogs().answerOpenFile(QString());
    gui->loadFile();
    QVERIFY(waitForTerrain(*gui->mainWidget()));
    QCOMPARE(gui->mainWidget()->controller()->count(), 0);
    QVERIFY(!gui->settings()->contains("app/loadpath"));
}

void TestGUI::optionsAreAppliedWhateverTheAnswer()
{
    auto gui = makeGui();
    QCOMPARE(gui->mainWidget()->colormap(), 1);
    // The callback receives each dialog that is exec'd. Anything without a "colormap" combo box
    // gets 0. For the options dialog it picks index 3 and accepts.
    dialogs().answerExec([](QObject* dialog) {
        auto* options = qobject_cast<QDialog*>(dialog);
        auto* colormaps = options ? options->findChild<QComboBox*>("colormap") : nullptr;
        if (!colormaps)
            return 0;
        colormaps->setCurrentIndex(3);
        options->accept();
        return int(QDialog::Accepted);
    });
    gui->options();
    QCOMPARE(gui->mainWidget()->colormap(), 3);

    // Cancelled: the stored colormap is applied again all the same.
    gui->setJetMap();
    // Storing 2 directly and then rejecting shows that options() applies the stored colormap after
    // the dialog whatever the answer, undoing setJetMap.
    gui->settings()->setValue("view/colormap", 2);
    dialogs().answerExec([](QObject* dialog) {
        if (auto* options = qobject_cast<QDialog*>(dialog))
            options->reject();
        return int(QDialog::Rejected);
    });
    gui->options();
    QCOMPARE(gui->mainWidget()->colormap(), 2);
}

void TestGUI::liveSoundSwitchIsStoredAtOnce()
{
    auto gui = makeGui();
    // A fresh QSettings reads the file each time, so the check proves the window wrote to disk
    // without the test calling sync(). A missing key counts as false.
    const auto stored = [] {
        return QSettings(AppDirectory::settingsFile(), QSettings::IniFormat)
            .value("record/sound", false)
            .toBool();
    };
    gui->soundAction()->trigger();
    QVERIFY(stored());
    gui->soundAction()->trigger();
    QVERIFY(!stored());
}

void TestGUI::gpsSearchStartsAndStops()
{
    // A silent serial line: the port opens, no position comes.
    int master = -1, slave = -1;
    char name[128] = {};
    // openpty writes the slave's device path into name. The window is pointed at that path.
    QVERIFY(openpty(&master, &slave, name, nullptr, nullptr) == 0);
    // The guard closes both descriptors on every way out, including a QVERIFY that returns early.
    const auto closeLine = qScopeGuard([&] {
        ::close(master);
        ::close(slave);
    });
    setSetting("GPS/device", QString::fromLocal8Bit(name));
    auto gui = makeGui();
    QToolButton* button =
        qobject_cast<QToolButton*>(gui->mainToolBar()->widgetForAction(gui->gpsAction()));
    QVERIFY(button);
    gui->gpsAction()->trigger();
    QVERIFY(gui->gpsSearching());
    QCOMPARE(gui->settings()->value("GPS/port").toInt(), 3);
    // The log must contain exactly one line matching the port that was opened.
    QCOMPARE(countLogLines(QRegularExpression("Open Port: +3")), 1);
    // The animation presses the button while it searches.
    QTRY_VERIFY(button->isDown());

    const auto image = [](const QIcon& icon) { return icon.pixmap(32, 32).toImage(); };
    // The idle icon is the resource gps1.png. While searching, the action shows a different
    // picture.
    const QImage idle = image(QIcon(":res/images/gps1.png"));
    QVERIFY(image(gui->gpsAction()->icon()) != idle);

    gui->gpsAction()->trigger();
    QVERIFY(!gui->gpsSearching());
    // The wait gives the animation time to stop before the button and icon are checked for the
    // idle state.
    QTest::qWait(200);
    QVERIFY(!button->isDown());
    QCOMPARE(image(gui->gpsAction()->icon()), idle);
}

void TestGUI::gpsDeviceThatFailsIsShown_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "/nonexistent/gps"
                             << "The device does not exist. Is the receiver plugged in?";
    // /dev/null exists but is not a serial line, so the message must give the second reason.
    QTest::newRow("not a serial line") << "/dev/null"
                                       << "not a serial port";
}

void TestGUI::gpsDeviceThatFailsIsShown()
{
    QFETCH(QString, device);
    QFETCH(QString, reason);
    setSetting("GPS/device", device);
    auto gui = makeGui();
    QToolButton* button =
        qobject_cast<QToolButton*>(gui->mainToolBar()->widgetForAction(gui->gpsAction()));
    // The failure is reported as a Warning titled "GPS". QTRY waits because the search ends only
    // after the open fails.
    dialogs().expectMessage(Dialogs::Severity::Warning, "GPS");
    gui->gpsAction()->trigger();
    QTRY_VERIFY(!gui->gpsSearching());
    const QString text = dialogs().calls().last().text;
    // The message names the device, the reason and the menu path where the device is set.
    QVERIFY2(text.contains(device) && text.contains(reason) &&
                 text.contains(QString::fromUtf8("Edit \u203A Options \u203A Devices")),
             qPrintable(text));
    // Back to idle: the next press starts a new search.
    QVERIFY(!button->isDown());
    const auto image = [](const QIcon& icon) { return icon.pixmap(32, 32).toImage(); };
    QCOMPARE(image(gui->gpsAction()->icon()), image(QIcon(":res/images/gps1.png")));
    // After a failure the main widget holds no GPS port.
    QVERIFY(!gui->mainWidget()->gpsPort());
}

// A search stopped and started again takes what the receiver says from then
// on: neither the position held before the stop nor sentences sent while it
// was stopped.
void TestGUI::restartedGpsSearchReadsTheReceiverAfresh()
{
    PseudoTerminal receiver;
    // An empty slave path means no pseudo-terminal could be made.
    QVERIFY(!receiver.slavePath().isEmpty());
    setSetting("GPS/device", receiver.slavePath());
    auto gui = makeGui();
    // Builds a framed GPRMC sentence with the given latitude. The fix status, longitude 01131.000
    // E and the other fields stay the same.
    const auto rmc = [](const char* latitude) {
        return framedSentence(QByteArray("GPRMC,101500,A,") + latitude +
                              ",N,01131.000,E,0.0,0.0,161226,,,A");
    };
    // The receiver talks ten times a second until done() or 20 s.
    const auto talkUntil = [&](const QByteArray& sentence, const std::function<bool()>& done) {
        // 200 rounds of 100 ms give the 20 s limit. A failed write ends the loop early with false.
        for (int i = 0; i < 200; ++i) {
            if (!receiver.write(sentence))
                return false;
            QTest::qWait(100);
            if (done())
                return true;
        }
        return false;
    };

    gui->gpsAction()->trigger();
    // The first search runs until the main widget holds a port.
    QVERIFY(talkUntil(rmc("4800.000"), [&] { return gui->mainWidget()->gpsPort() != nullptr; }));
    gui->gpsAction()->trigger();
    QVERIFY(!gui->gpsSearching());
    // Stopped, while the receiver goes on talking from another place.
    for (int i = 0; i < 20; ++i) {
        // About 2 s of sentences at 4810 arrive while the search is stopped. None of them may
        // count after the restart.
        QVERIFY(receiver.write(rmc("4810.000")));
        QTest::qWait(100);
    }
    gui->gpsAction()->trigger();
    QVERIFY(gui->gpsSearching());
    QSignalSpy positions(gui->gpsPort(), &COMPort::positionReceived);
    // A freshly restarted port starts at (0, 0) and keeps nothing from the first search.
    QCOMPARE(gui->gpsPort()->getPosition(), std::make_pair(0.0, 0.0));
    QVERIFY(talkUntil(rmc("4820.000"), [&] {
        // The fields are degrees and minutes: 4820.000 N is 48 + 20/60 ≈ 48.333, and 01131.000 E
        // is 11 + 31/60 ≈ 11.517.
        return gui->gpsPort()->getPosition() == std::make_pair(48 + 20.0 / 60, 11 + 31.0 / 60);
    }));
    // Every position emitted since the restart must carry the 4820 latitude, so no stale 4800 or
    // 4810 sentence got through.
    for (const QList<QVariant>& position : positions)
        QCOMPARE(position.at(0).toDouble(), 48 + 20.0 / 60);
}

// A receiver that sends nothing is named in the status bar, not left to a
// spinning button; stopping the search clears the text.
void TestGUI::silentGpsReceiverIsNamedInTheStatusBar()
{
    PseudoTerminal receiver;
    QVERIFY(!receiver.slavePath().isEmpty());
    setSetting("GPS/device", receiver.slavePath());
    auto gui = makeGui();
    auto* label = gui->findChild<QLabel*>("gpsStatusLabel");
    QVERIFY(label);
    // Plain text keeps a device path from being read as markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    gui->gpsAction()->trigger();
    // U+2066 and U+2069 isolate the path as left-to-right text, so it keeps its order inside
    // right-to-left translations.
    const QString expected =
        QString("GPS receiver on %1%2%3 sends nothing: is it switched on and connected?")
            .arg(QChar(0x2066), receiver.slavePath(), QChar(0x2069));
    // The label appears only after COMPort::kSilenceMs without data, so the wait allows that plus
    // 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), expected, COMPort::kSilenceMs + 10000);
    gui->gpsAction()->trigger();
    QVERIFY(label->text().isEmpty());
}

void TestGUI::savingConfirmsInTheStatusBar()
{
    auto gui = makeGui();
    DataSetController* controller = gui->mainWidget()->controller();
    const int id = addToController(*controller, sampleDataSet("meadow", 1, 4, 6), false)->id;
    dialogs().answerSaveFile(appDir() + "/meadow.b3d");
    controller->saveDataSetToFile(id);
    // The message quotes the dataset's name and gives the full path it was saved to.
    QCOMPARE(gui->statusBar()->currentMessage(),
             QString("Saved \"meadow\" to %1/meadow.b3d").arg(appDir()));
}

void TestGUI::viewActionsWaitForAShownDataset()
{
    auto gui = makeGui();
    std::vector<QAction*> actions;
    QMenu* file = gui->menuBar()->actions().at(0)->menu();
    QMenu* edit = gui->menuBar()->actions().at(1)->menu();
    for (const char* text : {"Save Dataset", "Save 3D View as Image File"})
        actions.push_back(findAction(file, text));
    actions.push_back(findAction(edit, "Print 3D View"));
    // Adds the two tool bar buttons that act on the shown view, for five actions in all.
    for (QAction* action : gui->mainToolBar()->actions())
        if (action->text() == "Print 3D View" || action->text() == "Save 3D View as Image File")
            actions.push_back(action);
    QCOMPARE(int(actions.size()), 5);
    // Gives one word per action in list order, so a mismatch shows which action is wrong.
    const auto enabled = [&actions] {
        QStringList states;
        for (QAction* action : actions)
            states << (action->isEnabled() ? "on" : "off");
        return states.join(' ');
    };
    QCOMPARE(enabled(), QString("off off off off off"));

    MainWidget* widget = gui->mainWidget();
    DataSetController* controller = widget->controller();
    const int id = addToController(*controller, sampleDataSet("meadow", 1, 4, 6), false)->id;
    widget->setSelectedDataSet(id);
    QVERIFY(waitForTerrain(*widget));
    QCOMPARE(enabled(), QString("on on on on on"));

    // Ctrl+S saves the dataset shown.
    dialogs().answerSaveFile(appDir() + "/meadow.b3d");
    gui->activateWindow();
    // The key sequence reaches the window's shortcuts only while it is active.
    QVERIFY(QTest::qWaitForWindowActive(gui.get()));
    QTest::keySequence(gui.get(), QKeySequence(QKeySequence::Save));
    QTRY_VERIFY(controller->dataSetById(id)->saved);
    QVERIFY(QFile::exists(appDir() + "/meadow.b3d"));

    controller->eraseDataSet(id);
    // Erasing the only shown dataset turns all five actions off again.
    QCOMPARE(enabled(), QString("off off off off off"));
}

void TestGUI::mapActionFollowsPositions()
{
    auto gui = makeGui();
    QToolButton* button =
        qobject_cast<QToolButton*>(gui->mainToolBar()->widgetForAction(gui->mapAction()));
    QVERIFY(button);
    QVERIFY(!gui->mapAction()->isEnabled());
    // With no positions the map action is disabled and its button is shown pressed down.
    QVERIFY(button->isDown());

    DataSet withPositions = sampleDataSet("gps", 1, 4, 6);
    // These four values are given to the dataset and must come back unchanged from mapPositions().
    const std::vector<float> positions{48.1173f, 11.5167f, 48.1180f, 11.5170f};
    withPositions.setPositions(positions);
    DataSetController* controller = gui->mainWidget()->controller();
    const int withId = addToController(*controller, withPositions, true)->id;
    const int withoutId = addToController(*controller, sampleDataSet("plain", 1, 4, 6), true)->id;

    gui->mainWidget()->setSelectedDataSet(withId);
    QVERIFY(waitForTerrain(*gui->mainWidget()));
    QVERIFY(gui->mapAction()->isEnabled());
    QVERIFY(!button->isDown());
    QCOMPARE(gui->mapPositions(), positions);

    gui->mainWidget()->setSelectedDataSet(withoutId);
    QVERIFY(waitForTerrain(*gui->mainWidget()));
    QVERIFY(!gui->mapAction()->isEnabled());
    QVERIFY(button->isDown());
    // Switching to a dataset without positions disables the action, but mapPositions() still holds
    // the last ones.
    QCOMPARE(gui->mapPositions(), positions);
}

// A name that Qt would lay out as rich text: a table wider than any screen
// (the window grew until painting failed) and a picture read from /dev/zero.
void TestGUI::namesAreShownAsPlainText()
{
    const QString name = "<table width=\"30000\"><tr><td>Acker</td></tr></table>"
                         "<img src=\"/dev/zero\">";
    auto gui = makeGui();
    const int id =
        addToController(*gui->mainWidget()->controller(), sampleDataSet(name, 2, 8, 30), false)->id;
    gui->mainWidget()->setSelectedDataSet(id);
    QVERIFY(waitForTerrain(*gui->mainWidget()));
    // The anomaly panel's summary exists only after its work ends, and it is one of the places the
    // name is counted.
    QTRY_VERIFY(!gui->anomalyPanel()->isBusy());
    // Opens the 2D view as well, so its window's labels are searched too.
    gui->mainWidget()->simplified2DView();
    int showingName = 0;
    // Searches every top-level window. Any label whose text contains the raw tag must be plain
    // text.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->text().contains("<table")) {
                ++showingName;
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            }
    // The title, the list entry, the anomaly panel's summary.
    QVERIFY2(showingName >= 3, qPrintable(QString::number(showingName)));
    // Tooltips are rich text whenever they look like markup: the name's
    // own tags must come escaped.
    int tipsWithName = 0;
    // Every widget whose tooltip mentions the name must carry the tag escaped as &lt;table and
    // never raw.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QWidget* widget : window->findChildren<QWidget*>())
            if (widget->toolTip().contains("Acker")) {
                ++tipsWithName;
                QVERIFY2(!widget->toolTip().contains("<table"), qPrintable(widget->toolTip()));
                QVERIFY(widget->toolTip().contains("&lt;table"));
            }
    QVERIFY(tipsWithName >= 1);
    QVERIFY(gui->width() <= QGuiApplication::primaryScreen()->availableGeometry().width());

    // Message boxes show the name as it is too.
    Qt::TextFormat format = Qt::AutoText;
    // A zero-delay timer runs once the modal box's event loop is running. It records the box's
    // format and accepts it so that message() returns.
    QTimer::singleShot(0, [&format] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            format = box->textFormat();
            box->accept();
        }
    });
    // Built directly, WidgetDialogs shows a real message box instead of going through dialogs().
    WidgetDialogs().message(Dialogs::Severity::Warning, "Name", name, gui.get());
    QCOMPARE(format, Qt::PlainText);
}

void TestGUI::positionUnderTheMouseInTheStatusBar()
{
    auto gui = makeGui();
    auto* label = gui->findChild<QLabel*>("positionLabel");
    QVERIFY(label);
    const int id =
        addToController(*gui->mainWidget()->controller(), sampleDataSet("field", 2, 6, 30), true)
            ->id;
    gui->mainWidget()->setSelectedDataSet(id);
    QVERIFY(waitForTerrain(*gui->mainWidget()));
    gui->mainWidget()->simplified2DView();
    QCOMPARE(int(gui->mainWidget()->dataSetWindows().size()), 1);
    auto* view = qobject_cast<Simplified2DView*>(gui->mainWidget()->dataSetWindows().front());
    QVERIFY(view);
    // sendEvent delivers the move at once, so the label can be checked right after.
    auto moveTo = [view](const QPoint& p) {
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    };

    // The center of the picture lies on the data, where the label shows the position text.
    moveTo(view->pictureRect().center());
    QVERIFY2(label->text().startsWith("Across "), qPrintable(label->text()));
    // A confirmation posted to the status bar leaves the position in place.
    gui->statusBar()->showMessage("Saved field");
    QVERIFY(label->text().startsWith("Across "));
    QVERIFY(label->isVisible());
    // A point outside the picture clears the label but leaves the status message in place.
    moveTo(QPoint(1, 1));
    QCOMPARE(label->text(), QString());
    QCOMPARE(gui->statusBar()->currentMessage(), QString("Saved field"));
}

void TestGUI::quitAsksOnlyWithUnsavedDatasets_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    // NoButton marks the row where no question is expected.
    QTest::newRow("all saved") << false << int(Dialogs::NoButton) << true;
    QTest::newRow("unsaved, yes") << true << int(Dialogs::Yes) << true;
    QTest::newRow("unsaved, no") << true << int(Dialogs::No) << false;
}

void TestGUI::quitAsksOnlyWithUnsavedDatasets()
{
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    // A file in the backup folder that this run did not make. Quitting must leave it alone.
    QFile stray(AppDirectory::backupDir() + "stray.b3d");
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    auto gui = makeGui();
    addToController(*gui->mainWidget()->controller(), sampleDataSet("a", 1, 3, 4), !unsaved);
    if (unsaved)
        dialogs().answerQuestion(Dialogs::Button(answer), "Exit Application");

    QSignalSpy exits(gui.get(), &GUI::exitRequested);
    gui->quit();
    QCOMPARE(exits.count(), ends ? 1 : 0);
    if (ends)
        QCOMPARE(exits.first().first().toInt(), 0);
    if (unsaved)
        QCOMPARE(dialogs().calls().last().text,
                 QString("You still have unsaved datasets.\nDo you really want to quit?"));
    // quit() only emits exitRequested. The window stays shown in every row.
    QVERIFY(gui->isVisible());
    // Quitting never touches the backup folder.
    QVERIFY(stray.exists());
}

void TestGUI::closeRemovesOnlyBackupsThisRunMadeObsolete_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("window closed") << false;
    QTest::newRow("File > Quit") << true;
}

void TestGUI::closeRemovesOnlyBackupsThisRunMadeObsolete()
{
    QFETCH(bool, quit);
    // A file of the user's and a backup declined at start-up.
    QFile stray(AppDirectory::backupDir() + "stray.b3d");
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    // Written before the window starts, this is the backup the existing comment calls declined.
    const QString declined = writeBackup(sampleDataSet("declined", 1, 5));
    QVERIFY(!declined.isEmpty());

    auto gui = makeGui();
    DataSetController* controller = gui->mainWidget()->controller();
    addToController(*controller, sampleDataSet("a", 1, 3, 4), false);
    // As closeWithUnsavedDatasetsAsks shows, this call leaves one file in the backup folder. Its
    // path is kept as the one the later save makes obsolete.
    controller->saveDataSetToFile(0, false);
    const QString obsolete = controller->backupPath(0);
    {
        // Saved while its backup cannot be removed.
        const ScratchMount readOnly(ScratchMount::Kind::ReadOnly, AppDirectory::backupDir());
        QVERIFY2(readOnly.ok(), qPrintable(readOnly.error()));
        dialogs().answerSaveFile(appDir() + "/a.b3d");
        controller->saveDataSetToFile(0);
    }
    // The file save succeeded, but the backup it made obsolete is still there.
    QVERIFY(QFile::exists(obsolete));

    QSignalSpy exits(gui.get(), &GUI::exitRequested);
    if (quit)
        gui->quit();
    else
        QVERIFY(gui->close());
    // Both rows end the program once without asking, because the dataset is saved.
    QCOMPARE(exits.count(), 1);
    QCOMPARE(dialogs().calls().size(), 1); // the save dialog only
    // Closing removes the obsolete backup now that the folder is writable again. The stray file
    // and the declined backup stay.
    QVERIFY(!QFile::exists(obsolete));
    QVERIFY(stray.exists());
    QVERIFY(QFile::exists(declined));
}

void TestGUI::closeWithUnsavedDatasetsAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(Dialogs::Yes);
    QTest::newRow("no") << int(Dialogs::No);
}

void TestGUI::closeWithUnsavedDatasetsAsks()
{
    QFETCH(int, answer);
    auto gui = makeGui();
    addToController(*gui->mainWidget()->controller(), sampleDataSet("a", 1, 3, 4), false);
    gui->mainWidget()->controller()->saveDataSetToFile(0, false);
    // Exactly one backup exists before the close, and the list is kept to compare with afterwards.
    const QStringList backups = QDir(AppDirectory::backupDir()).entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);

    dialogs().answerQuestion(Dialogs::Button(answer), "Exit Application");
    QSignalSpy exits(gui.get(), &GUI::exitRequested);
    // close() succeeds only with Yes. With No the window stays visible and no exit is requested.
    QCOMPARE(gui->close(), answer == Dialogs::Yes);
    QCOMPARE(exits.count(), answer == Dialogs::Yes ? 1 : 0);
    QCOMPARE(gui->isVisible(), answer == Dialogs::No);
    // The backups are kept for the next start either way.
    QCOMPARE(QDir(AppDirectory::backupDir()).entryList(QDir::Files), backups);
}

// Expands to the test program's main for this class. The moc file is included because the Q_OBJECT
// class is defined in this .cpp file.
B3D_WEBENGINE_TEST_MAIN(TestGUI)
#include "tst_gui.moc"
