#pragma once

#include <QColor>
#include <QGLWidget>
#include <QImage>
#include <QPoint>
#include <QVector3D>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DataSet;
class QGLShaderProgram;
class QPainter;
class Terrain;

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

    void createTerrain(DataSet* dataSet, int colormap, int shading, int wireframe);
    void deleteTerrain();
    // The caller makes the context current; the stored background is kept.
    void setClearColor(QColor color);
    // Only with a terrain.
    std::pair<double, double> getColorRange() const;
    // Window coordinates (origin bottom left) of a scene point.
    QVector3D project(double x, double y, double z);
    // A scene point as a widget pixel (origin top left), truncated.
    QPoint widgetPoint(const QVector3D& scenePoint);
    // The frame buffer without alpha; a null image without a GL context.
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
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

    // Clears, sets up projection, camera and headlight and calls both lists.
    // Call between beginNativePainting and endNativePainting.
    void renderScene();
    struct PlacedText
    {
        QPoint point;
        QString text;
    };
    // The terrain's axis labels at their widget pixels. The GL matrices are
    // those of the scene, so call it while painting natively.
    std::vector<PlacedText> projectLabels();
    // Text over the picture, after the native painting has ended.
    static void drawTexts(QPainter& painter, const QColor& color,
                          const std::vector<PlacedText>& texts);
    void applyProjection();
    void setupView();
    // Puts the camera to the given rotations (1/16 degree) and translation.
    void setCamera(int xRot, int yRot, int zRot, const QVector3D& translation);

private:
    void writeCameraToDataSet();
    void changeRotation(int& stored, int angle, void (GLWindow::*changed)(int));
    // Applies a change to the terrain, if any, with the view's context current.
    void changeTerrain(const std::function<void(Terrain&)>& change);

    std::unique_ptr<Terrain> m_terrain;
    int m_xRot = 0;
    int m_yRot = 0;
    int m_zRot = 0;
    double m_zTrans = -5;
    double m_xTrans = 0;
    double m_yTrans = 0;
    QPoint m_lastPos;
    QGLShaderProgram* m_shaderProgram = nullptr;
    int m_viewWidth = 1;
    int m_viewHeight = 1;
    QColor m_background;
    int m_touchMode = -1;
    bool m_twoFingers = false;
    DataSet* m_dataSet = nullptr;
};
