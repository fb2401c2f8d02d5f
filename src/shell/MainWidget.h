#pragma once

#include "datasets/OpenSession.h"
#include "survey/location/AnomalyDetector.h"
#include "terrain/mesh/TerrainLoader.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <QLineF>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ButtonWidget;
class ColorBarWidget;
class COMPort;
class DataSet;
class DataSetController;
class DataSetWidget;
class GLWindow;
class ImageLabel;
class NavigationWidget;
class PrintPage;
class ProfileWindow;
struct FieldProfile;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QScrollArea;
class QSettings;
class QVBoxLayout;
class RecordingWindow;

// The central widget: view controls on the left, the title above the 3D view
// in the middle, the dataset list above the preview image on the right. It
// owns the dataset controller and shows the selected dataset everywhere.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    MainWidget(QSettings* settings, bool firstInstance);
    ~MainWidget() override;

    bool hasUnsavedDataSets() const;
    void setGPSPort(COMPort* port) { m_gpsPort = port; }
    COMPort* gpsPort() const { return m_gpsPort; }

    DataSetController* controller() const { return m_controller.get(); }
    DataSetWidget* dataSetWidget() const { return m_dataSetWidget; }
    NavigationWidget* navigationWidget() const { return m_navigationWidget; }
    ButtonWidget* buttonWidget() const { return m_buttonWidget; }
    RecordingWindow* recordingWindow() const { return m_recordingWindow.get(); }
    // Open depth-scale and 2D windows of datasets that still exist.
    std::vector<QWidget*> dataSetWindows() const;
    GLWindow* glWindow() const { return m_glWindow; }
    ImageLabel* previewLabel() const { return m_previewLabel; }
    const QImage& previewImage() const { return *m_previewImage; }
    QString title() const;
    int selectedId() const { return m_selectedId; }
    // Whether the view shows the selected dataset.
    bool showsDataSet() const { return shownDataSet() != nullptr; }
    int colormap() const { return m_colormap; }
    float boundariesFactor() const { return m_boundariesFactor; }

    ColorBarWidget* colorBar() const { return m_colorBar; }
    // Datasets are read and terrains built on the loader's thread.
    TerrainLoader& loader() const { return *m_loader; }
    bool isLoading() const { return m_loader->isBusy() || m_shownTicket != 0; }

signals:
    void datasetWithPositionsSelected(std::vector<float> positions);
    void datasetWithoutPositionsSelected();
    // What lies under the mouse in a view of a dataset; empty when nothing.
    void positionUnderMouse(const QString& text);
    // The selected dataset's terrain is shown and every panel shows the dataset.
    void terrainShown();
    // No dataset is shown any more.
    void viewCleared();

public slots:
    void setName(QString name);
    void addDataSet();
    void openFile(QString path);
    // Opens the files of a session in its order, each with its view, and
    // shows the one that was shown.
    void reopen(const OpenSession& session);
    void sensorChanged();
    void showAll();
    void changeColormap(int type);
    void resetClearColor();
    void print3DView();
    void saveImageToFile();
    void chineseDepthScale();
    void simplified2DView();
    // Asks for processing steps and adds the shown dataset, processed, as a new one.
    void process();
    // Shows the survey report of the shown dataset and writes it as a PDF.
    void report();
    void updateDataSetWidget();
    void checkEraseDataSet(int id);
    void setSelectedDataSet(int id);
    void setTerrainScaling(float scaleFactor);
    void setTerrainBoundaries(float boundaryFactor);
    void setTerrainGridTransluency(float transluency);
    void setTerrainGridOcclude(int o);
    void showLastRecordedDataset();
    // Opens the files handed over while a recording window was open.
    void openPendingFiles();
    // Marks an anomaly of the selected dataset (number 0: none) at dataset
    // cell (column walked, sample along it) in the 3D view and its 2D views.
    void markAnomaly(int number, int column, int row);
    // The anomaly list of a dataset, whose numbers profiles mark.
    void setAnomalies(int dataSetId, const std::vector<Anomaly>& anomalies);
    // A profile window along a row (grid column) or a line between two cells
    // of the selected dataset.
    ProfileWindow* showRowProfile(int column);
    ProfileWindow* showLineProfile(QPointF from, QPointF to);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void select(int id, bool fresh);
    // Builds the terrain of a dataset, or of the file the job reads, on the
    // loader's thread; the newest request is shown when it is done.
    // Positions are announced for a dataset newly selected.
    void requestTerrain(TerrainLoader::Job job, bool announce = true);
    void terrainLoaded(int ticket);
    void showLoaded(TerrainLoader::Result& result);
    void showTitle(const DataSet& dataSet);
    void showProgress(int ticket, int percent);
    // The colour bar shows the colours of the terrain now shown.
    void updateColorBar();
    void showSensorButtons(int id);
    void updatePreviewImage(DataSet* dataSet);
    void showPreview(QImage image, const DataSet& dataSet);
    void showPreview(QImage image);
    // The selected dataset, if its terrain is the one shown.
    DataSet* shownDataSet() const;
    QImage grabView();
    // The page that printing puts together from the shown dataset and view.
    PrintPage printPage();
    void checkForUnsavedDataSets();
    void selectLast();
    QColor backgroundColor() const;
    // Whether terrains and previews take the field's linear trend off.
    bool trendFilter() const;
    int buttonScale() const;
    void openWindow(QWidget* window, int dataSetId);
    void dataSetSaved();
    // A short confirmation in the main window's status bar.
    void confirm(const QString& text);
    // A dataset's name as a file name to offer.
    static QString fileNameOf(const QString& name);
    // Asks for a PNG file and writes the image there; what names it in the
    // confirmation ("the 3D view", "the profile").
    void saveImage(const QImage& image, const QString& proposedName, const QString& confirmation);
    // Asks for a printer and prints the page made once it is chosen; title:
    // the print dialog's.
    void printOnPaper(const std::function<PrintPage()>& makePage, const QString& title);
    ProfileWindow* showProfile(const DataSet& dataSet, const FieldProfile& profile,
                               const QString& what);
    // The profile line and a place on it in the 3D view and the 2D views of
    // the dataset; none hides them.
    void markProfile(int dataSetId, std::optional<QLineF> line, std::optional<QPointF> place);

    ButtonWidget* m_buttonWidget;
    NavigationWidget* m_navigationWidget;
    GLWindow* m_glWindow;
    ColorBarWidget* m_colorBar;
    DataSetWidget* m_dataSetWidget;
    QLabel* m_titleLabel;
    std::unique_ptr<RecordingWindow> m_recordingWindow;
    int m_colormap = 0;
    QHBoxLayout* m_mainLayout;
    QVBoxLayout* m_centreLayout;
    QVBoxLayout* m_rightLayout;
    std::unique_ptr<DataSetController> m_controller;
    std::unique_ptr<QImage> m_previewImage;
    ImageLabel* m_previewLabel;
    QSettings* m_settings;
    int m_selectedId = -1;
    float m_scalingFactor = 1.0f;
    float m_boundariesFactor = 0.95f;
    float m_gridTransluency = 1.0f;
    COMPort* m_gpsPort = nullptr;
    // Depth-scale and 2D windows show a dataset they do not own; they are
    // closed when it is erased.
    struct DataSetWindow
    {
        QPointer<QWidget> window;
        int dataSetId;
    };
    std::vector<DataSetWindow> m_dataSetWindows;
    struct AnomalyMark
    {
        int number = 0;
        int column = 0;
        int row = 0;
    };
    AnomalyMark m_anomalyMark;
    int m_anomaliesOf = -1;
    std::vector<Anomaly> m_anomalies;
    // Files handed over during a walk, which owns the GUI thread until its
    // window closes.
    QStringList m_pendingFiles;
    // After the controller, so that it stops reading datasets before they go.
    std::unique_ptr<TerrainLoader> m_loader;
    // The request whose terrain is to be shown; 0 when none is pending.
    int m_shownTicket = 0;
    bool m_announce = true;
    // The session being opened again, and how many of its files are still
    // to come in.
    OpenSession m_reopening;
    int m_reopenLeft = 0;
    // The boundaries factor the preview is coloured with.
    float m_previewBoundaries = -1;
    QTimer m_previewTimer;
    QPointer<QProgressBar> m_progress;
};
