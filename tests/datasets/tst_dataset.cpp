/*
 * Tests DataSet on its own, without files. The constructor must allocate the cube
 * data[sensor][x][y], and storeValue must keep dataMin and dataMax as a running range. Other tests
 * cover the zero that getValue returns outside the grid, setPositions, effectiveFieldWidth for
 * each probe type, the float mean over all sensors and deep copying. storeValue takes (sensor, x,
 * y, value), while getValue takes (x, y, sensor).
 */
#include "TestBase.h"
#include "datasets/DataSet.h"

#include <QTest>

#include <cmath>

class TestDataSet : public TestBase
{
    Q_OBJECT

private slots:
    void newDataSetDefaults();
    void emptyGrid_data();
    void emptyGrid();
    void valuesOutsideTheGridAreZero();
    void rangeFollowsStoredValues();
    void positionsNeedMoreThanOneValue();
    void effectiveFieldWidth_data();
    void effectiveFieldWidth();
    void meanSumsInSinglePrecision();
    void copyIsDeep();
};

void TestDataSet::newDataSetDefaults()
{
    // Width 2, height 3, 4 sensors, probe type 1 and id 6, as the checks below read them back.
    const DataSet ds("A", QTime(8, 0), QDate(2026, 5, 4), 2, 3, -10, 10, 4, 1, 6);
    QCOMPARE(ds.data.size(), size_t(4));
    QCOMPARE(ds.data[3].size(), size_t(2));
    QCOMPARE(ds.data[3][1].size(), size_t(3));
    // getValue(1, 2, 3) reads x 1, y 2, sensor 3: the last cell, which is zero until a value is
    // stored.
    QCOMPARE(ds.getValue(1, 2, 3), 0.f);
    // The range starts inverted at +inf and -inf, so the first stored value sets both bounds.
    QVERIFY(std::isinf(ds.dataMin) && ds.dataMin > 0);
    QVERIFY(std::isinf(ds.dataMax) && ds.dataMax < 0);
    QCOMPARE(ds.id, 6);
    QCOMPARE(ds.probeType, 1);
    QCOMPARE(ds.currentSensor, 0);
    QCOMPARE(ds.scalePos, 200);
    QCOMPARE(ds.boundaryPos, 950);
    QCOMPARE(ds.transluencyPos, 100);
    // For this grid, fieldWidth 3.0 and fieldLength 4.0 equal width + 1 and height + 1.
    QCOMPARE(ds.fieldWidth, 3.0);
    QCOMPARE(ds.fieldLength, 4.0);
    QCOMPARE(ds.zTrans, -5.f);
    QVERIFY(!ds.saved && !ds.occlude);
    QVERIFY(ds.positions.empty());
}

void TestDataSet::emptyGrid_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("sensors");
    QTest::newRow("no rows") << 0 << 5 << 2;
    QTest::newRow("no samples") << 5 << 0 << 2;
    QTest::newRow("no sensors") << 5 << 5 << 0;
}

void TestDataSet::emptyGrid()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, sensors);
    // Any zero dimension leaves no cells. The mean over zero cells is then NaN rather than zero,
    // and reads still return 0.
    const DataSet ds("e", QTime(), QDate(), width, height, 0, 1, sensors, 0, 0);
    size_t cells = 0;
    for (const auto& sensor : ds.data)
        for (const auto& column : sensor)
            cells += column.size();
    QCOMPARE(cells, size_t(0));
    QVERIFY(std::isnan(ds.getMeanOfAllSensors()));
    QCOMPARE(ds.getValue(0, 0, 0), 0.f);
}

void TestDataSet::valuesOutsideTheGridAreZero()
{
    DataSet ds("v", QTime(), QDate(), 3, 2, 0, 1, 2, 0, 0);
    for (int s = 0; s < 2; ++s)
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                ds.storeValue(s, x, y, 1 + s * 10 + x * 3 + y);
    // storeValue wrote 1 + s·10 + x·3 + y, so 18 is s 1, x 2, y 1, which is read back as
    // getValue(2, 1, 1).
    QCOMPARE(ds.getValue(2, 1, 1), 18.f);
    // Each triple is (x, y, sensor), one step past an edge: x at -1 and 3, y at -1 and 2, sensor
    // at 2 and -1.
    const int outside[][3] = {{-1, 0, 0}, {3, 0, 0}, {0, -1, 0}, {0, 2, 0}, {0, 0, 2}, {0, 0, -1}};
    for (const auto& at : outside)
        QCOMPARE(ds.getValue(at[0], at[1], at[2]), 0.f);
}

void TestDataSet::rangeFollowsStoredValues()
{
    DataSet ds("r", QTime(), QDate(), 2, 2, 0, 1, 1, 0, 0);
    ds.storeValue(0, 0, 0, 5);
    ds.storeValue(0, 0, 1, -3);
    ds.storeValue(0, 1, 0, 7);
    // The NaN is stored but left out of the range, so the bounds come out as -3 and 7.
    ds.storeValue(0, 1, 1, std::nanf(""));
    QCOMPARE(ds.dataMin, -3.f);
    QCOMPARE(ds.dataMax, 7.f);

    DataSet onlyNaN("n", QTime(), QDate(), 1, 1, 0, 1, 1, 0, 0);
    // With only NaN stored, the range keeps its infinite start values.
    onlyNaN.storeValue(0, 0, 0, std::nanf(""));
    QVERIFY(std::isinf(onlyNaN.dataMin) && std::isinf(onlyNaN.dataMax));
}

void TestDataSet::positionsNeedMoreThanOneValue()
{
    DataSet ds;
    // Lists of zero or one value leave positions empty; two values are taken as given.
    ds.setPositions({});
    QVERIFY(ds.positions.empty());
    ds.setPositions({48.f});
    QVERIFY(ds.positions.empty());
    ds.setPositions({48.f, 11.f});
    QCOMPARE(ds.positions, (std::vector<float>{48.f, 11.f}));
}

void TestDataSet::effectiveFieldWidth_data()
{
    QTest::addColumn<int>("probeType");
    QTest::addColumn<double>("expected");
    // For a grid of width 10, probe types 1 and 2 give 9 and 18; any other type, 0 or 5 here,
    // returns the stored fieldWidth 2.75.
    QTest::newRow("unknown probe") << 0 << 2.75;
    QTest::newRow("probe 1") << 1 << 9.0;
    QTest::newRow("probe 2") << 2 << 18.0;
    QTest::newRow("other number") << 5 << 2.75;
}

void TestDataSet::effectiveFieldWidth()
{
    QFETCH(int, probeType);
    QFETCH(double, expected);
    DataSet ds("w", QTime(), QDate(), 10, 1, 0, 1, 1, probeType, 0);
    ds.fieldWidth = 2.75;
    QCOMPARE(ds.effectiveFieldWidth(), expected);
}

void TestDataSet::meanSumsInSinglePrecision()
{
    // Summed along x first and in float, 1 + 2^24 rounds back to 2^24 and the
    // later ones are lost as well; summed along y first the ones would add up.
    DataSet ds("m", QTime(), QDate(), 2, 2, 0, 1, 1, 0, 0);
    // Traced in x-first order with a running float sum: 1, then 1 + 2^24 rounds to 2^24, then each
    // further 1 is lost as well. The sum stays 2^24 and the mean is 2^24 / 4.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            ds.storeValue(0, x, y, x == 1 && y == 0 ? 16777216.f : 1.f);
    QCOMPARE(ds.getMeanOfAllSensors(), 16777216.f / 4);
    QCOMPARE(countLogLines(QRegularExpression("^1, 2, 2$")), 1);

    DataSet two("m", QTime(), QDate(), 3, 1, 0, 1, 2, 0, 0);
    for (int x = 0; x < 3; ++x) {
        two.storeValue(0, x, 0, float(x + 1));
        two.storeValue(1, x, 0, 10);
    }
    // (1 + 2 + 3 + 10 + 10 + 10) / 6 = 6, which here also equals the mean of the two sensor means,
    // (2 + 10) / 2.
    QCOMPARE(two.getMeanOfAllSensors(), 6.f);
}

void TestDataSet::copyIsDeep()
{
    DataSet a("c", QTime(), QDate(), 1, 1, 0, 1, 1, 0, 0);
    a.storeValue(0, 0, 0, 4);
    a.setPositions({1, 2});
    // b's value and position list are changed after the copy while a keeps 4 and 1, so data and
    // positions are not shared.
    DataSet b = a;
    b.storeValue(0, 0, 0, 9);
    b.positions[0] = 7;
    QCOMPARE(a.getValue(0, 0, 0), 4.f);
    QCOMPARE(a.positions[0], 1.f);
    QCOMPARE(b.getValue(0, 0, 0), 9.f);
}

QTEST_GUILESS_MAIN(TestDataSet)
#include "tst_dataset.moc"
