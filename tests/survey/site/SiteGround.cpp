#include "SiteGround.h"

#include "survey/location/LocalTangentPlane.h"

#include <cmath>

GeoPoint SiteGround::geo(const QPointF& eastNorth) const
{
    return LocalTangentPlane(origin).toGeo(eastNorth);
}

SurveyWalk SiteGround::walk(const QPointF& start, double heading, int side) const
{
    SurveyWalk w;
    w.start = geo(start);
    w.heading = heading;
    w.side = side;
    const double h = heading * M_PI / 180;
    const QPointF ahead(std::sin(h), std::cos(h));
    const QPointF right(std::cos(h), -std::sin(h));
    const LocalTangentPlane plane(w.start);
    for (const Object& o : objects) {
        const QPointF en = plane.toEastNorth(geo(o.eastNorth));
        const double forward = en.x() * ahead.x() + en.y() * ahead.y();
        const double lateral = side * (en.x() * right.x() + en.y() * right.y());
        w.objects.push_back({lateral, forward, o.amplitude, o.sigma});
    }
    return w;
}

DataSet SiteGround::record(SurveyWalk walk, double level, bool gps) const
{
    walk.base += level;
    if (!gps)
        walk.positionCount = 0;
    return walk.record();
}
