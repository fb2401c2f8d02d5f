/*
 * Shows the anomalies of one dataset in a table and lets the user choose one, be guided to it, or
 * export the list or the grid. setDataSet copies the dataset and runs georeference fitting and
 * detection on a worker thread. The result comes back through a queued call and is dropped when
 * m_generation has moved on. Exports take the same worker path. Only one worker runs at a time: a
 * job started meanwhile waits in m_queued, and workerFinished deletes the finished thread and
 * starts that job. The table keeps hidden across, along, latitude and longitude columns whose
 * texts feed the visible place column, the tooltips and the details line.
 */
#include "survey/ui/AnomalyPanel.h"

#include "common/Dialogs.h"
#include "common/NumberFormat.h"
#include "datasets/DataSet.h"
#include "survey/export/AnomalyExport.h"
#include "survey/export/GeoTiffExport.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// What the worker found in a dataset.
struct Detection
{
    // Copied from m_generation when the job starts; the result is used only if no other dataset
    // has come since.
    unsigned generation = 0;
    std::vector<Anomaly> anomalies;
    Georeference georeference;
};

// The outcome of an export, carried back from the worker to the panel.
struct Written
{
    bool ok = false;
    QString path;
    QString error;
};

bool isGeoTiff(const QString& path)
{
    // The check ignores case, so ".TIF" and ".tiff" both count.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "tif" || suffix == "tiff";
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(int(alignment | Qt::AlignVCenter));
    // Cells can be selected and are enabled, but cannot be edited.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A signed number reads left to right in a right-to-left table too.
QString leftToRight(const QString& text)
{
    // Wraps the text in U+202A (left-to-right embedding) and U+202C (pop directional formatting).
    return QChar(0x202A) + text + QChar(0x202C);
}

QString degrees(double value)
{
    return leftToRight(NumberFormat::fixed(value, 6) + QChar(0x00B0));
}

QString signedValue(double value)
{
    // Only positive values get a sign added: 3.14 gives "+3.1", and a negative value keeps its own
    // minus.
    return (value > 0 ? "+" : "") + NumberFormat::fixed(value, 1);
}

} // namespace

AnomalyPanel::AnomalyPanel(QWidget* parent) : QWidget(parent)
{
    // Registered with Qt's meta-type system, which values carried by queued signals need.
    qRegisterMetaType<MapAnomaly>();
    qRegisterMetaType<MapLayers>();
    m_summary = new QLabel;
    m_summary->setObjectName("anomalySummary");
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    // The place column's header is left empty here; fillTable sets it to two lines.
    m_table = new QTableWidget(0, ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("No."), tr("Strength"), QString(), tr("Across"),
                                        tr("Along"), tr("Latitude"), tr("Longitude")});
    // These four columns stay filled but hidden: the place column shows two of them, and the
    // tooltips and details read them.
    for (const int column : {AcrossColumn, AlongColumn, LatitudeColumn, LongitudeColumn})
        m_table->setColumnHidden(column, true);
    m_table->horizontalHeaderItem(StrengthColumn)
        ->setToolTip(tr("How far the anomaly stands above (+) or below (\u2212) the ground's "
                        "level, in the units the probe measures in"));
    m_table->horizontalHeaderItem(AcrossColumn)
        ->setToolTip(tr("Metres across the rows from the edge of the first row"));
    m_table->horizontalHeaderItem(AlongColumn)
        ->setToolTip(tr("Metres along the rows from the edge where they begin"));
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &AnomalyPanel::tableSelectionChanged);

    m_guide = new QPushButton(tr("Guide me"));
    m_guide->setToolTip(tr("Leads you to the chosen anomaly with the GPS receiver"));
    connect(m_guide, &QPushButton::clicked, this, &AnomalyPanel::guide);
    m_export = new QPushButton(tr("Export\u2026"));
    m_export->setToolTip(tr("Writes the anomalies (GeoJSON, KML, GPX, GeoPackage, CSV) or the "
                            "grid (GeoTIFF) for GIS programs and handheld GPS receivers"));
    connect(m_export, &QPushButton::clicked, this, &AnomalyPanel::exportFile);

    // One above the other: the panel stays narrow beside the views.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_guide);
    buttons->addWidget(m_export);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    // All of the chosen anomaly, the columns not shown included.
    m_details = new QLabel;
    m_details->setObjectName("anomalyDetails");
    m_details->setWordWrap(true);
    layout->addWidget(m_details);
    layout->addLayout(buttons);
    // Starts in the no-dataset state, which also sets the buttons and emits listed.
    setDataSet(nullptr);
}

AnomalyPanel::~AnomalyPanel()
{
    // The worker's job refers to this panel, so the thread must end before the panel goes.
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

template <typename Work, typename Done> void AnomalyPanel::runInBackground(Work work, Done done)
{
    auto start = [this, work, done] {
        m_worker = QThread::create([this, work, done] {
            // The result is held in a shared pointer so the queued call can copy its closure
            // without copying the result; done then runs on the panel's thread.
            auto result = std::make_shared<decltype(work())>(work());
            // Reaches the panel after the worker: the panel waits for it.
            QMetaObject::invokeMethod(
                this, [result, done] { done(*result); }, Qt::QueuedConnection);
        });
        // workerFinished deletes the thread and starts any job that waited.
        connect(m_worker, &QThread::finished, this, &AnomalyPanel::workerFinished);
        m_worker->start();
    };
    // One worker at a time: while one runs, the new start waits in m_queued and replaces any start
    // that waited before it, so only the latest job follows.
    if (m_worker)
        m_queued = start;
    else
        start();
}

void AnomalyPanel::workerFinished()
{
    // Waiting first lets the thread end completely before it is deleted.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    if (m_queued) {
        // Moved out and cleared before the call, so m_queued is empty while the next job starts.
        const auto next = std::move(m_queued);
        m_queued = nullptr;
        next();
    }
    updateButtons();
}

void AnomalyPanel::setDataSet(const DataSet* dataSet)
{
    // Every call, including one with null, makes any detection still running out of date.
    const unsigned generation = ++m_generation;
    // A dataset without values counts as none. The copy is shared with the worker, so the caller's
    // dataset may change or go meanwhile.
    m_dataSet =
        dataSet && dataSet->hasValues() ? std::make_shared<const DataSet>(*dataSet) : nullptr;
    m_anomalies.clear();
    m_georeference = Georeference();
    m_chosen = 0;
    m_table->setRowCount(0);
    m_columnsWidth = 0;
    m_details->clear();
    // Tells the views that no anomaly is chosen.
    emit anomalyChosen(0, 0, 0);
    if (!m_dataSet) {
        m_summary->setText(tr("No dataset is shown."));
        updateButtons();
        emit listed();
        return;
    }
    m_summary->setText(tr("Looking for anomalies in \u201C%1\u201D\u2026").arg(m_dataSet->name));
    const std::shared_ptr<const DataSet> copy = m_dataSet;
    runInBackground(
        [copy, generation] {
            Detection detection;
            detection.generation = generation;
            // Runs on the worker thread and reads only the shared copy.
            detection.georeference = Georeference::fit(*copy);
            detection.anomalies = AnomalyDetector().detect(*copy);
            return detection;
        },
        [this](Detection& detection) {
            // A dataset given meanwhile makes this one out of date.
            if (detection.generation != m_generation)
                return;
            // Runs on the panel's thread, so members may be set here.
            m_anomalies = std::move(detection.anomalies);
            m_georeference = std::move(detection.georeference);
            fillTable();
            emit listed();
        });
    // No export of a list that is still being made.
    updateButtons();
}

QSize AnomalyPanel::sizeHint() const
{
    // The columns shown, as wide as their headers and their texts (before a
    // list comes, as wide as typical ones: "+999.9", "-47.123456°"), but no
    // more than a third of the screen: the landscape beside it comes first.
    const QFontMetrics metrics(m_table->font());
    // Indexed by column, so the order follows the header labels.
    const QString samples[ColumnCount] = {NumberFormat::whole(99),
                                          leftToRight(signedValue(-999.9)),
                                          degrees(-147.123456),
                                          leftToRight(tr("%1 m").arg(NumberFormat::fixed(99.9, 1))),
                                          leftToRight(tr("%1 m").arg(NumberFormat::fixed(99.9, 1))),
                                          degrees(-47.123456),
                                          degrees(-147.123456)};
    // A cell's and a header section's margins beside the text, and the grid line.
    const int padding =
        2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 16;
    // The frame, a vertical scroll bar, and room the style's cell and header
    // margins take beyond the measures below (about 20 pixels, checked on a
    // table on screen).
    int width = 2 * m_table->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 20;
    int columns = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        if (m_table->isColumnHidden(column))
            continue;
        // Measured here: the table measures only the rows it shows.
        // Measured here: the table measures only the rows it shows.
        int text = m_table->rowCount() > 0 ? 0 : metrics.horizontalAdvance(samples[column]);
        // Each line of a cell is measured on its own, because the place column holds two lines.
        // Once rows exist, the samples are not used.
        for (int row = 0; row < m_table->rowCount(); ++row)
            if (const QTableWidgetItem* item = m_table->item(row, column))
                for (const QString& line : item->text().split('\n'))
                    text = std::max(text, metrics.horizontalAdvance(line));
        // A column is never narrower than its header's own size hint.
        columns +=
            std::max(text + padding, m_table->horizontalHeader()->sectionSizeHint(column) + 1);
    }
    // m_columnsWidth, the width the table itself measured in fillTable, wins when it is wider.
    width += std::max(columns, m_columnsWidth);
    const QMargins margins = layout()->contentsMargins();
    width += margins.left() + margins.right();
    // Without a screen there is no cap.
    const int third = screen() ? screen()->availableGeometry().width() / 3 : width;
    return {std::min(width, third), QWidget::sizeHint().height()};
}

int AnomalyPanel::dataSetId() const
{
    // -1 when no dataset is shown.
    return m_dataSet ? m_dataSet->id : -1;
}

void AnomalyPanel::fillTable()
{
    const bool placed = m_georeference.isValid();
    QString summary = tr("Anomalies in \u201C%1\u201D: %2.")
                          .arg(m_dataSet->name, NumberFormat::whole(qint64(m_anomalies.size())));
    const QString facts = m_georeference.facts();
    if (!facts.isEmpty())
        summary += ' ' + facts;
    m_summary->setText(summary);

    // The place on Earth where it is known, else in the field, two lines in
    // one narrow column; both in each row's tooltip and in the details of
    // the chosen one.
    m_table->horizontalHeaderItem(PlaceColumn)
        ->setText(placed ? tr("Latitude") + '\n' + tr("Longitude")
                         : tr("Across") + '\n' + tr("Along"));
    m_table->setRowCount(int(m_anomalies.size()));
    for (int row = 0; row < int(m_anomalies.size()); ++row) {
        const Anomaly& anomaly = m_anomalies[size_t(row)];
        m_table->setItem(row, RankColumn, cell(NumberFormat::whole(anomaly.rank), Qt::AlignCenter));
        m_table->setItem(row, StrengthColumn, cell(leftToRight(signedValue(anomaly.strength))));
        // Distances read "12.0 m" as the 3D view writes them, in every language.
        m_table->setItem(row, AcrossColumn,
                         cell(leftToRight(tr("%1 m").arg(NumberFormat::fixed(anomaly.across, 1)))));
        m_table->setItem(row, AlongColumn,
                         cell(leftToRight(tr("%1 m").arg(NumberFormat::fixed(anomaly.along, 1)))));
        if (placed) {
            const GeoPoint point = m_georeference.toGeo(QPointF(anomaly.across, anomaly.along));
            m_table->setItem(row, LatitudeColumn, cell(degrees(point.latitude)));
            m_table->setItem(row, LongitudeColumn, cell(degrees(point.longitude)));
        } else {
            // An em dash marks a place on Earth that is not known.
            m_table->setItem(row, LatitudeColumn, cell(QString(QChar(0x2014)), Qt::AlignCenter));
            m_table->setItem(row, LongitudeColumn, cell(QString(QChar(0x2014)), Qt::AlignCenter));
        }
        // Reads the hidden columns' texts, so they must be set before the place column.
        const auto lines = [this, row](int first, int second) {
            return m_table->item(row, first)->text() + '\n' + m_table->item(row, second)->text();
        };
        m_table->setItem(row, PlaceColumn,
                         cell(placed ? lines(LatitudeColumn, LongitudeColumn)
                                     : lines(AcrossColumn, AlongColumn)));
        // detailsOfRow reads this row's cells, so it comes after all of them are set.
        const QString details = detailsOfRow(row);
        for (int column = 0; column < ColumnCount; ++column)
            m_table->item(row, column)->setToolTip(details);
    }
    m_details->clear();
    // The dock beside the views keeps the room the columns need, as the
    // table measures them.
    m_table->resizeColumnsToContents();
    // Summed after resizeColumnsToContents, so the widths are the table's own. sizeHint then uses
    // the sum, and the minimum width follows it.
    m_columnsWidth = 0;
    for (int column = 0; column < ColumnCount; ++column)
        if (!m_table->isColumnHidden(column))
            m_columnsWidth += m_table->columnWidth(column);
    setMinimumWidth(sizeHint().width());
    updateButtons();
}

QString AnomalyPanel::detailsOfRow(int row) const
{
    // The texts come from the table, so the details match what the cells show.
    const auto text = [this, row](int column) { return m_table->item(row, column)->text(); };
    QString details =
        tr("No. %1: strength %2; %3 across and %4 along the rows")
            .arg(text(RankColumn), text(StrengthColumn), text(AcrossColumn), text(AlongColumn));
    if (m_georeference.isValid())
        details +=
            tr("; latitude %1, longitude %2").arg(text(LatitudeColumn), text(LongitudeColumn));
    return details;
}

void AnomalyPanel::tableSelectionChanged()
{
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    // With single selection every selected item is in one row, and the first item gives that row;
    // an empty selection gives -1.
    const int row = selected.isEmpty() ? -1 : selected.first()->row();
    const Anomaly* anomaly =
        row >= 0 && row < int(m_anomalies.size()) ? &m_anomalies[size_t(row)] : nullptr;
    // The choice is kept by rank, not by row, and 0 means none.
    m_chosen = anomaly ? anomaly->rank : 0;
    m_details->setText(anomaly ? detailsOfRow(row) : QString());
    updateButtons();
    if (anomaly)
        emit anomalyChosen(anomaly->rank, anomaly->x, anomaly->y);
    else
        emit anomalyChosen(0, 0, 0);
}

void AnomalyPanel::updateButtons()
{
    // Guiding needs both a chosen anomaly and a place on Earth.
    m_guide->setEnabled(m_chosen > 0 && m_georeference.isValid());
    // When a dataset is shown but has no georeference, the tooltip says why the button stays off.
    m_guide->setToolTip(m_georeference.isValid() || !m_dataSet
                            ? tr("Leads you to the chosen anomaly with the GPS receiver")
                            : tr("Needs a dataset recorded with GPS positions"));
    m_export->setEnabled(m_dataSet && !isBusy());
}

MapAnomaly AnomalyPanel::mapAnomaly(const Anomaly& anomaly) const
{
    const GeoPoint point = m_georeference.toGeo(QPointF(anomaly.across, anomaly.along));
    // The strength is signed as in the table. The latitude and longitude are meaningful only with
    // a valid georeference, which the callers check.
    return {anomaly.rank, point.latitude, point.longitude, signedValue(anomaly.strength)};
}

MapLayers AnomalyPanel::mapLayers() const
{
    MapLayers layers;
    if (m_dataSet)
        layers.positions = m_dataSet->positions;
    // Without a georeference no anomaly goes on the map, though the walked positions still do.
    if (m_georeference.isValid())
        for (const Anomaly& anomaly : m_anomalies)
            layers.anomalies.push_back(mapAnomaly(anomaly));
    layers.selected = m_chosen;
    layers.georeference = m_georeference.facts();
    return layers;
}

void AnomalyPanel::guide()
{
    // Finds the chosen anomaly by rank; nothing is emitted without a choice or a georeference.
    for (const Anomaly& anomaly : m_anomalies)
        if (anomaly.rank == m_chosen && m_georeference.isValid()) {
            emit guideRequested(mapAnomaly(anomaly), mapLayers());
            return;
        }
}

void AnomalyPanel::exportFile()
{
    if (!m_dataSet)
        return;
    QStringList filters = AnomalyExport::fileFilters();
    filters << tr("Grid as GeoTIFF (*.tif *.tiff)");
    QString path = Dialogs::instance().saveFileName(
        tr("Export Anomalies"), m_dataSet->name + ".geojson", filters.join(";;"), this);
    if (path.isEmpty())
        return;
    AnomalyExport::Format format;
    // A name without a suffix becomes GeoJSON, the name the dialog offers.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".geojson";
    // Only .tif/.tiff or a suffix AnomalyExport recognises is accepted; anything else is refused
    // before any worker starts.
    if (!isGeoTiff(path) && !AnomalyExport::formatOf(path, format)) {
        Dialogs::instance().message(
            Dialogs::Severity::Warning, tr("Export Anomalies"),
            tr("The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, "
               ".gpkg, .csv or .tif.")
                .arg(QFileInfo(path).fileName()),
            this);
        return;
    }
    const std::shared_ptr<const DataSet> copy = m_dataSet;
    runInBackground(
        [copy, path, anomalies = m_anomalies, georeference = m_georeference] {
            Written written;
            written.path = path;
            // GeoTIFF writes the grid of the dataset copy; the other formats write the anomaly
            // list.
            written.ok = isGeoTiff(path)
                             ? GeoTiffExport::write(path, *copy, georeference, -1, &written.error)
                             : AnomalyExport::write(path, anomalies, georeference, copy->name,
                                                    &written.error);
            return written;
        },
        [this](Written& written) {
            // Success is reported as a message; a failure shows the path and the error in a
            // warning.
            if (written.ok) {
                emit message(tr("Written: %1").arg(QDir::toNativeSeparators(written.path)));
                return;
            }
            Dialogs::instance().message(
                Dialogs::Severity::Warning, tr("Export Anomalies"),
                tr("%1 could not be written.\n\n%2")
                    .arg(QDir::toNativeSeparators(written.path), written.error),
                this);
        });
    updateButtons();
}
