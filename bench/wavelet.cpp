// Cost of one wavelet analysis of the live display's long history (400
// samples, 200 scales) against the bare FFT work it cannot avoid: one forward
// and 200 backward complex transforms of length 1024. Both run interleaved in
// this process; the medians are compared.
#include "recording/analysis/WaveletAnalyzer.h"

#include <QElapsedTimer>

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <vector>

namespace {

// Sorts a copy and returns the upper of the two middle values when the count is even, so with 60
// rounds it is the element at index 30.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main()
{
    constexpr int kLength = 1024;
    constexpr int kRounds = 60;

    std::deque<int> history;
    // A fixed linear congruential seed makes the history the same on every run: a sine of
    // amplitude 800 around 9000 plus noise of 0 to 299, so every sample lies between 8200 and
    // 10099, inside the 8000 to 11000 range given to update.
    unsigned seed = 1;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        history.push_back(9000 + static_cast<int>(800 * std::sin(i * 0.3)) +
                          static_cast<int>((seed >> 16) % 300));
    }

    auto* in = fftw_alloc_complex(kLength);
    auto* spectrum = fftw_alloc_complex(kLength);
    auto* work = fftw_alloc_complex(kLength);
    auto* out = fftw_alloc_complex(kLength);
    // FFTW_ESTIMATE plans without trial runs, so the planner leaves the arrays untouched and the
    // input can be filled after planning.
    fftw_plan forward = fftw_plan_dft_1d(kLength, in, spectrum, FFTW_FORWARD, FFTW_ESTIMATE);
    fftw_plan backward = fftw_plan_dft_1d(kLength, work, out, FFTW_BACKWARD, FFTW_ESTIMATE);
    // The 400 samples are zero-padded to the transform length of 1024.
    for (int k = 0; k < kLength; ++k) {
        in[k][0] = k < 400 ? history[static_cast<size_t>(k)] : 0.0;
        in[k][1] = 0;
    }

    WaveletAnalyzer analyzer(0);
    // This first call sits outside the timing, so the rounds measure steady-state work only.
    analyzer.update(history, 8000, 11000); // warm-up: plans and buffers

    std::vector<double> fftTimes;
    std::vector<double> updateTimes;
    double sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        fftw_execute(forward);
        // Each scale scales the real part by j + 1, so every backward transform gets input of its
        // own, as the analyzer's per-scale multiply would.
        for (int j = 0; j < WaveletAnalyzer::kScales; ++j) {
            for (int k = 0; k < kLength; ++k) {
                work[k][0] = spectrum[k][0] * (j + 1);
                work[k][1] = spectrum[k][1];
            }
            fftw_execute(backward);
            // Adding one output per scale into the sink keeps the transforms' results in use; j
            // stays below 200, well inside the 1024 outputs.
            sink += out[j][0];
        }
        fftTimes.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        analyzer.update(history, 8000, 11000);
        updateTimes.push_back(timer.nsecsElapsed() / 1e6);
        sink += analyzer.significantFraction();
    }

    const double fftMs = median(fftTimes);
    const double updateMs = median(updateTimes);
    std::printf("bare FFT work (1 forward + 200 backward, length 1024): %.3f ms (median of %d)\n",
                fftMs, kRounds);
    std::printf("WaveletAnalyzer::update, 400 samples, 200 scales:      %.3f ms (median of %d)\n",
                updateMs, kRounds);
    std::printf("ratio update / bare FFT work: %.2f (goal: at most 3)\n", updateMs / fftMs);
    // Percentage of a 60 ms display refresh taken by one update, for example 3 ms gives 5.0 %.
    std::printf("share of the 60 ms display refresh: %.1f %%\n", 100.0 * updateMs / 60.0);
    // Printing the checksum gives both timed loops a visible result.
    std::printf("(checksum %g)\n", sink);

    fftw_destroy_plan(forward);
    fftw_destroy_plan(backward);
    fftw_free(in);
    fftw_free(spectrum);
    fftw_free(work);
    fftw_free(out);
    return 0;
}
