#pragma once

#include <QFrame>

class DataSet;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class SliderProxy;

// The panel of view controls beside the 3D view: reset, boundaries, height
// scaling, grid translucency and occlusion. Each control becomes a signal in
// the terrain's units.
class NavigationWidget : public QFrame
{
    Q_OBJECT

public:
    explicit NavigationWidget(int buttonScale);
    ~NavigationWidget() override;

    // Puts the controls to the positions stored in the dataset (defaults
    // without one) and emits every value once more.
    void resetProperties(DataSet* dataSet);
    // The label beside the scale slider, which follows the slider.
    void setScaleLabel(int percent);

    QSlider* boundarySlider() const { return m_boundarySlider; }
    QSlider* scaleSlider() const { return m_scaleSlider; }
    QSlider* transluencySlider() const { return m_transluencySlider; }
    QCheckBox* occludeBox() const { return m_occludeBox; }
    QLabel* percentageLabel() const { return m_percentageLabel; }
    QPushButton* resetButton() const { return m_resetButton; }
    SliderProxy* sliderStyle() const { return m_sliderStyle; }

signals:
    void resetViewSignal();
    void setScaling(float s);
    void setBoundaries(float b);
    void setTransluency(float t);
    void setOcclude(int s);

public slots:
    void resetView();
    void scale(int pos);
    void resetBoundaries(int pos);
    void changeTransluency(int pos);
    void occlude(int state);

private:
    static float scaleOf(int pos);

    SliderProxy* m_sliderStyle;
    QPushButton* m_resetButton;
    QSlider* m_boundarySlider;
    QSlider* m_scaleSlider;
    QLabel* m_percentageLabel;
    QSlider* m_transluencySlider;
    QCheckBox* m_occludeBox;
};
