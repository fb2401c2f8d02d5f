#pragma once

#include "common/AppDirectory.h"
#include "datasets/DataSet.h"
#include "datasets/DataSetController.h"
#include "datasets/DataSetFile.h"
#include "datasets/SyntheticField.h"

#include "shell/MainWidget.h"

#include <QImage>
#include <QSet>
#include <QString>
#include <QTest>

// Datasets for the shell tests: synthetic fields written to files or added
// straight to a controller.
namespace ShellFixtures {

inline DataSet sampleDataSet(const QString& name, int nSensors = 4, int rows = 12, int samples = 40)
{
    SyntheticField field;
    return field.makeDataSet(name, rows, samples, nSensors);
}

inline QString writeSample(const QString& path, const QString& name, int nSensors = 4,
                           int rows = 12)
{
    const DataSet dataSet = sampleDataSet(name, nSensors, rows);
    return DataSetFile::write(dataSet, path) ? path : QString();
}

// Writes a dataset to the backup folder under the name the program gives
// its backups; returns the path, or an empty string on failure.
inline QString writeBackup(const DataSet& dataSet)
{
    const QString path = AppDirectory::backupDir() + DataSetController::backupKey(dataSet) + ".b3d";
    return DataSetFile::write(dataSet, path) ? path : QString();
}

// Adds a dataset to the controller the way the file reader does.
inline DataSet* addToController(DataSetController& controller, const DataSet& source, bool saved)
{
    DataSet* work = controller.createDataSet(source.name, source.time, source.date, source.width,
                                             source.height, source.sensorMin, source.sensorMax,
                                             source.nSensors, source.probeType);
    const int id = work->id;
    *work = source;
    work->id = id;
    work->saved = saved;
    controller.addWorkDataSet(false);
    return controller.dataSetById(id);
}

// Waits until the widget has read what it was asked to open and shows the
// terrain of the selected dataset, which it builds on another thread.
inline bool waitForTerrain(const MainWidget& widget, int timeoutMs = 60000)
{
    return QTest::qWaitFor([&widget] { return !widget.isLoading(); }, timeoutMs);
}

inline int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace ShellFixtures
