#pragma once

#include <QPointF>
#include <QString>

#include <functional>

class DataSet;
class TerrainMesh;

// What lies under a point of a view of a field: its place in metres from the
// start corner (counted as the axis labels count), the value of the cell
// there and, when the dataset carries GPS positions, latitude and longitude.
struct FieldPoint
{
    double across = 0; // metres across the rows
    double along = 0;  // metres along the rows
    float value = 0;
    bool hasGps = false;
    double latitude = 0;
    double longitude = 0;
};

namespace FieldPosition {

// The walker's position when the probe was over dataset column `column` at
// `fraction` of the way from the edge of row 0 to the opposite edge.
//
// A recording stores one position at its start and one at every row change,
// so positions k and k + 1 bracket the k-th row walked. Column and direction
// within the row follow from how the recording fills the grid: with start
// corner 2 or 3 the rows were taken in reverse order, and the samples of a
// row run from row 0 or from the last row depending on the start corner,
// flipping every row for zig-zag walks. Between the two positions the walker
// is taken to move at an even pace, so the result is interpolated linearly.
// False when the dataset has no position for either end of that row or
// either end is (0, 0), which the GPS reader reports without a fix.
bool gpsPosition(const DataSet& dataSet, int column, double fraction, double& latitude,
                 double& longitude);

// Where on Earth the centre of cell (column, row) lies; false when it cannot
// tell.
using CellLocator = std::function<bool(const DataSet& dataSet, int column, int row,
                                       double& latitude, double& longitude)>;
// The program sets one that places the field as it was fitted to the walk's
// GPS positions. Without one, or where it cannot tell, positions are
// interpolated along the walk (gpsPosition).
void setCellLocator(CellLocator locator);
// Latitude and longitude under cell (column, row), which lies `fraction` of
// the way from the edge of row 0: from the locator, else along the walk.
bool geoPosition(const DataSet& dataSet, int column, int row, double fraction, double& latitude,
                 double& longitude);

// The value the views show for a cell: the sensor shown, or the mean of all
// sensors when all are shown.
float shownValue(const DataSet& dataSet, int column, int row);
// The mean of all sensors at a cell.
float meanValue(const DataSet& dataSet, int column, int row);

// What lies at a (column, row) position of a terrain's mesh: metres as its
// axis labels count them, the value the terrain shows of the cell there and
// its latitude and longitude (geoPosition).
FieldPoint onMesh(const TerrainMesh& mesh, const QPointF& meshPosition);

// The mesh position, as (column, row), at the centre of dataset cell
// (column walked, sample along it): the inverse of the mesh's cellOf.
QPointF meshPositionOfCell(const TerrainMesh& mesh, int column, int row);

// One line for the status bar, e.g. "Across 2.5 m, along 10.0 m   Value 2034
// Latitude 47.500090°, longitude 9.750120°".
QString describe(const FieldPoint& point);

} // namespace FieldPosition
