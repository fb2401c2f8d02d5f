#include "terrain/mesh/MeshNormals.h"

#include <algorithm>
#include <cmath>

namespace {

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
        // The fan of eight triangles through the neighbours in turn; each
        // edge from the vertex serves two neighbouring triangles.
        static const int ring[8][2] = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                                       {1, 0},  {1, -1}, {0, -1}, {-1, -1}};
        const float h = g.heights[y * nx + x];
        float edge[9][3];
        for (int i = 0; i < 8; ++i) {
            const int dx = ring[i][0];
            const int dy = ring[i][1];
            edge[i][0] = dx * g.sx;
            edge[i][1] = g.heights[(y + dy) * nx + x + dx] - h;
            edge[i][2] = dy * g.sy;
        }
        std::copy(edge[0], edge[0] + 3, edge[8]);
        for (int i = 0; i < 8; ++i) {
            float n[3];
            cross(edge[i], edge[i + 1], n);
            normalise(n);
            sum[0] += n[0];
            sum[1] += n[1];
            sum[2] += n[2];
        }
    } else if (x == 0 && y == 0) {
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
    cross(e1, e2, out);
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
