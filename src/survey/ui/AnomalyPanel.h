#pragma once

#include "gps/MapPage.h"
#include "survey/location/AnomalyDetector.h"
#include "survey/location/Georeference.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class DataSet;
class QLabel;
class QPushButton;
class QTableWidget;
class QThread;

// The anomalies of the shown dataset beside the views: a table strongest
// first (rank, strength, place in the field in metres, latitude and
// longitude when the field's place on Earth is known), the choice of one,
// "Guide me" to it, and export of the list or of the grid for GIS programs.
// Detection and export run on a worker thread of their own.
class AnomalyPanel : public QWidget
{
    Q_OBJECT

public:
    // Shown: rank, strength and the place (latitude over longitude where the
    // field's place on Earth is known, else across over along); the single
    // values are kept in hidden columns for the details.
    enum Column {
        RankColumn,
        StrengthColumn,
        PlaceColumn,
        AcrossColumn,
        AlongColumn,
        LatitudeColumn,
        LongitudeColumn,
        ColumnCount
    };

    explicit AnomalyPanel(QWidget* parent = nullptr);
    ~AnomalyPanel() override;

    // Shows the anomalies of a copy of the dataset (null: none). The list
    // comes once the worker is done (listed()).
    void setDataSet(const DataSet* dataSet);

    const std::vector<Anomaly>& anomalies() const { return m_anomalies; }
    const Georeference& georeference() const { return m_georeference; }
    int chosenRank() const { return m_chosen; }
    // The id of the dataset shown, -1 for none.
    int dataSetId() const;
    bool isBusy() const { return m_worker != nullptr; }
    // The walk and the numbered anomalies for the map, the chosen one marked.
    MapLayers mapLayers() const;
    QTableWidget* table() const { return m_table; }
    QPushButton* guideButton() const { return m_guide; }
    QPushButton* exportButton() const { return m_export; }
    // Wide enough for the whole table where there is room for it.
    QSize sizeHint() const override;

public slots:
    // Asks for a file and writes the list (GeoJSON, KML, GPX, GeoPackage,
    // CSV) or the grid (GeoTIFF) by its extension.
    void exportFile();

signals:
    // The table shows the anomalies of the latest dataset given.
    void listed();
    // The user chose an anomaly (rank 0: none); x and y are its grid cell.
    void anomalyChosen(int rank, int x, int y);
    // "Guide me" to the chosen anomaly; the layers show the field around it.
    void guideRequested(const MapAnomaly& target, const MapLayers& layers);
    // A short note for the status bar.
    void message(const QString& text);

private:
    // Runs work on the worker thread and hands its result to done on this
    // thread; a later request waits for the earlier one.
    template <typename Work, typename Done> void runInBackground(Work work, Done done);
    void workerFinished();
    void fillTable();
    // The chosen row's values, all columns, as a line of text.
    QString detailsOfRow(int row) const;
    void tableSelectionChanged();
    void guide();
    MapAnomaly mapAnomaly(const Anomaly& anomaly) const;
    void updateButtons();

    std::shared_ptr<const DataSet> m_dataSet;
    std::vector<Anomaly> m_anomalies;
    Georeference m_georeference;
    int m_chosen = 0;
    unsigned m_generation = 0;
    QLabel* m_summary = nullptr;
    QLabel* m_details = nullptr;
    // The shown columns' widths as the table last measured them.
    int m_columnsWidth = 0;
    QTableWidget* m_table = nullptr;
    QPushButton* m_guide = nullptr;
    QPushButton* m_export = nullptr;
    QThread* m_worker = nullptr;
    std::function<void()> m_queued;
};
