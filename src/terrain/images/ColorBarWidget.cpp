/*
 * Wraps a ColorBar copy: its width follows the bar's preferred width for the widget's font, and
 * its height comes from the layout. Painting uses the palette's window text colour.
 */
#include "terrain/images/ColorBarWidget.h"

#include <QPainter>

ColorBarWidget::ColorBarWidget(QWidget* parent) : QWidget(parent)
{
    // A fixed horizontal policy pins the width to sizeHint, while the height stretches.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

ColorBarWidget::~ColorBarWidget() = default;

void ColorBarWidget::setBar(const ColorBar& bar)
{
    m_bar = bar;
    // New numbers may need another width.
    updateGeometry();
    update();
}

QSize ColorBarWidget::sizeHint() const
{
    return QSize(m_bar.preferredWidth(font()), 300);
}

QSize ColorBarWidget::minimumSizeHint() const
{
    return QSize(m_bar.preferredWidth(font()), 100);
}

void ColorBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_bar.paint(painter, rect(), font(), palette().color(QPalette::WindowText));
}
