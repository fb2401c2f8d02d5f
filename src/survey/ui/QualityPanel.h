#pragma once

#include "recording/analysis/RowQuality.h"

#include <QWidget>

#include <memory>

class DataSet;
class QLabel;
class QTableWidget;
class QThread;
class QualityChart;

// How good the rows of the shown dataset are, beside the views: the walk's
// noise level in the dataset's units, a small chart of every row's noise and
// level with the rows that stand out marked, and a list of those rows with
// why. The rows are measured on a worker thread.
class QualityPanel : public QWidget
{
    Q_OBJECT

public:
    // A narrow dock holds the list whole: noise over level in one column,
    // then why, which takes the room left and wraps; the spikes are counted
    // there, not in a column of their own.
    enum Column { RowColumn, NoiseLevelColumn, WhyColumn, ColumnCount };

    explicit QualityPanel(QWidget* parent = nullptr);
    ~QualityPanel() override;

    // Measures a copy of the dataset (null: none); shown() comes when done.
    void setDataSet(const DataSet* dataSet);
    // The id of the dataset shown, -1 for none.
    int dataSetId() const { return m_dataSetId; }
    bool isBusy() const { return m_worker != nullptr; }
    const RowQuality::Report& report() const;
    QualityChart* chart() const { return m_chart; }
    QTableWidget* table() const { return m_table; }
    QLabel* summary() const { return m_summary; }

    // The reasons a row stands out, in words of the language.
    static QString reasons(const RowQuality::Row& row);

signals:
    // The panel shows the rows of the latest dataset given.
    void shown();
    // The user chose a row (from 0) in the chart or the list.
    void rowChosen(int row);

private:
    void measure();
    void showReport(const RowQuality::Report& report);

    std::shared_ptr<const DataSet> m_dataSet;
    int m_dataSetId = -1;
    bool m_again = false;
    QLabel* m_summary;
    QualityChart* m_chart;
    QTableWidget* m_table;
    QThread* m_worker = nullptr;
};
