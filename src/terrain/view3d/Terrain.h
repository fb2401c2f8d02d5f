#pragma once

#include "terrain/mesh/TerrainMesh.h"

#include <QVector3D>

#include <utility>
#include <vector>

class DataSet;

// The coloured 3D landscape of one dataset: the mesh compiled into two OpenGL
// display lists, the lit or plain surface and the grid overlay with the
// walking-direction arrows and the start sphere. The GL context of the view
// must be current for construction, every change and destruction.
class Terrain : public TerrainMesh
{
public:
    // shading == 1 computes normals and lights the surface; wireframe != 0
    // draws lines over a reduced mesh.
    Terrain(DataSet* dataSet, int colormap, int shading, int wireframe);
    ~Terrain() override;

    // -1 when construction failed; calling such a list draws nothing.
    int surfaceList() const { return m_surfaceList; }
    int gridList() const { return m_gridList; }
    float getGridTransluency() const { return m_gridTransluency; }
    bool getGridOcclude() const { return m_gridOcclude; }

    int createTerrainList();
    int createGridList(float transluency, bool occlude);

    void setScaling(float factor);
    void setBoundaries(float t);
    void setGridTransluency(float alpha);
    void setGridOcclude(int occlude);

private:
    void deleteList(int& list);
    void rebuildLists();

    int m_surfaceList = -1;
    int m_gridList = -1;
    float m_gridTransluency = 1;
    bool m_gridOcclude = true;
};
