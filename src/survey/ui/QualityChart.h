#pragma once

#include "recording/analysis/RowQuality.h"

#include <QWidget>

// A small chart of a walk's rows: a bar of each row's noise, a line of its
// level against its neighbours, both in the dataset's units, and the rows
// that stand out in a colour of their own with their numbers above them.
// Numbers are in the language's notation. Clicking a row chooses it.
class QualityChart : public QWidget
{
    Q_OBJECT

public:
    explicit QualityChart(QWidget* parent = nullptr);

    void setReport(const RowQuality::Report& report);
    const RowQuality::Report& report() const { return m_report; }
    // The row (from 0) under a point of the widget, -1 for none.
    int rowAt(const QPoint& point) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void rowChosen(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect plotRect() const;

    RowQuality::Report m_report;
};
