// Feeds arbitrary bytes through the survey work users run on a dataset file
// the reader accepts: row quality, the place of the field on Earth, the
// anomaly search, profiles along a row and a line, and every processing step
// one after the other (the destagger step with a shift given and with one to
// be found), followed by the search and the profiles on the result. The
// steps' parameters come from the input's bytes. Every size must stay within
// what a dataset may hold, and every value the steps give must be a number.
#include "datasets/DataSetFile.h"
#include "recording/analysis/RowQuality.h"
#include "survey/location/AnomalyDetector.h"
#include "survey/location/FieldProfile.h"
#include "survey/location/Georeference.h"
#include "survey/processing/Destagger.h"
#include "survey/processing/ProcessingChain.h"

#include <QBuffer>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Picks one of the bytes of the input by a running index, so that each
// choice is a byte the fuzzer can change.
class Choices
{
public:
    Choices(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    int next(int count)
    {
        const int byte = m_size > 0 ? m_data[(m_next++ * 7919) % m_size] : 0;
        return byte % count;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_next = 0;
};

void checkSizes(const DataSet& ds)
{
    check(ds.hasValues() && ds.hasFullGrid());
    check(ds.nSensors <= DataSet::kMaxSensors && ds.height <= DataSet::kMaxSamplesPerRow &&
          ds.width <= DataSet::kMaxRows && qint64(ds.width) * ds.height <= DataSet::kMaxCells);
}

void checkAllFinite(const DataSet& ds)
{
    for (const auto& sensor : ds.data)
        for (const auto& row : sensor)
            for (const float v : row)
                check(std::isfinite(v));
    check(std::isfinite(ds.dataMin) && std::isfinite(ds.dataMax) && ds.dataMin <= ds.dataMax);
}

std::vector<Anomaly> searchAnomalies(const DataSet& ds, int sensor)
{
    AnomalyDetector detector;
    detector.setSensor(sensor);
    const std::vector<Anomaly> found = detector.detect(ds);
    check(std::isfinite(detector.noiseLevel()) && detector.noiseLevel() >= 0);
    for (size_t i = 0; i < found.size(); ++i) {
        const Anomaly& a = found[i];
        check(a.rank == int(i) + 1);
        check(a.x >= 0 && a.x < ds.width && a.y >= 0 && a.y < ds.height);
        // Values that are not numbers are passed over, never found.
        check(std::isfinite(a.across) && std::isfinite(a.along) && std::isfinite(a.radius) &&
              std::isfinite(a.strength));
        if (i > 0)
            check(std::abs(a.strength) <= std::abs(found[i - 1].strength));
    }
    return found;
}

void checkProfile(const DataSet& ds, const FieldProfile& profile, const std::vector<Anomaly>& found)
{
    if (profile.isEmpty())
        return;
    const size_t points = profile.distances.size();
    check(points <= size_t(FieldProfile::kMaxPoints));
    check(profile.values.size() == size_t(ds.nSensors) && profile.mean.size() == points);
    for (const auto& sensor : profile.values)
        check(sensor.size() == points);
    check(std::isfinite(profile.length) && profile.length >= 0);
    for (size_t i = 0; i < points; ++i) {
        check(std::isfinite(profile.distances[i]) && std::isfinite(profile.mean[i]));
        check(profile.distances[i] >= 0 && profile.distances[i] <= profile.length * (1 + 1e-9));
        if (i > 0)
            check(profile.distances[i] >= profile.distances[i - 1]);
    }
    for (const FieldProfile::Crossing& c : profile.crossings)
        check(c.rank >= 1 && c.rank <= int(found.size()) && std::isfinite(c.at) &&
              std::isfinite(c.value));
}

void profiles(const DataSet& ds, const std::vector<Anomaly>& found, Choices& choices)
{
    checkProfile(ds, FieldProfile::row(ds, 0, found), found);
    checkProfile(ds, FieldProfile::row(ds, choices.next(ds.width), found), found);
    checkProfile(ds, FieldProfile::row(ds, ds.width - 1, found), found);
    const QPointF corner(ds.width - 1, ds.height - 1);
    checkProfile(ds, FieldProfile::line(ds, {0, 0}, corner, found), found);
    // Ends beyond the field are clipped to it.
    checkProfile(ds, FieldProfile::line(ds, {-3.5, ds.height + 2.0}, {ds.width + 1.0, -1}, found),
                 found);
    checkProfile(ds, FieldProfile::line(ds, {1e9, 1e9}, {-1e9, -1e9}, found), found);
}

void placeOnEarth(const DataSet& ds)
{
    const Georeference g = Georeference::fit(ds);
    if (!g.isValid()) {
        check(!g.problem().isEmpty());
        return;
    }
    check(std::isfinite(g.scale()) && g.scale() > 0);
    for (const GeoPoint& corner : g.corners())
        check(std::isfinite(corner.latitude) && std::isfinite(corner.longitude));
    const GeoPoint middle = g.cellToGeo(ds.width / 2, ds.height / 2);
    int x = -1, y = -1;
    if (g.geoToCell(middle, x, y))
        check(x >= 0 && x < ds.width && y >= 0 && y < ds.height);
    check(g.utmZone() >= 1 && g.utmZone() <= 60);
    g.facts();
    g.factsLine();
}

// One step at a time, as a user chains them, checking after each. Each step
// may be left out, so that values as read reach every one of them.
void processStepByStep(DataSet& ds, Choices& choices)
{
    using Kind = ProcessingStep::Kind;
    std::vector<ProcessingStep> steps;
    const auto valued = [&](Kind kind, std::initializer_list<double> values) {
        ProcessingStep step = ProcessingStep::defaults(kind);
        const std::vector<double> v(values);
        step.value = v[size_t(choices.next(int(v.size())))];
        steps.push_back(step);
    };
    valued(Kind::Despike,
           {ProcessingStep::minValue(Kind::Despike), 5, ProcessingStep::maxValue(Kind::Despike)});
    steps.push_back(ProcessingStep::defaults(Kind::Destripe));
    valued(Kind::Clip,
           {ProcessingStep::minValue(Kind::Clip), 3, ProcessingStep::maxValue(Kind::Clip)});
    steps.push_back(ProcessingStep::defaults(Kind::Detrend));
    valued(Kind::Smooth,
           {ProcessingStep::minValue(Kind::Smooth), 0.5, ProcessingStep::maxValue(Kind::Smooth)});
    const double widest = Destagger::maxShift(ds.height);
    valued(Kind::Destagger, {0, 1.5, -widest, widest, ProcessingStep::maxValue(Kind::Destagger)});
    ProcessingStep estimate = ProcessingStep::defaults(Kind::Destagger);
    estimate.estimate = true;
    steps.push_back(estimate);
    ProcessingStep interpolate = ProcessingStep::defaults(Kind::Interpolate);
    interpolate.along = 1 + choices.next(ProcessingStep::kMaxFactor);
    interpolate.across = 1 + choices.next(ProcessingStep::kMaxFactor);
    interpolate.cubic = choices.next(2) == 1;
    steps.push_back(interpolate);

    for (const ProcessingStep& step : steps) {
        if (choices.next(4) == 0)
            continue;
        const int width = ds.width, height = ds.height;
        const ProcessingChain::Outcome outcome = ProcessingChain::apply(ds, {step});
        const bool refused = !ProcessingChain::refusal(width, height, {step}).isEmpty();
        // A refusal leaves the dataset as it was and says why.
        check(outcome.ok != refused && outcome.ok == outcome.error.isEmpty());
        checkSizes(ds);
        if (!outcome.ok) {
            check(ds.width == width && ds.height == height);
            continue;
        }
        checkAllFinite(ds);
        if (step.kind == Kind::Interpolate)
            check(ds.width == width * step.across && ds.height == height * step.along);
        else
            check(ds.width == width && ds.height == height);
        check(outcome.used.size() == 1);
        if (step.kind == Kind::Destagger) {
            check(outcome.shifts.size() == 1);
            const ProcessingChain::Shift& shift = outcome.shifts.front();
            check(std::isfinite(shift.samples) && std::isfinite(shift.metres));
            if (shift.estimated)
                check(std::abs(shift.samples) <= Destagger::maxShift(height) + 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(silenced);
    QBuffer buffer;
    buffer.setData(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    buffer.open(QIODevice::ReadOnly);
    DataSetFile::ReadResult read = DataSetFile::read(buffer);
    if (read.status != DataSetFile::Status::Ok)
        return 0;
    DataSet& ds = read.dataSet;
    checkSizes(ds);
    Choices choices(data, size);

    const RowQuality::Report quality = RowQuality::of(ds).report();
    check(quality.rows.size() == size_t(ds.width) &&
          quality.sensorNoise.size() == size_t(ds.nSensors));
    for (const RowQuality::Row& row : quality.rows)
        check(row.samples == ds.height && row.sensors.size() == size_t(ds.nSensors));
    for (const int outlier : quality.outliers)
        check(outlier >= 0 && outlier < ds.width);

    placeOnEarth(ds);

    const int sensor = ds.nSensors > 1 && choices.next(2) ? choices.next(ds.nSensors)
                                                          : AnomalyDetector::kAllSensors;
    profiles(ds, searchAnomalies(ds, sensor), choices);

    processStepByStep(ds, choices);
    placeOnEarth(ds);
    profiles(ds, searchAnomalies(ds, AnomalyDetector::kAllSensors), choices);
    return 0;
}
