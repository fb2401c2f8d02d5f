#include "recording/ui/RecordingWindow.h"

#include "common/Dialogs.h"
#include "datasets/DataSetController.h"
#include "gps/COMPort.h"
#include "recording/analysis/FieldPreview.h"
#include "recording/analysis/RowMath.h"
#include "recording/analysis/ToneSwitcher.h"
#include "recording/link/SerialConnection.h"
#include "recording/ui/NameWidget.h"
#include "recording/ui/PainterWidget.h"
#include "recording/ui/SoundWorker.h"
#include "recording/ui/StatusWidget.h"
#include "recording/ui/WalkingDirectionWidget.h"

#include <QCloseEvent>
#include <QDate>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kWidthKey = "record/width";
const char* const kHeightKey = "record/height";
const QString kChosenViewStyle = QStringLiteral("border: 3px solid red;");
const QString kOtherViewStyle = QStringLiteral("border: 1px solid gray;");

QFont boldFont(int points)
{
    QFont font;
    font.setPointSize(points);
    font.setWeight(75);
    return font;
}

QFont plainFont(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

QHBoxLayout* centredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addWidget(widget);
    return row;
}

} // namespace

RecordingWindow::RecordingWindow(DataSetController* controller, int colormap, COMPort* gps,
                                 QSettings* settings, LinkFactory linkFactory)
    : m_controller(controller), m_gps(gps), m_settings(settings), m_colormap(colormap),
      m_fieldWidthValue(settings->value(kWidthKey, 3).toInt()),
      m_fieldHeightValue(settings->value(kHeightKey, 4).toInt()),
      m_soundOn(settings->value(QStringLiteral("record/sound"), false).toBool()),
      m_previewImage(1, 1, QImage::Format_RGB32)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Record Dataset"));
    m_previewImage.fill(Qt::black);

    m_soundThread = std::make_unique<QThread>();
    m_soundWorker = std::make_unique<SoundWorker>();
    m_soundWorker->moveToThread(m_soundThread.get());
    m_soundThread->start(QThread::InheritPriority);
    m_toneSwitcher = std::make_unique<ToneSwitcher>(*m_soundWorker);

    m_painter = new PainterWidget(this, colormap, &m_previewImage);
    buildLayout();

    m_connectionThread = std::make_unique<OpenConnectionThread>(std::move(linkFactory));
    connect(m_connectionThread.get(), &QThread::finished, this, &RecordingWindow::openConnection);
    m_statusWidget->setConnecting();
    m_connectionThread->start(QThread::InheritPriority);

    showFieldPreviewButtonPushed();
}

RecordingWindow::~RecordingWindow()
{
    // A link still being opened, or finished but not yet taken over, is
    // closed once its set-up has ended; the thread goes with it.
    OpenConnectionThread* thread = m_connectionThread.release();
    disconnect(thread, nullptr, this, nullptr);
    auto cleanUp = [thread] {
        thread->takeConnection().reset();
        thread->deleteLater();
    };
    connect(thread, &QThread::finished, thread, cleanUp);
    if (!thread->isRunning())
        QMetaObject::invokeMethod(thread, cleanUp, Qt::QueuedConnection);
    stopTones();
    m_toneSwitcher.reset();
    m_soundThread->quit();
    m_soundThread->wait();
    m_soundWorker.reset();
}

void RecordingWindow::setTonePlayer(TonePlayer* player)
{
    m_toneSwitcher = std::make_unique<ToneSwitcher>(player ? *player : *m_soundWorker);
}

QString RecordingWindow::batteryImage(int level)
{
    if (level > 84)
        return QStringLiteral(":res/images/Battery100.png");
    if (level > 49)
        return QStringLiteral(":res/images/Battery75.png");
    if (level > 19)
        return QStringLiteral(":res/images/Battery50.png");
    if (level > 9)
        return QStringLiteral(":res/images/Battery25.png");
    return QStringLiteral(":res/images/Battery05.png");
}

QPushButton* RecordingWindow::makeActionButton(const QString& text, const QString& icon)
{
    auto* button = new QPushButton(QIcon(icon), text, this);
    button->setIconSize(QSize(30, 30));
    button->setFont(boldFont(15));
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    return button;
}

void RecordingWindow::buildLayout()
{
    m_recordButton = makeActionButton(tr("Record"), QStringLiteral(":res/images/record.png"));
    m_pauseButton = makeActionButton(tr("Detect"), QStringLiteral(":res/images/resume.png"));
    m_changeRowButton =
        makeActionButton(tr("Change Row"), QStringLiteral(":res/images/changeRow.png"));
    connect(m_recordButton, &QPushButton::clicked, this, &RecordingWindow::recordButtonPushed);
    connect(m_pauseButton, &QPushButton::clicked, this, &RecordingWindow::pauseButtonPushed);
    connect(m_changeRowButton, &QPushButton::clicked, this, &RecordingWindow::changeRow);

    m_statusWidget = new StatusWidget(this);
    m_deviceInfoLabel = new QLabel(tr("Device Info: "), this);
    m_deviceInfoLabel->setFont(boldFont(10));
    m_titleLabel = new QLabel(this);
    m_powerLabel = new QLabel(tr("Power: "), this);
    m_powerLabel->hide();
    m_batteryLabel = new QLabel(this);
    m_deviceInfoLayout = new QVBoxLayout;
    m_deviceInfoLayout->addWidget(m_deviceInfoLabel);
    m_deviceInfoLayout->addWidget(m_titleLabel);
    auto* powerRow = new QHBoxLayout;
    powerRow->addWidget(m_batteryLabel);
    powerRow->addStretch(1);
    m_powerRow = powerRow;
    m_deviceInfoLayout->addLayout(powerRow);

    auto* dimensionsLabel = new QLabel(tr("Dimensions"), this);
    dimensionsLabel->setFont(boldFont(14));
    auto* grid = new QGridLayout;
    m_widthLabel = new QLabel(tr("width"), this);
    auto* heightLabel = new QLabel(tr("height"), this);
    m_widthValueLabel = new QLabel(QString::number(m_fieldWidthValue), this);
    m_heightValueLabel = new QLabel(QString::number(m_fieldHeightValue), this);
    for (QLabel* label : {m_widthLabel, heightLabel, m_widthValueLabel, m_heightValueLabel})
        label->setFont(plainFont(14));
    m_widthValueLabel->setAlignment(Qt::AlignCenter);
    m_heightValueLabel->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        const bool increase = i % 2 == 0;
        m_dimensionButtons[size_t(i)] =
            new QPushButton(increase ? QStringLiteral(">") : QStringLiteral("<"), this);
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        m_repeatTimers[size_t(i)] = timer;
    }
    grid->addWidget(m_widthLabel, 1, 1);
    grid->addWidget(m_dimensionButtons[DecreaseWidth], 1, 2);
    grid->addWidget(m_widthValueLabel, 1, 3);
    grid->addWidget(m_dimensionButtons[IncreaseWidth], 1, 4);
    grid->addWidget(heightLabel, 2, 1);
    grid->addWidget(m_dimensionButtons[DecreaseHeight], 2, 2);
    grid->addWidget(m_heightValueLabel, 2, 3);
    grid->addWidget(m_dimensionButtons[IncreaseHeight], 2, 4);

    for (int i = 0; i < 4; ++i) {
        const RepeatSlots& repeat = repeatSlots(RepeatButton(i));
        connect(m_dimensionButtons[size_t(i)], &QPushButton::clicked, this, repeat.step);
        connect(m_dimensionButtons[size_t(i)], &QPushButton::pressed, this, repeat.pressed);
        connect(m_repeatTimers[size_t(i)], &QTimer::timeout, this, repeat.tick);
    }
    for (QPushButton* button : m_dimensionButtons)
        connect(button, &QPushButton::released, this, &RecordingWindow::buttonReleased);

    auto* directionLabel = new QLabel(tr("Walking Direction"), this);
    directionLabel->setFont(boldFont(14));
    m_walkingDirection = new WalkingDirectionWidget(m_settings, this);

    // The pause and Change Row rows appear only while a probe without sensor
    // controls records.
    m_walkControls = new QWidget(this);
    auto* walkLayout = new QVBoxLayout(m_walkControls);
    walkLayout->setContentsMargins(0, 0, 0, 0);
    walkLayout->setSpacing(0);
    walkLayout->addLayout(centredRow(m_pauseButton));
    walkLayout->addSpacing(5);
    walkLayout->addLayout(centredRow(m_changeRowButton));
    walkLayout->addSpacing(20);
    m_walkControls->hide();

    auto* controls = new QVBoxLayout;
    controls->addWidget(m_statusWidget);
    controls->addLayout(m_deviceInfoLayout);
    controls->addWidget(dimensionsLabel);
    controls->addLayout(grid);
    controls->addSpacing(20);
    controls->addWidget(directionLabel);
    controls->addWidget(m_walkingDirection, 2);
    controls->addWidget(m_walkControls, 2);
    controls->addLayout(centredRow(m_recordButton), 1);

    const QStringList viewTexts{tr("Show Sensor Values"), tr("Show Field Preview"),
                                tr("Show Field Frequency")};
    auto* viewRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_viewButtons[size_t(i)] = new QPushButton(viewTexts[i], this);
        viewRow->addWidget(m_viewButtons[size_t(i)]);
    }
    connect(m_viewButtons[0], &QPushButton::pressed, this,
            &RecordingWindow::showSensorValuesButtonPushed);
    connect(m_viewButtons[1], &QPushButton::pressed, this,
            &RecordingWindow::showFieldPreviewButtonPushed);
    connect(m_viewButtons[2], &QPushButton::pressed, this,
            &RecordingWindow::showFrequencyButtonPushed);
    m_rowLabel = new QLabel(tr("Current Row: -"), this);
    m_rowLabel->setFont(boldFont(14));
    m_noticeLabel = new QLabel(this);
    m_noticeLabel->setFont(boldFont(12));
    m_noticeLabel->setStyleSheet(QStringLiteral("color: rgb(230, 60, 60);"));
    m_noticeLabel->setWordWrap(true);
    m_noticeLabel->hide();

    auto* display = new QVBoxLayout;
    display->addLayout(viewRow);
    display->addWidget(m_rowLabel);
    display->addWidget(m_noticeLabel);
    display->addWidget(m_painter, 1);

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(controls, 1);
    columns->addLayout(display, 4);
}

bool RecordingWindow::hasSensorControls() const
{
    return m_link && m_link->hasSensorControls();
}

void RecordingWindow::openConnection()
{
    std::unique_ptr<SerialConnection> link = m_connectionThread->takeConnection();
    if (!isVisible())
        return; // closed while connecting: the new link closes here
    m_link = std::move(link);
    if (m_link && m_link->isConnected()) {
        m_numSensors = m_link->getNumberOfSensors();
        const float sensorMax = m_link->getSensorMax();
        const float sensorMin = m_link->getSensorMin();
        m_painter->initialise(static_cast<int>(m_numSensors), sensorMin, sensorMax);
        m_painter->update();
        showDeviceInfo();
        m_statusWidget->setConnected();
        const bool widthEntered = m_link->getProbeType() == 0;
        m_widthLabel->setVisible(widthEntered);
        m_widthValueLabel->setVisible(widthEntered);
        m_dimensionButtons[IncreaseWidth]->setVisible(widthEntered);
        m_dimensionButtons[DecreaseWidth]->setVisible(widthEntered);
        return;
    }
    m_statusWidget->setNotConnected();
    const QString error = m_link ? m_link->getErrorMessage() : QString();
    m_link.reset();
    const Dialogs::Button answer = Dialogs::instance().question(
        tr("Not Connected"),
        tr("Couldn't establish connection\nError: ") + error + "\n" +
            tr("Check if the device is reachable. Do you want to try it again?"),
        Dialogs::Yes | Dialogs::No, Dialogs::NoButton, this);
    if (answer == Dialogs::Yes) {
        m_statusWidget->setConnecting();
        m_connectionThread->start(QThread::InheritPriority);
    } else {
        close();
    }
}

void RecordingWindow::showDeviceInfo()
{
    if (!m_link)
        return;
    m_titleLabel->setText(QStringLiteral("Bramelin Ground Probe"));
    QFont titleFont;
    titleFont.setPointSize(11);
    titleFont.setWeight(50);
    m_titleLabel->setFont(titleFont);
    const int battery = m_link->getBatteryLevel();
    m_batteryLabel->setPixmap(QPixmap(batteryImage(battery)));
    m_deviceInfoLayout->setAlignment(Qt::AlignLeft);
    if (m_powerLabel->isHidden()) {
        static_cast<QHBoxLayout*>(m_powerRow)->insertWidget(0, m_powerLabel);
        m_powerLabel->show();
    }
}

void RecordingWindow::showRecordingForm(bool recording)
{
    m_walkControls->setVisible(recording);
}

void RecordingWindow::setButton(QPushButton* button, const QString& text, const QString& icon)
{
    button->setText(text);
    button->setIcon(QIcon(icon));
}

void RecordingWindow::recordButtonPushed()
{
    if (!m_link)
        return;
    if (!m_recording) {
        if (!hasSensorControls())
            showRecordingForm(true);
        m_rowBuffer.assign(m_numSensors, {});
        setButton(m_recordButton, tr("Stop"), QStringLiteral(":res/images/stop.png"));
        m_recording = true;
        m_rowLabel->setText(tr("Current Row: 1"));
        start();
    } else {
        if (!hasSensorControls()) {
            showRecordingForm(false);
            qDebug() << "Redraw VLayout\n";
        }
        setButton(m_recordButton, tr("Record"), QStringLiteral(":res/images/record.png"));
        stop();
    }
}

void RecordingWindow::start()
{
    for (std::vector<int>& row : m_rowBuffer)
        row.clear();
    m_rowsDone = 0;
    m_samplesPerRow = 0;
    m_noticeLabel->clear();
    m_noticeLabel->hide();
    m_rangeMax = m_runningMin = static_cast<int>(m_link->getSensorMax());
    m_rangeMin = m_runningMax = static_cast<int>(m_link->getSensorMin());
    m_recordedRows.clear();
    m_positions.clear();

    qDebug() << "Read rowFlag\n";
    const std::vector<int> frame = m_link->getSensorValues();
    m_rowFlag = static_cast<quint8>(frame.back() & SerialConnection::kRowFlagBit);

    m_readTimer = new QTimer(this);
    connect(m_readTimer, &QTimer::timeout, this, &RecordingWindow::readSensorValue);
    m_readTimer->start(0);
    if (!m_graphicsTimer) {
        m_graphicsTimer = new QTimer(this);
        connect(m_graphicsTimer, &QTimer::timeout, this, &RecordingWindow::updateGraphics);
        m_graphicsTimer->start(kGraphicsIntervalMs);
    }
    appendPosition();
}

void RecordingWindow::appendPosition()
{
    if (!m_gps)
        return;
    const std::pair<double, double> position = m_gps->getPosition();
    m_positions.push_back(static_cast<float>(position.first));
    m_positions.push_back(static_cast<float>(position.second));
}

void RecordingWindow::pauseButtonPushed()
{
    if (!m_recording)
        return;
    if (m_paused) {
        setButton(m_pauseButton, tr("Pause"), QStringLiteral(":res/images/pause.png"));
        m_paused = false;
        if (m_readTimer)
            m_readTimer->start(0);
    } else {
        setButton(m_pauseButton, tr("Resume"), QStringLiteral(":res/images/resume.png"));
        m_paused = true;
        if (m_readTimer)
            m_readTimer->stop();
        stopTones();
    }
}

void RecordingWindow::readSensorValue()
{
    if (!m_link)
        return;
    m_currentValues = m_link->getSensorValues();
    const auto n = static_cast<size_t>(m_numSensors);
    for (size_t s = 0; s < n; ++s) {
        const int v = m_currentValues[s];
        if (v != 0) {
            m_runningMin = std::min(m_runningMin, v);
            m_runningMax = std::max(m_runningMax, v);
        }
    }
    const int status = m_currentValues.back();
    m_lastStatus = static_cast<quint8>(status);
    if (!(status & SerialConnection::kLinkBit)) {
        m_painter->setConnectionLost();
        qDebug() << "Connection lost...\n";
        return;
    }
    const auto rowFlag = static_cast<quint8>(status & SerialConnection::kRowFlagBit);
    if (rowFlag != m_rowFlag) {
        changeRow();
        m_rowFlag = rowFlag;
    }
    if (status & SerialConnection::kBatteryLowBit)
        qDebug() << "Battery low!\n";
    const bool collect =
        hasSensorControls() ? (status & SerialConnection::kMeasureBit) != 0 : !m_paused;
    if (!collect)
        return;
    if (std::any_of(m_currentValues.begin(), m_currentValues.begin() + std::ptrdiff_t(n),
                    [](int v) { return v == 0; }))
        return; // a failed or corrupted frame
    for (size_t s = 0; s < n; ++s)
        m_rowBuffer[s].push_back(m_currentValues[s]);
    if (m_soundOn)
        playSound();
}

void RecordingWindow::changeRow()
{
    if (!m_recording || !m_paused || m_rowBuffer.empty() || m_rowBuffer[0].empty())
        return;
    const int firstLength = static_cast<int>(m_rowBuffer[0].size());
    if (m_rowsDone == 0 && firstLength < RowMath::kMinFirstRowSamples) {
        // Too short to fix the resolution of the whole recording.
        for (std::vector<int>& row : m_rowBuffer)
            row.clear();
        m_noticeLabel->setText(tr("The first row has only %1 samples and was not kept. "
                                  "Please walk it again.")
                                   .arg(firstLength));
        m_noticeLabel->show();
        qDebug() << "First row too short:" << firstLength << "samples";
        return;
    }
    if (m_rowsDone == 0)
        m_samplesPerRow = RowMath::samplesPerRowFor(firstLength);
    for (std::vector<int>& row : m_rowBuffer) {
        m_recordedRows.push_back(RowMath::resampleRow(row, m_samplesPerRow));
        row.clear();
    }
    m_rowLabel->setText(tr("Current Row:") +
                        QStringLiteral(" %1").arg(m_recordedRows.size() / m_numSensors + 1));
    m_noticeLabel->clear();
    m_noticeLabel->hide();
    qDebug() << "Change\n";
    ++m_rowsDone;
    const float sensorMax = m_link->getSensorMax();
    const float sensorMin = m_link->getSensorMin();
    m_painter->initialise(static_cast<int>(m_numSensors), sensorMin, sensorMax);
    appendPosition();
}

void RecordingWindow::rebuildPreview()
{
    const std::pair<int, bool> direction = m_walkingDirection->currentDirection();
    FieldPreviewInput in;
    in.rowBuffer = &m_rowBuffer;
    in.recordedRows = &m_recordedRows;
    in.numSensors = static_cast<int>(m_numSensors);
    in.samplesPerRow = m_samplesPerRow;
    in.rangeMin = m_runningMin;
    in.rangeMax = m_runningMax;
    in.colormapType = m_colormap;
    in.corner = direction.first;
    in.parallel = direction.second;
    in.display = m_painter->size();
    QImage image = buildFieldPreview(in);
    if (!image.isNull())
        m_previewImage = std::move(image);
}

void RecordingWindow::updateGraphics()
{
    const std::vector<int> zeros(m_numSensors, 0);
    if (!m_link) {
        m_painter->setValues(zeros, false);
        return;
    }
    const bool live =
        hasSensorControls() ? (m_lastStatus & SerialConnection::kMeasureBit) != 0 : !m_paused;
    if (live && !m_currentValues.empty()) {
        rebuildPreview();
        m_painter->setValues(m_currentValues, true);
    } else {
        m_painter->setValues(zeros, false);
    }
}

void RecordingWindow::playSound()
{
    const int level =
        RowMath::toneLevel(m_currentValues, static_cast<int>(m_numSensors), m_rangeMin, m_rangeMax);
    qDebug() << " Level : " << level;
    if (m_toneSwitcher)
        m_toneSwitcher->playLevel(level);
}

void RecordingWindow::stopTones()
{
    if (m_toneSwitcher)
        m_toneSwitcher->stopAll();
}

void RecordingWindow::stop()
{
    stopTones();
    if (m_readTimer) {
        m_readTimer->stop();
        delete m_readTimer;
        m_readTimer = nullptr;
    }
    m_paused = true;
    changeRow();
    setButton(m_pauseButton, tr("Detect"), QStringLiteral(":res/images/resume.png"));
    m_recording = false;
    m_rowLabel->setText(tr("Current Row: -"));
    if (m_rowsDone == 0) {
        if (!m_noticeLabel->isHidden())
            m_noticeLabel->setText(
                tr("The first row was too short to keep; nothing was recorded."));
        return;
    }

    const QString defaultName = tr("Dataset") + QStringLiteral("_%1").arg(m_controller->count());
    QString name;
    {
        NameWidget dialog(defaultName, this);
        Dialogs::instance().exec(&dialog);
        name = dialog.name();
    }
    if (name.isEmpty())
        name = defaultName;

    const float sensorMin = m_link->getSensorMin();
    const float sensorMax = m_link->getSensorMax();
    DataSet* ds = m_controller->createDataSet(
        name, QTime::currentTime(), QDate::currentDate(), m_rowsDone, m_samplesPerRow, sensorMin,
        sensorMax, static_cast<int>(m_numSensors), m_link->getProbeType());

    const std::pair<int, bool> direction = m_walkingDirection->getWalkingDirection();
    ds->walkingDirection = direction.first;
    ds->parallel = direction.second;
    qDebug().noquote() << "Direction: Index: " + QString::number(direction.first) +
                              "  parallel: " + (direction.second ? "true" : "false") +
                              " From Left To Right: " + (direction.first <= 1 ? "true" : "false");

    RowMath::fillDataSet(*ds, m_recordedRows, static_cast<int>(m_numSensors), direction.first,
                         direction.second);
    RowMath::levelRows(*ds);
    ds->fieldWidth = m_widthValueLabel->text().toDouble();
    ds->fieldLength = m_heightValueLabel->text().toDouble();
    ds->setPositions(m_positions);
    m_controller->addWorkDataSet(true);
    m_samplesPerRow = 0;

    emit newDatasetRecorded();
    close();
}

void RecordingWindow::closeEvent(QCloseEvent* event)
{
    if (m_recording) {
        const Dialogs::Button answer = Dialogs::instance().question(
            tr("Abort?"),
            tr("The current meauserment is still in progress and not saved.\nDo you really "
               "want to abort?"),
            Dialogs::Yes | Dialogs::No, Dialogs::NoButton, this);
        if (answer != Dialogs::Yes) {
            event->ignore();
            return;
        }
    }
    stopTones();
    if (m_readTimer)
        m_readTimer->stop();
    m_link.reset();
    m_recording = false;
    m_paused = true;
    m_rowFlag = 0;
    m_rowsDone = 0;
    m_samplesPerRow = 0;
    event->accept();
}

void RecordingWindow::setDimension(int& value, QLabel* label, const char* key, int newValue)
{
    value = newValue;
    label->setText(QString::number(value));
    m_settings->setValue(QLatin1String(key), value);
}

void RecordingWindow::increaseWidth()
{
    setDimension(m_fieldWidthValue, m_widthValueLabel, kWidthKey, m_fieldWidthValue + 1);
}

void RecordingWindow::decreaseWidth()
{
    if (m_fieldWidthValue > 1)
        setDimension(m_fieldWidthValue, m_widthValueLabel, kWidthKey, m_fieldWidthValue - 1);
}

void RecordingWindow::increaseHeight()
{
    setDimension(m_fieldHeightValue, m_heightValueLabel, kHeightKey, m_fieldHeightValue + 1);
}

void RecordingWindow::decreaseHeight()
{
    if (m_fieldHeightValue > 1)
        setDimension(m_fieldHeightValue, m_heightValueLabel, kHeightKey, m_fieldHeightValue - 1);
}

void RecordingWindow::startRepeat(RepeatButton button)
{
    m_repeatTimers[button]->start(m_repeatIntervals[button]);
}

const RecordingWindow::RepeatSlots& RecordingWindow::repeatSlots(RepeatButton button)
{
    static const std::array<RepeatSlots, 4> table{{
        {&RecordingWindow::increaseWidth, &RecordingWindow::increaseWidthButtonPressed,
         &RecordingWindow::timerIncreaseWidth},
        {&RecordingWindow::decreaseWidth, &RecordingWindow::decreaseWidthButtonPressed,
         &RecordingWindow::timerDecreaseWidth},
        {&RecordingWindow::increaseHeight, &RecordingWindow::increaseHeigthButtonPressed,
         &RecordingWindow::timerIncreaseHeight},
        {&RecordingWindow::decreaseHeight, &RecordingWindow::decreaseHeightButtonPressed,
         &RecordingWindow::timerDecreaseHeight},
    }};
    return table[size_t(button)];
}

void RecordingWindow::repeatStep(RepeatButton button)
{
    (this->*repeatSlots(button).step)();
    int& interval = m_repeatIntervals[button];
    if (interval > 33)
        interval = static_cast<int>(interval / 1.5);
    m_repeatTimers[button]->start(interval);
}

void RecordingWindow::increaseWidthButtonPressed()
{
    startRepeat(IncreaseWidth);
}

void RecordingWindow::decreaseWidthButtonPressed()
{
    startRepeat(DecreaseWidth);
}

void RecordingWindow::increaseHeigthButtonPressed()
{
    startRepeat(IncreaseHeight);
}

void RecordingWindow::decreaseHeightButtonPressed()
{
    startRepeat(DecreaseHeight);
}

void RecordingWindow::timerIncreaseWidth()
{
    repeatStep(IncreaseWidth);
}

void RecordingWindow::timerDecreaseWidth()
{
    repeatStep(DecreaseWidth);
}

void RecordingWindow::timerIncreaseHeight()
{
    repeatStep(IncreaseHeight);
}

void RecordingWindow::timerDecreaseHeight()
{
    repeatStep(DecreaseHeight);
}

void RecordingWindow::buttonReleased()
{
    for (size_t i = 0; i < m_repeatTimers.size(); ++i) {
        m_repeatTimers[i]->stop();
        m_repeatIntervals[i] = kRepeatStartMs;
    }
}

void RecordingWindow::chooseView(int mode)
{
    for (size_t i = 0; i < m_viewButtons.size(); ++i)
        m_viewButtons[i]->setStyleSheet(int(i) == mode ? kChosenViewStyle : kOtherViewStyle);
}

void RecordingWindow::showSensorValuesButtonPushed()
{
    chooseView(PainterWidget::SensorValues);
    m_painter->showSensorValues();
}

void RecordingWindow::showFieldPreviewButtonPushed()
{
    chooseView(PainterWidget::Preview);
    m_painter->showPreview();
}

void RecordingWindow::showFrequencyButtonPushed()
{
    chooseView(PainterWidget::Frequency);
    m_painter->showFrequency();
}
