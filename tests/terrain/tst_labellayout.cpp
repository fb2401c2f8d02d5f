#include "TestBase.h"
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
}

QTEST_GUILESS_MAIN(TestLabelLayout)
#include "tst_labellayout.moc"
