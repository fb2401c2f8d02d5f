#include "TerrainFixtures.h"
#include "TestBase.h"
#include "terrain/mesh/AnomalyMap.h"
#include "terrain/mesh/Colormap.h"

#include <QTest>

#include <algorithm>

namespace {

constexpr int kGray = 3;

// A 10 x 20 field at 500 with a few cells changed; 11 m wide and 10 m long,
// so one pixel per row gives 22 pixels across.
DataSet makeField(const std::vector<std::tuple<int, int, float>>& cells, int width = 10,
                  int height = 20)
{
    DataSet d = makeFlatDataSet(width, height, 500);
    for (const auto& [x, y, v] : cells)
        d.storeValue(0, x, y, v);
    d.fieldWidth = 11;
    d.fieldLength = 10;
    return d;
}

// Seven pixels per character less one: "0.0" is 20 pixels wide.
int fixedWidth(const QString& text)
{
    return 7 * int(text.size()) - 1;
}

// Text 18 pixels high, 14 of them above the baseline.
const AnomalyMap::TextMetrics kMetrics{18, 14, fixedWidth};

QRect labelBox(const AnomalyMap::Text& label)
{
    return QRect(label.position.x(), label.position.y() - kMetrics.ascent, fixedWidth(label.text),
                 kMetrics.height);
}

int grayAt(const QImage& image, int x, int y)
{
    return qRed(image.pixel(x, y));
}

} // namespace

class TestAnomalyMap : public TestBase
{
    Q_OBJECT

private slots:
    void quartilePositions_data();
    void quartilePositions();
    void strengths();
    void pictureFillsItsBox_data();
    void pictureFillsItsBox();
    void spotShape();
    void narrowColumnsGiveSinglePixelSpots();
    void evenBackground_data();
    void evenBackground();
    void overlayCountsFromTheStartCorner_data();
    void overlayCountsFromTheStartCorner();
    void crowdedLabelsAreThinnedOut_data();
    void crowdedLabelsAreThinnedOut();
    void longestFieldKeepsTheOverlayBounded();
    void moreColumnsThanPixels_data();
    void moreColumnsThanPixels();
};

void TestAnomalyMap::quartilePositions_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<QVector<float>>("expected");
    QTest::newRow("7 values: positions 1, 3, 4")
        << QVector<float>{70, 10, 60, 20, 50, 30, 40} << QVector<float>{20, 40, 50};
    QTest::newRow("8 values: positions 2, 4, 6")
        << QVector<float>{8, 7, 6, 5, 4, 3, 2, 1} << QVector<float>{3, 5, 7};
    QTest::newRow("one value") << QVector<float>{4} << QVector<float>{4, 4, 4};
    QTest::newRow("ties") << QVector<float>{5, 1, 5, 5, 1} << QVector<float>{1, 5, 5};
}

void TestAnomalyMap::quartilePositions()
{
    QFETCH(QVector<float>, values);
    QFETCH(QVector<float>, expected);
    std::vector<float> list(values.begin(), values.end());
    const std::array<float, 3> q = AnomalyMap::quartiles(list);
    const QVector<float> found{q[0], q[1], q[2]};
    QCOMPARE(found, expected);
}

void TestAnomalyMap::strengths()
{
    // All other values are 500, so both fences lie at 500.
    const DataSet d = makeField({{3, 5, 600}, {4, 6, 450}, {5, 7, 525}, {6, 0, 900}, {7, 19, 0}});
    const AnomalyMap map(&d, kGray);
    QCOMPARE(map.maxDeviation(), 100);
    const QImage& cells = map.outlierImage();
    QCOMPARE(cells.size(), QSize(10, 20));
    QCOMPARE(qRed(cells.pixel(3, 5)), 255);
    QCOMPARE(qRed(cells.pixel(4, 6)), 127);
    QCOMPARE(qRed(cells.pixel(5, 7)), 63);
    // The first and the last row never count.
    QCOMPARE(qRed(cells.pixel(6, 0)), 0);
    QCOMPARE(qRed(cells.pixel(7, 19)), 0);
    QCOMPARE(qRed(cells.pixel(0, 10)), 0);
    QCOMPARE(countLogLines(QRegularExpression("^Quantiles: 500, 500, 500$")), 1);

    // Deviations below one unit and products above 255 are clamped.
    const DataSet small = makeField({{2, 3, 500.5f}, {2, 4, 499.75f}});
    const AnomalyMap below(&small, kGray);
    QCOMPARE(below.maxDeviation(), 0);
    QCOMPARE(qRed(below.outlierImage().pixel(2, 3)), 255);
    QCOMPARE(qRed(below.outlierImage().pixel(2, 4)), 255);

    const DataSet over = makeField({{2, 3, 501.9f}, {2, 4, 501.0f}, {2, 5, 500.5f}});
    const AnomalyMap above(&over, kGray);
    QCOMPARE(above.maxDeviation(), 1);
    QCOMPARE(qRed(above.outlierImage().pixel(2, 3)), 255);
    QCOMPARE(qRed(above.outlierImage().pixel(2, 4)), 255);
    QCOMPARE(qRed(above.outlierImage().pixel(2, 5)), 127);
}

void TestAnomalyMap::pictureFillsItsBox_data()
{
    // The field is 11 m by 10 m.
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("picture");
    QTest::newRow("wide box: full height") << QSize(1100, 700) << QSize(770, 700);
    QTest::newRow("tall box: full width") << QSize(500, 800) << QSize(500, 455);
    QTest::newRow("square box: full width") << QSize(700, 700) << QSize(700, 636);
    QTest::newRow("exact fit") << QSize(704, 640) << QSize(704, 640);
    QTest::newRow("empty box") << QSize(0, -5) << QSize(1, 1);
}

void TestAnomalyMap::pictureFillsItsBox()
{
    QFETCH(QSize, box);
    QFETCH(QSize, picture);
    const DataSet d = makeField({});
    AnomalyMap map(&d, kGray);
    QCOMPARE(map.pictureSize(box), picture);
    map.buildView(box);
    QCOMPARE(map.viewImage().size(), picture);
    QCOMPARE(map.spotImage().size(), picture);
}

void TestAnomalyMap::spotShape()
{
    const DataSet d = makeField({{3, 5, 600}});
    AnomalyMap map(&d, kGray);
    map.buildView(QSize(1000, 640));
    // 704 x 640 pixels: 70 per column, 32 per row; the cell's spot sits at the
    // middle of its column's band and the top of its row's band.
    const QPoint centre = map.mapCell(3, 5);
    QCOMPARE(centre, QPoint(245, 160));
    QCOMPARE(qRed(map.spotImage().pixel(centre)), 255);

    // Strength 255 over 70 pixels per column: radius 17, a window of
    // 8 * 8 pixels to either side and 6 * 8 above and below.
    const QImage& view = map.viewImage();
    QCOMPARE(grayAt(view, centre.x(), centre.y()), 255);
    QCOMPARE(grayAt(view, centre.x(), centre.y() + 34), 128 + 34);
    QCOMPARE(grayAt(view, centre.x(), centre.y() - 48), 128 + 4);
    QCOMPARE(grayAt(view, centre.x(), centre.y() + 48), 128 + 4);
    QCOMPARE(grayAt(view, centre.x(), centre.y() - 49), 128);
    QCOMPARE(grayAt(view, centre.x(), centre.y() + 49), 128);
    QCOMPARE(grayAt(view, centre.x() + 34, centre.y()), 128 + 34);
    QCOMPARE(grayAt(view, centre.x() - 34, centre.y()), 128 + 34);
    QCOMPARE(grayAt(view, 5, 5), 128);
}

void TestAnomalyMap::narrowColumnsGiveSinglePixelSpots()
{
    // 100 columns in about 300 pixels: 3 per column, so every radius is 0.
    DataSet d = makeField({{20, 5, 700}, {60, 9, 600}}, 100, 20);
    d.fieldWidth = 15;
    AnomalyMap map(&d, kGray);
    map.buildView(QSize(300, 300));
    QCOMPARE(map.viewImage().width(), 300);
    int changed = 0;
    for (int y = 0; y < map.viewImage().height(); ++y)
        for (int x = 0; x < map.viewImage().width(); ++x)
            changed += grayAt(map.viewImage(), x, y) != 128;
    QCOMPARE(changed, 2);
    QCOMPARE(grayAt(map.viewImage(), map.mapCell(20, 5).x(), map.mapCell(20, 5).y()), 255);
    QCOMPARE(grayAt(map.viewImage(), map.mapCell(60, 9).x(), map.mapCell(60, 9).y()), 128 + 127);
}

void TestAnomalyMap::evenBackground_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("level");
    QTest::newRow("one row") << 6 << 1 << 900.0f;
    QTest::newRow("two rows") << 6 << 2 << 900.0f;
    QTest::newRow("nothing beyond a fence") << 6 << 8 << 0.0f;
    QTest::newRow("no values") << 0 << 0 << 0.0f;
}

void TestAnomalyMap::evenBackground()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, level);
    // Rows 0 and the last carry extremes where there are any.
    DataSet d = width > 0
                    ? makeDataSet(width, height, 2,
                                  [&](int, int x, int y) {
                                      return y == 0 || y == height - 1 ? level + x : 400.0f + x;
                                  })
                    : DataSet();
    AnomalyMap map(&d, 1);
    map.buildView(QSize(800, 600));
    const QImage& view = map.viewImage();
    QVERIFY(!view.isNull());
    const QRgb background = colormapRgb(128, 0, 255, 1);
    QCOMPARE(QColor(background), QColor(2, 255, 0));
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            QCOMPARE(view.pixel(x, y), background);
    const AnomalyMap::Overlay overlay = map.overlay(kMetrics);
    QVERIFY(!overlay.columnLabels.empty());
    QVERIFY(!overlay.rowLabels.empty());
}

void TestAnomalyMap::overlayCountsFromTheStartCorner_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("columnsFromLeft");
    QTest::addColumn<bool>("rowsFromTop");
    QTest::newRow("0") << 0 << true << true;
    QTest::newRow("1") << 1 << true << false;
    QTest::newRow("2") << 2 << false << false;
    QTest::newRow("3") << 3 << false << true;
}

void TestAnomalyMap::overlayCountsFromTheStartCorner()
{
    QFETCH(int, direction);
    QFETCH(bool, columnsFromLeft);
    QFETCH(bool, rowsFromTop);

    DataSet d = makeField({});
    d.walkingDirection = direction;
    AnomalyMap map(&d, kGray);
    map.buildView(QSize(1000, 640)); // 704 x 640
    const int m = AnomalyMap::kMargin;
    const AnomalyMap::Overlay o = map.overlay(kMetrics);

    // Eleven column labels 1.1 m apart, 70 pixels apart, above the picture.
    QCOMPARE(int(o.columnLabels.size()), 11);
    QCOMPARE(o.columnLabels[0].text, QString("0 m"));
    QCOMPARE(o.columnLabels[1].text, QString("1.1 m"));
    QCOMPARE(o.columnLabels[10].text, QString("11 m"));
    QCOMPARE(o.columnLabels[0].position, QPoint(columnsFromLeft ? m : m + 700, m - 18));
    QCOMPARE(o.columnLabels[10].position, QPoint(columnsFromLeft ? m + 700 : m, m - 18));

    // Ten whole metres, 64 pixels apart, left of the picture.
    QCOMPARE(int(o.rowLabels.size()), 11);
    QCOMPARE(o.rowLabels[3].text, QString("3 m"));
    QCOMPARE(o.rowLabels[0].position, QPoint(5, rowsFromTop ? m : m + 640));
    QCOMPARE(o.rowLabels[10].position, QPoint(5, rowsFromTop ? m + 640 : m));

    // Ten column lines, nine metre lines and three frame lines.
    QCOMPARE(int(o.gridLines.size()), 10 + 9 + 3);
    const QPoint corner(columnsFromLeft ? m : m + 704, rowsFromTop ? m : m + 640);
    QCOMPARE(o.startMarker.center() + QPoint(1, 1), corner);
    // A quarter of a column, unless that would reach the column labels: at a
    // top corner the "0 m" above it (down to y = 36) leaves a radius of 12.
    QCOMPARE(o.startMarker.size(), rowsFromTop ? QSize(24, 24) : QSize(34, 34));
    const int r = o.startMarker.width() / 2;
    for (const auto* labels : {&o.columnLabels, &o.rowLabels})
        for (const AnomalyMap::Text& label : *labels) {
            const QRect box = labelBox(label);
            const int dx = std::max({box.left() - corner.x(), 0, corner.x() - box.right()});
            const int dy = std::max({box.top() - corner.y(), 0, corner.y() - box.bottom()});
            QVERIFY2(dx * dx + dy * dy > r * r, qPrintable(label.text));
        }
}

void TestAnomalyMap::crowdedLabelsAreThinnedOut_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("lastColumnLabels");
    // 10 pixels per column and per metre; labels "10 m" to "41 m" need 27
    // pixels and a gap of 6, so every fourth one stays.
    QTest::newRow("even count, from the left") << 40 << 0 << QStringList{"32 m", "36 m", "40 m"};
    // The label before the last gives way to the last one.
    QTest::newRow("odd count, from the right") << 41 << 2 << QStringList{"32 m", "36 m", "41 m"};
}

void TestAnomalyMap::crowdedLabelsAreThinnedOut()
{
    QFETCH(int, columns);
    QFETCH(int, direction);
    QFETCH(QStringList, lastColumnLabels);

    DataSet d = makeFlatDataSet(columns, 60, 500);
    d.fieldWidth = columns;
    d.fieldLength = 60;
    d.walkingDirection = direction;
    AnomalyMap map(&d, kGray);
    map.buildView(QSize(1000, 640)); // 640 high, 10 pixels per column
    const AnomalyMap::Overlay o = map.overlay(kMetrics);

    QCOMPARE(int(o.columnLabels.size()), 11);
    QCOMPARE(o.columnLabels.front().text, QString("0 m"));
    QStringList tail;
    for (size_t i = o.columnLabels.size() - 3; i < o.columnLabels.size(); ++i)
        tail << o.columnLabels[i].text;
    QCOMPARE(tail, lastColumnLabels);
    for (size_t i = 1; i < o.columnLabels.size(); ++i) {
        const AnomalyMap::Text& a = o.columnLabels[i - 1];
        const AnomalyMap::Text& b = o.columnLabels[i];
        const int room = std::abs(b.position.x() - a.position.x());
        const QString& first = direction == 0 ? a.text : b.text;
        QVERIFY2(room >= fixedWidth(first) + 6, qPrintable(a.text + " " + b.text));
    }

    // 60 metres of 10 pixels with 18-pixel text: every second metre.
    QCOMPARE(int(o.rowLabels.size()), 31);
    QCOMPARE(o.rowLabels.front().text, QString("0 m"));
    QCOMPARE(o.rowLabels[1].text, QString("2 m"));
    QCOMPARE(o.rowLabels.back().text, QString("60 m"));
    QCOMPARE(o.rowLabels.back().position.y(), AnomalyMap::kMargin + (direction == 0 ? 600 : 0));
    // The grid is not thinned.
    QCOMPARE(int(o.gridLines.size()), columns + 59 + 3);
}

void TestAnomalyMap::longestFieldKeepsTheOverlayBounded()
{
    // The longest field a file may name: a band, label and line per metre
    // would be a million of each.
    DataSet d = makeFlatDataSet(3, 4, 500);
    d.fieldWidth = 3;
    d.fieldLength = DataSet::kMaxFieldMetres;
    AnomalyMap map(&d, kGray);
    map.buildView(QSize(400, 300));
    const AnomalyMap::Overlay o = map.overlay(kMetrics);
    QVERIFY(o.gridLines.size() <= 10000 + 3 + 3);
    QVERIFY(o.rowLabels.size() <= 10000 + 1);
    int column = -1, row = -1;
    double across = 0, along = 0;
    QVERIFY(map.locate(QPoint(AnomalyMap::kMargin + 1, AnomalyMap::kMargin + 1), column, row,
                       across, along));
    QVERIFY(along >= 0 && along <= DataSet::kMaxFieldMetres);
}

void TestAnomalyMap::moreColumnsThanPixels_data()
{
    QTest::addColumn<int>("columns");
    QTest::newRow("3000 columns") << 3000;
    QTest::newRow("100000 columns") << 100000;
}

void TestAnomalyMap::moreColumnsThanPixels()
{
    // A square field of 100 m whose columns are far narrower than a pixel,
    // and whose metres are 6.5 pixels.
    QFETCH(int, columns);
    const int outlier = columns * 2 / 3;
    DataSet d = makeField({{outlier, 10, 900}}, columns, 20);
    d.fieldWidth = 100;
    d.fieldLength = 100;
    AnomalyMap map(&d, kGray);
    map.buildView(QSize(650, 650));
    QCOMPARE(map.viewImage().size(), QSize(650, 650));

    // The spot lies where its column lies across the picture, and the
    // point under it tells that column.
    const QPoint spot = map.mapCell(outlier, 10);
    QVERIFY2(std::abs(spot.x() - 650 * outlier / columns) <= 1,
             qPrintable(QString::number(spot.x())));
    QCOMPARE(grayAt(map.viewImage(), spot.x(), spot.y()), 255);
    int column = -1, row = -1;
    double across = 0, along = 0;
    QVERIFY(map.locate(spot, column, row, across, along));
    QVERIFY2(std::abs(column - outlier) <= columns / 650 + 1, qPrintable(QString::number(column)));
    QVERIFY(std::abs(across - 66.67) < 0.2);

    // Column lines are thinned to at least 10 pixels apart, yet still there.
    const AnomalyMap::Overlay o = map.overlay(kMetrics);
    std::vector<int> columnLines;
    for (const QLine& line : o.gridLines)
        if (line.x1() == line.x2())
            columnLines.push_back(line.x1());
    std::sort(columnLines.begin(), columnLines.end());
    QVERIFY(columnLines.size() >= 10);
    QVERIFY(columnLines.size() <= 65 + 2);
    for (size_t i = 1; i < columnLines.size(); ++i)
        QVERIFY(columnLines[i] - columnLines[i - 1] >= 10);
    QCOMPARE(columnLines.front(), AnomalyMap::kMargin);
    QCOMPARE(columnLines.back(), AnomalyMap::kMargin + 650);

    // Labels from 0 m at the left to 100 m at the right, and from the top
    // to the bottom, none over another.
    QCOMPARE(o.columnLabels.front().text, QString("0 m"));
    QCOMPARE(o.columnLabels.front().position.x(), AnomalyMap::kMargin);
    QCOMPARE(o.columnLabels.back().text, QString("100 m"));
    QCOMPARE(o.columnLabels.back().position.x(), AnomalyMap::kMargin + 650);
    QVERIFY(o.columnLabels.size() >= 3);
    for (size_t i = 1; i < o.columnLabels.size(); ++i)
        QVERIFY(!labelBox(o.columnLabels[i - 1]).intersects(labelBox(o.columnLabels[i])));
    QCOMPARE(o.rowLabels.back().text, QString("100 m"));
    QCOMPARE(o.rowLabels.back().position.y(), AnomalyMap::kMargin + 650);
    int rowLines = 0;
    for (const QLine& line : o.gridLines)
        rowLines += line.y1() == line.y2() && line.y1() > AnomalyMap::kMargin + 600;
    QVERIFY(rowLines >= 2); // a band line near the bottom, and the bottom edge
}

QTEST_GUILESS_MAIN(TestAnomalyMap)
#include "tst_anomalymap.moc"
