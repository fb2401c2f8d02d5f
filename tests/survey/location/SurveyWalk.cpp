/*
 * Simulates a field walked row by row and its recording. Places in the walk frame become
 * east/north metres and geographic points, and readings are made up from a base level, a linear
 * trend and Gaussian objects. RowMath's own code places the rows into a DataSet grid. placement()
 * feeds that code numbered samples instead of readings, so cellPlace and fieldPlace can find which
 * walked sample each cell holds. record() draws all its randomness from one generator seeded with
 * seed, so equal settings give an equal dataset.
 */
#include "SurveyWalk.h"

#include "recording/analysis/RowMath.h"
#include "survey/location/LocalTangentPlane.h"

#include <cmath>
#include <random>

QPointF SurveyWalk::eastNorth(double lateral, double forward) const
{
    // Heading runs clockwise from north. With heading 90, ahead is east (1, 0) and right is south
    // (0, -1); side -1 mirrors the rows to the left.
    const double h = heading * M_PI / 180;
    const QPointF ahead(std::sin(h), std::cos(h));
    const QPointF right(std::cos(h), -std::sin(h));
    return ahead * forward + right * (side * lateral);
}

GeoPoint SurveyWalk::geo(double lateral, double forward) const
{
    return LocalTangentPlane(start).toGeo(eastNorth(lateral, forward));
}

QPointF SurveyWalk::walkPlace(int row, int sample) const
{
    // Sample centres: with 6 m, 12 rows, 20 m and 100 samples, row 0 lies at 0.25 m across and
    // sample 0 at 0.1 m along.
    const double lateral = (row + 0.5) * width / rows;
    const double t = (sample + 0.5) * length / samples;
    // Without parallel the walk zigzags: odd rows are walked back, so sample 0 of row 1 lies at
    // 19.9 m.
    const bool back = !parallel && row % 2 == 1;
    return {lateral, back ? length - t : t};
}

double SurveyWalk::valueAt(double lateral, double forward) const
{
    double v = base + trend * (lateral + forward);
    for (const Object& o : objects) {
        const double d2 = (lateral - o.lateral) * (lateral - o.lateral) +
                          (forward - o.forward) * (forward - o.forward);
        // An object adds its full amplitude at its centre and about 0.61 of it one sigma away.
        v += o.amplitude * std::exp(-0.5 * d2 / (o.sigma * o.sigma));
    }
    return v;
}

std::vector<std::pair<int, int>> SurveyWalk::placement() const
{
    // Record the walk index of every sample and let the recording place it.
    std::vector<std::vector<int>> recorded;
    for (int r = 0; r < rows; ++r) {
        std::vector<int> row;
        for (int i = 0; i < samples; ++i)
            row.push_back(r * samples + i + 1);
        recorded.push_back(row);
    }
    DataSet ids("ids", {}, {}, rows, samples, 0, 1, 1, 0, 0);
    RowMath::fillDataSet(ids, recorded, 1, corner, parallel);
    std::vector<std::pair<int, int>> walked(size_t(rows * samples));
    for (int x = 0; x < rows; ++x)
        for (int y = 0; y < samples; ++y) {
            const int id = int(ids.getValue(x, y, 0)) - 1;
            walked[size_t(x * samples + y)] = {id / samples, id % samples};
        }
    return walked;
}

QPointF SurveyWalk::cellPlace(int x, int y) const
{
    const auto [row, sample] = placement()[size_t(x * samples + y)];
    return walkPlace(row, sample);
}

QPointF SurveyWalk::fieldPlace(double lateral, double forward) const
{
    // The grid frame is the walk frame turned over or not: find out from
    // two cells how the walk frame's axes lie in it.
    const std::vector<std::pair<int, int>> walked = placement();
    const auto at = [&](int x, int y) {
        const auto [r, i] = walked[size_t(x * samples + y)];
        return walkPlace(r, i);
    };
    const QPointF origin = at(0, 0);
    // Compares the far cells of each grid axis with cell (0, 0) to see whether that axis runs
    // against the walk frame.
    const bool lateralFlipped = at(rows - 1, 0).x() < origin.x();
    const bool forwardFlipped = at(0, samples - 1).y() < origin.y();
    // E.g. on a 6 m wide field, lateral 1 becomes 5 when flipped.
    const double across = lateralFlipped ? width - lateral : lateral;
    const double along = forwardFlipped ? length - forward : forward;
    return {across, along};
}

DataSet SurveyWalk::record() const
{
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0, 1);
    std::vector<std::vector<int>> recorded;
    for (int r = 0; r < rows; ++r) {
        // One level offset per walked row, shared by all of its sensors; noise is drawn afresh for
        // each sample.
        const double offset = rowOffsets * normal(random);
        for (int s = 0; s < sensors; ++s) {
            std::vector<int> row;
            for (int i = 0; i < samples; ++i) {
                QPointF p = walkPlace(r, i);
                // Measured that far back along the row it is walked in.
                const bool back = !parallel && r % 2 == 1;
                // Shifted lag samples back against the walking direction: lag 1 on 20 m with 100
                // samples is 0.2 m, towards 0 on outgoing rows and towards length on returning
                // ones.
                p.ry() += (back ? 1 : -1) * lag * length / samples;
                row.push_back(
                    int(std::lround(valueAt(p.x(), p.y()) + offset + noise * normal(random))));
            }
            recorded.push_back(row);
        }
    }
    DataSet ds("walk", QTime(10, 0), QDate(2026, 6, 1), rows, samples, 0, 4000, sensors, 0, 0);
    RowMath::fillDataSet(ds, recorded, sensors, corner, parallel);
    RowMath::levelRows(ds);
    ds.walkingDirection = corner;
    ds.parallel = parallel;
    ds.fieldWidth = width;
    ds.fieldLength = length;

    std::vector<float> positions;
    // The default count gives the start of the first row plus the end of each row.
    const int count = positionCount < 0 ? rows + 1 : positionCount;
    for (int k = 0; k < count; ++k) {
        QPointF p = k == 0 ? walkPlace(0, 0) : walkPlace(k - 1, samples - 1);
        // At the row's very start and end, not half a sample into it.
        const double half = 0.5 * length / samples;
        const bool back = k == 0 ? false : !parallel && (k - 1) % 2 == 1;
        // Moves the first point back to forward 0, and each row's end half a sample on, e.g. 19.9
        // to 20 m, or 0.1 to 0 m on a returning row.
        p.ry() += (k == 0 ? -half : (back ? -half : half));
        QPointF en = eastNorth(p.x(), p.y());
        // GPS noise is added per axis in metres before conversion to degrees.
        en += QPointF(gpsNoise * normal(random), gpsNoise * normal(random));
        const GeoPoint g = LocalTangentPlane(start).toGeo(en);
        positions.push_back(float(g.latitude));
        positions.push_back(float(g.longitude));
    }
    ds.setPositions(positions);
    return ds;
}
