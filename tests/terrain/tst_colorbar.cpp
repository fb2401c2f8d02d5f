/*
 * Checks ColorBar, which draws a colour ramp with round-numbered ticks and a caption. roundStep
 * picks a tick step for a span and a tick count. ticks uses it to place labelled ticks as
 * fractions along the bar, following the label range when one is set instead of the ramp's range.
 * A bar without a valid range paints only its caption. paint is checked by sampling the ramp's
 * colours against colormapRgb and by counting white text pixels in each area.
 */
#include "TestBase.h"
#include "terrain/mesh/ColorBar.h"
#include "terrain/mesh/Colormap.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <limits>

class TestColorBar : public TestBase
{
    Q_OBJECT

private slots:
    void roundSteps_data();
    void roundSteps();
    void ticksAtRoundNumbers_data();
    void ticksAtRoundNumbers();
    void labelsMayDifferFromTheRamp();
    void withoutRangeOnlyTheCaption_data();
    void withoutRangeOnlyTheCaption();
    void paintsRampNumbersAndCaption();
};

void TestColorBar::roundSteps_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<double>("step");
    // Step 20 gives 100/20 + 1 = 6 ticks, exactly the limit.
    QTest::newRow("100 in 6") << 100.0 << 6 << 20.0;
    // Step 500 would need 9 ticks, one too many, so the next round step, 1000, is chosen (5
    // ticks).
    QTest::newRow("4000 in 8") << 4000.0 << 8 << 1000.0;
    QTest::newRow("4000 in 9") << 4000.0 << 9 << 500.0;
    // Steps may be 2.5 times a power of ten: 10/2.5 + 1 = 5 ticks.
    QTest::newRow("10 in 5") << 10.0 << 5 << 2.5;
    // Step 0.1 would give 6 ticks; 0.2 gives 0.5/0.2 + 1 = 3.5, so 3 ticks fit.
    QTest::newRow("0.5 in 5") << 0.5 << 5 << 0.2;
    QTest::newRow("exact fit") << 50.0 << 6 << 10.0;
}

void TestColorBar::roundSteps()
{
    QFETCH(double, span);
    QFETCH(int, maxCount);
    QFETCH(double, step);
    QCOMPARE(ColorBar::roundStep(span, maxCount), step);
    // The step never gives more ticks than asked for.
    QVERIFY(span / ColorBar::roundStep(span, maxCount) + 1 <= maxCount + 1e-9);
}

void TestColorBar::ticksAtRoundNumbers_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("receiver range")
        << 0.0 << 4000.0 << 6 << QStringList{"0", "1000", "2000", "3000", "4000"};
    // Ticks start at the first multiple of the step inside the range, so 1987.5 gives no tick and
    // 2000 is the first.
    QTest::newRow("data range") << 1987.5 << 2346.2 << 6
                                << QStringList{"2000", "2100", "2200", "2300"};
    // A fractional step gives every label one decimal place, including "0.0".
    QTest::newRow("fractions") << 0.0 << 0.5 << 5 << QStringList{"0.0", "0.2", "0.4"};
    QTest::newRow("quarters") << 0.0 << 10.0 << 5
                              << QStringList{"0.0", "2.5", "5.0", "7.5", "10.0"};
    // A range across zero keeps negative ticks with their sign; 25 is not a multiple of 10, so the
    // last tick is 20.
    QTest::newRow("across zero") << -30.0 << 25.0 << 7
                                 << QStringList{"-30", "-20", "-10", "0", "10", "20"};
}

void TestColorBar::ticksAtRoundNumbers()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, maxCount);
    QFETCH(QStringList, texts);
    const ColorBar bar(1, low, high);
    QVERIFY(bar.hasRange());
    const std::vector<ColorBar::Tick> ticks = bar.ticks(maxCount);
    QStringList found;
    for (const ColorBar::Tick& tick : ticks) {
        found << tick.text;
        // Each tick sits where its number lies between the two ends.
        QVERIFY(qAbs(tick.fraction - (tick.text.toDouble() - low) / (high - low)) < 1e-9);
    }
    QCOMPARE(found, texts);
}

void TestColorBar::labelsMayDifferFromTheRamp()
{
    // The upper half of a 0-255 ramp, labelled 0 to 50.
    ColorBar bar(1, 0, 255);
    // Only the upper half of the ramp is shown, yet the ticks follow the label range: 0 to 50 in
    // step 10 gives six ticks, with 0 at fraction 0 and 50 at fraction 1.
    bar.setShownRange(128, 255);
    bar.setLabelRange(0, 50);
    const std::vector<ColorBar::Tick> ticks = bar.ticks(6);
    QCOMPARE(int(ticks.size()), 6);
    QCOMPARE(ticks.front().text, QString("0"));
    QCOMPARE(ticks.front().fraction, 0.0);
    QCOMPARE(ticks.back().text, QString("50"));
    QCOMPARE(ticks.back().fraction, 1.0);
}

void TestColorBar::withoutRangeOnlyTheCaption_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // Equal ends, reversed ends and a NaN end each leave the bar without a range.
    QTest::newRow("empty") << 5.0 << 5.0;
    QTest::newRow("reversed") << 6.0 << 5.0;
    QTest::newRow("not a number") << nan << 5.0;
}

void TestColorBar::withoutRangeOnlyTheCaption()
{
    QFETCH(double, low);
    QFETCH(double, high);
    ColorBar bar(1, low, high);
    bar.setCaption("Value");
    QVERIFY(!bar.hasRange());
    QVERIFY(bar.ticks(6).empty());

    QImage image(100, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    bar.paint(painter, image.rect(), QFont(), Qt::white);
    painter.end();
    // Nothing coloured, only the white caption.
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            // Zero saturation everywhere shows that no ramp colour was painted; the white pixels
            // counted next can only be the caption.
            QCOMPARE(c.saturation(), 0);
            white += c.lightness() > 200;
        }
    QVERIFY(white > 10);
    // A default-constructed bar has no range either.
    QVERIFY(ColorBar().ticks(6).empty());
}

void TestColorBar::paintsRampNumbersAndCaption()
{
    ColorBar bar(1, 1000, 3000);
    bar.setCaption("Value (receiver units)");
    QFont font;
    font.setPixelSize(14);
    // The image is exactly as wide as the bar asks for, so any text spilling past its own width
    // would be clipped at the edge.
    const int width = bar.preferredWidth(font);
    QImage image(width, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    bar.paint(painter, image.rect(), font, Qt::white);
    painter.end();

    // The ramp runs up from the low end's colour to the high end's, inside
    // half a line at either end.
    const int fh = QFontMetrics(font).height();
    // Two colours count as the same if their channel differences add up to less than 12, allowing
    // for smoothing along the ramp.
    auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) <
               12;
    };
    // Column 7 lies inside the ramp stripe at the left edge.
    const int x = 7;
    // Half a line plus 3 pixels above the bottom shows the low end's colour, the top shows the
    // high end's, and the middle shows 2000, so the ramp runs linearly upward.
    QVERIFY(near(image.pixel(x, 400 - fh / 2 - 3), colormapRgb(1000, 1000, 3000, 1)));
    QVERIFY(near(image.pixel(x, fh / 2 + 3), colormapRgb(3000, 1000, 3000, 1)));
    QVERIFY(near(image.pixel(x, 200), colormapRgb(2000, 1000, 3000, 1)));

    // Numbers beside it and the caption along the right edge: white text
    // that stays inside the area.
    auto whiteIn = [&image](const QRect& area) {
        int n = 0;
        for (int py = area.top(); py <= area.bottom(); ++py)
            for (int px = area.left(); px <= area.right(); ++px)
                n += QColor(image.pixel(px, py)).lightness() > 200;
        return n;
    };
    // The test takes the stripe to be 14 pixels wide, or one line high if the font is taller.
    const int stripe = std::max(14, fh);
    // Numbers lie between the stripe plus an 8-pixel gap and the caption strip at the right.
    QVERIFY(whiteIn(QRect(stripe + 8, 0, width - stripe - 8 - fh - 4, 400)) > 50);
    QVERIFY(whiteIn(QRect(width - fh - 4, 100, fh, 200)) > 50);
    // The last pixel column stays black, so the caption ends inside the image.
    QCOMPARE(whiteIn(QRect(width - 1, 0, 1, 400)), 0);
}

QTEST_MAIN(TestColorBar)
#include "tst_colorbar.moc"
