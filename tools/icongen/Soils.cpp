// Soil pictures for the depth scale: stylised profiles, a strip of surface on
// top and the typical horizons of each soil order below it.
#include "Canvas.h"
#include "Generators.h"

#include <QtMath>

#include <vector>

namespace {

// The picture size in pixels, and also the drawing units, since render uses the same numbers for
// both.
constexpr int Width = 96;
constexpr int Height = 144;
constexpr double Surface = 14; // height of the strip above ground

// Chooses the pattern that texture draws over a horizon's base colour.
enum class Texture { Fine, Sand, Stones, Peat, Mottles, Cracks, Ice, Nodules, Roots, Aggregate };

struct Horizon
{
    double bottom; // lower boundary, 0 = ground surface, 1 = picture bottom
    QColor colour;
    Texture texture;
};

struct Soil
{
    QString file;
    // When true, the surface line waves and blades of grass are drawn over it.
    bool grass;
    // Listed from top to bottom with rising bottoms, and each list shown ends at 1.0.
    std::vector<Horizon> horizons;
};

double boundaryY(double bottom, double x, unsigned seed)
{
    // A bottom of 1.0 places the boundary below the picture, so the last horizon reaches the lower
    // edge with no gap.
    if (bottom >= 1.0)
        return Height + 2;
    // This maps 0..1 onto the ground between y 14 and 144. A bottom of 0.5 lands at 79, and two
    // sines add up to ±3.4 units of wobble.
    const double base = Surface + bottom * (Height - Surface);
    // The seed shifts the sine phases, so each soil gets its own boundary shape.
    return base + 2.2 * qSin(x * 0.11 + seed) + 1.2 * qSin(x * 0.29 + seed * 1.7);
}

void texture(QPainter& p, const QPainterPath& area, const Horizon& h, Noise& rnd)
{
    // The clip and pens set here are undone by restore, so they do not reach the next horizon.
    p.save();
    p.setClipPath(area);
    const QRectF box = area.boundingRect();
    const QColor c = h.colour;
    auto spot = [&](double count, double size, const QColor& colour) {
        p.setBrush(colour);
        // The count is per 1000 square units of the bounding box. A 96 × 30 box with count 14 gets
        // int(40.32) = 40 specks.
        for (int i = 0; i < int(count * box.width() * box.height() / 1000); ++i) {
            const double s = rnd.range(size * 0.5, size);
            p.drawEllipse(
                QPointF(rnd.range(box.left(), box.right()), rnd.range(box.top(), box.bottom())), s,
                s * rnd.range(0.6, 1.0));
        }
    };
    p.setPen(Qt::NoPen);
    // Every horizon gets a fine grain of lighter and darker specks.
    spot(14, 0.9, c.lighter(118));
    spot(14, 0.9, c.darker(125));
    switch (h.texture) {
    case Texture::Fine:
        break;
    case Texture::Sand:
        spot(40, 0.7, c.lighter(140));
        break;
    case Texture::Stones:
        spot(2.2, 3.2, QColor(150, 146, 138));
        spot(1.2, 2.0, QColor(96, 92, 88));
        break;
    case Texture::Peat:
        p.setPen(QPen(c.lighter(150), 0.8));
        // Peat gets short, mostly flat strokes, about one per 30 square units.
        for (int i = 0; i < int(box.width() * box.height() / 30); ++i) {
            const QPointF a(rnd.range(box.left(), box.right()), rnd.range(box.top(), box.bottom()));
            p.drawLine(a, a + QPointF(rnd.range(-5, 5), rnd.range(-1.5, 1.5)));
        }
        break;
    case Texture::Mottles:
        spot(2.5, 3.5, QColor(196, 86, 40, 170));
        spot(1.5, 3.0, QColor(206, 180, 90, 170));
        break;
    case Texture::Cracks:
        p.setPen(QPen(c.darker(220), 1.4));
        // Jagged vertical cracks, 12 to 20 units apart. Each bends by up to ±2 units every 6 units
        // down.
        for (double x = box.left() + rnd.range(4, 10); x < box.right(); x += rnd.range(12, 20)) {
            QPainterPath crack;
            crack.moveTo(x, box.top());
            for (double y = box.top(); y < box.bottom(); y += 6)
                crack.lineTo(x + rnd.range(-2, 2), y + 6);
            p.setBrush(Qt::NoBrush);
            p.drawPath(crack);
        }
        break;
    case Texture::Ice:
        p.setBrush(QColor(206, 232, 246, 210));
        // Flat ice lenses stacked 7 to 11 units apart. They may start left of the box and are cut
        // by the clip.
        for (double y = box.top() + 6; y < box.bottom(); y += rnd.range(7, 11))
            p.drawRoundedRect(QRectF(rnd.range(box.left() - 10, box.right() - 30), y,
                                     rnd.range(22, 50), rnd.range(1.5, 3.0)),
                              1, 1);
        break;
    case Texture::Nodules:
        spot(2.5, 2.4, QColor(236, 232, 222));
        break;
    case Texture::Roots:
        p.setPen(QPen(QColor(214, 196, 150, 170), 0.8));
        // Ten roots hang from the top edge, each wandering up to ±1.6 units every 4 units down.
        for (int i = 0; i < 10; ++i) {
            double x = rnd.range(box.left(), box.right());
            QPainterPath root;
            root.moveTo(x, box.top());
            for (double y = box.top(); y < box.bottom(); y += 4) {
                x += rnd.range(-1.6, 1.6);
                root.lineTo(x, y + 4);
            }
            p.setBrush(Qt::NoBrush);
            p.drawPath(root);
        }
        break;
    case Texture::Aggregate:
        spot(5, 2.6, QColor(176, 170, 160));
        spot(4, 1.8, QColor(120, 116, 110));
        spot(2, 1.4, QColor(210, 206, 198));
        break;
    }
    p.restore();
}

void paintSoil(QPainter& p, const Soil& soil, unsigned seed)
{
    // One Noise, seeded per soil, is drawn on by all horizons and then by the grass. The call
    // order is therefore fixed, and so is the picture.
    Noise rnd(seed);
    p.fillRect(QRectF(0, 0, Width, Height), Palette::dark);
    // Width + 1 samples, one for each integer x from 0 to 96, hold the current upper boundary.
    double top[Width + 1];
    for (int x = 0; x <= Width; ++x)
        top[x] = soil.grass ? Surface + 1.2 * qSin(x * 0.2 + seed) : Surface;
    for (const Horizon& h : soil.horizons) {
        double bottom[Width + 1];
        QPainterPath area;
        area.moveTo(0, top[0]);
        // The outline runs along the top from left to right and back along the bottom from right
        // to left, which makes a closed band.
        for (int x = 0; x <= Width; ++x)
            area.lineTo(x, top[x]);
        for (int x = Width; x >= 0; --x) {
            bottom[x] = boundaryY(h.bottom, x, seed);
            area.lineTo(x, bottom[x]);
        }
        area.closeSubpath();
        // Each band is shaded vertically over its own height: a little darker at the top and
        // lighter at the bottom.
        QLinearGradient shade(0, area.boundingRect().top(), 0, area.boundingRect().bottom());
        shade.setColorAt(0, h.colour.darker(108));
        shade.setColorAt(1, h.colour.lighter(106));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawPath(area);
        texture(p, area, h, rnd);
        // The bottom becomes the next horizon's top, so adjacent bands share the exact same edge
        // and neither gap nor overlap.
        std::copy(bottom, bottom + Width + 1, top);
    }
    // Grass is drawn after all the horizons so the blades stand on top of the soil.
    if (soil.grass) {
        p.setPen(QPen(QColor(104, 168, 72), 1.3, Qt::SolidLine, Qt::RoundCap));
        for (double x = 1; x < Width; x += rnd.range(1.5, 3.0)) {
            // The same formula as the initial top line, so each blade starts on the wavy surface.
            const double base = Surface + 1.2 * qSin(x * 0.2 + seed);
            p.drawLine(QPointF(x, base + 1), QPointF(x + rnd.range(-2, 2), base - rnd.range(4, 9)));
        }
    }
}

} // namespace

void writeSoils()
{
    using T = Texture;
    const std::vector<Soil> soils = {
        {"Alfisol",
         true,
         {{0.16, QColor(92, 74, 56), T::Roots},
          {0.34, QColor(176, 150, 112), T::Fine},
          {0.74, QColor(150, 84, 52), T::Fine},
          {1.0, QColor(168, 124, 86), T::Stones}}},
        {"Andisol",
         true,
         {{0.28, QColor(34, 30, 28), T::Roots},
          {0.40, QColor(170, 166, 150), T::Sand},
          {0.78, QColor(78, 60, 44), T::Fine},
          {1.0, QColor(110, 100, 88), T::Stones}}},
        {"Aridisol",
         false,
         {{0.18, QColor(206, 176, 128), T::Sand},
          {0.52, QColor(190, 150, 104), T::Fine},
          {0.80, QColor(222, 212, 188), T::Nodules},
          {1.0, QColor(186, 160, 122), T::Stones}}},
        {"Concrete",
         false,
         {{0.62, QColor(150, 150, 146), T::Aggregate},
          {0.70, QColor(120, 118, 112), T::Sand},
          {1.0, QColor(140, 124, 98), T::Stones}}},
        {"Entisol",
         true,
         {{0.10, QColor(120, 100, 74), T::Roots},
          {0.36, QColor(200, 178, 132), T::Sand},
          {0.50, QColor(178, 156, 118), T::Sand},
          {0.76, QColor(206, 186, 142), T::Sand},
          {1.0, QColor(160, 140, 110), T::Stones}}},
        {"Gelisol",
         true,
         {{0.16, QColor(52, 42, 34), T::Peat},
          {0.44, QColor(104, 110, 104), T::Mottles},
          {1.0, QColor(86, 96, 104), T::Ice}}},
        {"Histosol",
         true,
         {{0.30, QColor(58, 40, 26), T::Peat},
          {0.74, QColor(42, 30, 22), T::Peat},
          {1.0, QColor(72, 64, 56), T::Fine}}},
        {"Inzeptisol",
         true,
         {{0.18, QColor(96, 76, 54), T::Roots},
          {0.56, QColor(156, 118, 72), T::Fine},
          {1.0, QColor(150, 136, 112), T::Stones}}},
        {"Mollisol",
         true,
         {{0.42, QColor(40, 32, 26), T::Roots},
          {0.72, QColor(112, 86, 60), T::Fine},
          {1.0, QColor(176, 154, 118), T::Nodules}}},
        {"Oxisol",
         true,
         {{0.12, QColor(120, 56, 34), T::Roots},
          {0.64, QColor(176, 72, 38), T::Fine},
          {1.0, QColor(196, 98, 50), T::Mottles}}},
        {"Pelosol",
         true,
         {{0.16, QColor(88, 82, 64), T::Roots},
          {0.62, QColor(120, 116, 92), T::Cracks},
          {1.0, QColor(104, 106, 96), T::Cracks}}},
        {"Spodosol",
         true,
         {{0.12, QColor(36, 30, 26), T::Peat},
          {0.32, QColor(186, 182, 172), T::Sand},
          {0.46, QColor(92, 46, 30), T::Fine},
          {0.74, QColor(170, 108, 52), T::Fine},
          {1.0, QColor(196, 170, 122), T::Sand}}},
        {"Ultisol",
         true,
         {{0.14, QColor(128, 96, 64), T::Roots},
          {0.34, QColor(196, 160, 96), T::Fine},
          {1.0, QColor(178, 78, 44), T::Mottles}}},
        {"Vertisol",
         true,
         {{0.64, QColor(44, 42, 40), T::Cracks}, {1.0, QColor(86, 80, 70), T::Nodules}}},
    };
    // The seed goes up by one per soil. Each picture differs, yet the whole set comes out the same
    // on every run.
    unsigned seed = 1;
    for (const Soil& soil : soils) {
        const QImage img =
            render(Width, Height, Width, Height, [&](QPainter& p) { paintSoil(p, soil, seed); });
        // JPEG stores no alpha, so the image is converted to an opaque format first. The quality
        // is 92.
        save(img.convertToFormat(QImage::Format_RGB32), "res/images/China/" + soil.file + ".jpg",
             92);
        ++seed;
    }
}
