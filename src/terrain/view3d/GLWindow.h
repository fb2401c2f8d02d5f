#pragma once

#include <QColor>
#include <QGLWidget>
#include <QImage>
#include <QLineF>
#include <QMatrix4x4>
#include <QPoint>
#include <QTimer>
#include <QVector3D>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DataSet;
class QGLShaderProgram;
class QPainter;
class Terrain;
class TerrainMesh;
class TerrainRenderer;

// The OpenGL view of the current terrain. The camera (three rotations in
// 1/16 degree and a translation whose z part is the viewing distance) follows
// mouse drags, the wheel and two-finger touch; a light sits at the eye. Each
// dataset keeps its own camera: it is loaded when a terrain is built and
// written back on every repaint.
class GLWindow : public QGLWidget
{
    Q_OBJECT

public:
    explicit GLWindow(QColor background);
    ~GLWindow() override;

    // Builds the terrain of a dataset here and now.
    void createTerrain(DataSet* dataSet, int colormap, int shading, int wireframe,
                       bool trendFilter);
    // Shows a terrain built elsewhere (for example on a worker thread).
    void setTerrain(std::unique_ptr<TerrainMesh> built);
    void deleteTerrain();
    // Terrains shown since the view was made.
    int terrainsShown() const { return m_terrainsShown; }
    // While the camera moves, frames are drawn coarser as far as needed to
    // keep them quick; a moment after it stops, the view is drawn in full.
    bool isMoving() const { return m_moving; }
    float motionCoarseness() const { return m_motionCoarseness; }
    // The caller makes the context current; the stored background is kept.
    void setClearColor(QColor color);
    // Only with a terrain.
    std::pair<double, double> getColorRange() const;
    // Window coordinates (origin bottom left) of a scene point.
    QVector3D project(double x, double y, double z);
    // A scene point as a widget pixel (origin top left), truncated.
    QPoint widgetPoint(const QVector3D& scenePoint);
    // The dataset cell (column walked, sample along it) under a widget
    // pixel, if the terrain is there.
    std::optional<QPoint> cellAt(QPoint widgetPosition) const;
    // Marks an anomaly chosen in the anomaly list with its number at dataset
    // cell (column walked, sample along it); number 0 takes the mark away.
    void setMarkedAnomaly(int number, int column, int row);
    int markedAnomaly() const { return m_mark.number; }
    // The widget pixel of the mark's centre, if there is a mark and a terrain.
    std::optional<QPoint> markedAnomalyPoint();
    // Shows a profile line between two cells and a place on it (a
    // fractional cell); none hides them.
    void setProfileMarks(std::optional<QLineF> line, std::optional<QPointF> place);
    std::optional<QLineF> profileLine() const { return m_profileLine; }
    std::optional<QPointF> profilePlace() const { return m_profilePlace; }
    // The widget pixel of a fractional cell on the terrain's surface.
    std::optional<QPoint> cellPoint(const QPointF& cell);
    struct PlacedText
    {
        QPoint point;
        QString text;
        bool shown = true;
    };
    // The terrain's axis labels at their widget pixels (baseline start), in
    // the terrain's order: moved where the start sphere would hide them, and
    // not shown where they would overlap a more important one.
    std::vector<PlacedText> projectLabels();
    QMatrix4x4 projectionMatrix() const;
    QMatrix4x4 viewMatrix() const;
    // The frame buffer without alpha, drawn in full; a null image without a
    // GL context.
    QImage grabImage();
    void loadShaders();

    Terrain* terrain() const { return m_terrain.get(); }
    DataSet* dataSet() const { return m_dataSet; }
    int xRotation() const { return m_xRot; }
    int yRotation() const { return m_yRot; }
    int zRotation() const { return m_zRot; }
    double xTranslation() const { return m_xTrans; }
    double yTranslation() const { return m_yTrans; }
    double zTranslation() const { return m_zTrans; }
    int touchMode() const { return m_touchMode; }

signals:
    void xRotationChanged(int angle);
    void yRotationChanged(int angle);
    void zRotationChanged(int angle);
    // A frame with a terrain has been drawn and shown.
    void terrainDrawn();
    // The place under the mouse as one line of text; empty when the mouse
    // leaves the terrain.
    void positionHovered(const QString& text);
    // A click on a row of the terrain: the whole of it is wanted as a profile.
    void rowClicked(int column);
    // A line dragged across the terrain with Shift held, from cell to cell.
    void lineDrawn(QPointF from, QPointF to);

public slots:
    void setXRotation(int angle);
    void setYRotation(int angle);
    void setZRotation(int angle);
    void resetView();
    void setScaling(float scaleFactor);
    void setboundaries(float boundaryFactor);
    void setTerrainGridTransluency(float t);
    void setTerrainGridOcclude(int s);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

    // Clears and draws the terrain for the current camera. Call between
    // beginNativePainting and endNativePainting.
    void renderScene();
    // Text over the picture, after the native painting has ended.
    static void drawTexts(QPainter& painter, const QColor& color,
                          const std::vector<PlacedText>& texts);
    // Puts the camera to the given rotations (1/16 degree) and translation.
    void setCamera(int xRot, int yRot, int zRot, const QVector3D& translation);

private:
    // Where the ray through a widget pixel meets the surface, as a (column,
    // row) position in the mesh.
    std::optional<QPointF> meshPositionAt(QPoint widgetPosition) const;
    void hover(const QPoint& position);
    void cameraMoved();
    void adaptToFrameTime(double milliseconds);
    void writeCameraToDataSet();
    void changeRotation(int& stored, int angle, void (GLWindow::*changed)(int));
    // Applies a change to the terrain, if any, with the view's context current.
    void changeTerrain(const std::function<void(Terrain&)>& change);

    void showTerrain(std::unique_ptr<Terrain> terrain, DataSet* dataSet);

    std::unique_ptr<TerrainRenderer> m_renderer;
    std::unique_ptr<Terrain> m_terrain;
    int m_xRot = 0;
    int m_yRot = 0;
    int m_zRot = 0;
    double m_zTrans = -5;
    double m_xTrans = 0;
    double m_yTrans = 0;
    QPoint m_lastPos;
    QPoint m_pressPos;
    bool m_drawingLine = false;
    std::optional<QLineF> m_profileLine;
    std::optional<QPointF> m_profilePlace;
    QGLShaderProgram* m_shaderProgram = nullptr;
    int m_viewWidth = 1;
    int m_viewHeight = 1;
    QColor m_background;
    int m_touchMode = -1;
    bool m_twoFingers = false;
    DataSet* m_dataSet = nullptr;
    int m_terrainsShown = 0;
    bool m_moving = false;
    bool m_hovering = false;
    float m_motionCoarseness = 1;
    QTimer m_restTimer;
    struct Mark
    {
        int number = 0;
        int column = 0;
        int row = 0;
    };
    Mark m_mark;
};
