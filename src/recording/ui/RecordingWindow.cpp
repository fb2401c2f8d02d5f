#include "recording/ui/RecordingWindow.h"

#include "common/AppDirectory.h"
#include "common/Dialogs.h"
#include "common/NumberFormat.h"
#include "datasets/DataSetController.h"
#include "gps/COMPort.h"
#include "recording/analysis/FieldPreview.h"
#include "recording/analysis/RowMath.h"
#include "recording/analysis/ToneSwitcher.h"
#include "recording/analysis/Walk.h"
#include "recording/analysis/WalkJournal.h"
#include "recording/link/SerialConnection.h"
#include "recording/ui/NameWidget.h"
#include "recording/ui/PainterWidget.h"
#include "recording/ui/SoundWorker.h"
#include "recording/ui/StatusWidget.h"
#include "recording/ui/WalkingDirectionWidget.h"

#include <QCloseEvent>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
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
    m_reconnectTimer = new QTimer(this);
    m_reconnectTimer->setInterval(kReconnectIntervalMs);
    connect(m_reconnectTimer, &QTimer::timeout, this, &RecordingWindow::reconnect);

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
    m_widthValueLabel = new QLabel(metres(m_fieldWidthValue), this);
    m_heightValueLabel = new QLabel(metres(m_fieldHeightValue), this);
    for (QLabel* label : {m_widthLabel, heightLabel, m_widthValueLabel, m_heightValueLabel})
        label->setFont(plainFont(14));
    m_widthValueLabel->setAlignment(Qt::AlignCenter);
    m_heightValueLabel->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        const bool increase = i % 2 == 0;
        // Between left-to-right marks the arrow is not mirrored in a
        // right-to-left language.
        const QChar mark(0x200E);
        m_dimensionButtons[size_t(i)] = new QPushButton(
            mark + (increase ? QStringLiteral(">") : QStringLiteral("<")) + mark, this);
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        m_repeatTimers[size_t(i)] = timer;
    }
    // "<" value ">" reads like a number line, left to right, in every
    // language: mirrored in a right-to-left layout, the arrows would point at
    // the value from both sides.
    const auto addStepper = [this, grid](int row, QLabel* label, QPushButton* decrease,
                                         QLabel* value, QPushButton* increase) {
        auto* stepper = new QWidget(this);
        stepper->setLayoutDirection(Qt::LeftToRight);
        auto* layout = new QHBoxLayout(stepper);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(decrease);
        layout->addWidget(value, 1);
        layout->addWidget(increase);
        grid->addWidget(label, row, 1);
        grid->addWidget(stepper, row, 2, 1, 3);
    };
    addStepper(1, m_widthLabel, m_dimensionButtons[DecreaseWidth], m_widthValueLabel,
               m_dimensionButtons[IncreaseWidth]);
    addStepper(2, heightLabel, m_dimensionButtons[DecreaseHeight], m_heightValueLabel,
               m_dimensionButtons[IncreaseHeight]);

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
    m_noticeLabel->setTextFormat(Qt::PlainText); // names files the user opened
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
        readSensorRange();
        m_painter->initialise(static_cast<int>(m_numSensors), m_sensorMin, m_sensorMax);
        m_painter->update();
        showDeviceInfo();
        m_statusWidget->setConnected();
        const bool widthEntered = m_link->getProbeType() == 0;
        m_widthLabel->setVisible(widthEntered);
        m_widthValueLabel->setVisible(widthEntered);
        m_dimensionButtons[IncreaseWidth]->setVisible(widthEntered);
        m_dimensionButtons[DecreaseWidth]->setVisible(widthEntered);
        qDebug().noquote() << QStringLiteral("Receiver connected: %1 sensors").arg(m_numSensors);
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
    m_samplesCollected = 0;
    m_badFrames = 0;
    m_noticeLabel->clear();
    m_noticeLabel->hide();
    readSensorRange();
    m_rangeMax = m_runningMin = static_cast<int>(m_sensorMax);
    m_rangeMin = m_runningMax = static_cast<int>(m_sensorMin);
    m_recordedRows.clear();
    m_positions.clear();
    m_journal = std::make_unique<WalkJournal>(AppDirectory::backupDir());
    connect(m_journal.get(), &WalkJournal::failed, this, &RecordingWindow::journalFailed);

    qDebug() << "Read rowFlag\n";
    const std::vector<int> frame = m_link->getSensorValues();
    m_rowFlag = static_cast<quint8>(frame.back() & SerialConnection::kRowFlagBit);

    m_readTimer = new QTimer(this);
    connect(m_readTimer, &QTimer::timeout, this, &RecordingWindow::readSensorValue);
    setReading(true);
    if (!m_graphicsTimer) {
        m_graphicsTimer = new QTimer(this);
        connect(m_graphicsTimer, &QTimer::timeout, this, &RecordingWindow::updateGraphics);
        m_graphicsTimer->start(kGraphicsIntervalMs);
    }
    appendPosition();
}

void RecordingWindow::readSensorRange()
{
    float min = 0;
    float max = 0;
    if (m_link && m_link->readSensorRange(min, max)) {
        m_sensorMin = min;
        m_sensorMax = max;
    } else {
        qDebug() << "Sensor range not read; keeping" << m_sensorMin << m_sensorMax;
    }
}

void RecordingWindow::appendPosition()
{
    if (!m_gps)
        return;
    const std::pair<double, double> position = m_gps->getPosition();
    m_positions.push_back(static_cast<float>(position.first));
    m_positions.push_back(static_cast<float>(position.second));
    // (0, 0): the receiver gave no fix in the last second.
    if (position == std::make_pair(0.0, 0.0))
        showNotice(tr("No GPS position at this point: the receiver gave none in the last "
                      "second."));
}

void RecordingWindow::pauseButtonPushed()
{
    if (!m_recording)
        return;
    if (m_paused) {
        setButton(m_pauseButton, tr("Pause"), QStringLiteral(":res/images/pause.png"));
        m_paused = false;
        setReading(true);
    } else {
        setButton(m_pauseButton, tr("Resume"), QStringLiteral(":res/images/resume.png"));
        m_paused = true;
        setReading(false);
        stopTones();
    }
    updateChangeRowButton();
}

void RecordingWindow::updateChangeRowButton()
{
    // Rows change only while paused; the button says so instead of doing nothing.
    m_changeRowButton->setEnabled(m_paused);
    m_changeRowButton->setToolTip(m_paused ? tr("End the row just walked.")
                                           : tr("Pause first, then change the row."));
}

void RecordingWindow::setReading(bool on)
{
    m_wantReading = on;
    if (!m_readTimer)
        return;
    if (on && !isReconnecting())
        m_readTimer->start(0);
    else
        m_readTimer->stop();
}

bool RecordingWindow::isReconnecting() const
{
    return m_reconnectTimer->isActive();
}

void RecordingWindow::receiverLost()
{
    if (m_readTimer)
        m_readTimer->stop();
    stopTones();
    if (isReconnecting())
        return;
    qDebug() << "Receiver lost, reconnecting";
    m_statusWidget->setReceiverLost();
    m_painter->setWarning(PainterWidget::ReceiverLost);
    m_reconnectTimer->start();
}

void RecordingWindow::reconnect()
{
    if (!m_link || !m_link->reopen())
        return;
    m_reconnectTimer->stop();
    m_statusWidget->setConnected();
    m_painter->setWarning(PainterWidget::NoWarning);
    setReading(m_wantReading);
}

void RecordingWindow::showLinkState(bool senderLinked)
{
    const bool shownLost = m_statusWidget->state() == StatusWidget::SenderLost;
    if (senderLinked && shownLost) {
        m_statusWidget->setConnected();
        m_painter->setWarning(PainterWidget::NoWarning);
    } else if (!senderLinked && !shownLost) {
        m_statusWidget->setSenderLost();
        m_painter->setWarning(PainterWidget::ConnectionLost);
    }
}

void RecordingWindow::readSensorValue()
{
    if (!m_link)
        return;
    m_currentValues = m_link->getSensorValues();
    if (m_link->isDeviceLost()) {
        receiverLost();
        return;
    }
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
    showLinkState((status & SerialConnection::kLinkBit) != 0);
    if (!(status & SerialConnection::kLinkBit)) {
        qDebug() << "Connection lost...\n";
        if (hasSensorControls() || !m_paused)
            ++m_badFrames;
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
                    [](int v) { return v == 0; })) {
        ++m_badFrames; // a failed or corrupted frame
        return;
    }
    for (size_t s = 0; s < n; ++s)
        m_rowBuffer[s].push_back(m_currentValues[s]);
    ++m_samplesCollected;
    if (m_soundOn)
        playSound();
}

void RecordingWindow::changeRow()
{
    if (!m_recording || !m_paused || m_rowBuffer.empty() || m_rowBuffer[0].empty())
        return;
    const int length = static_cast<int>(m_rowBuffer[0].size());
    if (m_rowsDone == 0 && length < RowMath::kMinFirstRowSamples) {
        // Too short to fix the resolution of the whole recording.
        for (std::vector<int>& row : m_rowBuffer)
            row.clear();
        m_noticeLabel->setText(tr("The first row has only %1 samples and was not kept. "
                                  "Please walk it again.")
                                   .arg(length));
        m_noticeLabel->show();
        qDebug() << "First row too short:" << length << "samples";
        return;
    }
    if (m_rowsDone == 0)
        m_samplesPerRow = RowMath::samplesPerRowFor(length);
    m_noticeLabel->clear();
    m_noticeLabel->hide();
    // Fewer samples than the row length means samples are repeated: say so.
    if (length < m_samplesPerRow)
        showNotice(tr("Row %1 has only %2 samples and was stretched to %3.")
                       .arg(NumberFormat::whole(m_rowsDone + 1), NumberFormat::whole(length),
                            NumberFormat::whole(m_samplesPerRow)));
    for (std::vector<int>& row : m_rowBuffer) {
        m_recordedRows.push_back(RowMath::resampleRow(row, m_samplesPerRow));
        row.clear();
    }
    m_rowLabel->setText(tr("Current Row:") + QStringLiteral(" %1").arg(NumberFormat::whole(qint64(
                                                 m_recordedRows.size() / m_numSensors + 1))));
    qDebug() << "Change\n";
    ++m_rowsDone;
    readSensorRange();
    m_painter->initialise(static_cast<int>(m_numSensors), m_sensorMin, m_sensorMax);
    appendPosition();
    if (m_journal)
        m_journal->save(currentWalk(proposedName()));
}

QString RecordingWindow::proposedName() const
{
    // Recordings count from 1, past every number an open dataset already carries.
    const QString prefix = tr("Dataset") + QStringLiteral("_");
    const QRegularExpression numbered(
        QStringLiteral("^%1(\\d+)$").arg(QRegularExpression::escape(prefix)));
    int last = 0;
    for (int i = 0; i < m_controller->count(); ++i) {
        const QRegularExpressionMatch match = numbered.match(m_controller->dataSetAt(i)->name);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    return prefix + QString::number(last + 1);
}

Walk RecordingWindow::currentWalk(const QString& name) const
{
    Walk walk;
    walk.name = name;
    walk.time = QTime::currentTime();
    walk.date = QDate::currentDate();
    walk.rows = m_recordedRows;
    walk.numSensors = static_cast<int>(m_numSensors);
    walk.samplesPerRow = m_samplesPerRow;
    walk.sensorMin = m_sensorMin;
    walk.sensorMax = m_sensorMax;
    walk.probeType = m_link ? m_link->getProbeType() : 0;
    const std::pair<int, bool> direction = m_walkingDirection->currentDirection();
    walk.corner = direction.first;
    walk.parallel = direction.second;
    walk.fieldWidth = m_fieldWidthValue;
    walk.fieldLength = m_fieldHeightValue;
    walk.positions = m_positions;
    return walk;
}

void RecordingWindow::showNotice(const QString& text)
{
    m_noticeLabel->setText(text);
    m_noticeLabel->show();
}

void RecordingWindow::journalFailed(const QString& path, const QString& reason)
{
    showNotice(tr("The walk so far could not be kept in %1: %2")
                   .arg(QDir::toNativeSeparators(path), reason));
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
    m_wantReading = false;
    m_paused = true;
    updateChangeRowButton();
    changeRow();
    setButton(m_pauseButton, tr("Detect"), QStringLiteral(":res/images/resume.png"));
    m_recording = false;
    m_rowLabel->setText(tr("Current Row: -"));
    if (m_rowsDone == 0) {
        if (m_journal) {
            m_journal->discard();
            m_journal.reset();
        }
        if (m_samplesCollected > 0)
            showNotice(tr("The first row was too short to keep; nothing was recorded."));
        else if (m_badFrames > 0)
            showNotice(tr("Nothing was recorded: the receiver sent no valid values during this "
                          "walk (%1 frames lost or damaged).")
                           .arg(NumberFormat::whole(m_badFrames)));
        else if (hasSensorControls())
            showNotice(tr("Nothing was recorded: the probe did not measure during this walk."));
        else
            showNotice(tr("Nothing was recorded: no values were collected. Press Detect to "
                          "collect values while walking."));
        return;
    }

    // The journal holds every finished row while the name is asked for.
    const QString defaultName = proposedName();
    QString name;
    {
        NameWidget dialog(defaultName, this);
        Dialogs::instance().exec(&dialog);
        name = dialog.name();
    }
    if (name.isEmpty())
        name = defaultName;

    readSensorRange();
    Walk walk = currentWalk(name);
    const std::pair<int, bool> direction = m_walkingDirection->getWalkingDirection();
    walk.corner = direction.first;
    walk.parallel = direction.second;
    DataSet* ds = m_controller->createDataSet(walk.name, walk.time, walk.date, walk.rowCount(),
                                              walk.samplesPerRow, walk.sensorMin, walk.sensorMax,
                                              walk.numSensors, walk.probeType);
    qDebug().noquote() << "Direction: Index: " + QString::number(direction.first) +
                              "  parallel: " + (direction.second ? "true" : "false") +
                              " From Left To Right: " + (direction.first <= 1 ? "true" : "false");
    walk.fill(*ds);

    // The journal becomes the dataset's backup: written over once more with
    // the name, not copied.
    const QString journal = m_journal ? m_journal->release() : QString();
    m_journal.reset();
    if (journal.isEmpty())
        m_controller->addWorkDataSet(true);
    else
        m_controller->addWorkDataSetWithBackup(journal);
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
        if (m_journal) {
            m_journal->discard();
            m_journal.reset();
        }
    }
    stopTones();
    if (m_readTimer)
        m_readTimer->stop();
    m_reconnectTimer->stop();
    m_link.reset();
    m_recording = false;
    m_paused = true;
    m_rowFlag = 0;
    m_rowsDone = 0;
    m_samplesPerRow = 0;
    event->accept();
    emit closed();
}

QString RecordingWindow::metres(int value) const
{
    return tr("%1 m").arg(NumberFormat::whole(value));
}

void RecordingWindow::setDimension(int& value, QLabel* label, const char* key, int newValue)
{
    value = newValue;
    label->setText(metres(value));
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
