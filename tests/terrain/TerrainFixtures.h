#pragma once

#include "datasets/DataSet.h"

#include <functional>

// A dataset of width columns by height rows whose values come from a function
// of (sensor, column, row), receiver range 0 to 1000.
inline DataSet makeDataSet(int width, int height, int nSensors,
                           const std::function<float(int, int, int)>& value)
{
    DataSet d("test", QTime(12, 0), QDate(2026, 1, 1), width, height, 0, 1000, nSensors, 0, 1);
    for (int s = 0; s < nSensors; ++s)
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                d.storeValue(s, x, y, value(s, x, y));
    return d;
}

inline DataSet makeFlatDataSet(int width, int height, float level)
{
    return makeDataSet(width, height, 1, [level](int, int, int) { return level; });
}
