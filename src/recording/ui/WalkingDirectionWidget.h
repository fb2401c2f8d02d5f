#pragma once

#include <QWidget>

#include <utility>

class QPushButton;
class QSettings;
class WalkingDirectionPainterWidget;

// Where the walk starts (corner 0 top left, 1 bottom left, 2 bottom right,
// 3 top right) and whether the rows run parallel or zig-zag. The choice is
// remembered in the settings.
class WalkingDirectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WalkingDirectionWidget(QSettings* settings, QWidget* parent = nullptr);

    // (corner, parallel); stores both in the settings on every call.
    std::pair<int, bool> getWalkingDirection();
    // The same without touching the settings (the live preview asks often).
    std::pair<int, bool> currentDirection() const { return {m_corner, m_parallel}; }

    WalkingDirectionPainterWidget* painter() const { return m_painter; }
    QPushButton* zigZagButton() const { return m_zigZagButton; }
    QPushButton* parallelButton() const { return m_parallelButton; }

public slots:
    void setParallel();
    void setZigZag();

private:
    void choosePattern(bool parallel);

    int m_corner;
    bool m_parallel;
    WalkingDirectionPainterWidget* m_painter;
    QPushButton* m_zigZagButton;
    QPushButton* m_parallelButton;
    QSettings* m_settings;
};
