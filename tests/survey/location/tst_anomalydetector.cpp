#include "SurveyWalk.h"
#include "TestBase.h"

#include "datasets/SyntheticField.h"
#include "survey/location/AnomalyDetector.h"

#include <QtTest>

#include <cmath>

class TestAnomalyDetector : public TestBase
{
    Q_OBJECT

private slots:
    void plantedObjectsAreFoundAndOutrankNoise_data();
    void plantedObjectsAreFoundAndOutrankNoise();
    void oneSensorOrAll();
    void noiseAloneGivesNoAnomalies_data();
    void noiseAloneGivesNoAnomalies();
    void sampleFieldShowsAllItsObjects();
    void degenerateGrids();
};

namespace {

// Objects a metre or so wide, three to six times the noise of one sample.
SurveyWalk plantedWalk()
{
    SurveyWalk walk;
    walk.rows = 24;
    walk.width = 12;
    walk.length = 30;
    walk.samples = 150;
    walk.sensors = 1;
    walk.noise = 10;
    walk.trend = 4;
    walk.rowOffsets = 25;
    walk.objects = {{2.3, 6.0, 60, 0.4},
                    {9.1, 11.0, -50, 0.4},
                    {5.0, 18.3, 40, 0.5},
                    {10.4, 25.5, 35, 0.45},
                    {3.8, 26.0, -30, 0.5}};
    return walk;
}

} // namespace

void TestAnomalyDetector::plantedObjectsAreFoundAndOutrankNoise_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("parallel");
    QTest::newRow("zig-zag from corner 0") << 0 << false;
    QTest::newRow("parallel from corner 1") << 1 << true;
    QTest::newRow("zig-zag from corner 2") << 2 << false;
    QTest::newRow("parallel from corner 3") << 3 << true;
}

void TestAnomalyDetector::plantedObjectsAreFoundAndOutrankNoise()
{
    QFETCH(int, corner);
    QFETCH(bool, parallel);
    for (const unsigned seed : {1u, 2u, 3u}) {
        SurveyWalk walk = plantedWalk();
        walk.corner = corner;
        walk.parallel = parallel;
        walk.seed = seed;
        const DataSet ds = walk.record();
        AnomalyDetector detector;
        const std::vector<Anomaly> found = detector.detect(ds);
        // Of the smoothed field: below the noise of one sample, not far.
        QVERIFY2(detector.noiseLevel() > 2 && detector.noiseLevel() < 10,
                 qPrintable(QString::number(detector.noiseLevel())));
        const int planted = int(walk.objects.size());
        QString list;
        for (const Anomaly& a : found)
            list +=
                QString(" (%1 %2 %3 %4)").arg(a.across).arg(a.along).arg(a.strength).arg(a.radius);
        QVERIFY2(int(found.size()) >= planted, qPrintable(list));
        // Each object is one of the first `planted` ranks, at its place,
        // with its sign and about its size.
        for (const SurveyWalk::Object& o : walk.objects) {
            const QPointF place = walk.fieldPlace(o.lateral, o.forward);
            const auto hit =
                std::find_if(found.begin(), found.begin() + planted, [&](const Anomaly& a) {
                    return std::hypot(a.across - place.x(), a.along - place.y()) < 0.6;
                });
            QVERIFY2(hit != found.begin() + planted,
                     qPrintable(QString("seed %1: object at %2, %3 not among the first")
                                    .arg(seed)
                                    .arg(place.x())
                                    .arg(place.y())));
            QVERIFY(hit->strength * o.amplitude > 0);
            QVERIFY(std::abs(hit->strength) > 0.5 * std::abs(o.amplitude) &&
                    std::abs(hit->strength) < 1.5 * std::abs(o.amplitude));
            QVERIFY2(hit->radius > 0.2 && hit->radius < 1.2,
                     qPrintable(QString::number(hit->radius)));
            QCOMPARE(hit->x, int(hit->across / 0.5));
            QCOMPARE(hit->y, int(hit->along / 0.2));
        }
        for (size_t i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].rank, int(i) + 1);
            if (i > 0)
                QVERIFY(std::abs(found[i].strength) <= std::abs(found[i - 1].strength));
        }
    }
}

// The object that only one sensor passed over is found on that sensor and
// not on the other; the mean of both still shows it.
void TestAnomalyDetector::oneSensorOrAll()
{
    SurveyWalk walk = plantedWalk();
    walk.sensors = 2;
    walk.objects.clear();
    DataSet ds = walk.record();
    walk.sensors = 1;
    walk.objects = {{6.3, 15.0, 80, 0.5}};
    walk.seed = 9;
    const DataSet one = walk.record();
    ds.data[1] = one.data[0];
    const QPointF place = walk.fieldPlace(6.3, 15.0);
    const auto near = [&](const std::vector<Anomaly>& list) {
        return !list.empty() &&
               std::hypot(list[0].across - place.x(), list[0].along - place.y()) < 0.6;
    };
    AnomalyDetector detector;
    detector.setSensor(1);
    QVERIFY(near(detector.detect(ds)));
    detector.setSensor(0);
    QVERIFY(!near(detector.detect(ds)));
    detector.setSensor(AnomalyDetector::kAllSensors);
    const std::vector<Anomaly> mean = detector.detect(ds);
    QVERIFY(near(mean));
    QVERIFY(std::abs(mean[0].strength - 40) < 15);
}

void TestAnomalyDetector::noiseAloneGivesNoAnomalies_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("samples");
    QTest::newRow("12 x 30 m") << 24 << 150;
    QTest::newRow("100 x 100 m") << 200 << 1000;
}

// However large the field, noise alone gives hardly a false anomaly.
void TestAnomalyDetector::noiseAloneGivesNoAnomalies()
{
    QFETCH(int, rows);
    QFETCH(int, samples);
    for (const unsigned seed : {4u, 5u, 6u}) {
        SurveyWalk walk = plantedWalk();
        walk.objects.clear();
        walk.rows = rows;
        walk.samples = samples;
        walk.width = rows * 0.5;
        walk.length = samples * 0.1;
        walk.seed = seed;
        AnomalyDetector detector;
        const std::vector<Anomaly> found = detector.detect(walk.record());
        QVERIFY2(found.size() <= 1, qPrintable(QString::number(found.size())));
    }
}

// The sample's four buried objects (dipoles with a ring of opposite sign
// around them) are the four strongest anomalies, each found once.
void TestAnomalyDetector::sampleFieldShowsAllItsObjects()
{
    SyntheticField field(6, 20);
    const DataSet ds = field.makeDataSet("sample", 12, 150, 4);
    AnomalyDetector detector;
    const std::vector<Anomaly> found = detector.detect(ds);
    QVERIFY(found.size() >= 4);
    for (size_t i = 0; i < 4; ++i) {
        const auto& objects = field.objects();
        const auto match = std::find_if(objects.begin(), objects.end(), [&](const auto& o) {
            return std::hypot(found[i].across - o.x, found[i].along - o.y - 0.3 * o.depth) < 0.6 &&
                   found[i].strength * o.strength > 0;
        });
        QVERIFY2(match != objects.end(),
                 qPrintable(QString("%1 %2").arg(found[i].across).arg(found[i].along)));
    }
    for (size_t i = 4; i < found.size(); ++i)
        QVERIFY(std::abs(found[i].strength) < 0.05 * std::abs(found[3].strength));
}

void TestAnomalyDetector::degenerateGrids()
{
    AnomalyDetector detector;
    QVERIFY(detector.detect(DataSet()).empty());
    // Flat: nothing, even without any noise to measure.
    DataSet flat("flat", {}, {}, 4, 6, 0, 10, 1, 0, 0);
    QVERIFY(detector.detect(flat).empty());
    // One spike in a noise-free field, missing values around it.
    flat.data[0][2][3] = 5;
    flat.data[0][0][0] = NAN;
    flat.data[0][3][5] = INFINITY;
    const std::vector<Anomaly> spike = detector.detect(flat);
    QCOMPARE(int(spike.size()), 1);
    QCOMPARE(spike[0].x, 2);
    QCOMPARE(spike[0].y, 3);
    QVERIFY(spike[0].strength > 3);
    // A single row and a single sample per row.
    const DataSet row("row", {}, {}, 1, 50, 0, 10, 1, 0, 0);
    QVERIFY(detector.detect(row).empty());
    // Cells of a fraction of a picometre: the smoothing window and the peak
    // spacing in cells overflowed an int and asked for terabytes.
    flat.fieldWidth = flat.fieldLength = 1e-12;
    const std::vector<Anomaly> tiny = detector.detect(flat);
    QVERIFY(tiny.size() <= 1);
    // A grid that announces sensors it does not hold is no field.
    DataSet hollow("hollow", {}, {}, 0, 6, 0, 10, 4, 0, 0);
    hollow.width = 4;
    QVERIFY(detector.detect(hollow).empty());
}

QTEST_GUILESS_MAIN(TestAnomalyDetector)
#include "tst_anomalydetector.moc"
