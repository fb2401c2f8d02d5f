/*
 * Reads and writes a member's placement as JSON, phrases it for the user, and turns the two
 * placements made by hand into georeferences. The key tables are indexed by the enums' values, so
 * their order must follow Source and Side. atCorner and beside both end in fromAxes, which gives
 * Georeference::placed a plane origin, the east/north metres of field (0, 0) and the unit axes
 * across and along. beside reuses the neighbour's plane, so the two fields share one plane.
 */
#include "survey/site/SitePlacement.h"

#include "common/NumberFormat.h"
#include "datasets/DataSet.h"
#include "recording/analysis/RowMath.h"

#include <QJsonValue>

#include <cmath>

namespace {

// Indexed by int(Source) and int(Side), so the order must stay None, Gps, Beside, Corner and East,
// North, West, South.
const char* const kSources[] = {"none", "gps", "beside", "corner"};
const char* const kSides[] = {"east", "north", "west", "south"};

QPointF unit(double bearingDegrees)
{
    // Turns a bearing clockwise from north into an east/north unit vector: 0° gives (0, 1) and 90°
    // gives (1, 0).
    const double b = bearingDegrees * M_PI / 180;
    return {std::sin(b), std::cos(b)};
}

double cross(const QPointF& u, const QPointF& v)
{
    // The z part of the 2D cross product is positive when v lies anticlockwise of u; for example,
    // (1, 0) to (0, 1) gives 1.
    return u.x() * v.y() - u.y() * v.x();
}

double dot(const QPointF& u, const QPointF& v)
{
    return u.x() * v.x() + u.y() * v.y();
}

// The georeference whose field (0, 0) lies at `origin` (east/north metres on
// the plane at planeOrigin) with unit vectors u across and v along.
Georeference fromAxes(const DataSet& ds, const GeoPoint& planeOrigin, const QPointF& origin,
                      const QPointF& u, const QPointF& v)
{
    // A negative cross product means the along axis lies clockwise of the across axis, and that is
    // passed as the last argument of placed.
    return Georeference::placed(ds, planeOrigin, u, origin, cross(u, v) < 0);
}

} // namespace

QString SitePlacement::sourceKey(Source source)
{
    // There is no bounds check, so source must be one of the four enum values.
    return kSources[int(source)];
}

QString SitePlacement::sideKey(Side side)
{
    return kSides[int(side)];
}

bool SitePlacement::sideOf(const QString& key, Side& side)
{
    for (int i = 0; i < 4; ++i)
        if (key == kSides[i]) {
            side = Side(i);
            return true;
        }
    return false;
}

QJsonObject SitePlacement::toJson() const
{
    QJsonObject o{{"source", sourceKey(source)}};
    switch (source) {
    case Source::None:
        break;
    case Source::Gps:
        if (std::isfinite(accuracy))
            o["accuracy_m"] = std::round(accuracy * 1000) / 1000;
        break;
    case Source::Beside:
        o["of"] = of;
        o["side"] = sideKey(side);
        break;
    case Source::Corner:
        o["latitude"] = corner.latitude;
        o["longitude"] = corner.longitude;
        o["heading"] = heading;
        o["rows_to"] = rowsTo == RowsTo::Right ? "right" : "left";
        break;
    }
    return o;
}

bool SitePlacement::fromJson(const QJsonObject& json, SitePlacement& p, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Starts from defaults so that fields belonging to another source never survive from the
    // earlier contents of p.
    p = SitePlacement();
    const QString source = json["source"].toString();
    int found = -1;
    for (int i = 0; i < 4; ++i)
        if (source == kSources[i])
            found = i;
    // found stays -1 when no key matches, so an unknown or missing source is refused.
    if (found < 0)
        return fail(tr("unknown placement \"%1\"").arg(source));
    p.source = Source(found);
    switch (p.source) {
    case Source::None:
        break;
    case Source::Gps: {
        const double a = json["accuracy_m"].toDouble(std::nan(""));
        // NaN and negative readings both fail a >= 0 and are stored as NaN, which means no
        // accuracy.
        p.accuracy = a >= 0 ? a : std::nan("");
        break;
    }
    case Source::Beside:
        p.of = json["of"].toString();
        if (p.of.isEmpty())
            return fail(tr("a placement beside another member does not name it"));
        if (!sideOf(json["side"].toString(), p.side))
            return fail(tr("unknown side \"%1\"").arg(json["side"].toString()));
        break;
    case Source::Corner: {
        p.corner = {json["latitude"].toDouble(NAN), json["longitude"].toDouble(NAN)};
        p.heading = json["heading"].toDouble(NAN);
        // A missing rows_to reads as right.
        const QString rows = json["rows_to"].toString("right");
        // Written so that NaN fails: every comparison with NaN is false, so a missing latitude,
        // longitude or heading is refused along with out-of-range ones.
        if (!(std::abs(p.corner.latitude) <= 90 && std::abs(p.corner.longitude) <= 180 &&
              std::isfinite(p.heading)))
            return fail(tr("a corner placement needs latitude, longitude and heading"));
        if (rows != "right" && rows != "left")
            return fail(tr("unknown side \"%1\"").arg(rows));
        p.rowsTo = rows == "left" ? RowsTo::Left : RowsTo::Right;
        break;
    }
    }
    return true;
}

QString SitePlacement::describe() const
{
    switch (source) {
    case Source::None:
        return tr("not placed");
    case Source::Gps:
        return std::isfinite(accuracy)
                   ? tr("GPS (±%1 m)").arg(NumberFormat::significant(accuracy, 2))
                   : tr("GPS");
    case Source::Beside: {
        const QString sides[] = {tr("by hand: east of %1"), tr("by hand: north of %1"),
                                 tr("by hand: west of %1"), tr("by hand: south of %1")};
        return sides[int(side)].arg(of);
    }
    case Source::Corner:
        return tr("by hand: corner %1, %2, heading %3°")
            .arg(NumberFormat::fixed(corner.latitude, 6), NumberFormat::fixed(corner.longitude, 6),
                 NumberFormat::fixed(heading, 1));
    }
    // Reached only for a Source value outside the enum.
    return {};
}

Georeference SitePlacement::atCorner(const DataSet& ds, const GeoPoint& corner, double heading,
                                     RowsTo rowsTo)
{
    const QPointF ahead = unit(heading);
    // The perpendicular to the right of the heading: heading 0 gives ahead (0, 1) and right (1,
    // 0).
    const QPointF right(ahead.y(), -ahead.x());
    const QPointF following = rowsTo == RowsTo::Right ? right : -right;
    // The first row runs along the grid or against it, and lies at the
    // grid's first or last column.
    const bool fromFarEnd = RowMath::walkedFromBottom(ds.walkingDirection, ds.parallel, 0);
    const bool firstColumn =
        ds.width <= 0 || RowMath::columnOf(ds.walkingDirection, 0, ds.width) == 0;
    // Along points the way the first row is walked. Across points from the first column toward the
    // others, so a first row at the last column reverses it.
    const QPointF v = fromFarEnd ? -ahead : ahead;
    const QPointF u = firstColumn ? following : -following;
    const double w = ds.effectiveFieldWidth(), l = ds.fieldLength;
    // The start corner in field metres, and from it field (0, 0).
    const QPointF start(firstColumn ? 0 : w, fromFarEnd ? l : 0);
    // origin + u·start.x + v·start.y must land on the corner, which is (0, 0) on its own plane.
    // Example: heading 0, rows to the right, first column, length 30 walked from the far end: v =
    // (0, -1), start = (0, 30), origin = (0, 30), and field (0, 30) lands at (0, 30) + (0, -30) =
    // (0, 0).
    const QPointF origin = -(u * start.x() + v * start.y());
    return fromAxes(ds, corner, origin, u, v);
}

Georeference SitePlacement::beside(const DataSet& ds, const Georeference& n, Side side)
{
    if (!n.isValid())
        return {};
    const QPointF o = n.toEastNorth({0, 0});
    QPointF u = n.toEastNorth({1, 0}) - o, v = n.toEastNorth({0, 1}) - o;
    // s is east/north metres per field metre of the neighbour. Both axes are divided by it so they
    // come out as unit vectors, and !(s > 0) also turns away NaN.
    const double s = std::hypot(u.x(), u.y());
    if (!(s > 0))
        return {};
    u /= s;
    v /= s;
    // Indexed by int(Side).
    const QPointF directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const QPointF d = directions[int(side)];
    // The neighbour's edge that faces most nearly that way.
    const double w = ds.effectiveFieldWidth(), l = ds.fieldLength;
    QPointF origin;
    const double du = dot(u, d), dv = dot(v, d);
    // Ties go to the across axis. Example: an unturned neighbour with side West gives du = -1 and
    // dv = 0, so the new origin lies w metres west of the neighbour's and the new field's east
    // edge lies on the neighbour's west edge.
    if (std::abs(du) >= std::abs(dv))
        origin = du > 0 ? n.toEastNorth({n.fieldWidth(), 0}) : o - u * w;
    else
        origin = dv > 0 ? n.toEastNorth({0, n.fieldLength()}) : o - v * l;
    // The neighbour's plane origin keeps both fields on one plane, and the same u and v turn the
    // new field as the neighbour is turned.
    return fromAxes(ds, n.plane().origin(), origin, u, v);
}
