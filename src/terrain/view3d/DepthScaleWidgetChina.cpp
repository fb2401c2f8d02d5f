#include "terrain/view3d/DepthScaleWidgetChina.h"

#include "common/ViewFont.h"
#include "datasets/DataSet.h"
#include "terrain/controls/SoilButtonWidget.h"
#include "terrain/mesh/DepthRuler.h"
#include "terrain/mesh/LabelLayout.h"
#include "terrain/view3d/Terrain.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <array>

DepthScaleWidgetChina::DepthScaleWidgetChina(QColor background, DataSet* dataSet, int colormap,
                                             bool trendFilter)
    : GLWindow(background)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(dataSet ? tr("Depth Scale - %1").arg(dataSet->name) : tr("Depth Scale"));
    createTerrain(dataSet, colormap, 1, 0, trendFilter);
    setScaling(2.0f);
    setboundaries(1.0f);
    // Shown with the window, and kept above it.
    m_soilButtons = new SoilButtonWidget(this);
    connect(m_soilButtons, &SoilButtonWidget::changeSoil, this,
            &DepthScaleWidgetChina::setSoilFactor);
}

DepthScaleWidgetChina::~DepthScaleWidgetChina()
{
    if (m_soilButtons) {
        m_soilButtons->hide();
        m_soilButtons->deleteLater();
    }
}

QSize DepthScaleWidgetChina::preferredSize(const QSize& available)
{
    // Beyond this the landscape only gets coarser, not clearer.
    return available.boundedTo(QSize(1280, 860));
}

void DepthScaleWidgetChina::setSoilFactor(double factor)
{
    m_soilFactor = factor;
    repaint();
}

QPoint DepthScaleWidgetChina::soilPanelPosition() const
{
    if (!m_soilButtons)
        return {};
    const int panelHeight = m_soilButtons->minimumHeight() > 0
                                ? m_soilButtons->minimumHeight()
                                : m_soilButtons->minimumSizeHint().height();
    const QPoint corner = topLeftOnScreen();
    int y = corner.y() + height() - int(0.8 * panelHeight);
    // A window that fills the screen would push the panel's lower part off
    // it: lift the panel just enough to show it whole.
    const QScreen* screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        y = std::min(y, screen->availableGeometry().bottom() + 1 - m_soilButtons->height());
    return QPoint(corner.x(), y);
}

QPoint DepthScaleWidgetChina::topLeftOnScreen() const
{
    // A window not yet shown has no place on the screen to map from; its
    // geometry already tells where it will appear.
    return isWindow() ? geometry().topLeft() : mapToGlobal(QPoint(0, 0));
}

void DepthScaleWidgetChina::placeSoilPanel()
{
    if (!m_soilButtons)
        return;
    m_soilButtons->fitToWidth(width());
    m_soilButtons->move(soilPanelPosition());
    m_soilButtons->raise();
}

void DepthScaleWidgetChina::resizeEvent(QResizeEvent* event)
{
    GLWindow::resizeEvent(event);
    placeSoilPanel();
    if (m_autoFrame)
        frameBox();
}

void DepthScaleWidgetChina::frameBox()
{
    if (!terrain())
        return;
    auto [low, high] = terrain()->getBoundingBox();
    std::vector<QVector3D> points;
    for (const float z : {low.z() - 0.21f, high.z() + 0.19f})
        for (const float x : {low.x(), high.x()})
            for (const float y : {low.y(), high.y()})
                points.emplace_back(x, y, z);
    for (const TerrainLabel& label : terrain()->getLabels())
        points.push_back(label.position);

    // Room right of the box for the ruler's and the axes' numbers, and above
    // the part of the window that the soil panel covers.
    const QFontMetrics metrics(ViewFont::font(12));
    const int margin = metrics.height();
    const int numbers = 10 + metrics.horizontalAdvance("0.58 m");
    int panelTop = height();
    if (m_soilButtons)
        panelTop = std::min(panelTop, soilPanelPosition().y() - topLeftOnScreen().y());
    const QRect free(margin, margin, width() - 2 * margin - numbers, panelTop - 2 * margin);
    const DepthRuler::Camera camera = DepthRuler::overview(points, size(), free);
    setCamera(camera.xRot, camera.yRot, camera.zRot, camera.translation);
}

void DepthScaleWidgetChina::mousePressEvent(QMouseEvent* event)
{
    m_autoFrame = false;
    GLWindow::mousePressEvent(event);
}

void DepthScaleWidgetChina::wheelEvent(QWheelEvent* event)
{
    m_autoFrame = false;
    GLWindow::wheelEvent(event);
}

bool DepthScaleWidgetChina::event(QEvent* event)
{
    if (event->type() == QEvent::TouchBegin)
        m_autoFrame = false;
    return GLWindow::event(event);
}

void DepthScaleWidgetChina::moveEvent(QMoveEvent* event)
{
    GLWindow::moveEvent(event);
    placeSoilPanel();
}

void DepthScaleWidgetChina::showEvent(QShowEvent* event)
{
    GLWindow::showEvent(event);
    if (m_soilButtons)
        m_soilButtons->show();
    placeSoilPanel();
}

void DepthScaleWidgetChina::hideEvent(QHideEvent* event)
{
    GLWindow::hideEvent(event);
    if (m_soilButtons)
        m_soilButtons->hide();
}

void DepthScaleWidgetChina::paintEvent(QPaintEvent*)
{
    if (!terrain() || !isValid())
        return;
    makeCurrent();
    QPainter painter(this);
    painter.setFont(ViewFont::font(12));
    // Depths and distances read "12 m" in every language.
    painter.setLayoutDirection(Qt::LeftToRight);
    const int fontHeight = painter.fontMetrics().height();

    painter.beginNativePainting();
    renderScene();
    std::vector<PlacedText> labels = projectLabels();

    auto [low, high] = terrain()->getBoundingBox();
    const float x0 = low.x();
    const float yTop = low.y();
    const float xN = high.x();
    const float yBottom = high.y();
    const float zLow = low.z() - 0.21f;
    const float zHigh = high.z() + 0.19f;
    // Corners 0-3 at the bottom face, 4-7 above them at the top face.
    const std::array<QVector3D, 4> face = {QVector3D(xN, yTop, 0), QVector3D(x0, yBottom, 0),
                                           QVector3D(xN, yBottom, 0), QVector3D(x0, yTop, 0)};
    std::array<QPoint, 8> corner;
    std::array<QVector3D, 4> topProjected;
    for (int i = 0; i < 4; ++i) {
        corner[i] = widgetPoint(QVector3D(face[i].x(), face[i].y(), zLow));
        corner[4 + i] = widgetPoint(QVector3D(face[i].x(), face[i].y(), zHigh));
        topProjected[i] = project(face[i].x(), face[i].y(), zHigh);
    }
    const int rulerIndex = DepthRuler::rulerCorner(topProjected);
    const QVector3D top = topProjected[rulerIndex];
    const QVector3D bottom = project(face[rulerIndex].x(), face[rulerIndex].y(), zLow);
    painter.endNativePainting();

    // The ruler's depths come first; a field's distance that would run into
    // one of them ("0 m" into "12 m" in a small window) gives way. Seen
    // end-on the ruler runs past the window: a label the window would cut in
    // half is left out rather than drawn in part.
    const qreal ratio = devicePixelRatioF();
    std::vector<DepthRuler::Label> ruler;
    std::vector<QRect> rulerBoxes;
    for (const DepthRuler::Label& label :
         DepthRuler::labels(top.x() / ratio, top.y() / ratio, bottom.y() / ratio, fontHeight,
                            height(), m_soilFactor)) {
        const QRect box = painter.fontMetrics().boundingRect(label.text).translated(label.position);
        if (rect().contains(box)) {
            ruler.push_back(label);
            rulerBoxes.push_back(box);
        }
    }
    std::vector<QRect> fieldBoxes;
    for (const PlacedText& label : labels)
        fieldBoxes.push_back(
            painter.fontMetrics().boundingRect(label.text).translated(label.point));
    const std::vector<bool> clear = LabelLayout::clearOf(fieldBoxes, rulerBoxes);
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i].shown = labels[i].shown && clear[i];
    drawTexts(painter, QColor(255, 76, 0, 255), labels);

    painter.setPen(QColor(255, 255, 255, 255));
    // The face corners run xN-top, x0-bottom, xN-bottom, x0-top: edges join
    // 0-2, 2-1, 1-3 and 3-0 on each face, and each corner to the one above.
    static const int faceEdges[4][2] = {{0, 2}, {2, 1}, {1, 3}, {3, 0}};
    for (const auto& edge : faceEdges) {
        painter.drawLine(corner[edge[0]], corner[edge[1]]);
        painter.drawLine(corner[4 + edge[0]], corner[4 + edge[1]]);
    }
    for (int i = 0; i < 4; ++i)
        painter.drawLine(corner[i], corner[4 + i]);
    for (const DepthRuler::Label& label : ruler)
        painter.drawText(label.position, label.text);
}
