#include "TerrainFixtures.h"
#include "TestBase.h"
#include "datasets/SyntheticField.h"
#include "terrain/controls/SoilButtonWidget.h"
#include "terrain/mesh/DepthRuler.h"
#include "terrain/view3d/DepthScaleWidgetChina.h"
#include "terrain/view3d/Terrain.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestDepthScale : public TestBase
{
    Q_OBJECT

private slots:
    void rulerLabels_data();
    void rulerLabels();
    void rulerCornerIsTheRightmost();
    void soilPanel();
    void soilPanelFitsTheWindowWidth();
    void windowDrawsBoxAndRuler();
    void soilPanelStaysAtTheLowerLeftCorner();
    void nodeSeamsLeaveNoWallsOrPinkLines();
};

void TestDepthScale::rulerLabels_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("no soil chosen") << 1.0 << QStringList{"0 m", "3 m", "6 m", "9 m", "12 m"};
    QTest::newRow("Vertisol") << 0.191666667
                              << QStringList{"0 m", "0.58 m", "1.2 m", "1.7 m", "2.3 m"};
    QTest::newRow("Pelosol") << 0.35 << QStringList{"0 m", "1 m", "2.1 m", "3.1 m", "4.2 m"};
    QTest::newRow("Alfisol") << 0.8 << QStringList{"0 m", "2.4 m", "4.8 m", "7.2 m", "9.6 m"};
}

void TestDepthScale::rulerLabels()
{
    QFETCH(double, factor);
    QFETCH(QStringList, texts);
    // 170 pixels down with 20-pixel text: 4 intervals of 42 pixels.
    const std::vector<DepthRuler::Label> labels =
        DepthRuler::labels(300.4, 500.7, 330.7, 20, 600, factor);
    QCOMPARE(int(labels.size()), 1 + 5);
    QCOMPARE(labels[0].text, QString("0"));
    QCOMPARE(labels[0].position, QPoint(310, 100));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(labels[1 + i].text, texts[i]);
        QCOMPARE(labels[1 + i].position, QPoint(310, 100 + 42 * i));
    }

    // A box too small for two lines of text gets only "0".
    const std::vector<DepthRuler::Label> tiny = DepthRuler::labels(10, 100, 70, 20, 600, factor);
    QCOMPARE(int(tiny.size()), 1);
    QCOMPARE(tiny[0].text, QString("0"));
}

void TestDepthScale::rulerCornerIsTheRightmost()
{
    QCOMPARE(DepthRuler::rulerCorner(
                 {QVector3D(5, 0, 0), QVector3D(9, 0, 0), QVector3D(2, 0, 0), QVector3D(8, 0, 0)}),
             1);
    QCOMPARE(DepthRuler::rulerCorner(
                 {QVector3D(5, 0, 0), QVector3D(5, 1, 0), QVector3D(5, 2, 0), QVector3D(3, 0, 0)}),
             0);
    QCOMPARE(DepthRuler::rulerCorner(
                 {QVector3D(1, 0, 0), QVector3D(5, 1, 0), QVector3D(7, 2, 0), QVector3D(7, 0, 0)}),
             2);
}

void TestDepthScale::soilPanel()
{
    SoilButtonWidget panel(nullptr);
    const QStringList names{"Alfisol", "Andisol",  "Aridisol",   "Concrete", "Entisol",
                            "Gelisol", "Histosol", "Inceptisol", "Mollisol", "Oxisol",
                            "Pelosol", "Spodosol", "Ultisol",    "Vertisol"};
    QCOMPARE(int(panel.buttons().size()), 14);
    for (int i = 0; i < 14; ++i) {
        QCOMPARE(panel.buttons()[i]->text(), names[i]);
        QVERIFY2(!panel.pictures()[i]->pixmap(Qt::ReturnByValue).isNull(), qPrintable(names[i]));
    }
    // No soil looks chosen before one is.
    for (const QPushButton* button : panel.buttons())
        QVERIFY(!button->isFlat());

    QSignalSpy spy(&panel, &SoilButtonWidget::changeSoil);
    QTest::mouseClick(panel.buttons()[10], Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 0.35);
    for (int i = 0; i < 14; ++i)
        QCOMPARE(panel.buttons()[i]->isFlat(), i == 10);
    QTest::mouseClick(panel.buttons()[13], Qt::LeftButton);
    QCOMPARE(spy.at(1).at(0).toDouble(), 0.191666667);
}

void TestDepthScale::soilPanelFitsTheWindowWidth()
{
    SoilButtonWidget panel(nullptr);
    const QStringList before = [&] {
        QStringList texts;
        for (const QPushButton* button : panel.buttons())
            texts << button->text();
        return texts;
    }();

    // Wide enough: the pictures keep their own size.
    panel.fitToWidth(3000);
    QCOMPARE(panel.pictures()[0]->pixmap(Qt::ReturnByValue).width(), 96);
    const int natural = panel.sizeHint().width();
    QVERIFY(natural > 1000);

    for (int width : {1000, 700}) {
        panel.fitToWidth(width);
        QVERIFY2(panel.sizeHint().width() <= width, qPrintable(QString::number(width)));
        const QPixmap picture = panel.pictures()[13]->pixmap(Qt::ReturnByValue);
        QVERIFY(picture.width() < 96);
        // Scaled, not cropped: the pictures keep their proportions.
        QCOMPARE(picture.height(), picture.width() * 144 / 96);
        for (int i = 0; i < 14; ++i)
            QCOMPARE(panel.buttons()[i]->text(), before[i]);
    }

    panel.fitToWidth(3000);
    QCOMPARE(panel.sizeHint().width(), natural);
}

void TestDepthScale::windowDrawsBoxAndRuler()
{
    DataSet d = makeDataSet(8, 30, 1, [](int, int x, int y) { return 300 + 20 * x + 5 * y; });
    d.xRot = 5200;
    d.zTrans = -10;
    QPointer<DepthScaleWidgetChina> window =
        new DepthScaleWidgetChina(QColor(0, 0, 0), &d, 1, false);
    window->resize(900, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isValid());
    // The window opens with its own camera, which shows the ruler.
    QVERIFY(window->xRotation() != 5200);
    QCOMPARE(window->terrain()->scaleFactor(), 2.0f);
    QCOMPARE(window->terrain()->boundaryFactor(), 1.0f);

    window->repaint();
    const QImage before = window->grabImage();
    auto countWhite = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(255, 255, 255);
        return n;
    };
    // The box edges and the ruler are white over a black background.
    QVERIFY(countWhite(before) > 500);

    // Choosing a soil relabels the ruler and nothing else.
    window->soilButtons()->soilButtonPushed(10);
    QCOMPARE(window->soilFactor(), 0.35);
    const QImage after = window->grabImage();
    int changed = 0;
    QRect changedArea;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                changedArea |= QRect(x, y, 1, 1);
            }
    QVERIFY(changed > 0);
    QVERIFY2(changedArea.width() < 100, qPrintable(QString::number(changedArea.width())));

    // Turning the camera here is not stored in the dataset.
    window->setXRotation(100);
    window->repaint();
    QCOMPARE(d.xRot, 5200.0f);

    // Once the user has moved the camera, resizing keeps it where it is;
    // before that the window frames the box anew.
    const double framed = window->zTranslation();
    window->resize(700, 500);
    QTRY_VERIFY(window->zTranslation() != framed);
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(100, 100));
    const double chosen = window->zTranslation();
    window->resize(900, 700);
    QTRY_COMPARE(window->size(), QSize(900, 700));
    QCOMPARE(window->zTranslation(), chosen);

    window->close();
    QTRY_VERIFY(window.isNull());
}

void TestDepthScale::soilPanelStaysAtTheLowerLeftCorner()
{
    DataSet d = makeFlatDataSet(4, 10, 500);
    DepthScaleWidgetChina window(QColor(0, 0, 0), &d, 0, true);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Placed before it is shown, as the main window opens it.
    window.setGeometry(120, 80, 800, 600);
    SoilButtonWidget* panel = window.soilButtons();
    // It comes with the window, as a tool window of it, which the window
    // manager keeps above it: never before it, where the window would cover it.
    QVERIFY(!panel->isVisible());
    QCOMPARE(panel->windowType(), Qt::Tool);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->windowHandle()->transientParent(), window.windowHandle());
    QTRY_COMPARE(panel->pos(), window.soilPanelPosition());
    const QPoint corner = window.mapToGlobal(QPoint(0, 0));
    QCOMPARE(corner, QPoint(120, 80));
    QCOMPARE(panel->pos().x(), corner.x());
    QVERIFY(panel->pos().y() < corner.y() + 600);

    window.move(window.pos() + QPoint(40, 30));
    QTRY_COMPARE(window.mapToGlobal(QPoint(0, 0)), corner + QPoint(40, 30));
    QTRY_COMPARE(panel->pos(), window.soilPanelPosition());
    window.resize(700, 500);
    QTRY_COMPARE(panel->pos(), window.soilPanelPosition());
    QCOMPARE(panel->pos().y(), window.mapToGlobal(QPoint(0, 0)).y() + 500 -
                                   int(0.8 * panel->minimumSizeHint().height()));
    window.hide();
    QVERIFY(!panel->isVisible());
}

void TestDepthScale::nodeSeamsLeaveNoWallsOrPinkLines()
{
    // A field of several mesh nodes with tall peaks, seen from the side
    // through the box. Anything hanging below the surface at a seam between
    // nodes would show beside the field, and the orange grid would be
    // blended onto it as pink lines.
    SyntheticField field(6, 20);
    DataSet d = field.makeDataSet("Sample field", 12, 150, 4);
    d.currentSensor = d.nSensors;
    DepthScaleWidgetChina window(QColor(0, 0, 0), &d, 1, true);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto pinkPixels = [&window] {
        window.repaint();
        const QImage image = window.grabImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 180 && c.blue() > 150 && c.green() < c.red() - 25;
            }
        return n;
    };
    QCOMPARE(pinkPixels(), 0);
    window.setXRotation(window.xRotation() + 16 * 15);
    QCOMPARE(pinkPixels(), 0);
}

QTEST_MAIN(TestDepthScale)
#include "tst_depthscale.moc"
