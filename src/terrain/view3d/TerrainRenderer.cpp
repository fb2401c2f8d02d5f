/*
 * Builds and owns the GL programs and shared geometry that Terrain draws with: surface, grid-line
 * and sphere programs, a unit sphere mesh, a texture of four colour ramps, and node index buffers
 * cached by shape. The constructor must run with a context current. It compiles the programs and
 * records whether they linked, the texture buffer size limit, and whether the renderer works in
 * software. Terrain binds the programs through their accessors and binds the ramps on unit 1.
 * Before drawing each node, it calls bindNodeIndices to get that node's element buffer.
 */
#include "terrain/view3d/TerrainRenderer.h"

#include "terrain/mesh/Colormap.h"

#include <QDebug>

#include <cmath>
#include <vector>

namespace {

// Vertex of a node: its grid place, value and packed normal. Heights follow
// from values through the height map, normals lean with the height gain.
const char* const kSurfaceVertex = R"(#version 140
in vec4 gridUnit;
in float value;
in vec2 normalXY;
uniform mat4 modelView;
uniform mat4 projection;
uniform vec4 node;      // first column and row, column and row step
uniform vec2 nodeEnd;   // last column and row
uniform vec2 meshSize;  // vertex columns and rows
uniform vec2 spacing;   // scene units between columns and rows
uniform vec4 heightMap; // lowest value, its height, gain, height of a lifted zero
uniform bool liftZero;
uniform float normalRatio;
uniform bool lit;
out vec2 meshPosition;
out float vertexValue;
out float lightFactor;
out float specularLight;

void main()
{
    vec4 grid = floor(gridUnit * 255.0 + 0.5);
    float column = min(node.x + grid.x * node.z, nodeEnd.x);
    float row = min(node.y + grid.y * node.w, nodeEnd.y);
    float h = heightMap.y + heightMap.z * (value - heightMap.x);
    if (liftZero && h == 0.0)
        h = heightMap.w;
    vec4 eye = modelView * vec4((column - meshSize.x * 0.5) * spacing.x,
                                (meshSize.y * 0.5 - row) * spacing.y, h, 1.0);
    gl_Position = projection * eye;
    meshPosition = vec2(column, row);
    vertexValue = value;
    lightFactor = 1.0;
    specularLight = 0.0;
    if (lit) {
        // Material ambient is half the colour, diffuse the colour, specular
        // 0.1 with shininess 32; the light at the eye has ambient 0.3,
        // diffuse 0.75 and specular 1, the scene ambient 0.2.
        vec2 tilt = normalXY * normalRatio;
        vec3 n = normalize(mat3(modelView) *
                           vec3(tilt, sqrt(max(0.0, 1.0 - dot(normalXY, normalXY)))));
        vec3 toLight = normalize(-eye.xyz);
        float diffuse = dot(n, toLight);
        lightFactor = 0.25 + 0.75 * max(diffuse, 0.0);
        if (diffuse > 0.0)
            specularLight = 0.1 * pow(max(dot(n, normalize(toLight + vec3(0.0, 0.0, 1.0))), 0.0),
                                      32.0);
    }
}
)";

// Colour of the surface at each pixel from the value of the mesh there,
// evaluated from the sampled cells as the mesh evaluates it for its vertices,
// and looked up in the colour ramp. The shader has no branches on values:
// the software rasteriser would run every branch for every pixel.
const char* const kSurfaceFragment = R"(#version 140
uniform samplerBuffer cells; // column by column
uniform sampler2D ramps;     // one row per colour ramp, low to high
uniform float exactColour;   // 1 from the cells, 0 from the vertices
uniform int dataColumns;
uniform int meshRows;
uniform int verticesPerColumn;
uniform vec4 trendCorners;   // all 0 without the filter
uniform float trendBase;
uniform vec3 rampPlace;      // value scale and offset into the ramp, ramp row
in vec2 meshPosition;
in float vertexValue;
in float lightFactor;
in float specularLight;
out vec4 fragColor;

float cell(int c, int r)
{
    return texelFetch(cells, c * meshRows + r).r;
}

float trendAt(int c, float tr)
{
    float tc = float(c) / float(max(dataColumns - 1, 1));
    return ((1.0 - tc) * trendCorners.x + tc * trendCorners.y) * (1.0 - tr) +
           ((1.0 - tc) * trendCorners.z + tc * trendCorners.w) * tr - trendBase;
}

float rowValue(float column, int r)
{
    int k = verticesPerColumn;
    float i = max(column, 1.0) - 1.0;
    int c = min(int(i / float(k)), dataColumns - 1);
    float u = min((i - float(c * k)) / float(k - 1), 1.0);
    float tr = float(r) / float(max(meshRows - 1, 1));
    float t = trendAt(c, tr);
    int next = min(c + (c % 2), dataColumns - 1);
    // A negative operand of % is undefined in GLSL 1.40.
    int previous = max(c - 1, 0);
    previous += previous % 2;
    float p1 = cell(c, r) - t;
    float p2 = cell(next, r) - t;
    float p0 = mix(cell(previous, r) - trendAt(max(c - 1, 0), tr), p1, float(c == 0));
    return (1.0 - u) * (1.0 - u) * p0 + 2.0 * u * (1.0 - u) * p1 + u * u * p2;
}

void main()
{
    float row = clamp(meshPosition.y, 0.0, float(meshRows - 1));
    int r0 = int(row);
    float f = row - float(r0);
    float exact = mix(rowValue(meshPosition.x, r0),
                      rowValue(meshPosition.x, min(r0 + 1, meshRows - 1)), f);
    float value = mix(vertexValue, exact, exactColour);
    vec3 colour = texture(ramps, vec2(value * rampPlace.x + rampPlace.y, rampPlace.z)).rgb;
    fragColor = vec4(clamp(colour * lightFactor + specularLight, 0.0, 1.0), 1.0);
}
)";

// Grid points carry heights relative to the grid; lift adds the grid height at draw time.
const char* const kLinesVertex = R"(#version 140
in vec3 position;
uniform mat4 modelViewProjection;
uniform float lift;
void main()
{
    gl_Position = modelViewProjection * vec4(position.xy, position.z + lift, 1.0);
}
)";

// One flat colour for every line; the alpha comes from the grid translucency.
const char* const kLinesFragment = R"(#version 140
uniform vec4 color;
out vec4 fragColor;
void main()
{
    fragColor = color;
}
)";

// The start sphere: material ambient 0.5, diffuse 0.9, specular 1 with
// shininess 32, all with the grid's alpha, under the same light.
const char* const kSphereVertex = R"(#version 140
in vec3 position;
uniform mat4 modelView;
uniform mat4 projection;
uniform vec3 centre;
uniform float alpha;
out vec4 shade;
void main()
{
    vec4 eye = modelView * vec4(centre + 0.1 * position, 1.0);
    gl_Position = projection * eye;
    vec3 n = mat3(modelView) * position;
    vec3 toLight = normalize(-eye.xyz);
    float diffuse = dot(n, toLight);
    float specular = 0.0;
    if (diffuse > 0.0)
        specular = pow(max(dot(n, normalize(toLight + vec3(0.0, 0.0, 1.0))), 0.0), 32.0);
    shade = vec4(clamp(vec3(0.25 + 0.675 * max(diffuse, 0.0) + specular), 0.0, 1.0), alpha);
}
)";

// The sphere's colour and alpha are computed per vertex and interpolated.
const char* const kSphereFragment = R"(#version 140
in vec4 shade;
out vec4 fragColor;
void main()
{
    fragColor = shade;
}
)";

// Slices around the axis and stacks from pole to pole: 37 by 19 = 703 vertices, which is well
// within unsigned-short indices.
constexpr int kSphereSlices = 36;
constexpr int kSphereStacks = 18;

} // namespace

// Needs the view's context current, as do all later calls.
TerrainRenderer::TerrainRenderer()
{
    initializeOpenGLFunctions();
    // Attribute locations must be bound before linking to take effect, so they are set before
    // build.
    m_surface.bindAttributeLocation("gridUnit", GridAttribute);
    m_surface.bindAttributeLocation("value", ValueAttribute);
    m_surface.bindAttributeLocation("normalXY", NormalAttribute);
    m_lines.bindAttributeLocation("position", 0);
    m_sphere.bindAttributeLocation("position", 0);
    // The && stops at the first program that fails. m_valid then stays false, and Terrain::draw
    // returns early.
    m_valid = build(m_surface, kSurfaceVertex, kSurfaceFragment, "surface") &&
              build(m_lines, kLinesVertex, kLinesFragment, "grid") &&
              build(m_sphere, kSphereVertex, kSphereFragment, "sphere");
    GLint cells = 0;
    // The limit is counted in texels; at one float per cell, it is the most cells uploadCells
    // accepts.
    glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &cells);
    m_maxBufferCells = cells;
    m_software = isSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // A sphere of radius 1 from pole to pole; each vertex is its own normal.
    std::vector<float> vertices;
    // The first and last column of each ring coincide, so the seam has its own vertices and the
    // index pattern needs no wrap-around.
    for (int i = 0; i <= kSphereStacks; ++i) {
        const double phi = M_PI * i / kSphereStacks;
        for (int j = 0; j <= kSphereSlices; ++j) {
            const double theta = 2 * M_PI * j / kSphereSlices;
            vertices.insert(vertices.end(),
                            {float(std::sin(phi) * std::cos(theta)),
                             float(std::sin(phi) * std::sin(theta)), float(std::cos(phi))});
        }
    }
    std::vector<GLushort> indices;
    for (int i = 0; i < kSphereStacks; ++i)
        for (int j = 0; j < kSphereSlices; ++j) {
            // a is vertex j on ring i and b is the same vertex on ring i + 1; each quad between
            // them becomes two triangles, 18 * 36 * 6 = 3888 indices.
            const GLushort a = GLushort(i * (kSphereSlices + 1) + j);
            const GLushort b = GLushort(a + kSphereSlices + 1);
            indices.insert(indices.end(),
                           {a, b, GLushort(a + 1), GLushort(a + 1), b, GLushort(b + 1)});
        }
    m_sphereVertices.create();
    m_sphereVertices.bind();
    m_sphereVertices.allocate(vertices.data(), int(vertices.size() * sizeof(float)));
    m_sphereVertices.release();
    m_sphereIndices.create();
    m_sphereIndices.bind();
    m_sphereIndices.allocate(indices.data(), int(indices.size() * sizeof(GLushort)));
    m_sphereIndices.release();
    m_sphereIndexCount = int(indices.size());

    // Each ramp sampled in the middle of each of its steps: a value maps to
    // its step's colour, at most one level off the ramp's own.
    std::vector<unsigned char> ramps(size_t(kRampSize) * 4 * 4);
    for (int type = 0; type < 4; ++type)
        for (int i = 0; i < kRampSize; ++i) {
            unsigned char* rgba = &ramps[(size_t(type) * kRampSize + i) * 4];
            // Step i is sampled at (i + 0.5) / kRampSize, its centre, within the range 0 to 1.
            colormapColor(rgba, (i + 0.5f) / kRampSize, 0.0f, 1.0f, type);
            rgba[3] = 255;
        }
    glGenTextures(1, &m_ramps);
    glBindTexture(GL_TEXTURE_2D, m_ramps);
    // Nearest filtering keeps each step a single colour and never blends neighbouring ramp rows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Clamping makes coordinates below 0 or above 1, from values outside the colour range, take
    // the end colours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kRampSize, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 ramps.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

bool TerrainRenderer::isSoftwareRenderer(const QByteArray& renderer)
{
    // The match ignores case and finds names anywhere in the string, except "swr", which must
    // start it.
    const QByteArray name = renderer.toLower();
    for (const char* software :
         {"llvmpipe", "softpipe", "software rasterizer", "gdi generic", "basic render driver"})
        if (name.contains(software))
            return true;
    return name.startsWith("swr");
}

TerrainRenderer::~TerrainRenderer()
{
    // Needs the context current, like the constructor.
    glDeleteTextures(1, &m_ramps);
}

void TerrainRenderer::bindRamps()
{
    glBindTexture(GL_TEXTURE_2D, m_ramps);
}

bool TerrainRenderer::build(QOpenGLShaderProgram& program, const char* vertex, const char* fragment,
                            const char* name)
{
    // The && stops at the first failing step; the program's log explains it.
    const bool ok = program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) &&
                    program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) &&
                    program.link();
    if (!ok)
        qDebug() << "The" << name << "program of the 3D view failed:" << program.log();
    return ok;
}

int TerrainRenderer::bindNodeIndices(int quadsX, int quadsY, const MeshLevels::Stitch& stitch,
                                     bool lines)
{
    // operator[] inserts an empty pointer for a new shape, so an empty entry means the buffer is
    // not built yet.
    auto& entry = m_indices[std::make_tuple(quadsX, quadsY, stitch, lines)];
    if (!entry) {
        entry = std::make_unique<Indices>();
        const std::vector<std::uint16_t> indices =
            MeshLevels::nodeIndices(quadsX, quadsY, stitch, lines);
        // The buffer stays bound after allocation, like the cached path below, so the caller's
        // glDrawElements uses it.
        entry->buffer.create();
        entry->buffer.bind();
        entry->buffer.allocate(indices.data(), int(indices.size() * sizeof(std::uint16_t)));
        entry->count = int(indices.size());
        return entry->count;
    }
    entry->buffer.bind();
    return entry->count;
}

void TerrainRenderer::drawSphere()
{
    // The sphere program must already be bound; Terrain::drawGrid binds it and sets its uniforms
    // first.
    m_sphereVertices.bind();
    m_sphereIndices.bind();
    m_sphere.enableAttributeArray(0);
    m_sphere.setAttributeBuffer(0, GL_FLOAT, 0, 3);
    glDrawElements(GL_TRIANGLES, m_sphereIndexCount, GL_UNSIGNED_SHORT, nullptr);
    m_sphere.disableAttributeArray(0);
    m_sphereIndices.release();
    m_sphereVertices.release();
}
