#pragma once

#include <QProxyStyle>

// The style that gives the view controls' sliders a thickness that grows with
// the button scale setting.
class SliderProxy : public QProxyStyle
{
    Q_OBJECT

public:
    explicit SliderProxy(int buttonScale);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int m_buttonScale;
};
