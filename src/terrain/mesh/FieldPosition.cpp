/*
 * Answers what lies under a point of a terrain view: it turns a mesh position into metres from the
 * start corner, the shown cell value and a latitude and longitude, and formats that as one status
 * line. Geographic positions first go to a single process-wide CellLocator, held in a
 * function-local static that setCellLocator replaces. When no locator is set, or it declines,
 * gpsPosition interpolates between consecutive stored walk positions. samplesReversed holds the
 * start-corner and zig-zag rules that decide which way that interpolation runs.
 */
#include "terrain/mesh/FieldPosition.h"

#include "common/NumberFormat.h"
#include "datasets/DataSet.h"
#include "terrain/mesh/TerrainMesh.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace FieldPosition {

namespace {

// Whether the samples of column x run from the last row towards row 0.
bool samplesReversed(const DataSet& d, int x)
{
    // Start corner 1 reverses every column. Corner 2 reverses on parallel walks and corner 3 on
    // zig-zag walks.
    bool reversed = false;
    switch (d.walkingDirection) {
    case 1:
        reversed = true;
        break;
    case 2:
        reversed = d.parallel;
        break;
    case 3:
        reversed = !d.parallel;
        break;
    default:
        break;
    }
    // Zig-zag walks turn round at every row, so odd columns flip. For example, with corner 0
    // column 1 runs reversed and column 2 forward.
    if (!d.parallel && x % 2 == 1)
        reversed = !reversed;
    return reversed;
}

CellLocator& cellLocator()
{
    // The locator is built on first use and stays an empty std::function until setCellLocator
    // fills it.
    static CellLocator locator;
    return locator;
}

} // namespace

void setCellLocator(CellLocator locator)
{
    cellLocator() = std::move(locator);
}

bool geoPosition(const DataSet& d, int column, int row, double fraction, double& latitude,
                 double& longitude)
{
    // An empty locator tests false and is skipped. A locator that returns false also falls through
    // to interpolation. fraction is used only by that fallback.
    if (cellLocator() && cellLocator()(d, column, row, latitude, longitude))
        return true;
    return gpsPosition(d, column, fraction, latitude, longitude);
}

bool gpsPosition(const DataSet& d, int column, double fraction, double& latitude, double& longitude)
{
    if (column < 0 || column >= d.width)
        return false;
    // Corners 2 and 3 took the rows in reverse order. For example, with width 10, column 2 under
    // corner 3 was walked seventh (index 7), so its pair starts at index 14.
    const int walked = d.walkingDirection > 1 ? d.width - 1 - column : column;
    const size_t start = size_t(walked) * 2;
    // Four doubles are read from start (two latitude and longitude pairs), so start + 3 must be a
    // valid index.
    if (start + 3 >= d.positions.size())
        return false;
    const double lat0 = d.positions[start];
    const double lon0 = d.positions[start + 1];
    const double lat1 = d.positions[start + 2];
    const double lon1 = d.positions[start + 3];
    if ((lat0 == 0 && lon0 == 0) || (lat1 == 0 && lon1 == 0))
        return false;
    // Positions past either edge stick to the row's ends. A reversed column measures from the
    // other end.
    double t = std::clamp(fraction, 0.0, 1.0);
    if (samplesReversed(d, column))
        t = 1 - t;
    latitude = lat0 + t * (lat1 - lat0);
    longitude = lon0 + t * (lon1 - lon0);
    return true;
}

float meanValue(const DataSet& d, int column, int row)
{
    // A dataset without sensors gives 0 rather than dividing by zero.
    if (d.nSensors <= 0)
        return 0;
    float sum = 0;
    for (int s = 0; s < d.nSensors; ++s)
        sum += d.getValue(column, row, s);
    return sum / d.nSensors;
}

float shownValue(const DataSet& d, int column, int row)
{
    // A currentSensor one past the last sensor stands for all sensors, which are shown as their
    // mean.
    if (d.currentSensor == d.nSensors)
        return meanValue(d, column, row);
    return d.getValue(column, row, d.currentSensor);
}

FieldPoint onMesh(const TerrainMesh& mesh, const QPointF& meshPosition)
{
    FieldPoint point;
    const DataSet* d = mesh.dataSet();
    // Without a dataset or values, the zero FieldPoint is returned with hasGps false.
    if (!d || !d->hasValues())
        return point;
    // Vertex column 0 lies on the left edge, the last on the right; mesh row
    // 0 on the edge of the dataset's row 0, the last on the opposite one.
    const double fx =
        mesh.columns() > 1 ? std::clamp(meshPosition.x() / (mesh.columns() - 1), 0.0, 1.0) : 0;
    const double fy =
        mesh.rows() > 1 ? std::clamp(meshPosition.y() / (mesh.rows() - 1), 0.0, 1.0) : 0;
    const double width = d->effectiveFieldWidth();
    const double length = d->fieldLength;
    const int corner = d->walkingDirection;
    // Corners 2 and 3 count across from the other side, and corners 1 and 2 count along from the
    // other end. For example, corner 2 with fx 0.25 and width 8 gives across 6 m.
    point.across = (corner == 2 || corner == 3 ? 1 - fx : fx) * width;
    point.along = (corner == 0 || corner == 3 ? fy : 1 - fy) * length;
    const QPoint cell = mesh.cellOf(meshPosition);
    point.value = shownValue(*d, cell.x(), cell.y());
    // fy is the fraction from the edge of row 0, which is what geoPosition expects.
    point.hasGps = geoPosition(*d, cell.x(), cell.y(), fy, point.latitude, point.longitude);
    return point;
}

QPointF meshPositionOfCell(const TerrainMesh& mesh, int column, int row)
{
    // Vertex column 0 is the field's edge; each dataset column then has
    // verticesPerColumn() of them. A wireframe keeps every rowStep()-th row.
    const double x = 1 + (column + 0.5) * mesh.verticesPerColumn();
    // For example, verticesPerColumn 4 puts column 2 at x = 1 + 2.5 * 4 = 11. A wireframe with
    // rowStep 3 puts row 6 at y 2.
    const double y = mesh.wireframe() ? double(row) / mesh.rowStep() : row;
    // std::max with 0 keeps the upper bound at or above the lower one for an empty mesh, as
    // std::clamp requires.
    return QPointF(std::clamp(x, 0.0, double(std::max(mesh.columns() - 1, 0))),
                   std::clamp(y, 0.0, double(std::max(mesh.rows() - 1, 0))));
}

QString describe(const FieldPoint& point)
{
    const double value = point.value;
    // A value within 0.05 of a whole number is written without decimals (2034.02 as 2034); any
    // other value gets one decimal.
    const int decimals = std::abs(value - std::round(value)) < 0.05 ? 0 : 1;
    QString text =
        QCoreApplication::translate("FieldPosition", "Across %1 m, along %2 m")
            .arg(NumberFormat::fixed(point.across, 1), NumberFormat::fixed(point.along, 1)) +
        "    " +
        QCoreApplication::translate("FieldPosition", "Value %1")
            .arg(NumberFormat::fixed(value, decimals));
    if (point.hasGps)
        text += "    " + QCoreApplication::translate("FieldPosition", "Latitude %1°, longitude %2°")
                             .arg(NumberFormat::fixed(point.latitude, 6),
                                  NumberFormat::fixed(point.longitude, 6));
    return text;
}

} // namespace FieldPosition
