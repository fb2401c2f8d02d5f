#pragma once

#include "recording/analysis/WalkRecorder.h"
#include "recording/link/ReceiverSession.h"

#include <QDateTime>
#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class COMPort;
class DataSetController;
class DeviceInfoWidget;
class DimensionStepper;
class PainterWidget;
class QLabel;
class QPushButton;
class QSettings;
class QThread;
class QTimer;
class QVBoxLayout;
class SerialConnection;
class SoundWorker;
class StatusWidget;
class TonePlayer;
class ToneSwitcher;
class WalkJournal;
class WalkingDirectionWidget;
struct Walk;

// The window in which the operator records a walk over a field: lays out the
// receiver's state, the field's size, the walking direction, the walk's
// buttons and the live display, and connects them with the receiver session
// (the link), the walk recorder (rows and their state machine), the walk
// journal (every finished row on disk), the tones and the controller, to
// which Stop hands the finished dataset.
class RecordingWindow : public QWidget
{
    Q_OBJECT

public:
    using LinkFactory = ReceiverSession::Factory;

    static constexpr int kGraphicsIntervalMs = 60;
    static constexpr int kReconnectIntervalMs = ReceiverSession::kReconnectIntervalMs;

    // gps may be null. Without a link factory the connection thread opens the
    // program's receivers.
    RecordingWindow(DataSetController* controller, int colormap, COMPort* gps, QSettings* settings,
                    LinkFactory linkFactory = {});
    ~RecordingWindow() override;

    // Plays the tones through another player (not owned, must outlive the
    // window); tests listen here.
    void setTonePlayer(TonePlayer* player);

    // State, for tests and the status display.
    SerialConnection* link() const { return m_session->link(); }
    const WalkRecorder& recorder() const { return m_recorder; }
    bool isRecording() const { return m_recorder.isRecording(); }
    bool isPaused() const { return m_recorder.isPaused(); }
    bool isReconnecting() const { return m_session->isReconnecting(); }
    int rowsDone() const { return m_recorder.rowsDone(); }
    int samplesPerRow() const { return m_recorder.samplesPerRow(); }
    const std::vector<std::vector<int>>& rowBuffer() const { return m_recorder.rowBuffer(); }
    const std::vector<std::vector<int>>& recordedRows() const { return m_recorder.recordedRows(); }
    const std::vector<float>& positions() const { return m_positions; }
    // The journal of the walk under way; null outside a walk.
    WalkJournal* journal() const { return m_journal.get(); }
    // The receiver range last read successfully.
    float sensorMin() const { return m_sensorMin; }
    float sensorMax() const { return m_sensorMax; }
    int fieldWidthValue() const;
    int fieldHeightValue() const;
    const QImage& previewImage() const { return m_previewImage; }
    PainterWidget* painterWidget() const { return m_painter; }
    StatusWidget* statusWidget() const { return m_statusWidget; }
    DeviceInfoWidget* deviceInfo() const { return m_deviceInfo; }
    WalkingDirectionWidget* walkingDirectionWidget() const { return m_walkingDirection; }
    DimensionStepper* widthStepper() const { return m_widthStepper; }
    DimensionStepper* heightStepper() const { return m_heightStepper; }
    QPushButton* recordButton() const { return m_recordButton; }
    QPushButton* pauseButton() const { return m_pauseButton; }
    QPushButton* changeRowButton() const { return m_changeRowButton; }
    QPushButton* viewButton(int mode) const { return m_viewButtons[size_t(mode)]; }
    QLabel* rowLabel() const { return m_rowLabel; }
    QLabel* noticeLabel() const { return m_noticeLabel; }
    // Says why the row just finished stands out; hidden otherwise.
    QLabel* rowFlagLabel() const { return m_rowFlagLabel; }
    QPushButton* walkAgainButton() const { return m_walkAgainButton; }
    QLabel* widthLabel() const { return m_widthLabel; }
    QWidget* walkControls() const { return m_walkControls; }
    // The column of controls left of the live display, for widgets that
    // join it (added below the walk's buttons).
    QVBoxLayout* controlColumn() const { return m_controlColumn; }

    // Shows a line above the live display until the next row ends.
    void showNotice(const QString& text);

signals:
    void newDatasetRecorded();
    // The window has closed (after Stop, or an abort the user confirmed).
    void closed();

public slots:
    // Drops the last row and goes back to its start.
    void walkLastRowAgain();
    void recordButtonPushed();
    void pauseButtonPushed();
    void changeRow();
    void readSensorValue();
    void updateGraphics();
    void showSensorValuesButtonPushed();
    void showFieldPreviewButtonPushed();
    void showFrequencyButtonPushed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    QPushButton* makeActionButton(const QString& text, const QString& icon);
    void linkConnected();
    void linkFailed(const QString& error);
    void start();
    void stop();
    void playSound();
    void stopTones();
    void rebuildPreview();
    void showRecordingForm(bool recording);
    void chooseView(int mode);
    void setButton(QPushButton* button, const QString& text, const QString& icon);
    void appendPosition();
    void receiverLost();
    void receiverBack();
    // Milliseconds on the link's clock.
    qint64 now() const;
    // The link came back after rows may have been missed: the operator
    // chooses how the grid stays true.
    void askAboutGap();
    void showPaused();
    void showRowLabel();
    void showRowFlag(int row, int flags);
    void hideRowFlag();
    void showLinkState(bool senderLinked);
    // Reacts to the end of a row, from the row flag or Change Row.
    void rowEnded(const WalkRecorder::RowResult& row);
    // Frames are read while wanted and the receiver is there.
    void setReading(bool on);
    void updateChangeRowButton();
    // Asks the receiver for its range; a failed exchange keeps the last good one.
    void readSensorRange();
    QString proposedName() const;
    // The walk with its rows, and without them (its description only).
    Walk currentWalk(const QString& name) const;
    Walk walkState(const QString& name, const QDateTime& when) const;
    // Brings the journal up to the rows recorded: appends new rows, takes
    // back dropped ones.
    void syncJournal();
    void journalFailed(const QString& path, const QString& reason);
    bool hasSensorControls() const;

    DataSetController* m_controller;
    COMPort* m_gps;
    QSettings* m_settings;
    int m_colormap;

    std::unique_ptr<ReceiverSession> m_session;
    std::unique_ptr<QThread> m_soundThread;
    std::unique_ptr<SoundWorker> m_soundWorker;
    std::unique_ptr<ToneSwitcher> m_toneSwitcher;
    std::unique_ptr<WalkJournal> m_journal;
    int m_journalRows = 0;
    QDateTime m_walkBegun;
    WalkRecorder m_recorder;

    quint32 m_numSensors = 0;
    quint8 m_lastStatus = 0;
    std::vector<int> m_currentValues;
    float m_sensorMin = 0;
    float m_sensorMax = 0;
    std::vector<float> m_positions;
    bool m_soundOn;
    QTimer* m_readTimer = nullptr;
    QTimer* m_graphicsTimer = nullptr;
    bool m_wantReading = false;
    QImage m_previewImage;

    StatusWidget* m_statusWidget = nullptr;
    DeviceInfoWidget* m_deviceInfo = nullptr;
    QPushButton* m_recordButton = nullptr;
    QPushButton* m_pauseButton = nullptr;
    QPushButton* m_changeRowButton = nullptr;
    QWidget* m_walkControls = nullptr;
    QVBoxLayout* m_controlColumn = nullptr;
    QLabel* m_widthLabel = nullptr;
    DimensionStepper* m_widthStepper = nullptr;
    DimensionStepper* m_heightStepper = nullptr;
    WalkingDirectionWidget* m_walkingDirection = nullptr;
    QLabel* m_rowLabel = nullptr;
    QLabel* m_noticeLabel = nullptr;
    QWidget* m_rowFlag = nullptr;
    QLabel* m_rowFlagLabel = nullptr;
    QPushButton* m_walkAgainButton = nullptr;
    std::array<QPushButton*, 3> m_viewButtons{};
    PainterWidget* m_painter = nullptr;
};
