#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// The receiver's device information beside the status lamp: the probe's
// name and its battery as a symbol, shown once a link is connected.
class DeviceInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceInfoWidget(QWidget* parent = nullptr);

    // Battery symbol for a battery level in percent.
    static QString batteryImage(int level);

    // Shows the probe with its battery level in percent.
    void showDevice(int batteryLevel);

    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* batteryLabel() const { return m_batteryLabel; }

private:
    QLabel* m_titleLabel;
    QLabel* m_powerLabel;
    QLabel* m_batteryLabel;
};
