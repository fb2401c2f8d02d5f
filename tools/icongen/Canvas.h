#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>

// Shared colours: light shapes with a few saturated accents, made to stand on
// the dark style (background rgb(12,16,33)) and on its grey button gradients.
namespace Palette {
const QColor light(222, 226, 234);
const QColor mid(150, 156, 170);
const QColor dark(12, 16, 33);
const QColor shadow(40, 46, 64);
const QColor red(232, 64, 64);
const QColor green(84, 204, 120);
const QColor amber(246, 184, 52);
const QColor blue(74, 150, 232);
const QColor cyan(96, 206, 240);
} // namespace Palette

using PaintFn = std::function<void(QPainter&)>;

// Paints into a transparent image of w x h pixels whose painter coordinates run
// over unitsW x unitsH, so that every icon is drawn once in a 100-unit frame.
QImage render(int w, int h, double unitsW, double unitsH, const PaintFn& paint);
inline QImage renderSquare(int px, const PaintFn& paint)
{
    return render(px, px, 100, 100, paint);
}

// Writes an image below the output root, creating folders; exits on failure.
void save(const QImage& image, const QString& relativePath, int quality = -1);
void setOutputRoot(const QDir& root);

// Deterministic pseudo-random numbers, so that regenerating gives equal files.
class Noise
{
public:
    explicit Noise(unsigned seed) : m_state(seed * 2654435761u + 1u) {}
    double next(); // in [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    unsigned m_state;
};

QColor mix(const QColor& a, const QColor& b, double t);
QPen roundPen(const QColor& c, double width);

// Shapes used by several images.
QPainterPath polygon(std::initializer_list<QPointF> points, bool closed = true);
// A closed outline around c with n corners, corner i at radius(i); the first
// corner lies startDeg degrees from the x axis (clockwise on screen).
QPainterPath polarOutline(QPointF c, int n, const std::function<double(int)>& radius,
                          double startDeg = 0);
// A stroked line ending in a filled head, both in one colour.
void drawStrokeWithHead(QPainter& p, const QPainterPath& line, const QPainterPath& head,
                        const QColor& colour, double width);
QPainterPath arrowPath(QPointF from, QPointF to, double shaft, double head);
void drawDisk(QPainter& p, const QRectF& r);
