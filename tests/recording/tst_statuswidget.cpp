/*
 * Checks a status widget's lamp and caption against the lamp pictures in the resources: a fresh
 * widget is not connected, each connection state sets its caption and timer interval and cycles
 * its lamp pictures, setting not connected stops the lamp, and the running timer moves the frames
 * on by itself. Each lamp check compares pixels with a resource picture scaled the same way.
 */
#include "TestBase.h"
#include "recording/ui/StatusWidget.h"

#include <QLabel>
#include <QTest>

namespace {

// Loads a lamp picture from the resources and scales it to 65 by 17 pixels, ignoring aspect ratio
// and smoothing, so it can be compared pixel for pixel with the widget's lamp, which must have
// that size.
QImage lampImage(const QString& name)
{
    const QPixmap source(":res/images/" + name + ".png");
    return source.scaled(65, 17, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
}

} // namespace

class TestStatusWidget : public TestBase
{
    Q_OBJECT

private slots:
    void startsNotConnected();
    void animations_data();
    void animations();
    void notConnectedStopsTheLamp();
    void timerDrivesTheLamp();
};

void TestStatusWidget::startsNotConnected()
{
    StatusWidget widget;
    QCOMPARE(widget.state(), int(StatusWidget::NotConnected));
    QCOMPARE(widget.text(), QString("not connected"));
    QCOMPARE(widget.lamp().size(), QSize(65, 17));
    QCOMPARE(widget.lamp().toImage(), lampImage("inactive"));
    QVERIFY(!widget.timer().isActive());
    const QList<QLabel*> labels = widget.findChildren<QLabel*>();
    // Exactly two labels are expected; the second one carries the caption font checked below.
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels[1]->font().family(), QString("DejaVu Sans"));
    QCOMPARE(labels[1]->font().pointSize(), 11);
}

void TestStatusWidget::animations_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("interval");
    // Each row gives a state, the colour prefix of its three lit lamp pictures, its caption and
    // its timer interval in milliseconds.
    QTest::newRow("connecting") << int(StatusWidget::Connecting) << "yellow"
                                << "connecting..." << 400;
    QTest::newRow("connected") << int(StatusWidget::Connected) << "green"
                               << "connected" << 600;
    QTest::newRow("probe lost") << int(StatusWidget::SenderLost) << "red"
                                << "connection to the probe lost" << 300;
    QTest::newRow("receiver lost") << int(StatusWidget::ReceiverLost) << "red"
                                   << "Receiver lost, reconnecting…" << 300;
}

void TestStatusWidget::animations()
{
    QFETCH(int, state);
    QFETCH(QString, colour);
    QFETCH(QString, text);
    QFETCH(int, interval);

    const QImage inactive = lampImage("inactive");
    const std::vector<QImage> frames{inactive, lampImage(colour + "1"), lampImage(colour + "2"),
                                     lampImage(colour + "3")};
    // The frames must differ, or the comparisons below prove nothing.
    for (size_t i = 1; i < frames.size(); ++i)
        QVERIFY2(frames[i] != frames[i - 1], qPrintable(QString("frame %1").arg(i)));

    StatusWidget widget;
    // Switching restarts the animation from its first frame.
    widget.setConnecting();
    // Moving off frame 0 before the switch means a frame of 0 afterwards can only come from the
    // switch resetting it, even in the connecting row, where the state does not change.
    widget.changeFrame();
    switch (state) {
    case StatusWidget::Connecting:
        widget.setConnecting();
        break;
    case StatusWidget::Connected:
        widget.setConnected();
        break;
    case StatusWidget::SenderLost:
        widget.setSenderLost();
        break;
    // Receiver lost is the only row left for the default branch.
    default:
        widget.setReceiverLost();
        break;
    }
    QCOMPARE(widget.state(), state);
    QCOMPARE(widget.text(), text);
    QCOMPARE(widget.timer().interval(), interval);
    QVERIFY(widget.timer().isActive());
    QCOMPARE(widget.frame(), 0);
    QCOMPARE(widget.lamp().toImage(), inactive);
    // The frame number keeps growing while the picture cycles through four images: at step 5 it
    // shows frames[1] again, and nine steps wrap round twice.
    for (int step = 1; step <= 9; ++step) {
        widget.changeFrame();
        QCOMPARE(widget.frame(), step);
        QCOMPARE(widget.lamp().toImage(), frames[size_t(step % 4)]);
    }
}

void TestStatusWidget::notConnectedStopsTheLamp()
{
    StatusWidget widget;
    widget.setConnected();
    widget.changeFrame();
    widget.setNotConnected();
    QCOMPARE(widget.state(), 0);
    QCOMPARE(widget.text(), QString("not connected"));
    QVERIFY(!widget.timer().isActive());
    // A frame step after the timer stopped must still leave the inactive picture.
    widget.changeFrame();
    QCOMPARE(widget.lamp().toImage(), lampImage("inactive"));
}

void TestStatusWidget::timerDrivesTheLamp()
{
    StatusWidget widget;
    widget.setConnecting();
    // Nothing calls changeFrame here, so only the timer can reach frame 2; at the 400 ms
    // connecting interval that takes about 0.8 s.
    QTRY_VERIFY_WITH_TIMEOUT(widget.frame() >= 2, 5000);
}

QTEST_MAIN(TestStatusWidget)
#include "tst_statuswidget.moc"
