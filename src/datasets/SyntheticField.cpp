#include "datasets/SyntheticField.h"

#include <algorithm>
#include <cmath>

SyntheticField::SyntheticField(double widthMetres, double lengthMetres, unsigned seed)
    : m_width(widthMetres), m_length(lengthMetres), m_random(seed)
{
    // Positions are fractions of the field so that any field size shows them.
    m_objects = {
        {0.25 * m_width, 0.30 * m_length, 0.6, 900},
        {0.70 * m_width, 0.55 * m_length, 1.0, 1400},
        {0.45 * m_width, 0.80 * m_length, 0.4, -500},
        {0.85 * m_width, 0.15 * m_length, 0.8, 700},
    };
}

double SyntheticField::value(double x, double y, int sensor, int nSensors) const
{
    const double offset = (sensor - 0.5 * (nSensors - 1)) * kSensorSpacing;
    const double px = x + offset;
    // A gentle trend across the field, as a drifting magnetic background gives.
    double v = kBaseLevel + 120.0 * px / std::max(1.0, m_width) + 60.0 * y / std::max(1.0, m_length);
    for (const BuriedObject& o : m_objects) {
        // Vertical component of a dipole: positive above it, a negative ring
        // around, shifted a little along the rows like an inclined field.
        const double dx = px - o.x;
        const double dy = y - o.y - 0.3 * o.depth;
        const double rho2 = dx * dx + dy * dy;
        const double z = o.depth;
        const double r5 = std::pow(rho2 + z * z, 2.5);
        v += o.strength * z * z * z * (2 * z * z - rho2) / (2 * r5);
    }
    return v;
}

int SyntheticField::measure(double x, double y, int sensor, int nSensors)
{
    const double v = value(x, y, sensor, nSensors) + m_noise(m_random);
    return int(std::clamp(v, double(kSensorMin + 1), double(kSensorMax)));
}

DataSet SyntheticField::makeDataSet(const QString& name, int rows, int samplesPerRow,
                                    int nSensors)
{
    DataSet ds(name, QTime(10, 30), QDate(2026, 6, 1), rows, samplesPerRow, kSensorMin,
               kSensorMax, nSensors, 0, 0);
    ds.fieldWidth = m_width;
    ds.fieldLength = m_length;
    ds.walkingDirection = 0;
    ds.parallel = false;
    for (int x = 0; x < rows; ++x) {
        const double across = (x + 0.5) * m_width / rows;
        for (int y = 0; y < samplesPerRow; ++y) {
            const double along = (y + 0.5) * m_length / samplesPerRow;
            for (int s = 0; s < nSensors; ++s)
                ds.storeValue(s, x, y, float(measure(across, along, s, nSensors)));
        }
    }
    return ds;
}
