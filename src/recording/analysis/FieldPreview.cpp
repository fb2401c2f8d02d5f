/*
 * Draws the live preview of a recording as a small image with one column per walked row. Finished
 * rows come from recordedRows and the row being walked from rowBuffer. Each pixel is the mean of
 * all sensors, coloured by colormapRgb over rangeMin..rangeMax. RowMath::walkedFromBottom flips
 * each column, and the start corner decides whether columns run left to right or right to left.
 * The image is then stretched to the display, with black lines between the columns.
 */
#include "recording/analysis/FieldPreview.h"

#include "recording/analysis/RowMath.h"
#include "terrain/mesh/Colormap.h"

#include <QPainter>

#include <algorithm>

namespace {

// Integer mean of sample i over the numSensors rows that start at first, truncated toward zero: 3,
// 4 and 4 give 11 / 3 = 3. Every row read must be longer than i.
int meanOf(const std::vector<std::vector<int>>& rows, size_t first, int numSensors, size_t i)
{
    int sum = 0;
    for (int s = 0; s < numSensors; ++s)
        sum += rows[first + static_cast<size_t>(s)][i];
    return sum / numSensors;
}

} // namespace

QImage buildFieldPreview(const FieldPreviewInput& in)
{
    if (!in.rowBuffer || !in.recordedRows || in.numSensors <= 0 ||
        static_cast<int>(in.rowBuffer->size()) < in.numSensors || (*in.rowBuffer)[0].size() < 2)
        return {};
    // The preview is the display height divided by 1.3: a display 390 high gives 300.
    const int previewHeight = static_cast<int>(in.display.height() / 1.3);
    // The row length is not fixed while the first row is walked, so columns take the preview
    // height.
    const int columnHeight = in.samplesPerRow > 0
                                 ? std::min(in.samplesPerRow, RowMath::kMaxSamplesPerRow)
                                 : previewHeight;
    if (previewHeight <= 0 || columnHeight <= 0)
        return {};
    const int rows = static_cast<int>(in.recordedRows->size()) / in.numSensors;
    // One column per finished row, plus one for the row being walked.
    const int columns = rows + 1;
    const bool fromLeft = in.corner <= 1;
    auto colour = [&](int value) {
        return colormapRgb(static_cast<float>(value), static_cast<float>(in.rangeMin),
                           static_cast<float>(in.rangeMax), in.colormapType);
    };

    QImage image(columns, columnHeight, QImage::Format_RGB32);
    image.fill(Qt::black);

    // The row being walked: every sample while the first row sets the scale,
    // every second one afterwards.
    const std::vector<std::vector<int>>& current = *in.rowBuffer;
    size_t samples = current[0].size();
    for (int s = 1; s < in.numSensors; ++s)
        samples = std::min(samples, current[static_cast<size_t>(s)].size());
    const size_t step = rows == 0 ? 1 : 2;
    const size_t pixels = rows == 0 ? samples : samples / 2;
    std::vector<int> column;
    column.reserve(pixels);
    for (size_t p = 0; p < pixels; ++p)
        column.push_back(static_cast<int>(colour(meanOf(current, 0, in.numSensors, p * step))));
    // A column longer than the image is shrunk by nearest-neighbour picks. A shorter one is left
    // as it is, so black stays below it, or above it when flipped.
    if (static_cast<int>(column.size()) >= columnHeight)
        column = RowMath::resampleRow(column, columnHeight);
    const bool flipCurrent = RowMath::walkedFromBottom(in.corner, in.parallel, rows);
    // The current row is the newest column: rightmost when rows go left to right from a left
    // corner, leftmost otherwise.
    const int currentX = fromLeft ? columns - 1 : 0;
    for (size_t p = 0; p < column.size(); ++p) {
        const int y = flipCurrent ? columnHeight - 1 - static_cast<int>(p) : static_cast<int>(p);
        image.setPixel(currentX, y, static_cast<QRgb>(column[p]));
    }

    for (int r = 0; r < rows; ++r) {
        // When mirrored, finished row r sits at rows - r, so column 0 stays free for the current
        // row.
        const int x = fromLeft ? r : rows - r;
        const bool reversed = RowMath::walkedFromBottom(in.corner, in.parallel, r);
        const size_t first = static_cast<size_t>(r) * static_cast<size_t>(in.numSensors);
        const int n = std::min(columnHeight, static_cast<int>((*in.recordedRows)[first].size()));
        for (int i = 0; i < n; ++i) {
            const int y = reversed ? n - 1 - i : i;
            image.setPixel(
                x, y,
                colour(meanOf(*in.recordedRows, first, in.numSensors, static_cast<size_t>(i))));
        }
    }

    // Columns are 64 pixels wide unless that overflows the display width less a margin: width 300
    // with 5 columns gives 290 / 5 = 58.
    int cell = 64;
    if (in.display.width() - 9 <= 64 * columns)
        cell = std::max(1, (in.display.width() - 10) / columns);
    QImage scaled =
        image.scaled(cell * columns, previewHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter painter(&scaled);
    painter.setPen(Qt::black);
    // A black line every cell pixels marks each column border.
    for (int x = 0; x < scaled.width(); x += cell)
        painter.drawLine(x, 0, x, scaled.height() - 1);
    return scaled;
}
