/*
 * Holds the arithmetic shared by the live preview, the final dataset and the audio feedback: the
 * row length, resampling, where walked rows go in the grid, column levelling and the tone level.
 */
#include "recording/analysis/RowMath.h"

#include "datasets/DataSet.h"

#include <algorithm>

namespace RowMath {

// Half the first row, truncated: 11 samples give 5. The result is then capped at
// kMaxSamplesPerRow.
int samplesPerRowFor(int firstRowSamples)
{
    return std::min(static_cast<int>(firstRowSamples * 0.5), kMaxSamplesPerRow);
}

std::vector<int> resampleRow(const std::vector<int>& row, int length)
{
    std::vector<int> out;
    if (row.empty() || length <= 0)
        return out;
    out.reserve(static_cast<size_t>(length));
    const double n = static_cast<double>(row.size());
    for (int k = 0; k < length; ++k) {
        // Maps the centre of output cell k into the input: 10 values shrunk to 4 pick indices 1,
        // 3, 6 and 8. The min keeps rounding from running past the end.
        const auto i = static_cast<size_t>((k + 0.5) * n / length);
        out.push_back(row[std::min(i, row.size() - 1)]);
    }
    return out;
}

bool walkedFromBottom(int corner, bool parallel, int row)
{
    // Corners 1 and 2 start at the bottom, and a zig-zag walk turns on every odd row. So with
    // corner 1 and a zig-zag walk, row 1 runs from the top.
    const bool startsAtBottom = corner == 1 || corner == 2;
    const bool turned = !parallel && row % 2 == 1;
    return startsAtBottom != turned;
}

int columnOf(int corner, int row, int rowCount)
{
    return corner <= 1 ? row : rowCount - 1 - row;
}

void fillDataSet(DataSet& ds, const std::vector<std::vector<int>>& recordedRows, int numSensors,
                 int corner, bool parallel)
{
    if (numSensors <= 0)
        return;
    const int rows = static_cast<int>(recordedRows.size()) / numSensors;
    for (int r = 0; r < rows; ++r) {
        const int x = columnOf(corner, r, rows);
        const bool reversed = walkedFromBottom(corner, parallel, r);
        // Sensors beyond the dataset's count and samples beyond its height are dropped. A reversed
        // row is mirrored within its own length n, not the grid height.
        for (int s = 0; s < numSensors && s < ds.nSensors; ++s) {
            const std::vector<int>& row = recordedRows[static_cast<size_t>(r * numSensors + s)];
            const int n = std::min(static_cast<int>(row.size()), ds.height);
            for (int i = 0; i < n; ++i) {
                const int y = reversed ? n - 1 - i : i;
                ds.storeValue(s, x, y, static_cast<float>(row[static_cast<size_t>(i)]));
            }
        }
    }
}

void levelRows(DataSet& ds)
{
    if (!ds.hasValues())
        return;
    // Both means are truncated to whole numbers before the shift: a field mean of 100.7 and a
    // column mean of 95.3 shift the column by 100 - 95 = 5.
    const int meanAll = static_cast<int>(ds.getMeanOfAllSensors());
    for (int x = 0; x < ds.width; ++x) {
        float rowSum = 0;
        for (int y = 0; y < ds.height; ++y)
            for (int s = 0; s < ds.nSensors; ++s)
                rowSum +=
                    ds.data[static_cast<size_t>(s)][static_cast<size_t>(x)][static_cast<size_t>(y)];
        const int rowMean = static_cast<int>(rowSum / (ds.nSensors * ds.height));
        const auto shift = static_cast<float>(meanAll - rowMean);
        for (int s = 0; s < ds.nSensors; ++s)
            for (float& v : ds.data[static_cast<size_t>(s)][static_cast<size_t>(x)])
                v += shift;
    }
}

int toneLevel(const std::vector<int>& frame, int numSensors, int rangeMin, int rangeMax)
{
    const int top = kToneLevels - 1;
    if (numSensors <= 0 || frame.size() < static_cast<size_t>(numSensors))
        return top;
    unsigned sum = 0;
    for (int s = 0; s < numSensors; ++s)
        sum += static_cast<unsigned>(frame[static_cast<size_t>(s)]);
    // The level is the number of whole steps in the mean, plus one, capped at 17. A range of
    // 0..360 gives a step of 20, and a mean of 50 gives 50 / 20 + 1 = 3. A frame shorter than
    // numSensors gives the top level.
    const unsigned mean = sum / static_cast<unsigned>(numSensors);
    const int step = (rangeMax - rangeMin) / kToneLevels;
    // A range narrower than 18 leaves every threshold at 0.
    if (step <= 0)
        return top;
    return static_cast<int>(
        std::min<unsigned>(static_cast<unsigned>(top), mean / static_cast<unsigned>(step) + 1));
}

} // namespace RowMath
