#pragma once

#include "survey/location/GeoPoint.h"
#include "survey/location/Georeference.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

class DataSet;

// How a member of a site lies on Earth: fitted to its own GPS positions, set
// beside another member ("east of A, sharing its edge"), or typed as the
// corner where its first row starts and that row's heading. The last two are
// placements by hand and say so.
struct SitePlacement
{
    Q_DECLARE_TR_FUNCTIONS(SitePlacement)

public:
    enum class Source { None, Gps, Beside, Corner };
    enum class Side { East, North, West, South };
    enum class RowsTo { Right, Left };

    Source source = Source::None;
    // Beside: the member (its path in the site file) and the side of it.
    QString of;
    Side side = Side::East;
    // Corner: where the first row starts, its heading in degrees clockwise
    // from true north, and the side the following rows lie on.
    GeoPoint corner;
    double heading = 0;
    RowsTo rowsTo = RowsTo::Right;
    // Metres, of the last GPS fit (NaN when none or not from GPS); kept in
    // the file so that the site tells it without opening the member.
    double accuracy = std::numeric_limits<double>::quiet_NaN();

    bool byHand() const { return source == Source::Beside || source == Source::Corner; }

    QJsonObject toJson() const;
    // False, with a message, for a placement this program cannot read.
    static bool fromJson(const QJsonObject& json, SitePlacement& placement, QString* error);

    static QString sourceKey(Source source);
    static QString sideKey(Side side);
    static bool sideOf(const QString& key, Side& side);
    // For the user: "GPS (±0.8 m)", "by hand: east of A", ….
    QString describe() const;

    // The georeference of a field placed at a corner: `corner` is the place
    // of the start corner of the dataset's walk.
    static Georeference atCorner(const DataSet& dataSet, const GeoPoint& corner, double heading,
                                 RowsTo rowsTo);
    // The georeference of a field that shares the edge on `side` of a placed
    // neighbour, turned as it is.
    static Georeference beside(const DataSet& dataSet, const Georeference& neighbour, Side side);
};
