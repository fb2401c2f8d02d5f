#include "TestBase.h"
#include "datasets/DataSet.h"
#include "recording/analysis/FieldPreview.h"
#include "recording/analysis/RowMath.h"
#include "recording/analysis/ToneSwitcher.h"
#include "terrain/mesh/Colormap.h"

#include <QTest>

#include <numeric>

using Row = std::vector<int>;

class TestRowMath : public TestBase
{
    Q_OBJECT

private slots:
    void samplesPerRow_data();
    void samplesPerRow();
    void resampling_data();
    void resampling();
    void placementPutsEveryRowAlongItsWalk_data();
    void placementPutsEveryRowAlongItsWalk();
    void levellingMovesRowMeansToFieldMean();
    void toneLevel_data();
    void toneLevel();
    void toneSwitchingWaitsForTheEndOfABeep();
    void previewPlacesRowsByWalkingDirection();
    void previewNeedsTwoSamplesAndScalesToDisplay();
};

void TestRowMath::samplesPerRow_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("expected");
    QTest::newRow("9") << 9 << 4;
    QTest::newRow("4") << 4 << 2;
    QTest::newRow("2000") << 2000 << 1000;
    QTest::newRow("2500") << 2500 << 1000;
}

void TestRowMath::samplesPerRow()
{
    QFETCH(int, first);
    QFETCH(int, expected);
    QCOMPARE(RowMath::samplesPerRowFor(first), expected);
}

void TestRowMath::resampling_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<int>("length");
    QTest::addColumn<Row>("expected");
    QTest::newRow("2 stretched to 4") << Row{7, 9} << 4 << Row{7, 7, 9, 9};
    QTest::newRow("9 shrunk to 4") << Row{0, 1, 2, 3, 4, 5, 6, 7, 8} << 4 << Row{1, 3, 5, 7};
    QTest::newRow("same length") << Row{5, 6, 7} << 3 << Row{5, 6, 7};
    QTest::newRow("3 to 5") << Row{10, 20, 30} << 5 << Row{10, 10, 20, 30, 30};
    QTest::newRow("one sample") << Row{4} << 3 << Row{4, 4, 4};
    // Exact ties take the upper sample: 2000 -> 1000 keeps the odd ones.
    QTest::newRow("halving") << Row{0, 1, 2, 3, 4, 5} << 3 << Row{1, 3, 5};
    QTest::newRow("empty") << Row{} << 3 << Row{};
}

void TestRowMath::resampling()
{
    QFETCH(Row, row);
    QFETCH(int, length);
    QFETCH(Row, expected);
    QCOMPARE(RowMath::resampleRow(row, length), expected);
}

void TestRowMath::placementPutsEveryRowAlongItsWalk_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<int>("rows");
    for (int corner = 0; corner < 4; ++corner)
        for (bool parallel : {true, false})
            for (int rows : {2, 3})
                QTest::addRow("corner %d %s %d rows", corner, parallel ? "parallel" : "zig-zag",
                              rows)
                    << corner << parallel << rows;
}

void TestRowMath::placementPutsEveryRowAlongItsWalk()
{
    // A field walked for real: cell (x, y) of the field holds 1000 + 10x + y
    // (x from the left, y from the top). The operator walks it from the
    // corner, so each recorded row lists the cells in walking order; filling
    // must give back the field itself, whatever the corner, the pattern and
    // the number of rows.
    QFETCH(int, corner);
    QFETCH(bool, parallel);
    QFETCH(int, rows);
    const int height = 5;
    const int sensors = 2;
    std::vector<Row> recorded;
    bool down = corner == 0 || corner == 3;
    for (int r = 0; r < rows; ++r) {
        const int x = corner <= 1 ? r : rows - 1 - r;
        for (int s = 0; s < sensors; ++s) {
            Row row;
            for (int i = 0; i < height; ++i) {
                const int y = down ? i : height - 1 - i;
                row.push_back(1000 * (s + 1) + 10 * x + y);
            }
            recorded.push_back(row);
        }
        if (!parallel)
            down = !down;
    }
    DataSet ds("t", QTime(), QDate(), rows, height, 0, 5000, sensors, 0, 0);
    RowMath::fillDataSet(ds, recorded, sensors, corner, parallel);
    for (int s = 0; s < sensors; ++s)
        for (int x = 0; x < rows; ++x)
            for (int y = 0; y < height; ++y)
                QCOMPARE(ds.getValue(x, y, s), float(1000 * (s + 1) + 10 * x + y));
    QCOMPARE(ds.dataMin, 1000.f);
    QCOMPARE(ds.dataMax, float(2000 + 10 * (rows - 1) + height - 1));
}

void TestRowMath::levellingMovesRowMeansToFieldMean()
{
    // Two rows of one sensor with means 10 and 20 end with mean 15 each.
    DataSet ds("t", QTime(), QDate(), 2, 3, 0, 100, 1, 0, 0);
    const std::vector<Row> rows{{8, 10, 12}, {19, 20, 21}};
    RowMath::fillDataSet(ds, rows, 1, 0, true);
    RowMath::levelRows(ds);
    const std::vector<float> expected{13, 15, 17, 14, 15, 16};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(ds.getValue(i / 3, i % 3, 0), expected[size_t(i)]);
    // The range keeps the values as recorded.
    QCOMPARE(ds.dataMin, 8.f);
    QCOMPARE(ds.dataMax, 21.f);

    // Means are taken over all sensors and in whole numbers: row means 10.5
    // and 30 (field 20.25) shift by 20 - 10 and 20 - 30.
    DataSet two("t", QTime(), QDate(), 2, 2, 0, 100, 2, 0, 0);
    const std::vector<Row> pairs{{10, 11}, {10, 11}, {30, 30}, {29, 31}};
    RowMath::fillDataSet(two, pairs, 2, 0, true);
    RowMath::levelRows(two);
    QCOMPARE(two.getValue(0, 1, 1), 21.f);
    QCOMPARE(two.getValue(1, 0, 1), 19.f);
}

void TestRowMath::toneLevel_data()
{
    QTest::addColumn<Row>("frame");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("level");
    QTest::newRow("0") << Row{0, 0x80} << 1 << 0 << 1800 << 1;
    QTest::newRow("99") << Row{99, 0x80} << 1 << 0 << 1800 << 1;
    QTest::newRow("100") << Row{100, 0x80} << 1 << 0 << 1800 << 2;
    QTest::newRow("1650") << Row{1650, 0x80} << 1 << 0 << 1800 << 17;
    QTest::newRow("5000") << Row{5000, 0x80} << 1 << 0 << 1800 << 17;
    QTest::newRow("mean of two") << Row{150, 349, 0xa0} << 2 << 0 << 1800 << 3;
    QTest::newRow("offset range") << Row{1000, 0x80} << 1 << 900 << 2700 << 11;
    QTest::newRow("narrow range") << Row{3, 0x80} << 1 << 0 << 17 << 17;
}

void TestRowMath::toneLevel()
{
    QFETCH(Row, frame);
    QFETCH(int, sensors);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, level);
    QCOMPARE(RowMath::toneLevel(frame, sensors, min, max), level);
}

namespace {

// Tones that play until the test says their pass has ended.
class FakePlayer : public TonePlayer
{
public:
    int toneCount() const override { return 18; }
    bool isFinished(int tone) const override { return !playing[size_t(tone)]; }
    void setLoops(int tone, int n) override { loops[size_t(tone)] = n; }
    void play(int tone) override
    {
        playing[size_t(tone)] = true;
        started.push_back(tone);
    }
    void stop(int tone) override { playing[size_t(tone)] = false; }

    std::vector<bool> playing = std::vector<bool>(18, false);
    std::vector<int> loops = std::vector<int>(18, 1);
    std::vector<int> started;
};

} // namespace

void TestRowMath::toneSwitchingWaitsForTheEndOfABeep()
{
    FakePlayer player;
    ToneSwitcher switcher(player);
    QCOMPARE(switcher.currentTone(), -1);

    switcher.playLevel(5);
    QCOMPARE(player.started, std::vector<int>{5});
    QCOMPARE(player.loops[5], int(TonePlayer::kInfinite));
    switcher.playLevel(5);
    QCOMPARE(player.started.size(), size_t(1)); // keeps looping

    // A new level lets the old tone finish its pass first.
    switcher.playLevel(9);
    QCOMPARE(player.loops[5], 0);
    QCOMPARE(player.started.size(), size_t(1));
    QCOMPARE(switcher.currentTone(), 5);
    player.playing[5] = false; // the beep ended
    switcher.playLevel(9);
    QCOMPARE(player.started, (std::vector<int>{5, 9}));
    QCOMPARE(switcher.currentTone(), 9);

    // After a pause the same level starts again.
    switcher.stopAll();
    QVERIFY(std::none_of(player.playing.begin(), player.playing.end(), [](bool b) { return b; }));
    QCOMPARE(switcher.currentTone(), 9);
    switcher.playLevel(9);
    QCOMPARE(player.started, (std::vector<int>{5, 9, 9}));
    switcher.playLevel(42); // no such tone
    QCOMPARE(switcher.currentTone(), 9);
}

namespace {

QRgb meanColour(int value, int min, int max)
{
    return colormapRgb(float(value), float(min), float(max), 1);
}

} // namespace

void TestRowMath::previewPlacesRowsByWalkingDirection()
{
    // Corner 2 (bottom right), zig-zag, two finished rows of 4 samples and a
    // third row under way: the current row sits at the left edge, row 2 next
    // to it and row 1 at the right. Row 1 and the current row were walked
    // upwards, so their first samples are at the bottom.
    const std::vector<Row> recorded{{10, 20, 30, 40}, {50, 60, 70, 80}};
    const std::vector<Row> current{{100, 1, 110, 1, 120, 1, 130, 1}};
    FieldPreviewInput in;
    in.rowBuffer = &current;
    in.recordedRows = &recorded;
    in.numSensors = 1;
    in.samplesPerRow = 4;
    in.rangeMin = 0;
    in.rangeMax = 130;
    in.colormapType = 1;
    in.corner = 2;
    in.parallel = false;
    in.display = QSize(30, 52); // cell (30 - 10) / 3 = 6, height 52 / 1.3 = 40
    const QImage image = buildFieldPreview(in);
    QCOMPARE(image.size(), QSize(18, 40));
    auto at = [&](int column, int sample) { return image.pixel(column * 6 + 3, sample * 10 + 5); };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(at(0, 3 - i), meanColour(100 + 10 * i, 0, 130));
        QCOMPARE(at(1, i), meanColour(50 + 10 * i, 0, 130));
        QCOMPARE(at(2, 3 - i), meanColour(10 + 10 * i, 0, 130));
    }
    QCOMPARE(image.pixel(6, 20), qRgb(0, 0, 0)); // row separator

    // From corner 0 the same rows go left to right, current row last.
    in.corner = 0;
    const QImage left = buildFieldPreview(in);
    auto atLeft = [&](int column, int sample) {
        return left.pixel(column * 6 + 3, sample * 10 + 5);
    };
    QCOMPARE(atLeft(0, 0), meanColour(10, 0, 130));
    QCOMPARE(atLeft(1, 0), meanColour(80, 0, 130));
    QCOMPARE(atLeft(2, 0), meanColour(100, 0, 130));
}

void TestRowMath::previewNeedsTwoSamplesAndScalesToDisplay()
{
    const std::vector<Row> recorded;
    std::vector<Row> current{{5}, {7}};
    FieldPreviewInput in;
    in.rowBuffer = &current;
    in.recordedRows = &recorded;
    in.numSensors = 2;
    in.rangeMin = 0;
    in.rangeMax = 10;
    in.display = QSize(400, 130);
    QVERIFY(buildFieldPreview(in).isNull());

    // While the first row is walked the column is as high as the preview and
    // holds one pixel per sample from the top, the rest black.
    current = {{2, 4, 6}, {4, 6, 8}};
    const QImage image = buildFieldPreview(in);
    QCOMPARE(image.size(), QSize(64, 100));
    QCOMPARE(image.pixel(30, 0), colormapRgb(3, 0, 10, 0));
    QCOMPARE(image.pixel(30, 2), colormapRgb(7, 0, 10, 0));
    QCOMPARE(image.pixel(30, 50), qRgb(0, 0, 0));
}

QTEST_GUILESS_MAIN(TestRowMath)
#include "tst_rowmath.moc"
