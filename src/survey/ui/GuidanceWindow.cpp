/*
 * Builds a window that guides the operator to one anomaly: large labels for distance, direction
 * and the age of the fix, a compass rose, and a map of the field with the target selected.
 * updatePosition turns each fix into a Course using LocalTangentPlane's distance and bearing. It
 * then rewrites the labels, repaints the compass, moves the operator on the map and restarts a
 * one-second timer whose ticks rewrite the status with the fix's age. The compass keeps a
 * reference to the window's m_course, so every repaint draws the latest course, and it draws no
 * arrow before the first fix.
 */
#include "survey/ui/GuidanceWindow.h"

#include "common/CloseKeys.h"
#include "common/NumberFormat.h"
#include "gps/MapView.h"
#include "survey/location/LocalTangentPlane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A north-up compass with an arrow along the bearing to the target.
class CompassRose : public QWidget
{
public:
    // The course is held by reference, not copied. The compass shows whatever the referenced
    // optional holds at paint time, so the optional must live at least as long as the compass.
    explicit CompassRose(const std::optional<GuidanceWindow::Course>& course) : m_course(course)
    {
        setMinimumSize(220, 220);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 8 px margin keeps the 3 px rim inside the widget; a 220 × 220 widget gets a radius
        // of 102. After the translate, every coordinate is relative to the centre, with negative y
        // pointing up.
        const double radius = std::min(width(), height()) / 2.0 - 8;
        painter.translate(width() / 2.0, height() / 2.0);
        painter.setPen(QPen(QColor(90, 90, 90), 3));
        painter.setBrush(QColor(245, 245, 240));
        painter.drawEllipse(QPointF(0, 0), radius, radius);
        QFont font = painter.font();
        // The letter size follows the dial: a radius of 102 gives a 22 px letter.
        font.setPixelSize(static_cast<int>(radius * 0.22));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(40, 40, 40));
        //: North on the compass: one letter or a short word.
        const QString north = GuidanceWindow::tr("N");
        // The band runs from 0.82 to 0.52 of the radius above the centre, just inside the long
        // tick that reaches 0.84.
        const QRectF top(-radius, -radius * 0.82, 2 * radius, radius * 0.3);
        painter.drawText(top, Qt::AlignHCenter | Qt::AlignTop, north);
        // There is one tick every 45°. Even ticks (north, east, south, west) are 4 px wide and
        // reach 0.84 of the radius; odd ticks are 2 px wide and reach 0.9. The save and restore
        // keep each rotation from adding to the next one.
        for (int tick = 0; tick < 8; ++tick) {
            painter.save();
            painter.rotate(tick * 45.0);
            painter.setPen(QPen(QColor(90, 90, 90), tick % 2 ? 2 : 4));
            painter.drawLine(QPointF(0, -radius), QPointF(0, -radius * (tick % 2 ? 0.9 : 0.84)));
            painter.restore();
        }
        if (!m_course)
            return;
        // With y pointing down, a positive rotation in Qt turns clockwise, so a bearing in degrees
        // clockwise from north turns the upward arrow onto it; 90 points right, to the east.
        painter.rotate(m_course->bearing);
        QPainterPath arrow;
        const double length = radius * 0.72;
        // The arrow's tip is at 0.72 of the radius above the centre and its head is 0.44 of the
        // radius wide. The shaft is 0.14 wide and reaches past the centre to 0.55 of the arrow's
        // length. With a radius of 100, the tip is at y = −72, the head's corners at y = −38 and
        // the tail at y = +39.6.
        arrow.moveTo(0, -length);
        arrow.lineTo(radius * 0.22, -length + radius * 0.34);
        arrow.lineTo(radius * 0.07, -length + radius * 0.3);
        arrow.lineTo(radius * 0.07, length * 0.55);
        arrow.lineTo(-radius * 0.07, length * 0.55);
        arrow.lineTo(-radius * 0.07, -length + radius * 0.3);
        arrow.lineTo(-radius * 0.22, -length + radius * 0.34);
        arrow.closeSubpath();
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(QColor(200, 0, 0));
        painter.drawPath(arrow);
    }

private:
    const std::optional<GuidanceWindow::Course>& m_course;
};

// Plain text makes an anomaly's text show literally, even if it looks like markup. Word wrap lets
// long translated sentences break instead of widening the window.
QLabel* bigLabel(int pixelSize, bool bold)
{
    auto* label = new QLabel;
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

GuidanceWindow::GuidanceWindow(const MapAnomaly& target, const MapLayers& layers,
                               const MapTiles& tiles, QWidget* parent)
    : QWidget(parent, Qt::Window), m_target(target)
{
    setWindowTitle(tr("Guide Me to Anomaly %1").arg(NumberFormat::whole(target.number)));
    CloseKeys::install(this);
    m_distance = bigLabel(72, true);
    m_distance->setObjectName("distance");
    m_direction = bigLabel(34, true);
    m_direction->setObjectName("direction");
    m_status = bigLabel(18, false);
    m_status->setObjectName("status");
    // Handing over m_course itself means the assignment in updatePosition reaches the compass with
    // no setter; only a repaint is needed.
    m_compass = new CompassRose(m_course);
    m_map = new MapView;
    m_map->setMinimumSize(420, 360);
    // The layers are copied, so the target is marked by its number without changing the caller's
    // selection.
    MapLayers shown = layers;
    shown.selected = target.number;
    m_map->showLayers(shown, tiles);

    auto* heading = bigLabel(22, false);
    heading->setText(target.text.isEmpty()
                         ? tr("Anomaly %1").arg(NumberFormat::whole(target.number))
                         : tr("Anomaly %1 (%2)")
                               .arg(NumberFormat::whole(target.number))
                               // A value with its unit reads left to right in
                               // a right-to-left sentence too.
                               .arg(QChar(0x202A) + target.text + QChar(0x202C)));
    auto* close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* guide = new QVBoxLayout;
    guide->addWidget(heading);
    guide->addWidget(m_distance);
    guide->addWidget(m_direction);
    guide->addWidget(m_compass, 1);
    guide->addWidget(m_status);
    guide->addWidget(close, 0, Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(guide, 2);
    layout->addWidget(m_map, 3);

    // Only updatePosition starts the timer, so the waiting text stays until the first fix arrives.
    m_ageTimer.setInterval(1000);
    connect(&m_ageTimer, &QTimer::timeout, this, &GuidanceWindow::showFixAge);
    m_distance->setText(QString::fromUtf8("\u2014"));
    m_status->setText(tr("Waiting for a position from the GPS receiver\u2026"));
    resize(1100, 680);
}

QString GuidanceWindow::distanceText(double metres)
{
    // From 1000 m up, the distance is in kilometres with two decimals (1234 m becomes 1.23 km).
    // Below 10 m it has one decimal (9.46 becomes 9.5 m); otherwise it is in whole metres (523.4
    // becomes 523 m).
    if (metres >= 1000.0)
        return tr("%1 km").arg(NumberFormat::fixed(metres / 1000.0, 2));
    return tr("%1 m").arg(NumberFormat::fixed(metres, metres < 10.0 ? 1 : 0));
}

QString GuidanceWindow::bearingText(double bearing)
{
    static const char* const points[] = {QT_TR_NOOP("north"), QT_TR_NOOP("north-east"),
                                         QT_TR_NOOP("east"),  QT_TR_NOOP("south-east"),
                                         QT_TR_NOOP("south"), QT_TR_NOOP("south-west"),
                                         QT_TR_NOOP("west"),  QT_TR_NOOP("north-west")};
    // The number is rounded before wrapping, so a bearing of 359.6 shows as 0° with the point
    // north.
    const int degrees = static_cast<int>(std::lround(bearing)) % 360;
    return tr("%1\u00B0 %2").arg(NumberFormat::whole(degrees), tr(points[compassPoint(bearing)]));
}

int GuidanceWindow::compassPoint(double bearing)
{
    // The double fmod brings any bearing into the range 0 to 360, negative ones too: −30 becomes
    // −30 + 360 = 330.
    const double normal = std::fmod(std::fmod(bearing, 360.0) + 360.0, 360.0);
    // Adding 0.5 before the floor picks the nearest 45° sector, and % 8 folds 360 back onto north.
    // For example, 22.4 gives 0.498 + 0.5, floor 0 (north); 22.5 gives 1 (north-east); 350 gives
    // 7.78 + 0.5, floor 8, which becomes 0 (north).
    return static_cast<int>(std::floor(normal / 45.0 + 0.5)) % 8;
}

// These return the text the labels show right now, including the placeholder dash and the waiting
// message.
QString GuidanceWindow::distanceText() const
{
    return m_distance->text();
}

QString GuidanceWindow::directionText() const
{
    return m_direction->text();
}

QString GuidanceWindow::statusText() const
{
    return m_status->text();
}

void GuidanceWindow::updatePosition(double latitude, double longitude)
{
    // (0, 0) is what the receiver reports before its first fix.
    if (latitude == 0.0 && longitude == 0.0)
        return;
    // The target's latitude and longitude come from the MapAnomaly given to the constructor; they
    // are never updated afterwards.
    const GeoPoint here{latitude, longitude};
    const GeoPoint there{m_target.latitude, m_target.longitude};
    m_course =
        Course{LocalTangentPlane::distance(here, there), LocalTangentPlane::bearing(here, there)};
    m_distance->setText(distanceText(m_course->distance));
    // Below kArrivedDistance, say at 2.4 m, the arrival sentence replaces the bearing, while the
    // distance label still reads 2.4 m.
    m_direction->setText(m_course->distance < kArrivedDistance
                             ? tr("You are there, as far as the GPS can tell.")
                             : bearingText(m_course->bearing));
    m_compass->update();
    m_map->setOperatorPosition(latitude, longitude);
    // Both clocks restart on every fix. The direct call makes the status read 0 s at once, instead
    // of after a second, and clears a red stale style left from before.
    m_sinceFix.start();
    m_ageTimer.start();
    showFixAge();
}

void GuidanceWindow::showFixAge()
{
    // The seconds are truncated, and the fix counts as stale only when strictly over
    // kStaleFixSeconds: at 10 s the text is still normal, at 11 s it turns red and bold.
    const int seconds = static_cast<int>(m_sinceFix.elapsed() / 1000);
    const bool stale = seconds > kStaleFixSeconds;
    m_status->setStyleSheet(stale ? "color: #b00000; font-weight: bold" : QString());
    m_status->setText(stale ? tr("No new GPS position for %1 s. Is the GPS receiver still "
                                 "connected and under open sky?")
                                  .arg(NumberFormat::whole(seconds))
                            : tr("Last GPS position: %1 s ago").arg(NumberFormat::whole(seconds)));
}
