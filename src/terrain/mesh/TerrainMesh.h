#pragma once

#include "terrain/mesh/MeshLevels.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVector3D>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DataSet;

// A text placed in the scene: the views project its position and draw the
// text over the picture.
struct TerrainLabel
{
    QVector3D position;
    QString text;
};

// The geometry of the grid overlay: line segments (pairs of points) for the
// column boundaries, the top and bottom edges and the walking-direction arrow
// heads, and the position of the start-corner sphere.
struct TerrainGrid
{
    std::vector<QVector3D> lines;
    // Arrow heads, one per column that has one, true = pointing down (towards -y).
    std::vector<bool> arrowsDown;
    QVector3D start;
};

// One vertex of a mesh node as the views upload it: its place in the node's
// grid, its value, and the x and y parts of its unit normal (the height part
// is positive).
struct MeshVertex
{
    std::uint8_t column;
    std::uint8_t row;
    std::uint8_t unused[2];
    float value;
    std::int16_t normalX;
    std::int16_t normalY;
};
static_assert(sizeof(MeshVertex) == 12, "vertices are packed for upload");

// Lets the caller of a long build stop it and follow its progress (0 to 100).
struct BuildControl
{
    std::atomic<bool> cancelled{false};
    std::function<void(int)> progress;
};

// The mesh maths of the 3D landscape, without any OpenGL: sampling the
// dataset, the trend filter, spline smoothing of every row, normalisation to
// heights, height scaling and vertex normals. The vertex at (row r, column c)
// lies at x = (c - nx/2) * sx, y = (ny/2 - r) * sy, z = height; row 0 is at the
// top, column 0 at the left.
//
// Only the sampled cells are stored: the value of a vertex follows from the
// cells of its row, and its height from its value through one linear map, so
// that height scaling and value boundaries change nothing but that map.
// Values and normals are computed for the vertices that are drawn, node by
// node of the level-of-detail structure.
class TerrainMesh
{
public:
    enum Status {
        Ok = 0,
        NoHeights = -1,
        AllocationFailed = -3,
        NoDataSet = -4,
        BadExtent = -5,
        Cancelled = -6
    };

    // The dataset is not owned and must outlive the mesh. The sensor shown
    // and the view stored in it are taken now; nothing is computed until
    // createData, which only reads the values.
    TerrainMesh(DataSet* dataSet, int colormap, bool wireframe);
    virtual ~TerrainMesh();

    TerrainMesh(TerrainMesh&&) = default;
    TerrainMesh(const TerrainMesh&) = delete;
    TerrainMesh& operator=(const TerrainMesh&) = delete;

    // Samples the dataset and finds the range of the vertex values;
    // shading == 1 gives normals, trendFilter takes the field's linear trend
    // off (on a field of more than one column). The control, if any, may
    // cancel it.
    int createData(int shading, bool trendFilter, BuildControl* control = nullptr);
    // Recomputes the normalisation range for the current boundary factor.
    int fillData();
    // Remaps the heights between lower and upper.
    int scale(float lower, float upper);
    // Scene units: sx = extentX / k / width, sy = extentY / ny.
    int setSize(float extentX, float extentY);
    // The extents that keep the field's aspect ratio within 4.66 x 3.5 units.
    static void fieldExtent(double fieldWidth, double fieldLength, float& extentX, float& extentY);
    // Sizes the mesh for the dataset's field, as the views show it.
    int fitToField();
    // Largest mean over the sensors of any cell of a dataset, starting from 0.
    static float largestCellMean(const DataSet& dataSet);
    // The value used for mesh row meshRow of dataset column column.
    float sample(int column, int meshRow) const;

    // Smoothed, trend-corrected value and current height of a vertex.
    float value(int row, int column) const;
    float height(int row, int column) const;
    float heightOf(float value) const;
    // Unit normal of a vertex for the current heights, as an (x, height, y)
    // triple; (0, 1, 0) without shading.
    QVector3D normal(int row, int column) const;
    // The values of a whole vertex row, or of its columns first to last.
    void valueRow(int row, float* out) const;
    void valueSpan(int row, int first, int last, float* out) const;

    // Height scaling and boundary factor.
    void applyScaling(float factor);
    void applyBoundaries(float t);

    // The current heights as a linear map of the values: height = base +
    // gain * (value - valueLow), except that a height of exactly 0 after a
    // scaling is lifted to lifted.
    struct HeightMap
    {
        float valueLow;
        float base;
        float gain;
        bool liftZero;
        float lifted;
    };
    HeightMap heightMap() const;
    // The gain the stored normals of mesh vertices are computed for.
    float normalGain() const { return m_normalGain; }
    void setNormalGain(float gain);

    const MeshLevels& levels() const { return m_levels; }
    MeshLevels::Placement placement() const;
    // The vertices of a node: its grid row by row.
    std::vector<MeshVertex> nodeVertices(const MeshLevels::Node& node) const;

    std::vector<TerrainLabel> getLabels() const;
    // (x0, yTop, lowest height) and (xN, yBottom, highest height).
    std::pair<QVector3D, QVector3D> getBoundingBox() const;
    // Grid lines at every interval-th column boundary (both outer edges
    // always) and walking-direction arrows at every arrowInterval-th column
    // (at least every interval-th). Along a zig-zag walk each such arrow has
    // a partner of the other direction halfway to the next one, so that the
    // turns show; arrow heads grow with the room between them.
    TerrainGrid gridGeometry(int interval = 1, int arrowInterval = 1) const;
    // Height of the grid, labels and start sphere.
    float gridHeight() const;
    // Colour range of the surface for the current boundary factor.
    float colorRangeMin() const;
    float colorRangeMax() const;
    // Position of vertex (row, column) in the scene.
    QVector3D vertex(int row, int column) const;
    // Height of the surface at a scene point (x, y) inside the field,
    // between the four vertices around it.
    float surfaceHeight(float x, float y) const;
    // Where the segment from one scene point to another first meets the
    // surface coming from above, as a (column, row) position in the mesh.
    std::optional<QPointF> intersect(const QVector3D& from, const QVector3D& to) const;
    // The dataset cell (column walked, sample along it) of a mesh position.
    QPoint cellOf(const QPointF& meshPosition) const;

    // The sampled cells, column by column: cell (column c, mesh row r) at
    // c * rows() + r.
    const float* samples() const { return m_samples.get(); }
    // The trend that the filter takes off a cell: linear across the field
    // and along the rows between four corner levels, less a base level.
    struct Trend
    {
        bool on = false;
        float a00 = 0;
        float a10 = 0;
        float a01 = 0;
        float a11 = 0;
        float base = 0;
    };
    const Trend& trend() const { return m_trend; }
    float trendAt(int column, int meshRow) const;

    DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(DataSet* dataSet) { m_dataSet = dataSet; }
    int colormap() const { return m_colormap; }
    bool allSensors() const { return m_allSensors; }
    bool wireframe() const { return m_wireframe; }
    bool hasData() const { return bool(m_samples); }
    int columns() const { return m_nx; }
    int rows() const { return m_ny; }
    int dataColumns() const { return m_width; }
    int verticesPerColumn() const { return m_k; }
    int rowStep() const { return m_step; }
    float spacingX() const { return m_sx; }
    float spacingY() const { return m_sy; }
    float rangeMin() const { return m_rangeMin; }
    float rangeSpan() const { return m_rangeSpan; }
    float scaleFactor() const { return m_scaleFactor; }
    float boundaryFactor() const { return m_boundaryFactor; }
    float heightMin() const { return m_heightMin; }
    float heightMax() const { return m_heightMax; }
    float heightMinAll() const { return m_heightMinAll; }
    float heightMaxAll() const { return m_heightMaxAll; }
    double getColorMin() const { return m_valueMin; }
    double getColorMax() const { return m_valueMax; }
    bool hasNormals() const { return m_shading; }

protected:
    struct Points
    {
        float p0;
        float p1;
        float p2;
    };
    // The three spline control points of dataset column c in mesh row r.
    Points controlPoints(int column, int meshRow) const;
    float sampled(int column, int meshRow) const
    {
        return m_samples[size_t(column) * m_ny + meshRow];
    }
    float smallestCorner(int sensor) const;
    struct Normalisation
    {
        float rangeMin;
        float rangeSpan;
        float heightMin;
        float heightMax;
    };
    // The normalisation range and the extreme heights for boundary factor t.
    Normalisation normalisation(float t, bool log) const;
    // The gain of heights over values after a scaling by factor at boundary factor t.
    float scaledGain(float factor, float t) const;
    int findValueRange(BuildControl* control);
    // The outline of the field in the scene, at the grid's height.
    struct Frame
    {
        float z;
        float x0;
        float xN;
        float yTop;
        float yBottom;
    };
    Frame frame() const;
    float gridRows() const;
    void addArrowHead(std::vector<QVector3D>& lines, const QVector3D& from, const QVector3D& tip,
                      float size) const;

    DataSet* m_dataSet;
    int m_sensor;
    bool m_allSensors;
    float m_storedScale;
    float m_storedBoundaries;
    int m_colormap;
    bool m_wireframe;
    int m_k;
    int m_step;
    int m_width = 0;
    int m_nx = 0;
    int m_ny = 0;
    bool m_shading = false;
    std::unique_ptr<float[]> m_samples;
    Trend m_trend;
    std::vector<double> m_weights; // (k - 1) triples of spline weights
    float m_top = 0;               // highest cell value (or cell mean with all sensors)
    MeshLevels m_levels;
    float m_sy = 1;
    float m_sx = 1;
    float m_lowerScale = 0;
    float m_upperScale = 1;
    float m_scaleFactor = 1;
    float m_boundaryFactor = 0;
    bool m_scaled = false;
    float m_scaleLower = 0;
    float m_scaleAmp = 1;
    float m_heightMax = 0;
    float m_heightMin = 1;
    float m_heightMaxAll = 0;
    float m_heightMinAll = 1;
    double m_valueLow = 0; // lowest and highest vertex value
    double m_valueHigh = 0;
    double m_valueMin = 1e33;
    double m_valueMax = 0;
    float m_rangeMin = 0;
    float m_rangeSpan = 1;
    float m_normalGain = 1;
};
