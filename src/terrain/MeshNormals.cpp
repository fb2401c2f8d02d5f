/*
 * Computes a normal for each vertex of a height grid stored row by row at y·nx + x, with sx and sy
 * the spacing along x and y. Each vertex adds up the unit normals of the triangles around it:
 * eight for an inner vertex, one at a corner, two along an edge. The sum is normalised, and a zero
 * sum points straight up. Heights form the middle component, and the third is negated on output.
 */
#include "terrain/MeshNormals.h"

#include <cmath>

namespace {

// A zero-length vector stays zero so callers can spot it and replace it.
inline void normalise(float v[3])
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length > 0) {
        v[0] /= length;
        v[1] /= length;
        v[2] /= length;
    } else {
        v[0] = v[1] = v[2] = 0;
    }
}

struct Grid
{
    const float* heights;
    int nx;
    float sx;
    float sy;

    // Adds the unit normal of the triangle (x, y), (ax, ay), (bx, by).
    void add(float sum[3], int x, int y, int ax, int ay, int bx, int by) const
    {
        float n[3];
        triangleNormal(heights, nx, sx, sy, x, y, ax, ay, bx, by, n);
        sum[0] += n[0];
        sum[1] += n[1];
        sum[2] += n[2];
    }
};

void vertexNormal(const Grid& g, int nx, int ny, int x, int y, float out[3])
{
    float sum[3] = {0, 0, 0};
    const int last = nx - 1;
    const int bottom = ny - 1;
    if (ny < 2 || nx < 2) {
        // A single row or column spans no triangle: it lies flat.
        sum[1] = 1;
    } else if (x > 0 && x < last && y > 0 && y < bottom) {
        // The first neighbour is repeated at the end so the pair i, i + 1 closes the fan of eight
        // triangles around the vertex.
        static const int ring[9][2] = {{-1, 0}, {-1, 1}, {0, 1},   {1, 1}, {1, 0},
                                       {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
        for (int i = 0; i < 8; ++i)
            g.add(sum, x, y, x + ring[i][0], y + ring[i][1], x + ring[i + 1][0],
                  y + ring[i + 1][1]);
    } else if (x == 0 && y == 0) {
        // On flat ground e1 = (0, 0, sy) and e2 = (sx, 0, 0) give (0, sx·sy, 0), so this order
        // points up.
        g.add(sum, x, y, 0, 1, 1, 0);
    } else if (x == last && y == 0) {
        g.add(sum, x, y, x - 1, 0, x, 1);
    } else if (x == 0 && y == bottom) {
        g.add(sum, x, y, 1, y, 0, y - 1);
    } else if (x == last && y == bottom) {
        g.add(sum, x, y, x, y - 1, x - 1, y);
    } else if (x == 0) {
        g.add(sum, x, y, 1, y, 0, y - 1);
        g.add(sum, x, y, 0, y + 1, 1, y);
    } else if (x == last) {
        g.add(sum, x, y, x, y - 1, x - 1, y);
        g.add(sum, x, y, x - 1, y, x, y + 1);
    } else if (y == 0) {
        g.add(sum, x, y, x - 1, 0, x, 1);
        g.add(sum, x, y, x, 1, x + 1, 0);
    } else {
        g.add(sum, x, y, x + 1, y, x, y - 1);
        g.add(sum, x, y, x, y - 1, x - 1, y);
    }
    normalise(sum);
    // Opposing triangles can cancel to zero; straight up is used then.
    if (sum[0] == 0 && sum[1] == 0 && sum[2] == 0)
        sum[1] = 1;
    out[0] = sum[0];
    out[1] = sum[1];
    // Mesh rows run towards -y in the scene.
    out[2] = -sum[2];
}

} // namespace

void triangleNormal(const float* heights, int nx, float sx, float sy, int x1, int y1, int x2,
                    int y2, int x3, int y3, float out[3])
{
    const float h1 = heights[y1 * nx + x1];
    const float e1[3] = {(x2 - x1) * sx, heights[y2 * nx + x2] - h1, (y2 - y1) * sy};
    const float e2[3] = {(x3 - x1) * sx, heights[y3 * nx + x3] - h1, (y3 - y1) * sy};
    // Cross product e1 × e2, with positions taken as (x·sx, height, y·sy).
    out[0] = e1[1] * e2[2] - e1[2] * e2[1];
    out[1] = e1[2] * e2[0] - e1[0] * e2[2];
    out[2] = e1[0] * e2[1] - e1[1] * e2[0];
    normalise(out);
}

void computeVertexNormals(const float* heights, int nx, int ny, float sx, float sy, float* normals)
{
    const Grid grid{heights, nx, sx, sy};
#pragma omp parallel for schedule(static)
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            vertexNormal(grid, nx, ny, x, y, normals + 3 * (size_t(y) * nx + x));
}
