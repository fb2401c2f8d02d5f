/*
 * Computes a continuous Morlet wavelet transform of an integer history by FFT convolution and
 * tests each time/scale cell against a red-noise significance level, then renders the result as
 * images. update runs the steps in a fixed order: mean and lag-1 autocorrelation, the series plot,
 * log-spaced scales, per-scale significance levels, the transform, and finally the scalogram and
 * its contours. The order matters because prepareDaughters needs m_scales, transform needs
 * m_levels, and the painting steps read m_power and m_significant. FFT plans and buffers live in
 * an Fft object and are rebuilt only when the padded length changes. The per-scale wavelet spectra
 * are cached in m_daughters and are rebuilt only when the series length or the padded length
 * changes.
 */
#include "recording/analysis/WaveletAnalyzer.h"

#include "common/FftPlanner.h"
#include "terrain/mesh/Colormap.h"

#include <QPainter>

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Morlet centre frequency; prepareDaughters centres each daughter spectrum where s * omega equals
// this value.
constexpr double kOmega0 = 6.0;
// Fourier period of a Morlet scale for omega0 = 6.
constexpr double kFourierFactor = 1.0330436477492537;
// Chi-square with two degrees of freedom at 90 %, halved.
constexpr double kChi2Half = 4.605 / 2.0;
// exp(-x) for x above this no longer changes a double sum.
constexpr double kExpCutoff = 700.0;

} // namespace

// Plans and buffers for one transform length.
struct WaveletAnalyzer::Fft
{
    // Allocates four buffers of m complex values with fftw_malloc. Both plans are made while
    // FftPlanner::lock is held, since FFTW's planner must not run on two threads at once.
    explicit Fft(int length) : m(length)
    {
        const size_t bytes = sizeof(fftw_complex) * static_cast<size_t>(m);
        in = static_cast<fftw_complex*>(fftw_malloc(bytes));
        spectrum = static_cast<fftw_complex*>(fftw_malloc(bytes));
        work = static_cast<fftw_complex*>(fftw_malloc(bytes));
        out = static_cast<fftw_complex*>(fftw_malloc(bytes));
        const auto planning = FftPlanner::lock();
        forward = fftw_plan_dft_1d(m, in, spectrum, FFTW_FORWARD, FFTW_ESTIMATE);
        // FFTW_PRESERVE_INPUT keeps work intact after each inverse transform, so transform only
        // has to clear the bins it filled for the previous scale.
        backward =
            fftw_plan_dft_1d(m, work, out, FFTW_BACKWARD, FFTW_ESTIMATE | FFTW_PRESERVE_INPUT);
    }
    // Plans are destroyed under the same planner lock and before their buffers are freed.
    ~Fft()
    {
        {
            const auto planning = FftPlanner::lock();
            fftw_destroy_plan(forward);
            fftw_destroy_plan(backward);
        }
        fftw_free(in);
        fftw_free(spectrum);
        fftw_free(work);
        fftw_free(out);
    }
    // A copy would free the same FFTW buffers and plans twice.
    Fft(const Fft&) = delete;
    Fft& operator=(const Fft&) = delete;

    int m;
    fftw_complex* in;
    fftw_complex* spectrum;
    fftw_complex* work;
    fftw_complex* out;
    fftw_plan forward;
    fftw_plan backward;
};

WaveletAnalyzer::WaveletAnalyzer(int colormapType) : m_colormapType(colormapType) {}

WaveletAnalyzer::~WaveletAnalyzer() = default;

double WaveletAnalyzer::significantFraction() const
{
    // Guards the division before any analysis, or when every scale's cone covers the whole series.
    if (m_insideCount == 0)
        return 0.0;
    return static_cast<double>(m_significantCount) / m_insideCount;
}

double WaveletAnalyzer::coneOfInfluence(int j) const
{
    // Half-width grows linearly with scale; for example, scale 4 gives about 5.66 samples.
    return std::sqrt(2.0) * scale(j);
}

void WaveletAnalyzer::update(const std::deque<int>& history, int rangeMin, int rangeMax)
{
    const int n = static_cast<int>(history.size());
    // Too-short histories leave every earlier result and image untouched.
    if (n <= 3)
        return;
    m_n = n;

    double mean = 0;
    for (int v : history)
        mean += v;
    mean /= n;
    computeLag1(history, mean);
    plotSeries(history, rangeMin, rangeMax);

    m_scales.resize(kScales);
    // Scales run log-spaced from 1 at j = 0 up to n at the last index. For n = 256 there are 8
    // octaves, so scale j is 2^(8j/199), and the last scale is 256.
    const double octaves = std::log2(static_cast<double>(n));
    for (int j = 0; j < kScales; ++j)
        m_scales[static_cast<size_t>(j)] = std::pow(2.0, j * octaves / (kScales - 1));

    double variance = 0;
    for (int v : history)
        variance += (v - mean) * (v - mean);
    // Population variance, divided by n rather than n - 1.
    computeLevels(variance / n);

    transform(history);
    // Cells outside the cone stay 0, so they never raise the maximum.
    double largest = 0;
    for (double p : m_power)
        largest = std::max(largest, p);
    paintScalogram(largest);
    drawContours();
}

// Ratio of the lag-1 cross sum (n - 1 products) to the total squared deviation (n terms). For
// example, 1,3,1,3 has mean 2 and deviations -1,1,-1,1, giving -3 / 4 = -0.75.
void WaveletAnalyzer::computeLag1(const std::deque<int>& history, double mean)
{
    double num = 0;
    double den = 0;
    for (size_t k = 0; k < history.size(); ++k) {
        const double d = history[k] - mean;
        den += d * d;
        if (k + 1 < history.size())
            num += d * (history[k + 1] - mean);
    }
    // A constant series has no autocorrelation to speak of.
    m_lag1 = den > 0 ? num / den : 0.0;
}

void WaveletAnalyzer::computeLevels(double variance)
{
    m_levels.resize(kScales);
    // Evaluates the normalised red-noise spectrum (1 - r²) / (1 + r² - 2r cos 2πf) at each scale's
    // Fourier frequency and scales it by the variance and half the chi-square value. With r = 0
    // the level is variance × 2.3025 at every scale.
    const double r2 = m_lag1 * m_lag1;
    for (int j = 0; j < kScales; ++j) {
        const double f = 1.0 / (kFourierFactor * m_scales[static_cast<size_t>(j)]);
        const double redNoise = (1.0 - r2) / (1.0 + r2 - 2.0 * m_lag1 * std::cos(2.0 * M_PI * f));
        m_levels[static_cast<size_t>(j)] = variance * redNoise * kChi2Half;
    }
}

void WaveletAnalyzer::plotSeries(const std::deque<int>& history, int rangeMin, int rangeMax)
{
    // The image is reallocated only when the length changes; otherwise it is reused and cleared.
    if (m_seriesPlot.size() != QSize(m_n, kSeriesHeight))
        m_seriesPlot = QImage(m_n, kSeriesHeight, QImage::Format_RGB32);
    m_seriesPlot.fill(Qt::white);
    const double span = static_cast<double>(rangeMax) - rangeMin;
    // Without a value range every sample sits on the bottom line.
    auto y = [&](int v) {
        const double fraction = span != 0 ? (v - rangeMin) / span : 0.0;
        // Maps rangeMin to the bottom row (kSeriesHeight - 1) and rangeMax to row 0; for example,
        // a fraction of 0 gives 150 - 1 = 149.
        return static_cast<int>(kSeriesHeight - (1.0 + fraction * (kSeriesHeight - 1)));
    };
    QPainter painter(&m_seriesPlot);
    painter.setPen(Qt::red);
    for (int i = 1; i < m_n; ++i)
        painter.drawLine(i - 1, y(history[static_cast<size_t>(i - 1)]), i,
                         y(history[static_cast<size_t>(i)]));
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, m_n, 0);
}

void WaveletAnalyzer::prepareDaughters(int m)
{
    // The wavelet spectra depend only on the series length (through the
    // scales and the padded length), which stays put once the history is full.
    if (m_daughterN == m_n && !m_offset.empty() && m_fft && m_fft->m == m)
        return;
    m_daughterN = m_n;
    m_firstBin.assign(kScales, 0);
    m_binCount.assign(kScales, 0);
    m_offset.assign(kScales, 0);
    m_daughters.clear();
    // Each daughter samples exp(-(s ω - ω0)² / 2) at positive bins 1..m/2 only, so bin 0 and the
    // negative frequencies stay zero. The factor includes 1/m because FFTW's backward transform is
    // unnormalised.
    const double piQuarter = std::pow(M_PI, -0.25);
    const double omegaStep = 2.0 * M_PI / m;
    for (int j = 0; j < kScales; ++j) {
        const double s = m_scales[static_cast<size_t>(j)];
        const double factor = piQuarter * std::sqrt(2.0 * M_PI * s) / m;
        m_offset[static_cast<size_t>(j)] = m_daughters.size();
        int first = 0;
        for (int k = 1; k <= m / 2; ++k) {
            const double a = s * omegaStep * k - kOmega0;
            const double e = 0.5 * a * a;
            if (e > kExpCutoff) {
                if (a > 0)
                    break; // the wavelet has died out for all higher frequencies
                // Bins below the peak whose exponent is still past the cutoff are skipped, not
                // stored.
                continue;
            }
            // k starts at 1, so 0 marks that no bin has been kept yet. If none survive, first
            // stays 0 and the count is 0.
            if (first == 0)
                first = k;
            m_daughters.push_back(std::exp(-e) * factor);
        }
        m_firstBin[static_cast<size_t>(j)] = first;
        m_binCount[static_cast<size_t>(j)] =
            static_cast<int>(m_daughters.size() - m_offset[static_cast<size_t>(j)]);
    }
}

void WaveletAnalyzer::transform(const std::deque<int>& history)
{
    // p is the largest power of two not above n, so m = 4p exceeds 2n. For example, n = 300 gives
    // p = 256 and m = 1024.
    int p = 1;
    while (p * 2 <= m_n)
        p *= 2;
    const int m = 4 * p;
    if (!m_fft || m_fft->m != m) {
        m_fft = std::make_unique<Fft>(m);
        m_offset.clear();
    }
    Fft& fft = *m_fft;
    prepareDaughters(m);

    // Zero padding: only the real parts of the first n entries carry data.
    std::memset(fft.in, 0, sizeof(fftw_complex) * static_cast<size_t>(m));
    for (int k = 0; k < m_n; ++k)
        fft.in[k][0] = history[static_cast<size_t>(k)];
    fftw_execute(fft.forward);

    const size_t cells = static_cast<size_t>(m_n) * kScales;
    m_power.resize(cells);
    std::fill(m_power.begin(), m_power.end(), 0.0);
    m_significant.resize(cells);
    std::fill(m_significant.begin(), m_significant.end(), 0);
    m_insideCount = 0;
    m_significantCount = 0;
    // work is cleared in full once. After that, each scale only re-zeroes the previous scale's
    // bins before writing its own.
    std::memset(fft.work, 0, sizeof(fftw_complex) * static_cast<size_t>(m));
    int lastFirst = 0;
    int lastCount = 0;
    for (int j = 0; j < kScales; ++j) {
        for (int k = lastFirst; k < lastFirst + lastCount; ++k) {
            fft.work[k][0] = 0;
            fft.work[k][1] = 0;
        }
        const int first = m_firstBin[static_cast<size_t>(j)];
        const int count = m_binCount[static_cast<size_t>(j)];
        const double* d = m_daughters.data() + m_offset[static_cast<size_t>(j)];
        for (int i = 0; i < count; ++i) {
            fft.work[first + i][0] = fft.spectrum[first + i][0] * d[i];
            fft.work[first + i][1] = fft.spectrum[first + i][1] * d[i];
        }
        lastFirst = first;
        lastCount = count;
        // The inverse transform yields the wavelet coefficients; only the first m_n outputs are
        // read.
        fftw_execute(fft.backward);

        const double cone = coneOfInfluence(j);
        // Only samples at least a cone's width from both ends are kept. With m_n = 300 and a cone
        // of 5.66, this gives 6..294. Once the cone exceeds half the length, from > to, so the row
        // stays empty and adds nothing to m_insideCount.
        const int from = std::max(0, static_cast<int>(std::ceil(cone)));
        const int to = std::min(m_n - 1, static_cast<int>(std::floor(m_n - cone)));
        const double level = m_levels[static_cast<size_t>(j)];
        // Row j of the scale-major arrays.
        double* power = m_power.data() + index(0, j);
        unsigned char* significant = m_significant.data() + index(0, j);
        for (int n = from; n <= to; ++n) {
            const double pw = fft.out[n][0] * fft.out[n][0] + fft.out[n][1] * fft.out[n][1];
            power[n] = pw;
            if (pw > level) {
                significant[n] = 1;
                ++m_significantCount;
            }
        }
        m_insideCount += std::max(0, to - from + 1);
    }
}

void WaveletAnalyzer::paintScalogram(double largest)
{
    if (m_scalogram.size() != QSize(m_n, kScales))
        m_scalogram = QImage(m_n, kScales, QImage::Format_RGB32);
    // ln(power + 1) is mapped onto the ramp through a table finer than any
    // ramp's own steps.
    constexpr int kSteps = 2048;
    // The colour table spans 0..ln(largest + 1) in kSteps + 1 entries. Each cell's ln(1 + power)
    // is rounded to the nearest step and clamped to the last entry. When largest is 0, toStep is 0
    // and every cell takes entry 0.
    const float top = static_cast<float>(std::log(largest + 1.0));
    m_colours.resize(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i)
        m_colours[static_cast<size_t>(i)] =
            colormapRgb(top * static_cast<float>(i) / kSteps, 0.f, top, m_colormapType);
    const float toStep = top > 0 ? kSteps / top : 0.f;
    for (int j = 0; j < kScales; ++j) {
        auto* line = reinterpret_cast<QRgb*>(m_scalogram.scanLine(j));
        const double* power = m_power.data() + index(0, j);
        for (int n = 0; n < m_n; ++n) {
            const float v = std::log(1.f + static_cast<float>(power[n]));
            line[n] = m_colours[static_cast<size_t>(std::min(v * toStep + 0.5f, float(kSteps)))];
        }
    }
    // Grey cone edges join the cone positions of adjacent rows: the left edge at x = cone, the
    // right edge at n - cone.
    QPainter painter(&m_scalogram);
    painter.setPen(QColor(128, 128, 128));
    for (int j = 1; j < kScales; ++j) {
        const double c0 = coneOfInfluence(j - 1);
        const double c1 = coneOfInfluence(j);
        painter.drawLine(static_cast<int>(c0), j - 1, static_cast<int>(c1), j);
        painter.drawLine(static_cast<int>(m_n - c0), j - 1, static_cast<int>(m_n - c1), j);
    }
}

void WaveletAnalyzer::drawContours()
{
    // Must run after paintScalogram, since it overwrites its pixels. A significant cell is
    // blackened when a neighbouring row or column is not significant. Cells on the first or last
    // row, or on the first or last column, are judged only in the other direction.
    auto significant = [this](int n, int j) { return m_significant[index(n, j)] != 0; };
    const QRgb black = qRgb(0, 0, 0);
    for (int j = 0; j < kScales; ++j) {
        auto* line = reinterpret_cast<QRgb*>(m_scalogram.scanLine(j));
        for (int n = 0; n < m_n; ++n) {
            if (!significant(n, j))
                continue;
            const bool edgeInScale =
                j > 0 && j < kScales - 1 && (!significant(n, j - 1) || !significant(n, j + 1));
            const bool edgeInTime =
                n > 0 && n < m_n - 1 && (!significant(n - 1, j) || !significant(n + 1, j));
            if (edgeInScale || edgeInTime)
                line[n] = black;
        }
    }
}
