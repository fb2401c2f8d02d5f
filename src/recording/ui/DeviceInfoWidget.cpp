/*
 * Lays out a heading, an empty title and a hidden power row. showDevice fills in the probe name
 * and a battery symbol that batteryImage picks from five resource images.
 */
#include "recording/ui/DeviceInfoWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DeviceInfoWidget::DeviceInfoWidget(QWidget* parent)
    : QWidget(parent), m_titleLabel(new QLabel(this)),
      m_powerLabel(new QLabel(tr("Power: "), this)), m_batteryLabel(new QLabel(this))
{
    auto* heading = new QLabel(tr("Device Info: "), this);
    QFont bold;
    bold.setPointSize(10);
    bold.setWeight(75);
    heading->setFont(bold);
    QFont titleFont;
    titleFont.setPointSize(11);
    titleFont.setWeight(50);
    m_titleLabel->setFont(titleFont);
    // Hidden until showDevice, so "Power:" never shows without a battery symbol.
    m_powerLabel->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(m_titleLabel);
    auto* powerRow = new QHBoxLayout;
    powerRow->addWidget(m_powerLabel);
    powerRow->addWidget(m_batteryLabel);
    powerRow->addStretch(1);
    layout->addLayout(powerRow);
    layout->setAlignment(Qt::AlignLeft);
}

QString DeviceInfoWidget::batteryImage(int level)
{
    // Thresholds are exclusive: 85 and up shows full, 50 to 84 three quarters, 20 to 49 half and
    // 10 to 19 a quarter. Anything lower, including 0 and negatives, shows the near-empty symbol.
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

void DeviceInfoWidget::showDevice(int batteryLevel)
{
    m_titleLabel->setText(QStringLiteral("Bramelin Ground Probe"));
    m_batteryLabel->setPixmap(QPixmap(batteryImage(batteryLevel)));
    m_powerLabel->show();
}
