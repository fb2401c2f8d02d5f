/*
 * Builds the program's driver from the settings: a serial driver for the USB receivers and the
 * user's named device files, kept off the GPS device, followed by the demo driver when
 * demo/receiver is set. Real receivers therefore take the lower indices in the combined list.
 */
#include "recording/link/ReceiverDriver.h"

#include "common/Settings.h"
#include "recording/link/CombinedDriver.h"
#include "recording/link/DemoDriver.h"
#include "recording/link/LinuxSerialDriver.h"

#include <vector>

std::unique_ptr<ReceiverDriver> ReceiverDriver::createDefault(std::shared_ptr<Clock> clock)
{
    std::vector<std::unique_ptr<ReceiverDriver>> backends;
    const auto settings = Settings::open();
    // The GPS receiver may be a USB serial converter too: the scan leaves it be.
    QStringList avoided;
    const QString gps = Settings::gpsDevice(*settings);
    if (!gps.isEmpty())
        avoided << gps;
    backends.push_back(
        std::make_unique<LinuxSerialDriver>(QStringLiteral("/sys"), QStringLiteral("/dev"),
                                            Settings::receiverDevices(*settings), avoided));
    // A missing setting counts as off; only then does the clock go to the demo driver.
    if (settings->value("demo/receiver", false).toBool())
        backends.push_back(
            std::make_unique<DemoDriver>(std::move(clock), DemoOptions::fromSettings()));
    return std::make_unique<CombinedDriver>(std::move(backends));
}
