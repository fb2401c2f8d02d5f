// Reading and writing a 1000 x 1000 x 4 dataset file, against reading and
// writing the same bytes with one plain fread/fwrite. Both sides flush the
// file to disk; both read into freshly allocated memory, as a reader must.
// Runs alternate between the two sides and the medians are compared, in
// elapsed time and in the thread's processor time (user and kernel), which a
// busy machine disturbs less: a run that is preempted only looks slower in
// elapsed time.
#include "datasets/DataSetFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

bool plainWrite(const QByteArray& bytes, const char* path)
{
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) == size_t(bytes.size());
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

size_t plainRead(const char* path)
{
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return 0;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    std::unique_ptr<char[]> buffer(new char[size_t(size)]);
    const size_t got = std::fread(buffer.get(), 1, size_t(size), f);
    std::fclose(f);
    return got;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Cost
{
    double wallMs = 0;
    double cpuMs = 0;
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <typename F> Cost measure(F&& f)
{
    QElapsedTimer wall;
    const double cpu0 = threadCpuMs();
    wall.start();
    f();
    return {wall.nsecsElapsed() / 1e6, threadCpuMs() - cpu0};
}

struct Series
{
    std::vector<double> ours, plain, ratio;
    void add(double o, double p)
    {
        ours.push_back(o);
        plain.push_back(p);
        ratio.push_back(o / p);
    }
    void print(const char* what, const char* baseline, const char* clock) const
    {
        std::printf("  %-5s %-7s dataset %6.1f ms, %-20s %6.1f ms, ratio %.2f\n", what, clock,
                    median(ours), baseline, median(plain), median(ratio));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    constexpr int kWidth = 1000, kHeight = 1000, kSensors = 4, kRuns = 21;

    DataSet ds("bench", QTime(12, 0), QDate(2026, 1, 1), kWidth, kHeight, 0, 4000, kSensors, 0, 0);
    std::mt19937 random(1);
    std::uniform_real_distribution<float> value(1500, 2500);
    for (int s = 0; s < kSensors; ++s)
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y)
                ds.storeValue(s, x, y, value(random));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DataSetFile::write(ds, buffer);
    const QByteArray bytes = buffer.data();

    QTemporaryDir dir;
    const QString ours = dir.filePath("ours.b3d");
    const QByteArray plain = QFile::encodeName(dir.filePath("plain.b3d"));

    Series writeWall, writeCpu, readWall, readCpu;
    for (int run = 0; run < kRuns; ++run) {
        bool ok = true;
        // Alternate which side goes first so neither always meets a warm cache.
        const bool oursFirst = run % 2 == 0;
        Cost ow, pw, orr, pr;
        auto doOurWrite = [&] { ow = measure([&] { ok = DataSetFile::write(ds, ours) && ok; }); };
        auto doPlainWrite = [&] { pw = measure([&] { ok = plainWrite(bytes, plain) && ok; }); };
        auto doOurRead = [&] {
            orr = measure(
                [&] { ok = DataSetFile::read(ours).status == DataSetFile::Status::Ok && ok; });
        };
        auto doPlainRead = [&] {
            pr = measure([&] { ok = plainRead(plain) == size_t(bytes.size()) && ok; });
        };
        if (oursFirst) {
            doOurWrite();
            doPlainWrite();
            doOurRead();
            doPlainRead();
        } else {
            doPlainWrite();
            doOurWrite();
            doPlainRead();
            doOurRead();
        }
        if (!ok) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        writeWall.add(ow.wallMs, pw.wallMs);
        writeCpu.add(ow.cpuMs, pw.cpuMs);
        readWall.add(orr.wallMs, pr.wallMs);
        readCpu.add(orr.cpuMs, pr.cpuMs);
    }

    std::printf("dataset file %dx%dx%d, %.1f MB, %d runs, medians:\n", kWidth, kHeight, kSensors,
                bytes.size() / 1e6, kRuns);
    writeWall.print("write", "fwrite+fflush+fsync", "elapsed");
    writeCpu.print("write", "fwrite+fflush+fsync", "cpu");
    readWall.print("read", "fread", "elapsed");
    readCpu.print("read", "fread", "cpu");
    return 0;
}
