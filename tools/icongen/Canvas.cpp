/*
 * Holds the drawing toolkit shared by the image generators. render gives each generator a
 * transparent antialiased image whose painter is scaled to a unit frame, and save writes the
 * result below a root directory kept in one file-scope QDir that setOutputRoot replaces. Noise
 * supplies repeatable pseudo-random numbers, and mix and roundPen supply colours and pens.
 * polygon, polarOutline and arrowPath build paths, while drawStrokeWithHead and drawDisk paint
 * composite shapes with whatever painter they are handed.
 */
#include "Canvas.h"

#include <QtMath>

#include <cstdio>
#include <cstdlib>

namespace {
// A default-constructed QDir refers to the current directory. Until setOutputRoot is called,
// relative paths in save resolve there.
QDir g_root;
}

void setOutputRoot(const QDir& root)
{
    g_root = root;
}

QImage render(int w, int h, double unitsW, double unitsH, const PaintFn& paint)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // For example, renderSquare(128, …) scales by 128 / 100 = 1.28 pixels per unit.
    p.scale(w / unitsW, h / unitsH);
    paint(p);
    // Painting must end before the image is returned, so that every stroke is in it.
    p.end();
    return image;
}

void save(const QImage& image, const QString& relativePath, int quality)
{
    const QString path = g_root.filePath(relativePath);
    // Missing parent folders are created first. With a null format, QImage picks the file type
    // from the suffix, and a quality of -1 means Qt's default.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, nullptr, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

double Noise::next()
{
    // One xorshift step over the unsigned state. A seed of 0 would stay 0, but the constructor
    // adds 1 after its multiply.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The low 24 bits divided by 2^24 give a value in [0, 1). For example, 0x800000 yields 0.5.
    return (m_state & 0xffffff) / double(0x1000000);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Each channel blends linearly, alpha included. t = 0 gives a, t = 1 gives b, and t = 0.25
    // gives 75 % of a and 25 % of b.
    const double s = 1.0 - t;
    return QColor::fromRgbF(a.redF() * s + b.redF() * t, a.greenF() * s + b.greenF() * t,
                            a.blueF() * s + b.blueF() * t, a.alphaF() * s + b.alphaF() * t);
}

QPen roundPen(const QColor& c, double width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath polygon(std::initializer_list<QPointF> points, bool closed)
{
    QPainterPath path;
    for (const QPointF& pt : points) {
        // The first point starts the subpath and the rest extend it. When closed is false, the
        // last edge back to the start is not drawn.
        if (path.elementCount() == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath polarOutline(QPointF c, int n, const std::function<double(int)>& radius,
                          double startDeg)
{
    QPainterPath path;
    for (int i = 0; i < n; ++i) {
        // The corners are spaced evenly by angle. With n = 4 and startDeg 0 they lie at 0°, 90°,
        // 180° and 270°, and since screen y points down, 90° is below c.
        const double a = qDegreesToRadians(startDeg + 360.0 * i / n);
        const QPointF pt(c.x() + radius(i) * qCos(a), c.y() + radius(i) * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void drawStrokeWithHead(QPainter& p, const QPainterPath& line, const QPainterPath& head,
                        const QColor& colour, double width)
{
    // The line is stroked with no brush, so an open curve is not filled. The head is then filled
    // with no pen, so the width does not grow it.
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

QPainterPath arrowPath(QPointF from, QPointF to, double shaft, double head)
{
    const QLineF line(from, to);
    const double len = line.length();
    // The head is 0.9 × head long along the arrow and head wide across it. The shaft keeps the
    // remaining length.
    const double headLen = head * 0.9;
    QPainterPath path;
    // Built pointing along +x from the origin, then turned into place.
    path.moveTo(0, -shaft / 2);
    path.lineTo(len - headLen, -shaft / 2);
    path.lineTo(len - headLen, -head / 2);
    path.lineTo(len, 0);
    path.lineTo(len - headLen, head / 2);
    path.lineTo(len - headLen, shaft / 2);
    path.lineTo(0, shaft / 2);
    path.closeSubpath();
    QTransform t;
    t.translate(from.x(), from.y());
    // QLineF::angle counts counter-clockwise, while rotate turns clockwise on screen, hence the
    // minus sign. For (54,80) → (54,4) the angle is 90, and rotate(-90) points +x upwards. The
    // length is 76 and the head 27, so the shaft ends 49 units from the start.
    t.rotate(-line.angle());
    return t.map(path);
}

void drawDisk(QPainter& p, const QRectF& r)
{
    // A floppy disk: cut corner body, metal shutter at the top, label below.
    const double u = r.width() / 100.0;
    auto at = [&](double x, double y) { return QPointF(r.x() + x * u, r.y() + y * u); };
    QPainterPath body;
    body.moveTo(at(8, 4));
    body.lineTo(at(80, 4));
    body.lineTo(at(96, 20));
    body.lineTo(at(96, 92));
    body.quadTo(at(96, 96), at(92, 96));
    body.lineTo(at(8, 96));
    body.quadTo(at(4, 96), at(4, 92));
    body.lineTo(at(4, 8));
    body.quadTo(at(4, 4), at(8, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::blue);
    p.drawPath(body);
    p.setBrush(Palette::light);
    p.drawRoundedRect(QRectF(at(24, 4), at(72, 34)), 2 * u, 2 * u);
    p.setBrush(Palette::blue.darker(140));
    p.drawRect(QRectF(at(56, 9), at(65, 29)));
    p.setBrush(Palette::light);
    p.drawRoundedRect(QRectF(at(16, 50), at(84, 90)), 4 * u, 4 * u);
    p.setPen(roundPen(Palette::mid, 3 * u));
    for (double y : {62.0, 72.0, 82.0})
        p.drawLine(at(24, y), at(76, y));
}
