#include "../survey/processing/SurveyField.h"
#include "B3dRun.h"
#include "TestBase.h"
#include "datasets/DataSetFile.h"
#include "recording/analysis/RowMath.h"
#include "recording/analysis/RowQuality.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

using Rows = std::vector<std::vector<float>>;

// Row x of the dataset, every sensor.
Rows rowOf(const DataSet& d, int x)
{
    Rows row;
    for (int s = 0; s < d.nSensors; ++s)
        row.push_back(d.data[size_t(s)][size_t(x)]);
    return row;
}

} // namespace

class TestRowQuality : public TestBase
{
    Q_OBJECT

private slots:
    void onlySpikedRowsStandOutOfAStripedField();
    void plantedFaultStandsOut_data();
    void plantedFaultStandsOut();
    void lastRowIsJudgedAsSoonAsItIsAdded();
    void degenerateWalks();
    void commandPrintsTheReportAsJson();
};

// A zig-zag walk with stripes, a slope across the rows, a buried object and
// spikes: the stripes, slope and object are the walk's, only the spikes are faults.
void TestRowQuality::onlySpikedRowsStandOutOfAStripedField()
{
    const DataSet d = SurveyField().make();
    const RowQuality::Report report = RowQuality::of(d).report();
    QCOMPARE(int(report.rows.size()), SurveyField::kRows);
    QCOMPARE(report.outliers, (std::vector<int>{3, 5, 7, 18, 20}));
    for (int r : report.outliers)
        QCOMPARE(report.rows[size_t(r)].flags, int(RowQuality::Spikes));
    // One spike per sensor, and the spike two samples long counts twice.
    QCOMPARE(report.rows[3].spikes, SurveyField::kSensors);
    QCOMPARE(report.rows[5].spikes, 2 * SurveyField::kSensors);
    QCOMPARE(report.rows[12].spikes, 0);
    QCOMPARE(report.rows[0].samples, SurveyField::kSamples);
    QCOMPARE(int(report.sensorNoise.size()), SurveyField::kSensors);
    QVERIFY2(std::abs(report.noise - SurveyField::kNoise) < 0.15 * SurveyField::kNoise,
             qPrintable(QString::number(report.noise)));
    // The rows alternate by twice the stripe, yet each is about level with
    // the rows walked its way (the object lifts the medians of its rows a little).
    for (const RowQuality::Row& row : report.rows)
        QVERIFY2(std::abs(row.level) < 4 * SurveyField::kNoise,
                 qPrintable(QString("row %1: %2").arg(&row - report.rows.data()).arg(row.level)));
}

void TestRowQuality::plantedFaultStandsOut_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("flags");
    QTest::newRow("row lifted") << "lift 40" << 9 << int(RowQuality::Level);
    QTest::newRow("first row lowered") << "lift -40" << 0 << int(RowQuality::Level);
    QTest::newRow("last row lifted") << "lift 40" << 23 << int(RowQuality::Level);
    QTest::newRow("lift within the noise") << "lift 4" << 9 << 0;
    QTest::newRow("noisy row") << "noise" << 14 << int(RowQuality::Noise);
    QTest::newRow("short row stretched") << "stretch" << 9 << int(RowQuality::Stretched);
    QTest::newRow("walked short, as the recording says")
        << "walked 40" << 9 << int(RowQuality::Stretched);
    QTest::newRow("walked long") << "walked 90" << 9 << 0;
    QTest::newRow("frames lost") << "lost 3" << 9 << int(RowQuality::LostFrames);
}

void TestRowQuality::plantedFaultStandsOut()
{
    QFETCH(QString, fault);
    QFETCH(int, row);
    QFETCH(int, flags);
    SurveyField field;
    field.spike = 0;
    DataSet d = field.make();
    const QStringList words = fault.split(' ');
    RowQuality::Walked walked;
    std::mt19937 random(5);
    std::normal_distribution<float> noise(0, 15);
    for (int s = 0; s < d.nSensors; ++s) {
        std::vector<float>& values = d.data[size_t(s)][size_t(row)];
        if (words[0] == "lift")
            for (float& v : values)
                v += words[1].toFloat();
        if (words[0] == "noise")
            for (float& v : values)
                v += noise(random);
        if (words[0] == "stretch") {
            // 40 samples walked, stretched to 60 the way the recording does.
            std::vector<int> walkedRow(values.begin(), values.begin() + 40);
            const std::vector<int> stretched = RowMath::resampleRow(walkedRow, d.height);
            values.assign(stretched.begin(), stretched.end());
        }
    }
    if (words[0] == "walked")
        walked.samples = words[1].toInt();
    if (words[0] == "lost")
        walked.lostFrames = words[1].toInt();

    RowQuality quality(d.nSensors, d.parallel);
    for (int x = 0; x < d.width; ++x)
        quality.addRow(rowOf(d, x), x == row ? walked : RowQuality::Walked());
    const RowQuality::Report report = quality.report();
    QCOMPARE(report.rows[size_t(row)].flags, flags);
    QCOMPARE(report.outliers, flags ? std::vector<int>{row} : std::vector<int>{});
    if (words[0] == "lift") {
        // The row's level moves by the lift, against the same field unlifted.
        const RowQuality::Row before = RowQuality::of(field.make()).report().rows[size_t(row)];
        for (int s = 0; s < d.nSensors; ++s) {
            const double moved =
                report.rows[size_t(row)].sensors[size_t(s)].level - before.sensors[size_t(s)].level;
            QVERIFY2(std::abs(moved - words[1].toDouble()) < 0.5,
                     qPrintable(QString::number(moved)));
        }
    }
}

// The recording asks after every row: a noisy row is found with only the
// rows before it to compare with.
void TestRowQuality::lastRowIsJudgedAsSoonAsItIsAdded()
{
    SurveyField field;
    field.spike = 0;
    DataSet d = field.make();
    std::mt19937 random(3);
    std::normal_distribution<float> noise(0, 20);
    for (int s = 0; s < d.nSensors; ++s)
        for (float& v : d.data[size_t(s)][6])
            v += noise(random);
    RowQuality quality(d.nSensors, false);
    for (int x = 0; x < 6; ++x) {
        quality.addRow(rowOf(d, x));
        QCOMPARE(quality.report().outliers, std::vector<int>{});
    }
    // Frames of a row come as whole numbers.
    std::vector<std::vector<int>> frames;
    for (int s = 0; s < d.nSensors; ++s)
        frames.emplace_back(d.data[size_t(s)][6].begin(), d.data[size_t(s)][6].end());
    quality.addRow(frames, {60, 0});
    QCOMPARE(quality.rowCount(), 7);
    const RowQuality::Report report = quality.report();
    QCOMPARE(report.outliers, std::vector<int>{6});
    QCOMPARE(report.rows[6].flags, int(RowQuality::Noise));
}

void TestRowQuality::degenerateWalks()
{
    const RowQuality::Report none = RowQuality::of(DataSet()).report();
    QVERIFY(none.rows.empty());
    QVERIFY(none.outliers.empty());
    QCOMPARE(none.noise, 0.0);

    // Rows too short to have noise, and sensors of unequal length (the
    // shorter one counts); nothing is made up.
    RowQuality quality(2, true);
    quality.addRow(Rows{{5, 9}, {1, 1}});
    quality.addRow(Rows{{7}, {3, 4, 8}});
    quality.addRow(Rows{{}, {}});
    const RowQuality::Report report = quality.report();
    QCOMPARE(int(report.rows.size()), 3);
    QCOMPARE(report.rows[0].samples, 2);
    QCOMPARE(report.rows[1].samples, 1);
    QCOMPARE(report.rows[2].samples, 0);
    for (const RowQuality::Row& row : report.rows)
        QCOMPARE(row.spikes, 0);
    QCOMPARE(report.rows[0].noise, 0.0);
    QCOMPARE(report.rows[2].noise, 0.0);
    QCOMPARE(report.rows[0].sensors[1].median, 1.0);
    // A sensor the row does not have is measured as empty.
    RowQuality one(3, false);
    one.addRow(Rows{{1, 2, 3}});
    QCOMPARE(int(one.report().rows[0].sensors.size()), 3);
}

void TestRowQuality::commandPrintsTheReportAsJson()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("walk.b3d");
    DataSet d = SurveyField().make();
    d.name = "Hang <West>";
    d.data[1][10][4] = std::numeric_limits<float>::quiet_NaN();
    QVERIFY(DataSetFile::write(d, path));
    const B3dRun r = runB3d({"quality", path});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(r.out, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(root["dataset"].toString(), QString("Hang <West>"));
    QCOMPARE(root["rows"].toInt(), SurveyField::kRows);
    // Rows count from 1, as the program shows them.
    QCOMPARE(root["outliers"].toArray(), (QJsonArray{4, 6, 8, 19, 21}));
    QVERIFY(std::abs(root["noise"].toDouble() - SurveyField::kNoise) < 0.5);
    const QJsonArray rows = root["rowQuality"].toArray();
    QCOMPARE(rows.size(), SurveyField::kRows);
    const QJsonObject spiked = rows[5].toObject();
    QCOMPARE(spiked["row"].toInt(), 6);
    QCOMPARE(spiked["spikes"].toInt(), 4);
    QCOMPARE(spiked["standsOut"].toArray(), QJsonArray{"spikes"});
    QCOMPARE(spiked["samples"].toInt(), SurveyField::kSamples);
    // A file does not tell what was walked.
    QVERIFY(spiked["walkedSamples"].isNull());
    QVERIFY(spiked["lostFrames"].isNull());
    QCOMPARE(spiked["sensors"].toArray().size(), SurveyField::kSensors);
    // The value that is no number is left out of its row, not carried into it.
    QVERIFY(
        std::isfinite(rows[10].toObject()["sensors"].toArray()[1].toObject()["noise"].toDouble()));
    QVERIFY(rows[10].toObject()["standsOut"].toArray().isEmpty());

    const B3dRun missing = runB3d({"quality", dir.filePath("none.b3d")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.startsWith("b3d quality: "), missing.err.constData());
    QCOMPARE(runB3d({"quality"}).exitCode, 2);
}

QTEST_GUILESS_MAIN(TestRowQuality)
#include "tst_rowquality.moc"
