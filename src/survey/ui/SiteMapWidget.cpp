/*
 * Draws a site mosaic as a map: the mosaic's first channel coloured between two quantiles, member
 * outlines with their names, a north arrow, a scale bar and a colour bar. setMosaic and
 * setColormap rebuild the cached image in makeImage and then repaint. mapRect fits the mosaic's
 * extent in metres into the widget while keeping its shape, and toWidget and toMetres convert
 * through that rectangle with y pointing north. Mouse moves emit a line describing the place under
 * the pointer, and leaving the widget emits an empty string.
 */
#include "survey/ui/SiteMapWidget.h"

#include "common/NumberFormat.h"
#include "survey/site/SiteMosaic.h"
#include "terrain/mesh/Colormap.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// kMargin is the gap kept around the map on every side.
constexpr int kMargin = 12;
constexpr int kBarWidth = 14;
// Room on the side for the colour bar and its numbers.
constexpr int kBarRoom = 90;
// The colours span these quantiles of the values, so that one strong object
// does not leave the rest of the site in one colour.
constexpr double kLowQuantile = 0.02;
constexpr double kHighQuantile = 0.98;

// 1, 2 or 5 times a power of ten, at most `most`.
double roundLength(double most)
{
    // Example: most = 37 gives p = 10; 50 is too long, so 20. most = 0.8 gives p = 0.1 and 0.5.
    const double p = std::pow(10.0, std::floor(std::log10(most)));
    for (const double f : {5.0, 2.0, 1.0})
        if (f * p <= most)
            return f * p;
    return p;
}

} // namespace

SiteMapWidget::SiteMapWidget(QWidget* parent) : QWidget(parent)
{
    // Tracking sends moves without a pressed button, so the place text follows the pointer.
    setMouseTracking(true);
    setMinimumSize(240, 200);
}

void SiteMapWidget::setMosaic(std::shared_ptr<const SiteMosaic> mosaic,
                              std::vector<Outline> outlines)
{
    m_mosaic = std::move(mosaic);
    m_outlines = std::move(outlines);
    makeImage();
    update();
}

void SiteMapWidget::setColormap(int type)
{
    m_colormap = type;
    makeImage();
    update();
}

void SiteMapWidget::makeImage()
{
    // The image is cleared first, so a mosaic without values leaves an empty map, not the old one.
    m_image = QImage();
    if (!m_mosaic || !m_mosaic->dataSet().hasValues())
        return;
    const DataSet& d = m_mosaic->dataSet();
    // Only finite values count toward the quantiles; non-finite cells are unsurveyed.
    std::vector<float> values;
    values.reserve(size_t(d.width) * size_t(d.height));
    for (const std::vector<float>& column : d.data[0])
        for (const float v : column)
            if (std::isfinite(v))
                values.push_back(v);
    if (values.empty())
        return;
    // nth_element reorders values on each call, but the element at the asked position is correct
    // each time. With 1001 values, the low limit is the 21st smallest and the high limit is the
    // 981st.
    const auto at = [&](double q) {
        auto it = values.begin() + long(q * double(values.size() - 1));
        std::nth_element(values.begin(), it, values.end());
        return *it;
    };
    m_low = at(kLowQuantile);
    m_high = at(kHighQuantile);
    m_image = QImage(d.width, d.height, QImage::Format_ARGB32);
    for (int y = 0; y < d.height; ++y) {
        // Rows are written bottom up, so y = 0, the south edge, ends at the image's bottom.
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(d.height - 1 - y));
        for (int x = 0; x < d.width; ++x) {
            // Values are indexed channel, then x, then y.
            const float v = d.data[0][size_t(x)][size_t(y)];
            // Unsurveyed cells are transparent. Values beyond the quantiles take the colour at the
            // nearer end.
            line[x] = std::isfinite(v)
                          ? colormapRgb(std::clamp(v, m_low, m_high), m_low, m_high, m_colormap)
                          : qRgba(0, 0, 0, 0);
        }
    }
}

QRectF SiteMapWidget::mapRect() const
{
    if (!m_mosaic || m_image.isNull())
        return {};
    // The mosaic's extent in metres, from its cell count times the cell size.
    const double w = m_mosaic->columns() * m_mosaic->cell();
    const double h = m_mosaic->rows() * m_mosaic->cell();
    // The room leaves space above for the north arrow, below for the scale bar, and to the right
    // for the colour bar.
    const QRectF room(kMargin, kMargin + 20, width() - 2 * kMargin - kBarRoom,
                      height() - 2 * kMargin - 50);
    // The smaller scale keeps the map's shape. A 100 m by 50 m site in a 400 by 300 px room gets 4
    // px per metre, so the map is 400 by 200 px.
    const double scale = std::min(room.width() / w, room.height() / h);
    // A widget too small for any room gives a scale of zero or less and an empty rectangle.
    if (!(scale > 0))
        return {};
    QRectF r(0, 0, w * scale, h * scale);
    r.moveCenter(room.center());
    return r;
}

// Meaningful only while mapRect() is not empty, since the scale comes from its width.
QPointF SiteMapWidget::toWidget(const QPointF& m) const
{
    const QRectF r = mapRect();
    const double scale = r.width() / (m_mosaic->columns() * m_mosaic->cell());
    return {r.left() + m.x() * scale, r.bottom() - m.y() * scale};
}

// The inverse of toWidget: pixels from the map's bottom-left corner become metres east and north.
QPointF SiteMapWidget::toMetres(const QPointF& p) const
{
    const QRectF r = mapRect();
    const double scale = r.width() / (m_mosaic->columns() * m_mosaic->cell());
    return {(p.x() - r.left()) / scale, (r.bottom() - p.y()) / scale};
}

QString SiteMapWidget::placeText(const QPoint& position) const
{
    const QRectF r = mapRect();
    if (r.isEmpty() || !r.contains(position))
        return {};
    const QPointF m = toMetres(position);
    // Metres are truncated to the cell that contains them.
    const int x = int(m.x() / m_mosaic->cell()), y = int(m.y() / m_mosaic->cell());
    const float v = m_mosaic->dataSet().getValue(x, y, 0);
    const GeoPoint g = m_mosaic->georeference().toGeo(m);
    const QString place = tr("%1 m east, %2 m north")
                              .arg(NumberFormat::fixed(m.x(), 1), NumberFormat::fixed(m.y(), 1));
    const QString value =
        std::isfinite(v) ? tr("value %1").arg(NumberFormat::fixed(v, 1)) : tr("not surveyed");
    return tr("%1 · %2 · %3, %4")
        .arg(place, value, NumberFormat::fixed(g.latitude, 6), NumberFormat::fixed(g.longitude, 6));
}

void SiteMapWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = mapRect();
    // With no placed mosaic, only a message is drawn.
    if (r.isEmpty()) {
        p.setPen(palette().color(QPalette::Text));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   tr("No member of the site is placed."));
        return;
    }
    p.drawImage(r, m_image);

    // Outlines and names; a placement by hand is drawn dashed.
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (const Outline& o : m_outlines) {
        QPolygonF polygon;
        QPointF centre;
        // Each label's centre is the mean of its outline's corners.
        for (const QPointF& c : o.corners) {
            polygon << toWidget(c);
            centre += toWidget(c) / double(o.corners.size());
        }
        p.setPen(QPen(Qt::black, 1.5, o.byHand ? Qt::DashLine : Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(polygon);
        // The name's box is padded a little and drawn over a semi-transparent white backing so it
        // stays readable on any colour.
        const QRectF label = p.fontMetrics().boundingRect(o.name).adjusted(-3, -1, 3, 1);
        QRectF box(label);
        box.moveCenter(centre);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(box, 3, 3);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, o.name);
    }
    // The normal font is restored after the bold names.
    p.setFont(font());
    p.setBrush(Qt::NoBrush);
    const QColor text = palette().color(QPalette::Text);

    // North arrow above the map's top right corner.
    const QPointF tip(r.right() - 10, r.top() - 18);
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(6, 14));
    arrow.lineTo(tip + QPointF(0, 10));
    arrow.lineTo(tip + QPointF(-6, 14));
    arrow.closeSubpath();
    p.fillPath(arrow, text);
    //: North on the map: one letter or a short word.
    p.setPen(text);
    p.drawText(QRectF(tip.x() - 40, tip.y(), 28, 16), Qt::AlignRight | Qt::AlignVCenter, tr("N"));

    // Scale bar under the map.
    const double metres = r.width() / (m_mosaic->columns() * m_mosaic->cell());
    // The bar is about a third of the map width, rounded down. A 300 px map at 2 px per metre
    // gives 50 m. The 1e-3 floor keeps the logarithm finite.
    const double length = roundLength(std::max(1e-3, r.width() / 3 / metres));
    const QPointF start(r.left(), r.bottom() + 14);
    const QPointF end = start + QPointF(length * metres, 0);
    p.setPen(QPen(text, 2));
    p.drawLine(start, end);
    p.drawLine(start, start - QPointF(0, 5));
    p.drawLine(end, end - QPointF(0, 5));
    p.setPen(text);
    // Lengths under 1 m are shown in centimetres: 0.5 reads "50 cm".
    p.drawText(QRectF(start.x(), start.y() + 2, end.x() - start.x() + 80, 18),
               Qt::AlignLeft | Qt::AlignTop,
               length >= 1 ? tr("%1 m").arg(NumberFormat::significant(length, 3))
                           : tr("%1 cm").arg(NumberFormat::significant(length * 100, 3)));

    // Colour bar beside the map, high values on top, with its units.
    const QRectF bar(r.right() + 16, r.top(), kBarWidth, r.height());
    // The colormap strip is rotated to stand upright and stretched to the bar's size.
    const QImage strip = colormapStrip(m_colormap, 256, 1)
                             .transformed(QTransform().rotate(-90))
                             .scaled(int(bar.width()), int(bar.height()));
    p.drawImage(bar, strip);
    p.setPen(text);
    p.drawRect(bar);
    const QRectF labels(bar.right() + 4, bar.top() - 8, kBarRoom - kBarWidth - 20,
                        bar.height() + 16);
    // The bar's end labels are the quantile limits used for the colours, rounded to whole numbers.
    p.drawText(labels, Qt::AlignLeft | Qt::AlignTop, NumberFormat::fixed(m_high, 0));
    p.drawText(labels, Qt::AlignLeft | Qt::AlignBottom, NumberFormat::fixed(m_low, 0));
    p.drawText(QRectF(bar.left() - 10, r.bottom() + 4, kBarRoom, 32),
               Qt::AlignLeft | Qt::TextWordWrap, tr("receiver units"));
}

void SiteMapWidget::mouseMoveEvent(QMouseEvent* event)
{
    // An empty string means the pointer is off the map.
    emit placeUnderMouse(placeText(event->pos()));
}

void SiteMapWidget::leaveEvent(QEvent*)
{
    emit placeUnderMouse(QString());
}
