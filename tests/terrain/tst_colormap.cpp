/*
 * Checks colormapRgb(value, min, max, type) for the four ramp types 0 to 3 (hot, jet, temperature,
 * gray) at sample values. Values outside the range are clamped, NaN values and limits have fixed
 * colours, an unknown type falls back to hot, and an empty range gives each ramp's low end.
 */
#include "TestBase.h"
#include "terrain/mesh/Colormap.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestColormap : public TestBase
{
    Q_OBJECT

private slots:
    void ramps_data();
    void ramps();
    void unknownTypeIsHot();
    void degenerateInputsStayOnTheRamp_data();
    void degenerateInputsStayOnTheRamp();
};

void TestColormap::ramps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<QColor>("expected");

    // Hot runs black to red to yellow to white in thirds: 50 is half of the first third, so red is
    // 127.
    QTest::newRow("hot 50") << 0 << 50.f << 0.f << 300.f << QColor(127, 0, 0);
    QTest::newRow("hot 150") << 0 << 150.f << 0.f << 300.f << QColor(255, 127, 0);
    QTest::newRow("hot 250") << 0 << 250.f << 0.f << 300.f << QColor(255, 255, 127);
    QTest::newRow("hot 300") << 0 << 300.f << 0.f << 300.f << QColor(255, 255, 255);
    QTest::newRow("hot -1") << 0 << -1.f << 0.f << 300.f << QColor(0, 0, 0);
    // Infinity is clamped to the top, white.
    QTest::newRow("hot +inf") << 0 << std::numeric_limits<float>::infinity() << 0.f << 300.f
                              << QColor(255, 255, 255);
    // For hot a NaN value takes the top colour, white.
    QTest::newRow("hot NaN") << 0 << std::nanf("") << 0.f << 300.f << QColor(255, 255, 255);
    QTest::newRow("jet 0") << 1 << 0.f << 0.f << 100.f << QColor(0, 0, 255);
    QTest::newRow("jet 25") << 1 << 25.f << 0.f << 100.f << QColor(0, 255, 255);
    QTest::newRow("jet 50") << 1 << 50.f << 0.f << 100.f << QColor(0, 255, 0);
    QTest::newRow("jet 75") << 1 << 75.f << 0.f << 100.f << QColor(255, 255, 0);
    QTest::newRow("jet 100") << 1 << 100.f << 0.f << 100.f << QColor(255, 0, 0);
    QTest::newRow("jet 200 clamped") << 1 << 200.f << 0.f << 100.f << QColor(255, 0, 0);
    QTest::newRow("jet -5 clamped") << 1 << -5.f << 0.f << 100.f << QColor(0, 0, 255);
    // Slightly past the middle of a 0 to 255 jet ramp gives this near-pure green, the same colour
    // the anomaly map uses as its background.
    QTest::newRow("jet 128 of 255") << 1 << 128.f << 0.f << 255.f << QColor(2, 255, 0);
    // Temperature runs blue through white at the middle to red; a quarter of the way is halfway
    // from blue to white.
    QTest::newRow("temp 25") << 2 << 25.f << 0.f << 100.f << QColor(127, 127, 255);
    QTest::newRow("temp 50") << 2 << 50.f << 0.f << 100.f << QColor(255, 255, 255);
    QTest::newRow("temp 75") << 2 << 75.f << 0.f << 100.f << QColor(255, 128, 128);
    QTest::newRow("temp 100") << 2 << 100.f << 0.f << 100.f << QColor(255, 0, 0);
    // A NaN value takes temperature's top colour, red.
    QTest::newRow("temp NaN") << 2 << std::nanf("") << 0.f << 100.f << QColor(255, 0, 0);
    // Halfway through gray gives 127, not 128, so the channel is rounded down.
    QTest::newRow("gray 15") << 3 << 15.f << 10.f << 20.f << QColor(127, 127, 127);
    QTest::newRow("gray 5") << 3 << 5.f << 10.f << 20.f << QColor(0, 0, 0);
    QTest::newRow("gray 30") << 3 << 30.f << 10.f << 20.f << QColor(255, 255, 255);
}

void TestColormap::ramps()
{
    QFETCH(int, type);
    QFETCH(float, value);
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(QColor, expected);
    QCOMPARE(QColor(colormapRgb(value, min, max, type)), expected);
}

void TestColormap::unknownTypeIsHot()
{
    // Type 7 matches hot at every sample, including values below and above the range.
    for (float v : {-10.f, 0.f, 42.f, 100.f, 170.f, 260.f, 300.f, 999.f})
        QCOMPARE(colormapRgb(v, 0, 300, 7), colormapRgb(v, 0, 300, 0));
}

void TestColormap::degenerateInputsStayOnTheRamp_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("lowEnd");
    QTest::newRow("hot") << 0 << QColor(0, 0, 0);
    QTest::newRow("jet") << 1 << QColor(0, 0, 255);
    QTest::newRow("temperature") << 2 << QColor(0, 0, 255);
    QTest::newRow("gray") << 3 << QColor(0, 0, 0);
}

void TestColormap::degenerateInputsStayOnTheRamp()
{
    QFETCH(int, type);
    QFETCH(QColor, lowEnd);
    // An empty range gives the low end, whatever the value.
    for (float v : {4.f, 5.f, 6.f, std::nanf("")})
        QCOMPARE(QColor(colormapRgb(v, 5, 5, type)), lowEnd);
    // NaN limits count as an empty range.
    const float nan = std::nanf("");
    // NaN limits count as an empty range, as a range of 5 to 5 does, and give the low end.
    QCOMPARE(QColor(colormapRgb(3, nan, nan, type)), lowEnd);
    // Only jet and gray send a NaN value to the low end; the ramps data shows hot and temperature
    // send it to their top colours.
    if (type == 1 || type == 3)
        QCOMPARE(QColor(colormapRgb(nan, 0, 100, type)), lowEnd);
}

QTEST_GUILESS_MAIN(TestColormap)
#include "tst_colormap.moc"
