#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class SiteMosaic;

// The site as a north-up map: the levelled mosaic in colour, every member's
// outline and name, a colour bar with its units, a scale bar and a north
// arrow. Under the mouse it tells the place in metres from the mosaic's
// south-west corner, the value there and its latitude and longitude.
class SiteMapWidget : public QWidget
{
    Q_OBJECT

public:
    struct Outline
    {
        QString name;
        std::vector<QPointF> corners; // mosaic metres
        bool byHand = false;
    };

    explicit SiteMapWidget(QWidget* parent = nullptr);

    // Shows a mosaic (null: none) with the members' outlines.
    void setMosaic(std::shared_ptr<const SiteMosaic> mosaic, std::vector<Outline> outlines);
    void setColormap(int type);
    // The text for the place under the mouse, empty when it is off the site.
    QString placeText(const QPoint& widgetPosition) const;
    // The value range the colours span.
    float low() const { return m_low; }
    float high() const { return m_high; }

    QSize sizeHint() const override { return {420, 360}; }

signals:
    void placeUnderMouse(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void makeImage();
    // Where the mosaic lies in the widget, and the scale in pixels per metre.
    QRectF mapRect() const;
    QPointF toWidget(const QPointF& metres) const;
    QPointF toMetres(const QPointF& widget) const;

    std::shared_ptr<const SiteMosaic> m_mosaic;
    std::vector<Outline> m_outlines;
    QImage m_image;
    int m_colormap = 1;
    float m_low = 0;
    float m_high = 0;
};
