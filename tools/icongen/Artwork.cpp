// The splash picture with the product name, and the language flags.
#include "Canvas.h"
#include "Generators.h"

#include <QFont>
#include <QtMath>

#include <algorithm>

namespace {

QColor jet(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto ramp = [](double v) { return std::clamp(1.5 - std::abs(4 * v), 0.0, 1.0); };
    return QColor::fromRgbF(ramp(t - 0.75), ramp(t - 0.5), ramp(t - 0.25));
}

// Measured field with two buried objects: one strong peak and a weaker dip.
double fieldHeight(double u, double v)
{
    // Two Gaussian bumps. The peak is 1 at (0.62, 0.40), and the dip, with its smaller divisor,
    // falls off faster around (0.30, 0.68).
    const double peak = std::exp(-((u - 0.62) * (u - 0.62) + (v - 0.40) * (v - 0.40)) / 0.018);
    const double dip = std::exp(-((u - 0.30) * (u - 0.30) + (v - 0.68) * (v - 0.68)) / 0.010);
    // The base of 0.30, plus up to 0.62, minus up to 0.26, plus a ripple of ±0.04, keeps heights
    // near 0 to 0.96. jet clamps whatever falls outside [0, 1].
    return 0.30 + 0.62 * peak - 0.26 * dip + 0.04 * qSin(9 * u) * qCos(7 * v);
}

// Draws n × n cells whose corners use grid indices 0..n. Corner heights therefore sample
// fieldHeight over the whole [0, 1] square.
void terrain(QPainter& p, QPointF origin, double cell, int n)
{
    // Heights scale with the cell size, so small terrains keep their shape.
    const double lift = cell * 8.2;
    auto project = [&](int i, int j) {
        const double z = fieldHeight(double(i) / n, double(j) / n);
        // i - j sets the horizontal place and i + j the depth, and height lifts a point upwards.
        // For the app icon (cell 3.7, origin x 50), i - j runs from -12 to 12, so x spans 5.6 to
        // 94.4 and stays inside the tile.
        return QPointF(origin.x() + (i - j) * cell, origin.y() + (i + j) * cell * 0.5 - z * lift);
    };
    // Back to front, so nearer cells cover farther ones.
    for (int d = 0; d <= 2 * (n - 1); ++d) {
        for (int i = 0; i < n; ++i) {
            const int j = d - i;
            if (j < 0 || j >= n)
                continue;
            QPolygonF quad;
            quad << project(i, j) << project(i + 1, j) << project(i + 1, j + 1)
                 << project(i, j + 1);
            // The colour comes from the height at the cell centre, not from its four corners. A
            // cell on a slope is therefore coloured by its middle.
            const double z = fieldHeight((i + 0.5) / n, (j + 0.5) / n);
            p.setBrush(jet(z));
            // A translucent dark grid line whose width grows with the cell, so the grid looks the
            // same at every terrain size.
            p.setPen(QPen(QColor(12, 16, 33, 150), cell * 0.07));
            p.drawPolygon(quad);
        }
    }
}

// The application icon: the measured landscape on a dark tile.
void appIcon(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::dark);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 18, 18);
    terrain(p, QPointF(50, 28), 3.7, 12);
}

// The dataset file: a page with a folded corner carrying the landscape.
void documentIcon(QPainter& p)
{
    p.setPen(roundPen(Palette::mid, 2));
    p.setBrush(Palette::light);
    p.drawPath(polygon({{16, 4}, {64, 4}, {86, 26}, {86, 96}, {16, 96}}));
    p.setBrush(Palette::mid);
    p.drawPath(polygon({{64, 4}, {64, 26}, {86, 26}}, false));
    terrain(p, QPointF(51, 48), 2.8, 12);
}

void splash(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 400);
    sky.setColorAt(0, Palette::dark);
    sky.setColorAt(1, QColor(30, 38, 70));
    p.fillRect(QRectF(0, 0, 640, 400), sky);
    terrain(p, QPointF(320, 40), 11, 26);

    // The pixel size of 64 replaces the point size of 10 given here.
    QFont title("DejaVu Sans", 10, QFont::Bold);
    title.setPixelSize(64);
    p.setFont(title);
    const QString name = "Bramelin", suffix = "3D";
    const QFontMetricsF fm(title);
    // The width of the joined word centres it on the 640-unit picture, with its baseline at y 362.
    const double width = fm.horizontalAdvance(name + suffix);
    const double x = (640 - width) / 2, y = 362;
    p.setPen(QColor(0, 0, 0, 140));
    // The shadow is drawn first, 3 units down and right, so the two coloured parts land on top of
    // it.
    p.drawText(QPointF(x + 3, y + 3), name + suffix);
    p.setPen(Palette::light);
    p.drawText(QPointF(x, y), name);
    p.setPen(QColor(255, 140, 30));
    // The suffix starts at the advance of the name, so the two colours read as one word.
    p.drawText(QPointF(x + fm.horizontalAdvance(name), y), suffix);
    p.setPen(QPen(Palette::mid, 2));
    p.drawLine(QPointF(x, y + 16), QPointF(x + width, y + 16));
}

void bands(QPainter& p, std::initializer_list<QColor> colours)
{
    double y = 0;
    // Three colours give bands 21.33 units tall. The extra half unit lets each band overlap the
    // next, so the fractional edges leave no gap.
    const double h = 64.0 / colours.size();
    for (const QColor& c : colours) {
        p.fillRect(QRectF(0, y, 96, h + 0.5), c);
        y += h;
    }
}

QPainterPath star(QPointF c, double outer, double inner, double rotation)
{
    // Ten corners alternate: even corners sit at the outer radius and odd ones at the inner, which
    // makes five points. A rotation of 0 puts the first point on the +x axis.
    return polarOutline(
        c, 10, [=](int i) { return i % 2 ? inner : outer; }, rotation);
}

void flag(const QString& code, const PaintFn& paint)
{
    // The picture is 96 × 64 pixels over the same number of units, so flags are drawn directly in
    // pixels. The file is named after the code.
    save(render(96, 64, 96, 64, paint), "res/languages/" + code + ".png");
}

} // namespace

void writeSplash()
{
    save(render(640, 400, 640, 400, splash), "res/images/splash.png");
}

void writeDesktopIcons()
{
    // Both sizes come from the same 100-unit drawing, scaled by 0.48 and by 2.56.
    for (int size : {48, 256}) {
        save(renderSquare(size, appIcon), QString("dist/icons/%1/bramelin3d.png").arg(size));
        save(renderSquare(size, documentIcon),
             QString("dist/icons/%1/application-x-bramelin3d-dataset.png").arg(size));
    }
}

void writeFlags()
{
    flag("de", [](QPainter& p) {
        bands(p, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)});
    });
    flag("fa", [](QPainter& p) {
        bands(p, {QColor(35, 159, 64), Qt::white, QColor(218, 0, 0)});
        // A simplified emblem in the middle of the white band.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(218, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(48, 23), QPointF(48, 41));
        // Qt arc angles are in sixteenths of a degree. The first arc starts at the top and sweeps
        // 180° counter-clockwise over the left side. The second starts at the bottom and covers
        // the right side.
        p.drawArc(QRectF(38, 22, 12, 18), 90 * 16, 180 * 16);
        p.drawArc(QRectF(46, 22, 12, 18), -90 * 16, 180 * 16);
    });
    flag("tr", [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 96, 64), QColor(227, 10, 23));
        QPainterPath moon;
        moon.addEllipse(QPointF(36, 32), 16, 16);
        QPainterPath cut;
        // A smaller circle shifted 4 units right is cut out of the disc. This leaves a crescent
        // that opens towards the star.
        cut.addEllipse(QPointF(40, 32), 12.8, 12.8);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(moon.subtracted(cut));
        p.drawPath(star(QPointF(58, 32), 8, 3.2, 0));
    });
    // English is spoken in many countries: a neutral flag with its code.
    flag("en", [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 96, 64), QColor(34, 58, 120));
        QFont f("DejaVu Sans", 10, QFont::Bold);
        f.setPixelSize(34);
        p.setFont(f);
        p.setPen(Qt::white);
        // The code is centred both ways in the whole flag rectangle.
        p.drawText(QRectF(0, 0, 96, 64), Qt::AlignCenter, "EN");
    });
}
