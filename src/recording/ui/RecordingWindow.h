#pragma once

#include "recording/link/OpenConnectionThread.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class COMPort;
class DataSetController;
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

// Turns the operator's walk over a field into a new dataset: opens the
// receiver, reads frames back to back, collects the samples of each row,
// brings every row to the length fixed by the first, and on Stop places the
// rows by walking direction, levels them, asks for a name and hands the
// dataset to the controller. After every finished row the walk so far is
// kept in a journal file in the backup folder, which Stop turns into the
// dataset's backup and a confirmed abort deletes.
class RecordingWindow : public QWidget
{
    Q_OBJECT

public:
    using LinkFactory = OpenConnectionThread::Factory;

    static constexpr int kRepeatStartMs = 800;
    static constexpr int kGraphicsIntervalMs = 60;
    static constexpr int kReconnectIntervalMs = 1000;

    // gps may be null. Without a link factory the connection thread opens the
    // program's receivers.
    RecordingWindow(DataSetController* controller, int colormap, COMPort* gps, QSettings* settings,
                    LinkFactory linkFactory = {});
    ~RecordingWindow() override;

    // Plays the tones through another player (not owned, must outlive the
    // window); tests listen here.
    void setTonePlayer(TonePlayer* player);

    // Battery symbol for a battery level.
    static QString batteryImage(int level);

    // State, for tests and the status display.
    SerialConnection* link() const { return m_link.get(); }
    bool isRecording() const { return m_recording; }
    bool isPaused() const { return m_paused; }
    bool isReconnecting() const;
    int rowsDone() const { return m_rowsDone; }
    int samplesPerRow() const { return m_samplesPerRow; }
    const std::vector<std::vector<int>>& rowBuffer() const { return m_rowBuffer; }
    const std::vector<std::vector<int>>& recordedRows() const { return m_recordedRows; }
    const std::vector<float>& positions() const { return m_positions; }
    // The journal of the walk under way; null outside a walk.
    WalkJournal* journal() const { return m_journal.get(); }
    // The receiver range last read successfully.
    float sensorMin() const { return m_sensorMin; }
    float sensorMax() const { return m_sensorMax; }
    int fieldWidthValue() const { return m_fieldWidthValue; }
    int fieldHeightValue() const { return m_fieldHeightValue; }
    int repeatInterval(int button) const { return m_repeatIntervals[size_t(button)]; }
    const QImage& previewImage() const { return m_previewImage; }
    PainterWidget* painterWidget() const { return m_painter; }
    StatusWidget* statusWidget() const { return m_statusWidget; }
    WalkingDirectionWidget* walkingDirectionWidget() const { return m_walkingDirection; }
    QPushButton* recordButton() const { return m_recordButton; }
    QPushButton* pauseButton() const { return m_pauseButton; }
    QPushButton* changeRowButton() const { return m_changeRowButton; }
    // increase width, decrease width, increase height, decrease height
    QPushButton* dimensionButton(int i) const { return m_dimensionButtons[size_t(i)]; }
    QPushButton* viewButton(int mode) const { return m_viewButtons[size_t(mode)]; }
    QLabel* rowLabel() const { return m_rowLabel; }
    QLabel* noticeLabel() const { return m_noticeLabel; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* batteryLabel() const { return m_batteryLabel; }
    QLabel* widthLabel() const { return m_widthLabel; }
    QLabel* widthValueLabel() const { return m_widthValueLabel; }
    QLabel* heightValueLabel() const { return m_heightValueLabel; }
    QWidget* walkControls() const { return m_walkControls; }

    // Shows a line above the live display until the next row ends.
    void showNotice(const QString& text);

signals:
    void newDatasetRecorded();
    // The window has closed (after Stop, or an abort the user confirmed).
    void closed();

public slots:
    void openConnection();
    void recordButtonPushed();
    void pauseButtonPushed();
    void changeRow();
    void readSensorValue();
    void updateGraphics();
    void increaseWidth();
    void decreaseWidth();
    void increaseHeight();
    void decreaseHeight();
    void increaseWidthButtonPressed();
    void decreaseWidthButtonPressed();
    void increaseHeigthButtonPressed();
    void decreaseHeightButtonPressed();
    void timerIncreaseWidth();
    void timerDecreaseWidth();
    void timerIncreaseHeight();
    void timerDecreaseHeight();
    void buttonReleased();
    void showSensorValuesButtonPushed();
    void showFieldPreviewButtonPushed();
    void showFrequencyButtonPushed();
    // Tries to reopen a receiver that went away; runs every second until it
    // is back.
    void reconnect();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum RepeatButton { IncreaseWidth = 0, DecreaseWidth, IncreaseHeight, DecreaseHeight };
    // The click step, press and repeat tick slots of one dimension button.
    struct RepeatSlots
    {
        void (RecordingWindow::*step)();
        void (RecordingWindow::*pressed)();
        void (RecordingWindow::*tick)();
    };
    static const RepeatSlots& repeatSlots(RepeatButton button);

    void buildLayout();
    QPushButton* makeActionButton(const QString& text, const QString& icon);
    void start();
    void stop();
    void playSound();
    void stopTones();
    void showDeviceInfo();
    void rebuildPreview();
    void showRecordingForm(bool recording);
    void chooseView(int mode);
    void setButton(QPushButton* button, const QString& text, const QString& icon);
    void startRepeat(RepeatButton button);
    void repeatStep(RepeatButton button);
    void appendPosition();
    void receiverLost();
    void showLinkState(bool senderLinked);
    // Frames are read while wanted and the receiver is there.
    void setReading(bool on);
    void updateChangeRowButton();
    QString metres(int value) const;
    // Asks the receiver for its range; a failed exchange keeps the last good one.
    void readSensorRange();
    QString proposedName() const;
    Walk currentWalk(const QString& name) const;
    void journalFailed(const QString& path, const QString& reason);
    void setDimension(int& value, QLabel* label, const char* key, int newValue);
    bool hasSensorControls() const;

    DataSetController* m_controller;
    COMPort* m_gps;
    QSettings* m_settings;
    int m_colormap;

    std::unique_ptr<SerialConnection> m_link;
    std::unique_ptr<OpenConnectionThread> m_connectionThread;
    std::unique_ptr<QThread> m_soundThread;
    std::unique_ptr<SoundWorker> m_soundWorker;
    std::unique_ptr<ToneSwitcher> m_toneSwitcher;
    std::unique_ptr<WalkJournal> m_journal;

    quint32 m_numSensors = 0;
    bool m_recording = false;
    bool m_paused = true;
    quint8 m_rowFlag = 0;
    quint8 m_lastStatus = 0;
    int m_rowsDone = 0;
    int m_samplesPerRow = 0;
    std::vector<std::vector<int>> m_rowBuffer;
    std::vector<std::vector<int>> m_recordedRows;
    std::vector<int> m_currentValues;
    int m_runningMin = 0;
    int m_runningMax = 0;
    int m_rangeMin = 0;
    int m_rangeMax = 0;
    float m_sensorMin = 0;
    float m_sensorMax = 0;
    int m_samplesCollected = 0;
    int m_badFrames = 0;
    std::vector<float> m_positions;
    int m_fieldWidthValue;
    int m_fieldHeightValue;
    bool m_soundOn;
    QTimer* m_readTimer = nullptr;
    QTimer* m_graphicsTimer = nullptr;
    QTimer* m_reconnectTimer = nullptr;
    bool m_wantReading = false;
    std::array<QTimer*, 4> m_repeatTimers{};
    std::array<int, 4> m_repeatIntervals{kRepeatStartMs, kRepeatStartMs, kRepeatStartMs,
                                         kRepeatStartMs};
    QImage m_previewImage;

    StatusWidget* m_statusWidget = nullptr;
    QVBoxLayout* m_deviceInfoLayout = nullptr;
    QLabel* m_deviceInfoLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_powerLabel = nullptr;
    QLabel* m_batteryLabel = nullptr;
    QLayout* m_powerRow = nullptr;
    QPushButton* m_recordButton = nullptr;
    QPushButton* m_pauseButton = nullptr;
    QPushButton* m_changeRowButton = nullptr;
    QWidget* m_walkControls = nullptr;
    std::array<QPushButton*, 4> m_dimensionButtons{};
    QLabel* m_widthLabel = nullptr;
    QLabel* m_widthValueLabel = nullptr;
    QLabel* m_heightValueLabel = nullptr;
    WalkingDirectionWidget* m_walkingDirection = nullptr;
    QLabel* m_rowLabel = nullptr;
    QLabel* m_noticeLabel = nullptr;
    std::array<QPushButton*, 3> m_viewButtons{};
    PainterWidget* m_painter = nullptr;
};
