#include "TestBase.h"
#include "common/AppDirectory.h"
#include "common/Settings.h"
#include "datasets/DataSetController.h"
#include "recording/link/SerialConnection.h"
#include "recording/ui/NameWidget.h"
#include "recording/ui/RecordingWindow.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// A whole walk from receiver-sim, a process of its own serving the demo
// receiver on a pseudo-terminal, through the program's serial path: the
// recording window opens the program's receivers, and the simulator's device
// file is there only because receiver/devices names it.
class TestReceiverDevices : public TestBase
{
    Q_OBJECT

private slots:
    void walkFromTheSimulator();
};

void TestReceiverDevices::walkFromTheSimulator()
{
    QProcess simulator;
    simulator.start(QStringLiteral(B3D_APP_DIR "/receiver-sim"),
                    {"--sensors", "3", "--sensor-controls"});
    QVERIFY2(simulator.waitForStarted(5000), qPrintable(simulator.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(simulator.canReadLine(), 5000);
    const QString device = QString::fromLocal8Bit(simulator.readLine()).trimmed();
    QVERIFY2(device.startsWith("/dev/pts/"), qPrintable(device));

    const auto settings = Settings::open();
    settings->setValue("receiver/devices", QStringList{device});
    settings->sync();
    {
        DataSetController controller(settings.get());
        RecordingWindow window(&controller, 1, nullptr, settings.get());
        window.resize(1400, 900);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.link() && window.link()->isConnected(), 30000);
        QCOMPARE(window.link()->getNumberOfSensors(), 3u);
        QVERIFY(window.link()->hasSensorControls());
        QCOMPARE(
            countLogLines(QRegularExpression("^Device \\d+: .*description \"" + device + "\"")), 1);

        // The probe measures and marks the row ends itself.
        QSignalSpy recorded(&window, &RecordingWindow::newDatasetRecorded);
        window.recordButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return window.rowsDone() >= 2; }, 120000));
        dialogs().answerExec([](QObject* dialog) {
            if (auto* name = qobject_cast<NameWidget*>(dialog))
                name->okButton()->click();
            return 0;
        });
        window.recordButton()->click(); // Stop
        QCOMPARE(recorded.count(), 1);

        QCOMPARE(controller.count(), 1);
        const DataSet& walk = *controller.dataSetAt(0);
        QVERIFY2(walk.width >= 2, qPrintable(QString::number(walk.width)));
        QVERIFY(walk.height > 10);
        QCOMPARE(walk.nSensors, 3);
        // The range came over the line, and so did a field that is not flat.
        QCOMPARE(walk.sensorMin, 0.f);
        QCOMPARE(walk.sensorMax, 4000.f);
        std::vector<float> values;
        for (int x = 0; x < walk.width; ++x)
            for (int y = 0; y < walk.height; ++y)
                values.push_back(walk.getValue(x, y, 0));
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        QVERIFY2(*high - *low > 10, qPrintable(QString("%1 to %2").arg(*low).arg(*high)));
        QCOMPARE(QDir(AppDirectory::backupDir()).entryList(QDir::Files).size(), 1);
    }
    simulator.terminate();
    QVERIFY(simulator.waitForFinished(5000));
    QCOMPARE(simulator.exitCode(), 0);
}

QTEST_MAIN(TestReceiverDevices)
#include "tst_receiverdevices.moc"
