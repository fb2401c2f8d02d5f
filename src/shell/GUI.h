#pragma once

#include "shell/HelpWindow.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

class AnomalyPanel;
class SitePanel;
class QualityPanel;
class COMPort;
class GuidanceWindow;
class MapView;
struct MapAnomaly;
struct MapLayers;
class MainWidget;
class QAction;
class QActionGroup;
class QLabel;
class QApplication;
class QMenu;
class QMovie;
class QSettings;
class QThread;
class QTimer;
class QToolBar;
class QToolButton;

// The program's main window: menus, tool bars, language, help, loading, the
// GPS search and the questions before quitting. Work on datasets and the 3D
// view is handed to the central widget.
class GUI : public QMainWindow
{
    Q_OBJECT

public:
    // A null application only announces the end (exitRequested) without ending anything.
    GUI(QApplication* application, QString languageCode, bool firstInstance);
    ~GUI() override;

    void openFile(QString path);
    // Opens what was open before the program started itself again.
    void reopen();
    QSettings* settings() const { return m_settings.get(); }
    MainWidget* mainWidget() const { return m_mainWidget; }
    QString language() const { return m_language; }
    QToolBar* mainToolBar() const { return m_mainToolBar; }
    QToolBar* colormapToolBar() const { return m_colormapToolBar; }
    QMenu* languageMenu() const { return m_languageMenu; }
    QAction* soundAction() const { return m_soundAction; }
    QAction* gpsAction() const { return m_gpsAction; }
    QAction* mapAction() const { return m_mapAction; }
    const std::vector<QAction*>& colormapActions() const { return m_colormapActions; }
    const std::vector<float>& mapPositions() const { return m_positions; }
    bool gpsSearching() const;
    HelpWindow* helpWindow() const { return m_helpWindow; }
    AnomalyPanel* anomalyPanel() const { return m_anomalyPanel; }
    SitePanel* sitePanel() const { return m_sitePanel; }
    // Opens a window that leads to the target with the GPS receiver, and
    // starts the GPS search when it is not running.
    GuidanceWindow* guideTo(const MapAnomaly& target, const MapLayers& layers);
    COMPort* gpsPort() const { return m_gpsPort.get(); }
    // The user asked to end the program and start it again (a new language).
    bool restartRequested() const { return m_restartRequested; }

signals:
    // The program is about to end with this exit code.
    void exitRequested(int exitCode);

public slots:
    void slotLanguageChanged(QAction* action);
    void loadFile();
    void options();
    void quit();
    void help();
    void printView();
    void saveImage();
    void setHotMap();
    void setJetMap();
    void setTempMap();
    void setGrayMap();
    void switchSound();
    void searchGPS();
    void animateGPSButton(int frame);
    void activateShowMapData(std::vector<float> positions);
    void deactivateShowMapData();
    void showMapData();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadLanguage(const QString& code);
    void createMenus();
    void createLanguageMenu();
    void createToolBar();
    void addColormapButton(int type);
    void fitToolBarsToScreen();
    void applyColormapSetting();
    void setColormap(int type);
    QToolButton* toolButton(QAction* action) const;
    QAction* addToolBarAction(const QString& icon, const QString& text, const QString& toolTip);
    void addSpacer();
    void endApplication();
    void about();
    void stopGPSSearch();
    void showGPSProblem();
    void gpsOpenFailed(const QString& device, const QString& reason);
    void createAnomalyPanel();
    void createSitePanel();
    void createQualityPanel();
    void showAnomaliesOfSelection();
    void saveShownDataSet();
    void updateViewActions();

    QApplication* m_application;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    QString m_language;
    MainWidget* m_mainWidget = nullptr;
    QToolBar* m_colormapToolBar = nullptr;
    QToolBar* m_mainToolBar = nullptr;
    std::vector<QAction*> m_toolBarActions;
    std::vector<QAction*> m_colormapActions;
    // Enabled only while a dataset is shown.
    std::vector<QAction*> m_viewMenuActions;
    std::vector<QAction*> m_viewToolBarActions;
    std::unique_ptr<QSettings> m_settings;
    QMenu* m_languageMenu = nullptr;
    QString m_loadPath;
    QAction* m_soundAction = nullptr;
    QAction* m_gpsAction = nullptr;
    QAction* m_mapAction = nullptr;
    QMovie* m_gpsAnimation = nullptr;
    QThread* m_gpsThread = nullptr;
    std::unique_ptr<COMPort> m_gpsPort;
    QLabel* m_gpsStatus = nullptr;
    QTimer* m_gpsStatusTimer = nullptr;
    std::vector<float> m_positions;
    QPointer<HelpWindow> m_helpWindow;
    AnomalyPanel* m_anomalyPanel = nullptr;
    SitePanel* m_sitePanel = nullptr;
    QualityPanel* m_qualityPanel = nullptr;
    // Open map windows, which mark the anomaly chosen in the panel.
    std::vector<QPointer<MapView>> m_mapViews;
    bool m_restartRequested = false;
};
