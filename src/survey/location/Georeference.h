#pragma once

#include "survey/location/GeoPoint.h"
#include "survey/location/LocalTangentPlane.h"
#include "terrain/mesh/FieldPosition.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>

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
// of these lies. A least-squares similarity (rotation, translation, scale
// and, when the positions show that the field lies on the other side of the
// first row than the grid says, a mirror) takes field metres to east/north
// metres on the plane touching the Earth at the field.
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
    // Places cells as the fit of their dataset does, refitting only when
    // another dataset or other positions are asked about.
    static FieldPosition::CellLocator cellLocator();

    // Field metres of the walk's row ends: element 0 is the start of the
    // first walked row, element k the end of the k-th (the rows' centre lines).
    static std::vector<QPointF> walkPoints(const DataSet& dataSet);

    bool isValid() const { return m_valid; }
    // Why there is no georeference, or a caveat about the one there is; empty
    // when all is well. Translated.
    QString problem() const { return m_problem; }
    // Root mean square distance in metres between the fitted and the stored
    // positions; NaN when too few positions take part to tell.
    double accuracy() const { return m_accuracy; }
    // Real metres per field metre (near 1 when the field size was right).
    double scale() const { return m_scale; }
    bool mirrored() const { return m_mirrored; }
    // Direction of increasing `along`, degrees clockwise from true north.
    double alongBearing() const;
    const std::vector<Fix>& fixes() const { return m_fixes; }
    int usedFixCount() const;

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
    QString m_problem;
    double m_accuracy = 0;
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
