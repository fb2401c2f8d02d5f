#pragma once

#include "gps/MapPage.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <optional>

class MapView;
class QLabel;

// Leads the operator back to an anomaly: the distance and direction from the
// latest GPS fix to it, in letters large enough to read while walking, an
// arrow on a north-up compass, and the field with the operator on the map.
// Every fix given to updatePosition renews it; a fix that grows old is said.
class GuidanceWindow : public QWidget
{
    Q_OBJECT

public:
    // The way from the operator to the target.
    struct Course
    {
        double distance = 0.0; // metres
        double bearing = 0.0;  // degrees clockwise from true north, 0 up to 360
    };

    // Closer than this (metres), the operator is there as far as a consumer
    // GPS can tell.
    static constexpr double kArrivedDistance = 3.0;
    // A fix older than this (seconds) is reported as stale.
    static constexpr int kStaleFixSeconds = 10;

    // The map shows the layers with the target marked, over these tiles.
    GuidanceWindow(const MapAnomaly& target, const MapLayers& layers, const MapTiles& tiles,
                   QWidget* parent = nullptr);

    const MapAnomaly& target() const { return m_target; }
    // The way from the latest fix to the target; none before the first fix.
    const std::optional<Course>& course() const { return m_course; }
    QString distanceText() const;
    QString directionText() const;
    QString statusText() const;
    MapView* mapView() const { return m_map; }

    // "47° north-east": the bearing with its nearest compass point.
    static QString bearingText(double bearing);
    static QString distanceText(double metres);
    // The nearest of the eight compass points: 0 north, 1 north-east, ...
    static int compassPoint(double bearing);

public slots:
    // A new fix of the operator, in degrees.
    void updatePosition(double latitude, double longitude);

private:
    void showFixAge();

    MapAnomaly m_target;
    std::optional<Course> m_course;
    QLabel* m_distance = nullptr;
    QLabel* m_direction = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_compass = nullptr;
    MapView* m_map = nullptr;
    QElapsedTimer m_sinceFix;
    QTimer m_ageTimer;
};
