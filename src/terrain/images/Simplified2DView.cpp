#include "terrain/images/Simplified2DView.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QFont labelFont()
{
    QFont font;
    font.setPixelSize(15);
    return font;
}

} // namespace

Simplified2DView::Simplified2DView(DataSet* dataSet, int colormap)
    : m_dataSet(dataSet), m_map(dataSet, colormap)
{
    m_map.buildView(size());
}

Simplified2DView::~Simplified2DView() = default;

void Simplified2DView::resizeEvent(QResizeEvent*)
{
    m_map.buildView(size());
    repaint();
}

void Simplified2DView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int margin = AnomalyMap::kMargin;
    painter.drawImage(margin, margin, m_map.viewImage());

    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const AnomalyMap::Overlay overlay =
        m_map.overlay(metrics.height(),
                      [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (const AnomalyMap::Text& label : overlay.columnLabels)
        painter.drawText(label.position, label.text);
    for (const AnomalyMap::Text& label : overlay.rowLabels)
        painter.drawText(label.position, label.text);

    painter.setPen(QColor(128, 128, 128));
    for (const QLine& line : overlay.gridLines)
        painter.drawLine(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(overlay.startMarker);
}
