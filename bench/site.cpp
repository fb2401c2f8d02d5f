// A site of 50 walks of 40 rows x 200 samples x 4 sensors (20 x 20 m each,
// ten by five, placed by their GPS positions): building its levelled mosaic
// and the site's anomaly list, against reading the 50 files it is made of.
// Both run interleaved in this process; the medians are compared. The goal:
// under a second on two cores, and no more memory than twice the mosaic's
// raster beyond the members.
#include "../tests/survey/site/SiteGround.h"

#include "datasets/DataSetFile.h"
#include "survey/site/Site.h"
#include "survey/site/SiteMosaic.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Resident and peak resident memory in bytes; resets the peak first when
// asked.
long long memory(const char* key)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void resetPeak()
{
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace

void dropDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The dataset reader's trace would time the terminal, not the reading.
    qInstallMessageHandler(dropDebug);
    constexpr int kColumns = 10, kRowsOfMembers = 5, kRounds = 5;
    QTemporaryDir dir;
    SiteGround ground;
    // An object in every member and some under the seams.
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRowsOfMembers; ++j) {
            ground.objects.push_back({QPointF(20 * i + 7, 20 * j + 9), 300.0 + 20 * j, 0.5});
            if ((i + j) % 3 == 0)
                ground.objects.push_back({QPointF(20 * i + 20, 20 * j + 14), 250, 0.5});
        }
    QStringList files;
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRowsOfMembers; ++j) {
            SurveyWalk w = ground.walk(QPointF(20 * i, 20 * j), 0, 1);
            w.rows = 40;
            w.samples = 200;
            w.sensors = 4;
            w.width = 20;
            w.length = 20;
            w.noise = 5;
            w.gpsNoise = 0.3;
            w.seed = unsigned(i * kRowsOfMembers + j + 1);
            const QString path = dir.filePath(QString("m%1-%2.b3d").arg(i).arg(j));
            if (!DataSetFile::write(ground.record(w, 10.0 * ((i + j) % 7) - 30, true), path))
                return 1;
            files << path;
        }

    Site site;
    site.setPath(dir.filePath("bench.b3dsite"));
    if (!site.addMembers(files, nullptr) || !site.openMembers().isEmpty())
        return 1;
    std::vector<double> readTimes, siteTimes, mosaicTimes;
    long long peak = 0, mosaicPeak = 0;
    double readCpu = 0, siteCpu = 0;
    size_t anomalies = 0;
    SiteMosaic mosaic;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        double cpu = cpuSeconds();
        qint64 cells = 0;
        for (const QString& f : files)
            cells += DataSetFile::read(f).dataSet.width;
        readTimes.push_back(t.nsecsElapsed() / 1e9);
        readCpu += cpuSeconds() - cpu;
        if (cells != 40 * files.size())
            return 1;

        // Freed memory of the round before goes back to the system first, so
        // that the peak counts what this round takes.
        malloc_trim(0);
        const long long before = memory("VmRSS:");
        resetPeak();
        t.start();
        cpu = cpuSeconds();
        {
            SiteMosaic built;
            QString error;
            if (!built.build(site, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            mosaicTimes.push_back(t.nsecsElapsed() / 1e9);
            // The first round also sets up GDAL and the projections once
            // for the process: its peak is not the mosaic's.
            if (round > 0)
                mosaicPeak = std::max(mosaicPeak, memory("VmHWM:") - before);
            AnomalyDetector detector;
            anomalies = built.anomalies(detector).size();
            siteTimes.push_back(t.nsecsElapsed() / 1e9);
            siteCpu += cpuSeconds() - cpu;
            if (round == kRounds - 1)
                mosaic = std::move(built);
        }
        if (round > 0)
            peak = std::max(peak, memory("VmHWM:") - before);
    }
    const double raster = double(mosaic.columns()) * mosaic.rows() * sizeof(float);
    const double read = median(readTimes), built = median(siteTimes);
    std::printf("site of %zu members, mosaic %d x %d cells of %.2f m, %zu anomalies\n",
                site.members.size(), mosaic.columns(), mosaic.rows(), mosaic.cell(), anomalies);
    std::printf("reading the %d files: %.3f s (median of %d)\n", int(files.size()), read, kRounds);
    std::printf("mosaic and anomaly list: %.3f s (the mosaic alone %.3f s), ratio %.2f to "
                "reading (goal: under 1 s)\n",
                built, median(mosaicTimes), built / read);
    std::printf("processor time (all threads; the machine may be shared): reading %.3f s, site "
                "%.3f s, ratio %.2f\n",
                readCpu / kRounds, siteCpu / kRounds, siteCpu / readCpu);
    std::printf("memory beyond the members while building the mosaic: %.1f MB peak, %.2f x the "
                "raster\n",
                mosaicPeak / 1e6, mosaicPeak / raster);
    std::printf("memory beyond the members with the anomaly list: %.1f MB peak, %.2f x the mosaic "
                "raster of %.1f MB "
                "(goal: at most 2)\n",
                peak / 1e6, peak / raster, raster / 1e6);
    return 0;
}
