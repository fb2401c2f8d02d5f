#pragma once

#include "survey/location/GeoPoint.h"

#include <QPointF>

// East and north metres on the plane that touches the WGS 84 ellipsoid at an
// origin: flat enough for a field and the walk to it, and exact both ways
// (no projection distortion near the origin).
class LocalTangentPlane
{
public:
    LocalTangentPlane() : LocalTangentPlane(GeoPoint{}) {}
    explicit LocalTangentPlane(const GeoPoint& origin);

    const GeoPoint& origin() const { return m_origin; }
    // x east, y north, in metres from the origin.
    QPointF toEastNorth(const GeoPoint& point) const;
    // The point of the ellipsoid below an east/north place of the plane.
    GeoPoint toGeo(const QPointF& eastNorth) const;

    // Straight-line distance in metres between two places on the ellipsoid
    // (the same as along the ground to a centimetre within 50 km).
    static double distance(const GeoPoint& from, const GeoPoint& to);
    // Direction from one place to another in degrees clockwise from true
    // north, 0 up to 360.
    static double bearing(const GeoPoint& from, const GeoPoint& to);

private:
    struct Ecef
    {
        double x, y, z;
    };
    static Ecef toEcef(const GeoPoint& point, double height);
    static GeoPoint fromEcef(const Ecef& p, double* height);
    // East, north and up of an earth-centred point.
    void toEnu(const Ecef& p, double& east, double& north, double& up) const;

    GeoPoint m_origin;
    Ecef m_originEcef{};
    double m_sinLat = 0, m_cosLat = 1, m_sinLon = 0, m_cosLon = 1;
};
