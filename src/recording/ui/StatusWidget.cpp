/*
 * Shows the connection state as a lamp image beside a text. Each set call stores the state, resets
 * the frame counter to the state's first image and starts the blink timer at that state's
 * interval. Each timeout then steps through that state's four images. Both lost states share the
 * red images, and the not-connected state stops the timer and stays on the grey lamp.
 */
#include "recording/ui/StatusWidget.h"

#include "common/ViewFont.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QPixmap lampImage(const QString& path)
{
    // Every image is scaled to one fixed size, whatever the file's shape, so swapping frames never
    // resizes the label.
    return QPixmap(path).scaled(StatusWidget::kLampWidth, StatusWidget::kLampHeight,
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::vector<QPixmap> lampFrames(const QPixmap& first, const QString& colour)
{
    // Frame 0 is the grey lamp and frames 1 to 3 are colour1.png to colour3.png, so a cycle blinks
    // between grey and colour. The four frames match the modulo in changeFrame.
    std::vector<QPixmap> frames{first};
    for (int i = 1; i <= 3; ++i)
        frames.push_back(lampImage(QStringLiteral(":res/images/%1%2.png").arg(colour).arg(i)));
    return frames;
}

} // namespace

// The frame lists are built from m_inactivePixmap, which works because it is declared before them.
StatusWidget::StatusWidget(QWidget* parent)
    : QWidget(parent), m_inactivePixmap(lampImage(QStringLiteral(":res/images/inactive.png"))),
      m_connectingFrames(lampFrames(m_inactivePixmap, QStringLiteral("yellow"))),
      m_connectedFrames(lampFrames(m_inactivePixmap, QStringLiteral("green"))),
      m_lostFrames(lampFrames(m_inactivePixmap, QStringLiteral("red"))),
      m_imageLabel(new QLabel(this)), m_textLabel(new QLabel(this))
{
    connect(&m_timer, &QTimer::timeout, this, &StatusWidget::changeFrame);
    m_textLabel->setFont(ViewFont::font(11));
    // The longer states take two lines in a narrow column rather than being
    // cut; the room for them is kept, so the window does not jump.
    m_textLabel->setWordWrap(true);
    m_textLabel->setTextFormat(Qt::PlainText); // device names and errors, shown as they are
    // Two lines of height are reserved even for one-line states.
    m_textLabel->setMinimumHeight(2 * m_textLabel->fontMetrics().lineSpacing());
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_imageLabel);
    layout->addWidget(m_textLabel, 1);
    setNotConnected();
}

QString StatusWidget::text() const
{
    return m_textLabel->text();
}

QPixmap StatusWidget::lamp() const
{
    return m_imageLabel->pixmap(Qt::ReturnByValue);
}

void StatusWidget::show(State state, const QPixmap& lamp, const QString& text)
{
    m_state = state;
    m_frame = 0;
    m_imageLabel->setPixmap(lamp);
    m_textLabel->setText(text);
}

void StatusWidget::setNotConnected()
{
    m_timer.stop();
    show(NotConnected, m_inactivePixmap, tr("not connected"));
}

void StatusWidget::setConnecting()
{
    show(Connecting, m_connectingFrames.front(), tr("connecting..."));
    m_timer.start(kConnectingIntervalMs);
}

void StatusWidget::setConnected()
{
    show(Connected, m_connectedFrames.front(), tr("connected"));
    m_timer.start(kConnectedIntervalMs);
}

void StatusWidget::setSenderLost()
{
    show(SenderLost, m_lostFrames.front(), tr("connection to the probe lost"));
    m_timer.start(kLostIntervalMs);
}

void StatusWidget::setReceiverLost()
{
    show(ReceiverLost, m_lostFrames.front(), tr("Receiver lost, reconnecting…"));
    m_timer.start(kLostIntervalMs);
}

const std::vector<QPixmap>& StatusWidget::frames() const
{
    switch (m_state) {
    case Connecting:
        return m_connectingFrames;
    case Connected:
        return m_connectedFrames;
    default:
        return m_lostFrames;
    }
}

void StatusWidget::changeFrame()
{
    if (m_state == NotConnected)
        return;
    ++m_frame;
    // For example, frame 5 shows index 5 % 4 = 1, the state's first coloured image.
    m_imageLabel->setPixmap(frames()[size_t(m_frame % 4)]);
}
