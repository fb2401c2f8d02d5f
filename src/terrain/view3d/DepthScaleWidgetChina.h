#pragma once

#include "terrain/view3d/GLWindow.h"

#include <QPointer>

class SoilButtonWidget;

// A window that shows a dataset as a lit terrain in a white box with a ruler
// of depths, and a floating panel of soil types that sets the factor of the
// ruler's depths. It keeps the 3D view's camera controls but stores nothing
// in the dataset.
class DepthScaleWidgetChina : public GLWindow
{
    Q_OBJECT

public:
    // The dataset is not owned and must outlive the window.
    DepthScaleWidgetChina(QColor background, DataSet* dataSet, int colormap);
    ~DepthScaleWidgetChina() override;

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

private:
    void placeSoilPanel();

    QPointer<SoilButtonWidget> m_soilButtons;
    double m_soilFactor = 1.0;
};
