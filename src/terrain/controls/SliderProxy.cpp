/*
 * Overrides only the slider thickness metric, at 17 pixels per unit of button scale; every other
 * metric comes from the base style.
 */
#include "terrain/controls/SliderProxy.h"

SliderProxy::SliderProxy(int buttonScale) : m_buttonScale(buttonScale) {}

int SliderProxy::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    if (metric == QStyle::PM_SliderThickness)
        return m_buttonScale * 17;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
