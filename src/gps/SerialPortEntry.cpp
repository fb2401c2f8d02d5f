#include "gps/SerialPortEntry.h"

#include <QSerialPortInfo>

#include <algorithm>

QString SerialPortEntry::label() const
{
    QString text = device;
    if (!description.isEmpty())
        text += QString::fromUtf8(" \u2013 ") + description;
    if (vendorId >= 0 && productId >= 0)
        text += QStringLiteral(" (USB %1:%2)")
                    .arg(vendorId, 4, 16, QLatin1Char('0'))
                    .arg(productId, 4, 16, QLatin1Char('0'));
    return text;
}

std::vector<SerialPortEntry> SerialPortEntry::available()
{
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry entry;
        entry.device = info.systemLocation();
        entry.description = info.description();
        if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
            entry.vendorId = info.vendorIdentifier();
            entry.productId = info.productIdentifier();
        }
        ports.push_back(entry);
    }
    std::sort(ports.begin(), ports.end(), [](const SerialPortEntry& a, const SerialPortEntry& b) {
        return a.device < b.device;
    });
    return ports;
}
