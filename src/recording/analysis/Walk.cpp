/*
 * Turns a collected Walk into a DataSet. The rows go through RowMath placement and levelling, and
 * rows lost with the link are first replaced by flat rows at each sensor's mean.
 */
#include "recording/analysis/Walk.h"

#include "recording/analysis/RowMath.h"

int Walk::rowCount() const
{
    return numSensors > 0 ? static_cast<int>(rows.size()) / numSensors : 0;
}

void Walk::fill(DataSet& ds) const
{
    ds.walkingDirection = corner;
    ds.parallel = parallel;
    // The rows are copied only when some of them are unknown.
    if (unknownRows.empty()) {
        RowMath::fillDataSet(ds, rows, numSensors, corner, parallel);
    } else {
        RowMath::fillDataSet(ds, withUnknownRowsFilled(), numSensors, corner, parallel);
    }
    RowMath::levelRows(ds);
    ds.fieldWidth = fieldWidth;
    ds.fieldLength = fieldLength;
    ds.setPositions(positions);
}

std::vector<std::vector<int>> Walk::withUnknownRowsFilled() const
{
    std::vector<std::vector<int>> filled = rows;
    const int count = rowCount();
    std::vector<bool> unknown(size_t(count), false);
    for (int r : unknownRows)
        if (r >= 0 && r < count)
            unknown[size_t(r)] = true;
    for (int s = 0; s < numSensors; ++s) {
        double sum = 0;
        qint64 n = 0;
        for (int r = 0; r < count; ++r)
            if (!unknown[size_t(r)])
                for (int v : rows[size_t(r * numSensors + s)]) {
                    sum += v;
                    ++n;
                }
        // Mean of every known sample of the sensor, truncated: 10, 11, 12 and 14 give 11. With no
        // known samples the level is 0. Indices outside the row count are ignored.
        const int level = n > 0 ? int(sum / double(n)) : 0;
        for (int r = 0; r < count; ++r)
            if (unknown[size_t(r)])
                filled[size_t(r * numSensors + s)].assign(size_t(samplesPerRow), level);
    }
    return filled;
}

DataSet Walk::toDataSet(int id) const
{
    DataSet ds(name, time, date, rowCount(), samplesPerRow, sensorMin, sensorMax, numSensors,
               probeType, id);
    fill(ds);
    return ds;
}
