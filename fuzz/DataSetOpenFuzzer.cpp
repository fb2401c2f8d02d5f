// Feeds arbitrary bytes through the whole way of a dataset file that is
// opened, short of OpenGL: the controller reads it, the selection shows all
// sensors and then one, with the sensor buttons, the 3D mesh maths, the
// preview and the anomaly map of the 2D view. Whatever the reader accepts must
// fit every one of them.
#include "common/AppDirectory.h"
#include "datasets/DataSetController.h"
#include "terrain/controls/ButtonWidget.h"
#include "terrain/mesh/AnomalyMap.h"
#include "terrain/mesh/PreviewImage.h"
#include "terrain/mesh/TerrainMesh.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Program
{
    Program()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quiet);
        app = std::make_unique<QApplication>(argc, argv);
        check(folder.isValid() && QDir(folder.path()).mkpath("config") &&
              QDir(folder.path()).mkpath("backup"));
        AppDirectory::setOverride(folder.path());
        controller = std::make_unique<DataSetController>(nullptr);
        buttons = std::make_unique<ButtonWidget>(controller.get());
    }

    int argc = 1;
    char name[8] = "fuzzer";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    QTemporaryDir folder;
    std::unique_ptr<DataSetController> controller;
    std::unique_ptr<ButtonWidget> buttons;
};

void showMesh(DataSet& ds, int colormap, bool wireframe, bool trendFilter, float& colorMin,
              float& colorMax)
{
    TerrainMesh mesh(&ds, colormap, wireframe);
    const int status = mesh.createData(1, trendFilter);
    // Every grid the reader accepts is one the mesh takes.
    check(ds.hasValues() ? status == TerrainMesh::Ok : status == TerrainMesh::NoDataSet);
    if (status != TerrainMesh::Ok)
        return;
    mesh.fitToField();
    mesh.applyScaling(1.5f);
    mesh.applyBoundaries(0.95f);
    mesh.getLabels();
    mesh.getBoundingBox();
    mesh.gridGeometry();
    const MeshLevels& levels = mesh.levels();
    for (int level = 0; level < levels.levelCount(); ++level)
        for (int b = 0; b < levels.nodesY(level); ++b)
            for (int a = 0; a < levels.nodesX(level); ++a)
                mesh.nodeVertices(levels.node(level, a, b));
    mesh.intersect(QVector3D(0.1f, 0.1f, 10), QVector3D(-0.1f, -0.1f, -10));
    colorMin = mesh.colorRangeMin();
    colorMax = mesh.colorRangeMax();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Program program;
    const QString path = program.folder.filePath("input.b3d");
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    DataSetController& controller = *program.controller;
    if (!controller.loadDataSet(path))
        return 0;
    DataSet& ds = *controller.dataSetAt(controller.count() - 1);
    check(ds.nSensors <= DataSet::kMaxSensors && ds.height <= DataSet::kMaxSamplesPerRow &&
          ds.width <= DataSet::kMaxRows && qint64(ds.width) * ds.height <= DataSet::kMaxCells);

    // The look of the view varies with the input.
    const int colormap = int(size % 4);
    const bool wireframe = size % 8 >= 4;
    const bool trendFilter = size % 16 >= 8;
    if (ds.nSensors > 1)
        ds.currentSensor = ds.nSensors;
    for (const bool allSensors : {true, false}) {
        if (!allSensors)
            ds.currentSensor = 0;
        program.buttons->showButtons(ds.id);
        check(program.buttons->sensorButtons().size() == size_t(ds.nSensors > 1 ? ds.nSensors : 0));
        float colorMin = ds.sensorMin;
        float colorMax = ds.sensorMax;
        showMesh(ds, colormap, wireframe, trendFilter, colorMin, colorMax);
        const QImage preview =
            PreviewImage::make(ds, colorMin, colorMax, 0.95f, colormap, allSensors);
        check(preview.size() == QSize(std::max(ds.width, 1), std::max(ds.height, 1)));
        AnomalyMap map(&ds, colormap);
        map.buildView(QSize(320, 240));
        map.overlay({12, 10, [](const QString& text) { return 7 * text.size(); }});
        int column = 0, row = 0;
        double across = 0, along = 0;
        map.locate(QPoint(AnomalyMap::kMargin + 3, AnomalyMap::kMargin + 3), column, row, across,
                   along);
    }
    program.buttons->showButtons(-1);
    controller.eraseDataSet(ds.id);
    // What the event loop would free: the buttons just taken down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    check(controller.count() == 0);
    return 0;
}
