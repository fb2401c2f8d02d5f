// The walk journal's cost per row must not grow with the walk: row 2000 of
// 1000 samples x 4 sensors against row 10, each made durable, beside the
// baseline of rewriting the whole walk as a dataset file after every row
// (as the journal did before). Also the bytes the journal writes over the
// whole walk against the size of the dataset file the walk becomes.
#include "datasets/DataSetFile.h"
#include "recording/analysis/Walk.h"
#include "recording/analysis/WalkJournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int kSensors = 4;
constexpr int kSamples = 1000;
constexpr int kRows = 2000;
constexpr int kEarly = 10;
// Rows on each side of the rows compared, whose median is taken.
constexpr int kWindow = 5;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

Walk walkOf(const std::vector<std::vector<int>>& rows, int count)
{
    Walk walk;
    walk.name = QStringLiteral("Dataset_1");
    walk.time = QTime(10, 30);
    walk.date = QDate(2024, 5, 17);
    walk.numSensors = kSensors;
    walk.samplesPerRow = kSamples;
    walk.sensorMin = 0;
    walk.sensorMax = 4000;
    walk.parallel = false;
    walk.rows.assign(rows.begin(), rows.begin() + std::ptrdiff_t(count) * kSensors);
    return walk;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(1, 4000);
    std::vector<std::vector<int>> rows(size_t(kRows + kWindow + 1) * kSensors,
                                       std::vector<int>(kSamples));
    for (std::vector<int>& row : rows)
        std::generate(row.begin(), row.end(), [&] { return value(random); });

    QDir().mkpath(dir.filePath(QStringLiteral("journal")));
    QDir().mkpath(dir.filePath(QStringLiteral("rewrite")));
    WalkJournal journal(dir.filePath(QStringLiteral("journal")));
    const QString rewritten = dir.filePath(QStringLiteral("rewrite/walk.b3d"));
    const Walk state = walkOf(rows, 0);
    std::vector<double> journalEarly, journalLate, rewriteEarly, rewriteLate;
    qint64 bytesAtEnd = 0;
    QElapsedTimer timer;
    for (int r = 1; r <= kRows + kWindow; ++r) {
        // The journal, as the recording window hands a finished row over.
        timer.start();
        journal.setState(state);
        const auto first = rows.begin() + std::ptrdiff_t(r - 1) * kSensors;
        journal.appendRow({first, first + kSensors}, false);
        journal.flush();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (r == kRows)
            bytesAtEnd = journal.bytesWritten();
        const bool early = std::abs(r - kEarly) <= kWindow;
        const bool late = std::abs(r - kRows) <= kWindow;
        if (!early && !late)
            continue;
        (early ? journalEarly : journalLate).push_back(ms);
        // The baseline, side by side: the walk so far copied and written
        // whole, as the journal did before.
        timer.start();
        const Walk walk = walkOf(rows, r);
        QString error;
        if (!DataSetFile::write(walk.toDataSet(), rewritten, &error)) {
            std::fprintf(stderr, "baseline not written: %s\n", qPrintable(error));
            return 1;
        }
        (early ? rewriteEarly : rewriteLate).push_back(timer.nsecsElapsed() / 1e6);
    }
    const QString finalFile = dir.filePath(QStringLiteral("final.b3d"));
    if (!DataSetFile::write(walkOf(rows, kRows).toDataSet(), finalFile)) {
        std::fprintf(stderr, "final file not written\n");
        return 1;
    }
    const double finalBytes = double(QFileInfo(finalFile).size());

    const double jEarly = median(journalEarly), jLate = median(journalLate);
    const double bEarly = median(rewriteEarly), bLate = median(rewriteLate);
    std::printf("walk of %d rows x %d samples x %d sensors, medians of %d rows\n", kRows, kSamples,
                kSensors, 2 * kWindow + 1);
    std::printf("journal  row %d: %.3f ms, row %d: %.3f ms\n", kEarly, jEarly, kRows, jLate);
    std::printf("baseline row %d: %.3f ms, row %d: %.3f ms (whole walk rewritten)\n", kEarly,
                bEarly, kRows, bLate);
    std::printf("journal row %d / row %d: %.2f (goal <= 2); baseline: %.1f\n", kRows, kEarly,
                jLate / jEarly, bLate / bEarly);
    std::printf("journal row %d / baseline row %d: %.4f\n", kRows, kRows, jLate / bLate);
    std::printf("journal bytes / final file: %.3f (goal <= 1.2): %lld / %.0f bytes\n",
                double(bytesAtEnd) / finalBytes, static_cast<long long>(bytesAtEnd), finalBytes);
    return 0;
}
