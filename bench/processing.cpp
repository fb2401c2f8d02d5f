// The default processing chain (despike, destripe) on a field of 1000 rows
// of 1000 samples from 4 sensors, against one pass that only reads and
// writes every value. Both run interleaved in this process; the medians are
// compared.
#include "datasets/DataSet.h"
#include "survey/processing/ProcessingChain.h"

#include <QElapsedTimer>

#include <algorithm>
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
    std::printf("(checksum %g)\n", sink);
    return 0;
}
