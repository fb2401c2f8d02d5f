/*
 * Collects the serial ports that QSerialPortInfo reports, builds their display labels and sorts
 * them by device file, counting a trailing number by its value.
 */
#include "gps/SerialPortEntry.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <utility>

QString SerialPortEntry::label() const
{
    QString text = device;
    if (!description.isEmpty())
        text += QString::fromUtf8(" \u2013 ") + description;
    // Both ids are needed; they are written as four hex digits each, e.g. 4660 and 26 give " (USB
    // 1234:001a)".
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
    sortByDevice(ports);
    return ports;
}

void SerialPortEntry::sortByDevice(std::vector<SerialPortEntry>& ports)
{
    // Device files end in their number: order by the name before it, then by
    // its value.
    const auto split = [](const QString& device) {
        int digits = device.size();
        while (digits > 0 && device.at(digits - 1).isDigit())
            --digits;
        // "ttyUSB10" gives ("ttyUSB", 10); a name without trailing digits gets 0. Pairs compare by
        // name first, then number, and the stable sort keeps equal keys such as ttyS01 and ttyS1
        // in their listed order.
        return std::make_pair(device.left(digits), device.mid(digits).toULongLong());
    };
    std::stable_sort(ports.begin(), ports.end(),
                     [&split](const SerialPortEntry& a, const SerialPortEntry& b) {
                         return split(a.device) < split(b.device);
                     });
}
