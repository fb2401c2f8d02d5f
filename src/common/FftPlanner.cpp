/*
 * Hands out a lock on one mutex shared by the whole process, created on first use.
 */
#include "common/FftPlanner.h"

namespace FftPlanner {

std::unique_lock<std::mutex> lock()
{
    static std::mutex planner;
    return std::unique_lock<std::mutex>(planner);
}

} // namespace FftPlanner
