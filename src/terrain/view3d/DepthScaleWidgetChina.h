#pragma once

#include "terrain/view3d/GLWindow.h"

#include <QPointer>

class SoilButtonWidget;

// A window that shows a dataset as a lit terrain in a white box with a ruler
// of depths, and a floating panel of soil types that sets the factor of the
// ruler's depths. It keeps the 3D view's camera controls but stores nothing
// in the dataset. Until the user turns or moves it, the camera shows the
// whole box from in front with the ruler in sight, above the soil panel.
class DepthScaleWidgetChina : public GLWindow
{
    Q_OBJECT

public:
    // The dataset is not owned and must outlive the window; trendFilter
    // takes the field's trend off, as in the main view.
    DepthScaleWidgetChina(QColor background, DataSet* dataSet, int colormap, bool trendFilter);
    ~DepthScaleWidgetChina() override;

    // The window's size for the given part of a screen.
    static QSize preferredSize(const QSize& available);

    double soilFactor() const { return m_soilFactor; }
    SoilButtonWidget* soilButtons() const { return m_soilButtons; }
    // Where the soil panel belongs: over the window's lower left corner, but
    // never past the bottom of the screen.
    QPoint soilPanelPosition() const;

public slots:
    void setSoilFactor(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPoint topLeftOnScreen() const;
    void placeSoilPanel();
    // Puts the camera where it shows the box and the ruler whole.
    void frameBox();

    bool m_autoFrame = true;
    QPointer<SoilButtonWidget> m_soilButtons;
    double m_soilFactor = 1.0;
};
