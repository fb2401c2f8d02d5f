/*
 * Computes the great-circle distance and initial bearing between two coordinates on a sphere of
 * the Earth's mean radius, and rounds bearings to one of eight compass points.
 */
#include "gps/GeoCourse.h"

#include <cmath>

namespace {

// Mean radius of the Earth: a field is small enough for a sphere.
constexpr double kEarthRadius = 6371008.8;
constexpr double kDegree = M_PI / 180.0;

} // namespace

GeoCourse GeoCourse::between(double fromLatitude, double fromLongitude, double toLatitude,
                             double toLongitude)
{
    const double phi1 = fromLatitude * kDegree;
    const double phi2 = toLatitude * kDegree;
    const double dPhi = phi2 - phi1;
    const double dLambda = (toLongitude - fromLongitude) * kDegree;
    // Haversine: exact for short distances, where the law of cosines rounds
    // to nothing.
    const double a = std::sin(dPhi / 2) * std::sin(dPhi / 2) + std::cos(phi1) * std::cos(phi2) *
                                                                   std::sin(dLambda / 2) *
                                                                   std::sin(dLambda / 2);
    GeoCourse course;
    course.distance = 2 * kEarthRadius * std::atan2(std::sqrt(a), std::sqrt(1 - a));
    const double y = std::sin(dLambda) * std::cos(phi2);
    const double x =
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
    // Bearings come out of atan2 from -180 to 180 and are shifted into 0 to 360: -90 becomes 270
    // (west).
    course.bearing = std::fmod(std::atan2(y, x) / kDegree + 360.0, 360.0);
    if (course.bearing >= 360.0)
        course.bearing = 0.0;
    return course;
}

int GeoCourse::compassPoint(double bearing)
{
    // The double fmod maps negative bearings into 0 to 360, so -10 becomes 350. Then 350/45 + 0.5
    // = 8.28, which floors to 8 and wraps to 0 (north); 100 gives 2.72, so 2 (east).
    const double normal = std::fmod(std::fmod(bearing, 360.0) + 360.0, 360.0);
    return static_cast<int>(std::floor(normal / 45.0 + 0.5)) % 8;
}
