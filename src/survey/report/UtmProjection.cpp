/*
 * Builds a pair of OGR coordinate transformations between WGS 84 latitude and longitude and one
 * UTM zone, kept behind a private struct, and converts single points with them. Both systems use
 * traditional GIS axis order, so x is longitude or easting and y is latitude or northing. A zone
 * outside 1 to 60, or a failed EPSG lookup, leaves both transformations empty, and every
 * conversion then returns NaN.
 */
#include "survey/report/UtmProjection.h"

#include <ogr_spatialref.h>

#include <cmath>

namespace {

struct TransformDeleter
{
    void operator()(OGRCoordinateTransformation* t) const
    {
        OGRCoordinateTransformation::DestroyCT(t);
    }
};
using Transform = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

} // namespace

struct UtmProjection::Transforms
{
    Transform toUtm;
    Transform toGeo;
};

UtmProjection::UtmProjection(int zone, bool northern) : m_transforms(new Transforms)
{
    OGRSpatialReference wgs84, utm;
    wgs84.SetWellKnownGeogCS("WGS84");
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (zone < 1 || zone > 60 ||
        utm.importFromEPSG((northern ? 32600 : 32700) + zone) != OGRERR_NONE)
        return;
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    m_transforms->toUtm.reset(OGRCreateCoordinateTransformation(&wgs84, &utm));
    m_transforms->toGeo.reset(OGRCreateCoordinateTransformation(&utm, &wgs84));
}

UtmProjection::~UtmProjection() = default;

bool UtmProjection::isValid() const
{
    return m_transforms->toUtm && m_transforms->toGeo;
}

QPointF UtmProjection::toUtm(const GeoPoint& point) const
{
    double x = point.longitude, y = point.latitude;
    if (!isValid() || !m_transforms->toUtm->Transform(1, &x, &y))
        return {NAN, NAN};
    return {x, y};
}

GeoPoint UtmProjection::toGeo(const QPointF& utm) const
{
    double x = utm.x(), y = utm.y();
    if (!isValid() || !m_transforms->toGeo->Transform(1, &x, &y))
        return {NAN, NAN};
    // Swapped back, because GeoPoint takes latitude first while the transformation returns
    // longitude in x.
    return {y, x};
}
