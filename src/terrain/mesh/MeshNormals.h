#pragma once

#include <cstddef>

// The neighbours a vertex has in its height grid; a vertex on an edge or in a
// corner lacks some.
struct VertexNeighbours
{
    bool left;  // column - 1
    bool right; // column + 1
    bool up;    // row - 1
    bool down;  // row + 1
};

// Normal of the vertex that h points at, in a height grid whose columns lie
// sx scene units apart and whose rows lie stride floats and sy units apart.
// It is the normalised sum of the unit normals of the triangles around the
// vertex (eight inside the grid, two on an edge, one in a corner), written as
// an (x, height, y) triple with y pointing the way the rows are laid out in
// the scene (towards -row). A vertex of a single row or column lies flat.
void vertexNormal(const float* h, std::ptrdiff_t stride, float sx, float sy,
                  VertexNeighbours neighbours, float out[3]);

// Vertex normals of a whole height grid of nx columns by ny rows (index = row
// * nx + column), row by row; the rows are shared among the OpenMP threads.
void computeVertexNormals(const float* heights, int nx, int ny, float sx, float sy, float* normals);
