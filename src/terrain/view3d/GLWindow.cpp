/*
 * Draws the current terrain with OpenGL inside a QPainter session and turns mouse, wheel and touch
 * input into camera changes. A paint clears and renders the mesh between beginNativePainting and
 * endNativePainting, stores the camera in the dataset, projects labels and marks to widget pixels,
 * and then paints text and lines over the picture. The camera fields, the moving flag and the
 * coarseness are shared by input handling and painting: each camera change starts the rest timer,
 * and while it runs frames are drawn coarser. Every GL call needs the context current, so each
 * entry point calls makeCurrent before touching the terrain or renderer.
 */
#include "terrain/view3d/GLWindow.h"

#include "common/AppDirectory.h"
#include "common/ProcessMemory.h"
#include "common/ViewFont.h"
#include "datasets/DataSet.h"
#include "terrain/images/AnomalyMarker.h"
#include "terrain/mesh/FieldPosition.h"
#include "terrain/mesh/LabelLayout.h"
#include "terrain/view3d/Terrain.h"
#include "terrain/view3d/TerrainRenderer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGLShaderProgram>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

#include <GL/glu.h>

#include <cmath>

namespace {

// Angles are kept in 1/16 degree, so 5760 is one full turn.
constexpr int kFullTurn = 360 * 16;
// A press and release closer than this is a click, not a drag.
constexpr int kClickSlop = 5;
// A moving view aims at frames of this many milliseconds at most.
constexpr double kMotionFrameMs = 33;
// The camera counts as at rest this long after its last move.
constexpr int kRestMs = 250;
// The start sphere's radius in the scene, as the renderer draws it.
constexpr float kStartSphereRadius = 0.1f;

QFont labelFont()
{
    return ViewFont::font(12);
}

// Wraps into 0..kFullTurn with both ends kept: -16 becomes 5744, 5760 stays 5760 and 5761 becomes
// 1.
int normaliseAngle(int angle)
{
    while (angle < 0)
        angle += kFullTurn;
    while (angle > kFullTurn)
        angle -= kFullTurn;
    return angle;
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

// Shaders load only if the context is already valid here; the terrain and renderer are created
// later.
GLWindow::GLWindow(QColor background) : QGLWidget(), m_background(background)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute, event() would never receive the TouchBegin, TouchUpdate and TouchEnd
    // events it handles.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The place under the mouse is told without a button held.
    setMouseTracking(true);
    // Otherwise the painter clears with the palette colour, and leaves it as
    // the clear colour, whenever it begins.
    setAutoFillBackground(false);
    // cameraMoved restarts this single-shot timer on each move, so m_moving clears 250 ms after
    // the last move and update() redraws the view at full detail.
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(kRestMs);
    connect(&m_restTimer, &QTimer::timeout, this, [this] {
        m_moving = false;
        update();
    });
    if (isValid()) {
        makeCurrent();
        loadShaders();
    }
}

GLWindow::~GLWindow()
{
    // GL resources go with the context current.
    if ((m_terrain || m_renderer) && isValid())
        makeCurrent();
    // The terrain and renderer own GL resources, so they are released here while the context made
    // current above is still current.
    m_terrain.reset();
    m_renderer.reset();
}

// Replaces any earlier program. Compile and link results only go to the debug output, and nothing
// is returned to the caller.
void GLWindow::loadShaders()
{
    const QString vertexPath = AppDirectory::filePath("res/shader/vertex.glsl");
    const QString fragmentPath = AppDirectory::filePath("res/shader/fragment.glsl");
    delete m_shaderProgram;
    m_shaderProgram = new QGLShaderProgram(context(), this);
    m_shaderProgram->addShaderFromSourceFile(QGLShader::Vertex, vertexPath);
    qDebug() << "Compile VertexShader: " << m_shaderProgram->log();
    m_shaderProgram->addShaderFromSourceFile(QGLShader::Fragment, fragmentPath);
    qDebug() << "Compile FragmentShader: " << m_shaderProgram->log();
    m_shaderProgram->link();
    qDebug() << "Linking Program: " << m_shaderProgram->log();
}

// Does nothing without a valid context. The old terrain is released with the context current
// before the new one is built.
void GLWindow::createTerrain(DataSet* dataSet, int colormap, int shading, int wireframe,
                             bool trendFilter)
{
    if (!isValid())
        return;
    makeCurrent();
    deleteTerrain();
    showTerrain(std::make_unique<Terrain>(dataSet, colormap, shading, wireframe, trendFilter),
                dataSet);
}

// A null mesh or a missing context returns early; the mesh is then destroyed when the parameter
// goes out of scope.
void GLWindow::setTerrain(std::unique_ptr<TerrainMesh> built)
{
    if (!isValid() || !built)
        return;
    makeCurrent();
    deleteTerrain();
    // Read before the move below, because the moved-from mesh must not be used afterwards.
    DataSet* dataSet = built->dataSet();
    showTerrain(std::make_unique<Terrain>(std::move(*built)), dataSet);
}

// Clears the moving state so the first frame of the new terrain is drawn in full. A null dataset
// leaves the current camera as it is.
void GLWindow::showTerrain(std::unique_ptr<Terrain> terrain, DataSet* dataSet)
{
    m_terrain = std::move(terrain);
    m_moving = false;
    m_restTimer.stop();
    ++m_terrainsShown;
    if (dataSet) {
        m_xRot = int(dataSet->xRot);
        m_yRot = int(dataSet->yRot);
        m_zRot = int(dataSet->zRot);
        m_xTrans = dataSet->xTrans;
        m_yTrans = dataSet->yTrans;
        m_zTrans = dataSet->zTrans;
    }
    m_dataSet = dataSet;
    update();
}

// Also forgets the dataset, so hover and writeCameraToDataSet stop using it until another terrain
// is shown.
void GLWindow::deleteTerrain()
{
    if (m_terrain) {
        if (isValid())
            makeCurrent();
        m_terrain.reset();
    }
    m_dataSet = nullptr;
    update();
}

// The alpha is always 0, as in initializeGL.
void GLWindow::setClearColor(QColor color)
{
    glClearColor(color.red() / 255.0f, color.green() / 255.0f, color.blue() / 255.0f, 0);
}

std::pair<double, double> GLWindow::getColorRange() const
{
    if (!m_terrain)
        return {0, 0};
    return {m_terrain->getColorMin(), m_terrain->getColorMax()};
}

// Emits only when the wrapped angle differs from the stored one. For example, with 100 stored,
// asking for 5860 wraps to 100, so nothing is stored or emitted.
void GLWindow::changeRotation(int& stored, int angle, void (GLWindow::*changed)(int))
{
    angle = normaliseAngle(angle);
    if (angle != stored) {
        stored = angle;
        cameraMoved();
        emit(this->*changed)(angle);
    }
}

void GLWindow::cameraMoved()
{
    m_moving = true;
    m_restTimer.start();
}

// Frames over 33 ms multiply the coarseness by 1.25, up to 16. Frames under 19.8 ms divide it by
// 1.25, down to 1. Frames between these leave it unchanged. For example, a 40 ms frame at 1 gives
// 1.25, and a later 10 ms frame gives 1 again.
void GLWindow::adaptToFrameTime(double milliseconds)
{
    if (milliseconds > kMotionFrameMs)
        m_motionCoarseness = std::min(m_motionCoarseness * 1.25f, 16.0f);
    else if (milliseconds < kMotionFrameMs * 0.6)
        m_motionCoarseness = std::max(m_motionCoarseness / 1.25f, 1.0f);
}

void GLWindow::setXRotation(int angle)
{
    changeRotation(m_xRot, angle, &GLWindow::xRotationChanged);
}

void GLWindow::setYRotation(int angle)
{
    changeRotation(m_yRot, angle, &GLWindow::yRotationChanged);
}

void GLWindow::setZRotation(int angle)
{
    changeRotation(m_zRot, angle, &GLWindow::zRotationChanged);
}

// Unlike the rotation slots, this neither emits the rotation signals nor counts as a move, so the
// next frame is drawn in full detail.
void GLWindow::setCamera(int xRot, int yRot, int zRot, const QVector3D& translation)
{
    m_xRot = normaliseAngle(xRot);
    m_yRot = normaliseAngle(yRot);
    m_zRot = normaliseAngle(zRot);
    m_xTrans = translation.x();
    m_yTrans = translation.y();
    m_zTrans = translation.z();
    update();
}

// Counts as a move, so the view is drawn coarse until the rest timer fires.
void GLWindow::resetView()
{
    m_xRot = m_yRot = m_zRot = 0;
    m_xTrans = m_yTrans = 0;
    m_zTrans = -5;
    cameraMoved();
    update();
}

// Asks for a repaint even when there is no terrain or context to change.
void GLWindow::changeTerrain(const std::function<void(Terrain&)>& change)
{
    if (m_terrain && isValid()) {
        makeCurrent();
        change(*m_terrain);
    }
    update();
}

void GLWindow::setScaling(float scaleFactor)
{
    changeTerrain([scaleFactor](Terrain& t) { t.setScaling(scaleFactor); });
}

void GLWindow::setboundaries(float boundaryFactor)
{
    changeTerrain([boundaryFactor](Terrain& t) { t.setBoundaries(boundaryFactor); });
}

void GLWindow::setTerrainGridTransluency(float t)
{
    changeTerrain([t](Terrain& terrain) { terrain.setGridTransluency(t); });
}

void GLWindow::setTerrainGridOcclude(int s)
{
    changeTerrain([s](Terrain& t) { t.setGridOcclude(s); });
}

void GLWindow::initializeGL()
{
    glClearColor(m_background.red() / 255.0f, m_background.green() / 255.0f,
                 m_background.blue() / 255.0f, 0);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glShadeModel(GL_SMOOTH);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_COLOR_MATERIAL);
}

// Stores the size in device pixels; projectionMatrix, project and meshPositionAt all use it.
void GLWindow::resizeGL(int w, int h)
{
    m_viewWidth = w;
    m_viewHeight = h;
    glViewport(0, 0, w, h);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        qDebug() << "OpenGL Error: " << reinterpret_cast<const char*>(gluErrorString(error));
}

void GLWindow::paintGL() {}

QMatrix4x4 GLWindow::projectionMatrix() const
{
    QMatrix4x4 projection;
    // The height is clamped to at least 1 so that a zero-height view does not divide by zero.
    projection.perspective(45.0f, float(m_viewWidth) / std::max(m_viewHeight, 1), 0.1f, 1000.0f);
    return projection;
}

// Translates first and then rotates about x, y and z, so the terrain turns about the scene origin,
// which the translation places in front of the eye.
QMatrix4x4 GLWindow::viewMatrix() const
{
    QMatrix4x4 view;
    view.translate(float(m_xTrans), float(m_yTrans), float(m_zTrans));
    view.rotate(m_xRot / 16.0f, 1, 0, 0);
    view.rotate(m_yRot / 16.0f, 0, 1, 0);
    view.rotate(m_zRot / 16.0f, 0, 0, 1);
    return view;
}

// Dereferences m_terrain, so callers check that a terrain exists first.
void GLWindow::renderScene()
{
    // The painter's own engine changes GL state between frames.
    glViewport(0, 0, m_viewWidth, m_viewHeight);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The renderer is created on the first frame, with the context current from the caller.
    if (!m_renderer)
        m_renderer = std::make_unique<TerrainRenderer>();
    // The coarseness is applied only while the camera moves; at rest the terrain is drawn at full
    // detail (1).
    m_terrain->draw(*m_renderer,
                    {projectionMatrix(), viewMatrix(), QSize(m_viewWidth, m_viewHeight),
                     m_moving ? m_motionCoarseness : 1.0f});
    // Text painted over the picture afterwards must not be hidden by what
    // lies nearer than it in the depth buffer.
    glDisable(GL_DEPTH_TEST);
}

// Returns device-pixel window coordinates with depth in 0..1, or a zero vector when w is 0. For
// example, NDC (0,0) in an 800x600 view gives (400,300).
QVector3D GLWindow::project(double x, double y, double z)
{
    const QVector4D clip =
        projectionMatrix() * viewMatrix() * QVector4D(float(x), float(y), float(z), 1.0f);
    if (clip.w() == 0)
        return {};
    const QVector3D ndc = clip.toVector3DAffine();
    return QVector3D((ndc.x() + 1) / 2 * m_viewWidth, (ndc.y() + 1) / 2 * m_viewHeight,
                     (ndc.z() + 1) / 2);
}

std::optional<QPoint> GLWindow::cellAt(QPoint widgetPosition) const
{
    const std::optional<QPointF> hit = meshPositionAt(widgetPosition);
    if (!hit)
        return std::nullopt;
    return m_terrain->cellOf(*hit);
}

// Uses the pixel centre (+0.5), scaled by the device ratio, mapped to NDC with y flipped. The
// inverse matrix carries it to the near (z -1) and far (z 1) planes. For example, at ratio 1 and
// width 800, x 399 maps to NDC -0.00125.
std::optional<QPointF> GLWindow::meshPositionAt(QPoint widgetPosition) const
{
    if (!m_terrain || !m_terrain->isBuilt())
        return std::nullopt;
    // The ray through the pixel from the near to the far plane.
    const qreal ratio = devicePixelRatioF();
    const float x = float(2 * (widgetPosition.x() + 0.5) * ratio / m_viewWidth - 1);
    const float y = float(1 - 2 * (widgetPosition.y() + 0.5) * ratio / m_viewHeight);
    const QMatrix4x4 unproject = (projectionMatrix() * viewMatrix()).inverted();
    const QVector3D from = unproject.map(QVector3D(x, y, -1));
    const QVector3D to = unproject.map(QVector3D(x, y, 1));
    return m_terrain->intersect(from, to);
}

// The empty text is sent once when the mouse leaves the terrain, which m_hovering tracks. Each
// move over the terrain sends a new description.
void GLWindow::hover(const QPoint& position)
{
    const std::optional<QPointF> hit = meshPositionAt(position);
    if (!hit || !m_dataSet) {
        if (m_hovering)
            emit positionHovered(QString());
        m_hovering = false;
        return;
    }
    m_hovering = true;
    emit positionHovered(FieldPosition::describe(FieldPosition::onMesh(*m_terrain, *hit)));
}

// Worked example: with ratio 2 and a height of 300, window point (400,500) becomes widget pixel
// (200,50).
QPoint GLWindow::widgetPoint(const QVector3D& scenePoint)
{
    const QVector3D w = project(scenePoint.x(), scenePoint.y(), scenePoint.z());
    // The viewport counts device pixels, the painter logical ones.
    const qreal ratio = devicePixelRatioF();
    return QPoint(int(w.x() / ratio), int(height() - w.y() / ratio));
}

// Works in three passes over index-aligned vectors: each text is placed beyond its anchor, then
// moved clear of the start sphere's disc, then hidden where it overlaps a more important one.
std::vector<GLWindow::PlacedText> GLWindow::projectLabels()
{
    std::vector<PlacedText> placed;
    if (!m_terrain)
        return placed;
    const auto [low, high] = m_terrain->getBoundingBox();
    const QFontMetrics metrics(labelFont());
    std::vector<QRect> boxes;
    for (const TerrainLabel& label : m_terrain->getLabels()) {
        // Each text goes outside the field, beyond its point as seen on the
        // screen: the distances across below the near edge, those along
        // right of the side edge, for any turn of the camera.
        const QVector3D outward =
            label.position.y() < high.y() ? QVector3D(0, -1, 0) : QVector3D(1, 0, 0);
        const QPoint anchor = widgetPoint(label.position);
        // The on-screen outward direction comes from projecting a point 0.1 scene units further
        // out, so it follows any camera turn.
        const QPoint further = widgetPoint(label.position + 0.1f * outward);
        const QRect bounds = metrics.boundingRect(label.text);
        placed.push_back(
            {LabelLayout::beyond(bounds, anchor, QPointF(further - anchor)), label.text});
        // Each box is the text's rectangle at its placed point, with the same index as in placed;
        // the later passes read these boxes.
        boxes.push_back(bounds.translated(placed.back().point));
    }

    // The sphere marks the corner the labels count from, so the "0 m"s sit
    // right beside it: on screen, whatever the camera, they go clear of it.
    const int corner = m_dataSet ? m_dataSet->walkingDirection : 0;
    const QVector3D start(corner == 2 || corner == 3 ? high.x() : low.x(),
                          corner == 1 || corner == 2 ? high.y() : low.y(), m_terrain->gridHeight());
    const QPoint centre = widgetPoint(start);
    // The disc's radius is the longest of the three projected axis offsets, so it covers the
    // sphere from whichever side it is seen.
    double radius = 0;
    for (const QVector3D& offset :
         {QVector3D(kStartSphereRadius, 0, 0), QVector3D(0, kStartSphereRadius, 0),
          QVector3D(0, 0, kStartSphereRadius)}) {
        const QPoint rim = widgetPoint(start + offset);
        radius = std::max(radius, std::hypot(rim.x() - centre.x(), rim.y() - centre.y()));
    }
    // Returns one offset per box in the same order, which is added to the matching placed text.
    const std::vector<QPoint> moves = LabelLayout::keepClearOfDisc(boxes, centre, radius);
    for (size_t i = 0; i < placed.size(); ++i)
        placed[i].point += moves[i];

    // In a small view the numbers of an axis run into each other: the ends
    // of both axes (the first and last four of eight) stay, the ones between
    // give way.
    std::vector<int> importance{0, 3, 4, 7, 1, 2, 5, 6};
    const std::vector<bool> shown = LabelLayout::withoutOverlaps(boxes, importance);
    for (size_t i = 0; i < placed.size(); ++i)
        placed[i].shown = shown[i];
    return placed;
}

// Texts whose shown flag is false are skipped.
void GLWindow::drawTexts(QPainter& painter, const QColor& color,
                         const std::vector<PlacedText>& texts)
{
    painter.setFont(labelFont());
    // "12 m" reads the same in every language, right-to-left ones included.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setPen(color);
    for (const PlacedText& text : texts)
        if (text.shown)
            painter.drawText(text.point, text.text);
}

void GLWindow::setMarkedAnomaly(int number, int column, int row)
{
    m_mark = {number, column, row};
    update();
}

// The mesh position is rounded to the nearest vertex. vertex takes the row (y) first and the
// column (x) second.
std::optional<QPoint> GLWindow::markedAnomalyPoint()
{
    if (m_mark.number <= 0 || !m_terrain || !m_terrain->isBuilt())
        return std::nullopt;
    const QPointF mesh = FieldPosition::meshPositionOfCell(*m_terrain, m_mark.column, m_mark.row);
    return widgetPoint(m_terrain->vertex(int(std::lround(mesh.y())), int(std::lround(mesh.x()))));
}

void GLWindow::setProfileMarks(std::optional<QLineF> line, std::optional<QPointF> place)
{
    m_profileLine = line;
    m_profilePlace = place;
    update();
}

// The fractional cell is rounded first, so (3.6, 2.4) is drawn at cell (4, 2).
std::optional<QPoint> GLWindow::cellPoint(const QPointF& cell)
{
    if (!m_terrain || !m_terrain->isBuilt())
        return std::nullopt;
    const int x = int(std::lround(cell.x()));
    const int y = int(std::lround(cell.y()));
    const QPointF mesh = FieldPosition::meshPositionOfCell(*m_terrain, x, y);
    return widgetPoint(m_terrain->vertex(int(std::lround(mesh.y())), int(std::lround(mesh.x()))));
}

// Runs on each painted frame, so the dataset always holds the last drawn camera, stored as float.
void GLWindow::writeCameraToDataSet()
{
    if (!m_dataSet)
        return;
    m_dataSet->xRot = float(m_xRot);
    m_dataSet->yRot = float(m_yRot);
    m_dataSet->zRot = float(m_zRot);
    m_dataSet->xTrans = float(m_xTrans);
    m_dataSet->yTrans = float(m_yTrans);
    m_dataSet->zTrans = float(m_zTrans);
}

void GLWindow::paintEvent(QPaintEvent*)
{
    if (!isValid())
        return;
    makeCurrent();
    QPainter painter(this);
    // Without a terrain the view is filled black and terrainDrawn is not emitted.
    if (!m_terrain) {
        painter.fillRect(rect(), QBrush(Qt::black, Qt::SolidPattern));
        return;
    }
    QElapsedTimer frame;
    frame.start();
    painter.beginNativePainting();
    // All projections below must happen while the native painting is open, with the current
    // matrices and viewport.
    renderScene();
    writeCameraToDataSet();
    const std::vector<PlacedText> labels = projectLabels();
    const std::optional<QPoint> mark = markedAnomalyPoint();
    std::optional<QPoint> lineFrom;
    std::optional<QPoint> lineTo;
    std::optional<QPoint> place;
    if (m_profileLine) {
        lineFrom = cellPoint(m_profileLine->p1());
        lineTo = cellPoint(m_profileLine->p2());
    }
    if (m_profilePlace)
        place = cellPoint(*m_profilePlace);
    painter.endNativePainting();
    // The label alpha follows the grid translucency; for example, 0.5 gives 127.
    QColor pen(255, 76, 0);
    pen.setAlpha(int(m_terrain->getGridTransluency() * 255));
    drawTexts(painter, pen, labels);
    if (mark)
        AnomalyMarker::paint(painter, *mark, m_mark.number);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_drawingLine) {
        painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
        painter.drawLine(m_pressPos, m_lastPos);
    }
    if (lineFrom && lineTo) {
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(*lineFrom, *lineTo);
    }
    if (place) {
        painter.setPen(QPen(QColor(255, 76, 0), 3));
        painter.drawEllipse(*place, 7, 7);
    }
    painter.end();
    // The frame time is measured only while moving and converted from nanoseconds to milliseconds,
    // so coarseness adapts only to motion frames.
    if (m_moving)
        adaptToFrameTime(frame.nsecsElapsed() / 1e6);
    // At rest, what the mesh building and the frames before freed goes back
    // to the system: it takes well under a millisecond.
    if (!m_moving)
        ProcessMemory::releaseFreed();
    emit terrainDrawn();
}

// A profile line starts only with the left button, Shift held and a cell under the cursor.
void GLWindow::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = event->pos();
    m_pressPos = event->pos();
    // Shift held: a line for a profile instead of turning the view.
    m_drawingLine = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) &&
                    cellAt(event->pos());
}

// Both flags are cleared before any early return so the next gesture starts fresh. A two-finger
// gesture or any other button ends here.
void GLWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const bool twoFingers = m_twoFingers;
    m_twoFingers = false;
    const bool drawing = m_drawingLine;
    m_drawingLine = false;
    if (event->button() != Qt::LeftButton || twoFingers)
        return;
    const std::optional<QPoint> start = cellAt(m_pressPos);
    // A move under 5 in Manhattan length counts as a click: a move of (3,1) sums to 4 and emits
    // rowClicked with the pressed cell's column.
    if ((event->pos() - m_pressPos).manhattanLength() < kClickSlop) {
        if (start)
            emit rowClicked(start->x());
        return;
    }
    if (!drawing)
        return;
    update();
    const std::optional<QPoint> stop = cellAt(event->pos());
    // A line that starts and ends on the same cell emits nothing.
    if (start && stop && *start != *stop)
        emit lineDrawn(*start, *stop);
}

void GLWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_twoFingers)
        return;
    if (event->buttons() == Qt::NoButton) {
        // Only passing over: say what lies there, draw nothing anew.
        hover(event->pos());
        return;
    }
    if (m_drawingLine) {
        m_lastPos = event->pos();
        update();
        return;
    }
    const int dx = event->pos().x() - m_lastPos.x();
    const int dy = event->pos().y() - m_lastPos.y();
    if (event->buttons() & Qt::LeftButton) {
        // Eight units per pixel is half a degree, so a 10-pixel drag turns 5 degrees.
        setXRotation(m_xRot + 8 * dy);
        setZRotation(m_zRot + 8 * dx);
    } else if (event->buttons() & Qt::RightButton) {
        // Panning scales with the viewing distance: at z -5, 100 pixels move the camera by 0.45.
        m_xTrans += std::abs(m_zTrans) * (dx * 0.0009);
        m_yTrans -= std::abs(m_zTrans) * (dy * 0.0009);
        cameraMoved();
    }
    m_lastPos = event->pos();
    update();
}

void GLWindow::leaveEvent(QEvent*)
{
    hover(QPoint(-1, -1));
}

void GLWindow::wheelEvent(QWheelEvent* event)
{
    // One 120-unit wheel notch changes the distance by 0.3.
    m_zTrans += event->angleDelta().y() * 0.0025;
    cameraMoved();
    update();
}

void GLWindow::keyPressEvent(QKeyEvent*) {}

// Touch events are always accepted and consumed here. With two fingers, s is the previous spacing
// minus the current one. If |s| is 2 or less, the first finger's motion pans (mode 1); otherwise
// spreading the fingers 10 pixels (s = -10) raises z by 0.2.
bool GLWindow::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd)
        return QGLWidget::event(event);

    auto* touch = static_cast<QTouchEvent*>(event);
    const QList<QTouchEvent::TouchPoint> points = touch->touchPoints();
    qDebug() << "TouchEvent received\n";
    QPointF delta;
    if (!points.isEmpty())
        delta = points[0].scenePos() - points[0].lastScenePos();
    qDebug() << "Touchpoints: " << points.size() << "delta: " << delta;

    bool updated = false;
    if (points.size() == 1) {
        m_twoFingers = false;
    } else if (points.size() == 2) {
        m_twoFingers = true;
        if (type == QEvent::TouchBegin)
            qDebug() << "----------------------------";
        const double s = distance(points[0].lastPos(), points[1].lastPos()) -
                         distance(points[0].pos(), points[1].pos());
        qDebug() << "DeltaS: " << s;
        m_touchMode = std::abs(s) <= 2.0 ? 1 : 0;
        if (type == QEvent::TouchUpdate) {
            updated = true;
            if (m_touchMode == 1) {
                m_xTrans = delta.x() * 0.0015 * std::abs(m_zTrans) + m_xTrans;
                m_yTrans = m_yTrans - delta.y() * 0.0015 * std::abs(m_zTrans);
            } else {
                m_zTrans = m_zTrans - s * 0.02;
            }
            cameraMoved();
        }
    }
    // A TouchEnd with no camera change in the same event resets the mode to -1.
    if (type == QEvent::TouchEnd && !updated)
        m_touchMode = -1;
    update();
    event->accept();
    return true;
}

// A moving view is first repainted at full detail, so the grabbed image is never a coarse motion
// frame.
QImage GLWindow::grabImage()
{
    if (!isValid())
        return QImage();
    if (m_moving) {
        m_moving = false;
        m_restTimer.stop();
        repaint();
    }
    makeCurrent();
    return grabFrameBuffer(false);
}
