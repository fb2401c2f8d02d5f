#pragma once

#include "survey/location/FieldProfile.h"

#include <QImage>
#include <QWidget>

class ProfileChart;
class QLabel;

// A window with the values along one line across a dataset (a row clicked
// or a line drawn in a view): the chart, what the line is, and buttons to
// save the chart as an image or print it. Esc closes it.
class ProfileWindow : public QWidget
{
    Q_OBJECT

public:
    // title: the dataset's name; what: the line in words ("Row 5", …).
    ProfileWindow(const FieldProfile& profile, const QString& title, const QString& what,
                  QWidget* parent = nullptr);

    ProfileChart* chart() const { return m_chart; }
    const FieldProfile& profile() const;
    QString title() const { return m_title; }
    QString description() const;
    // The chart dark on white, for paper and files.
    QImage image(const QSize& size = QSize(1400, 700)) const;

    // Words for a row's line and for a drawn line, in the language's numbers.
    static QString rowText(int x);
    static QString lineText(const FieldProfile& profile, double across, double along);

signals:
    // The place the mouse points at on the chart (a fractional cell); none
    // when it left the chart.
    void placeHovered(QPointF cell, bool shown);
    void saveImageRequested();
    void printRequested();

private:
    ProfileChart* m_chart;
    QLabel* m_what;
    QString m_title;
};
