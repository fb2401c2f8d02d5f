#pragma once

#include <vector>

class DataSet;

// One place where the ground differs from its surroundings.
struct Anomaly
{
    int rank = 0;        // 1 = strongest
    double strength = 0; // dataset units above (positive) or below the ground's level
    double across = 0;   // metres across the rows from the edge of grid column 0
    double along = 0;    // metres along the rows from the edge of grid row 0
    int x = 0;           // grid cell under the centre
    int y = 0;
    double radius = 0; // metres, of the area above half its strength
};

// Finds anomalies in a dataset: the level of every row and a plane through
// the field (the trend) are taken away, the rest is smoothed a little, and
// every local extreme that stands out from the robust noise level (the median
// absolute deviation) by more than the threshold becomes an anomaly. The weak
// ring of opposite sign around a strong object is not counted again.
class AnomalyDetector
{
public:
    static constexpr int kAllSensors = -1;

    // A sensor index outside 0 .. nSensors - 1 uses the mean of all sensors.
    void setSensor(int sensor) { m_sensor = sensor; }
    // Multiple of the noise level an extreme must exceed. Larger fields use
    // more: the level that noise alone passes in one field of their size out
    // of ten (about 4.2 for 12 x 30 m, 5 for 100 x 100 m).
    void setThreshold(double multiple) { m_threshold = multiple; }
    // Standard deviation in metres of the smoothing before the search.
    void setSmoothing(double metres) { m_smoothing = metres; }

    // Strongest first, ranks 1, 2, … in that order.
    std::vector<Anomaly> detect(const DataSet& dataSet);
    // Noise level (standard deviation, dataset units) of the last detect().
    double noiseLevel() const { return m_noise; }

private:
    int m_sensor = kAllSensors;
    double m_threshold = 4;
    double m_smoothing = 0.25;
    double m_noise = 0;
};
