// The default processing chain (despike, destripe) on a field of 1000 rows
// of 1000 samples from 4 sensors, against one pass that only reads and
// writes every value. Both run interleaved in this process; the medians are
// compared. Then smoothing by 0.25 m along rows of 100000 samples 1 mm
// apart, a radius of 750 samples, against direct weighted sums of the same
// Gaussian: the program's cost must not grow with the radius.
#include "datasets/DataSet.h"
#include "survey/processing/ProcessingChain.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Noise, rows at alternating levels, a few buried objects and a spike every
// few hundred samples.
DataSet field(int rows, int samples, int sensors)
{
    DataSet d("bench", {}, {}, rows, samples, 0, 4000, sensors, 0, 0);
    std::mt19937 random(5);
    std::normal_distribution<float> noise(0, 4);
    std::uniform_int_distribution<int> spikeAt(0, 300);
    for (int s = 0; s < sensors; ++s)
        for (int x = 0; x < rows; ++x)
            for (int y = 0; y < samples; ++y) {
                float v = 2000 + (x % 2 ? 30.0f : -30.0f) + noise(random);
                const float dx = float(x % 250 - 125) / 20, dy = float(y % 250 - 125) / 20;
                v += 400 / (1 + dx * dx + dy * dy);
                if (spikeAt(random) == 0)
                    v += 900;
                d.storeValue(s, x, y, v);
            }
    return d;
}

} // namespace

int main()
{
    constexpr int kRows = 1000, kSamples = 1000, kSensors = 4, kRounds = 9;
    const DataSet original = field(kRows, kSamples, kSensors);
    const std::vector<ProcessingStep> chain = ProcessingStep::defaultChain();

    DataSet touched = original;
    std::vector<double> passTimes;
    std::vector<double> chainTimes;
    double sink = 0;
    int despiked = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (auto& sensor : touched.data)
            for (auto& row : sensor)
                for (float& v : row)
                    v = -v;
        passTimes.push_back(timer.nsecsElapsed() / 1e6);
        sink += touched.data[0][round][0];

        DataSet processed = original; // the copy is not timed
        timer.restart();
        const ProcessingChain::Outcome outcome = ProcessingChain::apply(processed, chain);
        chainTimes.push_back(timer.nsecsElapsed() / 1e6);
        if (!outcome.ok)
            return 1;
        despiked = outcome.despiked;
        sink += processed.dataMax;
    }

    const double passMs = median(passTimes);
    const double chainMs = median(chainTimes);
    std::printf("one pass reading and writing every value (%d x %d x %d): %.2f ms (median of %d)\n",
                kRows, kSamples, kSensors, passMs, kRounds);
    std::printf("default chain (despike, destripe; %d spikes replaced): %.2f ms (median of %d)\n",
                despiked, chainMs, kRounds);
    std::printf("ratio chain / pass: %.1f\n", chainMs / passMs);
    std::printf("goal: the chain well under a second (below 500 ms): %s\n",
                chainMs < 500 ? "met" : "NOT met");

    // Long rows: 10 rows of 100000 samples over 100 m by 10 m, smoothed by
    // the program and, as the baseline, by direct weighted sums.
    constexpr int kLongRounds = 3;
    DataSet longRows = field(10, 100000, 1);
    longRows.fieldLength = 100;
    longRows.fieldWidth = 10;
    const double sigma = 0.25 / (longRows.fieldLength / longRows.height);
    const int radius = int(std::ceil(3 * sigma));
    std::vector<double> weights(size_t(radius) + 1);
    for (int k = 0; k <= radius; ++k)
        weights[size_t(k)] = std::exp(-0.5 * (k / sigma) * (k / sigma));
    std::vector<double> directTimes;
    std::vector<double> smoothTimes;
    const std::vector<ProcessingStep> smoothing = ProcessingStep::fromTexts({"smooth 0.25"});
    for (int round = 0; round < kLongRounds; ++round) {
        DataSet direct = longRows;
        QElapsedTimer timer;
        timer.start();
        for (auto& row : direct.data[0]) {
            const std::vector<float> original = row;
            const int n = int(row.size());
            for (int y = 0; y < n; ++y) {
                double sum = 0, total = 0;
                for (int k = std::max(-radius, -y); k <= std::min(radius, n - 1 - y); ++k) {
                    sum += weights[size_t(std::abs(k))] * original[size_t(y + k)];
                    total += weights[size_t(std::abs(k))];
                }
                row[size_t(y)] = float(sum / total);
            }
        }
        directTimes.push_back(timer.nsecsElapsed() / 1e6);
        sink += direct.data[0][0][0];
        DataSet processed = longRows;
        timer.restart();
        if (!ProcessingChain::apply(processed, smoothing).ok)
            return 1;
        smoothTimes.push_back(timer.nsecsElapsed() / 1e6);
        sink += processed.dataMax;
    }
    const double directMs = median(directTimes);
    const double smoothMs = median(smoothTimes);
    std::printf("smooth 0.25 m along 10 rows of 100000 samples (radius %d samples): %.1f ms, "
                "direct weighted sums %.1f ms (medians of %d)\n",
                radius, smoothMs, directMs, kLongRounds);
    std::printf("ratio smooth / direct: %.3f, goal below 0.2: %s\n", smoothMs / directMs,
                smoothMs / directMs < 0.2 ? "met" : "NOT met");
    std::printf("(checksum %g)\n", sink);
    return 0;
}
