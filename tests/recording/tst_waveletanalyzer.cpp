#include "TestBase.h"
#include "recording/analysis/WaveletAnalyzer.h"
#include "terrain/mesh/Colormap.h"

#include <QTest>

#include <cmath>
#include <complex>
#include <deque>

class TestWaveletAnalyzer : public TestBase
{
    Q_OBJECT

private slots:
    void matchesDirectConvolution();
    void sinePeaksAtItsPeriod();
    void coneOfInfluenceAndCounts();
    void significanceFindsABurstInNoise();
    void shortHistoryIsIgnored();
    void flatSeriesAndEmptyRangeStayFinite();
};

namespace {

// Power of the Morlet transform at sample n and scale s by summing the series
// against the time-domain wavelet.
double directPower(const std::deque<int>& x, int n, double s)
{
    std::complex<double> sum = 0;
    for (size_t k = 0; k < x.size(); ++k) {
        const double eta = (n - static_cast<double>(k)) / s;
        sum += double(x[k]) * std::pow(M_PI, -0.25) * std::exp(std::complex<double>(0, 6 * eta)) *
               std::exp(-eta * eta / 2) / std::sqrt(s);
    }
    return std::norm(sum);
}

std::deque<int> pseudoRandom(int n, unsigned seed)
{
    std::deque<int> out;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        out.push_back(1000 + static_cast<int>((seed >> 16) % 400));
    }
    return out;
}

} // namespace

void TestWaveletAnalyzer::matchesDirectConvolution()
{
    // 64 samples are padded to 256; between scales 4 and 24 neither the
    // Nyquist cut nor the circular wrap touches the wavelet.
    const std::deque<int> x = pseudoRandom(64, 7);
    WaveletAnalyzer analyzer(0);
    analyzer.update(x, 1000, 1400);
    QCOMPARE(analyzer.sampleCount(), 64);
    int checked = 0;
    for (int j = 0; j < WaveletAnalyzer::kScales; j += 7) {
        const double s = analyzer.scale(j);
        if (s < 4 || s > 24)
            continue;
        const double cone = analyzer.coneOfInfluence(j);
        for (int n : {0, 20, 32, 45, 63}) {
            const bool inside = n >= cone && n <= 64 - cone;
            if (!inside) {
                QCOMPARE(analyzer.power(n, j), 0.0);
                continue;
            }
            const double expected = directPower(x, n, s);
            // The time-domain Morlet keeps a trace of a zero-frequency
            // component that the transform leaves out; it shows near 1e-6.
            QVERIFY2(std::abs(analyzer.power(n, j) - expected) <= 1e-4 * expected,
                     qPrintable(QString("n %1 s %2: %3 vs %4")
                                    .arg(n)
                                    .arg(s)
                                    .arg(analyzer.power(n, j))
                                    .arg(expected)));
            ++checked;
        }
    }
    QVERIFY(checked >= 10);
}

void TestWaveletAnalyzer::sinePeaksAtItsPeriod()
{
    for (double period : {8.0, 20.0, 45.0}) {
        std::deque<int> x;
        for (int i = 0; i < 400; ++i)
            x.push_back(static_cast<int>(std::lround(1000 * std::sin(2 * M_PI * i / period))));
        WaveletAnalyzer analyzer(0);
        analyzer.update(x, -1000, 1000);
        // Mean power over the middle of the series, where every scale checked
        // lies inside the cone of influence.
        int best = 0;
        double bestPower = -1;
        for (int j = 0; j < WaveletAnalyzer::kScales; ++j) {
            if (analyzer.coneOfInfluence(j) > 150)
                break;
            double sum = 0;
            for (int n = 150; n <= 250; ++n)
                sum += analyzer.power(n, j);
            if (sum > bestPower) {
                bestPower = sum;
                best = j;
            }
        }
        const double expected = period / 1.033;
        QVERIFY2(std::abs(analyzer.scale(best) / expected - 1) < 0.035,
                 qPrintable(QString("period %1: peak at %2, expected %3")
                                .arg(period)
                                .arg(analyzer.scale(best))
                                .arg(expected)));
    }
}

void TestWaveletAnalyzer::coneOfInfluenceAndCounts()
{
    const std::deque<int> x = pseudoRandom(100, 3);
    WaveletAnalyzer analyzer(1);
    analyzer.update(x, 1000, 1400);
    QCOMPARE(analyzer.scale(0), 1.0);
    QVERIFY(std::abs(analyzer.scale(WaveletAnalyzer::kScales - 1) - 100.0) < 1e-9);
    int inside = 0;
    for (int j = 0; j < WaveletAnalyzer::kScales; ++j) {
        const double c = std::sqrt(2.0) * analyzer.scale(j);
        QCOMPARE(analyzer.coneOfInfluence(j), c);
        for (int n = 0; n < 100; ++n) {
            if (n >= c && n <= 100 - c) {
                ++inside;
                QVERIFY(analyzer.power(n, j) > 0);
            } else {
                QCOMPARE(analyzer.power(n, j), 0.0);
            }
        }
    }
    QCOMPARE(analyzer.insideCount(), inside);
    QVERIFY(analyzer.significantFraction() >= 0 && analyzer.significantFraction() <= 1);
    QCOMPARE(analyzer.scalogramImage().size(), QSize(100, 200));
    QCOMPARE(analyzer.seriesImage().size(), QSize(100, 150));
    // Outside the cone the power is 0, which is the low end of the ramp; the
    // cone curve itself is grey.
    QCOMPARE(analyzer.scalogramImage().pixel(99, 0), colormapRgb(0, 0, 1, 1));
    const int j = 120;
    QCOMPARE(analyzer.scalogramImage().pixel(int(analyzer.coneOfInfluence(j)), j),
             qRgb(128, 128, 128));
}

void TestWaveletAnalyzer::significanceFindsABurstInNoise()
{
    // Noise with a strong oscillation in the middle: the oscillation is
    // significant against red noise, the quiet stretch far from it is not.
    std::deque<int> x = pseudoRandom(256, 11);
    for (int i = 100; i < 160; ++i)
        x[size_t(i)] += static_cast<int>(std::lround(3000 * std::sin(2 * M_PI * i / 10.0)));
    WaveletAnalyzer analyzer(0);
    analyzer.update(x, 0, 5000);
    QVERIFY(analyzer.lag1() > -1 && analyzer.lag1() < 1);
    int j10 = 0;
    while (analyzer.scale(j10) < 10 / 1.033)
        ++j10;
    QVERIFY(analyzer.power(130, j10) > analyzer.significanceLevel(j10));
    QVERIFY(analyzer.power(30, j10) < analyzer.significanceLevel(j10));
    QVERIFY(analyzer.significantCount() > 0);
    QVERIFY(analyzer.significantFraction() < 0.5);
    // Contours: somewhere along the burst edge the scalogram turns black.
    bool black = false;
    for (int n = 80; n < 180 && !black; ++n)
        black = analyzer.scalogramImage().pixel(n, j10) == qRgb(0, 0, 0);
    QVERIFY(black);
}

void TestWaveletAnalyzer::shortHistoryIsIgnored()
{
    WaveletAnalyzer analyzer(0);
    QCOMPARE(analyzer.significantFraction(), 0.0);
    analyzer.update({5, 6, 7}, 0, 10);
    QCOMPARE(analyzer.sampleCount(), 0);
    QVERIFY(analyzer.scalogramImage().isNull());
    analyzer.update({5, 6, 7, 8}, 0, 10);
    QCOMPARE(analyzer.sampleCount(), 4);
    QVERIFY(analyzer.insideCount() > 0);
}

void TestWaveletAnalyzer::flatSeriesAndEmptyRangeStayFinite()
{
    WaveletAnalyzer analyzer(2);
    analyzer.update(std::deque<int>(50, 700), 700, 700);
    QCOMPARE(analyzer.lag1(), 0.0);
    QVERIFY(std::isfinite(analyzer.significantFraction()));
    // An empty value range draws the series on the bottom line.
    QCOMPARE(analyzer.seriesImage().pixel(25, WaveletAnalyzer::kSeriesHeight - 1), qRgb(255, 0, 0));
    for (int j = 0; j < WaveletAnalyzer::kScales; ++j)
        QVERIFY(std::isfinite(analyzer.significanceLevel(j)));
}

QTEST_GUILESS_MAIN(TestWaveletAnalyzer)
#include "tst_waveletanalyzer.moc"
