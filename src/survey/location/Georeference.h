#pragma once

#include "survey/location/GeoPoint.h"
#include "survey/location/LocalTangentPlane.h"
#include "terrain/mesh/FieldPosition.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class DataSet;

// Where a dataset's field lies on Earth, fitted to the GPS positions taken
// during the walk.
//
// Field metres are counted as `b3d export` counts them: `across` from the
// edge of grid column 0 across the rows, `along` from the edge of grid row 0
// along them; the cell (x, y) has its centre at ((x + 0.5) * field width /
// columns, (y + 0.5) * field length / rows).
//
// A recording takes a position when it starts and at the end of every row, so
// position 0 lies at the start of the first walked row and position k at the
// end of the k-th; the walking pattern tells at which end of its column each
// of these lies. A grid resampled across the rows (b3d process, Edit ›
// Process…) keeps the walk's positions: a grid whose columns are a multiple
// of the walked rows that the positions count is fitted with those rows
// when they fit clearly better, or as well at a size nearer the field's.
//
// A least-squares similarity (rotation, translation, scale and the side of
// the first row on which the field lies) takes field metres to east/north
// metres on the plane touching the Earth at the field. The grid's metres are
// a plan view as the walking-direction picture draws it (along runs down the
// picture, across to its right); positions that leave the side open (all on
// one line, or no side fitting clearly better) get that picture's side.
class Georeference
{
    Q_DECLARE_TR_FUNCTIONS(Georeference)

public:
    // One stored position and the place of the walk it was taken at.
    struct Fix
    {
        int index = 0;       // position in the dataset's list (pairs counted)
        GeoPoint measured;   // as stored
        QPointF field;       // where the walk was then, in field metres
        double residual = 0; // metres between the fitted and the stored place
        bool used = false;   // false when left out as a gross error
    };

    // Not georeferenced; problem() says why.
    Georeference() = default;
    static Georeference fit(const DataSet& dataSet);
    // A georeference given rather than fitted (a field placed by hand, a
    // grid made from others): east + i north = a * f + b on the plane at
    // `planeOrigin`, f as in the fit. Valid when a is not zero; its accuracy
    // is NaN and problem() says that it was placed by hand.
    static Georeference placed(const DataSet& dataSet, const GeoPoint& planeOrigin,
                               const QPointF& a, const QPointF& b, bool mirrored);
    // Places cells as the fit of their dataset does, refitting only when
    // another dataset or other positions are asked about.
    static FieldPosition::CellLocator cellLocator();

    // Field metres of the row ends of a walk of walkedRows rows over the
    // field: element 0 is the start of the first walked row, element k the
    // end of the k-th (the rows' centre lines).
    static std::vector<QPointF> walkPoints(const DataSet& dataSet, int walkedRows);

    // Where the side of the first row on which the field lies came from.
    enum class Side { Fixes, WalkingDirection };

    bool isValid() const { return m_valid; }
    // Why there is no georeference, or a caveat about the one there is; empty
    // when all is well. Translated.
    QString problem() const { return m_warnings.join(' '); }
    // The caveats one by one (problem() joins them). Translated.
    const QStringList& warnings() const { return m_warnings; }
    // Root mean square distance in metres between the fitted and the stored
    // positions; NaN when it proves nothing: fewer than three positions, or
    // all on one line (a line fits them exactly whichever side is right).
    double accuracy() const { return m_accuracy; }
    Side side() const { return m_side; }
    // Rows of the walk the positions were taken on (the grid's columns
    // unless it was resampled across the rows).
    int walkedRows() const { return m_walkedRows; }
    // Real metres per field metre (near 1 when the field size was right).
    double scale() const { return m_scale; }
    bool mirrored() const { return m_mirrored; }
    // Direction of increasing `along`, degrees clockwise from true north.
    double alongBearing() const;
    const std::vector<Fix>& fixes() const { return m_fixes; }
    int usedFixCount() const;
    int droppedFixCount() const { return int(m_fixes.size()) - usedFixCount(); }

    // The facts above in words for the user: how many positions placed the
    // field, how closely, its UTM zone, where the side came from and every
    // caveat; why there is no place when there is none. Translated, numbers
    // in the language's notation.
    QString facts() const;
    // The same in one line for a log or a command's standard error, in
    // English with C-locale numbers ("georeference: 12 fixes used, ...").
    QString factsLine() const;

    GeoPoint toGeo(const QPointF& field) const;
    QPointF toField(const GeoPoint& point) const;
    // East/north metres on the plane at the field (see plane()).
    QPointF toEastNorth(const QPointF& field) const;
    QPointF fromEastNorth(const QPointF& eastNorth) const;
    const LocalTangentPlane& plane() const { return m_plane; }

    // Centre of cell (x, y).
    GeoPoint cellToGeo(int x, int y) const;
    // The cell under a place; false when it lies outside the field.
    bool geoToCell(const GeoPoint& point, int& x, int& y) const;
    // Field corners (0, 0), (width, 0), (width, length), (0, length).
    std::array<GeoPoint, 4> corners() const;
    GeoPoint centre() const;

    // The UTM zone of the field's centre (1 to 60), its hemisphere, and the
    // EPSG code of that zone on WGS 84 (326zz north, 327zz south).
    int utmZone() const;
    bool northern() const { return centre().latitude >= 0; }
    int epsg() const;

    double fieldWidth() const { return m_fieldWidth; }
    double fieldLength() const { return m_fieldLength; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

private:
    bool m_valid = false;
    QStringList m_warnings;
    double m_accuracy = 0;
    Side m_side = Side::Fixes;
    int m_walkedRows = 0;
    double m_scale = 1;
    bool m_mirrored = false;
    std::vector<Fix> m_fixes;
    LocalTangentPlane m_plane;
    // east + i north = a * f + b, with f = across + i along (its conjugate
    // when mirrored).
    double m_aRe = 1, m_aIm = 0, m_bRe = 0, m_bIm = 0;
    double m_fieldWidth = 0;
    double m_fieldLength = 0;
    int m_columns = 0;
    int m_rows = 0;
};
