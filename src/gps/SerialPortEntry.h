#pragma once

#include <QString>

#include <vector>

// A serial port present on this computer, as the options offer it for the
// GPS receiver.
struct SerialPortEntry
{
    QString device;      // device file, e.g. /dev/ttyACM0
    QString description; // as the device names itself; may be empty
    int vendorId = -1;   // USB ids; -1 when the port is not a USB device
    int productId = -1;

    // "device – description (USB vvvv:pppp)", leaving out what is unknown.
    QString label() const;

    // The ports present, ordered by device file.
    static std::vector<SerialPortEntry> available();
    // Orders by device file with numbers counted, so ttyUSB2 comes before ttyUSB10.
    static void sortByDevice(std::vector<SerialPortEntry>& ports);
};
