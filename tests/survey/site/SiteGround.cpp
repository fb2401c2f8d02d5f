/*
 * Builds synthetic survey data from one shared ground of objects placed on Earth. Each walk cut
 * from the ground gets the objects re-expressed in its own frame: forward along its heading and
 * sideways from its start. ThreeWalks sets up one such ground and three walks with their own
 * corners, patterns and levels, and writes them as dataset files for the site tests.
 */
#include "SiteGround.h"

#include "datasets/DataSetFile.h"
#include "survey/location/LocalTangentPlane.h"

#include <cmath>

// East/north metres are taken on the tangent plane at the ground's origin.
GeoPoint SiteGround::geo(const QPointF& eastNorth) const
{
    return LocalTangentPlane(origin).toGeo(eastNorth);
}

// Heading is in degrees clockwise from north. At heading 90, ahead is (1, 0), east, and right is
// (0, −1), south.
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
        // Each object goes through geographic coordinates into the plane at the walk's own start,
        // so both planes agree on where it is.
        const QPointF en = plane.toEastNorth(geo(o.eastNorth));
        const double forward = en.x() * ahead.x() + en.y() * ahead.y();
        // Side −1 mirrors the lateral axis. For walk C (start {0, 30}, heading 90), the object at
        // {16, 19} lies at offset (16, −11), giving forward 16 and lateral 11.
        const double lateral = side * (en.x() * right.x() + en.y() * right.y());
        w.objects.push_back({lateral, forward, o.amplitude, o.sigma});
    }
    return w;
}

DataSet SiteGround::record(SurveyWalk walk, double level, bool gps) const
{
    // The walk is taken by value, so raising its base and dropping its positions leaves the
    // caller's walk unchanged.
    walk.base += level;
    if (!gps)
        walk.positionCount = 0;
    return walk.record();
}

ThreeWalks::ThreeWalks()
{
    ground.objects = {{{4, 6}, 400, 0.5},
                      {{15, 10}, 300, 0.5},
                      {{10, 12}, 350, 0.5},
                      {{8, 25}, -300, 0.5},
                      {{16, 19}, 300, 0.5}};
    a = ground.walk({0, 0}, 0, 1);
    a.rows = 20;
    a.samples = 100;
    a.width = 10;
    a.length = 20;
    a.noise = kNoise;
    a.gpsNoise = 0.2;
    a.seed = 3;
    b = ground.walk({10, 0}, 0, 1);
    b.rows = 20;
    b.samples = 100;
    b.width = 10;
    b.length = 20;
    b.parallel = true;
    b.noise = kNoise;
    b.seed = 4;
    c = ground.walk({0, 30}, 90, 1);
    c.rows = 24;
    c.samples = 100;
    c.width = 12;
    c.length = 20;
    c.corner = 3;
    c.noise = kNoise;
    c.gpsNoise = 0.2;
    c.seed = 5;
}

bool ThreeWalks::write(const QString& folder) const
{
    // The && chain stops at the first failed write, so later files are not written.
    return DataSetFile::write(ground.record(a, 0, true), folder + "/A.b3d") &&
           DataSetFile::write(ground.record(b, 150, false), folder + "/B.b3d") &&
           DataSetFile::write(ground.record(c, -80, true), folder + "/C.b3d");
}
