/*
 * Lays out the main view in three columns: on the left the navigation and sensor controls, in the
 * centre the title, 3D view and colour bar, and on the right the dataset list and a preview image.
 * Datasets live in the DataSetController. Terrains are built by the TerrainLoader, which reports
 * back by ticket: requestTerrain starts a job and records its ticket in m_shownTicket, and
 * terrainLoaded and showLoaded display a result only if it carries that ticket and its dataset is
 * still the selected one (m_selectedId). Slider changes are written into the selected dataset and
 * reach the view only while shownDataSet confirms the view was built from it. Extra windows (depth
 * scale, 2D view, profiles) are tracked by dataset id in m_dataSetWindows, so they can close with
 * their dataset and receive anomaly and profile marks. Saving images and printing share fileNameOf
 * and the confirmations in the status bar.
 */
#include "shell/MainWidget.h"

#include "common/AppDirectory.h"
#include "common/Dialogs.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/ViewFont.h"
#include "datasets/DataSetController.h"
#include "recording/analysis/WalkJournal.h"
#include "recording/ui/RecordingWindow.h"
#include "shell/DataSetItem.h"
#include "shell/DataSetWidget.h"
#include "shell/PrintPage.h"
#include "survey/location/FieldProfile.h"
#include "survey/processing/FieldFilters.h"
#include "survey/ui/ProcessDialog.h"
#include "survey/ui/ProfileWindow.h"
#include "survey/ui/ReportDialog.h"
#include "terrain/controls/ButtonWidget.h"
#include "terrain/controls/NavigationWidget.h"
#include "terrain/controls/SoilButtonWidget.h"
#include "terrain/images/ColorBarWidget.h"
#include "terrain/images/ImageLabel.h"
#include "terrain/images/ImageWidget.h"
#include "terrain/images/Simplified2DView.h"
#include "terrain/mesh/Colormap.h"
#include "terrain/mesh/PreviewImage.h"
#include "terrain/view3d/DepthScaleWidgetChina.h"
#include "terrain/view3d/GLWindow.h"
#include "terrain/view3d/Terrain.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Side in pixels of the square preview; it is also the dataset list's minimum width, so the right
// column keeps one width.
constexpr int kPreviewSize = 275;
// How long a confirmation stays in the status bar, in milliseconds.
constexpr int kConfirmationMs = 8000;
// The preview follows the boundary slider once it has rested this long.
constexpr int kPreviewPauseMs = 150;
// Windows of a dataset take at most this share of the screen.
constexpr double kWindowShare = 0.85;

// Where no window manager maximizes (kiosk sessions), the window takes the
// available screen area itself.
void showMaximizedOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 1024×768 when there is no primary screen, so callers always have a non-empty
    // area to size windows from.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A window of a dataset opens at its own size, centred over the main window's
// screen, leaving the main window in sight around it.
void showCentred(QWidget* window, const QSize& size)
{
    const QRect available = availableArea();
    // The size is cut to the available area first. Example: 1400×900 on a 1280×1024 area at the
    // origin becomes 1280×900, and centring puts its top at 62.
    QRect frame(QPoint(0, 0), size.boundedTo(available.size()));
    frame.moveCenter(available.center());
    window->setGeometry(frame);
    window->show();
}

// The share of the screen a window of a dataset may take.
QSize screenShare(double share)
{
    const QRect available = availableArea();
    // Example: share 0.85 of a 1920×1040 area gives 1632×884.
    return QSize(int(available.width() * share), int(available.height() * share));
}

// A frameless column that scrolls vertically once its contents need more
// height than it has. The column keeps the given minimum size; its contents
// may be taller.
class ScrollColumn : public QScrollArea
{
public:
    ScrollColumn(QWidget* contents, const QSize& minimum)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setWidget(contents);
        contents->setMinimumWidth(minimum.width());
        // The scroll bar's width is added to the minimum, so a scroll bar that appears does not
        // push the contents below their minimum width.
        setMinimumSize(minimum.width() + verticalScrollBar()->sizeHint().width(), minimum.height());
    }
};

} // namespace

MainWidget::MainWidget(QSettings* settings, bool firstInstance)
    : m_controller(std::make_unique<DataSetController>(settings)), m_settings(settings)
{
    // Registered so that signals carrying std::vector<float> can pass through queued connections.
    qRegisterMetaType<std::vector<float>>("std::vector<float>");
    m_buttonWidget = new ButtonWidget(m_controller.get());
    // The navigation controls are sized by the button scale read from the settings.
    m_navigationWidget = new NavigationWidget(buttonScale());

    const QColor background = backgroundColor();
    qDebug() << "Background:" << background.red() << background.green() << background.blue();
    m_glWindow = new GLWindow(background);
    // The GL window receives the background at construction; resetClearColor then makes it the
    // clear colour and repaints.
    resetClearColor();
    m_glWindow->updateGL();
    m_glWindow->setMinimumSize(350, 300);

    m_dataSetWidget = new DataSetWidget(m_controller.get());
    auto* scrollArea = new QScrollArea;
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidget(m_dataSetWidget);
    scrollArea->setWidgetResizable(true);
    // The entries fit the column's width (long names elide); the list
    // scrolls up and down as a whole.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setMinimumWidth(kPreviewSize);

    m_titleLabel = new QLabel;
    // The dataset's name, shown as it is.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ViewFont::font(14, QFont::Bold));
    m_titleLabel->setText(tr("No Dataset selected"));
    m_titleLabel->setStyleSheet("QFrame {border-top-left-radius: 10px;border-top-right-radius: "
                                "10px;border: 1px solid gray;}");

    m_colorBar = new ColorBarWidget;
    auto* centre = new QWidget;
    m_centreLayout = new QVBoxLayout(centre);
    m_centreLayout->addWidget(m_titleLabel, 0);
    auto* viewRow = new QHBoxLayout;
    viewRow->addWidget(m_glWindow, 1);
    viewRow->addWidget(m_colorBar, 0);
    m_centreLayout->addLayout(viewRow, 1);

    // A 10×10 black placeholder gives the label an image from the start. The label keeps only a
    // pointer, so m_previewImage owns the image.
    m_previewImage = std::make_unique<QImage>(10, 10, QImage::Format_RGB32);
    m_previewImage->fill(Qt::black);
    m_previewLabel = new ImageLabel;
    m_previewLabel->setMinimumSize(kPreviewSize, kPreviewSize);
    m_previewLabel->setMaximumSize(kPreviewSize, kPreviewSize);
    m_previewLabel->resize(kPreviewSize, kPreviewSize);
    m_previewLabel->setImage(m_previewImage.get());

    auto* right = new QWidget;
    m_rightLayout = new QVBoxLayout(right);
    m_rightLayout->addWidget(scrollArea, 0);
    m_rightLayout->addWidget(m_previewLabel, 0);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(m_navigationWidget);
    leftLayout->addWidget(m_buttonWidget);
    leftLayout->addStretch(1);
    // Hidden until a selected dataset has sensor buttons; showSensorButtons decides that from then
    // on.
    m_buttonWidget->hide();
    // A short screen or many sensor buttons scroll the column instead of
    // squeezing its controls below their size.
    auto* leftScroll = new ScrollColumn(left, QSize(250, 300));

    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->addWidget(leftScroll, 0);
    m_mainLayout->addWidget(centre, 1);
    m_mainLayout->addWidget(right, 0);

    // Single-shot: each start from setTerrainBoundaries pushes the redraw back, so only the pause
    // after the last move colours the preview. shownDataSet skips the redraw once the view shows
    // no selected dataset.
    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(kPreviewPauseMs);
    connect(&m_previewTimer, &QTimer::timeout, this, [this] {
        if (DataSet* dataSet = shownDataSet())
            updatePreviewImage(dataSet);
    });
    // Both finished and progress carry the ticket of their job, which is how a reply is matched to
    // the latest request.
    m_loader = std::make_unique<TerrainLoader>();
    connect(m_loader.get(), &TerrainLoader::finished, this, &MainWidget::terrainLoaded);
    connect(m_loader.get(), &TerrainLoader::progress, this, &MainWidget::showProgress);
    // Before the controller erases a dataset, the loader is told to release it, so no job or
    // result still holds it.
    m_controller->setBeforeErase([this](const DataSet* dataSet) { m_loader->release(dataSet); });

    DataSetController* c = m_controller.get();
    connect(c, &DataSetController::DataSetErased, this, &MainWidget::checkEraseDataSet);
    connect(c, &DataSetController::DataSetAdded, this, &MainWidget::updateDataSetWidget);
    connect(c, &DataSetController::DataSetSelected, this, &MainWidget::setSelectedDataSet);
    connect(c, &DataSetController::DataSetSaved, this, &MainWidget::dataSetSaved);
    connect(m_navigationWidget, &NavigationWidget::resetViewSignal, m_glWindow,
            &GLWindow::resetView);
    connect(m_glWindow, &GLWindow::positionHovered, this, &MainWidget::positionUnderMouse);
    connect(m_glWindow, &GLWindow::rowClicked, this, &MainWidget::showRowProfile);
    connect(m_glWindow, &GLWindow::lineDrawn, this, &MainWidget::showLineProfile);
    connect(m_navigationWidget, &NavigationWidget::setScaling, this,
            &MainWidget::setTerrainScaling);
    connect(m_navigationWidget, &NavigationWidget::setBoundaries, this,
            &MainWidget::setTerrainBoundaries);
    connect(m_navigationWidget, &NavigationWidget::setTransluency, this,
            &MainWidget::setTerrainGridTransluency);
    connect(m_navigationWidget, &NavigationWidget::setOcclude, this,
            &MainWidget::setTerrainGridOcclude);
    connect(m_buttonWidget, &ButtonWidget::sensorChanged, this, &MainWidget::sensorChanged);
    connect(m_buttonWidget, &ButtonWidget::showAll, this, &MainWidget::showAll);

    // Only the first instance looks for backups and recovers leftovers; any later one skips the
    // check.
    if (firstInstance)
        checkForUnsavedDataSets();
    m_gpsPort = nullptr;
}

MainWidget::~MainWidget()
{
    // Everything that points at datasets goes before the controller does,
    // the loader's thread first.
    m_loader.reset();
    // Cleared after the loader is gone, so an erase during teardown cannot call release through a
    // null m_loader.
    m_controller->setBeforeErase(nullptr);
    m_recordingWindow.reset();
    // A window closed earlier has deleted itself and left a null QPointer, and deleting null does
    // nothing.
    for (DataSetWindow& entry : m_dataSetWindows)
        delete entry.window.data();
    m_glWindow->deleteTerrain();
}

QString MainWidget::title() const
{
    return m_titleLabel->text();
}

int MainWidget::buttonScale() const
{
    // Read under view/buttonscale at each call, so a changed option takes effect the next time it
    // is read.
    return m_settings->value("view/buttonscale", Settings::kDefaultButtonScale).toInt();
}

QColor MainWidget::backgroundColor() const
{
    // Each channel is read separately with the same default; alpha stays 255, so the colour is
    // always opaque.
    return QColor(m_settings->value("view/background/r", Settings::kDefaultBackground).toInt(),
                  m_settings->value("view/background/g", Settings::kDefaultBackground).toInt(),
                  m_settings->value("view/background/b", Settings::kDefaultBackground).toInt(),
                  255);
}

bool MainWidget::trendFilter() const
{
    // Any non-zero value turns the trend filter on; a missing key counts as on.
    return m_settings->value("data/filter", 1).toInt() != 0;
}

bool MainWidget::hasUnsavedDataSets() const
{
    return m_controller->hasUnsavedDataSets();
}

void MainWidget::setName(QString name)
{
    m_titleLabel->setText(name);
}

void MainWidget::addDataSet()
{
    // The new window is built before the earlier one goes.
    auto window =
        std::make_unique<RecordingWindow>(m_controller.get(), m_colormap, m_gpsPort, m_settings);
    m_recordingWindow = std::move(window);
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    m_recordingWindow->move(int((desktop.width() - m_recordingWindow->width()) * 0.5),
                            int((desktop.height() - m_recordingWindow->height()) * 0.5));
    showMaximizedOnScreen(m_recordingWindow.get());
    // A new recording becomes the last entry, and selectLast shows it with all its sensors, since
    // setSelectedDataSet selects fresh.
    connect(m_recordingWindow.get(), &RecordingWindow::newDatasetRecorded, this,
            &MainWidget::showLastRecordedDataset);
    // After the window has finished closing, and after a new recording is shown.
    connect(m_recordingWindow.get(), &RecordingWindow::closed, this, &MainWidget::openPendingFiles,
            Qt::QueuedConnection);
}

void MainWidget::openPendingFiles()
{
    // The queue is emptied before the loop, so a file that openFile queues again lands in the new
    // list and is not opened twice here.
    const QStringList files = std::exchange(m_pendingFiles, {});
    for (const QString& path : files)
        openFile(path);
}

void MainWidget::openFile(QString path)
{
    // Reading a file and building its terrain would stall the frames of a
    // walk: a file handed over meanwhile waits until the window is closed.
    if (m_recordingWindow && m_recordingWindow->isVisible()) {
        m_pendingFiles << path;
        qDebug() << "Opens after the recording:" << path;
        m_recordingWindow->showNotice(tr("\"%1\" will open when the recording window is closed.")
                                          .arg(QFileInfo(path).fileName()));
        return;
    }
    // A file that is open already is shown again instead of a second copy.
    const QString file = QFileInfo(path).canonicalFilePath();
    for (int i = 0; !file.isEmpty() && i < m_controller->count(); ++i) {
        const DataSet* dataSet = m_controller->dataSetAt(i);
        // A dataset matches either by its save path or by its backup path.
        for (const QString& known :
             {m_controller->filePath(dataSet->id), m_controller->backupPath(dataSet->id)}) {
            if (!known.isEmpty() && QFileInfo(known).canonicalFilePath() == file) {
                setSelectedDataSet(dataSet->id);
                confirm(tr("\"%1\" is open already.").arg(dataSet->name));
                return;
            }
        }
    }
    TerrainLoader::Job job;
    job.path = path;
    job.allSensors = true;
    requestTerrain(std::move(job));
}

void MainWidget::reopen(const OpenSession& session)
{
    // m_reopenLeft counts the files still to come back; terrainLoaded counts down once per file
    // result, failed or not, and selects the session's dataset when it reaches zero. An empty
    // session leaves it at 0 and opens nothing.
    m_reopening = session;
    m_reopenLeft = int(session.entries.size());
    for (const OpenSession::Entry& entry : session.entries)
        openFile(entry.path);
}

void MainWidget::dataSetSaved()
{
    // The entries carry the saved state: rebuild them to show it.
    updateDataSetWidget();
    // lastSavedId names the dataset just saved; if it is gone by now, no confirmation appears.
    const int id = m_controller->lastSavedId();
    if (const DataSet* dataSet = m_controller->dataSetById(id))
        confirm(tr("Saved \"%1\" to %2")
                    .arg(dataSet->name, QDir::toNativeSeparators(m_controller->filePath(id))));
}

void MainWidget::confirm(const QString& text)
{
    // Shown only when the top-level window is a QMainWindow; otherwise the text is dropped.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window()))
        mainWindow->statusBar()->showMessage(text, kConfirmationMs);
}

void MainWidget::showLastRecordedDataset()
{
    selectLast();
}

void MainWidget::selectLast()
{
    // On an empty list nothing happens; otherwise the last entry is selected fresh, with all its
    // sensors.
    if (m_controller->count() > 0)
        setSelectedDataSet(m_controller->dataSetAt(m_controller->count() - 1)->id);
}

void MainWidget::sensorChanged()
{
    const int id = m_dataSetWidget->selectedId();
    // The list's current dataset is rebuilt with its current sensor kept (fresh is false); with
    // nothing selected nothing happens.
    if (m_controller->dataSetById(id))
        select(id, false);
}

void MainWidget::changeColormap(int type)
{
    // Stored for every later job and window; the shown dataset is rebuilt with it at once through
    // sensorChanged.
    m_colormap = type;
    sensorChanged();
}

void MainWidget::setSelectedDataSet(int id)
{
    select(id, true);
}

void MainWidget::select(int id, bool fresh)
{
    // For an unknown id the list and the sensor buttons are still updated, but the title and view
    // stay as they were.
    m_dataSetWidget->setSelectedId(id);
    // A dataset picked from the list, loaded or just recorded first appears
    // with all its sensors; a sensor chosen afterwards stays shown.
    DataSet* dataSet = m_controller->dataSetById(id);
    if (fresh && dataSet && dataSet->nSensors > 1)
        dataSet->currentSensor = dataSet->nSensors;
    updateDataSetWidget();
    showSensorButtons(m_dataSetWidget->selectedId());
    if (!dataSet)
        return;

    // Set before the terrain exists, so showLoaded can drop a late result of an earlier selection.
    m_selectedId = dataSet->id;
    showTitle(*dataSet);
    TerrainLoader::Job job;
    job.dataSet = dataSet;
    requestTerrain(std::move(job));
}

void MainWidget::showTitle(const DataSet& dataSet)
{
    if (dataSet.currentSensor == dataSet.nSensors)
        setName(dataSet.name + " - " + tr("All Sensors"));
    else
        setName(dataSet.name + " - " + tr("Sensor") + ' ' +
                NumberFormat::whole(dataSet.currentSensor + 1));
}

void MainWidget::requestTerrain(TerrainLoader::Job job, bool announce)
{
    // Belongs to the latest request only; showLoaded reads it when that request's result arrives.
    m_announce = announce;
    job.colormap = m_colormap;
    // Shading and wireframe are read at each request, so a changed option applies from the next
    // terrain on.
    job.shading = m_settings->value("view/shading", 1).toInt();
    job.wireframe = m_settings->value("view/wireframe", 0).toInt();
    const bool filter = trendFilter();
    job.trendFilter = filter;
    // The preview is coloured on the loader's thread too, with what the
    // dataset shows now; a dataset read from a file is the loader's own.
    const int colormap = m_colormap;
    // -1 marks a job that reads a file: the lambda then takes the sensor and boundaries from the
    // dataset the loader has read. Example: a boundaryPos of 250 becomes 0.25.
    const int sensor = job.dataSet ? job.dataSet->currentSensor : -1;
    const float boundaries = job.dataSet ? job.dataSet->boundaryPos / 1000.0f : -1.0f;
    // Everything is captured by value as it stands at the request, so a slider moved while the job
    // runs does not change this preview.
    job.after = [=](TerrainLoader::Result& result) {
        const DataSet& d = *result.source;
        result.image = PreviewImage::make(d, sensor >= 0 ? sensor : d.currentSensor,
                                          result.mesh->getColorMin(), result.mesh->getColorMax(),
                                          boundaries >= 0 ? boundaries : d.boundaryPos / 1000.0f,
                                          colormap, filter);
    };
    // A new ticket replaces the previous one, so progress and results of earlier jobs are no
    // longer shown.
    m_shownTicket = m_loader->start(std::move(job));
    if (!m_progress) {
        // A window of its own, as it always was; the main window answers meanwhile.
        m_progress = new QProgressBar(this);
        m_progress->setWindowFlags(Qt::Window);
        m_progress->setWindowTitle(QCoreApplication::translate("Terrain", "Creating 3D Landscape"));
        m_progress->setRange(0, 100);
    }
    // Reset for every request, including one that replaces a job still running.
    m_progress->setValue(0);
    m_progress->show();
}

void MainWidget::showProgress(int ticket, int percent)
{
    // Progress of any job other than the latest request is ignored.
    if (ticket == m_shownTicket && m_progress)
        m_progress->setValue(percent);
}

void MainWidget::terrainLoaded(int ticket)
{
    std::unique_ptr<TerrainLoader::Result> result = m_loader->take(ticket);
    // Without a result for this ticket there is nothing to do.
    if (!result)
        return;
    const bool shown = ticket == m_shownTicket;
    if (shown)
        m_shownTicket = 0;
    // The bar stays while other jobs are still running.
    if (m_progress && !m_loader->isBusy())
        m_progress->hide();

    // Files of a session opened again come in one by one; the last one in
    // shows the dataset that was shown.
    const bool reopened = m_reopenLeft > 0 && !result->path.isEmpty();
    const auto reopenedAll = [this, reopened] {
        // Only the call that brings the count to zero goes on. Example: three files give 2, then
        // 1, then 0, so the third result to arrive selects the session's dataset.
        if (!reopened || --m_reopenLeft > 0)
            return false;
        const int selected = m_reopening.selected;
        // A selected index outside the entries opens the files but picks none; the usual display
        // rules then apply.
        if (selected < 0 || selected >= int(m_reopening.entries.size()))
            return false;
        const QString path = m_reopening.entries[size_t(selected)].path;
        for (int i = 0; i < m_controller->count(); ++i) {
            const int id = m_controller->dataSetAt(i)->id;
            // Shown anew even when it came in last: the sensor it showed may
            // not be the one its file names.
            if (m_controller->filePath(id) == path) {
                select(id, false);
                return true;
            }
        }
        return false;
    };
    if (!result->path.isEmpty()) {
        // A file that failed to read still counts toward the session, so the other files are not
        // held back.
        if (result->readStatus != DataSetFile::Status::Ok) {
            Dialogs::instance().message(
                Dialogs::Severity::Critical,
                QCoreApplication::translate("DataSetController", "Error Loading File"),
                result->readMessage);
            // As before: the last dataset there is shows instead.
            if (!reopenedAll() && shown)
                selectLast();
            return;
        }
        // The file's dataset joins the list whether or not it is still to be shown.
        DataSet* added = m_controller->adoptDataSet(std::move(result->dataSet), result->path);
        // The matching session entry's saved view settings are put on the dataset before anything
        // shows it.
        if (reopened)
            for (const OpenSession::Entry& entry : m_reopening.entries)
                if (entry.path == result->path)
                    OpenSession::applyView(entry, *added);
        // Once the session is complete, select has already shown its dataset; a result that is not
        // the latest request only joins the list.
        if (reopenedAll() || !shown)
            return;
        // These steps repeat those of select without starting another job, because this result's
        // terrain is already built.
        m_dataSetWidget->setSelectedId(added->id);
        updateDataSetWidget();
        showSensorButtons(m_dataSetWidget->selectedId());
        m_selectedId = added->id;
        showTitle(*added);
        if (!result->readNotice.isEmpty())
            Dialogs::instance().message(Dialogs::Severity::Warning, DataSetFile::noticeTitle(),
                                        result->readNotice + "\n\n" +
                                            QDir::toNativeSeparators(result->path));
    }
    // A dataset rebuilt from the list (empty path) goes straight to display when it is the latest
    // request.
    if (shown)
        showLoaded(*result);
}

void MainWidget::showLoaded(TerrainLoader::Result& result)
{
    // The dataset may have gone, or another been chosen, meanwhile.
    DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    // Compared by address with the selected dataset, so a result built for anything else is
    // dropped without touching the view.
    if (!dataSet || dataSet != result.source)
        return;
    if (result.mesh) {
        m_glWindow->setTerrain(std::move(result.mesh));
    } else {
        m_glWindow->deleteTerrain();
        // A cancelled job clears the view without a message; only a failed build reports an error.
        if (!result.cancelled)
            Dialogs::instance().message(
                Dialogs::Severity::Critical,
                QCoreApplication::translate("Terrain", "Creating Landscape"),
                QCoreApplication::translate(
                    "Terrain", "An internal error occured. Couldn't create Data from source.\n"));
    }
    updateColorBar();
    QImage image = result.image;
    // Without a preview, a black image the size of the field, at least 1×1, takes its place.
    if (image.isNull()) {
        image =
            QImage(std::max(dataSet->width, 1), std::max(dataSet->height, 1), QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    showPreview(std::move(image), *dataSet);
    // The new preview already matches the dataset's boundaries, so a pending slider redraw is
    // dropped and m_previewBoundaries records what is shown.
    m_previewTimer.stop();
    m_previewBoundaries = dataSet->boundaryPos / 1000.0f;
    m_navigationWidget->resetProperties(dataSet);
    // Only announced requests tell listeners about the dataset's positions; showAll passes false.
    if (m_announce) {
        if (!dataSet->positions.empty())
            emit datasetWithPositionsSelected(dataSet->positions);
        else
            emit datasetWithoutPositionsSelected();
    }
    emit terrainShown();
}

void MainWidget::updateColorBar()
{
    const Terrain* terrain = m_glWindow->terrain();
    // No terrain, or one without a dataset, gives an empty bar.
    if (!terrain || !terrain->dataSet()) {
        m_colorBar->setBar(ColorBar());
        return;
    }
    ColorBar bar(m_colormap, terrain->colorRangeMin(), terrain->colorRangeMax());
    bar.setCaption(tr("Value (receiver units)"));
    m_colorBar->setBar(bar);
}

void MainWidget::showSensorButtons(int id)
{
    m_buttonWidget->showButtons(id);
    // An empty sensor panel would only be a bare frame.
    m_buttonWidget->setVisible(!m_buttonWidget->sensorButtons().empty());
}

void MainWidget::showAll()
{
    DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    if (!dataSet)
        return;
    // Any non-negative sensor count switches to all sensors; a negative count leaves the sensor as
    // it was.
    if (dataSet->nSensors >= 0)
        dataSet->currentSensor = dataSet->nSensors;
    setName(dataSet->name + " - " + tr("All Sensors"));
    TerrainLoader::Job job;
    job.dataSet = dataSet;
    // With false, showLoaded emits neither positions signal for this rebuild.
    requestTerrain(std::move(job), false);
}

void MainWidget::updatePreviewImage(DataSet* dataSet)
{
    const bool filter = trendFilter();
    // The colour range comes from the terrain shown now, and the boundaries from the slider's last
    // value.
    const auto range = m_glWindow->getColorRange();
    showPreview(PreviewImage::make(*dataSet, range.first, range.second, m_boundariesFactor,
                                   m_colormap, filter),
                *dataSet);
    // Lets setTerrainBoundaries start the timer only when the slider differs from what the preview
    // shows.
    m_previewBoundaries = m_boundariesFactor;
}

void MainWidget::showPreview(QImage image, const DataSet& dataSet)
{
    // Enlarged, the preview takes the field's proportions rather than its
    // cells': one pixel per row walked and per sample.
    const double aspect =
        dataSet.fieldLength > 0 ? dataSet.effectiveFieldWidth() / dataSet.fieldLength : 0;
    m_previewLabel->setEnlargedView(tr("Preview - %1").arg(dataSet.name), aspect);
    showPreview(std::move(image));
}

void MainWidget::showPreview(QImage image)
{
    // The label keeps a pointer: hand it the new image before the old one goes.
    auto next = std::make_unique<QImage>(std::move(image));
    m_previewLabel->setImage(next.get());
    m_previewImage = std::move(next);
}

void MainWidget::checkEraseDataSet(int id)
{
    // The list still holds the erased entry: the one after it, or else the
    // one before it, takes its place on screen.
    int neighbour = -1;
    const std::vector<DataSetItem*>& entries = m_dataSetWidget->entries();
    // Example: with entries 3, 7 and 9, erasing 7 picks 9, erasing 9 picks 7, and a single entry
    // leaves -1.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->id() == id) {
            if (i + 1 < entries.size())
                neighbour = entries[i + 1]->id();
            else if (i > 0)
                neighbour = entries[i - 1]->id();
        }
    const bool wasShown = id == m_selectedId;
    if (wasShown) {
        // Black at the previous preview's size, so the label keeps its shape.
        QImage black(m_previewImage->size(), QImage::Format_RGB32);
        black.fill(Qt::black);
        showPreview(black);
        setName(tr("No Dataset selected"));
        m_selectedId = -1;
        m_dataSetWidget->setSelectedId(-1);
        showSensorButtons(-1);
        m_glWindow->deleteTerrain();
        updateColorBar();
        m_previewLabel->setEnlargedView(tr("Preview"), 0);
    }
    // Every open window of the erased dataset closes; WA_DeleteOnClose then deletes it and its
    // QPointer turns null.
    for (DataSetWindow& entry : m_dataSetWindows)
        if (entry.dataSetId == id && entry.window)
            entry.window->close();
    updateDataSetWidget();
    // If the neighbour is -1 or unknown to the controller, the view stays empty and viewCleared is
    // emitted instead.
    if (wasShown && m_controller->dataSetById(neighbour))
        select(neighbour, false);
    else if (wasShown)
        emit viewCleared();
    // Receives null when nothing is selected any more.
    m_navigationWidget->resetProperties(m_controller->dataSetById(m_selectedId));
}

void MainWidget::updateDataSetWidget()
{
    // The row height grows with the button scale: scale 2 gives 48.
    m_dataSetWidget->update(buttonScale() * 24);
}

DataSet* MainWidget::shownDataSet() const
{
    DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    // A dataset counts as shown only if the view's terrain was built from it; while its terrain is
    // still loading this returns null.
    return dataSet && m_glWindow->dataSet() == dataSet ? dataSet : nullptr;
}

void MainWidget::setTerrainScaling(float scaleFactor)
{
    // Kept even without a dataset; the dataset stores it in percent, so 1.5 becomes 150.
    m_scalingFactor = scaleFactor;
    DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    if (!dataSet)
        return;
    dataSet->scalePos = int(scaleFactor * 100);
    // While its terrain is built, the view still shows another dataset.
    if (shownDataSet())
        m_glWindow->setScaling(scaleFactor);
}

void MainWidget::setTerrainBoundaries(float boundaryFactor)
{
    m_boundariesFactor = boundaryFactor;
    DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    if (!dataSet)
        return;
    // Stored in thousandths: 0.25 becomes 250, which requestTerrain turns back into 0.25.
    dataSet->boundaryPos = int(boundaryFactor * 1000);
    if (!shownDataSet())
        return;
    // Colouring the preview takes a while on a large field: while the
    // slider moves it waits for a pause.
    if (boundaryFactor != m_previewBoundaries)
        m_previewTimer.start();
    m_glWindow->setboundaries(boundaryFactor);
    updateColorBar();
}

void MainWidget::setTerrainGridTransluency(float transluency)
{
    m_gridTransluency = transluency;
    DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    if (!dataSet)
        return;
    // Stored in percent, like the scaling.
    dataSet->transluencyPos = int(transluency * 100);
    if (shownDataSet())
        m_glWindow->setTerrainGridTransluency(transluency);
}

void MainWidget::setTerrainGridOcclude(int o)
{
    DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    if (!dataSet)
        return;
    // Any non-zero value turns occlusion on.
    dataSet->occlude = o != 0;
    if (shownDataSet())
        m_glWindow->setTerrainGridOcclude(o);
}

void MainWidget::resetClearColor()
{
    const QColor color = backgroundColor();
    qDebug() << "Clear colour:" << color.red() << color.green() << color.blue();
    m_glWindow->makeCurrent();
    m_glWindow->setClearColor(color);
    m_glWindow->updateGL();
}

void MainWidget::checkForUnsavedDataSets()
{
    const QDir backup(AppDirectory::backupDir());
    // Without a backup folder there is nothing to recover or offer.
    if (!backup.exists())
        return;
    // What a save or a backup cut short by a kill left behind.
    DataSetController::recoverLeftovers();
    const QString savePath = m_settings->value("app/savepath").toString();
    // Leftovers in the save folder are removed only when a save path is set.
    if (!savePath.isEmpty())
        DataSetController::removeLeftovers(savePath);
    // A walk the program was ended in is kept as a journal: made a dataset
    // file here, it is offered with the other backups.
    WalkJournal::recoverAll(AppDirectory::backupDir());
    // Only the program's own backups: a file the user put there is his.
    QStringList files = backup.entryList(QDir::Files, QDir::Unsorted);
    files.erase(
        std::remove_if(files.begin(), files.end(),
                       [](const QString& f) { return !DataSetController::isBackupName(f); }),
        files.end());
    if (files.isEmpty())
        return;
    const auto answer = Dialogs::instance().question(
        tr("Unsaved Datasets"),
        tr("There seem to be unsaved datasets recorded during a previous session. Do you want "
           "to reload them?"),
        Dialogs::Yes | Dialogs::No, Dialogs::Yes);
    // Any answer other than Yes returns here; the backup files are not removed.
    if (answer != Dialogs::Yes)
        return;
    for (const QString& file : files) {
        const QString path = AppDirectory::backupDir() + file;
        qDebug() << "Load Dataset: " << path;
        m_controller->loadBackup(path);
    }
}

QImage MainWidget::grabView()
{
    // Draw the current picture first, so the grab does not depend on whether
    // a pending repaint has happened yet.
    m_glWindow->repaint();
    return m_glWindow->grabImage();
}

void MainWidget::saveImageToFile()
{
    const DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    // Named after the selected dataset; with none selected, no name is proposed.
    saveImage(grabView(), dataSet ? dataSet->name : QString(), tr("Saved the 3D view to %1"));
}

void MainWidget::saveImage(const QImage& image, const QString& proposedName,
                           const QString& confirmation)
{
    // The dialog opens in the user's documents, not in the program's folder.
    const QString proposed =
        Settings::defaultDocumentsPath() + "/" +
        (proposedName.isEmpty() ? QString() : fileNameOf(proposedName) + ".png");
    QString path = Dialogs::instance().saveFileName(tr("Choose a file to save"), proposed,
                                                    tr("PNG-Images (*.png)"));
    // An empty path returns without writing anything.
    if (path.isEmpty())
        return;
    // A name typed without the extension gets ".png" added.
    if (!path.endsWith(".png"))
        path += ".png";
    if (!image.save(path, "PNG")) {
        Dialogs::instance().message(Dialogs::Severity::Warning, tr("Save Image"),
                                    tr("The image could not be written to %1.").arg(path));
        return;
    }
    confirm(confirmation.arg(QDir::toNativeSeparators(path)));
}

QString MainWidget::fileNameOf(const QString& name)
{
    // No folders, hidden files or control characters from a dataset's name.
    QString file = name;
    for (QChar& c : file)
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            c = '_';
    while (file.startsWith('.'))
        file.remove(0, 1);
    file = file.trimmed();
    // A name left empty, such as one made only of dots or spaces, falls back to a fixed name.
    return file.isEmpty() ? QString("Bramelin3D") : file;
}

void MainWidget::print3DView()
{
    printOnPaper([this] { return printPage(); }, tr("Print 3D View"));
}

void MainWidget::printOnPaper(const std::function<PrintPage()>& makePage, const QString& title)
{
    // The page is laid out at the screen's resolution rather than the printer's.
    QPrinter printer(QPrinter::ScreenResolution);
    // The job and the file offered are named after the dataset; without a
    // printer the page goes to a file in the user's documents.
    const DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    const QString name = dataSet ? fileNameOf(dataSet->name) : QString("Bramelin3D");
    printer.setDocName(name);
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer.setOutputFileName(Settings::defaultDocumentsPath() + "/" + name + ".pdf");
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(title);
    if (Dialogs::instance().exec(&dialog) != QDialog::Accepted)
        return;
    // The page is built only once the dialog is accepted, so a cancelled print grabs nothing.
    const PrintPage page = makePage();
    QPainter painter;
    // begin returns false when the printer or the output file cannot be started; the page is then
    // dropped with a warning.
    if (!painter.begin(&printer)) {
        Dialogs::instance().message(Dialogs::Severity::Warning, title,
                                    tr("The printer could not be started."));
        return;
    }
    page.paint(painter, painter.viewport());
    painter.end();
    const QString target =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    confirm(tr("Printed \"%1\" to %2").arg(page.title, QDir::toNativeSeparators(target)));
}

PrintPage MainWidget::printPage()
{
    PrintPage page;
    // On paper the view stands on white, as the page does.
    m_glWindow->makeCurrent();
    m_glWindow->setClearColor(Qt::white);
    page.view = grabView();
    // The clear colour goes back at once, so the view is white only for this one grab.
    resetClearColor();
    page.title = m_titleLabel->text();
    page.colormap = m_colormap;
    page.direction = layoutDirection();
    page.caption = tr("Value (receiver units)");
    const DataSet* d = m_controller->dataSetById(m_selectedId);
    // Without a dataset or without values, the page carries only the view, title and colour scale.
    if (!d || !d->hasValues())
        return page;
    const QLocale locale;
    page.details << tr("Recorded on %1 at %2")
                        .arg(locale.toString(d->date, QLocale::LongFormat),
                             locale.toString(d->time, QLocale::ShortFormat));
    // Field sizes print with three significant digits in the user's locale, so 12.345 m appears as
    // 12.3.
    page.details << tr("Field %1 m across, %2 m along; %3 rows of %4 samples; sensors: %5")
                        .arg(locale.toString(d->effectiveFieldWidth(), 'g', 3),
                             locale.toString(d->fieldLength, 'g', 3))
                        .arg(NumberFormat::whole(d->width), NumberFormat::whole(d->height),
                             NumberFormat::whole(d->nSensors));
    page.details << tr("Printed on %1")
                        .arg(locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    // The colours of the view: the range between its boundaries.
    const auto range = m_glWindow->getColorRange();
    // Example: a sensor range of 0 to 100 and a view range of 20 to 80 give 0 to 100 at factor 0,
    // 10 to 90 at factor 0.5, and 20 to 80 at factor 1.
    page.low = d->sensorMin + m_boundariesFactor * (range.first - d->sensorMin);
    page.high = d->sensorMax - m_boundariesFactor * (d->sensorMax - range.second);
    return page;
}

std::vector<QWidget*> MainWidget::dataSetWindows() const
{
    std::vector<QWidget*> windows;
    // Closed windows leave null QPointers in the list; they are skipped.
    for (const DataSetWindow& entry : m_dataSetWindows)
        if (entry.window)
            windows.push_back(entry.window);
    return windows;
}

void MainWidget::openWindow(QWidget* window, int dataSetId)
{
    // Entries of closed windows are pruned first, so the list holds only windows still open plus
    // the new one.
    m_dataSetWindows.erase(std::remove_if(m_dataSetWindows.begin(), m_dataSetWindows.end(),
                                          [](const DataSetWindow& w) { return !w.window; }),
                           m_dataSetWindows.end());
    // The window deletes itself on closing, which turns its QPointer null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_dataSetWindows.push_back({window, dataSetId});
    // A window closed under the mouse leaves no place behind in the status bar.
    connect(window, &QObject::destroyed, this, [this] { emit positionUnderMouse(QString()); });
}

void MainWidget::chineseDepthScale()
{
    DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    if (!dataSet)
        return;
    auto* window = new DepthScaleWidgetChina(backgroundColor(), dataSet, m_colormap, trendFilter());
    // Tracked before it is shown, so the window closes together with its dataset.
    openWindow(window, dataSet->id);
    connect(window, &GLWindow::positionHovered, this, &MainWidget::positionUnderMouse);
    showCentred(window, DepthScaleWidgetChina::preferredSize(screenShare(kWindowShare)));
}

void MainWidget::simplified2DView()
{
    DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    if (!dataSet)
        return;
    auto* window = new Simplified2DView(dataSet, 1);
    // A new 2D view starts with the anomaly last marked through markAnomaly.
    window->setMarkedAnomaly(m_anomalyMark.number, m_anomalyMark.column, m_anomalyMark.row);
    openWindow(window, dataSet->id);
    connect(window, &Simplified2DView::positionHovered, this, &MainWidget::positionUnderMouse);
    // The id is captured rather than the pointer, so a click after the dataset was erased finds
    // nothing and does nothing.
    const int id = dataSet->id;
    // Profiles of the dataset this window shows, which may not be the one selected.
    connect(window, &Simplified2DView::rowClicked, this, [this, id](int column) {
        // Anomalies are passed only if the stored list belongs to this dataset; otherwise the
        // profile gets none.
        if (const DataSet* d = m_controller->dataSetById(id))
            showProfile(*d,
                        FieldProfile::row(
                            *d, column, id == m_anomaliesOf ? m_anomalies : std::vector<Anomaly>()),
                        ProfileWindow::rowText(column));
    });
    connect(window, &Simplified2DView::lineDrawn, this, [this, id](QPointF from, QPointF to) {
        if (const DataSet* d = m_controller->dataSetById(id)) {
            const FieldProfile profile = FieldProfile::line(
                *d, from, to, id == m_anomaliesOf ? m_anomalies : std::vector<Anomaly>());
            showProfile(*d, profile,
                        ProfileWindow::lineText(profile, FieldFilters::rowSpacing(*d),
                                                FieldFilters::sampleSpacing(*d)));
        }
    });
    showCentred(window, window->preferredSize(screenShare(kWindowShare)));
}

void MainWidget::setAnomalies(int dataSetId, const std::vector<Anomaly>& anomalies)
{
    // Only one dataset's anomalies are kept at a time; profiles of any other dataset get none.
    m_anomaliesOf = dataSetId;
    m_anomalies = anomalies;
}

ProfileWindow* MainWidget::showRowProfile(int column)
{
    // Clicks in the main view count only while its terrain belongs to the selected dataset.
    const DataSet* d = shownDataSet();
    if (!d)
        return nullptr;
    return showProfile(
        *d,
        FieldProfile::row(*d, column,
                          d->id == m_anomaliesOf ? m_anomalies : std::vector<Anomaly>()),
        ProfileWindow::rowText(column));
}

ProfileWindow* MainWidget::showLineProfile(QPointF from, QPointF to)
{
    const DataSet* d = shownDataSet();
    if (!d)
        return nullptr;
    const FieldProfile profile = FieldProfile::line(
        *d, from, to, d->id == m_anomaliesOf ? m_anomalies : std::vector<Anomaly>());
    return showProfile(*d, profile,
                       ProfileWindow::lineText(profile, FieldFilters::rowSpacing(*d),
                                               FieldFilters::sampleSpacing(*d)));
}

ProfileWindow* MainWidget::showProfile(const DataSet& dataSet, const FieldProfile& profile,
                                       const QString& what)
{
    // An empty profile opens no window and returns null.
    if (profile.isEmpty())
        return nullptr;
    auto* window = new ProfileWindow(profile, dataSet.name, what, this);
    const int id = dataSet.id;
    openWindow(window, id);
    const QLineF line(profile.from, profile.to);
    // The profile's line is drawn at once, with no place hovered yet.
    markProfile(id, line, std::nullopt);
    connect(window, &ProfileWindow::placeHovered, this, [this, id, line](QPointF cell, bool shown) {
        // Hovering moves the mark along the line; when nothing is shown, only the line remains.
        markProfile(id, line, shown ? std::optional<QPointF>(cell) : std::nullopt);
    });
    connect(window, &QObject::destroyed, this,
            [this, id] { markProfile(id, std::nullopt, std::nullopt); });
    connect(window, &ProfileWindow::saveImageRequested, this, [this, window] {
        // The profile's image is saved under a name proposed from the window's title.
        saveImage(window->image(), window->title(), tr("Saved the profile to %1"));
    });
    connect(window, &ProfileWindow::printRequested, this, [this, window] {
        printOnPaper(
            [window] {
                PrintPage page;
                page.title = window->windowTitle();
                page.details << window->description();
                page.view = window->image();
                return page;
            },
            tr("Print Profile"));
    });
    // At least half the screen, and larger if the window asks for more.
    showCentred(window, window->sizeHint().expandedTo(screenShare(0.5)));
    return window;
}

void MainWidget::markProfile(int dataSetId, std::optional<QLineF> line,
                             std::optional<QPointF> place)
{
    // The main view is marked only while this dataset is selected; 2D views are matched by their
    // own dataset id.
    if (dataSetId == m_selectedId)
        m_glWindow->setProfileMarks(line, place);
    for (const DataSetWindow& entry : m_dataSetWindows)
        if (auto* view = qobject_cast<Simplified2DView*>(entry.window.data()))
            if (entry.dataSetId == dataSetId)
                view->setProfileMarks(line, place);
}

void MainWidget::markAnomaly(int number, int column, int row)
{
    // Remembered so that 2D views opened later show the same mark.
    m_anomalyMark = {number, column, row};
    // The main view always takes the mark; open 2D views take it only when they show the selected
    // dataset.
    m_glWindow->setMarkedAnomaly(number, column, row);
    for (const DataSetWindow& entry : m_dataSetWindows)
        if (auto* view = qobject_cast<Simplified2DView*>(entry.window.data()))
            if (entry.dataSetId == m_selectedId)
                view->setMarkedAnomaly(number, column, row);
}

void MainWidget::process()
{
    const DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    if (!dataSet) {
        confirm(tr("Select a dataset to process first."));
        return;
    }
    ProcessDialog dialog(*dataSet, m_colormap, m_settings, this);
    if (Dialogs::instance().exec(&dialog) != QDialog::Accepted)
        return;
    // The dialog adds its result to the controller, and selectLast then shows that new last entry
    // with all its sensors.
    dialog.addTo(*m_controller);
    selectLast();
}

void MainWidget::report()
{
    const DataSet* dataSet = m_controller->dataSetById(m_selectedId);
    if (!dataSet) {
        confirm(tr("Select a dataset for the report first."));
        return;
    }
    ReportDialog dialog(
        *dataSet, m_colormap, [this] { return printPage().view; }, this);
    Dialogs::instance().exec(&dialog);
}

void MainWidget::resizeEvent(QResizeEvent*) {}
