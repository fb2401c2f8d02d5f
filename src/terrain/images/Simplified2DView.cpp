/*
 * Draws the anomaly map as an image placed at the margin, then the overlay's labels, grid and
 * start marker, the chosen anomaly, the profile marks and the colour bar to the right. The bar's
 * width decides how much room the picture gets, so the bar is set up before any view is built.
 * Hovering reports a description of the field position. A left press followed by a short release
 * reports a click, and a longer drag reports a line between two cells.
 */
#include "terrain/images/Simplified2DView.h"

#include "datasets/DataSet.h"
#include "terrain/images/AnomalyMarker.h"
#include "terrain/mesh/FieldPosition.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLabelPixelSize = 15;
constexpr int kSmallestWindow = 300;
// A press and release closer than this is a click, not a line.
constexpr int kClickSlop = 5;

QFont labelFont()
{
    QFont font;
    font.setPixelSize(kLabelPixelSize);
    return font;
}

// White on the program's dark background; dark where the window is light.
QColor textColour(const QColor& background)
{
    // A lightness under 128 counts as dark and gets white text.
    return background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

Simplified2DView::Simplified2DView(DataSet* dataSet, int colormap)
    : m_dataSet(dataSet), m_map(dataSet, colormap), m_font(labelFont())
{
    setWindowTitle(dataSet ? tr("Simplified 2D View - %1").arg(dataSet->name)
                           : tr("Simplified 2D View"));
    // Mouse tracking lets hover run without a button held down.
    setMouseTracking(true);
    setMinimumSize(kSmallestWindow, kSmallestWindow);

    // A spot's colour is its strength above the background's value 128; a
    // strength of 255 stands for the largest deviation, and the colours end
    // at 127 of it.
    m_colorBar = ColorBar(colormap, 0, 255);
    m_colorBar.setShownRange(128, 255);
    if (m_map.outlierCount() > 0) {
        // The labels run from 0 to 127/255 of the largest deviation; for example, 510 gives 254.
        // The max(1, …) keeps a zero deviation from making an empty range.
        m_colorBar.setLabelRange(0, 127.0 / 255.0 * std::max(1, m_map.maxDeviation()));
        m_colorBar.setCaption(tr("Beyond the usual range (receiver units)"));
    } else {
        m_colorBar.setLabelRange(0, 0);
        m_colorBar.setCaption(tr("No anomalies found"));
    }
    // This runs after the bar is set up, because pictureBox subtracts the bar's width.
    m_map.buildView(pictureBox(size()));
}

Simplified2DView::~Simplified2DView() = default;

int Simplified2DView::rightReserve() const
{
    // This is the room right of the picture: one margin plus the bar's preferred width.
    return AnomalyMap::kMargin + m_colorBar.preferredWidth(m_font);
}

QSize Simplified2DView::pictureBox(const QSize& window) const
{
    // For a window of width W and height H, the box is W − margin − rightReserve wide and H −
    // 2·margin tall.
    return QSize(window.width() - AnomalyMap::kMargin - rightReserve(),
                 window.height() - 2 * AnomalyMap::kMargin);
}

QSize Simplified2DView::preferredSize(const QSize& available) const
{
    // The map chooses a picture size within the box, and the window wraps it but never goes below
    // 300×300.
    const QSize picture = m_map.pictureSize(pictureBox(available));
    return QSize(std::max(kSmallestWindow, AnomalyMap::kMargin + picture.width() + rightReserve()),
                 std::max(kSmallestWindow, 2 * AnomalyMap::kMargin + picture.height()));
}

QRect Simplified2DView::pictureRect() const
{
    // The picture's top-left corner is at (margin, margin), and its size is that of the built
    // image, which may be smaller than the box.
    return QRect(QPoint(AnomalyMap::kMargin, AnomalyMap::kMargin), m_map.viewImage().size());
}

void Simplified2DView::resizeEvent(QResizeEvent*)
{
    // The view is rebuilt for the new box before repainting.
    m_map.buildView(pictureBox(size()));
    update();
}

void Simplified2DView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect picture = pictureRect();
    painter.drawImage(picture.topLeft(), m_map.viewImage());

    const QFontMetrics metrics(m_font);
    const AnomalyMap::Overlay overlay =
        m_map.overlay({metrics.height(), metrics.ascent(), [&metrics](const QString& text) {
                           return metrics.horizontalAdvance(text);
                       }});
    const QColor text = textColour(palette().color(QPalette::Window));
    painter.setFont(m_font);
    // "12 m" reads the same in every language, right-to-left ones included.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setPen(text);
    for (const AnomalyMap::Text& label : overlay.columnLabels)
        painter.drawText(label.position, label.text);
    for (const AnomalyMap::Text& label : overlay.rowLabels)
        painter.drawText(label.position, label.text);

    painter.setPen(QColor(128, 128, 128));
    for (const QLine& line : overlay.gridLines)
        painter.drawLine(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(overlay.startMarker);
    // A number of 0 or less means no anomaly is marked.
    if (m_markNumber > 0)
        AnomalyMarker::paint(painter, markedAnomalyPoint(), m_markNumber);

    // The profile line and the place the profile's mouse points at.
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_dragFrom) {
        // While the mouse is held, the line being drawn is dashed; the profile line that is
        // already set is drawn solid.
        painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
        painter.drawLine(*m_dragFrom, m_dragTo);
    }
    if (m_profileLine) {
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(windowPoint(m_profileLine->p1()), windowPoint(m_profileLine->p2()));
    }
    if (m_profilePlace) {
        painter.setPen(QPen(QColor(255, 76, 0), 3));
        painter.drawEllipse(windowPoint(*m_profilePlace), 7, 7);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The bar takes the window's height, so that a flat map still gets a
    // bar that reads.
    const QRect bar(picture.right() + 1 + AnomalyMap::kMargin, AnomalyMap::kMargin,
                    m_colorBar.preferredWidth(m_font), height() - 2 * AnomalyMap::kMargin);
    // The bar gets the widget's own direction back after the labels were forced to left to right.
    painter.setLayoutDirection(layoutDirection());
    m_colorBar.paint(painter, bar, m_font, text);
}

void Simplified2DView::setMarkedAnomaly(int number, int column, int row)
{
    m_markNumber = number;
    m_markCell = QPoint(column, row);
    update();
}

QPoint Simplified2DView::markedAnomalyPoint() const
{
    return pictureRect().topLeft() + m_map.mapCell(m_markCell.x(), m_markCell.y());
}

void Simplified2DView::mouseMoveEvent(QMouseEvent* event)
{
    hover(event->pos());
    if (m_dragFrom) {
        m_dragTo = event->pos();
        update();
    }
}

std::optional<QPoint> Simplified2DView::cellAt(const QPoint& position) const
{
    int column = 0;
    int row = 0;
    double across = 0;
    double along = 0;
    // Only the cell is used here; the positions inside the cell are dropped.
    if (!m_dataSet || !m_map.locate(position - pictureRect().topLeft(), column, row, across, along))
        return std::nullopt;
    return QPoint(column, row);
}

QPointF Simplified2DView::windowPoint(const QPointF& cell) const
{
    // Between the centres of the cells around it.
    const int x0 = int(std::floor(cell.x()));
    const int y0 = int(std::floor(cell.y()));
    const QPointF a = m_map.mapCell(x0, y0);
    const QPointF b = m_map.mapCell(x0 + 1, y0 + 1);
    // For example, cell (2.25, 3.5) lies a quarter of the way from column 2's centre to column
    // 3's, and halfway from row 3 to row 4.
    return pictureRect().topLeft() + a +
           QPointF((cell.x() - x0) * (b.x() - a.x()), (cell.y() - y0) * (b.y() - a.y()));
}

void Simplified2DView::setProfileMarks(std::optional<QLineF> line, std::optional<QPointF> place)
{
    m_profileLine = line;
    m_profilePlace = place;
    update();
}

void Simplified2DView::mousePressEvent(QMouseEvent* event)
{
    // A drag only starts on a press that lands on a cell of the map.
    if (event->button() == Qt::LeftButton && cellAt(event->pos())) {
        m_dragFrom = event->pos();
        m_dragTo = event->pos();
    }
}

void Simplified2DView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragFrom)
        return;
    const QPoint from = *m_dragFrom;
    // The drag state is cleared before anything is emitted, so the dashed line goes away whatever
    // happens next.
    m_dragFrom.reset();
    update();
    const std::optional<QPoint> start = cellAt(from);
    // For example, a move of 2 right and 2 down is a Manhattan length of 4, which counts as a
    // click on the pressed cell.
    if ((event->pos() - from).manhattanLength() < kClickSlop) {
        if (start)
            emit rowClicked(start->x());
        return;
    }
    // A line may end beyond the map: it ends at the map's edge.
    const QRect picture = pictureRect();
    // QRect right() and bottom() are the last pixels inside the picture, so the clamped end stays
    // on it.
    const QPoint end(std::clamp(event->pos().x(), picture.left(), picture.right()),
                     std::clamp(event->pos().y(), picture.top(), picture.bottom()));
    const std::optional<QPoint> stop = cellAt(end);
    // A line that starts and ends in the same cell emits nothing.
    if (start && stop && *start != *stop)
        emit lineDrawn(*start, *stop);
}

void Simplified2DView::leaveEvent(QEvent*)
{
    // A point outside the window, so leaving is handled like moving off the map.
    hover(QPoint(-1, -1));
}

void Simplified2DView::hover(const QPoint& position)
{
    const QRect picture = pictureRect();
    int column = 0;
    int row = 0;
    FieldPoint point;
    const QPoint pixel = position - picture.topLeft();
    if (!m_dataSet || !m_map.locate(pixel, column, row, point.across, point.along)) {
        // The empty text is emitted only when the mouse moves off the map, not on every later move
        // outside it.
        if (m_hovering)
            emit positionHovered(QString());
        m_hovering = false;
        return;
    }
    m_hovering = true;
    // The map marks what stands out in the mean of all sensors.
    point.value = FieldPosition::meanValue(*m_dataSet, column, row);
    point.hasGps =
        FieldPosition::geoPosition(*m_dataSet, column, row, (pixel.y() + 0.5) / picture.height(),
                                   point.latitude, point.longitude);
    emit positionHovered(FieldPosition::describe(point));
}
