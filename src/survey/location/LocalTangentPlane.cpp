/*
 * Converts between WGS 84 latitude/longitude and east/north metres on a plane touching the
 * ellipsoid at an origin, going through Earth-centred Cartesian (ECEF) coordinates. The
 * constructor caches the origin's ECEF point and the sines and cosines of its latitude and
 * longitude. toEnu() and toGeo() use these to rotate offsets into and out of the local frame, and
 * distance() and bearing() are static helpers on the same maths.
 */
#include "survey/location/LocalTangentPlane.h"

#include <cmath>

namespace {

constexpr double kSemiMajor = 6378137.0;
constexpr double kFlattening = 1 / 298.257223563;
// First eccentricity squared, e² = f(2 − f), used for the prime-vertical radius and the latitude
// steps.
constexpr double kE2 = kFlattening * (2 - kFlattening);
constexpr double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * kPi / 180;
}
double degrees(double radians)
{
    return radians * 180 / kPi;
}

} // namespace

LocalTangentPlane::LocalTangentPlane(const GeoPoint& origin)
    : m_origin(origin), m_originEcef(toEcef(origin, 0)),
      m_sinLat(std::sin(radians(origin.latitude))), m_cosLat(std::cos(radians(origin.latitude))),
      m_sinLon(std::sin(radians(origin.longitude))), m_cosLon(std::cos(radians(origin.longitude)))
{
}

LocalTangentPlane::Ecef LocalTangentPlane::toEcef(const GeoPoint& point, double height)
{
    const double lat = radians(point.latitude);
    const double lon = radians(point.longitude);
    // n is the prime-vertical radius at this latitude; z uses n(1 − e²) because the ellipsoid is
    // flattened towards the poles.
    const double n = kSemiMajor / std::sqrt(1 - kE2 * std::sin(lat) * std::sin(lat));
    return {(n + height) * std::cos(lat) * std::cos(lon),
            (n + height) * std::cos(lat) * std::sin(lon), (n * (1 - kE2) + height) * std::sin(lat)};
}

GeoPoint LocalTangentPlane::fromEcef(const Ecef& p, double* height)
{
    const double r = std::hypot(p.x, p.y);
    // Starts from the latitude a point at height zero would have; each of the six fixed passes
    // recomputes n and h and refines it.
    double lat = std::atan2(p.z, r * (1 - kE2));
    double h = 0;
    // Converges to well below a millimetre in a few steps away from the poles.
    for (int i = 0; i < 6; ++i) {
        const double n = kSemiMajor / std::sqrt(1 - kE2 * std::sin(lat) * std::sin(lat));
        // Near the poles cos(lat) vanishes, so the height is taken from z instead.
        h = std::abs(std::cos(lat)) > 1e-9 ? r / std::cos(lat) - n : std::abs(p.z) - n * (1 - kE2);
        lat = std::atan2(p.z, r * (1 - kE2 * n / (n + h)));
    }
    if (height)
        *height = h;
    return {degrees(lat), degrees(std::atan2(p.y, p.x))};
}

void LocalTangentPlane::toEnu(const Ecef& p, double& east, double& north, double& up) const
{
    const double dx = p.x - m_originEcef.x;
    const double dy = p.y - m_originEcef.y;
    const double dz = p.z - m_originEcef.z;
    east = -m_sinLon * dx + m_cosLon * dy;
    north = -m_sinLat * m_cosLon * dx - m_sinLat * m_sinLon * dy + m_cosLat * dz;
    up = m_cosLat * m_cosLon * dx + m_cosLat * m_sinLon * dy + m_sinLat * dz;
}

QPointF LocalTangentPlane::toEastNorth(const GeoPoint& point) const
{
    double east, north, up;
    // Points are taken on the ellipsoid at height 0 and up is dropped, so east/north is the point
    // projected straight onto the plane.
    toEnu(toEcef(point, 0), east, north, up);
    return {east, north};
}

GeoPoint LocalTangentPlane::toGeo(const QPointF& eastNorth) const
{
    // Walk down the plane's normal until the point lies on the ellipsoid.
    double up = 0;
    GeoPoint point = m_origin;
    for (int i = 0; i < 4; ++i) {
        const double e = eastNorth.x(), n = eastNorth.y();
        const Ecef p{
            m_originEcef.x - m_sinLon * e - m_sinLat * m_cosLon * n + m_cosLat * m_cosLon * up,
            m_originEcef.y + m_cosLon * e - m_sinLat * m_sinLon * n + m_cosLat * m_sinLon * up,
            m_originEcef.z + m_cosLat * n + m_sinLat * up};
        double height = 0;
        point = fromEcef(p, &height);
        // Each pass moves the plane point along the normal by the height it still has above the
        // ellipsoid, so after four passes it lies on the ellipsoid and toGeo() inverts
        // toEastNorth().
        up -= height;
    }
    return point;
}

double LocalTangentPlane::distance(const GeoPoint& from, const GeoPoint& to)
{
    const Ecef a = toEcef(from, 0);
    const Ecef b = toEcef(to, 0);
    // The straight chord between the two points on the ellipsoid, not the arc over the surface.
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

double LocalTangentPlane::bearing(const GeoPoint& from, const GeoPoint& to)
{
    double east, north, up;
    LocalTangentPlane(from).toEnu(toEcef(to, 0), east, north, up);
    // Clockwise from north in the plane at from: due east gives 90, due west 270.
    const double angle = degrees(std::atan2(east, north));
    return angle < 0 ? angle + 360 : angle;
}
