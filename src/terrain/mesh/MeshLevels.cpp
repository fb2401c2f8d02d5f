/*
 * Builds a level-of-detail hierarchy over an nx by ny vertex grid, then picks for each view the
 * nodes to draw and the index lists that stitch their edges where detail levels meet. Level 0
 * holds one value range per block of kNodeQuads quads, supplied to the constructor. build adds
 * coarser levels, each doubling the vertex step in x, y or both and merging its children's ranges,
 * until one node remains. select walks down from top(), culling against the view and refining
 * while the projected vertex spacing exceeds the threshold. stitching then finds each chosen
 * node's step ratio to coarser neighbours, and nodeIndices turns that into 16-bit indices for a
 * node's quads.
 */
#include "terrain/mesh/MeshLevels.h"

#include <QVector4D>

#include <algorithm>
#include <array>
#include <cmath>

int MeshLevels::nodeCount(int vertices, int step)
{
    // The result is the ceiling of quads / span, at least 1. For example, 101 vertices with a span
    // of 32 quads (kNodeQuads times step) give ceil(100 / 32) = 4 nodes. long long keeps the
    // product from overflowing.
    const long long quads = std::max(vertices - 1, 0);
    const long long span = (long long)kNodeQuads * step;
    return int(std::max(1LL, (quads + span - 1) / span));
}

MeshLevels::MeshLevels(int nx, int ny, std::vector<Range> ranges) : m_nx(nx), m_ny(ny)
{
    Level base{1, 1, nodeCount(nx, 1), nodeCount(ny, 1), std::move(ranges)};
    // Ranges are in row-major node order. Missing entries are padded with {0, 0} and extra ones
    // dropped.
    base.ranges.resize(size_t(base.nodesX) * base.nodesY, Range{0, 0});
    m_levels.push_back(std::move(base));
}

void MeshLevels::build(float sx, float sy)
{
    if (m_levels.empty())
        return;
    // Coarser levels are discarded first, so build can be rerun, for example with new quad sizes
    // sx and sy.
    m_levels.resize(1);
    // Each pass doubles at least one axis that still has more than one node, so the loop ends.
    while (m_levels.back().nodesX > 1 || m_levels.back().nodesY > 1) {
        const Level& below = m_levels.back();
        const bool canX = below.nodesX > 1;
        const bool canY = below.nodesY > 1;
        const float dx = below.stepX * sx;
        const float dy = below.stepY * sy;
        // Double the step across which the quads are narrower, or both
        // when they are about square.
        bool doubleX = canX;
        bool doubleY = canY;
        if (canX && canY) {
            // For example, a quad 1 unit wide and 2 high doubles only stepX, narrowing the gap.
            // Within a factor of 1.5 both axes double.
            if (dx * 1.5f < dy)
                doubleY = false;
            else if (dy * 1.5f < dx)
                doubleX = false;
        }
        Level next;
        next.stepX = below.stepX * (doubleX ? 2 : 1);
        next.stepY = below.stepY * (doubleY ? 2 : 1);
        next.nodesX = nodeCount(m_nx, next.stepX);
        next.nodesY = nodeCount(m_ny, next.stepY);
        next.ranges.resize(size_t(next.nodesX) * next.nodesY);
        for (int b = 0; b < next.nodesY; ++b)
            for (int a = 0; a < next.nodesX; ++a) {
                Range r{0, 0};
                bool first = true;
                // Each parent merges up to two by two children. Children past the edge of the
                // level below are skipped when the counts are odd.
                for (int cb = doubleY ? 2 * b : b; cb <= (doubleY ? 2 * b + 1 : b); ++cb)
                    for (int ca = doubleX ? 2 * a : a; ca <= (doubleX ? 2 * a + 1 : a); ++ca) {
                        if (ca >= below.nodesX || cb >= below.nodesY)
                            continue;
                        const Range& c = below.ranges[size_t(cb) * below.nodesX + ca];
                        r = first ? c : Range{std::min(r.low, c.low), std::max(r.high, c.high)};
                        first = false;
                    }
                next.ranges[size_t(b) * next.nodesX + a] = r;
            }
        m_levels.push_back(std::move(next));
    }
}

MeshLevels::Node MeshLevels::node(int level, int a, int b) const
{
    const Level& l = m_levels[size_t(level)];
    Node n;
    n.level = level;
    n.a = a;
    n.b = b;
    n.stepX = l.stepX;
    n.stepY = l.stepY;
    const long long spanX = (long long)kNodeQuads * l.stepX;
    const long long spanY = (long long)kNodeQuads * l.stepY;
    // Bounds are clamped to the last vertex index, so edge nodes can be shorter. With span 32 and
    // nx 101, node a = 3 covers x 96 to 100.
    n.x0 = int(std::min<long long>(a * spanX, m_nx - 1));
    n.x1 = int(std::min<long long>((a + 1) * spanX, m_nx - 1));
    n.y0 = int(std::min<long long>(b * spanY, m_ny - 1));
    n.y1 = int(std::min<long long>((b + 1) * spanY, m_ny - 1));
    return n;
}

MeshLevels::Range MeshLevels::range(const Node& node) const
{
    const Level& l = m_levels[size_t(node.level)];
    return l.ranges[size_t(node.b) * l.nodesX + node.a];
}

std::vector<MeshLevels::Node> MeshLevels::children(const Node& node) const
{
    std::vector<Node> result;
    // Level 0 nodes are leaves.
    if (node.level == 0)
        return result;
    const Level& here = m_levels[size_t(node.level)];
    const Level& below = m_levels[size_t(node.level) - 1];
    // An axis is split only where the step doubled between the two levels.
    const bool splitX = here.stepX != below.stepX;
    const bool splitY = here.stepY != below.stepY;
    for (int b = splitY ? 2 * node.b : node.b; b <= (splitY ? 2 * node.b + 1 : node.b); ++b)
        for (int a = splitX ? 2 * node.a : node.a; a <= (splitX ? 2 * node.a + 1 : node.a); ++a)
            if (a < below.nodesX && b < below.nodesY)
                result.push_back(this->node(node.level - 1, a, b));
    return result;
}

std::pair<QVector3D, QVector3D> MeshLevels::bounds(const Node& node, const Placement& p) const
{
    const Range r = range(node);
    // gain may be negative, so the z ends are ordered afterwards.
    const float zLow = p.base + p.gain * (r.low - p.valueLow);
    const float zHigh = p.base + p.gain * (r.high - p.valueLow);
    // x is centred on the grid. y is centred and flipped, so the larger row index y1 gives the low
    // corner.
    return {QVector3D((node.x0 - m_nx / 2.0f) * p.sx, (m_ny / 2.0f - node.y1) * p.sy,
                      std::min(zLow, zHigh)),
            QVector3D((node.x1 - m_nx / 2.0f) * p.sx, (m_ny / 2.0f - node.y0) * p.sy,
                      std::max(zLow, zHigh))};
}

namespace {

// Whether a box lies wholly outside one of the six planes of the view.
bool outsideView(const QMatrix4x4& viewProjection, const QVector3D& low, const QVector3D& high)
{
    // Bits 0, 1 and 2 of i choose the high or low value in x, y and z, giving all eight corners in
    // clip space.
    std::array<QVector4D, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[size_t(i)] =
            viewProjection * QVector4D(i & 1 ? high.x() : low.x(), i & 2 ? high.y() : low.y(),
                                       i & 4 ? high.z() : low.z(), 1.0f);
    // A point lies inside a plane when -w <= coordinate <= w. The box is dropped only when all
    // corners lie beyond the same plane, so boxes that straddle planes are kept.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            bool allOut = true;
            for (const QVector4D& c : corners)
                if (side * c[axis] <= c.w()) {
                    allOut = false;
                    break;
                }
            if (allOut)
                return true;
        }
    return false;
}

float distanceToBox(const QVector3D& p, const QVector3D& low, const QVector3D& high)
{
    const float dx = std::max({low.x() - p.x(), 0.0f, p.x() - high.x()});
    const float dy = std::max({low.y() - p.y(), 0.0f, p.y() - high.y()});
    const float dz = std::max({low.z() - p.z(), 0.0f, p.z() - high.z()});
    // The result is 0 for a point inside the box.
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

void MeshLevels::visit(const Node& node, const View& view, const Placement& placement,
                       std::vector<Node>& out) const
{
    // Culled nodes and everything below them are dropped.
    const auto [low, high] = bounds(node, placement);
    if (outsideView(view.viewProjection, low, high))
        return;
    if (node.level > 0) {
        // Only the spacing that finer levels can still reduce counts: along
        // an axis at full detail nothing is gained by going deeper.
        const float spacing = std::max(node.stepX > 1 ? node.stepX * placement.sx : 0.0f,
                                       node.stepY > 1 ? node.stepY * placement.sy : 0.0f);
        // The floor avoids division by zero when the eye is inside the box, which forces
        // refinement there.
        const float distance = std::max(distanceToBox(view.eye, low, high), 1e-4f);
        // For example, stepX 4 and sx 0.5 give spacing 2. At pixelsPerUnit 500 and distance 100
        // that is 10 pixels, which refines under a threshold of 4.
        if (spacing * view.pixelsPerUnit / distance > view.threshold) {
            for (const Node& child : children(node))
                visit(child, view, placement, out);
            return;
        }
    }
    out.push_back(node);
}

std::vector<MeshLevels::Node> MeshLevels::select(const View& view, const Placement& placement) const
{
    // Without levels nothing is selected. Otherwise nodes come out in depth-first order.
    std::vector<Node> nodes;
    if (!m_levels.empty())
        visit(top(), view, placement, nodes);
    return nodes;
}

std::vector<MeshLevels::Stitch> MeshLevels::stitching(const std::vector<Node>& nodes) const
{
    std::vector<Stitch> result(nodes.size());
    if (m_levels.empty())
        return result;
    // Which node covers each node of level 0.
    const int blocksX = m_levels.front().nodesX;
    const int blocksY = m_levels.front().nodesY;
    std::vector<int> cover(size_t(blocksX) * blocksY, -1);
    auto blockOf = [](int vertex, int blocks) {
        return std::clamp(vertex / kNodeQuads, 0, blocks - 1);
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        // Using x1 - 1 and y1 - 1 keeps a node's shared far edge from claiming the next block.
        // std::max covers nodes with no width.
        for (int b = blockOf(n.y0, blocksY); b <= blockOf(std::max(n.y1 - 1, n.y0), blocksY); ++b)
            for (int a = blockOf(n.x0, blocksX); a <= blockOf(std::max(n.x1 - 1, n.x0), blocksX);
                 ++a)
                cover[size_t(b) * blocksX + a] = int(i);
    }
    // A coarser neighbour spans the whole edge, so one place beyond the
    // edge's middle finds it.
    auto ratio = [&](const Node& n, int column, int row, bool alongX) {
        // A block with no chosen node (culled) gives ratio 1.
        const int found = cover[size_t(blockOf(row, blocksY)) * blocksX + blockOf(column, blocksX)];
        if (found < 0)
            return 1;
        const Node& other = nodes[size_t(found)];
        // A finer or equal neighbour divides down to 0 or 1 and is clamped to 1, so only a coarser
        // neighbour makes this node drop edge vertices. For example, step 2 against step 8 gives
        // 4.
        const int r = alongX ? other.stepX / n.stepX : other.stepY / n.stepY;
        return std::clamp(r, 1, kNodeQuads);
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        const int midX = (n.x0 + n.x1) / 2;
        const int midY = (n.y0 + n.y1) / 2;
        Stitch& s = result[i];
        // Edges on the grid border keep the default of Stitch. For bottom and right, y1 and x1
        // themselves already fall in the next block.
        if (n.y0 > 0)
            s.top = ratio(n, midX, n.y0 - 1, true);
        if (n.y1 < m_ny - 1)
            s.bottom = ratio(n, midX, n.y1, true);
        if (n.x0 > 0)
            s.left = ratio(n, n.x0 - 1, midY, false);
        if (n.x1 < m_nx - 1)
            s.right = ratio(n, n.x1, midY, false);
    }
    return result;
}

std::vector<std::uint16_t> MeshLevels::nodeIndices(int quadsX, int quadsY, const Stitch& stitch,
                                                   bool lines)
{
    // The vertex that edge vertex i of quads gives way to when a neighbour
    // has only every m-th one (and the last).
    auto kept = [](int i, int quads, int m) {
        // An edge vertex snaps to the nearest kept one, ties going lower. With 8 quads and m 4,
        // vertices 1 and 2 go to 0, 3 goes to 4, and 7 goes to 8. The last vertex always stays.
        if (m <= 1 || i % m == 0 || i == quads)
            return i;
        const int lower = i - i % m;
        const int upper = std::min(lower + m, quads);
        return i - lower <= upper - i ? lower : upper;
    };
    const int w = quadsX + 1;
    auto at = [&](int a, int b) {
        if (b == 0)
            a = kept(a, quadsX, stitch.top);
        else if (b == quadsY)
            a = kept(a, quadsX, stitch.bottom);
        // Row edges are snapped first and then column edges. Corners never move because kept(0)
        // and kept(quads) return them unchanged.
        if (a == 0)
            b = kept(b, quadsY, stitch.left);
        else if (a == quadsX)
            b = kept(b, quadsY, stitch.right);
        // Local indices run row by row over (quadsX + 1) by (quadsY + 1) vertices and must fit in
        // 16 bits.
        return std::uint16_t(b * w + a);
    };
    std::vector<std::uint16_t> indices;
    auto add = [&indices](std::initializer_list<std::uint16_t> corners) {
        // A triangle or segment whose corners gave way to one another is empty.
        for (auto i = corners.begin(); i != corners.end(); ++i)
            for (auto j = i + 1; j != corners.end(); ++j)
                if (*i == *j)
                    return;
        indices.insert(indices.end(), corners);
    };
    if (lines) {
        // In line mode, horizontal segments are emitted for every vertex row, then vertical ones
        // for every column.
        for (int b = 0; b <= quadsY; ++b)
            for (int a = 0; a < quadsX; ++a)
                add({at(a, b), at(a + 1, b)});
        for (int b = 0; b < quadsY; ++b)
            for (int a = 0; a <= quadsX; ++a)
                add({at(a, b), at(a, b + 1)});
        return indices;
    }
    // Each quad split from its upper left to its lower right corner, as the
    // rows' triangle strips split it; both turn the same way.
    indices.reserve(size_t(quadsX) * quadsY * 6);
    for (int b = 0; b < quadsY; ++b)
        for (int a = 0; a < quadsX; ++a) {
            add({at(a, b + 1), at(a, b), at(a + 1, b + 1)});
            add({at(a, b), at(a + 1, b), at(a + 1, b + 1)});
        }
    return indices;
}
