#include "../location/SurveyWalk.h"
#include "TestBase.h"
#include "survey/location/AnomalyDetector.h"
#include "survey/processing/Destagger.h"
#include "survey/processing/FieldFilters.h"
#include "survey/processing/ProcessingChain.h"

#include <QTest>

#include <cmath>

namespace {

// Rows 0.5 m apart and samples 0.2 m apart; the objects lie under row
// centres, one strong object a metre from the end of its row.
SurveyWalk staggeredWalk(double lag, int corner)
{
    SurveyWalk walk;
    walk.rows = 16;
    walk.width = 8;
    walk.samples = 100;
    walk.length = 20;
    walk.sensors = 2;
    walk.corner = corner;
    walk.parallel = false;
    walk.noise = 4;
    walk.lag = lag;
    walk.objects = {{2.25, 6.0, 150, 0.45},
                    {5.75, 12.0, -120, 0.45},
                    {4.25, 15.0, 100, 0.5},
                    {6.75, 19.0, 2500, 0.4}};
    return walk;
}

// How each object is listed: empty when it is listed once (a single
// anomaly within a metre) within 0.2 m of where it lies, else why not.
QString misplaced(const SurveyWalk& walk, const DataSet& d)
{
    const std::vector<Anomaly> found = AnomalyDetector().detect(d);
    QString why;
    for (const SurveyWalk::Object& o : walk.objects) {
        const QPointF place = walk.fieldPlace(o.lateral, o.forward);
        int near = 0;
        double closest = 1e9;
        for (const Anomaly& a : found) {
            const double distance = std::hypot(a.across - place.x(), a.along - place.y());
            closest = std::min(closest, distance);
            near += distance < 1.0 ? 1 : 0;
        }
        if (near != 1 || closest > 0.2)
            why += QString(" object at %1, %2: %3 anomalies near, closest %4 m;")
                       .arg(place.x())
                       .arg(place.y())
                       .arg(near)
                       .arg(closest);
    }
    return why;
}

} // namespace

class TestDestagger : public TestBase
{
    Q_OBJECT

private slots:
    void staggerIsFoundAndTakenOut_data();
    void staggerIsFoundAndTakenOut();
    void chainKeepsWhatItUsed();
    void givenShiftMovesTheRowsApart();
    void nothingToMatch();
};

void TestDestagger::staggerIsFoundAndTakenOut_data()
{
    QTest::addColumn<double>("lag"); // samples each reading lags behind its place
    QTest::addColumn<int>("corner");
    QTest::newRow("no lag") << 0.0 << 0;
    QTest::newRow("lag 1.5") << 1.5 << 0;
    QTest::newRow("lag 3, from corner 3") << 3.0 << 3;
    QTest::newRow("reading ahead by 2, from corner 1") << -2.0 << 1;
    QTest::newRow("lag 1.5, from corner 2") << 1.5 << 2;
}

void TestDestagger::staggerIsFoundAndTakenOut()
{
    QFETCH(double, lag);
    QFETCH(int, corner);
    for (const unsigned seed : {1u, 2u}) {
        SurveyWalk walk = staggeredWalk(lag, corner);
        walk.seed = seed;
        DataSet d = walk.record();
        // Rows walked one way and the other show each place 2 · lag apart.
        const std::optional<double> stagger = Destagger::estimate(d);
        QVERIFY(stagger);
        QVERIFY2(std::abs(*stagger - 2 * lag) < 0.5, qPrintable(QString::number(*stagger)));
        const QString before = misplaced(walk, d);
        if (lag != 0)
            QVERIFY2(!before.isEmpty(), "the stagger should shift or split an object");
        const int width = d.width, height = d.height;
        Destagger::apply(d, *stagger);
        QCOMPARE(d.width, width);
        QCOMPARE(d.height, height);
        const QString after = misplaced(walk, d);
        QVERIFY2(after.isEmpty(), qPrintable(QString("seed %1:%2").arg(seed).arg(after)));
    }
}

// The steps used carry the shift found, so that it can be told and stored;
// read back they estimate again.
void TestDestagger::chainKeepsWhatItUsed()
{
    const SurveyWalk walk = staggeredWalk(2, 0);
    DataSet d = walk.record();
    const std::vector<ProcessingStep> steps = ProcessingStep::fromTexts({"destagger", "destripe"});
    QCOMPARE(int(steps.size()), 2);
    const ProcessingChain::Outcome outcome = ProcessingChain::apply(d, steps);
    QVERIFY(outcome.ok);
    QCOMPARE(int(outcome.shifts.size()), 1);
    const ProcessingChain::Shift& shift = outcome.shifts[0];
    QVERIFY(shift.estimated);
    QVERIFY(!shift.parallel);
    QVERIFY2(std::abs(shift.samples - 4) < 0.5, qPrintable(QString::number(shift.samples)));
    QCOMPARE(shift.metres, shift.samples * 0.2);
    QCOMPARE(int(outcome.used.size()), 2);
    const ProcessingStep& used = outcome.used[0];
    QVERIFY(used.estimate);
    QCOMPARE(used.value, shift.samples);
    QCOMPARE(used.toText(), QString("destagger %1 estimated").arg(shift.samples, 0, 'g', 6));
    QCOMPARE(outcome.used[1], steps[1]);
    const std::optional<ProcessingStep> again = ProcessingStep::fromText(used.toText());
    QVERIFY(again && again->estimate);
    QCOMPARE(again->toText(), used.toText());

    // The dataset is the one a given shift of that size makes.
    DataSet expected = walk.record();
    Destagger::apply(expected, shift.samples);
    FieldFilters::destripe(expected);
    for (int s = 0; s < d.nSensors; ++s)
        for (int x = 0; x < d.width; ++x)
            QCOMPARE(d.data[size_t(s)][size_t(x)], expected.data[size_t(s)][size_t(x)]);
}

// A given shift moves the two walking directions half of it each way: a
// step along the rows comes out of the rows walked forward further back.
void TestDestagger::givenShiftMovesTheRowsApart()
{
    DataSet d("steps", {}, {}, 4, 20, 0, 100, 1, 0, 0);
    d.parallel = false;
    d.walkingDirection = 0;
    for (int x = 0; x < d.width; ++x)
        for (int y = 0; y < d.height; ++y)
            d.storeValue(0, x, y, float(y * y));
    QVERIFY(Destagger::walkedForward(d, 0));
    QVERIFY(!Destagger::walkedForward(d, 1));
    DataSet shifted = d;
    Destagger::apply(shifted, 3);
    for (int x = 0; x < d.width; ++x) {
        const double half = Destagger::walkedForward(d, x) ? 1.5 : -1.5;
        for (int y = 3; y < 17; ++y)
            QVERIFY2(std::abs(shifted.getValue(x, y, 0) - (y + half) * (y + half)) < 1e-3,
                     qPrintable(QString("%1 %2: %3").arg(x).arg(y).arg(shifted.getValue(x, y, 0))));
        // Past the row ends the end values continue.
        QCOMPARE(shifted.getValue(x, half > 0 ? 19 : 0, 0), half > 0 ? 361.f : 0.f);
    }
    // Corner 2 starts at the bottom, walking back, and fills the grid from
    // its far side: the last grid row is the first walked (back), the first
    // of four the last walked (forward).
    d.walkingDirection = 2;
    QCOMPARE(Destagger::walkedForward(d, 3), false);
    QCOMPARE(Destagger::walkedForward(d, 0), true);
}

void TestDestagger::nothingToMatch()
{
    SurveyWalk walk = staggeredWalk(2, 0);
    walk.parallel = true;
    DataSet parallel = walk.record();
    QVERIFY(!Destagger::estimate(parallel));
    const DataSet untouched = parallel;
    // A parallel walk is left alone, shift given or not, and the outcome says why.
    for (const char* text : {"destagger", "destagger 3"}) {
        const ProcessingChain::Outcome outcome =
            ProcessingChain::apply(parallel, ProcessingStep::fromTexts({text}));
        QVERIFY(outcome.ok);
        QCOMPARE(int(outcome.shifts.size()), 1);
        QVERIFY(outcome.shifts[0].parallel);
        QCOMPARE(outcome.shifts[0].samples, 0.0);
        QCOMPARE(parallel.data, untouched.data);
    }

    // One row, rows too short, a flat field: no estimate made up.
    DataSet one("one", {}, {}, 1, 50, 0, 1, 1, 0, 0);
    QVERIFY(!Destagger::estimate(one));
    DataSet shortRows("short", {}, {}, 6, 5, 0, 1, 1, 0, 0);
    QVERIFY(!Destagger::estimate(shortRows));
    DataSet flat("flat", {}, {}, 6, 50, 0, 1, 2, 0, 0);
    QVERIFY(!Destagger::estimate(flat));
    const ProcessingChain::Outcome outcome =
        ProcessingChain::apply(flat, ProcessingStep::fromTexts({"destagger"}));
    QVERIFY(outcome.ok);
    QVERIFY(outcome.shifts[0].unknown);
    QCOMPARE(outcome.shifts[0].samples, 0.0);
}

QTEST_GUILESS_MAIN(TestDestagger)
#include "tst_destagger.moc"
