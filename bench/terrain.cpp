// Building the landscape of a 200 x 1000 x 4 dataset (1201 x 1000 vertices):
// refilling the mesh, vertex normals on one and two threads, and compiling the
// surface display list. Each is timed side by side with a plain pass that
// writes the same two arrays once (the memory-bound floor), interleaved in
// the same process, and printed as medians and ratios. Needs an X display
// with OpenGL (run under xvfb-run).
#include "terrain/view3d/Terrain.h"
#include "datasets/SyntheticField.h"
#include "terrain/view3d/GLWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <GL/gl.h>
#include <omp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall time, and the CPU time of the calling thread, which the load of other
// processes on this shared machine does not inflate.
struct Timing
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

void timeMs(Timing& timing, const std::function<void()>& work)
{
    QElapsedTimer timer;
    const double cpuStart = threadCpuMs();
    timer.start();
    work();
    timing.wall.push_back(timer.nsecsElapsed() / 1e6);
    timing.cpu.push_back(threadCpuMs() - cpuStart);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(3, atoi(argv[1])) : 7;

    SyntheticField field(10, 40);
    DataSet dataSet = field.makeDataSet("bench", 200, 1000, 4);
    dataSet.currentSensor = 0;

    GLWindow view(QColor(0, 0, 0));
    view.resize(800, 600);
    view.show();
    if (!view.isValid()) {
        std::fprintf(stderr, "No OpenGL context: run under xvfb-run\n");
        return 1;
    }
    view.makeCurrent();
    view.createTerrain(&dataSet, 1, 1, 0);
    Terrain* terrain = view.terrain();
    const int nx = terrain->columns();
    const int ny = terrain->rows();
    const size_t count = size_t(nx) * ny;
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    std::printf("mesh: %d x %d vertices, %d threads available, load average %.2f\n", nx, ny,
                omp_get_max_threads(), load);

    // The floor: one plain pass writing two float arrays of the mesh's size.
    std::vector<float> heights(count);
    std::vector<float> values(count);
    volatile float sink = 0;
    auto floorPass = [&] {
        const float scale = 1.0f / 4000;
        for (size_t i = 0; i < count; ++i) {
            const float v = float(i & 4095);
            values[i] = v;
            heights[i] = v * scale;
        }
        sink = sink + heights[count / 2];
    };

    dataSet.currentSensor = dataSet.nSensors;
    TerrainMesh allSensors(&dataSet, 1, false);
    allSensors.createData(0);
    dataSet.currentSensor = 0;

    Timing floorT, fillT, fillAllT, normals1T, normals2T, listT;
    for (int r = 0; r < repeats; ++r) {
        timeMs(floorT, floorPass);
        timeMs(fillT, [&] { terrain->fillData(); });
        dataSet.currentSensor = dataSet.nSensors;
        timeMs(fillAllT, [&] { allSensors.fillData(); });
        dataSet.currentSensor = 0;
        omp_set_num_threads(1);
        timeMs(normals1T, [&] { terrain->computeNormals(); });
        omp_set_num_threads(2);
        timeMs(normals2T, [&] { terrain->computeNormals(); });
        timeMs(listT, [&] {
            const int list = terrain->createTerrainList();
            glFinish();
            if (list > 0)
                glDeleteLists(GLuint(list), 1);
        });
    }

    const double floorWall = median(floorT.wall);
    const double floorCpu = median(floorT.cpu);
    const double perVertex = 1e6 / double(count); // ms -> ns per vertex
    std::printf("%-27s %10s %8s %8s %12s %8s\n", "median of runs", "wall ms", "ns/vert", "x floor",
                "thread cpu", "x floor");
    auto row = [&](const char* name, const Timing& t) {
        const double wall = median(t.wall);
        const double cpu = median(t.cpu);
        std::printf("%-27s %10.2f %8.2f %8.2f %12.2f %8.2f\n", name, wall, wall * perVertex,
                    wall / floorWall, cpu, cpu / floorCpu);
    };
    row("floor (write both arrays)", floorT);
    row("fillData, one sensor", fillT);
    row("fillData, all 4 sensors", fillAllT);
    row("normals, 1 thread", normals1T);
    row("normals, 2 threads", normals2T);
    row("surface list compile", listT);
    std::printf("normals speed-up on 2 threads (wall): %.2fx (goal >= 1.7)\n",
                median(normals1T.wall) / median(normals2T.wall));
    std::printf("mesh building (fillData) against the floor: %.2fx wall, %.2fx thread cpu "
                "(goal <= 10)\n",
                median(fillT.wall) / floorWall, median(fillT.cpu) / floorCpu);
    return 0;
}
