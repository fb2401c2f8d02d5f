/*
 * Shows an integer with a metre suffix between two arrow buttons and stores every change in its
 * settings key. Each button has its own single-shot timer. A press starts that timer, each timeout
 * steps and restarts it with a shorter interval, and releasing either button stops both timers and
 * resets their intervals.
 */
#include "recording/ui/DimensionStepper.h"

#include "common/NumberFormat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

DimensionStepper::DimensionStepper(QSettings* settings, const QString& key, int defaultValue,
                                   QWidget* parent)
    : QWidget(parent), m_settings(settings), m_key(key),
      m_value(settings->value(key, defaultValue).toInt()), m_valueLabel(new QLabel(this))
{
    // Mirrored in a right-to-left layout, the arrows would point at the
    // value from both sides.
    setLayoutDirection(Qt::LeftToRight);
    QFont font;
    font.setPointSize(14);
    m_valueLabel->setFont(font);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    m_valueLabel->setText(tr("%1 m").arg(NumberFormat::whole(m_value)));
    // The Button values index the button, timer and interval arrays.
    for (const Button b : {Increase, Decrease}) {
        // Between left-to-right marks the arrow is not mirrored either.
        const QChar mark(0x200E);
        m_buttons[b] = new QPushButton(
            mark + (b == Increase ? QStringLiteral(">") : QStringLiteral("<")) + mark, this);
        m_timers[b] = new QTimer(this);
        m_timers[b]->setSingleShot(true);
        connect(m_buttons[b], &QPushButton::clicked, this,
                b == Increase ? &DimensionStepper::increase : &DimensionStepper::decrease);
        // clicked arrives on release, so one press gives one step from clicked plus one step per
        // timer tick while held.
        connect(m_buttons[b], &QPushButton::pressed, this, [this, b] { startRepeat(b); });
        connect(m_buttons[b], &QPushButton::released, this, [this] {
            stopRepeat();
            emit released();
        });
        connect(m_timers[b], &QTimer::timeout, this, [this, b] { repeatStep(b); });
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_buttons[Decrease]);
    layout->addWidget(m_valueLabel, 1);
    layout->addWidget(m_buttons[Increase]);
}

void DimensionStepper::setValue(int value)
{
    m_value = value;
    m_valueLabel->setText(tr("%1 m").arg(NumberFormat::whole(m_value)));
    // Saved and signalled on every call, even when the value has not changed.
    m_settings->setValue(m_key, m_value);
    emit valueChanged(m_value);
}

void DimensionStepper::increase()
{
    setValue(m_value + 1);
}

void DimensionStepper::decrease()
{
    if (m_value > 1)
        setValue(m_value - 1);
}

void DimensionStepper::startRepeat(Button button)
{
    m_timers[button]->start(m_intervals[button]);
}

void DimensionStepper::repeatStep(Button button)
{
    if (button == Increase)
        increase();
    else
        decrease();
    int& interval = m_intervals[button];
    // Starting from 800 ms the pauses run 533, 355, 236, 157, 104, 69, 46, 30. After that, 30 is
    // not above 33, so the pause stays at 30.
    if (interval > 33)
        interval = static_cast<int>(interval / 1.5);
    m_timers[button]->start(interval);
}

void DimensionStepper::stopRepeat()
{
    for (const Button b : {Increase, Decrease}) {
        m_timers[b]->stop();
        // Resets both intervals, so the next hold of either arrow starts slow again.
        m_intervals[b] = kRepeatStartMs;
    }
}
