#pragma once

#include "survey/site/Site.h"
#include "survey/site/SiteMosaic.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QThread;
class SiteMapWidget;

// The open site beside the views: its members with their size, date,
// placement (by GPS with its accuracy, or by hand) and level offset, the
// levelling switch, and the site as a map. Opening the members, levelling,
// the mosaic and its anomalies run on a worker thread; every change is saved
// to the site file at once (atomically). Removing a member leaves its
// dataset file alone.
class SitePanel : public QWidget
{
    Q_OBJECT

public:
    enum Column { NameColumn, SizeColumn, DateColumn, PlacementColumn, LevelColumn, ColumnCount };

    explicit SitePanel(QWidget* parent = nullptr);
    ~SitePanel() override;

    // File › New Site…, Open Site…, Add to Site….
    void addFileActions(QMenu* menu);

    // A new empty site saved at path; false (told to the user) on failure.
    bool newSite(const QString& path);
    bool openSite(const QString& path);
    bool addFiles(const QStringList& files);
    void removeMember(int index);
    void holdMember(int index);
    void setOnTop(int index, bool onTop);
    void setAutomaticLevelling(bool automatic);

    bool hasSite() const { return !m_site.path().isEmpty(); }
    const Site& site() const { return m_site; }
    std::shared_ptr<const SiteMosaic> mosaic() const { return m_mosaic; }
    const std::vector<SiteMosaic::SiteAnomaly>& anomalies() const { return m_anomalies; }
    bool isBusy() const { return m_worker != nullptr; }
    QTableWidget* table() const { return m_table; }
    SiteMapWidget* map() const { return m_map; }
    QLabel* summary() const { return m_summary; }

public slots:
    void newSiteDialog();
    void openSiteDialog();
    void addToSiteDialog();
    // Writes the site's anomalies (GeoJSON, KML, GPX, GeoPackage, CSV) or
    // its mosaic (GeoTIFF) by the file's extension.
    void exportFile();

signals:
    // The members are open and the mosaic is built (or could not be).
    void built();
    void message(const QString& text);
    void placeUnderMouse(const QString& text);

private:
    // Runs work on a worker thread and then, on this thread, what it
    // returns; a later request waits for the earlier one.
    void runInBackground(std::function<std::function<void()>()> work);
    // Opens the members again (or only places them) and builds the mosaic
    // in the background.
    void rebuild(bool reopen);
    void workerFinished();
    bool save();
    void fill();
    void updateButtons();
    int selectedMember() const;

    Site m_site;
    std::shared_ptr<const SiteMosaic> m_mosaic;
    std::vector<SiteMosaic::SiteAnomaly> m_anomalies;
    QString m_mosaicProblem;
    unsigned m_generation = 0;
    QLabel* m_title = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_problems = nullptr;
    QTableWidget* m_table = nullptr;
    QCheckBox* m_levelling = nullptr;
    QPushButton* m_hold = nullptr;
    QPushButton* m_onTop = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_export = nullptr;
    SiteMapWidget* m_map = nullptr;
    QThread* m_worker = nullptr;
    std::function<void()> m_queued;
};
