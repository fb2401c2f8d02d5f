/*
 * Shows the row quality of one dataset as a summary line, a QualityChart, a legend, and a table
 * listing only the rows that stand out. setDataSet copies the dataset, and measure() runs
 * RowQuality on a QThread. At most one worker runs at a time; a change made meanwhile sets
 * m_again, and the finished handler then measures again instead of showing a stale result.
 * showReport fills the chart, summary and table and emits shown(). Clicks in either the chart or
 * the table emit rowChosen with the row counted from 0.
 */
#include "survey/ui/QualityPanel.h"

#include "common/NumberFormat.h"
#include "datasets/DataSet.h"
#include "survey/ui/QualityChart.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

QualityPanel::QualityPanel(QWidget* parent) : QWidget(parent)
{
    m_summary = new QLabel;
    m_summary->setObjectName("qualitySummary");
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    // Room for the two lines the summary takes in a narrow dock.
    m_summary->setMinimumHeight(2 * m_summary->fontMetrics().lineSpacing() + 4);
    m_chart = new QualityChart;
    auto* legend = new QLabel(tr("Bars: noise of each row. Line: its level against the rows "
                                 "walked the same way beside it. Rows that stand out in orange."));
    legend->setWordWrap(true);
    // The column count comes from the Column enum, so adding an enumerator before ColumnCount adds
    // a column.
    m_table = new QTableWidget(0, ColumnCount);
    m_table->setObjectName("qualityTable");
    // The middle header is two lines to match the noise-over-level cells below it.
    m_table->setHorizontalHeaderLabels(
        {tr("Row"), tr("Noise") + '\n' + tr("Level"), tr("Why it stands out")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only the Why column stretches; the others fit their contents.
    m_table->horizontalHeader()->setSectionResizeMode(WhyColumn, QHeaderView::Stretch);
    // Row heights follow the contents, so wrapped reasons and the two-line values show in full.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_chart, 1);
    layout->addWidget(legend);
    layout->addWidget(m_table, 1);
    connect(m_chart, &QualityChart::rowChosen, this, &QualityPanel::rowChosen);
    // Table rows list outliers only and do not match dataset rows. The dataset row is read from
    // the UserRole data every cell carries.
    connect(m_table, &QTableWidget::cellClicked, this, [this](int tableRow, int) {
        if (QTableWidgetItem* item = m_table->item(tableRow, RowColumn))
            emit rowChosen(item->data(Qt::UserRole).toInt());
    });
    // Starts from an empty report, so the summary reads "No dataset shown." until a dataset is
    // given.
    showReport(RowQuality::Report());
}

QualityPanel::~QualityPanel()
{
    // A QThread must not be destroyed while it runs, so the destructor waits for any measurement
    // to end first.
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

const RowQuality::Report& QualityPanel::report() const
{
    return m_chart->report();
}

QString QualityPanel::reasons(const RowQuality::Row& row)
{
    // Reasons appear in a fixed order, and only spikes carry a count. A row with no flags gives an
    // empty string.
    const int flags = row.flags;
    QStringList words;
    if (flags & RowQuality::Level)
        words << tr("level");
    if (flags & RowQuality::Noise)
        words << tr("noise");
    if (flags & RowQuality::Spikes)
        words << tr("spikes: %1").arg(NumberFormat::whole(row.spikes));
    if (flags & RowQuality::Stretched)
        words << tr("stretched");
    if (flags & RowQuality::LostFrames)
        words << tr("frames lost");
    return words.join(tr(", "));
}

void QualityPanel::setDataSet(const DataSet* dataSet)
{
    // The panel keeps its own copy, so the worker reads data the caller can change or free.
    m_dataSet = dataSet ? std::make_shared<const DataSet>(*dataSet) : nullptr;
    m_dataSetId = dataSet ? dataSet->id : -1;
    // Clearing to no dataset cancels any pending re-measure. If a worker is still running, its
    // finished handler sees the changed pointer and shows the empty report then.
    if (!m_dataSet) {
        m_again = false;
        if (!m_worker)
            showReport(RowQuality::Report());
        return;
    }
    // This text stays until showReport replaces it.
    m_summary->setText(tr("Measuring the rows…"));
    measure();
}

void QualityPanel::measure()
{
    // Only one worker runs at a time. A request made meanwhile is remembered, and only the latest
    // dataset is measured next: setting B and then C during A's run measures C alone.
    if (m_worker) {
        // The dataset changed meanwhile: measure the new one when done.
        m_again = true;
        return;
    }
    // The worker holds its own reference to the dataset, so it stays alive even if m_dataSet is
    // replaced or cleared.
    auto source = m_dataSet;
    // The report is shared, so the worker fills it and the finished handler reads it once the
    // thread has ended.
    auto result = std::make_shared<RowQuality::Report>();
    m_worker = QThread::create([source, result] { *result = RowQuality::of(*source).report(); });
    // The handler has this as its context, so it runs in the panel's thread, not the worker's.
    connect(m_worker, &QThread::finished, this, [this, source, result] {
        // deleteLater, because the handler runs inside a signal from the thread object itself.
        m_worker->deleteLater();
        m_worker = nullptr;
        // A result for a dataset that is no longer current is dropped. The panel measures again,
        // or shows the empty report if the dataset was cleared.
        if (m_again || source != m_dataSet) {
            m_again = false;
            if (m_dataSet)
                measure();
            else
                showReport(RowQuality::Report());
            return;
        }
        showReport(*result);
    });
    m_worker->start();
}

void QualityPanel::showReport(const RowQuality::Report& report)
{
    m_chart->setReport(report);
    if (!m_dataSet)
        m_summary->setText(tr("No dataset shown."));
    else if (report.rows.empty())
        m_summary->setText(tr("The dataset has no rows."));
    else
        m_summary->setText(tr("Noise of a row: %1 (in the dataset's units). Rows that stand "
                              "out: %2 of %3.")
                               .arg(NumberFormat::significant(report.noise, 3),
                                    NumberFormat::whole(qint64(report.outliers.size())),
                                    NumberFormat::whole(qint64(report.rows.size()))));
    // Setting the row count to 0 first drops every old item before the table is sized for the new
    // outliers.
    m_table->setRowCount(0);
    m_table->setRowCount(int(report.outliers.size()));
    for (int i = 0; i < int(report.outliers.size()); ++i) {
        const int r = report.outliers[size_t(i)];
        const RowQuality::Row& row = report.rows[size_t(r)];
        // Row numbers are shown from 1; noise sits over level in the middle cell.
        const QStringList cells{NumberFormat::whole(r + 1),
                                // A sign stays before its number in a right-to-left table.
                                NumberFormat::significant(row.noise, 3) + '\n' + QChar(0x202A) +
                                    NumberFormat::significant(row.level, 3) + QChar(0x202C),
                                reasons(row)};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Every cell carries the dataset row, so a click in any column chooses it.
            item->setData(Qt::UserRole, r);
            if (c != WhyColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(i, c, item);
        }
    }
    emit shown();
}
