#pragma once

#include "terrain/mesh/MeshLevels.h"

#include <QByteArray>
#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

#include <map>
#include <memory>
#include <tuple>

// What one GL context needs to draw terrains: the shader programs of the
// surface, the grid lines and the start sphere, the sphere's mesh and the
// index buffers of node grids, shared by all nodes of all terrains. Build and
// destroy it with the context current.
//
// The shaders light like the fixed-function pipeline that drew the terrain
// before (a light at the eye, ambient, diffuse and specular terms per vertex
// with an infinitely far viewer) and colour the surface per pixel from its
// value, so that no cell between two drawn vertices loses its colour.
class TerrainRenderer : public QOpenGLExtraFunctions
{
public:
    // Attribute locations of the surface program.
    enum Attribute { GridAttribute = 0, ValueAttribute = 1, NormalAttribute = 2 };

    TerrainRenderer();
    ~TerrainRenderer();

    TerrainRenderer(const TerrainRenderer&) = delete;
    TerrainRenderer& operator=(const TerrainRenderer&) = delete;

    // False when a program failed to build; nothing is drawn then.
    bool isValid() const { return m_valid; }
    // Texture buffers can hold this many cells.
    int maxBufferCells() const { return m_maxBufferCells; }
    // Whether the context rasterises on the processor.
    bool isSoftware() const { return m_software; }
    // Whether a GL_RENDERER string names a renderer that runs on the
    // processor (Mesa's llvmpipe, softpipe, swrast and SWR, Windows' own).
    static bool isSoftwareRenderer(const QByteArray& renderer);

    QOpenGLShaderProgram& surface() { return m_surface; }
    QOpenGLShaderProgram& lines() { return m_lines; }
    QOpenGLShaderProgram& sphere() { return m_sphere; }

    // Binds the index buffer of a node grid of quadsX by quadsY quads,
    // stitched to its coarser neighbours, as triangles or, for a wireframe,
    // as the grid's lines; returns the count of indices.
    int bindNodeIndices(int quadsX, int quadsY, const MeshLevels::Stitch& stitch, bool lines);
    // Draws the start sphere (radius 0.1) with the sphere program bound.
    void drawSphere();
    // Binds the texture of the four colour ramps, one row each, of
    // kRampSize colours from low to high.
    void bindRamps();
    static constexpr int kRampSize = 4096;

private:
    bool build(QOpenGLShaderProgram& program, const char* vertex, const char* fragment,
               const char* name);

    bool m_valid = false;
    bool m_software = false;
    int m_maxBufferCells = 0;
    QOpenGLShaderProgram m_surface;
    QOpenGLShaderProgram m_lines;
    QOpenGLShaderProgram m_sphere;
    struct Indices
    {
        QOpenGLBuffer buffer{QOpenGLBuffer::IndexBuffer};
        int count = 0;
    };
    std::map<std::tuple<int, int, MeshLevels::Stitch, bool>, std::unique_ptr<Indices>> m_indices;
    QOpenGLBuffer m_sphereVertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer m_sphereIndices{QOpenGLBuffer::IndexBuffer};
    int m_sphereIndexCount = 0;
    GLuint m_ramps = 0;
};
