#pragma once

#include "survey/location/GeoPoint.h"

#include <QPointF>

#include <memory>

// Easting and northing in metres in one UTM zone on WGS 84, and back, through
// PROJ (as the GeoTIFF export places its grid).
class UtmProjection
{
public:
    // zone 1 to 60; the southern hemisphere counts northings from 10 000 km.
    UtmProjection(int zone, bool northern);
    ~UtmProjection();
    UtmProjection(const UtmProjection&) = delete;
    UtmProjection& operator=(const UtmProjection&) = delete;

    bool isValid() const;
    // NaN when the projection failed.
    QPointF toUtm(const GeoPoint& point) const;
    GeoPoint toGeo(const QPointF& utm) const;

private:
    struct Transforms;
    std::unique_ptr<Transforms> m_transforms;
};
