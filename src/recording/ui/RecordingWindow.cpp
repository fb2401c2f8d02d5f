/*
 * Drives one recording walk from connection to saved dataset. A ReceiverSession opens the link and
 * reports connection, failure, loss and return, while start() sets up the WalkRecorder, a
 * WalkJournal and two timers. readSensorValue runs on a zero-interval timer, passes each frame to
 * the recorder and reacts to sender loss, gaps and row ends; updateGraphics runs on its own timer
 * and rebuilds the preview image that the PainterWidget reads through a pointer. Rows are mirrored
 * into the journal by syncJournal as they change, and stop() closes the last row, asks for a name
 * and hands a filled DataSet to the controller. Tones go through a ToneSwitcher to a SoundWorker
 * living on its own thread.
 */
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
#include "recording/link/Clock.h"
#include "recording/link/SerialConnection.h"
#include "recording/ui/DeviceInfoWidget.h"
#include "recording/ui/DimensionStepper.h"
#include "recording/ui/MissedRowsDialog.h"
#include "recording/ui/NameWidget.h"
#include "recording/ui/PainterWidget.h"
#include "recording/ui/SoundWorker.h"
#include "recording/ui/StatusWidget.h"
#include "recording/ui/WalkingDirectionWidget.h"

#include <QCloseEvent>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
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

// Border styles chooseView puts on the three view buttons; the red one marks the view being shown.
const QString kChosenViewStyle = QStringLiteral("border: 3px solid red;");
const QString kOtherViewStyle = QStringLiteral("border: 1px solid gray;");

// Heavy font of the given point size, shared by the action buttons and headings.
QFont boldFont(int points)
{
    QFont font;
    font.setPointSize(points);
    font.setWeight(75);
    return font;
}

// Wraps one widget in its own row layout so it can be added to a column as a layout, with a
// stretch factor where needed.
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
      m_session(std::make_unique<ReceiverSession>(std::move(linkFactory))),
      m_soundOn(settings->value(QStringLiteral("record/sound"), false).toBool()),
      m_previewImage(1, 1, QImage::Format_RGB32)
{
    // Application-modal, so the rest of the program waits while a walk is recorded.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Record Dataset"));
    // The painter keeps a pointer to this member, so it must hold a valid image from the start;
    // rebuildPreview later assigns new pictures into the same object.
    m_previewImage.fill(Qt::black);

    m_soundThread = std::make_unique<QThread>();
    m_soundWorker = std::make_unique<SoundWorker>();
    // The worker is moved to the sound thread before the thread starts, so its slots run there
    // rather than on the window's thread.
    m_soundWorker->moveToThread(m_soundThread.get());
    m_soundThread->start(QThread::InheritPriority);
    // Built after the worker exists, since the switcher is bound to it by reference.
    m_toneSwitcher = std::make_unique<ToneSwitcher>(*m_soundWorker);

    // Created before buildLayout, which places m_painter in the display column.
    m_painter = new PainterWidget(this, colormap, &m_previewImage);
    buildLayout();

    // The session's signals are connected before open(), so that a result it reports reaches these
    // slots.
    connect(m_session.get(), &ReceiverSession::connected, this, &RecordingWindow::linkConnected);
    connect(m_session.get(), &ReceiverSession::failed, this, &RecordingWindow::linkFailed);
    connect(m_session.get(), &ReceiverSession::receiverLost, this, &RecordingWindow::receiverLost);
    connect(m_session.get(), &ReceiverSession::receiverBack, this, &RecordingWindow::receiverBack);
    m_statusWidget->setConnecting();
    m_session->open();

    // The field preview is the view shown first.
    showFieldPreviewButtonPushed();
}

RecordingWindow::~RecordingWindow()
{
    // The session closes the link, also one still being set up.
    m_session.reset();
    // Tones stop while the switcher still exists, and the thread is quit and waited for before the
    // worker that lives on it is deleted.
    stopTones();
    m_toneSwitcher.reset();
    m_soundThread->quit();
    m_soundThread->wait();
    m_soundWorker.reset();
}

void RecordingWindow::setTonePlayer(TonePlayer* player)
{
    // Swaps the tone switcher's target; a null player falls back to the window's own sound worker.
    m_toneSwitcher = std::make_unique<ToneSwitcher>(player ? *player : *m_soundWorker);
}

// Large bold button with a 30-pixel icon that grows with the space the layout gives it.
QPushButton* RecordingWindow::makeActionButton(const QString& text, const QString& icon)
{
    auto* button = new QPushButton(QIcon(icon), text, this);
    button->setIconSize(QSize(30, 30));
    button->setFont(boldFont(15));
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    return button;
}

int RecordingWindow::fieldWidthValue() const
{
    return m_widthStepper->value();
}

int RecordingWindow::fieldHeightValue() const
{
    return m_heightStepper->value();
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
    m_deviceInfo = new DeviceInfoWidget(this);

    auto* dimensionsLabel = new QLabel(tr("Dimensions"), this);
    dimensionsLabel->setFont(boldFont(14));
    m_widthLabel = new QLabel(tr("width"), this);
    auto* heightLabel = new QLabel(tr("height"), this);
    m_widthStepper = new DimensionStepper(m_settings, QStringLiteral("record/width"), 3, this);
    // Each stepper is bound to its own settings key, so the dimensions entered are kept across
    // walks.
    m_heightStepper = new DimensionStepper(m_settings, QStringLiteral("record/height"), 4, this);
    // Letting go of any arrow stops every repeat.
    connect(m_widthStepper, &DimensionStepper::released, m_heightStepper,
            &DimensionStepper::stopRepeat);
    connect(m_heightStepper, &DimensionStepper::released, m_widthStepper,
            &DimensionStepper::stopRepeat);
    // Width sits in grid row 1 and height in row 2, with each stepper spanning three columns
    // beside its label.
    auto* grid = new QGridLayout;
    QFont font;
    font.setPointSize(14);
    for (const auto& [row, label, stepper] : {std::make_tuple(1, m_widthLabel, m_widthStepper),
                                              std::make_tuple(2, heightLabel, m_heightStepper)}) {
        label->setFont(font);
        grid->addWidget(label, row, 1);
        grid->addWidget(stepper, row, 2, 1, 3);
    }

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
    // Hidden until a walk with a probe lacking sensor controls begins; showRecordingForm toggles
    // it.
    m_walkControls->hide();

    m_controlColumn = new QVBoxLayout;
    m_controlColumn->addWidget(m_statusWidget);
    m_controlColumn->addWidget(m_deviceInfo);
    m_controlColumn->addWidget(dimensionsLabel);
    m_controlColumn->addLayout(grid);
    m_controlColumn->addSpacing(20);
    m_controlColumn->addWidget(directionLabel);
    // Stretch factors 2, 2 and 1 split the spare height between direction, walk controls and the
    // record button.
    m_controlColumn->addWidget(m_walkingDirection, 2);
    m_controlColumn->addWidget(m_walkControls, 2);
    m_controlColumn->addLayout(centredRow(m_recordButton), 1);

    const QStringList viewTexts{tr("Show Sensor Values"), tr("Show Field Preview"),
                                tr("Show Field Frequency")};
    auto* viewRow = new QHBoxLayout;
    // Button index matches the PainterWidget::Mode values 0, 1 and 2, which chooseView relies on
    // when it marks the chosen button.
    for (int i = 0; i < 3; ++i) {
        m_viewButtons[size_t(i)] = new QPushButton(viewTexts[i], this);
        viewRow->addWidget(m_viewButtons[size_t(i)]);
    }
    // The view buttons react on press, not on release.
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

    // A row that stands out is flagged as soon as it is finished, with the
    // offer to walk it again.
    m_rowFlag = new QWidget(this);
    m_rowFlagLabel = new QLabel(m_rowFlag);
    m_rowFlagLabel->setFont(boldFont(12));
    m_rowFlagLabel->setStyleSheet(QStringLiteral("color: rgb(240, 170, 40);"));
    m_rowFlagLabel->setWordWrap(true);
    m_walkAgainButton = new QPushButton(tr("Walk last row again"), m_rowFlag);
    connect(m_walkAgainButton, &QPushButton::clicked, this, &RecordingWindow::walkLastRowAgain);
    auto* flagRow = new QHBoxLayout(m_rowFlag);
    flagRow->setContentsMargins(0, 0, 0, 0);
    flagRow->addWidget(m_rowFlagLabel, 1);
    flagRow->addWidget(m_walkAgainButton);
    m_rowFlag->hide();

    auto* display = new QVBoxLayout;
    display->addLayout(viewRow);
    display->addWidget(m_rowLabel);
    display->addWidget(m_noticeLabel);
    display->addWidget(m_rowFlag);
    // The painter takes all remaining height under the labels.
    display->addWidget(m_painter, 1);

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(m_controlColumn, 1);
    // Controls and display share the width 1 to 4.
    columns->addLayout(display, 4);
}

// False while there is no link, so callers don't need to check for one.
bool RecordingWindow::hasSensorControls() const
{
    return link() && link()->hasSensorControls();
}

void RecordingWindow::linkConnected()
{
    if (!isVisible()) {
        m_session->close(); // closed while connecting
        return;
    }
    // Sensor count and range are read before the painter is initialised, since the painter is set
    // up with them.
    m_numSensors = link()->getNumberOfSensors();
    readSensorRange();
    m_painter->initialise(static_cast<int>(m_numSensors), m_sensorMin, m_sensorMax);
    m_painter->update();
    m_deviceInfo->showDevice(link()->getBatteryLevel());
    m_statusWidget->setConnected();
    // Only probe type 0 shows the width stepper; for any other type it is hidden, not disabled.
    const bool widthEntered = link()->getProbeType() == 0;
    m_widthLabel->setVisible(widthEntered);
    m_widthStepper->setVisible(widthEntered);
    qDebug().noquote() << QStringLiteral("Receiver connected: %1 sensors").arg(m_numSensors);
}

void RecordingWindow::linkFailed(const QString& error)
{
    // A failure reported after the window was hidden is ignored.
    if (!isVisible())
        return;
    m_statusWidget->setNotConnected();
    const Dialogs::Button answer = Dialogs::instance().question(
        tr("Not Connected"),
        tr("Couldn't establish connection\nError: ") + error + "\n" +
            tr("Check if the device is reachable. Do you want to try it again?"),
        Dialogs::Yes | Dialogs::No, Dialogs::NoButton, this);
    // Yes reopens the session and waits again for connected or failed; No closes the window, which
    // runs closeEvent.
    if (answer == Dialogs::Yes) {
        m_statusWidget->setConnecting();
        m_session->open();
    } else {
        close();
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

// Toggles the walk: Record starts one and turns into Stop, Stop ends it. Nothing happens without a
// link.
void RecordingWindow::recordButtonPushed()
{
    if (!link())
        return;
    if (!isRecording()) {
        if (!hasSensorControls())
            showRecordingForm(true);
        setButton(m_recordButton, tr("Stop"), QStringLiteral(":res/images/stop.png"));
        m_rowLabel->setText(tr("Current Row: 1"));
        // The row label reads 1 before start() runs, since no row has been finished yet.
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
    m_noticeLabel->clear();
    m_noticeLabel->hide();
    // The range is read before the recorder begins, since begin receives it truncated to int.
    readSensorRange();
    m_positions.clear();
    // Each walk gets a fresh journal; m_journalRows set to 0 means none of its rows has been sent
    // yet.
    m_journal = std::make_unique<WalkJournal>(AppDirectory::backupDir());
    connect(m_journal.get(), &WalkJournal::failed, this, &RecordingWindow::journalFailed);
    m_journalRows = 0;
    m_walkBegun = QDateTime::currentDateTime();

    m_recorder.setParallel(m_walkingDirection->currentDirection().second);
    hideRowFlag();
    qDebug() << "Read rowFlag\n";
    // The frame's last element goes to begin, the same slot readSensorValue treats as the status
    // byte.
    const std::vector<int> frame = link()->getSensorValues();
    m_recorder.begin(static_cast<int>(m_numSensors), hasSensorControls(), frame.back(),
                     static_cast<int>(m_sensorMin), static_cast<int>(m_sensorMax), now());

    // A new read timer for every walk; stop() deletes it.
    m_readTimer = new QTimer(this);
    connect(m_readTimer, &QTimer::timeout, this, &RecordingWindow::readSensorValue);
    setReading(true);
    // The graphics timer is made only once and keeps running between walks.
    if (!m_graphicsTimer) {
        m_graphicsTimer = new QTimer(this);
        connect(m_graphicsTimer, &QTimer::timeout, this, &RecordingWindow::updateGraphics);
        m_graphicsTimer->start(kGraphicsIntervalMs);
    }
    // Stores the position where row 1 starts.
    appendPosition();
}

void RecordingWindow::readSensorRange()
{
    float min = 0;
    float max = 0;
    // On failure the previous range stays, which is 0 to 0 until one has been read.
    if (link() && link()->readSensorRange(min, max)) {
        m_sensorMin = min;
        m_sensorMax = max;
    } else {
        qDebug() << "Sensor range not read; keeping" << m_sensorMin << m_sensorMax;
    }
}

void RecordingWindow::appendPosition()
{
    // Without a GPS no positions are stored, and walkLastRowAgain does not trim any.
    if (!m_gps)
        return;
    const std::pair<double, double> position = m_gps->getPosition();
    // Each position takes two floats, first then second of the GPS pair.
    m_positions.push_back(static_cast<float>(position.first));
    m_positions.push_back(static_cast<float>(position.second));
    // (0, 0): the receiver gave no fix in the last second.
    if (position == std::make_pair(0.0, 0.0))
        showNotice(tr("No GPS position at this point: the receiver gave none in the last "
                      "second."));
}

// Only acts while recording. Resuming restarts reading; pausing goes through showPaused. Either
// way the Change Row button is recomputed, since it depends on the pause.
void RecordingWindow::pauseButtonPushed()
{
    if (!isRecording())
        return;
    if (isPaused()) {
        setButton(m_pauseButton, tr("Pause"), QStringLiteral(":res/images/pause.png"));
        m_recorder.setPaused(false);
        setReading(true);
    } else {
        m_recorder.setPaused(true);
        showPaused();
    }
    updateChangeRowButton();
}

// Used for the pause button and also after a gap or a dropped row on probes without sensor
// controls, so reading and tones stop until Resume.
void RecordingWindow::showPaused()
{
    setButton(m_pauseButton, tr("Resume"), QStringLiteral(":res/images/resume.png"));
    setReading(false);
    stopTones();
}

qint64 RecordingWindow::now() const
{
    // 0 without a link; the recorder gets that as the time.
    return link() ? link()->clock()->now() : 0;
}

void RecordingWindow::updateChangeRowButton()
{
    // Rows change only while paused and linked; the button says so instead
    // of doing nothing.
    const bool lost = m_recorder.isLinkLost();
    // Example: paused with the link up enables the button with the hint to end the row just
    // walked; running with the link up disables it with the hint to pause first.
    m_changeRowButton->setEnabled(isPaused() && !lost);
    m_changeRowButton->setToolTip(lost ? tr("The link is lost; end the row once it is back.")
                                  : isPaused() ? tr("End the row just walked.")
                                               : tr("Pause first, then change the row."));
}

// Remembers the wish in m_wantReading so receiverBack can restore it. A zero-interval timer fires
// whenever the event loop is idle; while reconnecting it stays stopped even if reading is wanted.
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

void RecordingWindow::receiverLost()
{
    // The timer is stopped directly and m_wantReading is kept, so receiverBack resumes reading
    // only if it was on before.
    if (m_readTimer)
        m_readTimer->stop();
    stopTones();
    // The recorder is told first, so updateChangeRowButton sees the link as lost.
    m_recorder.linkLost(now());
    updateChangeRowButton();
    m_statusWidget->setReceiverLost();
    m_painter->setWarning(PainterWidget::ReceiverLost);
}

void RecordingWindow::receiverBack()
{
    m_statusWidget->setConnected();
    m_painter->setWarning(PainterWidget::NoWarning);
    setReading(m_wantReading);
    updateChangeRowButton();
}

// Acts only on transitions: the status and painter warning change when the sender link state
// differs from what the status widget shows, not on every frame.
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
    // Per frame the button is recomputed only when it looks stale: enabled while the link is lost,
    // or disabled while it is not.
    if (m_changeRowButton->isEnabled() == m_recorder.isLinkLost())
        updateChangeRowButton();
}

void RecordingWindow::readSensorValue()
{
    std::vector<int> frame = m_session->readFrame();
    if (frame.empty())
        return; // no link, or the receiver is gone
    m_currentValues = std::move(frame);
    // The last value of a frame is kept as status; updateGraphics tests its measure bit.
    m_lastStatus = static_cast<quint8>(m_currentValues.back());
    const WalkRecorder::FrameResult result = m_recorder.takeFrame(m_currentValues, now());
    // The link state is shown before the early returns, so loss and return are seen even on frames
    // that go no further.
    showLinkState(result.senderLinked);
    if (!result.senderLinked) {
        qDebug() << "Connection lost...\n";
        return;
    }
    // A gap is settled through the dialog before any row-end handling for this frame.
    if (result.gap) {
        askAboutGap();
        return;
    }
    if (result.rowFlagChanged)
        rowEnded(result.row);
    // A tone plays only for frames the recorder actually collected, and only with sound switched
    // on.
    if (result.collected && m_soundOn)
        playSound();
}

void RecordingWindow::changeRow()
{
    // The recorder decides whether a row ends now; rowEnded ignores a NotNow result.
    rowEnded(m_recorder.changeRow(now()));
}

void RecordingWindow::askAboutGap()
{
    stopTones();
    const WalkRecorder::Gap gap = m_recorder.gap();
    // The recorder counts rows from 0 and the dialog from 1, so rows are shifted up here and back
    // down for resolveGap.
    const int lostRow = gap.lostRow + 1;
    WalkRecorder::GapChoice choice = WalkRecorder::GapChoice::WalkAgain;
    int rowNow = lostRow;
    {
        // The dialog lives in its own scope, so it is gone before the recorder is updated.
        MissedRowsDialog dialog(gap.awayMs, lostRow, gap.estimatedRow + 1, this);
        Dialogs::instance().exec(&dialog);
        if (dialog.choice() == MissedRowsDialog::MarkUnknown)
            choice = WalkRecorder::GapChoice::MarkUnknown;
        rowNow = dialog.rowNow();
    }
    m_recorder.resolveGap(choice, rowNow - 1, now());
    hideRowFlag();
    const bool controls = hasSensorControls();
    if (!controls)
        showPaused();
    updateChangeRowButton();
    showRowLabel();
    const QString next = NumberFormat::whole(rowsDone() + 1);
    if (choice == WalkRecorder::GapChoice::MarkUnknown) {
        // Example: lost row 3 and the user now at row 5 gives "Rows 3 to 5 are marked unknown.";
        // now at row 3 gives the single-row text.
        const QString marked =
            rowNow == lostRow ? tr("Row %1 is marked unknown.").arg(NumberFormat::whole(lostRow))
                              : tr("Rows %1 to %2 are marked unknown.")
                                    .arg(NumberFormat::whole(lostRow), NumberFormat::whole(rowNow));
        showNotice(marked + QLatin1Char(' ') +
                   (controls
                        ? tr("Recording goes on with row %1 when the probe starts it.").arg(next)
                        : tr("Walk row %1 from its start and press Resume there.").arg(next)));
        // Only marking rows unknown changes the recorded rows here, so only that branch syncs the
        // journal.
        syncJournal();
    } else {
        showNotice(controls
                       ? tr("Go back to the start of row %1 and walk it again.").arg(next)
                       : tr("Go back to the start of row %1, press Resume there and walk it again.")
                             .arg(next));
    }
}

void RecordingWindow::showRowFlag(int row, int flags)
{
    // Each quality bit adds one reason; Level and Spikes together read "its level departs from the
    // rows beside it; it has spikes".
    QStringList reasons;
    if (flags & RowQuality::Level)
        reasons << tr("its level departs from the rows beside it");
    if (flags & RowQuality::Noise)
        reasons << tr("it is much noisier than the walk");
    if (flags & RowQuality::Spikes)
        reasons << tr("it has spikes");
    if (flags & RowQuality::Stretched)
        reasons << tr("it was walked short and stretched");
    if (flags & RowQuality::LostFrames)
        reasons << tr("many frames were lost while it was walked");
    m_rowFlagLabel->setText(
        tr("Row %1 stands out: %2.").arg(NumberFormat::whole(row), reasons.join(tr("; "))));
    // The walk-again offer is greyed out when the recorder can no longer drop the last row.
    m_walkAgainButton->setEnabled(m_recorder.canWalkLastRowAgain());
    m_rowFlag->show();
}

void RecordingWindow::hideRowFlag()
{
    m_rowFlag->hide();
    m_rowFlagLabel->clear();
}

// Drops the last finished row if the recorder allows it, then rewinds the GPS trail, pauses on
// probes without sensor controls, and syncs the journal, which removes the row there.
void RecordingWindow::walkLastRowAgain()
{
    if (!m_recorder.walkLastRowAgain(now()))
        return;
    hideRowFlag();
    // Removes the last stored position pair, but never the only one left; a trail of 4 floats
    // becomes 2, a trail of 2 stays.
    if (m_gps && m_positions.size() > 2)
        m_positions.resize(m_positions.size() - 2);
    const bool controls = hasSensorControls();
    if (!controls)
        showPaused();
    updateChangeRowButton();
    showRowLabel();
    const QString row = NumberFormat::whole(rowsDone() + 1);
    showNotice(controls
                   ? tr("Row %1 was dropped. Go back to its start and walk it again.").arg(row)
                   : tr("Row %1 was dropped. Go back to its start, press Resume there and walk "
                        "it again.")
                         .arg(row));
    syncJournal();
}

void RecordingWindow::showRowLabel()
{
    // Rows are shown from 1, so the current row is one past the rows done.
    m_rowLabel->setText(tr("Current Row:") +
                        QStringLiteral(" %1").arg(NumberFormat::whole(qint64(rowsDone() + 1))));
}

// Reacts to the recorder's verdict on a row. NotNow changes nothing; a first row too short is
// reported and not journalled. Any other ending clears the notice, may report stretching, flags
// the row, resets the painter for the next row, records where it starts and syncs the journal.
void RecordingWindow::rowEnded(const WalkRecorder::RowResult& row)
{
    if (row.end == WalkRecorder::RowEnd::NotNow)
        return;
    if (row.end == WalkRecorder::RowEnd::FirstRowTooShort) {
        // Too short to fix the resolution of the whole recording.
        showNotice(tr("The first row has only %1 samples and was not kept. "
                      "Please walk it again.")
                       .arg(row.length));
        return;
    }
    m_noticeLabel->clear();
    m_noticeLabel->hide();
    // Fewer samples than the row length means samples are repeated: say so.
    if (row.stretched())
        showNotice(tr("Row %1 has only %2 samples and was stretched to %3.")
                       .arg(NumberFormat::whole(rowsDone()), NumberFormat::whole(row.length),
                            NumberFormat::whole(row.samplesPerRow)));
    showRowLabel();
    // Rows are flagged only while a walk is still being recorded; otherwise any flag is hidden.
    if (row.qualityFlags != 0 && isRecording())
        showRowFlag(rowsDone(), row.qualityFlags);
    else
        hideRowFlag();
    readSensorRange();
    // Restarts the painter's histories and analyses for the new row.
    m_painter->initialise(static_cast<int>(m_numSensors), m_sensorMin, m_sensorMax);
    appendPosition();
    syncJournal();
}
QString RecordingWindow::proposedName() const
{
    // Recordings count from 1, past every number an open dataset already carries.
    const QString prefix = tr("Dataset") + QStringLiteral("_");
    // Example: names Dataset_2, Dataset_7 and Dataset_x give Dataset_8; with none matching the
    // result is Dataset_1. Digits too large for int read as 0.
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

void RecordingWindow::syncJournal()
{
    if (!m_journal)
        return;
    // The walk's state goes over before the rows, under the name a save would propose now.
    m_journal->setState(walkState(proposedName(), m_walkBegun));
    // Only the rows that changed go over, never the whole walk.
    for (; m_journalRows > rowsDone(); --m_journalRows)
        m_journal->dropLastRow();
    const std::vector<int>& unknown = m_recorder.unknownRows();
    for (; m_journalRows < rowsDone(); ++m_journalRows) {
        const auto first = recordedRows().begin() + std::ptrdiff_t(m_journalRows) * m_numSensors;
        m_journal->appendRow({first, first + m_numSensors},
                             std::binary_search(unknown.begin(), unknown.end(), m_journalRows));
    }
}

Walk RecordingWindow::currentWalk(const QString& name) const
{
    // walkState plus the rows, stamped with the current time.
    Walk walk = walkState(name, QDateTime::currentDateTime());
    walk.rows = recordedRows();
    return walk;
}

// The walk without its rows; syncJournal sends rows separately and currentWalk adds them for
// saving.
Walk RecordingWindow::walkState(const QString& name, const QDateTime& when) const
{
    Walk walk;
    walk.name = name;
    walk.time = when.time();
    walk.date = when.date();
    walk.numSensors = static_cast<int>(m_numSensors);
    walk.samplesPerRow = samplesPerRow();
    walk.unknownRows = m_recorder.unknownRows();
    walk.sensorMin = m_sensorMin;
    walk.sensorMax = m_sensorMax;
    walk.probeType = link() ? link()->getProbeType() : 0;
    const std::pair<int, bool> direction = m_walkingDirection->currentDirection();
    walk.corner = direction.first;
    walk.parallel = direction.second;
    walk.fieldWidth = fieldWidthValue();
    walk.fieldLength = fieldHeightValue();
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
    // Shown in the platform's native path form.
    showNotice(tr("The walk so far could not be kept in %1: %2")
                   .arg(QDir::toNativeSeparators(path), reason));
}

// Gathers the recorder's rows, its running range and the painter's size into one input for
// buildFieldPreview.
void RecordingWindow::rebuildPreview()
{
    const std::pair<int, bool> direction = m_walkingDirection->currentDirection();
    FieldPreviewInput in;
    in.rowBuffer = &rowBuffer();
    in.recordedRows = &recordedRows();
    in.numSensors = static_cast<int>(m_numSensors);
    in.samplesPerRow = samplesPerRow();
    in.rangeMin = m_recorder.runningMin();
    in.rangeMax = m_recorder.runningMax();
    in.colormapType = m_colormap;
    in.corner = direction.first;
    in.parallel = direction.second;
    in.display = m_painter->size();
    QImage image = buildFieldPreview(in);
    // A null result keeps the previous preview, so the painter never loses its picture.
    if (!image.isNull())
        m_previewImage = std::move(image);
}

void RecordingWindow::updateGraphics()
{
    // One zero per sensor, shown as inactive when there is nothing live to draw.
    const std::vector<int> zeros(m_numSensors, 0);
    if (!link()) {
        m_painter->setValues(zeros, false);
        return;
    }
    // With sensor controls, live means the measure bit of the last status; without them, live
    // means not paused.
    const bool live =
        hasSensorControls() ? (m_lastStatus & SerialConnection::kMeasureBit) != 0 : !isPaused();
    if (live && !m_currentValues.empty()) {
        // The preview is only rebuilt while live, so a paused walk leaves the last picture in
        // place.
        rebuildPreview();
        m_painter->setValues(m_currentValues, true);
    } else {
        m_painter->setValues(zeros, false);
    }
}

void RecordingWindow::playSound()
{
    // The level comes from the current frame and the recorder's range, not the running range the
    // preview uses.
    const int level = RowMath::toneLevel(m_currentValues, static_cast<int>(m_numSensors),
                                         m_recorder.rangeMin(), m_recorder.rangeMax());
    qDebug() << " Level : " << level;
    if (m_toneSwitcher)
        m_toneSwitcher->playLevel(level);
}

void RecordingWindow::stopTones()
{
    if (m_toneSwitcher)
        m_toneSwitcher->stopAll();
}

// Ends a walk. The read timer is deleted so start() can make a new one, the last row is closed
// through rowEnded, and then either a message explains why nothing was kept or the walk is named,
// saved and the window closed.
void RecordingWindow::stop()
{
    stopTones();
    if (m_readTimer) {
        m_readTimer->stop();
        delete m_readTimer;
        m_readTimer = nullptr;
    }
    m_wantReading = false;
    // finish closes the last row; rowEnded also syncs it to the journal before the name is asked
    // for.
    rowEnded(m_recorder.finish(now()));
    updateChangeRowButton();
    setButton(m_pauseButton, tr("Detect"), QStringLiteral(":res/images/resume.png"));
    m_rowLabel->setText(tr("Current Row: -"));
    // No row length fixed means no row was kept: the journal is discarded and the window stays
    // open, with the first matching reason shown.
    if (samplesPerRow() == 0) {
        if (m_journal) {
            m_journal->discard();
            m_journal.reset();
        }
        if (m_recorder.samplesCollected() > 0)
            showNotice(tr("The first row was too short to keep; nothing was recorded."));
        else if (m_recorder.badFrames() > 0)
            showNotice(tr("Nothing was recorded: the receiver sent no valid values during this "
                          "walk (%1 frames lost or damaged).")
                           .arg(NumberFormat::whole(m_recorder.badFrames())));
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
    // An empty answer saves under the proposed name.
    if (name.isEmpty())
        name = defaultName;

    readSensorRange();
    Walk walk = currentWalk(name);
    // The direction read through getWalkingDirection replaces the one currentWalk took from
    // currentDirection.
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

    // The dataset's backup goes where the journal said the walk belongs;
    // the journal goes once the backup is there.
    const QString backup = m_journal ? m_journal->release() : QString();
    if (backup.isEmpty()) {
        m_controller->addWorkDataSet(true);
    } else {
        m_controller->addWorkDataSetWithBackup(backup);
        if (QFileInfo::exists(backup))
            m_journal->removeFile();
    }
    m_journal.reset();
    // The recorder is reset before close(), which leads to closeEvent.
    m_recorder.reset();

    emit newDatasetRecorded();
    close();
}

void RecordingWindow::closeEvent(QCloseEvent* event)
{
    // Closing mid-walk asks first; anything but Yes keeps the window open and the walk going. On
    // Yes the journal is discarded, so the walk leaves no backup.
    if (isRecording()) {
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
    // Every close stops tones and reading, closes the session and resets the recorder before
    // closed is emitted.
    stopTones();
    if (m_readTimer)
        m_readTimer->stop();
    m_session->close();
    m_recorder.reset();
    event->accept();
    emit closed();
}

void RecordingWindow::chooseView(int mode)
{
    // Marks the button whose index equals the mode and resets the other two.
    for (size_t i = 0; i < m_viewButtons.size(); ++i)
        m_viewButtons[i]->setStyleSheet(int(i) == mode ? kChosenViewStyle : kOtherViewStyle);
}

// Each view button marks itself and switches the painter to the matching mode.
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
