/*
 * Builds the main window around MainWidget: menus, two toolbars sharing the top row, three dock
 * panels for anomalies, site and row quality, labels in the status bar, and the GPS search. Most
 * actions forward to MainWidget or its dataset controller, while this window keeps the settings in
 * step (language, colormap, sound, load folder, GPS port, button scale). The GPS port runs on a
 * QThread started by searchGPS. A QMovie animates the GPS button and, on each frame, asks the port
 * for a fix, handing the port to MainWidget once one arrives. Quit, window close and the restart
 * after a language change each end through endApplication.
 */
#include "shell/GUI.h"

#include "common/AppDirectory.h"
#include "common/Dialogs.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "datasets/DataSetController.h"
#include "datasets/OpenSession.h"
#include "gps/COMPort.h"
#include "gps/MapPage.h"
#include "gps/MapView.h"
#include "gps/MapWindow.h"
#include "shell/HelpWindow.h"
#include "shell/MainWidget.h"
#include "shell/OptionsWindow.h"
#include "survey/location/Georeference.h"
#include "survey/ui/AnomalyPanel.h"
#include "survey/ui/GuidanceWindow.h"
#include "survey/ui/SitePanel.h"
#include "survey/ui/QualityPanel.h"
#include "terrain/mesh/Colormap.h"
#include "terrain/mesh/FieldPosition.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Point size shared by the menu bar and every menu through menuFont().
constexpr int kMenuPointSize = 15;
// Lower bound in pixels for fitToolBarsToScreen: icons never shrink below it, even if the bars
// still do not fit.
constexpr int kSmallestToolBarIcon = 32;

QFont menuFont()
{
    QFont font = QApplication::font();
    font.setPointSize(kMenuPointSize);
    return font;
}

} // namespace

GUI::GUI(QApplication* application, QString languageCode, bool firstInstance)
    : m_application(application), m_settings(Settings::open())
{
    // Runs before any tr() call, so that all texts built below come out translated; it also sets
    // m_language, which the next lines use.
    loadLanguage(languageCode);
    // Places under the mouse on Earth as the anomaly list places them.
    FieldPosition::setCellLocator(Georeference::cellLocator());
    // Right-to-left languages lay the whole program out from the right. Set
    // once: a language chosen later takes effect with the next start.
    QGuiApplication::setLayoutDirection(QLocale(m_language).textDirection());
    NumberFormat::useLanguage(m_language);
    menuBar()->setFont(menuFont());

    // MainWidget gets the plain settings pointer, while m_settings keeps ownership.
    m_mainWidget = new MainWidget(m_settings.get(), firstInstance);
    setCentralWidget(m_mainWidget);
    connect(m_mainWidget, &MainWidget::datasetWithPositionsSelected, this,
            &GUI::activateShowMapData);
    connect(m_mainWidget, &MainWidget::datasetWithoutPositionsSelected, this,
            &GUI::deactivateShowMapData);
    connect(m_mainWidget, &MainWidget::terrainShown, this, &GUI::updateViewActions);
    connect(m_mainWidget, &MainWidget::viewCleared, this, &GUI::updateViewActions);
    // The place under the mouse keeps its own corner of the status bar, so
    // that short confirmations posted there do not hide it or get hidden.
    auto* position = new QLabel;
    position->setObjectName("positionLabel");
    statusBar()->addPermanentWidget(position);
    connect(m_mainWidget, &MainWidget::positionUnderMouse, position, &QLabel::setText);

    // One port object serves every search: searchGPS and stopGPSSearch start and stop it on the
    // same thread object.
    m_gpsPort = std::make_unique<COMPort>();
    connect(m_gpsPort.get(), &COMPort::openFailed, this, &GUI::gpsOpenFailed);
    // What the GPS receiver does wrong, said in words while it is searched.
    m_gpsStatus = new QLabel;
    m_gpsStatus->setObjectName("gpsStatusLabel");
    m_gpsStatus->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(m_gpsStatus);
    // Once a second while a search runs, showGPSProblem copies the port's problem text into the
    // label.
    m_gpsStatusTimer = new QTimer(this);
    m_gpsStatusTimer->setInterval(1000);
    connect(m_gpsStatusTimer, &QTimer::timeout, this, &GUI::showGPSProblem);

    // The panels come before the menus because createMenus takes their dock toggle actions and the
    // site panel's file actions. createSitePanel looks up positionLabel, so that label must
    // already sit in the status bar.
    createAnomalyPanel();
    createSitePanel();
    createQualityPanel();
    createMenus();

    m_mainToolBar = new QToolBar(tr("Options"), this);
    m_colormapToolBar = new QToolBar(tr("Colormap"), this);
    addToolBar(Qt::TopToolBarArea, m_mainToolBar);
    addToolBar(Qt::TopToolBarArea, m_colormapToolBar);
    createToolBar();

    // Runs after createToolBar, so that setColormap finds the colormap buttons to check.
    applyColormapSetting();
    resize(800, 550);
}

GUI::~GUI()
{
    // The help window is created without a parent in help(), so it is deleted here.
    delete m_helpWindow.data();
    // The port is stopped and the thread ended and waited for, so the thread does not outlive the
    // window; destroying a QThread that still runs ends the program.
    if (m_gpsThread) {
        if (m_gpsThread->isRunning())
            m_gpsPort->stop();
        m_gpsThread->quit();
        m_gpsThread->wait();
    }
}

void GUI::openFile(QString path)
{
    m_mainWidget->openFile(path);
}

// Both translators are removed first, so that a repeated call does not stack catalogues. A
// catalogue that fails to load stays uninstalled and its texts stay in the source language, but
// the code is stored in the settings either way.
void GUI::loadLanguage(const QString& code)
{
    m_language = code;
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    // Given without the .qm suffix; QTranslator::load tries the name with it.
    if (m_translator.load(AppDirectory::filePath("res/languages/language_" + code)))
        QCoreApplication::installTranslator(&m_translator);
    // Qt's own texts (standard buttons, file and print dialogs). The catalogue
    // qt_XX only refers to per-module files and fails whole when one is missing.
    if (m_qtTranslator.load("qtbase_" + code,
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
    m_settings->setValue("app/language", code);
}

void GUI::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("File"));
    file->setFont(menuFont());
    file->addAction(QIcon(":res/images/record.png"), tr("Record Dataset"), m_mainWidget,
                    &MainWidget::addDataSet, QKeySequence(Qt::CTRL + Qt::Key_R));
    QAction* load =
        file->addAction(QIcon(":res/images/Load.png"), tr("Load Dataset"), this, &GUI::loadFile);
    // The platform's Open key, and the one the program had before.
    load->setShortcuts(QKeySequence::keyBindings(QKeySequence::Open)
                       << QKeySequence(Qt::CTRL + Qt::Key_L));
    QAction* save = file->addAction(QIcon(":res/images/Save.png"), tr("Save Dataset"), this,
                                    &GUI::saveShownDataSet);
    save->setShortcuts(QKeySequence::Save);
    QAction* image =
        file->addAction(QIcon(":res/images/Save3.png"), tr("Save 3D View as Image File"), this,
                        &GUI::saveImage, QKeySequence(Qt::CTRL + Qt::Key_I));
    file->addAction(tr("Report…"), m_mainWidget, &MainWidget::report);
    file->addSeparator();
    m_sitePanel->addFileActions(file);
    file->addSeparator();
    // The platform's Quit keys, plus Alt+Q.
    QAction* quit = file->addAction(tr("Quit"), this, &GUI::quit);
    quit->setShortcuts(QKeySequence::keyBindings(QKeySequence::Quit)
                       << QKeySequence(Qt::ALT + Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    edit->setFont(menuFont());
    // Ctrl+O is Open; Options take the same letter with Shift.
    edit->addAction(QIcon(":res/images/gears.png"), tr("Options"), this, &GUI::options,
                    QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_O));
    QAction* print = edit->addAction(QIcon(":res/images/printer.png"), tr("Print 3D View"), this,
                                     &GUI::printView);
    print->setShortcuts(QKeySequence::Print);
    edit->addAction(tr("Simplified 2D View"), m_mainWidget, &MainWidget::simplified2DView);
    // Each panel is put into a QDockWidget by its create function, so parentWidget() is that dock;
    // its toggle action shows or hides the panel.
    edit->addAction(qobject_cast<QDockWidget*>(m_anomalyPanel->parentWidget())->toggleViewAction());
    edit->addAction(qobject_cast<QDockWidget*>(m_sitePanel->parentWidget())->toggleViewAction());
    edit->addAction(qobject_cast<QDockWidget*>(m_qualityPanel->parentWidget())->toggleViewAction());
    edit->addAction(tr("Process…"), m_mainWidget, &MainWidget::process);
    // Filled from the language files found on disk; see createLanguageMenu.
    m_languageMenu = edit->addMenu(tr("Language"));
    createLanguageMenu();

    QMenu* help = menuBar()->addMenu(tr("Help"));
    help->setFont(menuFont());
    help->addAction(tr("Help"), this, &GUI::help, QKeySequence::HelpContents);
    help->addAction(tr("About Bramelin3D"), this, &GUI::about);

    // Only a dataset on screen can be saved, printed or pictured.
    m_viewMenuActions = {save, image, print};
    // Called here so that these actions start disabled while nothing is shown; createToolBar calls
    // it again for its own actions.
    updateViewActions();
}

// Saves only when the selected id names an existing dataset; with nothing selected the action does
// nothing.
void GUI::saveShownDataSet()
{
    if (m_mainWidget->controller()->dataSetById(m_mainWidget->selectedId()))
        m_mainWidget->controller()->saveDataSetToFile(m_mainWidget->selectedId());
}

void GUI::updateViewActions()
{
    const bool shown = m_mainWidget->showsDataSet();
    // Menu and toolbar actions are switched together, so both always agree.
    for (const std::vector<QAction*>* actions : {&m_viewMenuActions, &m_viewToolBarActions})
        for (QAction* action : *actions)
            action->setEnabled(shown);
}

// Makes one checkable entry per language file: language_de.qm gives the code de by cutting at the
// last dot and then dropping everything up to the first underscore. The entry shows the language's
// own name with the icon de.png from the same folder. The group is exclusive, so only one entry is
// checked, and the entry for m_language starts checked.
void GUI::createLanguageMenu()
{
    m_languageMenu->setFont(menuFont());
    auto* group = new QActionGroup(m_languageMenu);
    group->setExclusive(true);
    connect(group, &QActionGroup::triggered, this, &GUI::slotLanguageChanged);

    const QString folder = AppDirectory::filePath("res/languages");
    const QStringList files =
        QDir(folder).entryList(QStringList{"language_*.qm"}, QDir::Files, QDir::Name);
    for (QString code : files) {
        code.truncate(code.lastIndexOf('.'));
        code.remove(0, code.indexOf('_') + 1);
        const QString iconPath = folder + "/" + code + ".png";
        qDebug() << "Icon Path: " << iconPath;
        QAction* action =
            m_languageMenu->addAction(QIcon(iconPath), QLocale(code).nativeLanguageName());
        action->setCheckable(true);
        action->setData(code);
        action->setChecked(code == m_language);
        group->addAction(action);
    }
}

void GUI::slotLanguageChanged(QAction* action)
{
    if (!action)
        return;
    const QString code = action->data().toString();
    // Stored for the next start; the running program keeps its language, so
    // that no window is half in one language and half in the other. The
    // notice already speaks the chosen one.
    m_settings->setValue("app/language", code);
    // A catalogue of its own that is not installed, so only this dialog's texts come in the chosen
    // language while the rest of the program keeps the current one.
    QTranslator chosen;
    chosen.load(AppDirectory::filePath("res/languages/language_" + code));
    // Looked up under the context GUI, where QT_TR_NOOP files these strings; with no translation
    // the source text is used.
    const auto say = [&chosen](const char* text) {
        const QString translated = chosen.translate("GUI", text);
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    };
    const QString notice =
        say(QT_TR_NOOP("You have to restart the application for the changes to take effect."));
    if (m_mainWidget->hasUnsavedDataSets()) {
        // A restart must not cost a recording: saving comes first.
        if (Dialogs::instance().question(
                say(QT_TR_NOOP("Restart")),
                notice + "\n\n" +
                    say(QT_TR_NOOP("Some datasets are not saved yet. Save them now and restart?")),
                Dialogs::Yes | Dialogs::No, Dialogs::Yes, this) != Dialogs::Yes)
            return;
        DataSetController* controller = m_mainWidget->controller();
        // The ids are collected first, and each is checked again before it is saved, so the loop
        // does not depend on indices staying put while saves run.
        std::vector<int> unsaved;
        for (int i = 0; i < controller->count(); ++i)
            if (!controller->dataSetAt(i)->saved)
                unsaved.push_back(controller->dataSetAt(i)->id);
        for (const int id : unsaved)
            if (controller->dataSetById(id))
                controller->saveDataSetToFile(id);
        // If any dataset is still unsaved after the attempt, the restart is dropped with a notice.
        if (m_mainWidget->hasUnsavedDataSets()) {
            Dialogs::instance().message(
                Dialogs::Severity::Information, say(QT_TR_NOOP("Information")),
                notice + "\n\n" +
                    say(QT_TR_NOOP("Save your datasets first, then restart the program.")),
                this);
            return;
        }
    } else if (Dialogs::instance().question(
                   say(QT_TR_NOOP("Restart")), notice + "\n\n" + say(QT_TR_NOOP("Restart now?")),
                   Dialogs::Yes | Dialogs::No, Dialogs::Yes, this) != Dialogs::Yes) {
        return;
    }
    // The next start opens again what is open now.
    OpenSession::of(*m_mainWidget->controller(), m_mainWidget->selectedId()).store(*m_settings);
    // The flag is set before endApplication, so it can be read after the event loop has returned.
    m_restartRequested = true;
    endApplication();
}

void GUI::reopen()
{
    // Reads the session that slotLanguageChanged stored and lets MainWidget open it again.
    m_mainWidget->reopen(OpenSession::take(*m_settings));
}

// Null when the action has no widget in the main toolbar or its widget is not a QToolButton; every
// caller checks.
QToolButton* GUI::toolButton(QAction* action) const
{
    return qobject_cast<QToolButton*>(m_mainToolBar->widgetForAction(action));
}

// Recorded in m_toolBarActions, so that the next createToolBar deletes it.
QAction* GUI::addToolBarAction(const QString& icon, const QString& text, const QString& toolTip)
{
    QAction* action = m_mainToolBar->addAction(QIcon(icon), text);
    action->setToolTip(toolTip);
    m_toolBarActions.push_back(action);
    return action;
}

void GUI::addSpacer()
{
    auto* spacer = new QWidget;
    // A fixed 60×60 gap; its widget action is recorded too, so a rebuild removes it.
    spacer->setMinimumSize(60, 60);
    m_toolBarActions.push_back(m_mainToolBar->addWidget(spacer));
}

// Can run more than once: it clears both bars and deletes every action it made before, so
// m_soundAction, m_gpsAction, m_mapAction and the colormap buttons are all made anew each time.
void GUI::createToolBar()
{
    for (QToolBar* bar : {m_mainToolBar, m_colormapToolBar})
        bar->clear();
    for (QAction* action : m_toolBarActions)
        delete action;
    for (QAction* action : m_colormapActions)
        delete action;
    m_toolBarActions.clear();
    m_viewToolBarActions.clear();
    m_colormapActions.clear();

    // The scale multiplies 32 px, so scale 2 gives 64×64 icons. Writing the value back puts the
    // default into the settings.
    const int scale = m_settings->value("view/buttonscale", Settings::kDefaultButtonScale).toInt();
    m_settings->setValue("view/buttonscale", scale);
    m_mainToolBar->setIconSize(QSize(scale * 32, scale * 32));
    m_colormapToolBar->setIconSize(QSize(scale * 32, scale * 32));

    // Separators are recorded like the actions, so that a rebuild deletes them.
    const auto separator = [this] { m_toolBarActions.push_back(m_mainToolBar->addSeparator()); };

    connect(addToolBarAction(":res/images/Load.png", tr("Load Dataset"),
                             tr("Open a dataset file (Ctrl+O).")),
            &QAction::triggered, this, &GUI::loadFile);
    separator();
    connect(addToolBarAction(":res/images/record.png", tr("Record Dataset"),
                             tr("Walk a field with the probe and record it (Ctrl+R).")),
            &QAction::triggered, m_mainWidget, &MainWidget::addDataSet);
    separator();
    addSpacer();
    QAction* print =
        addToolBarAction(":res/images/printer.png", tr("Print 3D View"),
                         tr("Print a page with the 3D view and the colour scale (Ctrl+P)."));
    connect(print, &QAction::triggered, this, &GUI::printView);
    separator();
    QAction* image = addToolBarAction(":res/images/Save3.png", tr("Save 3D View as Image File"),
                                      tr("Save the 3D view as a PNG picture (Ctrl+I)."));
    connect(image, &QAction::triggered, this, &GUI::saveImage);
    m_viewToolBarActions = {print, image};
    separator();
    addSpacer();
    // The icon shows the current state: Sound2 while the tone is on, Sound while it is off.
    const bool sound = m_settings->value("record/sound", false).toBool();
    m_soundAction = addToolBarAction(sound ? ":res/images/Sound2.png" : ":res/images/Sound.png",
                                     tr("Live Sound"),
                                     tr("Switch the tone that follows the signal while recording "
                                        "on or off."));
    connect(m_soundAction, &QAction::triggered, this, &GUI::switchSound);
    if (QToolButton* button = toolButton(m_soundAction))
        button->setObjectName("LiveSoundButton");
    separator();
    addSpacer();
    m_gpsAction = addToolBarAction(
        ":res/images/gps1.png", tr("GPS"),
        tr("Search for the GPS receiver; recordings then keep their positions. Press again to "
           "stop."));
    connect(m_gpsAction, &QAction::triggered, this, &GUI::searchGPS);
    separator();
    m_mapAction = addToolBarAction(
        ":res/images/worldGray.png", tr("Show Position Data in Browser"),
        tr("Show the GPS positions of the shown dataset on a map (only for datasets with "
           "positions)."));
    connect(m_mapAction, &QAction::triggered, this, &GUI::showMapData);
    // Starts disabled with its button held down, until activateShowMapData reports a dataset with
    // positions.
    m_mapAction->setEnabled(false);
    if (QToolButton* button = toolButton(m_mapAction))
        button->setDown(true);
    separator();
    addSpacer();
    separator();
    connect(addToolBarAction(":res/images/gears.png", tr("Options"),
                             tr("Colours, shading, filter and devices (Ctrl+Shift+O).")),
            &QAction::triggered, this, &GUI::options);
    separator();
    addSpacer();
    separator();
    connect(addToolBarAction(":/res/images/DepthScale.png", tr("Depth Scale"),
                             tr("Open the shown dataset with a depth ruler and the soil types.")),
            &QAction::triggered, m_mainWidget, &MainWidget::chineseDepthScale);

    // An expanding blank pushes the colormap buttons to the right end of their bar.
    auto* stretch = new QWidget;
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBarActions.push_back(m_colormapToolBar->addWidget(stretch));
    // Types 0 to 3, the indexes into the names and handlers of addColormapButton.
    for (int type = 0; type < 4; ++type)
        addColormapButton(type);

    // Runs after all buttons exist, because the widths it compares depend on them.
    fitToolBarsToScreen();
    // Set last: filling the bar recomputes its size limits.
    m_mainToolBar->setMinimumHeight(64);
    updateViewActions();

    // The animation is made only once; later rebuilds keep it and its connection.
    if (!m_gpsAnimation) {
        m_gpsAnimation = new QMovie(":res/images/gpsSearch.gif", QByteArray(), this);
        connect(m_gpsAnimation, &QMovie::frameChanged, this, &GUI::animateGPSButton);
    }
}

void GUI::fitToolBarsToScreen()
{
    // Both bars share one row; on a narrow screen their icons get smaller so
    // that no button falls off its end.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int available = screen->availableGeometry().width();
    // Shrinks in 8-pixel steps: icons of 64 px with both bars needing 1500 px on a 1280-px screen
    // go 56, 48, 40, 32 and stop at 32 whether or not they fit.
    int icon = m_mainToolBar->iconSize().width();
    const auto needed = [this] {
        return m_mainToolBar->sizeHint().width() + m_colormapToolBar->sizeHint().width();
    };
    while (icon > kSmallestToolBarIcon && needed() > available) {
        icon = std::max(icon - 8, kSmallestToolBarIcon);
        m_mainToolBar->setIconSize(QSize(icon, icon));
        m_colormapToolBar->setIconSize(QSize(icon, icon));
    }
}

void GUI::addColormapButton(int type)
{
    // The strip is a square of scale × 32 pixels; the max with 1 keeps the picture at least 1×1
    // when the scale is 0 or negative.
    const int size =
        m_settings->value("view/buttonscale", Settings::kDefaultButtonScale).toInt() * 32;
    const QPixmap pixmap =
        QPixmap::fromImage(colormapStrip(type, std::max(size, 1), std::max(size, 1)));
    // The names are those of the options dialog.
    static const char* const names[] = {QT_TRANSLATE_NOOP("OptionsWindow", "Black Body Radiation"),
                                        QT_TRANSLATE_NOOP("OptionsWindow", "Jet"),
                                        QT_TRANSLATE_NOOP("OptionsWindow", "Temperature"),
                                        QT_TRANSLATE_NOOP("OptionsWindow", "Grayscale")};
    QAction* action = m_colormapToolBar->addAction(QIcon(pixmap), QString());
    // Translated in the OptionsWindow context, so that the tooltip uses the same words as the
    // options dialog.
    action->setToolTip(
        tr("Colormap: %1").arg(QCoreApplication::translate("OptionsWindow", names[type])));
    // The active colormap's button stays pressed in.
    action->setCheckable(true);
    // Pressed when this type is MainWidget's current colormap.
    action->setChecked(type == m_mainWidget->colormap());
    using Slot = void (GUI::*)();
    const Slot handlers[] = {&GUI::setHotMap, &GUI::setJetMap, &GUI::setTempMap, &GUI::setGrayMap};
    // The type picks the name above and the slot here, so only the values 0 to 3 are valid.
    connect(action, &QAction::triggered, this, handlers[type]);
    m_colormapActions.push_back(action);
}

void GUI::applyColormapSetting()
{
    // A missing setting counts as 1 (Jet); 0 and any unknown value fall to the default branch.
    switch (m_settings->value("view/colormap", 1).toInt()) {
    case 1:
        setJetMap();
        break;
    case 2:
        setTempMap();
        break;
    case 3:
        setGrayMap();
        break;
    default:
        setHotMap();
    }
}

void GUI::setColormap(int type)
{
    m_mainWidget->changeColormap(type);
    m_settings->setValue("view/colormap", type);
    // Button i is checked when type equals i, which is the order in which addColormapButton added
    // them.
    for (size_t i = 0; i < m_colormapActions.size(); ++i)
        m_colormapActions[i]->setChecked(int(i) == type);
}

void GUI::setHotMap()
{
    setColormap(HotColormap);
}

void GUI::setJetMap()
{
    setColormap(JetColormap);
}

void GUI::setTempMap()
{
    setColormap(TemperatureColormap);
}

void GUI::setGrayMap()
{
    setColormap(GrayColormap);
}

void GUI::loadFile()
{
    // The last folder used, or the documents folder the first time.
    m_loadPath = m_settings->value("app/loadpath", Settings::defaultDocumentsPath()).toString();
    const QString path = Dialogs::instance().openFileName(
        tr("Choose a file to open"), m_loadPath,
        tr("Bramelin Data (*.b3d)") + tr(";;AllFiles (*.*)"), this);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    m_mainWidget->openFile(path);
    // Keeps only the folder: a path /data/walk.b3d stores /data.
    m_settings->setValue("app/loadpath", path.left(path.lastIndexOf('/')));
}

void GUI::options()
{
    // Runs modally; afterwards the colormap and the background colour are read back from the
    // settings, since the dialog may have changed them.
    OptionsWindow dialog(m_settings.get());
    Dialogs::instance().exec(&dialog);
    applyColormapSetting();
    m_mainWidget->resetClearColor();
}

void GUI::printView()
{
    m_mainWidget->print3DView();
}

void GUI::saveImage()
{
    m_mainWidget->saveImageToFile();
}

void GUI::switchSound()
{
    const bool sound = m_settings->value("record/sound", false).toBool();
    // The icon switches to the new state, opposite to the value just read.
    m_soundAction->setIcon(QIcon(sound ? ":res/images/Sound.png" : ":res/images/Sound2.png"));
    m_settings->setValue("record/sound", !sound);
    // Written out at once rather than when the settings object goes.
    m_settings->sync();
}

bool GUI::gpsSearching() const
{
    // False until the first search has made the thread.
    return m_gpsThread && m_gpsThread->isRunning();
}

void GUI::searchGPS()
{
    // Made once, parented to the window; later calls reuse it.
    if (!m_gpsThread)
        m_gpsThread = new QThread(this);
    // A second press while the thread runs stops the search.
    if (m_gpsThread->isRunning()) {
        stopGPSSearch();
        return;
    }
    m_gpsThread->start();
    // 3 when nothing is stored, written back so that the settings hold it.
    const int port = m_settings->value("GPS/port", 3).toInt();
    qDebug() << "Open Port: " << port;
    m_settings->setValue("GPS/port", port);
    m_gpsPort->start(m_gpsThread, COMPort::configFromSettings(*m_settings));
    // The animation drives animateGPSButton, which finishes the search once a fix arrives.
    m_gpsAnimation->start();
    m_gpsStatusTimer->start();
}

void GUI::stopGPSSearch()
{
    // The button is released and the static icon restored, whether or not a fix had arrived.
    if (QToolButton* button = toolButton(m_gpsAction))
        button->setDown(false);
    m_gpsAction->setIcon(QIcon(":res/images/gps1.png"));
    m_gpsAnimation->stop();
    m_gpsStatusTimer->stop();
    m_gpsStatus->clear();
    // Closed before the thread ends: nothing read so far is taken later.
    m_gpsPort->stop();
    m_gpsThread->quit();
    m_gpsThread->wait();
    // MainWidget stops reading the port.
    m_mainWidget->setGPSPort(nullptr);
}

void GUI::showGPSProblem()
{
    // The port's problem text replaces the label text each second.
    m_gpsStatus->setText(m_gpsPort->problem());
}

void GUI::gpsOpenFailed(const QString& device, const QString& reason)
{
    // A failure of a search that was stopped meanwhile is no longer news.
    if (!gpsSearching())
        return;
    // Stopped before the dialog, so the search has already ended while the user reads it.
    stopGPSSearch();
    // The way to the setting, in the words the menus and the dialog show.
    const QString where = QStringList{tr("Edit"), tr("Options"),
                                      QCoreApplication::translate("OptionsWindow", "Devices")}
                              .join(QString::fromUtf8(" \u203A "));
    Dialogs::instance().message(
        Dialogs::Severity::Warning, tr("GPS"),
        tr("The GPS receiver could not be opened.\n\nDevice: %1\nReason: %2\n\nChoose the "
           "GPS device under %3.")
            .arg(device.isEmpty() ? tr("none") : device, reason, where),
        this);
}

// Runs on each animation frame. It keeps the button pressed and shows the frame, then asks for a
// position. A fix with either coordinate 0 counts as none. The first fix with both coordinates
// nonzero stops the animation and hands the port to MainWidget. Since a stopped animation sends no
// more frames, the handover happens once per search.
void GUI::animateGPSButton(int)
{
    if (QToolButton* button = toolButton(m_gpsAction))
        button->setDown(true);
    m_gpsAction->setIcon(QIcon(m_gpsAnimation->currentPixmap()));
    const auto position = m_gpsPort->getPosition();
    if (position.first == 0 || position.second == 0)
        return;
    m_gpsAnimation->stop();
    m_gpsAction->setIcon(QIcon(":res/images/gps3.png"));
    m_mainWidget->setGPSPort(m_gpsPort.get());
}

void GUI::activateShowMapData(std::vector<float> positions)
{
    // Kept for showMapData, which passes them to the map.
    m_positions = std::move(positions);
    if (QToolButton* button = toolButton(m_mapAction))
        button->setDown(false);
    m_mapAction->setIcon(QIcon(":res/images/world.png"));
    m_mapAction->setEnabled(true);
    qDebug() << "activate Show Map Data";
}

void GUI::deactivateShowMapData()
{
    // Disabling a button releases it, so it is pressed afterwards.
    m_mapAction->setEnabled(false);
    if (QToolButton* button = toolButton(m_mapAction))
        button->setDown(true);
    m_mapAction->setIcon(QIcon(":res/images/worldGray.png"));
    qDebug() << "deactivate Show Map Data";
}

void GUI::showMapData()
{
    // With fewer than two values there is nothing to show.
    if (m_positions.size() < 2)
        return;
    MapLayers layers;
    // Anomaly layers are added only when the anomaly panel shows the selected dataset; otherwise
    // the map gets the positions alone.
    if (m_anomalyPanel->dataSetId() == m_mainWidget->selectedId())
        layers = m_anomalyPanel->mapLayers();
    layers.positions = m_positions;
    QWebEngineView* view = MapWindow::show(layers, *m_settings);
    // Kept as QPointer, so that a map window closed meanwhile is skipped when an anomaly is
    // chosen.
    if (auto* map = qobject_cast<MapView*>(view))
        m_mapViews.emplace_back(map);
}

void GUI::createAnomalyPanel()
{
    m_anomalyPanel = new AnomalyPanel;
    auto* dock = new QDockWidget(tr("Anomalies"), this);
    dock->setObjectName("anomalyDock");
    dock->setWidget(m_anomalyPanel);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    // Each shown terrain may refresh the anomaly list; see showAnomaliesOfSelection.
    connect(m_mainWidget, &MainWidget::terrainShown, this, &GUI::showAnomaliesOfSelection);
    connect(m_mainWidget->controller(), &DataSetController::DataSetErased, this, [this](int id) {
        // An erased dataset leaves the panel empty only when it was the one listed.
        if (id == m_anomalyPanel->dataSetId())
            m_anomalyPanel->setDataSet(nullptr);
    });
    // A chosen anomaly is marked in MainWidget and in every open map window.
    connect(m_anomalyPanel, &AnomalyPanel::anomalyChosen, m_mainWidget, &MainWidget::markAnomaly);
    connect(m_anomalyPanel, &AnomalyPanel::anomalyChosen, this, [this](int number) {
        for (const QPointer<MapView>& map : m_mapViews)
            if (map)
                map->selectAnomaly(number);
    });
    connect(m_anomalyPanel, &AnomalyPanel::guideRequested, this, &GUI::guideTo);
    // Panel messages stay in the status bar for 10 seconds.
    connect(m_anomalyPanel, &AnomalyPanel::message, this,
            [this](const QString& text) { statusBar()->showMessage(text, 10000); });
}

void GUI::createSitePanel()
{
    m_sitePanel = new SitePanel;
    auto* dock = new QDockWidget(tr("Site"), this);
    dock->setObjectName("siteDock");
    dock->setWidget(m_sitePanel);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    // The site dock starts hidden.
    dock->hide();
    // A site opened or created shows itself.
    connect(m_sitePanel, &SitePanel::built, dock, &QDockWidget::show);
    connect(m_sitePanel, &SitePanel::message, this,
            [this](const QString& text) { statusBar()->showMessage(text, 10000); });
    // The site panel writes into the same position label as MainWidget, so whichever reports last
    // shows.
    connect(m_sitePanel, &SitePanel::placeUnderMouse, findChild<QLabel*>("positionLabel"),
            &QLabel::setText);
}

void GUI::createQualityPanel()
{
    m_qualityPanel = new QualityPanel;
    auto* dock = new QDockWidget(tr("Row Quality"), this);
    dock->setObjectName("qualityDock");
    dock->setWidget(m_qualityPanel);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    // A tab beside the anomaly list: the views keep their room.
    tabifyDockWidget(qobject_cast<QDockWidget*>(m_anomalyPanel->parentWidget()), dock);
    // The anomaly dock is raised, so its tab is the one shown.
    qobject_cast<QDockWidget*>(m_anomalyPanel->parentWidget())->raise();
    connect(m_mainWidget, &MainWidget::terrainShown, this, [this] {
        // The quality panel loads a dataset only when the selected id differs from the one it
        // shows.
        if (m_mainWidget->selectedId() != m_qualityPanel->dataSetId())
            m_qualityPanel->setDataSet(
                m_mainWidget->controller()->dataSetById(m_mainWidget->selectedId()));
    });
    connect(m_mainWidget->controller(), &DataSetController::DataSetErased, this, [this](int id) {
        if (id == m_qualityPanel->dataSetId())
            m_qualityPanel->setDataSet(nullptr);
    });
    // A row chosen in the chart or the list: its profile.
    connect(m_qualityPanel, &QualityPanel::rowChosen, this, [this](int row) {
        // A row chosen for a dataset other than the selected one is ignored.
        if (m_qualityPanel->dataSetId() == m_mainWidget->selectedId())
            m_mainWidget->showRowProfile(row);
    });
    // Profiles mark the anomalies of the list by their numbers.
    connect(m_anomalyPanel, &AnomalyPanel::listed, this, [this] {
        // MainWidget receives the list's dataset id along with the anomalies.
        m_mainWidget->setAnomalies(m_anomalyPanel->dataSetId(), m_anomalyPanel->anomalies());
    });
}

void GUI::showAnomaliesOfSelection()
{
    // A new terrain of the same dataset (another sensor, another colormap)
    // keeps the list and the choice.
    if (m_mainWidget->selectedId() != m_anomalyPanel->dataSetId())
        m_anomalyPanel->setDataSet(
            m_mainWidget->controller()->dataSetById(m_mainWidget->selectedId()));
}

GuidanceWindow* GUI::guideTo(const MapAnomaly& target, const MapLayers& layers)
{
    // The way is measured from the receiver's fixes.
    if (!gpsSearching())
        searchGPS();
    // A window of its own that closes with the main window.
    auto* window = new GuidanceWindow(target, layers, MapTiles::fromSettings(*m_settings), this);
    // Deleted when closed; as a child of this window it also goes with the window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Each position the port reports moves the guide; the connection ends with the window.
    connect(m_gpsPort.get(), &COMPort::positionReceived, window, &GuidanceWindow::updatePosition);
    window->show();
    return window;
}

void GUI::help()
{
    QString language = m_language;
    // Help exists in these four languages; any other code shows the English pages, and so does a
    // missing file.
    if (!QStringList{"de", "en", "fa", "tr"}.contains(language))
        language = "en";
    QString path = AppDirectory::filePath("res/help/" + language + "/index.html");
    if (!QFileInfo::exists(path))
        path = AppDirectory::filePath("res/help/en/index.html");
    qDebug() << "Help Loading: " << path;
    // Shown by the program itself: a machine in the field may have no browser.
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(QUrl::fromLocalFile(path));
        m_helpWindow->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        m_helpWindow->showPage(QUrl::fromLocalFile(path));
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void GUI::about()
{
    Dialogs::instance().message(
        Dialogs::Severity::Information, tr("About Bramelin3D"),
        tr("Bramelin3D %1\n\nRecords walks with the ground-scanning probe and shows them as a "
           "3D landscape, a 2D anomaly map and a depth scale.\n\nBuilt with Qt %2.")
            .arg(QStringLiteral(B3D_VERSION), QString::fromLatin1(qVersion())),
        this);
}

void GUI::endApplication()
{
    // However the program ends, only backups that this run made obsolete go;
    // unsaved datasets keep theirs for the next start.
    m_mainWidget->controller()->removeObsoleteBackups();
    // Exit code 0 both in the signal and for the event loop; without an application object only
    // the signal is sent.
    emit exitRequested(0);
    if (m_application)
        m_application->exit(0);
}

void GUI::quit()
{
    // No is the default answer, so Enter keeps the program running.
    if (m_mainWidget->hasUnsavedDataSets() &&
        Dialogs::instance().question(
            tr("Exit Application"),
            tr("You still have unsaved datasets.\nDo you really want to quit?"),
            Dialogs::Yes | Dialogs::No, Dialogs::No, this) != Dialogs::Yes)
        return;
    endApplication();
}

void GUI::closeEvent(QCloseEvent* event)
{
    if (m_mainWidget->hasUnsavedDataSets() &&
        Dialogs::instance().question(
            tr("Exit Application"),
            tr("You still have unsaved datasets.\nDo you really want to quit?"),
            Dialogs::Yes | Dialogs::No, Dialogs::No, this) != Dialogs::Yes) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    event->accept();
    endApplication();
}
