#pragma once

#include <QImage>

#include <deque>
#include <memory>
#include <vector>

// Continuous Morlet wavelet transform (omega0 = 6) of a short signal history
// with a red-noise significance test at 90 %, drawn as a scalogram with the
// cone of influence and significance contours, plus a plot of the series.
// FFT plans and work buffers are kept between calls: the live display
// analyses the same length every 60 ms.
class WaveletAnalyzer
{
public:
    static constexpr int kScales = 200;
    static constexpr int kSeriesHeight = 150;

    explicit WaveletAnalyzer(int colormapType);
    ~WaveletAnalyzer();
    WaveletAnalyzer(const WaveletAnalyzer&) = delete;
    WaveletAnalyzer& operator=(const WaveletAnalyzer&) = delete;

    // Analyses the history; histories of 3 values or fewer are ignored.
    void update(const std::deque<int>& history, int rangeMin, int rangeMax);

    // Share of the points inside the cone of influence whose power exceeds
    // the significance level; 0 while nothing has been analysed.
    double significantFraction() const;
    const QImage& scalogramImage() const { return m_scalogram; }
    const QImage& seriesImage() const { return m_seriesPlot; }

    // Results of the last analysis.
    int sampleCount() const { return m_n; }
    double scale(int j) const { return m_scales[static_cast<size_t>(j)]; }
    double power(int n, int j) const { return m_power[index(n, j)]; }
    double significanceLevel(int j) const { return m_levels[static_cast<size_t>(j)]; }
    double lag1() const { return m_lag1; }
    int insideCount() const { return m_insideCount; }
    int significantCount() const { return m_significantCount; }
    // Cone of influence half-width at scale index j, in samples.
    double coneOfInfluence(int j) const;

private:
    struct Fft;

    size_t index(int n, int j) const
    {
        return static_cast<size_t>(j) * static_cast<size_t>(m_n) + static_cast<size_t>(n);
    }
    void computeLag1(const std::deque<int>& history, double mean);
    void computeLevels(double variance);
    void plotSeries(const std::deque<int>& history, int rangeMin, int rangeMax);
    void prepareDaughters(int m);
    void transform(const std::deque<int>& history);
    void paintScalogram(double largest);
    void drawContours();

    int m_colormapType;
    int m_n = 0;
    double m_lag1 = 0;
    int m_insideCount = 0;
    int m_significantCount = 0;
    std::vector<double> m_scales;
    std::vector<double> m_levels;
    std::vector<double> m_power; // scale-major: j * N + n
    std::vector<unsigned char> m_significant;
    // Wavelet spectra for the current length: for scale j the non-zero
    // frequency bins start at m_firstBin[j], their factors at m_offset[j].
    int m_daughterN = 0;
    std::vector<int> m_firstBin;
    std::vector<int> m_binCount;
    std::vector<size_t> m_offset;
    std::vector<double> m_daughters;
    std::vector<QRgb> m_colours;
    std::unique_ptr<Fft> m_fft;
    QImage m_scalogram;
    QImage m_seriesPlot;
};
