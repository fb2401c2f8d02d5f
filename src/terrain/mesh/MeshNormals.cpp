/*
 * Computes vertex normals of a height grid as the normalised sum of the unit normals of the
 * triangles a vertex shares with its neighbours. Fan holds a pointer to the vertex, the row stride
 * and the spacings, turns a neighbour offset into an edge vector and adds triangle normals into
 * sum. vertexNormal reads the neighbour flags to choose which triangles exist, and
 * computeVertexNormals calls it once per vertex. Each row goes to one thread, which writes only
 * its own slice of the output.
 */
#include "terrain/mesh/MeshNormals.h"

#include <algorithm>
#include <cmath>

namespace {

// Scales to unit length in place. A zero vector stays zero instead of dividing by zero, so a
// degenerate triangle adds nothing to a sum.
inline void normalise(float v[3])
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length > 0) {
        const float inverse = 1.0f / length;
        v[0] *= inverse;
        v[1] *= inverse;
        v[2] *= inverse;
    } else {
        v[0] = v[1] = v[2] = 0;
    }
}

inline void cross(const float a[3], const float b[3], float out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

struct Fan
{
    const float* h;
    std::ptrdiff_t stride;
    float sx;
    float sy;
    float sum[3] = {0, 0, 0};

    // Edge from the vertex to the neighbour dx columns and dy rows away, as (x, height difference,
    // y) in scene units; dy moves by whole rows of stride floats.
    void edge(int dx, int dy, float out[3]) const
    {
        out[0] = dx * sx;
        out[1] = h[dy * stride + dx] - h[0];
        out[2] = dy * sy;
    }
    // Adds the unit normal of the triangle from the vertex to the
    // neighbours at offsets (ax, ay) and (bx, by).
    void add(int ax, int ay, int bx, int by)
    {
        float e1[3];
        float e2[3];
        float n[3];
        edge(ax, ay, e1);
        edge(bx, by, e2);
        cross(e1, e2, n);
        normalise(n);
        sum[0] += n[0];
        sum[1] += n[1];
        sum[2] += n[2];
    }
};

} // namespace

void vertexNormal(const float* h, std::ptrdiff_t stride, float sx, float sy, VertexNeighbours n,
                  float out[3])
{
    Fan fan{h, stride, sx, sy};
    // With no column or no row neighbour, no triangle can be formed, so the normal points straight
    // up.
    if ((!n.left && !n.right) || (!n.up && !n.down)) {
        // A single row or column spans no triangle.
        fan.sum[1] = 1;
    } else if (n.left && n.right && n.up && n.down) {
        // Eight triangles through the neighbours in turn; each edge from the
        // vertex serves two of them.
        static const int ring[9][2] = {{-1, 0}, {-1, 1}, {0, 1},   {1, 1}, {1, 0},
                                       {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
        float edges[9][3];
        for (int i = 0; i < 8; ++i)
            fan.edge(ring[i][0], ring[i][1], edges[i]);
        // The ninth edge repeats the first, so the eighth triangle closes the ring back at the
        // left neighbour.
        std::copy(edges[0], edges[0] + 3, edges[8]);
        for (int i = 0; i < 8; ++i) {
            float t[3];
            cross(edges[i], edges[i + 1], t);
            normalise(t);
            fan.sum[0] += t[0];
            fan.sum[1] += t[1];
            fan.sum[2] += t[2];
        }
    } else if (!n.left && !n.up) {
        // Each pair is ordered so that flat ground gives a normal with positive height: for (0, 1)
        // then (1, 0) on flat ground e1 = (0, 0, sy), e2 = (sx, 0, 0) and the cross product's
        // height component is sy * sx > 0.
        fan.add(0, 1, 1, 0);
    } else if (!n.right && !n.up) {
        fan.add(-1, 0, 0, 1);
    } else if (!n.left && !n.down) {
        fan.add(1, 0, 0, -1);
    } else if (!n.right && !n.down) {
        fan.add(0, -1, -1, 0);
    } else if (!n.left) {
        fan.add(1, 0, 0, -1);
        fan.add(0, 1, 1, 0);
    } else if (!n.right) {
        fan.add(0, -1, -1, 0);
        fan.add(-1, 0, 0, 1);
    } else if (!n.up) {
        fan.add(-1, 0, 0, 1);
        fan.add(0, 1, 1, 0);
    } else {
        fan.add(1, 0, 0, -1);
        fan.add(0, -1, -1, 0);
    }
    float* sum = fan.sum;
    normalise(sum);
    // The sum can also cancel to zero, for example from opposing slopes; the normal then falls
    // back to straight up.
    if (sum[0] == 0 && sum[1] == 0 && sum[2] == 0)
        sum[1] = 1;
    out[0] = sum[0];
    out[1] = sum[1];
    // Mesh rows run towards -y in the scene.
    out[2] = -sum[2];
}

void computeVertexNormals(const float* heights, int nx, int ny, float sx, float sy, float* normals)
{
#pragma omp parallel for schedule(static)
    for (int y = 0; y < ny; ++y) {
        const float* row = heights + std::ptrdiff_t(y) * nx;
        float* out = normals + 3 * std::ptrdiff_t(y) * nx;
        // The flags follow from the position: a left neighbour only past column 0, a down
        // neighbour only before the last row.
        for (int x = 0; x < nx; ++x)
            vertexNormal(row + x, nx, sx, sy, {x > 0, x<nx - 1, y> 0, y < ny - 1}, out + 3 * x);
    }
}
