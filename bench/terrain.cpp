// Building the landscape of a 200 x 1000 x 4 dataset (1201 x 1000 vertices):
// sampling the dataset and finding the range of every vertex value, and the
// values and normals of the whole mesh at full detail (all nodes of level 0)
// on one and on two threads. Each is timed side by side with a plain pass
// that writes two arrays of the mesh's size once (the memory-bound floor),
// interleaved in the same process, and printed as medians and ratios. The
// speed-up on two threads compares the fastest run of each side: other
// processes on the machine only ever add time, and the least disturbed run
// is the closest to what the threads themselves achieve.
#include "datasets/SyntheticField.h"
#include "terrain/mesh/TerrainMesh.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <omp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double fastest(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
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
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const int repeats = argc > 1 ? std::max(3, atoi(argv[1])) : 11;

    SyntheticField field(10, 40);
    DataSet dataSet = field.makeDataSet("bench", 200, 1000, 4);
    dataSet.currentSensor = 0;
    TerrainMesh mesh(&dataSet, 1, false);
    if (mesh.createData(1, true) != TerrainMesh::Ok || mesh.fitToField() != TerrainMesh::Ok) {
        std::fprintf(stderr, "mesh not built\n");
        return 1;
    }
    const int nx = mesh.columns();
    const int ny = mesh.rows();
    const size_t count = size_t(nx) * ny;
    std::vector<MeshLevels::Node> nodes;
    const MeshLevels& levels = mesh.levels();
    for (int b = 0; b < levels.nodesY(0); ++b)
        for (int a = 0; a < levels.nodesX(0); ++a)
            nodes.push_back(levels.node(0, a, b));
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    std::printf("mesh: %d x %d vertices in %zu nodes, %d threads available, load average %.2f\n",
                nx, ny, nodes.size(), omp_get_max_threads(), load);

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
    // Values and normals of every vertex, node by node, as the view builds
    // the nodes it needs: the nodes are shared among the threads.
    auto fullDetail = [&] {
        size_t vertices = 0;
#pragma omp parallel for schedule(dynamic) reduction(+ : vertices)
        for (int i = 0; i < int(nodes.size()); ++i)
            vertices += mesh.nodeVertices(nodes[size_t(i)]).size();
        sink = sink + float(vertices);
    };

    Timing floorT, buildT, buildAllT, normals1T, normals2T;
    for (int r = 0; r < repeats; ++r) {
        timeMs(floorT, floorPass);
        timeMs(buildT, [&] { mesh.createData(1, true); });
        dataSet.currentSensor = dataSet.nSensors;
        TerrainMesh all(&dataSet, 1, false);
        timeMs(buildAllT, [&] { all.createData(1, true); });
        dataSet.currentSensor = 0;
        omp_set_num_threads(1);
        timeMs(normals1T, fullDetail);
        omp_set_num_threads(2);
        timeMs(normals2T, fullDetail);
    }

    const double floorWall = median(floorT.wall);
    const double floorCpu = median(floorT.cpu);
    const double perVertex = 1e6 / double(count); // ms -> ns per vertex
    std::printf("%-34s %10s %8s %8s %12s %8s\n", "median of runs", "wall ms", "ns/vert", "x floor",
                "thread cpu", "x floor");
    auto row = [&](const char* name, const Timing& t) {
        const double wall = median(t.wall);
        const double cpu = median(t.cpu);
        std::printf("%-34s %10.2f %8.2f %8.2f %12.2f %8.2f\n", name, wall, wall * perVertex,
                    wall / floorWall, cpu, cpu / floorCpu);
    };
    row("floor (write both arrays)", floorT);
    row("build, one sensor", buildT);
    row("build, all 4 sensors", buildAllT);
    row("values and normals, 1 thread", normals1T);
    row("values and normals, 2 threads", normals2T);
    std::printf("normals speed-up on 2 threads (wall, fastest runs): %.2fx (goal >= 1.7; "
                "medians %.2fx)\n",
                fastest(normals1T.wall) / fastest(normals2T.wall),
                median(normals1T.wall) / median(normals2T.wall));
    if (load > 0.5)
        std::printf("the machine was busy (load average %.2f): two threads need both cores "
                    "free\n",
                    load);
    std::printf("mesh building against the floor: %.2fx wall, %.2fx thread cpu (goal <= 10)\n",
                median(buildT.wall) / floorWall, median(buildT.cpu) / floorCpu);
    return 0;
}
