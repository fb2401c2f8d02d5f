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

QTEST_GUILESS_MAIN(TestLabelLayout)
#include "tst_labellayout.moc"
