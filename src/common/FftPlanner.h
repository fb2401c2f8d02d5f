#pragma once

#include <mutex>

// FFTW's planner keeps state shared by the whole process: making or
// destroying a plan on two threads at once corrupts it. Whoever does either
// holds this lock; running a plan needs none.
namespace FftPlanner {

std::unique_lock<std::mutex> lock();

} // namespace FftPlanner
