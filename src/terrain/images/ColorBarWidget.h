#pragma once

#include "terrain/mesh/ColorBar.h"

#include <QWidget>

// A colour bar beside a view: as wide as its numbers and caption need, as
// tall as the layout makes it.
class ColorBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorBarWidget(QWidget* parent = nullptr);
    ~ColorBarWidget() override;

    void setBar(const ColorBar& bar);
    const ColorBar& bar() const { return m_bar; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorBar m_bar;
};
