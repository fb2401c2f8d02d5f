#include "terrain/mesh/MeshLevels.h"

#include <QVector4D>

#include <algorithm>
#include <array>
#include <cmath>

int MeshLevels::nodeCount(int vertices, int step)
{
    const long long quads = std::max(vertices - 1, 0);
    const long long span = (long long)kNodeQuads * step;
    return int(std::max(1LL, (quads + span - 1) / span));
}

MeshLevels::MeshLevels(int nx, int ny, std::vector<Range> ranges) : m_nx(nx), m_ny(ny)
{
    Level base{1, 1, nodeCount(nx, 1), nodeCount(ny, 1), std::move(ranges)};
    base.ranges.resize(size_t(base.nodesX) * base.nodesY, Range{0, 0});
    m_levels.push_back(std::move(base));
}

void MeshLevels::build(float sx, float sy)
{
    if (m_levels.empty())
        return;
    m_levels.resize(1);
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
    if (node.level == 0)
        return result;
    const Level& here = m_levels[size_t(node.level)];
    const Level& below = m_levels[size_t(node.level) - 1];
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
    const float zLow = p.base + p.gain * (r.low - p.valueLow);
    const float zHigh = p.base + p.gain * (r.high - p.valueLow);
    return {QVector3D((node.x0 - m_nx / 2.0f) * p.sx, (m_ny / 2.0f - node.y1) * p.sy,
                      std::min(zLow, zHigh)),
            QVector3D((node.x1 - m_nx / 2.0f) * p.sx, (m_ny / 2.0f - node.y0) * p.sy,
                      std::max(zLow, zHigh))};
}

namespace {

// Whether a box lies wholly outside one of the six planes of the view.
bool outsideView(const QMatrix4x4& viewProjection, const QVector3D& low, const QVector3D& high)
{
    std::array<QVector4D, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[size_t(i)] =
            viewProjection * QVector4D(i & 1 ? high.x() : low.x(), i & 2 ? high.y() : low.y(),
                                       i & 4 ? high.z() : low.z(), 1.0f);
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
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

void MeshLevels::visit(const Node& node, const View& view, const Placement& placement,
                       std::vector<Node>& out) const
{
    const auto [low, high] = bounds(node, placement);
    if (outsideView(view.viewProjection, low, high))
        return;
    if (node.level > 0) {
        // Only the spacing that finer levels can still reduce counts: along
        // an axis at full detail nothing is gained by going deeper.
        const float spacing = std::max(node.stepX > 1 ? node.stepX * placement.sx : 0.0f,
                                       node.stepY > 1 ? node.stepY * placement.sy : 0.0f);
        const float distance = std::max(distanceToBox(view.eye, low, high), 1e-4f);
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
    std::vector<Node> nodes;
    if (!m_levels.empty())
        visit(top(), view, placement, nodes);
    return nodes;
}
