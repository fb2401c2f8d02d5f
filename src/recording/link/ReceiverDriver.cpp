#include "recording/link/ReceiverDriver.h"

#include "common/Settings.h"
#include "recording/link/CombinedDriver.h"
#include "recording/link/DemoDriver.h"
#include "recording/link/LinuxSerialDriver.h"

#include <vector>

std::unique_ptr<ReceiverDriver> ReceiverDriver::createDefault(std::shared_ptr<Clock> clock)
{
    std::vector<std::unique_ptr<ReceiverDriver>> backends;
    backends.push_back(std::make_unique<LinuxSerialDriver>());
    if (Settings::open()->value("demo/receiver", false).toBool())
        backends.push_back(
            std::make_unique<DemoDriver>(std::move(clock), DemoOptions::fromSettings()));
    return std::make_unique<CombinedDriver>(std::move(backends));
}
