#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QSettings;
class QTimer;

// "<" value ">" for one side of the field in whole metres, kept in a
// settings key. Holding an arrow repeats its step after kRepeatStartMs,
// each pause a third shorter than the one before, down to about 30 ms.
// Reads left to right in every language, like a number line.
class DimensionStepper : public QWidget
{
    Q_OBJECT

public:
    enum Button { Increase = 0, Decrease = 1 };
    static constexpr int kRepeatStartMs = 800;

    // The value is read from key (default when missing) and written back
    // after every step.
    DimensionStepper(QSettings* settings, const QString& key, int defaultValue,
                     QWidget* parent = nullptr);

    int value() const { return m_value; }
    QLabel* valueLabel() const { return m_valueLabel; }
    QPushButton* button(Button button) const { return m_buttons[button]; }
    int repeatInterval(Button button) const { return m_intervals[button]; }

public slots:
    void increase();
    // Not below 1.
    void decrease();
    // Starts the repeat of a button being held.
    void startRepeat(Button button);
    // One tick of a held button: its step, then a shorter pause.
    void repeatStep(Button button);
    // Stops repeating and goes back to the first pause.
    void stopRepeat();

signals:
    void valueChanged(int value);
    // One of the arrows was let go.
    void released();

private:
    void setValue(int value);

    QSettings* m_settings;
    QString m_key;
    int m_value;
    QLabel* m_valueLabel;
    std::array<QPushButton*, 2> m_buttons{};
    std::array<QTimer*, 2> m_timers{};
    std::array<int, 2> m_intervals{kRepeatStartMs, kRepeatStartMs};
};
