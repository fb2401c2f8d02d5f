#include "TestBase.h"
#include "common/NumberFormat.h"
#include "terrain/mesh/FieldPosition.h"
#include "terrain/mesh/LabelLayout.h"

#include <QTest>

class TestLabelLayout : public TestBase
{
    Q_OBJECT

private slots:
    void distanceToABox_data();
    void distanceToABox();
    void boxesLeaveTheDisc_data();
    void boxesLeaveTheDisc();
    void textGoesBeyondItsPoint_data();
    void textGoesBeyondItsPoint();
    void overlapsGiveWayByImportance();
    void distancesReadWithoutExponent_data();
    void distancesReadWithoutExponent();
    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();
    void crowdedLinesThinOut();
};

void TestLabelLayout::distanceToABox_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("distance");
    // The box covers x 10 to 30 and y 20 to 30, edges included.
    QTest::newRow("inside") << QPointF(15, 25) << 0.0;
    QTest::newRow("left") << QPointF(4, 25) << 6.0;
    QTest::newRow("below") << QPointF(20, 34) << 4.0;
    QTest::newRow("corner") << QPointF(33, 34) << 5.0;
}

void TestLabelLayout::distanceToABox()
{
    QFETCH(QPointF, point);
    QFETCH(double, distance);
    QCOMPARE(LabelLayout::distance(point, QRect(10, 20, 20, 10)), distance);
}

void TestLabelLayout::boxesLeaveTheDisc_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("move");
    // A disc of radius 10 at (100, 100), kept 2 pixels clear.
    QTest::newRow("clear stays") << QRect(120, 95, 30, 10) << QPoint(0, 0);
    QTest::newRow("reaching in from the right goes right")
        << QRect(105, 95, 30, 10) << QPoint(7, 0);
    QTest::newRow("above goes up") << QRect(90, 80, 20, 12) << QPoint(0, -4);
    QTest::newRow("on the centre goes down") << QRect(95, 95, 10, 10) << QPoint(0, 17);
}

void TestLabelLayout::boxesLeaveTheDisc()
{
    QFETCH(QRect, box);
    QFETCH(QPoint, move);
    const QPointF centre(100, 100);
    std::vector<QRect> boxes{box, QRect(0, 0, 5, 5)};
    const std::vector<QPoint> moves = LabelLayout::keepClearOfDisc(boxes, centre, 10);
    QCOMPARE(moves[0], move);
    QCOMPARE(boxes[0], box.translated(move));
    QVERIFY(LabelLayout::distance(centre, boxes[0]) >= 12);
    QCOMPARE(boxes[1], QRect(0, 0, 5, 5));

    // Without a disc nothing moves.
    std::vector<QRect> same{box};
    LabelLayout::keepClearOfDisc(same, centre, 0);
    QCOMPARE(same[0], box);
}

void TestLabelLayout::textGoesBeyondItsPoint_data()
{
    QTest::addColumn<QPointF>("direction");
    QTest::addColumn<QRect>("box");
    // A text 20 wide, 10 above its baseline and 2 below, at (100, 100).
    QTest::newRow("down: centred below") << QPointF(0, 5) << QRect(90, 103, 20, 12);
    QTest::newRow("right: centred beside") << QPointF(7, 0) << QRect(103, 94, 20, 12);
    QTest::newRow("up") << QPointF(0, -1) << QRect(90, 85, 20, 12);
    QTest::newRow("no direction: at the point") << QPointF(0, 0) << QRect(100, 90, 20, 12);
}

void TestLabelLayout::textGoesBeyondItsPoint()
{
    QFETCH(QPointF, direction);
    QFETCH(QRect, box);
    const QRect bounds(0, -10, 20, 12);
    const QPoint baseline = LabelLayout::beyond(bounds, QPointF(100, 100), direction);
    QCOMPARE(bounds.translated(baseline), box);
}

void TestLabelLayout::overlapsGiveWayByImportance()
{
    // Four numbers on a row, the middle two overlapping each other.
    const std::vector<QRect> boxes{QRect(0, 0, 30, 10), QRect(35, 0, 30, 10), QRect(60, 0, 30, 10),
                                   QRect(100, 0, 30, 10)};
    QCOMPARE(LabelLayout::withoutOverlaps(boxes, {0, 3, 1, 2}),
             (std::vector<bool>{true, true, false, true}));
    QCOMPARE(LabelLayout::withoutOverlaps(boxes, {2, 1, 0, 3}),
             (std::vector<bool>{true, false, true, true}));
    // Unlisted and unknown indices are not shown.
    QCOMPARE(LabelLayout::withoutOverlaps(boxes, {0, 7, -1}),
             (std::vector<bool>{true, false, false, false}));
    // Texts side by side a pixel or two apart read as one ("0 m3.3 m"):
    // they give way too, at the default gap and at one asked for; five
    // pixels are enough. Above each other, boxes that do not overlap stay.
    const std::vector<QRect> close{QRect(0, 0, 30, 10), QRect(32, 0, 30, 10),
                                   QRect(50, 11, 30, 10)};
    QCOMPARE(LabelLayout::withoutOverlaps(close, {0, 1, 2}),
             (std::vector<bool>{true, false, true}));
    QCOMPARE(LabelLayout::withoutOverlaps(close, {1, 0, 2}),
             (std::vector<bool>{false, true, true}));
    QCOMPARE(LabelLayout::withoutOverlaps(close, {0, 1, 2}, 0),
             (std::vector<bool>{true, true, true}));
    QCOMPARE(LabelLayout::withoutOverlaps(boxes, {0, 3, 1, 2}, 5),
             (std::vector<bool>{true, true, false, true}));

    // Beside texts already drawn (a ruler's), only the ones clear of them stay.
    const std::vector<QRect> ruler{QRect(100, 0, 30, 10)};
    QCOMPARE(LabelLayout::clearOf(boxes, ruler), (std::vector<bool>{true, true, true, false}));
    QCOMPARE(
        LabelLayout::clearOf({QRect(0, 0, 30, 10), QRect(0, 11, 30, 10)}, {QRect(32, 0, 30, 10)}),
        (std::vector<bool>{false, true}));
    QCOMPARE(LabelLayout::clearOf(boxes, {}), (std::vector<bool>(4, true)));
}

void TestLabelLayout::distancesReadWithoutExponent_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0 m";
    QTest::newRow("quarter") << 0.25 << "0.25 m";
    QTest::newRow("two digits") << 1.1 << "1.1 m";
    QTest::newRow("below a hundred") << 67.0 << "67 m";
    QTest::newRow("rounds to a hundred") << 99.7 << "100 m";
    QTest::newRow("a third of 400") << 400.0 / 3 << "130 m";
    QTest::newRow("kilometres") << 12345.0 << "12000 m";
    QTest::newRow("longest field") << 1e6 << "1000000 m";
}

void TestLabelLayout::distancesReadWithoutExponent()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(LabelLayout::metres(value), text);
}

void TestLabelLayout::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("position");
    QTest::newRow("en") << "en"
                        << "6.7 m"
                        << "Across 1.5 m, along 12.0 m    Value -2041.3    "
                           "Latitude 47.500088°, longitude 9.750000°";
    QTest::newRow("de") << "de"
                        << "6,7 m"
                        << "Across 1,5 m, along 12,0 m    Value -2041,3    "
                           "Latitude 47,500088°, longitude 9,750000°";
    QTest::newRow("tr") << "tr"
                        << "6,7 m"
                        << "Across 1,5 m, along 12,0 m    Value -2041,3    "
                           "Latitude 47,500088°, longitude 9,750000°";
    // Persian writes its own digits and decimal sign.
    QTest::newRow("fa") << "fa"
                        << "\u06F6\u066B\u06F7 m"
                        << "Across \u06F1\u066B\u06F5 m, along \u06F1\u06F2\u066B\u06F0 m    "
                           "Value -\u06F2\u06F0\u06F4\u06F1\u066B\u06F3    "
                           "Latitude \u06F4\u06F7\u066B\u06F5\u06F0\u06F0\u06F0\u06F8\u06F8°, "
                           "longitude \u06F9\u066B\u06F7\u06F5\u06F0\u06F0\u06F0\u06F0°";
}

// Labels and the place under the mouse in the notation of the language the
// program runs in; the texts around the numbers are the translator's.
void TestLabelLayout::numbersFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, label);
    QFETCH(QString, position);
    NumberFormat::useLanguage(language);
    QCOMPARE(LabelLayout::metres(6.7), label);
    FieldPoint point{1.5, 12.0, -2041.25f, true, 47.500088, 9.75};
    QCOMPARE(FieldPosition::describe(point), position);
}

void TestLabelLayout::crowdedLinesThinOut()
{
    // Every n-th of lines pitch pixels apart, n from 1, 2, 5, 10, ...
    const struct
    {
        double pitch;
        int interval;
    } cases[] = {{20, 1}, {10, 1}, {9.9, 2}, {4, 5}, {0.7, 20}, {0.007, 2000}, {0, 1}};
    for (const auto& c : cases)
        QCOMPARE(LabelLayout::interval(c.pitch, 10), c.interval);
}

QTEST_GUILESS_MAIN(TestLabelLayout)
#include "tst_labellayout.moc"
