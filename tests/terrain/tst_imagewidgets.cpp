#include "TerrainFixtures.h"
#include "TestBase.h"
#include "datasets/SyntheticField.h"
#include "terrain/images/ImageLabel.h"
#include "terrain/images/ImageWidget.h"
#include "terrain/images/Simplified2DView.h"
#include "terrain/mesh/Colormap.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

class TestImageWidgets : public TestBase
{
    Q_OBJECT

private slots:
    void imageWidgetTakesThreeQuartersOfTheScreen();
    void labelShowsAndEnlargesItsImage();
    void anomalyWindowShowsMapLabelsAndMarker();
    void anomalyWindowTellsThePlaceUnderTheMouse();
};

void TestImageWidgets::imageWidgetTakesThreeQuartersOfTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = int(0.75 * screen.width());
    const int h = int(0.75 * screen.height());
    ImageWidget stretched(true);
    // Centred, so that no part lies off the screen.
    QCOMPARE(stretched.geometry().size(), QSize(w, h));
    QVERIFY(qAbs(stretched.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(stretched.geometry().center().y() - screen.center().y()) <= 1);

    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    stretched.setImage(&wide);
    QCOMPARE(stretched.label()->pixmap(Qt::ReturnByValue).size(), QSize(w, h));
    ImageWidget kept(false);
    kept.setImage(&wide);
    QCOMPARE(kept.label()->pixmap(Qt::ReturnByValue).size(), QSize(w, w / 4));
    // A null image changes nothing.
    kept.setImage(nullptr);
    QCOMPARE(kept.label()->pixmap(Qt::ReturnByValue).size(), QSize(w, w / 4));
}

void TestImageWidgets::labelShowsAndEnlargesItsImage()
{
    QWidget holder;
    auto* layout = new QHBoxLayout(&holder);
    auto* label = new ImageLabel;
    layout->addWidget(label);
    holder.resize(300, 200);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));

    // Nothing to enlarge yet.
    QTest::mouseDClick(label, Qt::LeftButton);
    QVERIFY(!label->enlargedView());

    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    label->setImage(&image);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), label->size());
    QTest::mouseDClick(label, Qt::LeftButton);
    ImageWidget* enlarged = label->enlargedView();
    QVERIFY(enlarged);
    QVERIFY(enlarged->isVisible());
    QVERIFY(enlarged->isModal());
    QCOMPARE(enlarged->label()->pixmap(Qt::ReturnByValue).toImage().pixel(5, 5),
             QColor(Qt::blue).rgb());

    // A new image reaches the open enlarged view; a second double-click reuses it.
    QImage next(40, 20, QImage::Format_RGB32);
    next.fill(Qt::green);
    label->setImage(&next);
    QCOMPARE(enlarged->label()->pixmap(Qt::ReturnByValue).toImage().pixel(5, 5),
             QColor(Qt::green).rgb());
    enlarged->hide();
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(label->enlargedView(), enlarged);
    QVERIFY(enlarged->isVisible());

    // A long, narrow field keeps its whole title in view, the picture in the
    // middle keeps its proportions.
    const QString title = "Preview - Sample field walked twice in the rain (processed)";
    label->setEnlargedView(title, 0.1);
    QVERIFY2(enlarged->width() >= enlarged->fontMetrics().horizontalAdvance(title) + 100,
             qPrintable(QString("%1 px wide").arg(enlarged->width())));
    QTRY_VERIFY(enlarged->label()->pixmap(Qt::ReturnByValue).width() * 8 <
                enlarged->label()->pixmap(Qt::ReturnByValue).height());
}

void TestImageWidgets::anomalyWindowShowsMapLabelsAndMarker()
{
    SyntheticField field(10, 20);
    DataSet d = field.makeDataSet("field", 10, 60, 2);
    d.walkingDirection = 1;
    Simplified2DView view(&d, 1);
    QCOMPARE(view.windowTitle(), QString("Simplified 2D View - field"));
    // On the program's dark background the labels are white.
    QPalette dark = view.palette();
    dark.setColor(QPalette::Window, Qt::black);
    view.setPalette(dark);
    view.resize(1200, 800);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The field is 10 m by 20 m: the full height, half of it across.
    QCOMPARE(view.map().viewImage().size(), QSize(350, 700));

    const QImage shot = view.grab().toImage();
    const int m = AnomalyMap::kMargin;
    const QImage& picture = view.map().viewImage();
    QCOMPARE(view.pictureRect(), QRect(m, m, 350, 700));
    // The picture sits at the margin (a pixel in from the grid lines).
    QCOMPARE(shot.pixel(m + 3, m + 3), picture.pixel(3, 3));
    QVERIFY(picture.pixel(3, 3) != 0);
    // Text is smoothed: its strokes are near white.
    auto countWhite = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += QColor(shot.pixel(x, y)).lightness() > 200;
        return n;
    };
    // "0 m" of the column labels above the left edge, of the row labels at the bottom.
    QVERIFY(countWhite(QRect(m, 0, 15, m - 10)) > 5);
    QVERIFY(countWhite(QRect(0, m + 700 - 20, m, 20)) > 5);
    QCOMPARE(countWhite(QRect(m + 50, m + 50, 250, 600)), 0);
    // The grey start circle at the bottom-left corner, outside the picture:
    // a quarter of a column's 35 pixels.
    QCOMPARE(QColor(shot.pixel(m - 8, m + 700)), QColor(128, 128, 128));

    // The colour bar right of the map runs from the background's colour up
    // to the top of the ramp, with numbers beside it.
    const int barX = m + 350 + m + 5;
    auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) <
               8;
    };
    QVERIFY(near(shot.pixel(barX, 800 - m - 12), colormapRgb(128, 0, 255, 1)));
    QVERIFY(near(shot.pixel(barX, m + 12), colormapRgb(255, 0, 255, 1)));
    QVERIFY(countWhite(QRect(barX + 20, m, 60, 700)) > 50);
    QVERIFY(view.colorBar().labelHigh() > 0);
}

void TestImageWidgets::anomalyWindowTellsThePlaceUnderTheMouse()
{
    SyntheticField field(10, 20);
    DataSet d = field.makeDataSet("field", 10, 60, 1);
    d.walkingDirection = 1; // counted from the bottom-left corner
    for (int row = 0; row <= d.width; ++row) {
        d.positions.push_back(47.0f + row);
        d.positions.push_back(9.0f);
    }
    Simplified2DView view(&d, 1);
    view.resize(1200, 800);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy hovered(&view, &Simplified2DView::positionHovered);
    auto moveTo = [&view](const QPoint& p) {
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    };

    // Column 3 (35 pixels each), a quarter of the way down the picture.
    const int m = AnomalyMap::kMargin;
    moveTo(QPoint(m + 3 * 35 + 10, m + 175));
    QCOMPARE(hovered.count(), 1);
    const QString text = hovered.last().at(0).toString();
    const double across = (3 * 35 + 10) / 35.0;
    const double along = 20 - 175 / 35.0;
    const QRegularExpression metres("Across ([0-9.]+) m, along ([0-9.]+) m");
    const QRegularExpressionMatch match = metres.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    QVERIFY(qAbs(match.captured(1).toDouble() - across) <= 0.05);
    QVERIFY(qAbs(match.captured(2).toDouble() - along) <= 0.05);
    QVERIFY2(text.contains(QString("Value %1").arg(d.getValue(3, 15, 0), 0, 'f', 0)),
             qPrintable(text));
    // Start corner 1, zig-zag: the first row was walked from the last sample
    // towards row 0, so the fourth runs from row 0 and is a quarter done
    // here, between the positions taken at its start (50) and its end (51).
    QVERIFY2(text.contains("Latitude 50.25"), qPrintable(text));

    // Outside the map the line is cleared, once.
    moveTo(QPoint(5, 5));
    moveTo(QPoint(6, 6));
    QCOMPARE(hovered.count(), 2);
    QCOMPARE(hovered.last().at(0).toString(), QString());
}

QTEST_MAIN(TestImageWidgets)
#include "tst_imagewidgets.moc"
