#pragma once

#include "datasets/DataSet.h"

#include <vector>

// The arithmetic that turns walked rows into a dataset grid: the common row
// length, resampling, placement by walking direction, levelling, and the
// level of the audio feedback. Rows are given per sensor; a recording keeps
// finished row r of sensor s at index r * numSensors + s.
namespace RowMath {

// A first row shorter than this would fix the row length below two samples.
inline constexpr int kMinFirstRowSamples = 4;
inline constexpr int kMaxSamplesPerRow = DataSet::kMaxRecordedSamplesPerRow;
inline constexpr int kToneLevels = 18;

// Row length fixed by the first row: half its samples, at most 1000.
int samplesPerRowFor(int firstRowSamples);

// Nearest-neighbour selection of length values: output k takes input
// floor((k + 0.5) * N / length). Values are carried exactly.
std::vector<int> resampleRow(const std::vector<int>& row, int length);

// Start corners: 0 top left, 1 bottom left, 2 bottom right, 3 top right.
// Rows run along y; the first walked row lies at the start corner's side.
bool walkedFromBottom(int corner, bool parallel, int row);
// Grid column of walked row (counted from 0) among rowCount rows.
int columnOf(int corner, int row, int rowCount);

// Fills ds (already sized rowCount x samplesPerRow x numSensors) so that
// every row's samples lie in walking order from its start edge: the first
// sample of the first row lands in the start corner's cell.
void fillDataSet(DataSet& ds, const std::vector<std::vector<int>>& recordedRows, int numSensors,
                 int corner, bool parallel);

// Shifts every column (walked row) so that its mean becomes the mean of the
// whole field. Works in whole numbers as the recording always did; dataMin
// and dataMax are left as they were.
void levelRows(DataSet& ds);

// Level 1..17 of a frame (numSensors values, then the status byte) within
// the receiver range split into 18 steps.
int toneLevel(const std::vector<int>& frame, int numSensors, int rangeMin, int rangeMax);

} // namespace RowMath
