#pragma once

#include <QMatrix4x4>
#include <QVector3D>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

// Levels of detail over a mesh of nx by ny vertices. Level 0 is the mesh
// itself, cut into nodes of at most kNodeQuads by kNodeQuads quads; each
// higher level takes every second vertex column, row or both (whichever
// keeps the quads closest to square in the scene) and again cuts its grid
// into nodes of that size, so that each node covers one, two or four nodes
// of the level below. The top level is a single node over the whole mesh.
// Every node knows the lowest and highest value of the full mesh below it.
class MeshLevels
{
public:
    static constexpr int kNodeQuads = 64;

    struct Node
    {
        int level = 0;
        int a = 0; // node column within its level
        int b = 0; // node row within its level
        // Vertex columns x0..x1 and rows y0..y1 of the mesh, inclusive.
        int x0 = 0;
        int x1 = 0;
        int y0 = 0;
        int y1 = 0;
        int stepX = 1;
        int stepY = 1;

        // Grid quads of the node: the last one may be shorter than a step.
        int quadsX() const { return (x1 - x0 + stepX - 1) / stepX; }
        int quadsY() const { return (y1 - y0 + stepY - 1) / stepY; }
        int columnAt(int a) const { return std::min(x0 + a * stepX, x1); }
        int rowAt(int b) const { return std::min(y0 + b * stepY, y1); }
        std::uint64_t key() const
        {
            return (std::uint64_t(level) << 48) | (std::uint64_t(a) << 24) | std::uint64_t(b);
        }
    };

    struct Range
    {
        float low;
        float high;
    };

    // Where the nodes lie in the scene: vertex (row r, column c) at
    // x = (c - nx/2) * sx, y = (ny/2 - r) * sy, z = base + gain * (value - valueLow).
    struct Placement
    {
        float sx = 1;
        float sy = 1;
        float valueLow = 0;
        float base = 0;
        float gain = 1;
    };

    struct View
    {
        QMatrix4x4 viewProjection;
        QVector3D eye;
        // Pixels covered by one scene unit seen at distance 1.
        float pixelsPerUnit = 1;
        // Largest distance in pixels between two drawn vertices.
        float threshold = 2.5f;
    };

    MeshLevels() = default;
    // Level 0 with a value range for each of its nodes, column by column
    // within each node row (index = b * nodesX + a).
    MeshLevels(int nx, int ny, std::vector<Range> ranges);

    // Builds the higher levels for vertex spacings sx and sy.
    void build(float sx, float sy);

    int columns() const { return m_nx; }
    int rows() const { return m_ny; }
    int levelCount() const { return int(m_levels.size()); }
    int nodesX(int level) const { return m_levels[size_t(level)].nodesX; }
    int nodesY(int level) const { return m_levels[size_t(level)].nodesY; }
    Node node(int level, int a, int b) const;
    Node top() const { return node(levelCount() - 1, 0, 0); }
    Range range(const Node& node) const;
    std::vector<Node> children(const Node& node) const;

    // The nodes to draw for a view: those in sight, each at the coarsest
    // level whose vertices lie at most the threshold apart on screen.
    std::vector<Node> select(const View& view, const Placement& placement) const;

    // How the edges of a drawn node meet coarser neighbours: for each edge,
    // how many of the node's quads one quad of the neighbour spans there
    // (1 where the neighbour is as fine, finer, or not drawn).
    struct Stitch
    {
        int top = 1;
        int bottom = 1;
        int left = 1;
        int right = 1;
        bool operator<(const Stitch& o) const
        {
            return std::tie(top, bottom, left, right) < std::tie(o.top, o.bottom, o.left, o.right);
        }
    };
    // The stitching of each of the nodes, as select() gives them, in their order.
    std::vector<Stitch> stitching(const std::vector<Node>& nodes) const;
    // The triangles (or, for a wireframe, the line segments) of a node's
    // grid of quadsX by quadsY quads, as indices of its vertices row by row.
    // Along an edge that meets a coarser neighbour only the vertices that
    // the neighbour has are used, the others give way to the nearest of
    // them: both then share one edge and no crack opens between them.
    static std::vector<std::uint16_t> nodeIndices(int quadsX, int quadsY, const Stitch& stitch,
                                                  bool lines);
    // The box of a node in the scene: low and high corner.
    std::pair<QVector3D, QVector3D> bounds(const Node& node, const Placement& placement) const;

private:
    struct Level
    {
        int stepX;
        int stepY;
        int nodesX;
        int nodesY;
        std::vector<Range> ranges;
    };
    static int nodeCount(int vertices, int step);
    void visit(const Node& node, const View& view, const Placement& placement,
               std::vector<Node>& out) const;

    int m_nx = 0;
    int m_ny = 0;
    std::vector<Level> m_levels;
};
