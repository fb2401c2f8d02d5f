#pragma once

#include "terrain/mesh/TerrainMesh.h"

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QSize>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

class DataSet;
class TerrainRenderer;

// The coloured 3D landscape of one dataset as the GL view draws it: the
// nodes of the mesh that a view needs, each at about the view's resolution,
// uploaded to vertex buffers when first needed and kept while memory allows;
// the sampled cells in a texture buffer, from which the surface takes its
// colour per pixel; and the grid overlay with the walking-direction arrows and
// the start sphere. Height scaling, value boundaries, grid translucency and
// occlusion change only what the shaders are given. GL resources are made on
// the first draw; drawing and destruction need the view's context current.
class Terrain : public TerrainMesh
{
public:
    // Builds the mesh now: shading == 1 lights the surface, wireframe != 0
    // draws lines over a reduced mesh, trendFilter takes the field's trend
    // off. A failure is shown to the user.
    Terrain(DataSet* dataSet, int colormap, int shading, int wireframe, bool trendFilter);
    // Takes a mesh built elsewhere (createData and fitToField done).
    explicit Terrain(TerrainMesh&& mesh);
    ~Terrain() override;

    // False when construction failed; such a terrain draws nothing.
    bool isBuilt() const { return hasData(); }
    float getGridTransluency() const { return m_gridTransluency; }
    bool getGridOcclude() const { return m_gridOcclude; }

    void setScaling(float factor);
    void setBoundaries(float t);
    void setGridTransluency(float alpha);
    void setGridOcclude(int occlude);

    struct View
    {
        QMatrix4x4 projection;
        QMatrix4x4 modelView;
        QSize viewport; // device pixels
        // 1 draws vertices about 2.5 pixels apart; more draws coarser.
        float coarseness = 1;
    };
    // Draws surface, grid and sphere for the view, with the GL state that
    // the view set up (depth test on, no blending).
    void draw(TerrainRenderer& renderer, const View& view);
    // Frees the GL resources; the context must be current.
    void releaseGL();

    // Node vertex sets computed so far, and what the last frame drew.
    int nodesBuilt() const { return m_nodesBuilt; }
    int verticesDrawn() const { return m_verticesDrawn; }
    int gridInterval() const { return m_gridInterval; }
    int arrowInterval() const { return m_arrowInterval; }
    // Lines at every n-th column boundary, n from 1, 2, 5, 10, 20, 50, ...
    // as small as keeps them apart on screen.
    static int gridIntervalFor(float pixelsPerColumn);
    // Arrows on every column while every line is drawn; once lines thin
    // out, arrows thin out further, to where they read as arrows.
    static int arrowIntervalFor(float pixelsPerColumn);

private:
    struct CachedNode
    {
        QOpenGLBuffer buffer{QOpenGLBuffer::VertexBuffer};
        int vertexCount = 0;
        std::uint64_t lastFrame = 0;
    };
    struct GridLines
    {
        QOpenGLBuffer buffer{QOpenGLBuffer::VertexBuffer};
        int vertexCount = 0;
        QVector3D start;
    };
    void uploadCells(TerrainRenderer& gl);
    std::vector<MeshLevels::Node> selectNodes(const View& view) const;
    void ensureNodes(const std::vector<MeshLevels::Node>& nodes);
    void drawSurface(TerrainRenderer& gl, const View& view,
                     const std::vector<MeshLevels::Node>& nodes);
    void drawGrid(TerrainRenderer& gl, const View& view);
    void evict();

    float m_gridTransluency = 1;
    bool m_gridOcclude = true;
    bool m_cellsUploaded = false;
    unsigned m_cellBuffer = 0;
    unsigned m_cellTexture = 0;
    bool m_exactColour = false;
    std::unordered_map<std::uint64_t, CachedNode> m_nodes;
    std::size_t m_cachedBytes = 0;
    std::map<std::pair<int, int>, GridLines> m_gridLines;
    std::uint64_t m_frame = 0;
    int m_nodesBuilt = 0;
    int m_verticesDrawn = 0;
    int m_gridInterval = 1;
    int m_arrowInterval = 1;
};
