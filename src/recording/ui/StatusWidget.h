#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;

// Connection lamp with its text: grey when not connected, blinking yellow
// while connecting, blinking green when connected, and blinking red while the
// probe does not answer or the receiver is gone and being looked for.
class StatusWidget : public QWidget
{
    Q_OBJECT

public:
    enum State {
        NotConnected = 0,
        Connecting = 1,
        Connected = 2,
        SenderLost = 3,
        ReceiverLost = 4
    };

    static constexpr int kConnectingIntervalMs = 400;
    static constexpr int kConnectedIntervalMs = 600;
    static constexpr int kLostIntervalMs = 300;
    static constexpr int kLampWidth = 65;
    static constexpr int kLampHeight = 17;

    explicit StatusWidget(QWidget* parent = nullptr);

    void setNotConnected();
    void setConnecting();
    void setConnected();
    // The receiver answers but its link to the probe is down.
    void setSenderLost();
    // The receiver itself is gone; the window tries to reopen it.
    void setReceiverLost();

    int state() const { return m_state; }
    int frame() const { return m_frame; }
    QString text() const;
    // The lamp image shown now.
    QPixmap lamp() const;
    const QTimer& timer() const { return m_timer; }

public slots:
    void changeFrame();

private:
    void show(State state, const QPixmap& lamp, const QString& text);
    const std::vector<QPixmap>& frames() const;

    QTimer m_timer;
    QPixmap m_inactivePixmap;
    std::vector<QPixmap> m_connectingFrames;
    std::vector<QPixmap> m_connectedFrames;
    std::vector<QPixmap> m_lostFrames;
    int m_state = NotConnected;
    int m_frame = 0;
    QLabel* m_imageLabel;
    QLabel* m_textLabel;
};
