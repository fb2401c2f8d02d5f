#pragma once

#include "terrain/mesh/AnomalyMap.h"
#include "terrain/mesh/ColorBar.h"

#include <QLineF>
#include <QWidget>

#include <optional>

class DataSet;

// A window that shows one dataset as a flat map on which only the anomalies
// stand out, with axis labels in metres, a grid, the start corner and a
// colour bar of how far the anomalies lie beyond the usual range. The map
// keeps the field's proportions and fills the window as far as they allow.
class Simplified2DView : public QWidget
{
    Q_OBJECT

public:
    // The dataset is not owned and must outlive the window.
    Simplified2DView(DataSet* dataSet, int colormap);
    ~Simplified2DView() override;

    const AnomalyMap& map() const { return m_map; }
    const DataSet* dataSet() const { return m_dataSet; }
    // Marks an anomaly chosen in the anomaly list with its number at dataset
    // cell (column walked, sample along it); number 0 takes the mark away.
    void setMarkedAnomaly(int number, int column, int row);
    int markedAnomaly() const { return m_markNumber; }
    // Where the mark's centre is in the window.
    QPoint markedAnomalyPoint() const;
    const ColorBar& colorBar() const { return m_colorBar; }
    // Where the map lies in the window.
    QRect pictureRect() const;
    // The window size that shows the whole map within the given part of a
    // screen, with room for its labels and the colour bar.
    QSize preferredSize(const QSize& available) const;
    // The cell (column walked, sample along it) under a window pixel.
    std::optional<QPoint> cellAt(const QPoint& position) const;
    // Shows a profile line between two cells and a place on it (a
    // fractional cell); none hides them.
    void setProfileMarks(std::optional<QLineF> line, std::optional<QPointF> place);
    std::optional<QLineF> profileLine() const { return m_profileLine; }
    std::optional<QPointF> profilePlace() const { return m_profilePlace; }
    // Where a fractional cell lies in the window.
    QPointF windowPoint(const QPointF& cell) const;

signals:
    // A click on a row: the whole of it is wanted as a profile.
    void rowClicked(int column);
    // A line dragged across the map, from cell to cell.
    void lineDrawn(QPointF from, QPointF to);
    // The place under the mouse as one line of text; empty when the mouse
    // leaves the map.
    void positionHovered(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Room right of the map for the colour bar.
    int rightReserve() const;
    QSize pictureBox(const QSize& window) const;
    void hover(const QPoint& position);

    DataSet* m_dataSet;
    AnomalyMap m_map;
    ColorBar m_colorBar;
    QFont m_font;
    bool m_hovering = false;
    int m_markNumber = 0;
    QPoint m_markCell;
    std::optional<QPoint> m_dragFrom;
    QPoint m_dragTo;
    std::optional<QLineF> m_profileLine;
    std::optional<QPointF> m_profilePlace;
};
