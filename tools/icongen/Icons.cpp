// Tool bar and menu icons: 128 px squares drawn in a 100-unit frame.
#include "Canvas.h"
#include "Generators.h"

#include <QtMath>

namespace {

// Tool icons are 128 pixels square, which is 1.28 pixels for each of the 100 frame units.
constexpr int IconSize = 128;

void icon(const QString& name, const PaintFn& paint)
{
    // The name is used as given for res/images/<name>.png, case included.
    save(renderSquare(IconSize, paint), "res/images/" + name + ".png");
}

void record(QPainter& p)
{
    // The 5-unit pen straddles the circle's edge, so the light rim reaches 38.5 units from the
    // centre.
    p.setPen(roundPen(Palette::light, 5));
    p.setBrush(Palette::red);
    p.drawEllipse(QPointF(50, 50), 36, 36);
}

void stop(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::light);
    p.drawRoundedRect(QRectF(20, 20, 60, 60), 8, 8);
}

void pause(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::amber);
    p.drawRoundedRect(QRectF(22, 16, 20, 68), 5, 5);
    // The two bars are 20 units wide and stand 16 units apart, between x 42 and 58.
    p.drawRoundedRect(QRectF(58, 16, 20, 68), 5, 5);
}

void resume(QPainter& p)
{
    // A round pen of width 8 on the filled triangle rounds its corners and enlarges it by 4 units
    // on each side.
    p.setPen(roundPen(Palette::green, 8));
    p.setBrush(Palette::green);
    p.drawPath(polygon({{28, 14}, {86, 50}, {28, 86}}));
}

// A walked row ends, the walker turns and starts the next one beside it.
void changeRow(QPainter& p)
{
    QPainterPath turn;
    turn.moveTo(24, 92);
    turn.lineTo(24, 40);
    // The arc starts at the left point (24,40). Its negative sweep runs clockwise over the top to
    // (76,40). The path then goes down to y 62, where the triangular head points down to y 92.
    turn.arcTo(QRectF(24, 14, 52, 52), 180, -180);
    turn.lineTo(76, 62);
    drawStrokeWithHead(p, turn, polygon({{58, 62}, {94, 62}, {76, 92}}), Palette::cyan, 11);
}

void folder(QPainter& p, const QColor& back, const QColor& front)
{
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    // Drawn in order: the back panel with its tab, then the paper, then the front flap, which
    // covers the lower part of the paper.
    p.drawPath(polygon({{6, 22}, {36, 22}, {44, 30}, {86, 30}, {86, 86}, {6, 86}}));
    p.setBrush(Palette::light);
    p.drawRect(QRectF(16, 36, 62, 40));
    p.setBrush(front);
    p.drawPath(polygon({{6, 86}, {18, 46}, {96, 46}, {86, 86}}));
}

void load(QPainter& p)
{
    folder(p, Palette::amber.darker(130), Palette::amber);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::light);
    // The same upward arrow is filled light and then outlined dark. The outline sets it apart from
    // the amber folder behind it.
    p.drawPath(arrowPath(QPointF(54, 80), QPointF(54, 4), 12, 30));
    p.setPen(roundPen(Palette::dark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrowPath(QPointF(54, 80), QPointF(54, 4), 12, 30));
}

void saveDisk(QPainter& p)
{
    drawDisk(p, QRectF(4, 4, 92, 92));
}

// The same disk, framed in red with an exclamation mark: not yet saved.
void saveWarning(QPainter& p)
{
    p.setPen(roundPen(Palette::red, 7));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 12, 12);
    // The disk is shrunk and moved left, leaving room on the right for the red exclamation mark.
    drawDisk(p, QRectF(14, 18, 62, 62));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::red);
    p.drawRoundedRect(QRectF(78, 16, 11, 46), 5, 5);
    p.drawEllipse(QPointF(83.5, 75), 7, 7);
}

// Disk with a small landscape picture: save the view as an image.
void saveImage(QPainter& p)
{
    drawDisk(p, QRectF(2, 2, 74, 74));
    // The picture overlaps the disk's lower right corner and is drawn after it, so it lies on top.
    const QRectF pic(38, 44, 58, 46);
    p.setPen(roundPen(Palette::dark, 4));
    p.setBrush(Palette::light);
    p.drawRoundedRect(pic, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::amber);
    p.drawEllipse(QPointF(81, 58), 6, 6);
    p.setBrush(Palette::green.darker(120));
    // A sun and a mountain line inside the picture frame.
    p.drawPath(polygon({{42, 86}, {58, 60}, {68, 74}, {76, 66}, {92, 86}}));
}

void closeBig(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::red);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setPen(roundPen(Palette::light, 12));
    p.drawLine(QPointF(32, 32), QPointF(68, 68));
    p.drawLine(QPointF(68, 32), QPointF(32, 68));
}

void gear(QPainter& p, QPointF c, double r, int teeth, const QColor& colour)
{
    // Two corners on the rim and two at the root for every tooth.
    const QPainterPath outline =
        polarOutline(c, teeth * 4, [r](int i) { return i % 4 < 2 ? r : r * 0.78; });
    QPainterPath hole;
    hole.addEllipse(c, r * 0.32, r * 0.32);
    p.setPen(roundPen(colour, 2));
    p.setBrush(colour);
    // Subtracting the hole lets the background show through the hub. The thin pen of the same
    // colour softens the tooth corners.
    p.drawPath(outline.subtracted(hole));
}

void gears(QPainter& p)
{
    gear(p, QPointF(38, 40), 34, 10, Palette::light);
    // The smaller gear overlaps the lower right of the large one and is painted over it.
    gear(p, QPointF(74, 74), 22, 8, Palette::mid);
}

void printer(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::light);
    p.drawRect(QRectF(26, 8, 48, 30));
    p.setBrush(Palette::mid);
    p.drawRoundedRect(QRectF(6, 32, 88, 42), 8, 8);
    p.setBrush(Palette::green);
    p.drawEllipse(QPointF(82, 44), 4, 4);
    p.setBrush(Palette::light);
    p.drawRect(QRectF(24, 58, 52, 36));
    // The printed page carries a small colour picture.
    QLinearGradient ramp(28, 0, 72, 0);
    ramp.setColorAt(0, Palette::blue);
    ramp.setColorAt(0.5, Palette::amber);
    ramp.setColorAt(1, Palette::red);
    p.setBrush(ramp);
    QPainterPath hill;
    hill.moveTo(28, 90);
    hill.cubicTo(40, 64, 56, 64, 72, 90);
    hill.closeSubpath();
    p.drawPath(hill);
}

void speaker(QPainter& p, const QColor& colour)
{
    p.setPen(roundPen(colour, 4));
    p.setBrush(colour);
    p.drawPath(polygon({{8, 36}, {26, 36}, {50, 14}, {50, 86}, {26, 64}, {8, 64}}));
}

void soundOff(QPainter& p)
{
    speaker(p, Palette::mid);
    p.setPen(roundPen(Palette::red, 9));
    p.drawLine(QPointF(62, 36), QPointF(90, 64));
    p.drawLine(QPointF(90, 36), QPointF(62, 64));
}

void soundOn(QPainter& p)
{
    speaker(p, Palette::light);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(Palette::green, 7));
    // Radii of 16, 30 and 44 around the centre. The span from -45° to +45°, in sixteenths of a
    // degree, puts the arcs to the right of the speaker.
    for (double r : {16.0, 30.0, 44.0})
        p.drawArc(QRectF(50 - r, 50 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
}

void globe(QPainter& p, const QColor& sea, const QColor& land, const QColor& lines)
{
    const QPointF c(50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(c, 44, 44);
    QPainterPath clip;
    clip.addEllipse(c, 44, 44);
    // The clip is set after save, so restore removes it. The land and grid stay inside the disc,
    // and the rim drawn afterwards is unclipped and covers their edges.
    p.save();
    p.setClipPath(clip);
    p.setBrush(land);
    QPainterPath a;
    a.moveTo(14, 26);
    a.cubicTo(30, 12, 52, 20, 48, 34);
    a.cubicTo(44, 46, 30, 40, 30, 56);
    a.cubicTo(30, 70, 18, 72, 10, 60);
    a.closeSubpath();
    QPainterPath b;
    b.moveTo(58, 40);
    b.cubicTo(74, 30, 96, 40, 92, 58);
    b.cubicTo(88, 74, 72, 70, 66, 88);
    b.cubicTo(56, 84, 62, 64, 56, 56);
    b.closeSubpath();
    p.drawPath(a);
    p.drawPath(b);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lines, 2.5));
    // A narrow ellipse and the central line stand for meridians, and the three horizontal lines
    // for parallels.
    p.drawEllipse(c, 18, 44);
    p.drawLine(QPointF(50, 4), QPointF(50, 96));
    p.drawLine(QPointF(6, 50), QPointF(94, 50));
    p.drawLine(QPointF(12, 30), QPointF(88, 30));
    p.drawLine(QPointF(12, 70), QPointF(88, 70));
    p.restore();
    p.setPen(QPen(lines, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 44, 44);
}

// A cut through layered ground with a ruler of depths beside it.
void depthScale(QPainter& p)
{
    const QColor layers[] = {QColor(96, 160, 72), QColor(126, 88, 56), QColor(168, 120, 76),
                             QColor(110, 104, 100)};
    // tops has one more entry than layers, so layer i spans tops[i] to tops[i + 1], for example 18
    // to 44 for the second layer.
    const double tops[] = {8, 18, 44, 70, 94};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(layers[i]);
        p.drawRect(QRectF(4, tops[i], 60, tops[i + 1] - tops[i]));
    }
    p.setPen(roundPen(Palette::light, 4));
    p.drawLine(QPointF(80, 8), QPointF(80, 94));
    for (int i = 0; i <= 8; ++i) {
        // Nine ticks, 86 / 8 = 10.75 units apart, run from 8 to 94. Even ticks start at x 68 and
        // are longer; odd ticks start at 74.
        const double y = 8 + i * 86.0 / 8;
        p.drawLine(QPointF(i % 2 ? 74 : 68, y), QPointF(80, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::light);
    // The arrow runs from y 28 down to y 88 over the layers.
    p.drawPath(arrowPath(QPointF(34, 28), QPointF(34, 88), 8, 22));
}

} // namespace

void writeIcons()
{
    icon("record", record);
    icon("stop", stop);
    icon("pause", pause);
    icon("resume", resume);
    icon("changeRow", changeRow);
    icon("Load", load);
    icon("Save", saveDisk);
    icon("Save2", saveWarning);
    icon("Save3", saveImage);
    icon("close_big", closeBig);
    icon("gears", gears);
    icon("printer", printer);
    icon("Sound", soundOff);
    icon("Sound2", soundOn);
    icon("world",
         [](QPainter& p) { globe(p, Palette::blue, Palette::green, QColor(200, 230, 255, 140)); });
    icon("worldGray", [](QPainter& p) {
        globe(p, QColor(92, 96, 106), QColor(130, 134, 144), QColor(170, 174, 182, 140));
    });
    icon("DepthScale", depthScale);
}
