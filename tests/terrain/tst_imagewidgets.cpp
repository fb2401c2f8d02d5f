#include "TerrainFixtures.h"
#include "TestBase.h"
#include "datasets/SyntheticField.h"
#include "terrain/images/ImageLabel.h"
#include "terrain/images/ImageWidget.h"
#include "terrain/images/Simplified2DView.h"
#include "terrain/mesh/Colormap.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTest>

class TestImageWidgets : public TestBase
{
    Q_OBJECT

private slots:
    void imageWidgetTakesThreeQuartersOfTheScreen();
    void labelShowsAndEnlargesItsImage();
    void anomalyWindowShowsMapLabelsAndMarker();
};

void TestImageWidgets::imageWidgetTakesThreeQuartersOfTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = int(0.75 * screen.width());
    const int h = int(0.75 * screen.height());
    ImageWidget stretched(true);
    QCOMPARE(stretched.geometry(), QRect(int(0.375 * w), int(0.375 * h), w, h));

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
}

void TestImageWidgets::anomalyWindowShowsMapLabelsAndMarker()
{
    SyntheticField field(10, 20);
    DataSet d = field.makeDataSet("field", 10, 60, 2);
    d.walkingDirection = 1;
    Simplified2DView view(&d, 1);
    view.resize(1200, 800);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.map().viewImage().height(), 700);

    const QImage shot = view.grab().toImage();
    const int m = AnomalyMap::kMargin;
    const QImage& picture = view.map().viewImage();
    // The picture sits at the margin (a pixel in from the grid lines).
    QCOMPARE(shot.pixel(m + 3, m + 3), picture.pixel(3, 3));
    QVERIFY(picture.pixel(3, 3) != 0);
    auto countWhite = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += QColor(shot.pixel(x, y)) == QColor(Qt::white);
        return n;
    };
    // "0" of the column labels above the left edge, of the row labels at the bottom.
    QVERIFY(countWhite(QRect(m, 0, 15, m - 10)) > 5);
    QVERIFY(countWhite(QRect(0, m + 700 - 20, m, 20)) > 5);
    QCOMPARE(countWhite(QRect(m + 400, m, 300, 300)), 0);
    // The grey start circle at the bottom-left corner, outside the picture.
    const int r = picture.width() / 10 / 4;
    QCOMPARE(QColor(shot.pixel(m - r, m + 700)), QColor(128, 128, 128));
}

QTEST_MAIN(TestImageWidgets)
#include "tst_imagewidgets.moc"
