#pragma once

#include <atomic>
#include <optional>

class DataSet;

// A probe's reading lags behind (or runs ahead of) the place it is stored
// for, so in a zig-zag walk each object lies shifted forward in the walking
// direction, one way in one row and the other way in the next: a herringbone.
// The stagger is how far apart in samples the rows walked one way and those
// walked the other show the same place; positive when each row shows it
// further along its own walking direction.
namespace Destagger {

// Whether grid row x was walked towards higher sample indices, by the walking
// direction and pattern the dataset keeps.
bool walkedForward(const DataSet& dataSet, int x);

// The stagger that best matches the along-row gradients of neighbouring rows
// walked in opposite directions, from −maxShift(height) to maxShift(height)
// samples with a fraction (least squares over whole samples, refined by a
// parabola). Gradients far beyond the noise saturate, so one strong object
// does not decide, nor does an object that one row sees stronger than its
// neighbour. Empty for a parallel walk (nothing to match), a walk of one
// row, rows too short, a flat field, and when cancel is set.
std::optional<double> estimate(const DataSet& dataSet, const std::atomic<bool>* cancel = nullptr);
// Largest stagger looked for in rows of that many samples.
int maxShift(int samples);

// Moves the rows walked forward back by half the stagger and the others
// forward by half, by cubic interpolation along each row, every sensor. The
// grid keeps its size; past the row ends the end values continue. A parallel
// walk is left as it is.
void apply(DataSet& dataSet, double stagger);

} // namespace Destagger
