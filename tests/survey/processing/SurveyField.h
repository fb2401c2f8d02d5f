#pragma once

#include "datasets/DataSet.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

// A small walked field with what processing is for: noise, rows at
// alternating levels (stripes), a tilted plane, a buried object (a smooth
// bump over several rows and samples) and isolated spikes, one of them two
// samples long. Rows are 0.5 m apart and samples 0.5 m apart.
struct SurveyField
{
    static constexpr int kRows = 24;
    static constexpr int kSamples = 60;
    static constexpr int kSensors = 2;
    static constexpr double kBase = 2000;
    static constexpr double kNoise = 3;
    // Object centre (row, sample) and its spread in rows and samples.
    static constexpr double kObjectRow = 12;
    static constexpr double kObjectSample = 30;

    double stripe = 40;
    double amplitude = 150;
    double spike = 800;
    double slopeAcross = 3; // per row
    double slopeAlong = 1;  // per sample
    double objectRows = 2;
    double objectSamples = 4;

    // Cells of the spikes; the last two are one spike of two samples.
    static std::vector<QPoint> spikes()
    {
        return {{3, 10}, {7, 45}, {18, 8}, {20, 50}, {5, 25}, {5, 26}};
    }

    double ground(int row, int sample) const
    {
        return kBase + (row % 2 == 0 ? stripe : -stripe) + slopeAcross * row + slopeAlong * sample;
    }

    double object(int row, int sample) const
    {
        const double u = (row - kObjectRow) / objectRows;
        const double v = (sample - kObjectSample) / objectSamples;
        return amplitude * std::exp(-0.5 * (u * u + v * v));
    }

    DataSet make() const
    {
        DataSet d("Hang West", QTime(9, 30), QDate(2026, 4, 1), kRows, kSamples, 0, 4000, kSensors,
                  0, 3);
        std::mt19937 random(11);
        std::normal_distribution<double> noise(0, kNoise);
        const std::vector<QPoint> cells = spikes();
        for (int s = 0; s < kSensors; ++s) {
            for (int x = 0; x < kRows; ++x) {
                for (int y = 0; y < kSamples; ++y) {
                    double v = ground(x, y) + object(x, y) + noise(random);
                    if (std::find(cells.begin(), cells.end(), QPoint(x, y)) != cells.end())
                        v += (x % 2 == 0 ? spike : -spike);
                    d.storeValue(s, x, y, float(v));
                }
            }
        }
        d.fieldWidth = 12;
        d.fieldLength = 30;
        d.parallel = false;
        d.walkingDirection = 2;
        d.setPositions({47.5f, 9.75f, 47.5001f, 9.7501f, 47.5002f, 9.7502f});
        d.scalePos = 310;
        d.boundaryPos = 900;
        d.transluencyPos = 40;
        d.occlude = true;
        d.xRot = 30;
        d.zRot = -15;
        d.zTrans = -7;
        d.currentSensor = 1;
        return d;
    }
};
