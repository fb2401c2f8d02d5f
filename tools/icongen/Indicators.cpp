// Status pictures: connection lamp frames, battery symbols, walking arrows,
// GPS states and the check mark of check boxes.
#include "Canvas.h"
#include "Generators.h"

#include <QtMath>

namespace {

// The lamp is shown squeezed to 65 x 17 pixels, so it is drawn at that shape.
void lamp(const QString& name, const QColor& colour, double brightness)
{
    // 260 × 68 is four times 65 × 17, so the lamp keeps the proportions it is shown at while
    // carrying more detail.
    const QImage img = render(260, 68, 260, 68, [&](QPainter& p) {
        const QRectF bezel(2, 2, 256, 64);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::shadow);
        p.drawRoundedRect(bezel, 32, 32);
        const QRectF glass = bezel.adjusted(8, 8, -8, -8);
        const QColor off(58, 62, 74);
        // A brightness of 0 leaves the core at the off grey, and 1 gives the full colour.
        const QColor core = mix(off, colour, brightness);
        QRadialGradient glow(glass.center(), glass.width() / 2);
        // At full brightness the centre is whitened by 45 %, and the rim is pulled halfway back
        // towards grey.
        glow.setColorAt(0, mix(core, Qt::white, 0.45 * brightness));
        glow.setColorAt(0.6, core);
        glow.setColorAt(1, mix(core, off, 0.5));
        p.setBrush(glow);
        p.drawRoundedRect(glass, 24, 24);
        // The highlight's alpha grows from 40 to 100 as brightness goes from 0 to 1.
        p.setBrush(QColor(255, 255, 255, 40 + int(60 * brightness)));
        p.drawRoundedRect(QRectF(glass.x() + 24, glass.y() + 5, glass.width() - 48, 12), 6, 6);
    });
    save(img, "res/images/" + name + ".png");
}

void battery(const QString& name, double level, const QColor& colour)
{
    // Shown unscaled beside a label: drawn at its display size.
    const QImage img = render(72, 32, 72, 32, [&](QPainter& p) {
        p.setPen(roundPen(Palette::light, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2.5, 2.5, 60, 27), 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::light);
        p.drawRoundedRect(QRectF(63, 10, 7, 12), 2, 2);
        p.setBrush(colour);
        // The level fills up to 51 units, with at least 3. 0.05 gives 2.55, which is raised to 3,
        // while 1.0 reaches x 58, inside the outline that ends at 62.5.
        p.drawRoundedRect(QRectF(7, 7, qMax(3.0, 51 * level), 18), 2, 2);
    });
    save(img, "res/images/" + name + ".png");
}

void walkingArrow(const QString& name, bool up)
{
    // Stretched into one lane of the field picture, so it is tall and narrow.
    const QImage img = render(64, 256, 64, 256, [&](QPainter& p) {
        const QPointF top(32, 6), bottom(32, 250);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::amber);
        // The arrow is 244 units long with a 54-wide head. The head takes 48.6 units, and the flag
        // picks which end the point is at.
        p.drawPath(up ? arrowPath(bottom, top, 16, 54) : arrowPath(top, bottom, 16, 54));
    });
    save(img, "res/images/" + name + ".png");
}

void zigZagArrows(QPainter& p)
{
    QPainterPath path;
    path.moveTo(18, 88);
    path.lineTo(18, 30);
    // The first arc turns over the top and the second under the bottom, giving two turns of a
    // snake path. The path ends at y 26, where the head points up.
    path.arcTo(QRectF(18, 14, 32, 32), 180, -180);
    path.lineTo(50, 70);
    path.arcTo(QRectF(50, 54, 32, 32), 180, 180);
    path.lineTo(82, 26);
    drawStrokeWithHead(p, path, polygon({{68, 30}, {82, 8}, {96, 30}}), Palette::amber, 9);
}

void parallelArrows(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::amber);
    // Three equal upward arrows, 32 units apart.
    for (double x : {18.0, 50.0, 82.0})
        p.drawPath(arrowPath(QPointF(x, 94), QPointF(x, 6), 9, 26));
}

// A location pin under signal arcs; arcs = how many arcs are lit.
void gpsPin(QPainter& p, const QColor& pin, const QColor& arc, int arcs)
{
    QPainterPath drop;
    // The drop shape has its point at (50,96) and a round top on a 52-unit circle. The hole is cut
    // out of it below.
    drop.moveTo(50, 96);
    drop.cubicTo(36, 76, 24, 64, 24, 50);
    drop.arcTo(QRectF(24, 24, 52, 52), 180, -180);
    drop.cubicTo(76, 64, 64, 76, 50, 96);
    drop.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 50), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(pin);
    p.drawPath(drop.subtracted(hole));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // The radii are 34, 44 and 54 around (50,58). The span from 55° to 125° puts the arcs
        // above the pin, and the first arcs arcs are lit while the rest are grey.
        const double r = 34 + 10 * i;
        const bool lit = i < arcs;
        p.setPen(roundPen(lit ? arc : QColor(110, 116, 130, 150), 5));
        p.drawArc(QRectF(50 - r, 58 - r, 2 * r, 2 * r), 55 * 16, 70 * 16);
    }
}

// GIF keeps one bit of transparency: soft edges are blended onto a dark grey
// that sits well on the tool buttons, and the rest becomes clear.
QImage hardAlpha(const QImage& src)
{
    const QColor matte(52, 56, 72);
    // Converting from the premultiplied render format makes the colour channels read straight, not
    // scaled by alpha.
    QImage out = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = QColor::fromRgba(line[x]);
            // Pixels with alpha below 110 of 255 become fully clear.
            if (c.alpha() < 110) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            QColor opaque = c;
            opaque.setAlpha(255);
            // The rest are blended onto the matte by their alpha and made opaque. Alpha 200 gives
            // about 78 % colour and 22 % matte.
            line[x] = mix(matte, opaque, c.alphaF()).rgb();
        }
    }
    return out;
}

void ok(QPainter& p)
{
    p.setPen(roundPen(Palette::mid, 5));
    p.setBrush(Palette::dark);
    p.drawRoundedRect(QRectF(5, 5, 90, 90), 12, 12);
    p.setPen(roundPen(Palette::green, 14));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polygon({{22, 52}, {42, 72}, {80, 28}}, false));
}

} // namespace

void writeIndicators(const QString& frameDir)
{
    lamp("inactive", Qt::black, 0);
    const QColor yellow(255, 214, 40), green(70, 235, 110), red(255, 60, 50);
    for (int i = 1; i <= 3; ++i) {
        // i = 1, 2, 3 gives brightness 0.35, 0.675 and 1.0.
        lamp(QString("yellow%1").arg(i), yellow, 0.35 + 0.65 * (i - 1) / 2);
        lamp(QString("green%1").arg(i), green, 0.35 + 0.65 * (i - 1) / 2);
        lamp(QString("red%1").arg(i), red, 0.35 + 0.65 * (i - 1) / 2);
    }
    battery("Battery05", 0.05, Palette::red);
    battery("Battery25", 0.25, QColor(240, 130, 40));
    battery("Battery50", 0.50, Palette::amber);
    battery("Battery75", 0.75, Palette::green);
    battery("Battery100", 1.00, Palette::green);
    walkingArrow("arrowUp", true);
    walkingArrow("arrowDown", false);
    save(renderSquare(128, zigZagArrows), "res/images/zigZagArrows.png");
    save(renderSquare(128, parallelArrows), "res/images/parallelArrows.png");
    save(renderSquare(128, [](QPainter& p) { gpsPin(p, Palette::mid, Palette::mid, 0); }),
         "res/images/gps1.png");
    save(renderSquare(128, [](QPainter& p) { gpsPin(p, Palette::green, Palette::green, 3); }),
         "res/images/gps3.png");
    // Search animation: the arcs light up one after another, then all blink off.
    const int arcsPerFrame[] = {0, 1, 2, 3, 3, 0};
    int n = 0;
    for (int arcs : arcsPerFrame) {
        const QImage frame = renderSquare(
            96, [arcs](QPainter& p) { gpsPin(p, Palette::amber, Palette::amber, arcs); });
        // n is padded to two digits, so the files run from frame_00 to frame_05.
        save(hardAlpha(frame), frameDir + QString("/frame_%1.png").arg(n++, 2, 10, QChar('0')));
    }
    // Only 32 pixels wide, so the 100-unit frame is scaled by 0.32.
    save(render(32, 32, 100, 100, ok), "res/images/ok.png");
}
