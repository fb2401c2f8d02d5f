#pragma once

#include "datasets/DataSet.h"

#include <random>
#include <vector>

// A synthetic field for trying the program without hardware: a few buried
// objects (dipole-like anomalies) over a gentle trend, in receiver units.
// The sample dataset and the demo receiver both walk this field.
class SyntheticField
{
public:
    struct BuriedObject
    {
        double x;        // metres across the field
        double y;        // metres along the rows
        double depth;    // metres
        double strength; // receiver units at depth 1 m
    };

    static constexpr int kSensorMin = 0;
    static constexpr int kSensorMax = 4000;
    static constexpr double kBaseLevel = 2000;
    // Distance between neighbouring sensors across the probe, in metres.
    static constexpr double kSensorSpacing = 0.25;

    explicit SyntheticField(double widthMetres = 10, double lengthMetres = 20,
                            unsigned seed = 7);

    double widthMetres() const { return m_width; }
    double lengthMetres() const { return m_length; }
    const std::vector<BuriedObject>& objects() const { return m_objects; }

    // Noise-free value of one sensor when the probe's centre is at (x, y).
    double value(double x, double y, int sensor, int nSensors) const;
    // The same with measurement noise, clamped to the receiver's range.
    int measure(double x, double y, int sensor, int nSensors);

    // A dataset of rows × samplesPerRow cells as if the field was walked in
    // zig-zag from corner 0: column x is row x, y runs along it.
    DataSet makeDataSet(const QString& name, int rows, int samplesPerRow, int nSensors);

private:
    double m_width;
    double m_length;
    std::vector<BuriedObject> m_objects;
    std::mt19937 m_random;
    std::normal_distribution<double> m_noise{0.0, 6.0};
};
