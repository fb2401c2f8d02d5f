#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

// The field picture of the walking direction chooser: four lanes with their
// walking arrows and the four start corners, of which a click selects one.
class WalkingDirectionPainterWidget : public QWidget
{
    Q_OBJECT

public:
    // corner points at the chooser's corner, which a click changes directly.
    WalkingDirectionPainterWidget(int* corner, bool parallel, QWidget* parent = nullptr);

    void setParallel(bool parallel);
    bool isParallel() const { return m_parallel; }
    int marginX() const { return m_marginX; }
    int marginY() const { return m_marginY; }
    QPoint cornerCentre(int corner) const;
    // Distance from a corner centre within which a click selects it.
    int hitRadius() const;
    // Arrow of each lane from the left: true when it points up.
    static std::array<bool, 4> lanesUp(int corner, bool parallel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int* m_corner;
    bool m_parallel;
    int m_marginX = 0;
    int m_marginY = 0;
    QPixmap m_arrowUp;
    QPixmap m_arrowDown;
};
