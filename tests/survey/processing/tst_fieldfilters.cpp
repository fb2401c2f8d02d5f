/*
 * Qt Test suite for the field filters, the processing chain that runs them as a list of parsed
 * steps, the Gaussian line smoother, and the text form of processing steps. The helpers in the
 * anonymous namespace compute reference values from the raw cells: means, medians, directly summed
 * Gaussian means, the object's height over its row, per-row ground levels and the spread of steps
 * between samples. Most tests copy a DataSet, process the copy and judge it against the untouched
 * original. Growth factors are written along by across: "interpolate 2x3" multiplies samples per
 * row (height) by 2 and rows (width) by 3.
 */
#include "SurveyField.h"
#include "TestBase.h"
#include "survey/processing/FieldFilters.h"
#include "survey/processing/GaussianSmoother.h"
#include "survey/processing/ProcessingChain.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numeric>
#include <thread>

namespace {

// Arithmetic mean. The 0.0 seed keeps the sum in double precision.
double mean(const std::vector<double>& v)
{
    return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

// Takes the vector by value because nth_element reorders it. For an even count it returns the
// upper of the two middle values, not their mean: {4, 1, 3, 2} gives element 2 of the sorted
// order, 3.
double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Gaussian weights for offsets 0 to radius.
std::vector<double> gaussianWeights(double sigma, int radius)
{
    // Holds radius + 1 unnormalised weights with w[0] = 1. For example, sigma 40 at k = 40 gives
    // exp(-0.5), about 0.607. Whoever sums with them divides by the weights actually used.
    std::vector<double> w(size_t(radius) + 1);
    for (int k = 0; k <= radius; ++k)
        w[size_t(k)] = std::exp(-0.5 * (k / sigma) * (k / sigma));
    return w;
}

// A line of n values with waves, steps and a spike, around 1000.
std::vector<float> roughLine(int n, int seed)
{
    // Adds four parts around 1000: a slow sine of height 80, a sawtooth (i*7 + seed) % 13 from 0
    // to 12, a step of 25 after the first third, and a spike of 400 at the centre. The seed shifts
    // both the sine phase and the sawtooth.
    std::vector<float> line(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        line[size_t(i)] = float(1000 + 80 * std::sin(i * 0.037 + seed) + (i * 7 + seed) % 13 +
                                (i > n / 3 ? 25 : 0) + (i == n / 2 ? 400 : 0));
    return line;
}

// The weighted mean of the values within the radius that the line has,
// summed directly.
std::vector<double> directSums(const std::vector<float>& line, const std::vector<double>& w)
{
    // The reference for GaussianSmoother. Near the ends the window is cut at the line's bounds,
    // and the sum is divided by the weights that remain. At i = 0 with radius 2, only w[0..2] over
    // line[0..2] count, divided by w0 + w1 + w2.
    const int n = int(line.size());
    const int radius = int(w.size()) - 1;
    std::vector<double> out(line.size());
    for (int i = 0; i < n; ++i) {
        double sum = 0, weights = 0;
        for (int j = std::max(0, i - radius); j <= std::min(n - 1, i + radius); ++j) {
            sum += w[size_t(std::abs(i - j))] * line[size_t(j)];
            weights += w[size_t(std::abs(i - j))];
        }
        out[size_t(i)] = sum / weights;
    }
    return out;
}

// Loops over expected's length, so smoothed must be at least as long. Each float is widened to
// double before the difference is taken.
double largestDifference(const std::vector<float>& smoothed, const std::vector<double>& expected)
{
    double largest = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        largest = std::max(largest, std::abs(smoothed[i] - expected[i]));
    return largest;
}

// Where old cell centre c lies in a grid resampled by factor.
double mapped(double c, int factor)
{
    // Maps a cell centre through resampling. The old centre lies at c + 0.5 in old cell units, so
    // it sits at (c + 0.5) * factor in new units, and subtracting 0.5 gives a new index. For
    // example, c = 3 and factor 2 give 6.5, halfway between new cells 6 and 7.
    return (c + 0.5) * factor - 0.5;
}

// Height of the object over the ground of its own row: the highest value
// next to its centre less the mean of that row beyond the object.
double strength(const DataSet& d, int sensor, int along, int across, double objectSamples)
{
    // Rows (x) grow by the across factor and samples (y) by the along factor. The peak is searched
    // over whole cells within one cell of the mapped centre: xc = 6.5 scans x = 6..7, and xc = 5
    // scans x = 4..6.
    const double xc = mapped(SurveyField::kObjectRow, across);
    const double yc = mapped(SurveyField::kObjectSample, along);
    double peak = -std::numeric_limits<double>::infinity();
    int peakRow = 0;
    for (int x = int(std::ceil(xc - 1)); x <= int(xc + 1); ++x)
        for (int y = int(std::ceil(yc - 1)); y <= int(yc + 1); ++y)
            if (d.getValue(x, y, sensor) > peak) {
                peak = d.getValue(x, y, sensor);
                peakRow = x;
            }
    // Ground is taken only from the peak's row, and only from samples farther than 3.5 object
    // widths from the centre. Those widths are scaled by along, because interpolation multiplies
    // the sample count.
    std::vector<double> ground;
    for (int y = 0; y < d.height; ++y)
        if (std::abs(y - yc) > 3.5 * objectSamples * along)
            ground.push_back(d.getValue(peakRow, y, sensor));
    return peak - mean(ground);
}

// Mean of each row over the samples beyond the object and the spikes.
std::vector<double> groundLevels(const DataSet& d, int sensor)
{
    // Gives one level per row. Samples within 14 of the object and the known spike cells are left
    // out, so the spread of these levels shows stripes, meaning offsets between rows.
    const std::vector<QPoint> spikes = SurveyField::spikes();
    std::vector<double> levels;
    for (int x = 0; x < d.width; ++x) {
        std::vector<double> row;
        for (int y = 0; y < d.height; ++y)
            if (std::abs(y - SurveyField::kObjectSample) > 14 &&
                std::find(spikes.begin(), spikes.end(), QPoint(x, y)) == spikes.end())
                row.push_back(d.getValue(x, y, sensor));
        levels.push_back(mean(row));
    }
    return levels;
}

double spread(const std::vector<double>& v)
{
    // The distance between the largest and smallest entry.
    const auto [low, high] = std::minmax_element(v.begin(), v.end());
    return *high - *low;
}

// Standard deviation of the steps between neighbours along the rows beyond the object.
double roughness(const DataSet& d, int sensor)
{
    // Population standard deviation (divided by count, not count - 1) of the first differences
    // along each row. A step is skipped when its later sample lies within 14 of the object, so the
    // object's slopes don't count as noise.
    std::vector<double> steps;
    for (int x = 0; x < d.width; ++x)
        for (int y = 1; y < d.height; ++y)
            if (std::abs(y - SurveyField::kObjectSample) > 14)
                steps.push_back(d.getValue(x, y, sensor) - d.getValue(x, y - 1, sensor));
    const double m = mean(steps);
    double squares = 0;
    for (const double s : steps)
        squares += (s - m) * (s - m);
    return std::sqrt(squares / double(steps.size()));
}

// Parses every text in order. A text that fails to parse ends the whole test run through qFatal
// with the parser's message, so a typo in test data cannot silently become a shorter chain.
std::vector<ProcessingStep> chainOf(const QStringList& texts)
{
    std::vector<ProcessingStep> steps;
    for (const QString& text : texts) {
        QString error;
        const auto step = ProcessingStep::fromText(text, &error);
        if (!step)
            qFatal("%s", qPrintable(error));
        steps.push_back(*step);
    }
    return steps;
}

// Every field but the values, their range and (given) the grid size is as it was.
void compareOtherFields(const DataSet& a, const DataSet& b, bool sameGrid)
{
    // A failing QCOMPARE returns from this helper only. The calling test keeps running, but it is
    // already marked as failed.
    QCOMPARE(a.name, b.name);
    QCOMPARE(a.date, b.date);
    QCOMPARE(a.time, b.time);
    QCOMPARE(a.positions, b.positions);
    // Width and height are compared only when no step resampled the grid.
    if (sameGrid) {
        QCOMPARE(a.width, b.width);
        QCOMPARE(a.height, b.height);
    }
    QCOMPARE(a.nSensors, b.nSensors);
    QCOMPARE(a.currentSensor, b.currentSensor);
    // sensorMin and sensorMax must come through processing unchanged. dataMin and dataMax are
    // checked against the new values in checkValues.
    QCOMPARE(a.sensorMin, b.sensorMin);
    QCOMPARE(a.sensorMax, b.sensorMax);
    QCOMPARE(a.id, b.id);
    QCOMPARE(a.parallel, b.parallel);
    QCOMPARE(a.walkingDirection, b.walkingDirection);
    QCOMPARE(a.scalePos, b.scalePos);
    QCOMPARE(a.boundaryPos, b.boundaryPos);
    QCOMPARE(a.transluencyPos, b.transluencyPos);
    QCOMPARE(a.occlude, b.occlude);
    QCOMPARE(a.saved, b.saved);
    // Compared through effectiveFieldWidth, so the width the field covers must stay the same
    // whichever stored fields produce it.
    QCOMPARE(a.effectiveFieldWidth(), b.effectiveFieldWidth());
    QCOMPARE(a.fieldLength, b.fieldLength);
    QCOMPARE(a.xRot, b.xRot);
    QCOMPARE(a.yRot, b.yRot);
    QCOMPARE(a.zRot, b.zRot);
    QCOMPARE(a.xTrans, b.xTrans);
    QCOMPARE(a.yTrans, b.yTrans);
    QCOMPARE(a.zTrans, b.zTrans);
    QCOMPARE(a.probeType, b.probeType);
}

// Values all finite, the grid complete, and the range the values' own.
void checkValues(const DataSet& d)
{
    // Starting at +inf and -inf lets the first value set both bounds. The layout checked is
    // sensors, then width rows, then height samples.
    float low = std::numeric_limits<float>::infinity();
    float high = -low;
    QCOMPARE(int(d.data.size()), d.nSensors);
    for (const auto& sensor : d.data) {
        QCOMPARE(int(sensor.size()), d.width);
        for (const auto& row : sensor) {
            QCOMPARE(int(row.size()), d.height);
            for (const float v : row) {
                QVERIFY(std::isfinite(v));
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    // An exact comparison: the step must recompute the range from the floats it stored.
    QCOMPARE(d.dataMin, low);
    QCOMPARE(d.dataMax, high);
}

} // namespace

// Each slot whose name ends in _data fills the table of rows for the slot of the same name without
// the suffix. QTest runs that slot once per row.
class TestFieldFilters : public TestBase
{
    Q_OBJECT

private slots:
    void chainCleansTheFieldAndKeepsTheObject_data();
    void chainCleansTheFieldAndKeepsTheObject();
    void despikeTouchesOnlySpikes_data();
    void despikeTouchesOnlySpikes();
    void clipSetsExtremesToTheBounds();
    void interpolationFollowsAPlane_data();
    void interpolationFollowsAPlane();
    void interpolationKeepsTheFieldWidthOfAProbe();
    void cubicEndsAsAccurateAsInside();
    void valuesThatAreNoNumberAreReplaced();
    void oversizedGridIsRefused();
    void hostileGridsAreSafe();
    void wideSmoothingKeepsTheWeightedMeans();
    void smootherMatchesDirectSums_data();
    void smootherMatchesDirectSums();
    void smoothersWorkOnSeveralThreadsAtOnce();
    void stepTexts_data();
    void stepTexts();
};

void TestFieldFilters::chainCleansTheFieldAndKeepsTheObject_data()
{
    // The stripe and spike columns set SurveyField's disturbances. along and across are the growth
    // factors the chain must produce in samples per row and in rows.
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<double>("stripe");
    QTest::addColumn<double>("spike");
    QTest::addColumn<int>("along");
    QTest::addColumn<int>("across");
    QTest::addColumn<QString>(
        "expect"); // letters: s spikes gone, r stripes gone, t trend gone, n noise lower

    // The despike and destripe rows keep stripes of 40 in the field, so each filter is judged with
    // the other disturbance present. The destripe row alone turns spikes off.
    QTest::newRow("despike") << QStringList{"despike"} << 40.0 << 800.0 << 1 << 1 << "s";
    QTest::newRow("destripe") << QStringList{"destripe"} << 40.0 << 0.0 << 1 << 1 << "r";
    QTest::newRow("despike, destripe")
        << QStringList{"despike", "destripe"} << 40.0 << 800.0 << 1 << 1 << "sr";
    QTest::newRow("destripe, despike")
        << QStringList{"destripe", "despike"} << 40.0 << 800.0 << 1 << 1 << "sr";
    // Rows with an empty expectation check only what every row checks: the object kept, finite
    // values, a consistent range and untouched metadata.
    QTest::newRow("clip") << QStringList{"clip 3"} << 40.0 << 800.0 << 1 << 1 << "";
    // Detrend and smooth run on a field without stripes or spikes, so corner means and roughness
    // measure only trend and noise.
    QTest::newRow("detrend") << QStringList{"detrend"} << 0.0 << 0.0 << 1 << 1 << "t";
    QTest::newRow("smooth") << QStringList{"smooth 0.5"} << 0.0 << 0.0 << 1 << 1 << "n";
    QTest::newRow("interpolate 2x1")
        << QStringList{"interpolate 2x1"} << 40.0 << 800.0 << 2 << 1 << "";
    QTest::newRow("interpolate 2x3 cubic")
        << QStringList{"interpolate 2x3 cubic"} << 40.0 << 800.0 << 2 << 3 << "";
    QTest::newRow("whole chain") << QStringList{"despike", "destripe", "detrend", "smooth 0.25",
                                                "interpolate 2x2"}
                                 << 40.0 << 800.0 << 2 << 2 << "";
}

void TestFieldFilters::chainCleansTheFieldAndKeepsTheObject()
{
    QFETCH(QStringList, chain);
    QFETCH(double, stripe);
    QFETCH(double, spike);
    QFETCH(int, along);
    QFETCH(int, across);
    QFETCH(QString, expect);

    SurveyField field;
    field.stripe = stripe;
    field.spike = spike;
    const DataSet before = field.make();
    // A copy, so before stays as the reference for every comparison below.
    DataSet after = before;
    const ProcessingChain::Outcome outcome = ProcessingChain::apply(after, chainOf(chain));
    QVERIFY(outcome.ok);
    QVERIFY(outcome.error.isEmpty());

    // Interpolation multiplies rows by across and samples by along. For example, "interpolate 2x3
    // cubic" turns width w into 3w and height h into 2h.
    QCOMPARE(after.width, before.width * across);
    QCOMPARE(after.height, before.height * along);
    checkValues(after);
    compareOtherFields(after, before, along == 1 && across == 1);

    for (int s = 0; s < before.nSensors; ++s) {
        const double kept = strength(after, s, along, across, field.objectSamples);
        // The object must keep at least 80% of its amplitude above its own row's ground, measured
        // at its mapped centre.
        QVERIFY2(kept >= 0.8 * field.amplitude,
                 qPrintable(
                     QString("sensor %1: object %2 of %3").arg(s).arg(kept).arg(field.amplitude)));
        if (expect.contains('s')) {
            // Each spike is counted once per sensor.
            QCOMPARE(outcome.despiked, int(SurveyField::spikes().size()) * before.nSensors);
            for (const QPoint& cell : SurveyField::spikes()) {
                // A seven-sample window centred on the former spike, the cell included. The
                // replaced value must lie within five noise levels of the window's median.
                std::vector<double> window;
                for (int y = cell.y() - 3; y <= cell.y() + 3; ++y)
                    window.push_back(after.getValue(cell.x(), y, s));
                QVERIFY2(std::abs(after.getValue(cell.x(), cell.y(), s) - median(window)) <
                             5 * SurveyField::kNoise,
                         qPrintable(QString("spike at %1,%2").arg(cell.x()).arg(cell.y())));
            }
        }
        if (expect.contains('r')) {
            // The first check confirms that the raw field really has stripes, with row levels more
            // than 80 apart, so the second check means something.
            QVERIFY(spread(groundLevels(before, s)) > 80);
            QVERIFY2(spread(groundLevels(after, s)) < 4,
                     qPrintable(QString::number(spread(groundLevels(after, s)))));
        }
        if (expect.contains('t')) {
            // Means of the four corners of the field, 4 rows by 8 samples each.
            std::vector<double> corners;
            for (const int x0 : {0, before.width - 4}) {
                for (const int y0 : {0, before.height - 8}) {
                    std::vector<double> block;
                    for (int x = x0; x < x0 + 4; ++x)
                        for (int y = y0; y < y0 + 8; ++y)
                            block.push_back(after.getValue(x, y, s));
                    corners.push_back(mean(block));
                }
            }
            // Equal corner means, within 4, show that no tilt is left across the field.
            QVERIFY2(spread(corners) < 4, qPrintable(QString::number(spread(corners))));
        }
        if (expect.contains('n'))
            QVERIFY(roughness(after, s) < 0.5 * roughness(before, s));
    }
}

void TestFieldFilters::despikeTouchesOnlySpikes_data()
{
    // The rows vary the object from faint to huge, narrow and negative. Despiking must still count
    // only SurveyField's spike cells and leave the object alone.
    QTest::addColumn<double>("stripe");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("objectSamples");

    QTest::newRow("faint object") << 40.0 << 60.0 << 4.0;
    QTest::newRow("strong object, strong stripes") << 500.0 << 5000.0 << 4.0;
    QTest::newRow("very strong narrow object") << 40.0 << 50000.0 << 1.5;
    QTest::newRow("deep hole") << 500.0 << -20000.0 << 2.0;
}

void TestFieldFilters::despikeTouchesOnlySpikes()
{
    QFETCH(double, stripe);
    QFETCH(double, amplitude);
    QFETCH(double, objectSamples);

    SurveyField field;
    field.stripe = stripe;
    field.amplitude = amplitude;
    field.objectSamples = objectSamples;
    const DataSet before = field.make();
    DataSet after = before;
    // 5 is the value a bare "despike" step stands for; stepTexts expects its text form to be
    // "despike 5".
    const int replaced = FieldFilters::despike(after, 5);
    const std::vector<QPoint> spikes = SurveyField::spikes();
    QCOMPARE(replaced, int(spikes.size()) * before.nSensors);
    for (int s = 0; s < before.nSensors; ++s)
        for (int x = 0; x < before.width; ++x)
            for (int y = 0; y < before.height; ++y) {
                const bool spike =
                    std::find(spikes.begin(), spikes.end(), QPoint(x, y)) != spikes.end();
                // Spike cells must change and every other cell must keep its value exactly:
                // equality of floats, not closeness.
                QVERIFY2(spike != (after.getValue(x, y, s) == before.getValue(x, y, s)),
                         qPrintable(QString("cell %1,%2").arg(x).arg(y)));
            }
}

void TestFieldFilters::clipSetsExtremesToTheBounds()
{
    const DataSet before = SurveyField().make();
    DataSet after = before;
    const int clipped = FieldFilters::clip(after, 2);
    // The count must cover at least every spike cell of every sensor. Other extreme cells may add
    // to it.
    QVERIFY(clipped >= int(SurveyField::spikes().size()) * before.nSensors);
    for (int s = 0; s < before.nSensors; ++s) {
        double sum = 0, squares = 0;
        // Mean and population standard deviation of each sensor's grid, in double, give bounds of
        // mean ± 2 SD.
        const double n = before.width * before.height;
        for (const auto& row : before.data[size_t(s)])
            for (const float v : row)
                sum += v;
        for (const auto& row : before.data[size_t(s)])
            for (const float v : row)
                squares += (v - sum / n) * (v - sum / n);
        const double low = sum / n - 2 * std::sqrt(squares / n);
        const double high = sum / n + 2 * std::sqrt(squares / n);
        for (int x = 0; x < before.width; ++x)
            for (int y = 0; y < before.height; ++y) {
                const double v = before.getValue(x, y, s);
                const double expected = std::clamp(v, low, high);
                // The relative tolerance allows the bound a cell is clamped to to differ slightly
                // from the test's double-precision bound. Cells inside the bounds must stay bit
                // for bit the same.
                QVERIFY(std::abs(after.getValue(x, y, s) - expected) <= 1e-3 * std::abs(v));
                if (v >= low && v <= high)
                    QCOMPARE(after.getValue(x, y, s), before.getValue(x, y, s));
            }
    }
}

void TestFieldFilters::interpolationFollowsAPlane_data()
{
    QTest::addColumn<bool>("cubic");
    QTest::newRow("bilinear") << false;
    QTest::newRow("cubic") << true;
}

void TestFieldFilters::interpolationFollowsAPlane()
{
    QFETCH(bool, cubic);
    // Six rows of eight samples for one sensor, filled below with a linear surface.
    DataSet d("plane", QTime(), QDate(), 6, 8, 0, 4000, 1, 0, 0);
    // Both methods are expected to reproduce a linear surface within 1e-3 wherever their stencil
    // stays inside the old grid.
    auto plane = [](double x, double y) { return 100 + 5 * x + 2 * y; };
    for (int x = 0; x < d.width; ++x)
        for (int y = 0; y < d.height; ++y)
            d.storeValue(0, x, y, float(plane(x, y)));
    FieldFilters::interpolate(d, 2, 3, cubic);
    QCOMPARE(d.width, 18);
    QCOMPARE(d.height, 16);
    int inside = 0;
    for (int x = 0; x < d.width; ++x) {
        for (int y = 0; y < d.height; ++y) {
            // Cell centres of the new grid in cells of the old one.
            const double u = (x + 0.5) / 3 - 0.5;
            const double w = (y + 0.5) / 2 - 0.5;
            // Cubic reaches one more cell beyond the one it lies in.
            const double margin = cubic ? 1 : 0;
            // 5 and 7 are the last old row and sample centres. Bilinear checks 16 × 14 = 224 cells
            // and cubic 10 × 10 = 100, so either clears the minimum of 60.
            if (u < margin || w < margin || u > 5 - margin || w > 7 - margin)
                continue;
            ++inside;
            QVERIFY2(std::abs(d.getValue(x, y, 0) - plane(u, w)) < 1e-3,
                     qPrintable(QString("cell %1,%2: %3 for %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(d.getValue(x, y, 0))
                                    .arg(plane(u, w))));
        }
    }
    QVERIFY(inside > 60);
}

// A smooth wave sampled 20 times a period, resampled four times finer
// along and three times across: the first and last intervals are as close
// to the wave as the inner ones (repeating the end sample was 50 times
// worse there).
void TestFieldFilters::cubicEndsAsAccurateAsInside()
{
    // 30 rows of 40 samples and a period of 20 cells. After interpolate(4, 3) the grid has 90 rows
    // of 160 samples.
    DataSet d("wave", QTime(), QDate(), 30, 40, 0, 4000, 1, 0, 0);
    const double amplitude = 1000;
    auto wave = [&](double x, double y) {
        return amplitude * (std::sin(2 * M_PI * x / 20 + 0.3) + std::sin(2 * M_PI * y / 20 + 1.1));
    };
    for (int x = 0; x < d.width; ++x)
        for (int y = 0; y < d.height; ++y)
            d.storeValue(0, x, y, float(wave(x, y)));
    FieldFilters::interpolate(d, 4, 3, true);
    double ends = 0, inside = 0;
    for (int x = 0; x < d.width; ++x) {
        for (int y = 0; y < d.height; ++y) {
            const double u = (x + 0.5) / 3 - 0.5;
            const double w = (y + 0.5) / 4 - 0.5;
            // Beyond the outer cell centres the grid holds the edge value.
            if (u < 0 || w < 0 || u > 29 || w > 39)
                continue;
            const double error = std::abs(d.getValue(x, y, 0) - wave(u, w));
            // "End" means within one old cell of the outer centres, where the cubic stencil
            // reaches past the grid.
            const bool end = u < 1 || w < 1 || u > 28 || w > 38;
            (end ? ends : inside) = std::max(end ? ends : inside, error);
        }
    }
    // The end error may exceed the inner error by at most half, and must stay under 0.2% of the
    // amplitude, which is 2 for an amplitude of 1000.
    QVERIFY2(inside > 0 && ends < 1.5 * inside && ends < 0.002 * amplitude,
             qPrintable(QString("ends %1, inside %2").arg(ends).arg(inside)));
}

void TestFieldFilters::interpolationKeepsTheFieldWidthOfAProbe()
{
    // Probe type 2 makes the field 1.8 m wide per row; twice the rows must
    // not make it twice as wide.
    DataSet d("probe", QTime(), QDate(), 5, 10, 0, 4000, 1, 2, 0);
    // Doubling the rows must leave effectiveFieldWidth at 9: five rows at 1.8 m each.
    d.fieldWidth = 3;
    FieldFilters::interpolate(d, 1, 2, false);
    QCOMPARE(d.width, 10);
    QCOMPARE(d.effectiveFieldWidth(), 9.0);
    // Doubling only the samples must keep the probe type and the same effective width.
    DataSet along("probe", QTime(), QDate(), 5, 10, 0, 4000, 1, 2, 0);
    FieldFilters::interpolate(along, 2, 1, false);
    QCOMPARE(along.probeType, 2);
    QCOMPARE(along.effectiveFieldWidth(), 9.0);
}

void TestFieldFilters::valuesThatAreNoNumberAreReplaced()
{
    // Three single non-finite cells in sensor 0, and a whole row of sensor 1 set to NaN, give 3 +
    // height bad values in all.
    DataSet d = SurveyField().make();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    d.data[0][2][5] = nan;
    d.data[0][2][6] = inf;
    d.data[0][9][0] = -inf;
    for (float& v : d.data[1][4])
        v = nan;
    // Whatever the single step, the chain must report the same number of replaced values and leave
    // every value finite.
    for (const QStringList& chain :
         {QStringList{"despike"}, QStringList{"destripe"}, QStringList{"clip 3"},
          QStringList{"detrend"}, QStringList{"smooth 1"}, QStringList{"interpolate 2x2 cubic"}}) {
        DataSet copy = d;
        const ProcessingChain::Outcome outcome = ProcessingChain::apply(copy, chainOf(chain));
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.replacedNonFinite, 3 + d.height);
        checkValues(copy);
    }
    DataSet copy = d;
    FieldFilters::replaceNonFinite(copy);
    // The two bad cells of row 2 are excluded. The -inf lies in row 9, so row 2's other samples
    // are all finite. Its median is the upper middle, as the helper computes it.
    std::vector<double> row; // the finite values of the row
    for (int y = 0; y < d.height; ++y)
        if (y != 5 && y != 6)
            row.push_back(d.data[0][2][size_t(y)]);
    QCOMPARE(double(copy.data[0][2][5]), median(row));
    // A row with no finite value of its own must still be filled, with a value within 200 of 2000.
    QVERIFY(std::abs(copy.data[1][4][0] - 2000) < 200);
}

void TestFieldFilters::oversizedGridIsRefused()
{
    // Four rows of 400 samples.
    DataSet d("long rows", QTime(), QDate(), 4, 400, 0, 4000, 1, 0, 0);
    const DataSet before = d;
    // Three times ×8 along gives 3200, then 25600, then 204800 samples per row. Only the third
    // exceeds the limit of 100000, and the error names both numbers.
    const ProcessingChain::Outcome outcome = ProcessingChain::apply(
        d, chainOf({"interpolate 8x1", "interpolate 8x1", "interpolate 8x1"}));
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.error.contains("204800") && outcome.error.contains("100000"),
             qPrintable(outcome.error));
    // The first two steps were within the limits, yet the failed chain leaves the dataset exactly
    // as it was.
    QCOMPARE(d.height, 400);
    QCOMPARE(d.data, before.data);

    // Rows longer than a recording's are fine up to the limits on rows,
    // samples and cells; the first step beyond one is named.
    const struct
    {
        int rows;
        int samples;
        QStringList chain;
        QString error; // empty: accepted
    } cases[] = {
        {4, 12500, {"interpolate 8x1"}, {}},
        {12500, 1000, {"interpolate 1x8"}, {}},
        {1000, 12500, {"interpolate 8x1"}, {}},
        {4, 12501, {"interpolate 8x1"}, "100008 samples per row"},
        {12501, 8, {"interpolate 1x8"}, "100008 rows"},
        {1001, 50000, {"interpolate 1x2"}, "100100000 cells"},
        {2000, 6250, {"interpolate 8x1", "interpolate 1x2"}, "200000000 cells"},
    };
    // refusal judges a grid size against a chain without any data. The limits shown: 12500 × 8 =
    // 100000 samples passes and 12501 × 8 = 100008 fails; rows work the same way. 1000 × 12500 × 8
    // = 100000000 cells passes and 1001 × 50000 × 2 = 100100000 fails. In the last case the first
    // step reaches 100000000 cells, and the second step doubles that.
    for (const auto& c : cases) {
        const QString error = ProcessingChain::refusal(c.rows, c.samples, chainOf(c.chain));
        QVERIFY2(c.error.isEmpty() ? error.isEmpty() : error.contains(c.error),
                 qPrintable(QString("%1 x %2: %3").arg(c.rows).arg(c.samples).arg(error)));
    }
}

void TestFieldFilters::hostileGridsAreSafe()
{
    // Sides of a picometre: every cell lies within any smoothing radius, so
    // the whole field is averaged, row by row and across.
    DataSet tiny("tiny", QTime(), QDate(), 3, 5, 0, 100, 1, 0, 0);
    // Values are 10x + y. With equal weights, the mean over x = 0..2 contributes 10 and the mean
    // over y = 0..4 contributes 2, so every smoothed cell must read 12.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 5; ++y)
            tiny.data[0][size_t(x)][size_t(y)] = float(10 * x + y);
    tiny.fieldWidth = tiny.fieldLength = 1e-12;
    const ProcessingChain::Outcome smoothed = ProcessingChain::apply(tiny, chainOf({"smooth 100"}));
    QVERIFY(smoothed.ok);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 5; ++y)
            QVERIFY(std::abs(tiny.getValue(x, y, 0) - 12.f) < 0.01f);

    // No rows, no samples, or sensors announced but not there: refused, untouched.
    DataSet noRows("no rows", QTime(), QDate(), 0, 5, 0, 100, 4, 0, 0);
    DataSet noSensors("no sensors", QTime(), QDate(), 3, 5, 0, 100, 0, 0, 0);
    DataSet hollow("hollow", QTime(), QDate(), 3, 5, 0, 100, 2, 0, 0);
    hollow.data.pop_back();
    for (DataSet* d : {&noRows, &noSensors, &hollow}) {
        const ProcessingChain::Outcome outcome =
            ProcessingChain::apply(*d, chainOf({"despike 5", "destripe", "smooth 0.5"}));
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.startsWith("The dataset holds no values to process"),
                 qPrintable(outcome.error));
    }
    QCOMPARE(hollow.data.size(), size_t(1));
}

void TestFieldFilters::wideSmoothingKeepsTheWeightedMeans()
{
    // Rows and samples 1 cm apart smoothed by 0.5 m: a Gaussian of 50 cells
    // whose 150-cell radius spans much of every line, both ways. Each value
    // must still be the weighted mean over the cells within the radius.
    const int rows = 240;
    const int samples = 1000;
    DataSet d("wide", QTime(), QDate(), rows, samples, 0, 4000, 2, 0, 0);
    for (int s = 0; s < 2; ++s)
        for (int x = 0; x < rows; ++x)
            for (int y = 0; y < samples; ++y)
                d.data[size_t(s)][size_t(x)][size_t(y)] = float(
                    1000 + 100 * s + 80 * std::sin(x * 0.05 + y * 0.013) + (x * 7 + y * 3) % 11);
    d.fieldWidth = rows / 100.0;
    d.fieldLength = samples / 100.0;
    DataSet expected = d;
    FieldFilters::smooth(d, 0.5);

    const double sigma = 50;
    const int radius = 150;
    // The same truncated, renormalised window as directSums, with its weights computed inline.
    auto smoothLine = [&](std::vector<double> line) {
        const int n = int(line.size());
        std::vector<double> out(line.size());
        for (int i = 0; i < n; ++i) {
            double sum = 0, weights = 0;
            for (int j = std::max(0, i - radius); j <= std::min(n - 1, i + radius); ++j) {
                const double w = std::exp(-0.5 * ((i - j) / sigma) * ((i - j) / sigma));
                sum += w * line[size_t(j)];
                weights += w;
            }
            out[size_t(i)] = sum / weights;
        }
        return out;
    };
    double largest = 0;
    for (int s = 0; s < 2; ++s) {
        auto& grid = expected.data[size_t(s)];
        // The reference is separable: along each row first, stored back as floats like the grid
        // holds them, then across the rows for each sample index.
        for (auto& row : grid) {
            const std::vector<double> out = smoothLine({row.begin(), row.end()});
            row.assign(out.begin(), out.end());
        }
        for (int y = 0; y < samples; ++y) {
            std::vector<double> line;
            for (int x = 0; x < rows; ++x)
                line.push_back(grid[size_t(x)][size_t(y)]);
            const std::vector<double> out = smoothLine(line);
            for (int x = 0; x < rows; ++x)
                largest = std::max(largest, std::abs(out[size_t(x)] - d.getValue(x, y, s)));
        }
    }
    QVERIFY2(largest < 1e-3, qPrintable(QString::number(largest)));
}

void TestFieldFilters::smootherMatchesDirectSums_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("transformed");

    // Radii up to kDirectRadius are expected to be summed directly (transformLength 0) and larger
    // ones transformed. The rows vary the line length between even, odd and prime, include a
    // radius of 149 on a 150-sample line, and include a row of 100003 samples.
    QTest::newRow("direct, even") << 500 << 20.0 << 60 << false;
    QTest::newRow("direct limit, odd") << 501 << 34.0 << GaussianSmoother::kDirectRadius << false;
    QTest::newRow("even") << 1000 << 50.0 << 150 << true;
    QTest::newRow("odd") << 1001 << 50.0 << 150 << true;
    QTest::newRow("prime") << 997 << 45.0 << 135 << true;
    QTest::newRow("prime, radius just past direct sums") << 1009 << 40.0 << 101 << true;
    QTest::newRow("radius spans the line") << 150 << 60.0 << 149 << true;
    QTest::newRow("long row") << 100003 << 250.0 << 750 << true;
}

void TestFieldFilters::smootherMatchesDirectSums()
{
    QFETCH(int, n);
    QFETCH(double, sigma);
    QFETCH(int, radius);
    QFETCH(bool, transformed);

    const std::vector<double> w = gaussianWeights(sigma, radius);
    const GaussianSmoother smoother(w, n);
    QCOMPARE(smoother.transformLength() > 0, transformed);
    // The transform length must be at least n + radius, for example 1150 for 1000 samples with
    // radius 150.
    if (transformed)
        QVERIFY(smoother.transformLength() >= n + radius);
    for (int seed : {0, 1}) {
        std::vector<float> line = roughLine(n, seed);
        const std::vector<double> expected = directSums(line, w);
        // Smooths in place over the float buffer.
        smoother.apply(line.data());
        // Values about 1000 kept as floats: within a few of their last digits.
        const double largest = largestDifference(line, expected);
        // Near 1000, floats are spaced 2^-14 apart, about 6.1e-5, so 2.5e-4 allows roughly four
        // such steps.
        QVERIFY2(largest < 2.5e-4, qPrintable(QString::number(largest)));
    }
}

void TestFieldFilters::smoothersWorkOnSeveralThreadsAtOnce()
{
    // Each thread makes, uses and drops smoothers of lengths of its own
    // while the others do the same.
    constexpr int kThreads = 4;
    // One slot per thread, so each thread writes only its own element. The checks run on the test
    // thread after every join.
    std::vector<double> largest(kThreads, 0.0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &largest] {
            for (int round = 0; round < 20; ++round) {
                // Each thread gets its own range of lengths: thread 0 uses 400..419, thread 1 uses
                // 437..456, and so on.
                const int n = 400 + 37 * t + round;
                const std::vector<double> w = gaussianWeights(40, 120);
                const GaussianSmoother smoother(w, n);
                std::vector<float> line = roughLine(n, t + round);
                const std::vector<double> expected = directSums(line, w);
                smoother.apply(line.data());
                largest[size_t(t)] =
                    std::max(largest[size_t(t)], largestDifference(line, expected));
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (double difference : largest)
        QVERIFY2(difference < 2.5e-4, qPrintable(QString::number(difference)));
}

void TestFieldFilters::stepTexts_data()
{
    // A row's expected value is the canonical text when parsing succeeds, and a part of the error
    // message when it fails.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // text form, or part of the error
    QTest::addColumn<bool>("ok");

    // Defaults and spacing are normalised: a bare "despike" becomes "despike 5", and extra spaces
    // are dropped.
    QTest::newRow("despike") << "despike"
                             << "despike 5" << true;
    QTest::newRow("despike 8") << " despike   8 "
                               << "despike 8" << true;
    QTest::newRow("destripe") << "destripe"
                              << "destripe" << true;
    QTest::newRow("clip 2.5") << "clip 2.5"
                              << "clip 2.5" << true;
    QTest::newRow("detrend") << "detrend"
                             << "detrend" << true;
    QTest::newRow("smooth") << "smooth"
                            << "smooth 0.5" << true;
    QTest::newRow("interpolate cubic") << "interpolate 2x3 cubic"
                                       << "interpolate 2x3 cubic" << true;
    QTest::newRow("interpolate") << "interpolate 1x4"
                                 << "interpolate 1x4" << true;
    QTest::newRow("destagger estimated") << "destagger"
                                         << "destagger" << true;
    QTest::newRow("destagger given") << "destagger -1.5"
                                     << "destagger -1.5" << true;
    QTest::newRow("destagger as found") << "destagger 2.25 estimated"
                                        << "destagger 2.25 estimated" << true;
    QTest::newRow("destagger too far") << "destagger 40"
                                       << "from -32 to 32, not \"40\"" << false;
    QTest::newRow("destagger found how") << "destagger 1 found"
                                         << "takes one value" << false;
    QTest::newRow("destagger word") << "destagger estimated"
                                    << "not \"estimated\"" << false;
    QTest::newRow("unknown") << "sharpen"
                             << "Unknown processing step \"sharpen\"" << false;
    QTest::newRow("empty") << ""
                           << "No processing step" << false;
    QTest::newRow("clip 0") << "clip 0"
                            << "from 0.5 to 20, not \"0\"" << false;
    QTest::newRow("clip word") << "clip three"
                               << "not \"three\"" << false;
    QTest::newRow("smooth nan") << "smooth nan"
                                << "not \"nan\"" << false;
    QTest::newRow("despike 1") << "despike 1"
                               << "from 2 to 100" << false;
    QTest::newRow("destripe 3") << "destripe 3"
                                << "takes no value" << false;
    QTest::newRow("clip two values") << "clip 3 4"
                                     << "takes one value" << false;
    QTest::newRow("interpolate 9x1") << "interpolate 9x1"
                                     << "each from 1 to 8" << false;
    QTest::newRow("interpolate 0x1") << "interpolate 0x1"
                                     << "such as 2x1" << false;
    QTest::newRow("interpolate 2x") << "interpolate 2x"
                                    << "such as 2x1" << false;
    QTest::newRow("interpolate alone") << "interpolate"
                                       << "such as 2x1" << false;
    QTest::newRow("interpolate fast") << "interpolate 2x2 fast"
                                      << "such as 2x1" << false;
}

void TestFieldFilters::stepTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, ok);
    QString error;
    const std::optional<ProcessingStep> step = ProcessingStep::fromText(text, &error);
    // The optional must be filled exactly when the row expects success.
    QCOMPARE(bool(step), ok);
    if (ok) {
        QCOMPARE(step->toText(), expected);
        // Parsing the canonical text again must give an equal step. This call passes no error
        // pointer.
        QCOMPARE(ProcessingStep::fromText(step->toText()), step);
    } else {
        QVERIFY2(error.contains(expected), qPrintable(error));
    }
}

// Creates a QCoreApplication with no GUI and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestFieldFilters)
#include "tst_fieldfilters.moc"
