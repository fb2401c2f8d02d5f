/*
 * Tests the recording window's widgets one at a time, with no receiver attached: the
 * walking-direction picture and its chooser, the name dialog, and the live display's bars,
 * histories, warning overlay, labels and frequency view. Each slot builds its widget directly,
 * sizes it, and often shows or grabs it. It then checks pixels, stored settings or the widget's
 * accessors. Dialogs are answered through TestBase's dialogs() hook, which must be set before the
 * exec call that opens them. The data-driven slots pair a *_data table with a slot that fetches
 * its columns.
 */
#include "TestBase.h"
#include "common/Dialogs.h"
#include "common/Settings.h"
#include "recording/analysis/WaveletAnalyzer.h"
#include "recording/ui/NameWidget.h"
#include "recording/ui/PainterWidget.h"
#include "recording/ui/WalkingDirectionPainterWidget.h"
#include "recording/ui/WalkingDirectionWidget.h"
#include "terrain/images/ImageLabel.h"
#include "terrain/images/ImageWidget.h"
#include "terrain/mesh/Colormap.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <array>
#include <cmath>

using Lanes = std::array<bool, 4>;
// Registering the four-lane array as a metatype lets QTest store it in a column, so each row can
// carry the expected up flag for every lane.
Q_DECLARE_METATYPE(Lanes)

class TestRecordingWidgets : public TestBase
{
    Q_OBJECT

private slots:
    void lanes_data();
    void lanes();
    void chooserReadsAndStoresSettings();
    void cornerClicks();
    void nameDialogClosesOnlyWithOk();
    void barHeights_data();
    void barHeights();
    void nothingPaintedWithoutSensors();
    void historiesAreBounded();
    void lostLinkWarningStaysUntilCleared();
    void sensorLabelsAreReadable();
    void frequencyViewShowsAnalysis();
};

void TestRecordingWidgets::lanes_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<Lanes>("up");
    // Zig-zag lanes alternate, starting not up at corners 0 and 2 and up at corners 1 and 3.
    // Parallel lanes all share one direction, up only from corner 2.
    QTest::newRow("0 zig-zag") << 0 << false << Lanes{false, true, false, true};
    QTest::newRow("0 parallel") << 0 << true << Lanes{false, false, false, false};
    QTest::newRow("1 zig-zag") << 1 << false << Lanes{true, false, true, false};
    QTest::newRow("2 zig-zag") << 2 << false << Lanes{false, true, false, true};
    QTest::newRow("2 parallel") << 2 << true << Lanes{true, true, true, true};
    QTest::newRow("3 zig-zag") << 3 << false << Lanes{true, false, true, false};
    QTest::newRow("3 parallel") << 3 << true << Lanes{false, false, false, false};
}

void TestRecordingWidgets::lanes()
{
    QFETCH(int, corner);
    QFETCH(bool, parallel);
    QFETCH(Lanes, up);
    QCOMPARE(WalkingDirectionPainterWidget::lanesUp(corner, parallel), up);
}

void TestRecordingWidgets::chooserReadsAndStoresSettings()
{
    auto settings = Settings::open();
    {
        WalkingDirectionWidget chooser(settings.get());
        // The chooser's first choice here is corner 0 with the parallel pattern.
        QCOMPARE(chooser.currentDirection(), std::make_pair(0, true));
        // The pattern in use is marked from the start.
        QVERIFY(!chooser.zigZagButton()->isChecked());
        QVERIFY(chooser.parallelButton()->isChecked());
        chooser.zigZagButton()->click();
        QVERIFY(chooser.zigZagButton()->isChecked());
        QVERIFY(!chooser.parallelButton()->isChecked());
        QVERIFY(!chooser.painter()->isParallel());
        chooser.parallelButton()->click();
        chooser.parallelButton()->click(); // stays chosen
        // After the double click exactly one of the two buttons is still checked.
        QVERIFY(chooser.parallelButton()->isChecked());
        QVERIFY(!chooser.zigZagButton()->isChecked());
        chooser.zigZagButton()->click();
        // Nothing is stored until the direction is asked for.
        QCOMPARE(settings->value("record/parallel", true).toBool(), true);
        // Asking for the direction returns corner 0 with zig-zag, written as false, and stores
        // both values.
        QCOMPARE(chooser.getWalkingDirection(), std::make_pair(0, false));
        QCOMPARE(settings->value("record/parallel").toBool(), false);
        QCOMPARE(settings->value("record/corner").toInt(), 0);
    }
    // Only the corner is written here; record/parallel is still false from the first chooser, so
    // the second one reads (2, false).
    settings->setValue("record/corner", 2);
    WalkingDirectionWidget again(settings.get());
    QCOMPARE(again.currentDirection(), std::make_pair(2, false));
    QVERIFY(again.zigZagButton()->isChecked());
    QVERIFY(!again.parallelButton()->isChecked());
    // Chosen looks chosen: the checked button wears the red frame.
    again.resize(300, 300);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // Counts only pixels that are exactly pure red, so anti-aliased edges do not count.
    auto redPixels = [](QWidget* button) {
        const QImage image = button->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == QColor(Qt::red).rgb();
        return n;
    };
    QVERIFY(redPixels(again.zigZagButton()) > 100);
    QCOMPARE(redPixels(again.parallelButton()), 0);
}

void TestRecordingWidgets::cornerClicks()
{
    auto settings = Settings::open();
    WalkingDirectionWidget chooser(settings.get());
    WalkingDirectionPainterWidget* picture = chooser.painter();
    chooser.resize(200, 300);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    picture->resize(200, 200); // margins 15 x 30, radius 45
    QCOMPARE(picture->marginX(), 15);
    QCOMPARE(picture->marginY(), 30);
    QCOMPARE(picture->hitRadius(), 45);

    // On the circle's edge (distance 45 from corner 2 at (185, 170)).
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(185 - 27, 170 - 36));
    // The click at (158, 134) lies 27 and 36 pixels from (185, 170). Since 27² + 36² = 729 + 1296
    // = 2025 = 45², a point right on the radius still counts.
    QCOMPARE(chooser.currentDirection().first, 2);
    // Just outside corner 3's circle: nothing changes.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(185 - 28, 30 + 37));
    // The click at (157, 67) lies 28 and 37 pixels from corner 3 at (185, 30). Since 784 + 1369 =
    // 2153 > 2025, it misses.
    QCOMPARE(chooser.currentDirection().first, 2);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(chooser.currentDirection().first, 2);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(20, 160));
    // The click at (20, 160) lies 5 and 10 pixels from the bottom-left corner at (15, 170), which
    // is corner 1.
    QCOMPARE(chooser.currentDirection().first, 1);
    // Asking for the direction writes the corner into settings, which the next line checks.
    QCOMPARE(chooser.getWalkingDirection().first, 1);
    QCOMPARE(settings->value("record/corner").toInt(), 1);

    // A picture without margins only reacts to a click right on a corner.
    int corner = 1;
    // This picture reads and writes the corner through the pointer it is given, so the local int
    // shows each accepted click.
    WalkingDirectionPainterWidget tiny(&corner, true);
    tiny.resize(6, 3);
    tiny.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tiny));
    QCOMPARE(tiny.size(), QSize(6, 3));
    QCOMPARE(tiny.hitRadius(), 0);
    QTest::mouseClick(&tiny, Qt::LeftButton, {}, QPoint(5, 0));
    QCOMPARE(corner, 1);
    // With radius 0 only the exact corner point hits: (5, 0) is one pixel short and leaves corner
    // 1, while (6, 0) sets corner 3.
    QTest::mouseClick(&tiny, Qt::LeftButton, {}, QPoint(6, 0));
    QCOMPARE(corner, 3);
}

void TestRecordingWidgets::nameDialogClosesOnlyWithOk()
{
    NameWidget dialog("Dataset_3");
    // The callback stands in for the dialog's own modal run, and its return becomes exec's result.
    // It returns -1 for any other dialog and 1 only when every check inside it holds.
    dialogs().answerExec([](QObject* object) {
        auto* d = qobject_cast<NameWidget*>(object);
        if (!d)
            return -1;
        d->show();
        // Typing replaces the proposal.
        QTest::keyClicks(d->lineEdit(), "North");
        const bool replaced = d->lineEdit()->text() == "North";
        // Escape, reject, done(Accepted) and close are all tried. The dialog must still be visible
        // after every one of them, so only the OK button ends it.
        QTest::keyClick(d, Qt::Key_Escape);
        d->reject();
        d->done(QDialog::Accepted);
        const bool stillOpen = d->isVisible() && !d->close() && d->isVisible();
        // The field is cleared before OK, so the name read after exec is empty.
        d->lineEdit()->clear();
        d->okButton()->click();
        return replaced && stillOpen && !d->isVisible() ? 1 : 0;
    });
    QCOMPARE(Dialogs::instance().exec(&dialog), 1);
    QCOMPARE(dialog.name(), QString());
    QVERIFY(dialog.isModal() || dialog.windowModality() == Qt::ApplicationModal);
}

void TestRecordingWidgets::barHeights_data()
{
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("height");
    // These heights match the value divided by (max − min), scaled to 300 pixels. 1000 over 1000
    // and 400 over a span of 400 both give the full 300, 500 over 1000 gives 150, and a span of
    // zero gives no bar.
    QTest::newRow("full scale") << 0.f << 1000.f << 1000 << 300;
    QTest::newRow("value over span") << 100.f << 500.f << 400 << 300;
    QTest::newRow("half") << 0.f << 1000.f << 500 << 150;
    QTest::newRow("empty span") << 700.f << 700.f << 700 << 0;
}

void TestRecordingWidgets::barHeights()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(int, value);
    QFETCH(int, height);
    const QImage preview;
    PainterWidget display(nullptr, 1, &preview);
    display.resize(300, 400); // baseY 333
    display.initialise(1, min, max);
    display.setValues({value, 0x80}, true);
    const QImage shot = display.grab().toImage();
    // The bar's inside at the centre column, 3 pixels right of the centre line.
    const QRgb fill = colormapRgb(float(value), min, max, 1);
    int top = 333;
    // Climbs from the baseline while the pixel has the bar's colour, so top ends one row below the
    // first pixel that differs.
    while (top > 0 && shot.pixel(153, top - 1) == fill)
        --top;
    // With no bar, the spot just above the baseline must show the display's background colour.
    if (height == 0)
        QCOMPARE(shot.pixel(153, 320), qRgb(6, 8, 15));
    else
        QCOMPARE(333 - top, height - 1); // the outline takes the top row
}

void TestRecordingWidgets::nothingPaintedWithoutSensors()
{
    const QImage preview;
    PainterWidget display(nullptr, 0, &preview);
    display.resize(250, 300);
    display.initialise(0, 0, 100);
    // Each of the three views is switched on by its slot name. With zero sensors none of them
    // paints the display's background or adds to the history.
    for (int mode = 0; mode < 3; ++mode) {
        QMetaObject::invokeMethod(&display, mode == 0   ? "showSensorValues"
                                            : mode == 1 ? "showPreview"
                                                        : "showFrequency");
        display.setValues({}, true);
        const QImage shot = display.grab().toImage();
        QVERIFY(shot.pixel(5, 5) != qRgb(6, 8, 15)); // the display's own background never drawn
        QCOMPARE(display.longHistory().size(), size_t(0));
    }
}

void TestRecordingWidgets::historiesAreBounded()
{
    const QImage preview;
    PainterWidget display(nullptr, 0, &preview);
    display.resize(250, 300);
    display.initialise(2, 0, 100);
    // Initialising with 2 sensors seeds the long history with two zeros.
    QCOMPARE(display.longHistory(), std::deque<int>(2, 0));
    display.setValues({10, 31, 0x80}, false);
    display.grab();
    QCOMPARE(display.longHistory().size(), size_t(2)); // inactive paints add nothing
    // 401 active paints on top of the 2 seeded entries would give 403, so the long history is
    // capped at 400. The short history keeps 15.
    for (int i = 0; i < 401; ++i) {
        display.setValues({i, i + 1, 0x80}, true);
        display.grab();
    }
    QCOMPARE(display.longHistory().size(), size_t(400));
    QCOMPARE(display.shortHistory().size(), size_t(15));
    QCOMPARE(display.longHistory().back(), 400); // (400 + 401) / 2
    // The 15 newest means come from i = 386 to 400. The oldest of them is (386 + 387) / 2 = 386 in
    // integer division.
    QCOMPARE(display.shortHistory().front(), 386);
}

void TestRecordingWidgets::lostLinkWarningStaysUntilCleared()
{
    const QImage preview;
    PainterWidget display(nullptr, 0, &preview);
    display.resize(400, 300);
    display.initialise(1, 0, 100);
    display.setValues({50, 0x80}, true);
    const QImage before = display.grab().toImage();
    auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    // The dark red fills the warning box and the brighter red draws the frame round the display.
    const QRgb box = qRgb(150, 0, 0);
    const QRgb frame = qRgb(230, 40, 40);
    QCOMPARE(count(before, box), 0);
    display.setWarning(PainterWidget::ConnectionLost);
    // The warning is checked on three paints of inactive values, so it persists until it is
    // cleared.
    for (int paint = 0; paint < 3; ++paint) {
        display.setValues({60, 0x80}, false);
        const QImage lost = display.grab().toImage();
        QVERIFY(count(lost, box) > 1000);                     // the box behind the text
        // More than 4 × 300 frame pixels means the frame runs along the display's edges.
        QVERIFY(count(lost, frame) > 4 * 300);                // the frame round the display
        QVERIFY(count(lost, qRgb(255, 255, 255)) > 50);       // light text on it
        QCOMPARE(lost.pixel(200, 20), before.pixel(200, 20)); // over the last picture
    }
    QCOMPARE(PainterWidget::warningText(PainterWidget::ReceiverLost),
             QString("Receiver lost, reconnecting…"));
    // Clearing the warning removes the box on the next paint.
    display.setWarning(PainterWidget::NoWarning);
    QCOMPARE(count(display.grab().toImage(), box), 0);
}

void TestRecordingWidgets::sensorLabelsAreReadable()
{
    // Full size with room to spare; two lines, then smaller, as columns narrow.
    const QImage preview;
    PainterWidget display(nullptr, 0, &preview);
    display.initialise(10, 0, 4000);
    display.resize(1200, 400);
    // At 1200 pixels wide the labels keep their full size. At 200 wide they shrink, but never
    // below the smallest size.
    QCOMPARE(display.labelPixelSize(), PainterWidget::kLabelPixelSize);
    display.resize(200, 400);
    QVERIFY(display.labelPixelSize() < PainterWidget::kLabelPixelSize);
    QVERIFY(display.labelPixelSize() >= PainterWidget::kSmallestLabelPixelSize);

    // The labels are drawn at that size: white text reaches well above the
    // baseline that the old 10-pixel labels stayed below.
    display.initialise(2, 0, 4000);
    display.resize(600, 400);
    display.setValues({1234, 2345, 0x80}, true);
    const QImage image = display.grab().toImage();
    int top = image.height();
    // Searches only the lowest 60 rows for pure white text and keeps the highest row where it
    // appears.
    for (int y = 400 - 60; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                top = std::min(top, y);
    // The top of the text must lie at least 10 pixels above row 400 − 9 = 391.
    QVERIFY2(400 - 9 - top >= 10, qPrintable(QString::number(top)));
}

void TestRecordingWidgets::frequencyViewShowsAnalysis()
{
    const QImage preview;
    PainterWidget display(nullptr, 1, &preview);
    display.resize(600, 500);
    display.initialise(2, 0, 1000);
    display.showFrequency();
    QVERIFY(!display.seriesLabel()->isHidden());
    // Before any analysis the indicator rests at 0.
    for (int i = 0; i < 4; ++i) {
        display.setValues({0, 0, 0x80}, false);
        display.grab();
    }
    QCOMPARE(display.indicatorValue(), 0.0);
    // Forty active samples of a sine between 200 and 800, fed to both sensors.
    for (int i = 0; i < 40; ++i) {
        const int v = 500 + int(300 * std::sin(i * 0.7));
        display.setValues({v, v, 0x80}, true);
        display.grab();
    }
    // The long analyser holds 2 seeded samples plus the 40 active ones, which makes 42. The 4
    // inactive paints add nothing, and the short analyser is capped at 15.
    QCOMPARE(display.longAnalyzer()->sampleCount(), 42);
    QCOMPARE(display.shortAnalyzer()->sampleCount(), 15);
    QVERIFY(display.indicatorValue() >= 0 && display.indicatorValue() <= 0.5);
    QVERIFY(display.seriesLabel()->image());
    // The series image is one column wide per long sample, 42 in all.
    QCOMPARE(display.seriesLabel()->image()->size(), QSize(42, WaveletAnalyzer::kSeriesHeight));
    // The scalogram sits 10 pixels below the series image.
    QCOMPARE(display.scalogramLabel()->geometry().top(), WaveletAnalyzer::kSeriesHeight + 10);
    // Switching back to the preview hides both analysis labels.
    display.showPreview();
    QVERIFY(display.seriesLabel()->isHidden());
    QVERIFY(display.scalogramLabel()->isHidden());
}

QTEST_MAIN(TestRecordingWidgets)
#include "tst_recordingwidgets.moc"
