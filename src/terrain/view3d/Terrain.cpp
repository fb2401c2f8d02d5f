#include "terrain/view3d/Terrain.h"

#include "common/Dialogs.h"
#include "datasets/DataSet.h"
#include "terrain/mesh/Colormap.h"

#include <QApplication>
#include <QDebug>
#include <QOpenGLContext>
#include <QPointer>
#include <QProgressBar>

#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>

namespace {

// The progress window shown while a terrain is built; it has no cancel.
// Showing it runs the event loop, where another GL view may paint and make its
// own context current: the caller's context is made current again after it.
class Progress
{
public:
    Progress()
        : m_bar(std::make_unique<QProgressBar>()), m_context(QOpenGLContext::currentContext()),
          m_surface(m_context ? m_context->surface() : nullptr)
    {
        m_bar->setWindowTitle(QCoreApplication::translate("Terrain", "Creating 3D Landscape"));
        m_bar->setRange(0, 4);
        m_bar->setValue(0);
        m_bar->show();
        update();
    }
    void set(int value)
    {
        m_bar->setValue(value);
        update();
    }

private:
    void update()
    {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (m_context && m_surface)
            m_context->makeCurrent(m_surface);
    }

    std::unique_ptr<QProgressBar> m_bar;
    QPointer<QOpenGLContext> m_context;
    QSurface* m_surface;
};

} // namespace

Terrain::Terrain(DataSet* dataSet, int colormap, int shading, int wireframe)
    : TerrainMesh(dataSet, colormap, wireframe != 0)
{
    Progress progress;
    if (createData(shading) != Ok) {
        Dialogs::instance().message(
            Dialogs::Severity::Critical,
            QCoreApplication::translate("Terrain", "Creating Landscape"),
            QCoreApplication::translate(
                "Terrain", "An internal error occured. Couldn't create Data from source.\n"));
        return;
    }
    progress.set(1);
    float extentX = 0;
    float extentY = 0;
    fieldExtent(dataSet->effectiveFieldWidth(), dataSet->fieldLength, extentX, extentY);
    qDebug() << "width: " << extentX;
    setSize(extentX, extentY);
    progress.set(2);
    computeNormals();
    progress.set(3);
    m_surfaceList = createTerrainList();
    m_gridList = createGridList(1.0f, true);
    progress.set(4);
}

Terrain::~Terrain()
{
    deleteList(m_surfaceList);
    deleteList(m_gridList);
}

void Terrain::deleteList(int& list)
{
    if (list > 0)
        glDeleteLists(GLuint(list), 1);
    list = -1;
}

int Terrain::createTerrainList()
{
    const GLuint list = glGenLists(1);
    if (list == 0)
        return -1;
    glNewList(list, GL_COMPILE);
    glEnable(GL_MULTISAMPLE);
    glEnable(GL_LINE_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (m_wireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glLineWidth(0.5f);
    } else {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    const bool lit = hasNormals();
    if (lit) {
        glEnable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        const GLfloat specular[] = {0.1f, 0.1f, 0.1f, 1.0f};
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 32);
    } else {
        glDisable(GL_LIGHTING);
        glEnable(GL_COLOR_MATERIAL);
    }
    const float cmin = colorRangeMin();
    const float cmax = colorRangeMax();
    const float* heightData = heights();
    const float* valueData = values();
    const float* normalData = normals();
    auto emitVertex = [&](int r, int c) {
        const size_t i = size_t(r) * m_nx + c;
        unsigned char rgb[3];
        colormapColor(rgb, valueData[i], cmin, cmax, m_colormap);
        const float red = rgb[0] / 255.0f;
        const float green = rgb[1] / 255.0f;
        const float blue = rgb[2] / 255.0f;
        if (lit) {
            const GLfloat ambient[] = {0.5f * red, 0.5f * green, 0.5f * blue, 1.0f};
            const GLfloat diffuse[] = {red, green, blue, 1.0f};
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
            const float* n = normalData + 3 * i;
            glNormal3f(n[0], n[2], n[1]);
        }
        glColor3f(red, green, blue);
        glVertex3f((c - m_nx / 2.0f) * m_sx, (m_ny / 2.0f - r) * m_sy, heightData[i]);
    };
    for (int r = 1; r < m_ny; ++r) {
        glBegin(m_wireframe ? GL_QUAD_STRIP : GL_TRIANGLE_STRIP);
        for (int c = 0; c < m_nx; ++c) {
            emitVertex(r, c);
            emitVertex(r - 1, c);
        }
        glEnd();
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (lit)
        glDisable(GL_LIGHTING);
    glEndList();
    return int(list);
}

int Terrain::createGridList(float transluency, bool occlude)
{
    const GLuint list = glGenLists(1);
    if (list == 0)
        return -1;
    const TerrainGrid grid = gridGeometry();
    glNewList(list, GL_COMPILE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    if (!occlude)
        glDisable(GL_DEPTH_TEST);
    glLineWidth(2.5f);
    glBegin(GL_LINES);
    glColor4f(1.0f, 0.3f, 0.0f, transluency);
    for (const QVector3D& p : grid.lines)
        glVertex3f(p.x(), p.y(), p.z());
    glEnd();

    glPushMatrix();
    glTranslatef(grid.start.x(), grid.start.y(), grid.start.z());
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_TEXTURE_2D);
    const GLfloat ambient[] = {0.5f, 0.5f, 0.5f, transluency};
    const GLfloat diffuse[] = {0.9f, 0.9f, 0.9f, transluency};
    const GLfloat specular[] = {1.0f, 1.0f, 1.0f, transluency};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 32);
    GLUquadric* sphere = gluNewQuadric();
    if (sphere) {
        gluQuadricDrawStyle(sphere, GLU_FILL);
        gluQuadricNormals(sphere, GLU_SMOOTH);
        gluSphere(sphere, 0.1, 36, 18);
        gluDeleteQuadric(sphere);
    }
    glPopAttrib();
    glPopMatrix();

    glDisable(GL_BLEND);
    glEndList();
    m_gridTransluency = transluency;
    m_gridOcclude = occlude;
    return int(list);
}

void Terrain::rebuildLists()
{
    deleteList(m_surfaceList);
    deleteList(m_gridList);
    m_surfaceList = createTerrainList();
    m_gridList = createGridList(m_gridTransluency, m_gridOcclude);
}

void Terrain::setScaling(float factor)
{
    if (!heights())
        return;
    applyScaling(factor);
    rebuildLists();
}

void Terrain::setBoundaries(float t)
{
    if (!heights())
        return;
    applyBoundaries(t);
    rebuildLists();
}

void Terrain::setGridTransluency(float alpha)
{
    if (!heights())
        return;
    deleteList(m_gridList);
    m_gridList = createGridList(alpha, m_gridOcclude);
}

void Terrain::setGridOcclude(int occlude)
{
    if (!heights())
        return;
    deleteList(m_gridList);
    m_gridList = createGridList(m_gridTransluency, occlude != 0);
}
