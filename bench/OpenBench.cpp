// Opening a dataset file and turning its 3D view, against a bare program.
//
// For each grid (rows x samples x sensors) the benchmark writes a synthetic
// dataset file, then runs, alternately and each in a fresh process of its
// own: the program's own path (the central widget opens the file, as "Load
// Dataset" does, until the 3D view has drawn the first frame of it), and a
// bare program that reads the same file with one fread, turns it into the
// same triangles as a full-detail mesh (six vertices per walked row, one per
// sample), uploads them into a vertex and an index buffer and draws them
// once. Both then turn the view frame by frame. It prints medians of the
// runs: read -> first frame (and its ratio to the bare program, goal <= 1.5
// at 1000 x 1000 and under 1 s at 200 x 500), frames per second while
// turning (goal >= 20) and the growth of the process's resident memory per
// value of the dataset from before the open to after the turning (goal
// <= 24 bytes); and, for comparison, the growth when a second field as
// large is opened after the first. Needs an X display with OpenGL: run
// under xvfb-run.
//
//   bench_open [runs] [--large]
//
// The third field holds 9 million single-sensor values (36 MB) as 3000 rows
// of 3000 samples, more per row than a recording fixes, as files may hold.
// Its bare program needs several gigabytes and runs only with --large.
#include "common/AppDirectory.h"
#include "common/ProcessMemory.h"
#include "common/Settings.h"
#include "datasets/DataSetFile.h"
#include "datasets/SyntheticField.h"
#include "shell/MainWidget.h"
#include "terrain/view3d/GLWindow.h"
#include "terrain/view3d/Terrain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGLWidget>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// The 3D view's size in the measurements the goals were set with.
const QSize kViewSize(995, 803);
constexpr int kTurnFrames = 40;
// One frame's turn: two degrees about the vertical axis.
constexpr int kTurnStep = 32;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Waits in the event loop until the signal comes or the time is up.
template <typename Sender, typename Signal> bool waitFor(Sender* sender, Signal signal, int ms)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(sender, signal, &loop, [&loop] { loop.exit(0); });
    timeout.start(ms);
    return loop.exec() == 0;
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Measure
{
    double openMs = 0;
    double fps = 0;
    double cpuPerFrameMs = 0;
    double restFrameMs = 0;
    double bytesGrown = 0;
    // Growth when a second field as large is opened after the first.
    double secondGrown = 0;
    int vertices = 0;
    int restVertices = 0;
};

void print(const Measure& m)
{
    std::printf(
        "open_ms %.3f fps %.3f cpu_ms %.3f rest_ms %.3f grown %.0f second %.0f vertices %d %d\n",
        m.openMs, m.fps, m.cpuPerFrameMs, m.restFrameMs, m.bytesGrown, m.secondGrown, m.vertices,
        m.restVertices);
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Turns the view frame by frame; returns frames per second and the
// process's processor time per frame (all its threads).
template <typename Turn> std::pair<double, double> turn(int frames, Turn step)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu = processCpuMs();
    for (int i = 0; i < frames; ++i)
        step();
    return {frames / (timer.nsecsElapsed() / 1e9), (processCpuMs() - cpu) / frames};
}

// The program's own path: the central widget opens the file.
int childProgram(const QString& path, const QString& warmUp)
{
    QTemporaryDir appDir;
    AppDirectory::setOverride(appDir.path());
    std::unique_ptr<QSettings> settings = Settings::open();
    MainWidget widget(settings.get(), false);
    GLWindow* view = widget.glWindow();
    widget.resize(1700, 900);
    widget.show();
    settle(300);
    // Make the 3D view the size of the measurements, whatever the panels take.
    const QSize extra = kViewSize - view->size();
    widget.resize(widget.size() + extra);
    settle(300);
    if (!view->isValid() || view->size() != kViewSize) {
        std::fprintf(stderr, "no GL view of %dx%d\n", kViewSize.width(), kViewSize.height());
        return 1;
    }
    // The program as it runs before the dataset: its drawing set up once.
    widget.openFile(warmUp);
    if (!waitFor(&widget, &MainWidget::terrainShown, 60000) ||
        !waitFor(view, &GLWindow::terrainDrawn, 60000))
        return 2;
    settle(300);

    Measure m;
    const double before = ProcessMemory::residentBytes();
    QElapsedTimer timer;
    timer.start();
    widget.openFile(path);
    // Built on the loader's thread, shown, then drawn.
    if (!waitFor(&widget, &MainWidget::terrainShown, 600000) ||
        !waitFor(view, &GLWindow::terrainDrawn, 600000))
        return 2;
    m.openMs = timer.nsecsElapsed() / 1e6;
    std::tie(m.fps, m.cpuPerFrameMs) = turn(kTurnFrames, [view] {
        view->setZRotation(view->zRotation() + kTurnStep);
        view->repaint();
    });
    m.vertices = view->terrain()->verticesDrawn();
    // At rest the view draws itself once more in full.
    waitFor(view, &GLWindow::terrainDrawn, 5000);
    timer.restart();
    view->repaint();
    m.restFrameMs = timer.nsecsElapsed() / 1e6;
    m.restVertices = view->terrain()->verticesDrawn();
    m.bytesGrown = ProcessMemory::residentBytes() - before;

    // A second field as large: what each further dataset costs.
    const QString second = path + "-second.b3d";
    const double beforeSecond = ProcessMemory::residentBytes();
    if (!QFile::copy(path, second))
        return 3;
    widget.openFile(second);
    if (!waitFor(&widget, &MainWidget::terrainShown, 600000) ||
        !waitFor(view, &GLWindow::terrainDrawn, 600000))
        return 2;
    view->repaint();
    m.secondGrown = ProcessMemory::residentBytes() - beforeSecond;
    QFile::remove(second);
    print(m);
    return 0;
}

// The bare program: one fread, the full-detail triangles, one upload, one draw.
class BareView : public QGLWidget
{
public:
    double zRotation = 0;
    int vertices = 0;
    int indexCount = 0;
    GLuint buffers[2] = {0, 0};

    void release()
    {
        makeCurrent();
        functions->glDeleteBuffers(2, buffers);
        vertices = indexCount = 0;
    }

    void load(const char* path)
    {
        FILE* f = std::fopen(path, "rb");
        if (!f)
            return;
        std::fseek(f, 0, SEEK_END);
        const size_t fileSize = size_t(std::ftell(f));
        std::fseek(f, 0, SEEK_SET);
        std::unique_ptr<char[]> bytes(new char[fileSize]);
        const size_t got = std::fread(bytes.get(), 1, fileSize, f);
        std::fclose(f);
        if (got != fileSize)
            return;
        auto i32 = [&](size_t at) {
            std::int32_t v;
            std::memcpy(&v, bytes.get() + at, 4);
            return v;
        };
        const size_t nameLength = size_t(i32(10));
        const size_t header = 14 + nameLength + 20;
        const int w = i32(header);
        const int h = i32(header + 4);
        const int n = i32(header + 16);
        const float* values = reinterpret_cast<const float*>(bytes.get() + header + 20);

        // Six vertices per walked row as the full mesh has, one row per sample.
        const int nx = 6 * w + 1;
        const int ny = h;
        struct Vertex
        {
            float x, y, z;
            std::uint8_t rgba[4];
        };
        std::vector<Vertex> mesh(size_t(nx) * ny);
        for (int r = 0; r < ny; ++r)
            for (int c = 0; c < nx; ++c) {
                const int x = std::min(std::max(c - 1, 0) / 6, w - 1);
                float sum = 0;
                for (int s = 0; s < n; ++s)
                    sum += values[(size_t(s) * w + x) * h + r];
                const float level = std::clamp(sum / n / 4000.0f, 0.0f, 1.0f);
                const std::uint8_t grey = std::uint8_t(255 * level);
                mesh[size_t(r) * nx + c] = {(c - nx / 2.0f) * 4.66f / nx,
                                            (ny / 2.0f - r) * 3.5f / ny,
                                            level,
                                            {grey, grey, grey, 255}};
            }
        std::vector<std::uint32_t> indices;
        indices.reserve(size_t(nx - 1) * (ny - 1) * 6);
        for (int r = 1; r < ny; ++r)
            for (int c = 0; c + 1 < nx; ++c) {
                const std::uint32_t a = std::uint32_t(r * nx + c);
                const std::uint32_t b = std::uint32_t((r - 1) * nx + c);
                indices.insert(indices.end(), {a, b, a + 1, b, a + 1, b + 1});
            }
        makeCurrent();
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.size() * sizeof(Vertex)), mesh.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(),
                     GL_STATIC_DRAW);
        vertices = int(mesh.size());
        indexCount = int(indices.size());
    }

protected:
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glViewport(0, 0, width(), height());
        glClearColor(0.06f, 0.06f, 0.06f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        if (!indexCount)
            return;
        QMatrix4x4 projection;
        projection.perspective(45, float(width()) / height(), 0.1f, 1000);
        QMatrix4x4 view;
        view.translate(0, 0, -5);
        view.rotate(float(zRotation), 0, 0, 1);
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(projection.constData());
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(view.constData());
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 16, nullptr);
        glColorPointer(4, GL_UNSIGNED_BYTE, 16, reinterpret_cast<void*>(12));
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glFinish();
    }

private:
    void initializeOpenGLFunctions() { functions = context()->contextHandle()->functions(); }
    void glGenBuffers(int n, GLuint* out) { functions->glGenBuffers(n, out); }
    void glBindBuffer(GLenum target, GLuint b) { functions->glBindBuffer(target, b); }
    void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
    {
        functions->glBufferData(target, size, data, usage);
    }
    QOpenGLFunctions* functions = nullptr;
};

int childBare(const QString& path, const QString& warmUp)
{
    BareView view;
    view.resize(kViewSize);
    view.show();
    settle(300);
    if (!view.isValid())
        return 1;
    view.load(warmUp.toLocal8Bit().constData());
    view.updateGL();
    view.release();

    Measure m;
    const double before = ProcessMemory::residentBytes();
    QElapsedTimer timer;
    timer.start();
    view.load(path.toLocal8Bit().constData());
    view.updateGL();
    m.openMs = timer.nsecsElapsed() / 1e6;
    std::tie(m.fps, m.cpuPerFrameMs) = turn(std::max(3, kTurnFrames / 8), [&view] {
        view.zRotation += kTurnStep / 16.0;
        view.updateGL();
    });
    m.bytesGrown = ProcessMemory::residentBytes() - before;
    m.vertices = m.restVertices = view.vertices;
    print(m);
    return 0;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Grid
{
    int rows;
    int samples;
    int sensors;
    bool bare;
};

bool runChild(const QString& mode, const QString& path, const QString& warmUp, Measure& out)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--child", mode, path, warmUp});
    if (!child.waitForFinished(1800000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s run failed (exit %d)\n", qPrintable(mode), child.exitCode());
        return false;
    }
    const QByteArray line = child.readAllStandardOutput();
    return std::sscanf(
               line.constData(),
               "open_ms %lf fps %lf cpu_ms %lf rest_ms %lf grown %lf second %lf vertices %d %d",
               &out.openMs, &out.fps, &out.cpuPerFrameMs, &out.restFrameMs, &out.bytesGrown,
               &out.secondGrown, &out.vertices, &out.restVertices) == 8;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 5 && std::strcmp(argv[1], "--child") == 0) {
        qInstallMessageHandler(quiet);
        QApplication app(argc, argv);
        const QString path = QString::fromLocal8Bit(argv[3]);
        const QString warmUp = QString::fromLocal8Bit(argv[4]);
        return std::strcmp(argv[2], "program") == 0 ? childProgram(path, warmUp)
                                                    : childBare(path, warmUp);
    }

    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    int runs = 3;
    bool large = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--large") == 0)
            large = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    const std::vector<Grid> grids = {
        {200, 500, 4, true}, {1000, 1000, 4, true}, {3000, 3000, 1, large}};

    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    std::printf("3D view %dx%d, %d runs each, alternating, load average %.2f\n", kViewSize.width(),
                kViewSize.height(), runs, load);

    QTemporaryDir dir;
    const QString warmUp = dir.filePath("warm-up.b3d");
    if (!DataSetFile::write(SyntheticField(10, 20).makeDataSet("warm-up", 4, 8, 1), warmUp))
        return 1;
    for (const Grid& g : grids) {
        SyntheticField field(10, 20);
        const QString path = dir.filePath(QString("%1x%2.b3d").arg(g.rows).arg(g.samples));
        if (!DataSetFile::write(field.makeDataSet("bench", g.rows, g.samples, g.sensors), path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::map<QString, std::vector<Measure>> results;
        for (int r = 0; r < runs; ++r) {
            // Alternate which side goes first.
            const QStringList order = !g.bare      ? QStringList{"program"}
                                      : r % 2 == 0 ? QStringList{"program", "bare"}
                                                   : QStringList{"bare", "program"};
            for (const QString& mode : order) {
                Measure m;
                if (!runChild(mode, path, warmUp, m))
                    return 1;
                results[mode].push_back(m);
            }
        }
        auto pick = [&](const QString& mode, double Measure::*field) {
            std::vector<double> v;
            for (const Measure& m : results[mode])
                v.push_back(m.*field);
            return median(v);
        };
        const double values = double(g.rows) * g.samples * g.sensors;
        const double open = pick("program", &Measure::openMs);
        const double fps = pick("program", &Measure::fps);
        const double perValue = pick("program", &Measure::bytesGrown) / values;
        std::printf("\n%d x %d x %d (%.0f values)\n", g.rows, g.samples, g.sensors, values);
        const bool small = g.rows * g.samples <= 200 * 500;
        if (g.bare) {
            const double bareOpen = pick("bare", &Measure::openMs);
            std::printf("  read -> first frame  %8.1f ms    bare %8.1f ms     ratio %5.2f  "
                        "goal <= 1.5%s\n",
                        open, bareOpen, open / bareOpen, small ? " and < 1000 ms" : "");
            std::printf("  turning              %8.1f fps   bare %8.2f fps    ratio %5.2f  "
                        "goal >= 1 (20 fps)\n",
                        fps, pick("bare", &Measure::fps), fps / 20);
            std::printf("  memory               %8.1f B/value  bare %5.1f B/value  ratio %5.2f  "
                        "goal <= 1 (24 B per value)\n",
                        perValue, pick("bare", &Measure::bytesGrown) / values, perValue / 24);
            std::printf("  processor time per turning frame %.1f ms (bare %.1f ms), bare draws "
                        "%d vertices\n",
                        pick("program", &Measure::cpuPerFrameMs),
                        pick("bare", &Measure::cpuPerFrameMs), results["bare"].back().vertices);
        } else {
            std::printf("  read -> first frame  %8.1f ms    (the bare program runs with --large)"
                        "\n",
                        open);
            std::printf("  turning              %8.1f fps   ratio %5.2f  goal >= 1 (20 fps)\n", fps,
                        fps / 20);
            std::printf("  memory               %8.1f B/value  ratio %5.2f  goal <= 1 (24 B per "
                        "value)\n",
                        perValue, perValue / 24);
            std::printf("  processor time per turning frame %.1f ms\n",
                        pick("program", &Measure::cpuPerFrameMs));
        }
        std::printf("  memory of a second field as large, opened after it: %.1f B/value\n",
                    pick("program", &Measure::secondGrown) / values);
        std::printf("  vertices drawn: %d while turning, %d at rest (a frame at rest %.1f ms)\n",
                    results["program"].back().vertices, results["program"].back().restVertices,
                    pick("program", &Measure::restFrameMs));
    }
    return 0;
}
