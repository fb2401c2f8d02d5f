#pragma once

#include <QString>
#include <QVector3D>

#include <cstdlib>
#include <memory>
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
    // Arrow heads, one per dataset column, true = pointing down (towards -y).
    std::vector<bool> arrowsDown;
    QVector3D start;
};

// The mesh maths of the 3D landscape, without any OpenGL: sampling the
// dataset, the trend filter, spline smoothing of every row, normalisation to
// heights, height scaling and vertex normals. The vertex at (row r, column c)
// lies at x = (c - nx/2) * sx, y = (ny/2 - r) * sy, z = height; row 0 is at the
// top, column 0 at the left.
class TerrainMesh
{
public:
    enum Status { Ok = 0, NoHeights = -1, AllocationFailed = -3, NoDataSet = -4, BadExtent = -5 };

    // The dataset is not owned and must outlive the mesh. Nothing is computed
    // until createData.
    TerrainMesh(DataSet* dataSet, int colormap, bool wireframe);
    virtual ~TerrainMesh();

    TerrainMesh(const TerrainMesh&) = delete;
    TerrainMesh& operator=(const TerrainMesh&) = delete;

    // Sizes and allocates the arrays (normals only with shading == 1), then
    // fills them.
    int createData(int shading);
    // Recomputes values and heights with the current boundary factor.
    int fillData();
    // Remaps the heights between lower and upper.
    int scale(float lower, float upper);
    // Scene units: sx = extentX / k / width, sy = extentY / ny.
    int setSize(float extentX, float extentY);
    // The extents that keep the field's aspect ratio within 4.66 x 3.5 units.
    static void fieldExtent(double fieldWidth, double fieldLength, float& extentX, float& extentY);
    // Largest mean over the sensors of any cell of a dataset, starting from 0.
    static float largestCellMean(const DataSet& dataSet);
    // The value used for mesh row meshRow of dataset column column.
    float sample(int column, int meshRow) const;
    void computeNormals();
    // The unit normal of the triangle of three vertices (column, row), as an
    // (x, height, y) triple.
    QVector3D triangleNormal(int x1, int y1, int x2, int y2, int x3, int y3) const;

    // Height scaling and boundary factor without touching display lists.
    void applyScaling(float factor);
    void applyBoundaries(float t);

    std::vector<TerrainLabel> getLabels() const;
    // (x0, yTop, lowest height) and (xN, yBottom, highest height).
    std::pair<QVector3D, QVector3D> getBoundingBox() const;
    TerrainGrid gridGeometry() const;
    // Colour range of the surface for the current boundary factor.
    float colorRangeMin() const;
    float colorRangeMax() const;
    // Position of vertex (row, column) in the scene.
    QVector3D vertex(int row, int column) const;

    DataSet* dataSet() const { return m_dataSet; }
    int colormap() const { return m_colormap; }
    bool allSensors() const { return m_allSensors; }
    bool wireframe() const { return m_wireframe; }
    int columns() const { return m_nx; }
    int rows() const { return m_ny; }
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
    bool hasNormals() const { return bool(m_normals); }
    const float* heights() const { return m_heights.get(); }
    const float* values() const { return m_values.get(); }
    // (x, height, y) triples, or null without shading.
    const float* normals() const { return m_normals.get(); }

protected:
    struct FreeDeleter
    {
        void operator()(float* p) const { std::free(p); }
    };
    using FloatArray = std::unique_ptr<float[], FreeDeleter>;

    float smallestCorner(int sensor) const;
    // sample() for every dataset column of one mesh row.
    void sampleRow(int meshRow, float* out) const;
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
    bool m_allSensors;
    int m_colormap;
    int m_nx = 0;
    int m_ny = 0;
    FloatArray m_heights;
    FloatArray m_values;
    FloatArray m_normals;
    float m_sy = 1;
    float m_sx = 1;
    float m_lowerScale = 0;
    float m_upperScale = 1;
    float m_scaleFactor = 1;
    float m_boundaryFactor = 0;
    float m_heightMax = 0;
    float m_heightMin = 1;
    float m_heightMaxAll = 0;
    float m_heightMinAll = 1;
    double m_valueMin = 1e33;
    double m_valueMax = 0;
    int m_k;
    float m_rangeMin = 0;
    float m_rangeSpan = 1;
    bool m_wireframe;
    int m_step;
};
