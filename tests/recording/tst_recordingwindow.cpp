#include "TestBase.h"
#include "common/AppDirectory.h"
#include "common/Settings.h"
#include "datasets/DataSetController.h"
#include "datasets/DataSetFile.h"
#include "datasets/SyntheticField.h"
#include "gps/COMPort.h"
#include "recording/analysis/RowMath.h"
#include "recording/analysis/ToneSwitcher.h"
#include "recording/analysis/WalkJournal.h"
#include "recording/link/Clock.h"
#include "recording/link/DemoDriver.h"
#include "recording/link/SerialConnection.h"
#include "recording/ui/DeviceInfoWidget.h"
#include "recording/ui/DimensionStepper.h"
#include "recording/ui/MissedRowsDialog.h"
#include "recording/ui/NameWidget.h"
#include "recording/ui/PainterWidget.h"
#include "recording/ui/RecordingWindow.h"
#include "recording/ui/StatusWidget.h"
#include "terrain/images/ImageLabel.h"
#include "terrain/images/ImageWidget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cmath>
#include <tuple>

namespace {

// Virtual time that a test can hold at a moment of the walk: sleeps move it
// on up to the limit and then only just enough for each reply to arrive, so
// the walker all but waits there (a third of a second a second) while frames
// are still read; advance() jumps past any limit.
class WalkClock : public Clock
{
public:
    void sleep(int ms) override
    {
        const qint64 now = m_now.load();
        if (now < m_limit.load()) {
            m_now = std::min(now + ms, m_limit.load());
            return;
        }
        // Held: a reply still needs its time on the line, so time creeps on
        // by that, at a pace of real time the checks can keep up with.
        m_now = now + std::min<qint64>(ms, 3);
        QThread::msleep(10);
    }
    qint64 now() const override { return m_now.load(); }
    void advance(qint64 ms) { m_now += ms; }
    void holdAt(qint64 t) { m_limit = t; }
    void release() { m_limit = std::numeric_limits<qint64>::max(); }

private:
    std::atomic<qint64> m_now{0};
    std::atomic<qint64> m_limit{std::numeric_limits<qint64>::max()};
};

// The demo receiver on virtual time: set-up and frames take no real time,
// and the test can move the walker on while the window reads nothing.
struct DemoRig
{
    std::shared_ptr<WalkClock> clock = std::make_shared<WalkClock>();
    DemoOptions options;
    std::atomic<DemoDriver*> driver{nullptr};
    std::atomic<int> links{0};

    RecordingWindow::LinkFactory factory()
    {
        return [this] {
            ++links;
            auto demo = std::make_unique<DemoDriver>(clock, options);
            driver = demo.get();
            return std::make_unique<SerialConnection>(std::move(demo), clock);
        };
    }
    DemoReceiver& receiver() { return *driver.load()->receiver(); }
    DemoReceiver::Probe probe() { return receiver().probeAt(receiver().elapsed()); }
    // Moves the walker to ms after the receiver was switched on.
    void moveTo(qint64 ms) { clock->advance(std::max<qint64>(0, ms - receiver().elapsed())); }
    // Lets the walk run on its own up to ms after the receiver was switched
    // on, and waits until it has got there.
    bool runTo(qint64 ms)
    {
        clock->holdAt(clock->now() + ms - receiver().elapsed());
        return QTest::qWaitFor([&] { return receiver().elapsed() >= ms; }, 60000);
    }
};

// Virtual time whose sleeps take a fraction of their time for real: at a
// twentieth the live display gets to paint while the walker moves; at one
// the test sees what the window shows for as long as the user would.
class SlowMotionClock : public Clock
{
public:
    explicit SlowMotionClock(int slowdown = 20) : m_slowdown(slowdown) {}
    void sleep(int ms) override
    {
        m_now += ms;
        QThread::msleep(ulong(ms / m_slowdown));
    }
    qint64 now() const override { return m_now.load(); }
    void advance(qint64 ms) { m_now += ms; }

private:
    int m_slowdown;
    std::atomic<qint64> m_now{0};
};

// Saves a picture for a look at the window when B3D_SCREENSHOT_DIR is set.
void keepScreenshot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("B3D_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(100); // pending layout changes settle first
    widget->grab().save(dir + "/" + name + ".png");
}

// A GPS reader that moves north by a step at every look.
class WalkingGps : public COMPort
{
public:
    std::pair<double, double> getPosition() const override
    {
        ++looks;
        return {48.0 + 0.001 * looks, 11.5};
    }
    mutable int looks = 0;
};

// A driver without receivers: every connection attempt fails.
class NoReceiver : public ReceiverDriver
{
public:
    int deviceCount(quint32& count) override
    {
        count = 0;
        return ReceiverStatus::Ok;
    }
    int deviceInfo(quint32, ReceiverDeviceInfo&) override { return ReceiverStatus::DeviceNotFound; }
    int open(quint32, Handle&) override { return ReceiverStatus::DeviceNotFound; }
    int setBaudRate(Handle, quint32) override { return ReceiverStatus::InvalidHandle; }
    int setLineSettings(Handle, int, int, Parity) override { return ReceiverStatus::InvalidHandle; }
    int write(Handle, const unsigned char*, quint32, quint32&) override
    {
        return ReceiverStatus::InvalidHandle;
    }
    int queueStatus(Handle, quint32&) override { return ReceiverStatus::InvalidHandle; }
    int read(Handle, unsigned char*, quint32, quint32&) override
    {
        return ReceiverStatus::InvalidHandle;
    }
    int close(Handle) override { return ReceiverStatus::InvalidHandle; }
};

class ListeningPlayer : public TonePlayer
{
public:
    int toneCount() const override { return 18; }
    bool isFinished(int tone) const override { return !playing[size_t(tone)]; }
    void setLoops(int, int) override {}
    void play(int tone) override
    {
        playing[size_t(tone)] = true;
        started.push_back(tone);
    }
    void stop(int tone) override { playing[size_t(tone)] = false; }
    std::vector<bool> playing = std::vector<bool>(18, false);
    std::vector<int> started;
};

// The arrows as the window shows them: increase width, decrease width,
// increase height, decrease height.
QPushButton* dimensionButton(const RecordingWindow& window, int i)
{
    const DimensionStepper* stepper = i < 2 ? window.widthStepper() : window.heightStepper();
    return stepper->button(i % 2 == 0 ? DimensionStepper::Increase : DimensionStepper::Decrease);
}

// The dataset Stop would make of what a walk journal holds.
DataSet journalDataSet(const QString& path)
{
    Walk walk;
    return WalkJournal::read(path, walk) ? walk.toDataSet() : DataSet();
}

bool anyPlaying(const ListeningPlayer& player)
{
    return std::any_of(player.playing.begin(), player.playing.end(), [](bool b) { return b; });
}

} // namespace

class TestRecordingWindow : public TestBase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void batterySymbols_data();
    void batterySymbols();
    void connectsAndShowsTheDevice();
    void failedConnectionOffersRetry();
    void closingWhileConnectingClosesTheNewLink();
    void destroyedWhileConnectingClosesWithoutEventLoop();
    void dimensionsAndAutoRepeat();
    void dimensionArrowsReadLeftToRight();
    void stopWithoutRowsKeepsWindowOpen();
    void closeDuringRecordingAsks();
    void journalKeepsEveryFinishedRow();
    void lostProbeIsShown();
    void unpluggedReceiverComesBack();
    void rowsMissedWhileUnplugged_data();
    void rowsMissedWhileUnplugged();
    void shortRowIsStretchedOutLoud();
    void rowThatStandsOutIsWalkedAgain();
    void tooShortFirstRowIsWalkedAgain();
    void pointWithoutGpsFixSaysSo();
    void walkWithSensorControlsZigZagFromCorner2();
    void walkWithoutSensorControlsParallelFromCorner1();
    void viewsWhileRecording();

private:
    std::unique_ptr<RecordingWindow> openWindow(DemoRig& rig, COMPort* gps = nullptr);
    void walkAndCheck(bool sensorControls);
    // Columns in skip (unknown rows) are left out.
    void checkDataSet(const DataSet& ds, const SyntheticField& field, int corner, int firstDemoRow,
                      int demoRowStep, const QList<int>& skip = {});

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<DataSetController> m_controller;
};

void TestRecordingWindow::init()
{
    TestBase::init();
    m_settings = Settings::open();
    m_controller = std::make_unique<DataSetController>(m_settings.get());
}

void TestRecordingWindow::cleanup()
{
    m_controller.reset();
    m_settings.reset();
    TestBase::cleanup();
}

std::unique_ptr<RecordingWindow> TestRecordingWindow::openWindow(DemoRig& rig, COMPort* gps)
{
    auto window = std::make_unique<RecordingWindow>(m_controller.get(), 1, gps, m_settings.get(),
                                                    rig.factory());
    window->resize(1400, 900);
    window->show();
    if (!QTest::qWaitFor([&] { return window->link() != nullptr; }, 10000))
        return nullptr;
    return window;
}

void TestRecordingWindow::batterySymbols_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("image");
    QTest::newRow("85") << 85 << "Battery100";
    QTest::newRow("84") << 84 << "Battery75";
    QTest::newRow("50") << 50 << "Battery75";
    QTest::newRow("49") << 49 << "Battery50";
    QTest::newRow("20") << 20 << "Battery50";
    QTest::newRow("19") << 19 << "Battery25";
    QTest::newRow("10") << 10 << "Battery25";
    QTest::newRow("9") << 9 << "Battery05";
    QTest::newRow("0") << 0 << "Battery05";
}

void TestRecordingWindow::batterySymbols()
{
    QFETCH(int, level);
    QFETCH(QString, image);
    QCOMPARE(DeviceInfoWidget::batteryImage(level), ":res/images/" + image + ".png");
    QVERIFY(!QPixmap(DeviceInfoWidget::batteryImage(level)).isNull());
}

void TestRecordingWindow::connectsAndShowsTheDevice()
{
    DemoRig rig;
    rig.options.sensors = 3;
    rig.options.probeType = 1;
    auto window = openWindow(rig);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Record Dataset"));
    QCOMPARE(window->statusWidget()->state(), int(StatusWidget::Connected));
    QVERIFY(!window->deviceInfo()->titleLabel()->text().isEmpty());
    // A fresh demo battery is full.
    QCOMPARE(window->deviceInfo()->batteryLabel()->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(":res/images/Battery100.png").toImage());
    QCOMPARE(window->painterWidget()->numSensors(), 3);
    QCOMPARE(window->painterWidget()->mode(), int(PainterWidget::Preview));
    QVERIFY(window->viewButton(1)->styleSheet().contains("red"));
    // Probe type 1 derives the width from the rows.
    QVERIFY(window->widthLabel()->isHidden());
    QVERIFY(window->widthStepper()->isHidden());
    QVERIFY(!window->heightStepper()->valueLabel()->isHidden());
    window->viewButton(2)->setDown(true);
    emit window->viewButton(2)->pressed();
    QCOMPARE(window->painterWidget()->mode(), int(PainterWidget::Frequency));
    QVERIFY(window->viewButton(2)->styleSheet().contains("3px solid red"));
    QVERIFY(window->viewButton(1)->styleSheet().contains("1px solid gray"));
}

void TestRecordingWindow::failedConnectionOffersRetry()
{
    DemoRig rig;
    std::atomic<int> attempts{0};
    auto factory = [&]() -> std::unique_ptr<SerialConnection> {
        if (attempts++ == 0)
            return std::make_unique<SerialConnection>(std::make_unique<NoReceiver>(), rig.clock);
        return rig.factory()();
    };
    dialogs().answerQuestion(Dialogs::Yes, "Not Connected");
    RecordingWindow window(m_controller.get(), 0, nullptr, m_settings.get(), factory);
    window.show();
    QVERIFY(QTest::qWaitFor([&] { return window.link() != nullptr; }, 10000));
    QCOMPARE(attempts.load(), 2);
    const auto& asked = dialogs().calls().first();
    QVERIFY(
        asked.text.startsWith("Couldn't establish connection\nError: Could not open a device."));
    QVERIFY(asked.text.endsWith("Do you want to try it again?"));
    QCOMPARE(window.statusWidget()->state(), int(StatusWidget::Connected));

    // No closes the window.
    dialogs().answerQuestion(Dialogs::No, "Not Connected");
    RecordingWindow failing(m_controller.get(), 0, nullptr, m_settings.get(), [&] {
        return std::make_unique<SerialConnection>(std::make_unique<NoReceiver>(), rig.clock);
    });
    failing.show();
    QVERIFY(QTest::qWaitFor([&] { return !failing.isVisible(); }, 10000));
    QCOMPARE(failing.statusWidget()->state(), int(StatusWidget::NotConnected));
}

void TestRecordingWindow::closingWhileConnectingClosesTheNewLink()
{
    DemoRig rig;
    std::atomic<bool> release{false};
    auto slowFactory = [&] {
        while (!release)
            QThread::msleep(5);
        return rig.factory()();
    };
    const QRegularExpression closed("Close Connection");
    {
        RecordingWindow window(m_controller.get(), 0, nullptr, m_settings.get(), slowFactory);
        window.show();
        QCOMPARE(window.statusWidget()->state(), int(StatusWidget::Connecting));
        QVERIFY(window.close());
        release = true;
        QVERIFY(QTest::qWaitFor([&] { return countLogLines(closed) == 1; }, 10000));
        QVERIFY(!window.link());
    }
    // A window destroyed while connecting leaves the link to be closed when
    // its set-up ends.
    release = false;
    auto window = std::make_unique<RecordingWindow>(m_controller.get(), 0, nullptr,
                                                    m_settings.get(), slowFactory);
    window->show();
    window.reset();
    release = true;
    QVERIFY(QTest::qWaitFor([&] { return countLogLines(closed) == 2; }, 10000));
    // The device is free for the next window.
    auto next = openWindow(rig);
    QVERIFY(next);
    QVERIFY(next->link()->isConnected());
    QCOMPARE(rig.links.load(), 3);
}

void TestRecordingWindow::destroyedWhileConnectingClosesWithoutEventLoop()
{
    // The window goes while its link is still being set up, and the program
    // runs no event loop afterwards (it is quitting): the device must still
    // be closed, whenever the set-up ends relative to the window's end.
    for (const bool finishFirst : {false, true}) {
        DemoRig rig;
        std::atomic<bool> release{false};
        std::atomic<bool> made{false};
        auto slowFactory = [&] {
            while (!release)
                QThread::msleep(1);
            auto link = rig.factory()();
            made = true;
            return link;
        };
        const int closedBefore = countLogLines(QRegularExpression("Close Connection"));
        auto window = std::make_unique<RecordingWindow>(m_controller.get(), 0, nullptr,
                                                        m_settings.get(), slowFactory);
        window->show();
        if (finishFirst) {
            // Made and finished, but not yet taken over by the window.
            release = true;
            while (!made)
                QThread::msleep(1);
            QThread::msleep(50);
        }
        window.reset();
        release = true;
        QElapsedTimer waited;
        waited.start();
        while (countLogLines(QRegularExpression("Close Connection")) == closedBefore &&
               waited.elapsed() < 10000)
            QThread::msleep(5); // no events processed
        QVERIFY2(countLogLines(QRegularExpression("Close Connection")) == closedBefore + 1,
                 finishFirst ? "finished link left open" : "link being set up left open");
        // Then the event loop may run: nothing is closed twice.
        QTest::qWait(100);
        QCOMPARE(countLogLines(QRegularExpression("Close Connection")), closedBefore + 1);
    }
}

void TestRecordingWindow::dimensionsAndAutoRepeat()
{
    DemoRig rig;
    m_settings->setValue("record/width", 2);
    auto window = openWindow(rig);
    QVERIFY(window);
    QCOMPARE(window->widthStepper()->valueLabel()->text(), QString("2 m"));
    QCOMPARE(window->heightStepper()->valueLabel()->text(), QString("4 m"));
    window->widthStepper()->decrease();
    window->widthStepper()->decrease(); // 1 is the least
    QCOMPARE(window->fieldWidthValue(), 1);
    QCOMPARE(m_settings->value("record/width").toInt(), 1);
    window->heightStepper()->increase();
    QCOMPARE(window->heightStepper()->valueLabel()->text(), QString("5 m"));
    QCOMPARE(m_settings->value("record/height").toInt(), 5);

    // Holding ">" repeats with shrinking pauses down to 30 ms.
    window->widthStepper()->startRepeat(DimensionStepper::Increase);
    QList<int> intervals;
    for (int i = 0; i < 10; ++i) {
        intervals << window->widthStepper()->repeatInterval(DimensionStepper::Increase);
        window->widthStepper()->repeatStep(DimensionStepper::Increase);
    }
    QCOMPARE(intervals, (QList<int>{800, 533, 355, 236, 157, 104, 69, 46, 30, 30}));
    QCOMPARE(window->fieldWidthValue(), 11);
    window->widthStepper()->stopRepeat();
    QCOMPARE(window->widthStepper()->repeatInterval(DimensionStepper::Increase), 800);
    // A real press and hold through the buttons. Without focus the button
    // is not let go when another program's window takes the focus.
    QPushButton* higher = dimensionButton(*window, 2);
    higher->setFocusPolicy(Qt::NoFocus);
    QTest::mousePress(higher, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return window->fieldHeightValue() >= 5 + 3; }, 10000));
    QVERIFY(window->heightStepper()->repeatInterval(DimensionStepper::Increase) < 800);
    QTest::mouseRelease(higher, Qt::LeftButton);
    QCOMPARE(window->heightStepper()->repeatInterval(DimensionStepper::Increase), 800);
    const int height = window->fieldHeightValue();
    QTest::qWait(DimensionStepper::kRepeatStartMs + 200);
    QCOMPARE(window->fieldHeightValue(), height); // no more steps once let go
}

void TestRecordingWindow::dimensionArrowsReadLeftToRight()
{
    // In Persian the window is laid out from the right; "<" must still sit
    // left of the value and ">" right of it, drawn as they are in English.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QList<QImage> leftToRight;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QGuiApplication::setLayoutDirection(direction);
        DemoRig rig;
        auto window = openWindow(rig);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const auto left = [](const QWidget* widget) { return widget->mapToGlobal(QPoint()).x(); };
        for (const auto& [decrease, value, increase] :
             {std::make_tuple(1, window->widthStepper()->valueLabel(), 0),
              std::make_tuple(3, window->heightStepper()->valueLabel(), 2)}) {
            QVERIFY(left(dimensionButton(*window, decrease)) < left(value));
            QVERIFY(left(value) < left(dimensionButton(*window, increase)));
        }
        for (int i = 0; i < 4; ++i) {
            // Other tests on the same display move the pointer: draw without hover.
            QPushButton* button = dimensionButton(*window, i);
            button->setAttribute(Qt::WA_UnderMouse, false);
            const QImage drawn = button->grab().toImage();
            if (direction == Qt::LeftToRight)
                leftToRight << drawn;
            else
                QCOMPARE(drawn, leftToRight.at(i));
        }
        // The row's name stays on the side where the language starts reading.
        QCOMPARE(left(window->widthLabel()) > left(dimensionButton(*window, 1)),
                 direction == Qt::RightToLeft);
    }
}

void TestRecordingWindow::stopWithoutRowsKeepsWindowOpen()
{
    DemoRig rig;
    auto window = openWindow(rig);
    QVERIFY(window);
    window->recordButton()->click();
    QVERIFY(window->isRecording());
    QCOMPARE(window->recordButton()->text(), QString("Stop"));
    QVERIFY(!window->walkControls()->isHidden());
    window->recordButton()->click();
    QVERIFY(!window->isRecording());
    QVERIFY(window->isVisible());
    QCOMPARE(m_controller->count(), 0);
    QCOMPARE(window->rowLabel()->text(), QString("Current Row: -"));
    QVERIFY(window->walkControls()->isHidden());
    QVERIFY(dialogs().calls().isEmpty());
    // Said plainly, not a silent return to Record.
    QVERIFY(!window->noticeLabel()->isHidden());
    QVERIFY(window->noticeLabel()->text().startsWith("Nothing was recorded"));
    QVERIFY(window->noticeLabel()->text().contains("Press Detect"));
    QVERIFY(QDir(AppDirectory::backupDir()).entryList(QDir::Files).isEmpty());
}

void TestRecordingWindow::closeDuringRecordingAsks()
{
    DemoRig rig;
    rig.options.sensorControls = true;
    auto window = openWindow(rig);
    QVERIFY(window);
    window->recordButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return window->rowsDone() >= 1; }, 30000));
    window->journal()->flush();
    const QString journal = window->journal()->path();
    QVERIFY(QFile::exists(journal));
    dialogs().answerQuestion(Dialogs::No, "Abort?");
    QVERIFY(!window->close());
    QVERIFY(window->isRecording());
    QVERIFY(window->link());
    QVERIFY(QFile::exists(journal));
    // An abort the user confirmed gives the walk up, journal and all.
    dialogs().answerQuestion(Dialogs::Yes, "Abort?");
    QVERIFY(window->close());
    QVERIFY(!window->link());
    QVERIFY(!window->isRecording());
    QCOMPARE(m_controller->count(), 0);
    QVERIFY(QDir(AppDirectory::backupDir()).entryList(QDir::Files).isEmpty());
    // The device is free again for the next window.
    auto next = openWindow(rig);
    QVERIFY(next);
    QVERIFY(next->link()->isConnected());
}

void TestRecordingWindow::journalKeepsEveryFinishedRow()
{
    // The probe marks its rows itself; after each one the journal in the
    // backup folder holds the walk so far, placed and levelled.
    m_settings->setValue("record/corner", 2);
    m_settings->setValue("record/parallel", false);
    DemoRig rig;
    rig.options.sensors = 2;
    rig.options.sensorControls = true;
    auto window = openWindow(rig);
    QVERIFY(window);
    const QDir backup(AppDirectory::backupDir());
    auto journalRows = [&] {
        window->journal()->flush();
        return journalDataSet(window->journal()->path()).width;
    };
    window->recordButton()->click();
    QVERIFY(window->journal());
    QVERIFY(QTest::qWaitFor([&] { return window->rowsDone() == 1; }, 30000));
    QCOMPARE(journalRows(), window->rowsDone());
    const QString path = window->journal()->path();
    QVERIFY(QTest::qWaitFor([&] { return window->rowsDone() == 2; }, 30000));
    QCOMPARE(journalRows(), window->rowsDone());
    QCOMPARE(window->journal()->path(), path);
    QCOMPARE(backup.entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    const DataSet kept = journalDataSet(path);
    QCOMPARE(kept.name, QString("Dataset_1"));
    QCOMPARE(kept.nSensors, 2);
    QCOMPARE(kept.height, window->samplesPerRow());
    QCOMPARE(kept.walkingDirection, 2);
    QCOMPARE(kept.sensorMax, 4000.f);

    // While the name is asked for, the file already holds every row,
    // the one that Stop ended included.
    int rowsWhileNaming = -1;
    dialogs().answerExec([&](QObject* dialog) {
        window->journal()->flush();
        rowsWhileNaming = journalDataSet(path).width;
        auto* name = qobject_cast<NameWidget*>(dialog);
        name->lineEdit()->setText("Field walk");
        name->okButton()->click();
        return 0;
    });
    window->recordButton()->click(); // Stop
    QCOMPARE(m_controller->count(), 1);
    const DataSet& ds = *m_controller->dataSetAt(0);
    QCOMPARE(rowsWhileNaming, ds.width);
    QVERIFY(ds.width >= 2);

    // The backup went where the journal said, and the journal went.
    const QString backupPath = path.chopped(int(qstrlen(WalkJournal::kSuffix)));
    QCOMPARE(m_controller->backupPath(ds.id), backupPath);
    QCOMPARE(backup.entryList(QDir::Files), QStringList{QFileInfo(backupPath).fileName()});
    const DataSet backedUp = DataSetFile::read(backupPath).dataSet;
    QCOMPARE(backedUp.name, QString("Field walk"));
    QCOMPARE(backedUp.width, ds.width);
    for (int x = 0; x < ds.width; ++x)
        for (int y = 0; y < ds.height; ++y)
            QCOMPARE(backedUp.getValue(x, y, 1), ds.getValue(x, y, 1));
    // Saved by the user, it goes like any backup.
    dialogs().answerSaveFile(appDir() + "/walk.b3d");
    m_controller->saveDataSetToFile(ds.id);
    QVERIFY(backup.entryList(QDir::Files).isEmpty());
}

void TestRecordingWindow::lostProbeIsShown()
{
    // The demo's link to the probe drops 40 s after it is switched on, for
    // 1.5 s; here the walk takes real time.
    auto clock = std::make_shared<SlowMotionClock>(1);
    DemoDriver* driver = nullptr;
    RecordingWindow window(m_controller.get(), 0, nullptr, m_settings.get(), [&] {
        auto demo = std::make_unique<DemoDriver>(clock, DemoOptions());
        driver = demo.get();
        return std::make_unique<SerialConnection>(std::move(demo), clock);
    });
    window.show();
    QVERIFY(QTest::qWaitFor([&] { return window.link() != nullptr; }, 10000));
    QCOMPARE(window.statusWidget()->state(), int(StatusWidget::Connected));
    window.recordButton()->click();
    clock->advance(DemoReceiver::kDropStartMs - 500 - driver->receiver()->elapsed());
    QVERIFY(QTest::qWaitFor(
        [&] { return window.statusWidget()->state() == StatusWidget::SenderLost; }, 5000));
    QCOMPARE(window.statusWidget()->text(), QString("connection to the probe lost"));
    QCOMPARE(window.painterWidget()->warning(), PainterWidget::ConnectionLost);
    keepScreenshot(&window, "recording-probe-lost");
    QVERIFY(QTest::qWaitFor(
        [&] { return window.statusWidget()->state() == StatusWidget::Connected; }, 5000));
    QCOMPARE(window.painterWidget()->warning(), PainterWidget::NoWarning);
}

void TestRecordingWindow::unpluggedReceiverComesBack()
{
    const auto plugBack = qScopeGuard([] { DemoDriver::setPlugged(true); });
    DemoRig rig;
    rig.options.sensors = 2;
    auto window = openWindow(rig);
    QVERIFY(window);
    rig.moveTo(5000); // walking the first row
    window->recordButton()->click();
    window->pauseButton()->click(); // Detect
    QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= 5; }, 10000));

    DemoDriver::setPlugged(false);
    QVERIFY(QTest::qWaitFor([&] { return window->isReconnecting(); }, 5000));
    QCOMPARE(window->statusWidget()->state(), int(StatusWidget::ReceiverLost));
    QCOMPARE(window->statusWidget()->text(), QString("Receiver lost, reconnecting…"));
    QCOMPARE(window->painterWidget()->warning(), PainterWidget::ReceiverLost);
    keepScreenshot(window.get(), "recording-receiver-lost");
    const size_t before = window->rowBuffer()[0].size();
    QTest::qWait(RecordingWindow::kReconnectIntervalMs + 300); // a try that finds nothing
    QVERIFY(window->isReconnecting());
    QCOMPARE(window->rowBuffer()[0].size(), before);

    // Plugged in again: reopened by its serial number, and the row goes on.
    DemoDriver::setPlugged(true);
    QVERIFY(QTest::qWaitFor([&] { return !window->isReconnecting(); }, 5000));
    QCOMPARE(window->statusWidget()->state(), int(StatusWidget::Connected));
    QCOMPARE(window->painterWidget()->warning(), PainterWidget::NoWarning);
    QCOMPARE(countLogLines(QRegularExpression("^Receiver DEMO0001 reopened")), 1);
    QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= before + 5; }, 10000));
    window->pauseButton()->click();
    window->changeRowButton()->click();
    QCOMPARE(window->rowsDone(), 1);

    // Gone again when the walk ends: the dataset keeps the receiver's range
    // from before, not the zeros of the failed exchange.
    window->pauseButton()->click(); // Resume
    QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= 5; }, 10000));
    DemoDriver::setPlugged(false);
    QVERIFY(QTest::qWaitFor([&] { return window->isReconnecting(); }, 5000));
    window->pauseButton()->click(); // Pause while it is gone
    dialogs().answerExec([](QObject* dialog) {
        qobject_cast<NameWidget*>(dialog)->okButton()->click();
        return 0;
    });
    window->recordButton()->click(); // Stop
    QCOMPARE(m_controller->count(), 1);
    const DataSet& ds = *m_controller->dataSetAt(0);
    QCOMPARE(ds.width, 2);
    QCOMPARE(ds.sensorMin, 0.f);
    QCOMPARE(ds.sensorMax, 4000.f);
    QVERIFY(countLogLines(QRegularExpression("^Sensor range not read")) > 0);
}

void TestRecordingWindow::rowsMissedWhileUnplugged_data()
{
    QTest::addColumn<bool>("markUnknown");
    QTest::newRow("mark the gap as unknown rows") << true;
    QTest::newRow("walk the lost row again") << false;
}

void TestRecordingWindow::rowsMissedWhileUnplugged()
{
    // The probe marks its rows itself, zig-zag from corner 0: demo row d is
    // walked from 2 s + 23 s * d for 20 s, then a 3 s turn; recording starts
    // with demo row 1. In recorded row 3 (demo row 3) the receiver is
    // unplugged for 50 s of the walk, on the link's clock: when it is back
    // the walker is in demo row 5, two row ends later, so the row flag looks
    // unchanged.
    QFETCH(bool, markUnknown);
    const auto plugBack = qScopeGuard([] { DemoDriver::setPlugged(true); });
    m_settings->setValue("record/corner", 0);
    m_settings->setValue("record/parallel", false);
    DemoRig rig;
    rig.options.sensors = 2;
    rig.options.sensorControls = true;
    auto window = openWindow(rig);
    QVERIFY(window);
    const SyntheticField field = rig.receiver().field();
    const qint64 period = 23000;
    auto demoRowStart = [&](int d) { return 2000 + d * period; };
    rig.moveTo(demoRowStart(1) - 1500); // turning towards demo row 1
    QVERIFY(rig.runTo(demoRowStart(1) - 1500));
    window->recordButton()->click();
    QVERIFY(rig.runTo(demoRowStart(3) + 8000));
    QCOMPARE(window->rowsDone(), 2);
    DemoDriver::setPlugged(false);
    QVERIFY(QTest::qWaitFor([&] { return window->isReconnecting(); }, 5000));
    QVERIFY(!window->changeRowButton()->isEnabled());
    const size_t partOfRow3 = window->rowBuffer()[0].size();
    QVERIFY(partOfRow3 > 0);
    rig.clock->advance(50000); // the walker stays there once back
    QCOMPARE(rig.probe().rowsDone, 5);

    int proposed = 0;
    QString title;
    dialogs().answerExec([&](QObject* object) {
        auto* dialog = qobject_cast<MissedRowsDialog*>(object);
        title = dialog->windowTitle();
        proposed = dialog->rowNow();
        dialog->show();
        if (QTest::qWaitForWindowExposed(dialog))
            keepScreenshot(dialog, "recording-rows-missed");
        (markUnknown ? dialog->markButton() : dialog->walkAgainButton())->click();
        return 0;
    });
    DemoDriver::setPlugged(true);
    QVERIFY(QTest::qWaitFor([&] { return !window->isReconnecting() && !title.isEmpty(); }, 10000));
    keepScreenshot(window.get(), markUnknown ? "recording-rows-marked" : "recording-walk-again");
    QCOMPARE(title, QString("Rows may have been missed"));
    QCOMPARE(proposed, 5); // rows shown from 1
    QVERIFY(window->rowBuffer()[0].empty());
    QVERIFY(window->changeRowButton()->isEnabled());
    if (!markUnknown) {
        // Back to where the link was lost: row 3, with nothing of it kept.
        QCOMPARE(window->rowsDone(), 2);
        QCOMPARE(window->rowLabel()->text(), QString("Current Row: 3"));
        QVERIFY2(window->noticeLabel()->text() ==
                     "Go back to the start of row 3 and walk it again.",
                 qPrintable(window->noticeLabel()->text()));
        // The rest of demo row 5 is not taken: the probe's next measuring,
        // demo row 6, is row 3.
        QVERIFY(rig.runTo(demoRowStart(6) - 1000));
        QCOMPARE(window->rowsDone(), 2);
        QVERIFY(window->rowBuffer()[0].empty());
        QVERIFY(rig.runTo(demoRowStart(7)));
        QCOMPARE(window->rowsDone(), 3);
        QVERIFY(window->recorder().unknownRows().empty());
        dialogs().answerQuestion(Dialogs::Yes, "Abort?");
        QVERIFY(window->close());
        return;
    }
    QCOMPARE(window->rowsDone(), 5);
    QCOMPARE(window->recorder().unknownRows(), (std::vector<int>{2, 3, 4}));
    QCOMPARE(window->rowLabel()->text(), QString("Current Row: 6"));
    QCOMPARE(window->noticeLabel()->text(),
             QString("Rows 3 to 5 are marked unknown. Recording goes on with row 6 when the "
                     "probe starts it."));
    // The journal holds the unknown rows too.
    window->journal()->flush();
    QCOMPARE(journalDataSet(window->journal()->path()).width, 5);
    // The rest of demo row 5 is not taken; demo rows 6 and 7 are rows 6 and 7.
    QVERIFY(rig.runTo(demoRowStart(7) + 20000 + 1000)); // turning after demo row 7
    QCOMPARE(window->rowsDone(), 7);
    dialogs().answerExec([](QObject* dialog) {
        qobject_cast<NameWidget*>(dialog)->okButton()->click();
        return 0;
    });
    window->recordButton()->click();
    QCOMPARE(m_controller->count(), 1);
    const DataSet& ds = *m_controller->dataSetAt(0);
    QCOMPARE(ds.width, 7);
    // Every known row lies where it was walked; the unknown ones are flat.
    checkDataSet(ds, field, 0, 1, 1, {2, 3, 4});
    for (int x = 2; x <= 4; ++x)
        for (int s = 0; s < ds.nSensors; ++s)
            for (int y = 1; y < ds.height; ++y)
                QCOMPARE(ds.getValue(x, y, s), ds.getValue(x, 0, s));
}

void TestRecordingWindow::shortRowIsStretchedOutLoud()
{
    DemoRig rig;
    auto window = openWindow(rig);
    QVERIFY(window);
    rig.moveTo(5000); // walking the first row
    window->recordButton()->click();
    auto walkRow = [&](size_t samples) {
        window->pauseButton()->click(); // Detect / Resume
        QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= samples; }, 10000));
        window->pauseButton()->click(); // Pause
        window->changeRowButton()->click();
    };
    walkRow(12);
    QCOMPARE(window->rowsDone(), 1);
    QVERIFY(window->noticeLabel()->isHidden());
    const int length = window->samplesPerRow();

    // Fewer samples than the row length: the row is stretched, and said so.
    walkRow(2);
    QCOMPARE(window->rowsDone(), 2);
    QVERIFY(!window->noticeLabel()->isHidden());
    QVERIFY2(
        window->noticeLabel()->text().startsWith("Row 2 has only") &&
            window->noticeLabel()->text().endsWith(QString("was stretched to %1.").arg(length)),
        qPrintable(window->noticeLabel()->text()));
    // A row long enough clears the notice.
    walkRow(size_t(length));
    QCOMPARE(window->rowsDone(), 3);
    QVERIFY(window->noticeLabel()->isHidden());
}

// A receiver without a fix of the last second: the point is stored without
// a position, and the window says so.
void TestRecordingWindow::pointWithoutGpsFixSaysSo()
{
    DemoRig rig;
    COMPort silent; // never started: it holds no fix
    auto window = openWindow(rig, &silent);
    QVERIFY(window);
    window->recordButton()->click();
    QVERIFY(!window->noticeLabel()->isHidden());
    QCOMPARE(window->noticeLabel()->text(),
             QString("No GPS position at this point: the receiver gave none in the last second."));
}

void TestRecordingWindow::rowThatStandsOutIsWalkedAgain()
{
    DemoRig rig;
    WalkingGps gps;
    auto window = openWindow(rig, &gps);
    QVERIFY(window);
    rig.moveTo(5000); // walking the first row
    window->recordButton()->click();
    auto walkRow = [&](size_t samples) {
        window->pauseButton()->click(); // Detect / Resume
        QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= samples; }, 10000));
        window->pauseButton()->click(); // Pause
        window->changeRowButton()->click();
    };
    auto journalRows = [&] {
        window->journal()->flush();
        return journalDataSet(window->journal()->path()).width;
    };
    walkRow(40);
    QVERIFY2(!window->rowFlagLabel()->isVisible(), qPrintable(window->rowFlagLabel()->text()));
    const int length = window->samplesPerRow();
    const std::vector<int> firstRow = window->recordedRows()[0];

    // Walked short: flagged at once, with the offer to walk it again.
    walkRow(2);
    keepScreenshot(window.get(), "recording-row-stands-out");
    QCOMPARE(window->rowsDone(), 2);
    QVERIFY(window->rowFlagLabel()->isVisible());
    QVERIFY2(window->rowFlagLabel()->text().startsWith("Row 2 stands out: ") &&
                 window->rowFlagLabel()->text().contains("it was walked short and stretched"),
             qPrintable(window->rowFlagLabel()->text()));
    QVERIFY(window->walkAgainButton()->isVisible());
    QCOMPARE(window->walkAgainButton()->text(), QString("Walk last row again"));
    QCOMPARE(journalRows(), 2);
    QCOMPARE(window->positions().size(), size_t(6));

    window->walkAgainButton()->click();
    QCOMPARE(window->rowsDone(), 1);
    QCOMPARE(window->recordedRows().size(), size_t(4)); // 1 row of 4 sensors
    QVERIFY(!window->rowFlagLabel()->isVisible());
    QCOMPARE(window->rowLabel()->text(), QString("Current Row: 2"));
    QVERIFY(window->isPaused());
    QCOMPARE(window->pauseButton()->text(), QString("Resume"));
    QCOMPARE(window->noticeLabel()->text(),
             QString("Row 2 was dropped. Go back to its start, press Resume there and walk it "
                     "again."));
    // Dropped from the journal and the positions too.
    QCOMPARE(journalRows(), 1);
    QCOMPARE(window->positions().size(), size_t(4));

    walkRow(size_t(length) * 2);
    QCOMPARE(window->rowsDone(), 2);
    QVERIFY(!window->rowFlagLabel()->isVisible());
    QCOMPARE(window->recordedRows()[0], firstRow);
    QCOMPARE(journalRows(), 2);
    dialogs().answerQuestion(Dialogs::Yes, "Abort?");
    QVERIFY(window->close());
}

void TestRecordingWindow::tooShortFirstRowIsWalkedAgain()
{
    DemoRig rig;
    WalkingGps gps;
    auto window = openWindow(rig, &gps);
    QVERIFY(window);
    rig.moveTo(5000); // walking the first row
    window->recordButton()->click();
    window->pauseButton()->click(); // Detect
    QCOMPARE(window->pauseButton()->text(), QString("Pause"));
    QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= 2; }, 5000));
    window->pauseButton()->click();
    const size_t taken = window->rowBuffer()[0].size();
    QVERIFY(taken >= 2 && taken < 4);
    window->changeRowButton()->click();
    QCOMPARE(window->rowsDone(), 0);
    QCOMPARE(window->samplesPerRow(), 0);
    QVERIFY(window->rowBuffer()[0].empty());
    QVERIFY(window->isRecording());
    QVERIFY(!window->noticeLabel()->isHidden());
    QVERIFY(window->noticeLabel()->text().contains("walk it again"));
    QCOMPARE(gps.looks, 1); // at the start only

    // The walk again.
    window->pauseButton()->click(); // Resume
    QVERIFY(QTest::qWaitFor([&] { return window->rowBuffer()[0].size() >= 9; }, 5000));
    // Change Row cannot be pressed while values are collected, and says why.
    QVERIFY(!window->changeRowButton()->isEnabled());
    QVERIFY(window->changeRowButton()->toolTip().contains("Pause first"));
    window->changeRowButton()->click();
    QCOMPARE(window->rowsDone(), 0);
    window->pauseButton()->click();
    QVERIFY(window->changeRowButton()->isEnabled());
    const int n = int(window->rowBuffer()[0].size());
    window->changeRowButton()->click();
    QCOMPARE(window->rowsDone(), 1);
    QCOMPARE(window->samplesPerRow(), n / 2);
    QVERIFY(window->noticeLabel()->isHidden());
    QCOMPARE(window->rowLabel()->text(), QString("Current Row: 2"));

    dialogs().answerExec([](QObject* dialog) {
        qobject_cast<NameWidget*>(dialog)->okButton()->click();
        return 0;
    });
    window->recordButton()->click();
    QCOMPARE(m_controller->count(), 1);
    QCOMPARE(m_controller->dataSetAt(0)->name, QString("Dataset_1"));
    QCOMPARE(m_controller->dataSetAt(0)->width, 1);
    QCOMPARE(m_controller->dataSetAt(0)->height, n / 2);
    // Positions at the start and at the row change, latitude first.
    QCOMPARE(m_controller->dataSetAt(0)->positions,
             (std::vector<float>{48.001f, 11.5f, 48.002f, 11.5f}));

    // Stopping after nothing but a too short first row stores nothing.
    DemoRig second;
    auto again = openWindow(second);
    QVERIFY(again);
    second.moveTo(5000);
    again->recordButton()->click();
    again->pauseButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return again->rowBuffer()[0].size() >= 1; }, 5000));
    again->pauseButton()->click();
    again->recordButton()->click(); // Stop
    QVERIFY(!again->isRecording());
    QVERIFY(again->isVisible());
    QCOMPARE(m_controller->count(), 1);
    QVERIFY(again->noticeLabel()->text().contains("nothing was recorded"));
}

void TestRecordingWindow::walkWithSensorControlsZigZagFromCorner2()
{
    walkAndCheck(true);
}

void TestRecordingWindow::walkWithoutSensorControlsParallelFromCorner1()
{
    walkAndCheck(false);
}

void TestRecordingWindow::walkAndCheck(bool sensorControls)
{
    // The demo walker goes zig-zag, row after row, each 20 s long with a
    // 3 s turn. With sensor controls the probe itself marks the rows and the
    // operator walks three of them zig-zag; without, the operator takes every
    // second row (all walked the same way) with Detect, Pause, Change Row
    // and Resume.
    const int corner = sensorControls ? 2 : 1;
    const bool parallel = !sensorControls;
    m_settings->setValue("record/corner", corner);
    m_settings->setValue("record/parallel", parallel);
    m_settings->setValue("record/sound", !sensorControls);
    DemoRig rig;
    rig.options.sensors = 2;
    rig.options.sensorControls = sensorControls;
    ListeningPlayer player; // outlives the window
    auto window = openWindow(rig);
    QVERIFY(window);
    window->setTonePlayer(&player);
    QSignalSpy recorded(window.get(), &RecordingWindow::newDatasetRecorded);
    const SyntheticField field = rig.receiver().field();

    // Zig-zag starts with demo row 1, parallel takes the rows 2, 4 and 6,
    // during which the link never drops.
    const qint64 period = 23000;
    const int firstDemoRow = sensorControls ? 1 : 2;
    const qint64 rowStart = 2000 + firstDemoRow * period;
    rig.moveTo(rowStart - 1500); // turning towards it
    window->showSensorValuesButtonPushed();
    window->recordButton()->click();
    QCOMPARE(window->walkControls()->isHidden(), sensorControls);

    if (sensorControls) {
        QVERIFY(QTest::qWaitFor([&] { return window->rowsDone() == 3; }, 60000));
        QCOMPARE(window->rowLabel()->text(), QString("Current Row: 4"));
    } else {
        for (int row = 0; row < 3; ++row) {
            const qint64 start = rowStart + 2 * row * period;
            if (row > 0)
                rig.moveTo(start + 50); // skipped the way back while paused
            else
                QVERIFY(QTest::qWaitFor([&] { return rig.probe().walking; }, 20000));
            window->pauseButton()->click(); // Detect / Resume
            QVERIFY(!window->isPaused());
            QVERIFY(QTest::qWaitFor([&] { return !rig.probe().walking; }, 60000));
            window->pauseButton()->click(); // Pause
            QVERIFY(!anyPlaying(player));
            if (row < 2)
                window->changeRowButton()->click();
            QCOMPARE(window->rowsDone(), row + (row < 2 ? 1 : 0));
        }
        QVERIFY(!player.started.empty());
        QVERIFY(std::all_of(player.started.begin(), player.started.end(),
                            [](int t) { return t >= 1 && t <= 17; }));
    }
    if (sensorControls) {
        QVERIFY(player.started.empty()); // sound is off
        // The link dropped during the walk and came back.
        QVERIFY(countLogLines(QRegularExpression("Connection lost")) > 0);
    }

    dialogs().answerExec([](QObject* dialog) {
        auto* name = qobject_cast<NameWidget*>(dialog);
        name->lineEdit()->setText("Field walk");
        name->okButton()->click();
        return 0;
    });
    window->recordButton()->click(); // Stop; without sensor controls it ends the last row
    QCOMPARE(recorded.count(), 1);
    const std::vector<std::vector<int>> rows = window->recordedRows();
    QVERIFY(!window->isVisible());
    QVERIFY(!window->link());

    QCOMPARE(m_controller->count(), 1);
    const DataSet& ds = *m_controller->dataSetAt(0);
    QCOMPARE(ds.name, QString("Field walk"));
    QCOMPARE(ds.width, 3);
    QCOMPARE(ds.nSensors, 2);
    QCOMPARE(rows.size(), size_t(6));
    QCOMPARE(ds.height, int(rows[0].size()));
    QVERIFY2(ds.height > 80 && ds.height < 100, qPrintable(QString::number(ds.height)));
    QCOMPARE(ds.walkingDirection, corner);
    QCOMPARE(ds.parallel, parallel);
    QCOMPARE(ds.fieldWidth, 3.0);
    QCOMPARE(ds.fieldLength, 4.0);
    QCOMPARE(ds.sensorMin, 0.f);
    QCOMPARE(ds.sensorMax, 4000.f);
    QCOMPARE(ds.probeType, 0);
    QVERIFY(ds.positions.empty());
    QVERIFY(!ds.saved);
    // The range is that of the values as walked, before levelling.
    int lo = INT_MAX;
    int hi = INT_MIN;
    for (const auto& row : rows)
        for (int v : row) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    QCOMPARE(ds.dataMin, float(lo));
    QCOMPARE(ds.dataMax, float(hi));
    // Levelled: every row has the field's mean (whole numbers).
    const float meanAll = ds.getMeanOfAllSensors();
    for (int x = 0; x < ds.width; ++x) {
        double sum = 0;
        for (int s = 0; s < ds.nSensors; ++s)
            for (int y = 0; y < ds.height; ++y)
                sum += ds.getValue(x, y, s);
        QVERIFY(std::abs(sum / (ds.nSensors * ds.height) - meanAll) < 1.5);
    }
    QVERIFY(QFile::exists(m_controller->backupPath(ds.id)));
    QCOMPARE(QDir(AppDirectory::backupDir()).entryList({"*.b3d"}).size(), 1);
    QCOMPARE(m_settings->value("record/corner").toInt(), corner);

    checkDataSet(ds, field, corner, firstDemoRow, sensorControls ? 1 : 2);
}

void TestRecordingWindow::checkDataSet(const DataSet& ds, const SyntheticField& field, int corner,
                                       int firstDemoRow, int demoRowStep, const QList<int>& skip)
{
    // Compare the grid with the field under the walker. Recorded row r is
    // demo row firstDemoRow + r * demoRowStep. Grid y = 0 is the top edge of
    // the field; the first row starts at the start corner's edge, and the
    // walker's first row starts at along = 0 when it is an even demo row.
    // Each column is compared by correlation, so levelling does not matter.
    const bool startsAtBottom = corner == 1 || corner == 2;
    const bool zeroAtBottom = startsAtBottom == (firstDemoRow % 2 == 0);
    for (int x = 0; x < ds.width; ++x) {
        if (skip.contains(x))
            continue;
        const int r = corner <= 1 ? x : ds.width - 1 - x;
        const double across = (firstDemoRow + r * demoRowStep + 0.5) * DemoReceiver::kRowSpacing;
        std::vector<double> data, expected;
        for (int y = 0; y < ds.height; ++y) {
            double v = 0;
            double e = 0;
            for (int s = 0; s < ds.nSensors; ++s) {
                v += ds.getValue(x, y, s);
                const double fromTop = (y + 0.5) / ds.height;
                const double along = field.lengthMetres() * (zeroAtBottom ? 1 - fromTop : fromTop);
                e += field.value(across, along, s, ds.nSensors);
            }
            data.push_back(v);
            expected.push_back(e);
        }
        auto correlation = [](const std::vector<double>& a, const std::vector<double>& b) {
            const double n = double(a.size());
            double ma = 0, mb = 0;
            for (size_t i = 0; i < a.size(); ++i) {
                ma += a[i] / n;
                mb += b[i] / n;
            }
            double ab = 0, aa = 0, bb = 0;
            for (size_t i = 0; i < a.size(); ++i) {
                ab += (a[i] - ma) * (b[i] - mb);
                aa += (a[i] - ma) * (a[i] - ma);
                bb += (b[i] - mb) * (b[i] - mb);
            }
            return ab / std::sqrt(aa * bb);
        };
        const double matched = correlation(data, expected);
        const double mirrored =
            correlation(data, std::vector<double>(expected.rbegin(), expected.rend()));
        QVERIFY2(
            matched > 0.6 && matched > mirrored,
            qPrintable(QString("column %1: %2 vs mirrored %3").arg(x).arg(matched).arg(mirrored)));
    }
}

void TestRecordingWindow::viewsWhileRecording()
{
    auto clock = std::make_shared<SlowMotionClock>();
    DemoDriver* driver = nullptr;
    DemoOptions options;
    options.sensors = 4;
    m_settings->setValue("record/corner", 0);
    m_settings->setValue("record/parallel", false);
    RecordingWindow window(m_controller.get(), 1, nullptr, m_settings.get(), [&] {
        auto demo = std::make_unique<DemoDriver>(clock, options);
        driver = demo.get();
        return std::make_unique<SerialConnection>(std::move(demo), clock);
    });
    window.resize(1600, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitFor([&] { return window.link() != nullptr; }, 10000));
    QTest::qWait(200);
    keepScreenshot(&window, "recording-setup");
    auto probe = [&] {
        DemoReceiver* receiver = driver->receiver();
        return receiver->probeAt(receiver->elapsed());
    };
    auto moveTo = [&](qint64 ms) {
        clock->advance(std::max<qint64>(0, ms - driver->receiver()->elapsed()));
    };

    // Two rows walked, the third under way.
    moveTo(1900);
    window.recordButton()->click();
    for (int row = 0; row < 2; ++row) {
        moveTo(2000 + row * 23000 + 20);
        window.pauseButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return !probe().walking; }, 20000));
        window.pauseButton()->click();
        window.changeRowButton()->click();
    }
    moveTo(2000 + 2 * 23000 + 20);
    window.pauseButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return probe().y < 12; }, 20000));

    PainterWidget* display = window.painterWidget();
    const QRgb background = qRgb(6, 8, 15);
    emit window.viewButton(0)->pressed();
    QTest::qWait(300);
    keepScreenshot(&window, "recording-sensor-values");
    const QImage bars = display->grab().toImage();
    // Four bars in the lower part, one per column.
    for (int i = 0; i < 4; ++i) {
        const int x = display->width() / 4 * i + display->width() / 8 + 5;
        QVERIFY(bars.pixel(x, display->height() / 1.2 - 5) != background);
    }

    emit window.viewButton(1)->pressed();
    QTest::qWait(300);
    keepScreenshot(&window, "recording-field-preview");
    QCOMPARE(window.previewImage().width(), 64 * 3);
    QCOMPARE(window.previewImage().height(), int(display->height() / 1.3));
    // The preview sits below its title.
    QFont title;
    title.setPixelSize(15);
    const int previewTop = 2 * QFontMetrics(title).height() + 5;
    QCOMPARE(display->grab().toImage().pixel(32, previewTop + 10),
             window.previewImage().pixel(32, 10));

    emit window.viewButton(2)->pressed();
    QVERIFY(QTest::qWaitFor([&] { return display->longHistory().size() > 12; }, 5000));
    QTest::qWait(200);
    keepScreenshot(&window, "recording-frequency");
    QVERIFY(display->seriesLabel()->image() && display->scalogramLabel()->image());
    QVERIFY(display->seriesLabel()->isVisible());
    QVERIFY(display->scalogramLabel()->geometry().bottom() < display->height());

    window.pauseButton()->click();
    dialogs().answerExec([](QObject* dialog) {
        auto* name = qobject_cast<NameWidget*>(dialog);
        name->show();
        if (QTest::qWaitForWindowExposed(name))
            keepScreenshot(name, "name-dialog");
        name->okButton()->click();
        return 0;
    });
    window.recordButton()->click();
    QCOMPARE(m_controller->count(), 1);
    QCOMPARE(m_controller->dataSetAt(0)->width, 3);
}

QTEST_MAIN(TestRecordingWindow)
#include "tst_recordingwindow.moc"
