/*
 * Qt Test suite for the terrain view's control panels: NavigationWidget's three sliders, occlude
 * checkbox and percentage label, SliderProxy's slider thickness metric, and ButtonWidget's sensor
 * buttons backed by a DataSetController. Each slot builds its own panel and attaches QSignalSpy
 * objects to the panel's signals. It then drives the controls directly or by simulated mouse
 * clicks and compares the emitted values and the widget state. The helper addDataSet grows a
 * controller until a dataset with a wanted id exists, and the button tests start from it.
 */
#include "TerrainFixtures.h"
#include "TestBase.h"
#include "datasets/DataSetController.h"
#include "terrain/controls/ButtonWidget.h"
#include "terrain/controls/NavigationWidget.h"
#include "terrain/controls/SliderProxy.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

class TestViewControls : public TestBase
{
    Q_OBJECT

private slots:
    void slidersEmitTerrainUnits_data();
    void slidersEmitTerrainUnits();
    void resetPropertiesFromDataSet();
    void resetPropertiesWithoutDataSet();
    void percentageFollowsTheScaleSlider();
    void sliderThickness();
    void sensorButtons();
    void repeatedSensorChoice();
    void buttonsRebuiltInsideTheirOwnClick();
};

// Each row names a slider, the position to move it to and the float the panel must emit: scale and
// transluency expect position / 100 (250 gives 2.5), boundaries position / 1000 (950 gives 0.95).
void TestViewControls::slidersEmitTerrainUnits_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("value");

    QTest::newRow("scale 1") << "scale" << 1 << 0.01f;
    QTest::newRow("scale 250") << "scale" << 250 << 2.5f;
    QTest::newRow("boundaries 950") << "boundaries" << 950 << 0.95f;
    QTest::newRow("transluency 35") << "transluency" << 35 << 0.35f;
}

void TestViewControls::slidersEmitTerrainUnits()
{
    QFETCH(QString, slider);
    QFETCH(int, position);
    QFETCH(float, value);

    NavigationWidget panel(3);
    QSignalSpy scaling(&panel, &NavigationWidget::setScaling);
    QSignalSpy boundaries(&panel, &NavigationWidget::setBoundaries);
    QSignalSpy transluency(&panel, &NavigationWidget::setTransluency);
    // Any name other than "scale" or "boundaries" selects the transluency slider and spy.
    QSlider* target = slider == "scale"        ? panel.scaleSlider()
                      : slider == "boundaries" ? panel.boundarySlider()
                                               : panel.transluencySlider();
    QSignalSpy& spy = slider == "scale"        ? scaling
                      : slider == "boundaries" ? boundaries
                                               : transluency;
    // Start elsewhere so that the move is a change.
    target->setValue(position == 1 ? 100 : 1);
    // Drops the emission caused by the starting move, so only the move under test is counted.
    spy.clear();
    target->setValue(position);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), value);
    // Proves the other two sliders stayed silent, not just that the target fired.
    QCOMPARE(scaling.count() + boundaries.count() + transluency.count(), 1);
}

void TestViewControls::resetPropertiesFromDataSet()
{
    NavigationWidget panel(3);
    DataSet d = makeFlatDataSet(4, 4, 500);
    d.scalePos = 200;
    d.boundaryPos = 950;
    d.transluencyPos = 100;
    d.occlude = false;
    QSignalSpy scaling(&panel, &NavigationWidget::setScaling);
    QSignalSpy boundaries(&panel, &NavigationWidget::setBoundaries);
    QSignalSpy transluency(&panel, &NavigationWidget::setTransluency);
    QSignalSpy occlude(&panel, &NavigationWidget::setOcclude);
    // The dataset's positions differ from the panel's own, so each reset has something to set.
    panel.resetProperties(&d);

    QCOMPARE(panel.scaleSlider()->value(), 200);
    QCOMPARE(panel.boundarySlider()->value(), 950);
    QCOMPARE(panel.transluencySlider()->value(), 100);
    QVERIFY(!panel.occludeBox()->isChecked());
    // The last emission of each carries the stored value, whether or not
    // the control itself changed.
    QCOMPARE(scaling.last().at(0).toFloat(), 2.0f);
    QCOMPARE(boundaries.last().at(0).toFloat(), 0.95f);
    // Transluency is expected to emit once and scale twice (checked last); a reset that adds or
    // drops an emission fails here.
    QCOMPARE(transluency.count(), 1);
    QCOMPARE(transluency.last().at(0).toFloat(), 1.0f);
    // The checkbox state arrives as an int: unchecked is Qt::Unchecked, 0, and checked is
    // Qt::Checked, 2, as checked after the null reset.
    QCOMPARE(occlude.last().at(0).toInt(), 0);
    QCOMPARE(scaling.count(), 2);
}

void TestViewControls::resetPropertiesWithoutDataSet()
{
    NavigationWidget panel(3);
    // Moves every control away from the values a null reset must restore, so the comparisons below
    // show that reset set them.
    panel.scaleSlider()->setValue(300);
    panel.boundarySlider()->setValue(500);
    panel.transluencySlider()->setValue(20);
    panel.occludeBox()->setChecked(false);
    panel.setScaleLabel(45);
    QCOMPARE(panel.percentageLabel()->text(), QString("45%"));

    QSignalSpy scaling(&panel, &NavigationWidget::setScaling);
    QSignalSpy boundaries(&panel, &NavigationWidget::setBoundaries);
    QSignalSpy occlude(&panel, &NavigationWidget::setOcclude);
    // With no dataset the expected defaults are scale 1, boundaries 1, transluency 100, occlude
    // checked and a one-space label.
    panel.resetProperties(nullptr);
    QCOMPARE(panel.scaleSlider()->value(), 1);
    QCOMPARE(panel.boundarySlider()->value(), 1);
    QCOMPARE(panel.transluencySlider()->value(), 100);
    QVERIFY(panel.occludeBox()->isChecked());
    QCOMPARE(panel.percentageLabel()->text(), QString(" "));
    QCOMPARE(scaling.last().at(0).toFloat(), 0.01f);
    // The emitted 0.0 does not follow from the slider: position 1 would give 0.001 by the table's
    // rule.
    QCOMPARE(boundaries.last().at(0).toFloat(), 0.0f);
    QCOMPARE(occlude.last().at(0).toInt(), 2);
}

void TestViewControls::percentageFollowsTheScaleSlider()
{
    NavigationWidget panel(3);
    // The slider's position is the height scale in percent.
    for (const int position : {37, 1, 100, 400}) {
        // For example, position 37 must show "37%"; position 1 covers the lower end.
        panel.scaleSlider()->setValue(position);
        QCOMPARE(panel.percentageLabel()->text(), QString("%1%").arg(position));
    }
    // Selecting a dataset shows its stored scale, even when the slider
    // already stands there.
    DataSet d = makeFlatDataSet(4, 4, 500);
    d.scalePos = 400;
    // The loop left the slider at 400, the same as the dataset, so this stale label is only
    // replaced if reset writes the label itself.
    panel.setScaleLabel(12);
    panel.resetProperties(&d);
    QCOMPARE(panel.percentageLabel()->text(), QString("400%"));
    // 250 is a real move from 400, covering the case where the slider does change.
    d.scalePos = 250;
    panel.resetProperties(&d);
    QCOMPARE(panel.percentageLabel()->text(), QString("250%"));
}

void TestViewControls::sliderThickness()
{
    // 51 is three times the 17 expected from SliderProxy(1).
    QCOMPARE(SliderProxy(3).pixelMetric(QStyle::PM_SliderThickness), 51);
    QCOMPARE(SliderProxy(1).pixelMetric(QStyle::PM_SliderThickness), 17);
    SliderProxy proxy(3);
    // Metrics other than the thickness must come unchanged from the base style.
    QCOMPARE(proxy.pixelMetric(QStyle::PM_ButtonMargin),
             proxy.baseStyle()->pixelMetric(QStyle::PM_ButtonMargin));
    // The panel's style sheet wraps the proxy; the thickness still comes through.
    NavigationWidget panel(3);
    for (QSlider* slider : {panel.scaleSlider(), panel.boundarySlider(), panel.transluencySlider()})
        QCOMPARE(slider->style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, slider), 51);
}

namespace {

// Adds datasets to the controller until one with the wanted id exists.
DataSet* addDataSet(DataSetController& controller, int id, int nSensors)
{
    // The guard stops after 20 additions; if the id never appears the helper returns nullptr,
    // which each caller checks with QVERIFY.
    for (int guard = 0; guard < 20 && !controller.dataSetById(id); ++guard) {
        controller.createDataSet("d", QTime(1, 0), QDate(2026, 1, 1), 3, 3, 0, 100, nSensors, 0);
        controller.addWorkDataSet(false);
    }
    return controller.dataSetById(id);
}

} // namespace

void TestViewControls::sensorButtons()
{
    DataSetController controller(nullptr);
    DataSet* d = addDataSet(controller, 7, 3);
    QVERIFY(d);
    ButtonWidget panel(&controller);
    panel.showButtons(7);

    // Four items: the "Show All" button first, then one button per sensor.
    QCOMPARE(panel.buttonLayout()->count(), 4);
    QCOMPARE(panel.buttonLayout()->itemAt(0)->widget(), panel.showAllButton());
    QCOMPARE(panel.showAllButton()->text(), QString("Show All"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(panel.buttonLayout()->itemAt(i + 1)->widget(), panel.sensorButtons()[i]);
        // The layout indexes from 0, while the labels count sensors from 1.
        QCOMPARE(panel.sensorButtons()[i]->text(), QString("Sensor %1").arg(i + 1));
    }

    // The button of what the dataset shows is pressed in, and only that one.
    auto pressed = [&panel] {
        QStringList texts;
        if (panel.showAllButton()->isChecked())
            texts << panel.showAllButton()->text();
        for (const QPushButton* b : panel.sensorButtons())
            if (b->isChecked())
                texts << b->text();
        return texts;
    };
    QCOMPARE(pressed(), QStringList{"Sensor 1"});

    QSignalSpy changed(&panel, &ButtonWidget::sensorChanged);
    QSignalSpy all(&panel, &ButtonWidget::showAll);
    // The central widget shows all sensors on "Show All".
    connect(&panel, &ButtonWidget::showAll, [d] { d->currentSensor = d->nSensors; });
    // Clicking the third button must set currentSensor to index 2 and emit sensorChanged once.
    QTest::mouseClick(panel.sensorButtons()[2], Qt::LeftButton);
    QCOMPARE(d->currentSensor, 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(pressed(), QStringList{"Sensor 3"});
    QTest::mouseClick(panel.showAllButton(), Qt::LeftButton);
    QCOMPARE(all.count(), 1);
    QCOMPARE(pressed(), QStringList{"Show All"});
    // Pressing the pressed-in button again keeps it in.
    QTest::mouseClick(panel.showAllButton(), Qt::LeftButton);
    QCOMPARE(pressed(), QStringList{"Show All"});
    // Rebuilt for the same dataset, the buttons show its choice.
    d->currentSensor = 1;
    panel.showButtons(7);
    QCOMPARE(pressed(), QStringList{"Sensor 2"});

    // Single-sensor datasets and -1 leave the panel empty.
    DataSet* single = addDataSet(controller, 8, 1);
    QVERIFY(single);
    // With one sensor no buttons are made, and showAllButton() must then return null.
    panel.showButtons(8);
    QCOMPARE(panel.buttonLayout()->count(), 0);
    QVERIFY(!panel.showAllButton());
    // Rebuilding for dataset 7 first means -1 has to clear a full panel.
    panel.showButtons(7);
    panel.showButtons(-1);
    QCOMPARE(panel.buttonLayout()->count(), 0);
    QVERIFY(panel.sensorButtons().empty());
}

void TestViewControls::repeatedSensorChoice()
{
    DataSetController controller(nullptr);
    DataSet* first = addDataSet(controller, 1, 2);
    DataSet* second = addDataSet(controller, 2, 2);
    QVERIFY(first && second);
    ButtonWidget panel(&controller);
    QSignalSpy changed(&panel, &ButtonWidget::sensorChanged);

    panel.showButtons(1);
    // The first token matches the shown dataset's id, and the test expects the second token to
    // become that dataset's currentSensor.
    panel.selectSensor("1 1");
    // A repeated choice of the same sensor must not emit again.
    panel.selectSensor("1 1");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(first->currentSensor, 1);

    // After "Show All" the same sensor is a new choice again.
    first->currentSensor = first->nSensors;
    // Calling the slot directly, after currentSensor was set to nSensors, makes the next choice of
    // sensor 1 count as new.
    panel.showAllButtonClicked();
    panel.selectSensor("1 1");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(first->currentSensor, 1);

    // So it is on another dataset's buttons.
    panel.showButtons(2);
    panel.selectSensor("2 1");
    QCOMPARE(changed.count(), 3);
    QCOMPARE(second->currentSensor, 1);

    // A string that does not parse must change nothing and emit nothing.
    panel.selectSensor("garbage");
    QCOMPARE(changed.count(), 3);
}

void TestViewControls::buttonsRebuiltInsideTheirOwnClick()
{
    DataSetController controller(nullptr);
    DataSet* d = addDataSet(controller, 4, 3);
    QVERIFY(d);
    ButtonWidget panel(&controller);
    // As the main window does: a changed sensor shows the dataset anew, and
    // with it its buttons, while the clicked button is still in its click.
    connect(&panel, &ButtonWidget::sensorChanged, &panel, [&panel] { panel.showButtons(4); });
    panel.showButtons(4);
    // Shown so that the simulated mouse click reaches the button.
    panel.show();
    // QPointer turns null once the button is deleted, which the last check relies on.
    const QPointer<QPushButton> clicked = panel.sensorButtons()[1];
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(d->currentSensor, 1);
    QVERIFY2(clicked, "the button was deleted inside its own click");
    // The old button must already be hidden and out of the layout, and a new, checked button must
    // stand at index 1.
    QVERIFY(clicked->isHidden());
    QCOMPARE(panel.buttonLayout()->indexOf(clicked), -1);
    QVERIFY(panel.sensorButtons()[1] != clicked);
    QVERIFY(panel.sensorButtons()[1]->isChecked());
    // Deletion is expected only once deferred deletions run, so flushing them must now destroy the
    // old button.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!clicked);
}

QTEST_MAIN(TestViewControls)
#include "tst_viewcontrols.moc"
