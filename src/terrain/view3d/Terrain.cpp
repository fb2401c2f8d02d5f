/*
 * Draws a built terrain mesh through a TerrainRenderer, one frame per draw call. Each frame
 * uploads the sampled cells once into a texture buffer, selects mesh nodes at a level of detail
 * for the view, and builds vertex buffers for any nodes not yet cached. It then draws the surface,
 * the grid lines and the start sphere. Last, it frees the least recently drawn node buffers once
 * the cache passes its byte limit. Node buffers are keyed by node key and stamped with the frame
 * that last used them; grid line buffers are keyed by the pair of grid and arrow intervals.
 * releaseGL empties all of this and clears the upload flag, so the next draw rebuilds everything.
 */
#include "terrain/view3d/Terrain.h"

#include "common/Dialogs.h"
#include "datasets/DataSet.h"
#include "terrain/mesh/LabelLayout.h"
#include "terrain/view3d/TerrainRenderer.h"

#include <QCoreApplication>
#include <QOpenGLContext>

#include <algorithm>
#include <cmath>

namespace {

// Largest distance in pixels between two drawn vertices.
constexpr float kLodThreshold = 2.5f;
// Beyond this many vertices in a frame the mesh is drawn coarser still.
constexpr int kMaxFrameVertices = 600000;
// Vertex buffers of nodes not drawn in the current frame are freed beyond this.
constexpr std::size_t kCacheBytes = 64u << 20;
// Nodes drawn between two waits for the renderer.
constexpr int kNodesPerFinish = 4;
// Grid lines are 2.5 pixels wide: keep them two widths apart, so that
// they never cover more than half of the field.
constexpr float kMinGridSpacing = 5.0f;
// Pixels between thinned-out arrows.
constexpr float kMinArrowSpacing = 40.0f;

} // namespace

Terrain::Terrain(DataSet* dataSet, int colormap, int shading, int wireframe, bool trendFilter)
    : TerrainMesh(dataSet, colormap, wireframe != 0)
{
    // fitToField runs only when createData returned Ok. On either failure the samples are dropped
    // and a critical message is shown; the constructor does not throw.
    if (createData(shading, trendFilter) != Ok || fitToField() != Ok) {
        m_samples.reset();
        Dialogs::instance().message(
            Dialogs::Severity::Critical,
            QCoreApplication::translate("Terrain", "Creating Landscape"),
            QCoreApplication::translate(
                "Terrain", "An internal error occured. Couldn't create Data from source.\n"));
    }
}

// The moved mesh is taken as it stands; no GL resources exist until the first draw.
Terrain::Terrain(TerrainMesh&& mesh) : TerrainMesh(std::move(mesh)) {}

Terrain::~Terrain()
{
    // Without a current context, releaseGL only forgets the cell texture and buffer names and does
    // not delete them.
    releaseGL();
}

void Terrain::releaseGL()
{
    // Clearing both maps drops every cached node and grid line buffer, so the byte count is zeroed
    // to match.
    m_nodes.clear();
    m_gridLines.clear();
    m_cachedBytes = 0;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // uploadCells sets m_cellsUploaded even when the cells did not fit and no objects were made;
    // the names are then 0, which GL deletion ignores.
    if (context && m_cellsUploaded) {
        QOpenGLExtraFunctions* gl = context->extraFunctions();
        gl->glDeleteTextures(1, &m_cellTexture);
        gl->glDeleteBuffers(1, &m_cellBuffer);
    }
    // With the flag cleared, the next draw uploads the cells again.
    m_cellTexture = m_cellBuffer = 0;
    m_cellsUploaded = false;
}

void Terrain::setScaling(float factor)
{
    // Before the mesh is built, the factor is dropped rather than stored.
    if (isBuilt())
        applyScaling(factor);
}

void Terrain::setBoundaries(float t)
{
    if (isBuilt())
        applyBoundaries(t);
}

void Terrain::setGridTransluency(float alpha)
{
    m_gridTransluency = alpha;
}

void Terrain::setGridOcclude(int occlude)
{
    m_gridOcclude = occlude != 0;
}

int Terrain::gridIntervalFor(float pixelsPerColumn)
{
    // 5 pixels is the least screen gap allowed between two drawn grid lines.
    return LabelLayout::interval(pixelsPerColumn, kMinGridSpacing);
}

int Terrain::arrowIntervalFor(float pixelsPerColumn)
{
    // Once lines thin out, arrows use the larger of the line interval and the one that keeps
    // arrows 40 pixels apart. For example, a line interval of 2 with a 40-pixel interval of 20
    // puts arrows on every 20th column.
    const int lines = gridIntervalFor(pixelsPerColumn);
    return lines == 1 ? 1
                      : std::max(lines, LabelLayout::interval(pixelsPerColumn, kMinArrowSpacing));
}

void Terrain::uploadCells(TerrainRenderer& gl)
{
    // The flag is set first, so a terrain whose cells do not fit is not checked again on every
    // frame.
    m_cellsUploaded = true;
    // The product is taken in long long so that many columns times many rows cannot overflow int.
    const long long cells = (long long)dataColumns() * rows();
    // Without room for every cell the colour comes from the drawn vertices.
    m_exactColour = cells <= gl.maxBufferCells();
    if (!m_exactColour)
        return;
    gl.glGenBuffers(1, &m_cellBuffer);
    gl.glBindBuffer(GL_TEXTURE_BUFFER, m_cellBuffer);
    // One float per cell, in the column-by-column order the fragment shader reads as c * meshRows
    // + r; samples() must hold at least this many floats.
    gl.glBufferData(GL_TEXTURE_BUFFER, GLsizeiptr(cells * sizeof(float)), samples(),
                    GL_STATIC_DRAW);
    gl.glBindBuffer(GL_TEXTURE_BUFFER, 0);
    gl.glGenTextures(1, &m_cellTexture);
    gl.glBindTexture(GL_TEXTURE_BUFFER, m_cellTexture);
    // GL_R32F gives one float texel per cell, which texelFetch returns in its red channel.
    gl.glTexBuffer(GL_TEXTURE_BUFFER, GL_R32F, m_cellBuffer);
    gl.glBindTexture(GL_TEXTURE_BUFFER, 0);
}

std::vector<MeshLevels::Node> Terrain::selectNodes(const View& view) const
{
    MeshLevels::View lod;
    // The inverse model-view maps the eye's origin into model space, so the level selection
    // measures distances there.
    lod.viewProjection = view.projection * view.modelView;
    lod.eye = view.modelView.inverted().map(QVector3D(0, 0, 0));
    // projection(1,1) times half the viewport height gives pixels per scene unit at distance 1
    // from the eye.
    lod.pixelsPerUnit = view.projection(1, 1) * view.viewport.height() / 2.0f;
    lod.threshold = kLodThreshold * view.coarseness;
    const MeshLevels::Placement place = placement();
    std::vector<MeshLevels::Node> nodes;
    // A view that would need more vertices than a frame can draw in time
    // (a huge window, or a flat look along a large field) is drawn coarser.
    for (int attempt = 0; attempt < 8; ++attempt) {
        nodes = levels().select(lod, place);
        long long vertices = 0;
        for (const MeshLevels::Node& n : nodes)
            vertices += (long long)(n.quadsX() + 1) * (n.quadsY() + 1);
        if (vertices <= kMaxFrameVertices)
            break;
        // After seven rises the last attempt uses 1.5^7 ≈ 17 times the threshold, about 43 pixels
        // at coarseness 1. The eighth selection is returned even if it is still over the limit.
        lod.threshold *= 1.5f;
    }
    return nodes;
}

void Terrain::ensureNodes(const std::vector<MeshLevels::Node>& nodes)
{
    // These pointers refer into the caller's vector and are used only within this call.
    std::vector<const MeshLevels::Node*> missing;
    for (const MeshLevels::Node& n : nodes) {
        auto it = m_nodes.find(n.key());
        if (it == m_nodes.end())
            missing.push_back(&n);
        else
            it->second.lastFrame = m_frame;
    }
    if (missing.empty())
        return;
    // Values and normals of the new nodes on all threads, then the uploads.
    std::vector<std::vector<MeshVertex>> built(missing.size());
#pragma omp parallel for schedule(dynamic)
    for (int i = 0; i < int(missing.size()); ++i)
        built[size_t(i)] = nodeVertices(*missing[size_t(i)]);
    for (size_t i = 0; i < missing.size(); ++i) {
        // operator[] inserts the new entry that the upload fills.
        CachedNode& cached = m_nodes[missing[i]->key()];
        cached.buffer.create();
        cached.buffer.bind();
        const std::vector<MeshVertex>& vertices = built[i];
        // The byte count is an int because QOpenGLBuffer::allocate takes one.
        const int bytes = int(vertices.size() * sizeof(MeshVertex));
        cached.buffer.allocate(vertices.data(), bytes);
        cached.buffer.release();
        cached.vertexCount = int(vertices.size());
        cached.lastFrame = m_frame;
        // evict subtracts vertexCount * sizeof(MeshVertex), the same amount added here.
        m_cachedBytes += size_t(bytes);
    }
    // A running total over the terrain's life, reported by nodesBuilt().
    m_nodesBuilt += int(missing.size());
}

void Terrain::evict()
{
    // The limit is 64 MiB of node vertex data.
    if (m_cachedBytes <= kCacheBytes)
        return;
    // Pairs put the last frame first, so the sort orders the least recently drawn nodes first,
    // with ties broken by key. Only nodes not drawn in this frame are candidates, so the cache
    // stays above the limit when the current frame alone needs more.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> old; // last frame, key
    for (const auto& [key, node] : m_nodes)
        if (node.lastFrame != m_frame)
            old.emplace_back(node.lastFrame, key);
    std::sort(old.begin(), old.end());
    for (const auto& [frame, key] : old) {
        if (m_cachedBytes <= kCacheBytes)
            break;
        auto it = m_nodes.find(key);
        m_cachedBytes -= size_t(it->second.vertexCount) * sizeof(MeshVertex);
        m_nodes.erase(it);
    }
}

void Terrain::draw(TerrainRenderer& gl, const View& view)
{
    // Reset before the early return, so verticesDrawn() reads 0 for a frame that drew nothing.
    m_verticesDrawn = 0;
    if (!isBuilt() || !gl.isValid())
        return;
    // The frame count rises before ensureNodes stamps nodes with it and before evict compares
    // against it.
    ++m_frame;
    if (!m_cellsUploaded)
        uploadCells(gl);
    const std::vector<MeshLevels::Node> nodes = selectNodes(view);
    // drawSurface looks up each node's buffer by key, so every selected node must be cached first.
    ensureNodes(nodes);
    drawSurface(gl, view, nodes);
    drawGrid(gl, view);
    // Evicting after drawing spares every node this frame used.
    evict();
}

void Terrain::drawSurface(TerrainRenderer& gl, const View& view,
                          const std::vector<MeshLevels::Node>& nodes)
{
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDisable(GL_BLEND);
    gl.glEnable(GL_LINE_SMOOTH);
    // Only the wireframe's lines take a width.
    if (wireframe())
        gl.glLineWidth(0.5f);

    QOpenGLShaderProgram& program = gl.surface();
    program.bind();
    const HeightMap map = heightMap();
    program.setUniformValue("modelView", view.modelView);
    program.setUniformValue("projection", view.projection);
    program.setUniformValue("meshSize", QVector2D(columns(), rows()));
    program.setUniformValue("spacing", QVector2D(spacingX(), spacingY()));
    program.setUniformValue("heightMap", QVector4D(map.valueLow, map.base, map.gain, map.lifted));
    program.setUniformValue("liftZero", map.liftZero);
    // Normals are stored for normalGain(); the ratio makes the shader tilt them for the current
    // height gain.
    program.setUniformValue("normalRatio", map.gain / normalGain());
    program.setUniformValue("lit", hasNormals());
    // Passed as a float because the fragment shader uses it as a mix weight instead of branching.
    program.setUniformValue("exactColour", m_exactColour ? 1.0f : 0.0f);
    // Cells are read from texture unit 0 and ramps from unit 1, matching the glActiveTexture calls
    // below.
    program.setUniformValue("cells", 0);
    program.setUniformValue("ramps", 1);
    program.setUniformValue("dataColumns", dataColumns());
    program.setUniformValue("meshRows", rows());
    program.setUniformValue("verticesPerColumn", verticesPerColumn());
    const Trend& t = trend();
    program.setUniformValue("trendCorners",
                            t.on ? QVector4D(t.a00, t.a10, t.a01, t.a11) : QVector4D(0, 0, 0, 0));
    program.setUniformValue("trendBase", t.on ? t.base : 0.0f);
    // A range without extent gives every value the ramp's low end.
    const float low = colorRangeMin();
    const float span = colorRangeMax() - low;
    // Flat covers a span of zero and a NaN span, which both fail span != 0, as well as an infinite
    // span.
    const bool flat = !(span != 0) || !std::isfinite(span);
    // A colormap outside 0..3 falls back to ramp 0.
    const int ramp = colormap() >= 0 && colormap() <= 3 ? colormap() : 0;
    // A range from -2 to 6 gives scale 0.125 and offset 0.25, so value 2 lands at 0.5. A flat
    // range zeroes both, so every value maps to 0. Ramp 2 is read at row centre (2 + 0.5) / 4 =
    // 0.625.
    program.setUniformValue("rampPlace", QVector3D(flat ? 0.0f : 1 / span,
                                                   flat ? 0.0f : -low / span, (ramp + 0.5f) / 4));
    gl.glActiveTexture(GL_TEXTURE1);
    gl.bindRamps();
    gl.glActiveTexture(GL_TEXTURE0);
    // The buffer texture goes on unit 0. When exactColour is 0, the shader gives it no weight in
    // the result.
    gl.glBindTexture(GL_TEXTURE_BUFFER, m_cellTexture);

    for (int a : {TerrainRenderer::GridAttribute, TerrainRenderer::ValueAttribute,
                  TerrainRenderer::NormalAttribute})
        gl.glEnableVertexAttribArray(GLuint(a));
    const int stride = sizeof(MeshVertex);
    // One stitch per node, in the same order as nodes, hence the indexing by i.
    const std::vector<MeshLevels::Stitch> stitching = levels().stitching(nodes);
    int drawnNodes = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const MeshLevels::Node& node = nodes[i];
        CachedNode& cached = m_nodes[node.key()];
        cached.buffer.bind();
        // The grid place is four normalized unsigned bytes; the vertex shader undoes the
        // normalization with * 255 and rounding.
        gl.glVertexAttribPointer(TerrainRenderer::GridAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE,
                                 stride, nullptr);
        gl.glVertexAttribPointer(TerrainRenderer::ValueAttribute, 1, GL_FLOAT, GL_FALSE, stride,
                                 reinterpret_cast<void*>(offsetof(MeshVertex, value)));
        // The packed normal is two normalized shorts, read in the range -1 to 1.
        gl.glVertexAttribPointer(TerrainRenderer::NormalAttribute, 2, GL_SHORT, GL_TRUE, stride,
                                 reinterpret_cast<void*>(offsetof(MeshVertex, normalX)));
        program.setUniformValue("node", QVector4D(node.x0, node.y0, node.stepX, node.stepY));
        program.setUniformValue("nodeEnd", QVector2D(node.x1, node.y1));
        // The renderer binds an index buffer shared by every node with the same quad counts,
        // stitch and mode.
        const int count =
            gl.bindNodeIndices(node.quadsX(), node.quadsY(), stitching[i], wireframe());
        // Indices are unsigned shorts, so a node cannot address more than 65536 vertices.
        gl.glDrawElements(wireframe() ? GL_LINES : GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
        m_verticesDrawn += cached.vertexCount;
        // A software renderer holds the whole frame's triangles until it is
        // flushed, and each flush still in flight takes another frame store
        // that it keeps for good: waiting every few nodes bounds both. A
        // graphics card would only stall on the wait.
        if (gl.isSoftware() && ++drawnNodes % kNodesPerFinish == 0)
            gl.glFinish();
    }
    for (int a : {TerrainRenderer::GridAttribute, TerrainRenderer::ValueAttribute,
                  TerrainRenderer::NormalAttribute})
        gl.glDisableVertexAttribArray(GLuint(a));
    // Unbinding everything leaves clean state for drawGrid and the view.
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl.glBindTexture(GL_TEXTURE_BUFFER, 0);
    gl.glActiveTexture(GL_TEXTURE1);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glActiveTexture(GL_TEXTURE0);
    program.release();
}

void Terrain::drawGrid(TerrainRenderer& gl, const View& view)
{
    // Column boundaries thin out as they crowd on screen, judged at the
    // field's middle.
    const QVector3D eye = view.modelView.inverted().map(QVector3D(0, 0, 0));
    // The distance is measured to the field's centre at grid height and floored at 1e-3 so the
    // division below cannot be by zero.
    const float distance = std::max((eye - QVector3D(0, 0, gridHeight())).length(), 1e-3f);
    const float pixelsPerUnit = view.projection(1, 1) * view.viewport.height() / 2.0f;
    // A column spans verticesPerColumn vertices, spacingX apart. For example, 4 * 0.5 units at 800
    // pixels per unit and distance 10 gives 160 pixels.
    const float pixelsPerColumn = verticesPerColumn() * spacingX() * pixelsPerUnit / distance;
    m_gridInterval = gridIntervalFor(pixelsPerColumn);
    m_arrowInterval = arrowIntervalFor(pixelsPerColumn);

    // One buffer per interval pair, built on first use and kept until releaseGL.
    GridLines& lines = m_gridLines[{m_gridInterval, m_arrowInterval}];
    if (!lines.buffer.isCreated()) {
        const TerrainGrid grid = gridGeometry(m_gridInterval, m_arrowInterval);
        const float z = gridHeight();
        std::vector<float> points;
        for (const QVector3D& p : grid.lines)
            points.insert(points.end(), {p.x(), p.y(), p.z() - z});
        lines.buffer.create();
        lines.buffer.bind();
        lines.buffer.allocate(points.data(), int(points.size() * sizeof(float)));
        lines.buffer.release();
        lines.vertexCount = int(grid.lines.size());
        // The start keeps z at 0; the sphere takes the grid height at draw time.
        lines.start = QVector3D(grid.start.x(), grid.start.y(), 0);
    }

    gl.glEnable(GL_BLEND);
    // Additive blending brightens what lies beneath the grid instead of covering it.
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // Without occlusion, lines show through the surface; depth testing is turned back on at the
    // end.
    if (!m_gridOcclude)
        gl.glDisable(GL_DEPTH_TEST);
    gl.glLineWidth(2.5f);
    QOpenGLShaderProgram& program = gl.lines();
    program.bind();
    program.setUniformValue("modelViewProjection", view.projection * view.modelView);
    program.setUniformValue("lift", gridHeight());
    // Orange, with the user's translucency as alpha.
    program.setUniformValue("color", QVector4D(1.0f, 0.3f, 0.0f, m_gridTransluency));
    lines.buffer.bind();
    program.enableAttributeArray(0);
    program.setAttributeBuffer(0, GL_FLOAT, 0, 3);
    gl.glDrawArrays(GL_LINES, 0, lines.vertexCount);
    program.disableAttributeArray(0);
    lines.buffer.release();
    program.release();

    QOpenGLShaderProgram& sphere = gl.sphere();
    sphere.bind();
    sphere.setUniformValue("modelView", view.modelView);
    sphere.setUniformValue("projection", view.projection);
    sphere.setUniformValue("centre", QVector3D(lines.start.x(), lines.start.y(), gridHeight()));
    sphere.setUniformValue("alpha", m_gridTransluency);
    gl.drawSphere();
    sphere.release();

    gl.glDisable(GL_BLEND);
    // These calls restore the state the view expects: depth test on and no blending.
    gl.glEnable(GL_DEPTH_TEST);
}
