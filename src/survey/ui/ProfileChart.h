#pragma once

#include "survey/location/FieldProfile.h"

#include <QWidget>

class QPainter;

// The values along a profile line: one curve per sensor and their mean,
// metres along the line below, the dataset's units beside it, and the
// anomalies the line crosses marked with their numbers. The mouse over it
// shows the place it points at; the same picture goes to images and paper.
class ProfileChart : public QWidget
{
    Q_OBJECT

public:
    explicit ProfileChart(QWidget* parent = nullptr);

    void setProfile(const FieldProfile& profile);
    const FieldProfile& profile() const { return m_profile; }
    // Metres along the line under a widget x, or a negative number off the plot.
    double metresAt(int x) const;
    // Metres along the line marked by the mouse; negative for none.
    double hoveredMetres() const { return m_hovered; }
    // Paints the chart into a rectangle; paper: dark on white.
    void paint(QPainter& painter, const QRect& area, bool paper) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The mouse points at that many metres along the line; negative when it left.
    void hovered(double metres);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect plotRect(const QRect& area, const QFontMetrics& metrics) const;

    FieldProfile m_profile;
    double m_hovered = -1;
};
