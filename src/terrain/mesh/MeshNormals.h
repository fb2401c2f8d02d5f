#pragma once

// Vertex normals of a height grid of nx columns by ny rows (index = row * nx +
// column), with sx scene units between columns and sy between rows. Each
// normal is the normalised sum of the unit normals of the triangles around the
// vertex, written as an (x, height, y) triple with y pointing the way the rows
// are laid out in the scene (towards -row). The columns are shared among the
// OpenMP threads in contiguous blocks.
void computeVertexNormals(const float* heights, int nx, int ny, float sx, float sy, float* normals);

// Unit normal (x, height, y) of the triangle through the vertices (x1, y1),
// (x2, y2), (x3, y3) given as (column, row); zero for a degenerate triangle.
void triangleNormal(const float* heights, int nx, float sx, float sy, int x1, int y1, int x2,
                    int y2, int x3, int y3, float out[3]);
