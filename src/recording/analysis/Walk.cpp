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
    RowMath::fillDataSet(ds, rows, numSensors, corner, parallel);
    RowMath::levelRows(ds);
    ds.fieldWidth = fieldWidth;
    ds.fieldLength = fieldLength;
    ds.setPositions(positions);
}

DataSet Walk::toDataSet(int id) const
{
    DataSet ds(name, time, date, rowCount(), samplesPerRow, sensorMin, sensorMax, numSensors,
               probeType, id);
    fill(ds);
    return ds;
}
