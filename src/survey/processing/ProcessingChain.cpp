/*
 * Checks whether a chain of processing steps fits the limits of a dataset, then applies the steps
 * in their order to the dataset's values. refusal is pure arithmetic on the grid size, and apply
 * calls it itself before touching any value. apply first replaces non-finite values, because every
 * filter expects finite input. It then runs each step through FieldFilters or Destagger,
 * collecting counts, destagger shifts and the steps as actually applied. It brings dataMin and
 * dataMax up to date only once all steps have run.
 */
#include "survey/processing/ProcessingChain.h"

#include "common/NumberFormat.h"
#include "datasets/DataSet.h"
#include "survey/processing/Destagger.h"
#include "survey/processing/FieldFilters.h"

QString ProcessingChain::refusal(int width, int height, const std::vector<ProcessingStep>& steps)
{
    // Rows follow the width (the first grid index) and samples the height, and the factors of
    // successive interpolate steps compound. For example, width 100 and height 500 with
    // "interpolate 2x1" then "interpolate 4x2" gives 1000 and then 4000 samples, and 100 and then
    // 200 rows. The first limit exceeded, checked in the order samples, rows, cells, is the one
    // reported.
    qint64 rows = width;
    qint64 samples = height;
    for (const ProcessingStep& step : steps) {
        if (step.kind != ProcessingStep::Kind::Interpolate)
            continue;
        rows *= step.across;
        samples *= step.along;
        if (samples > DataSet::kMaxSamplesPerRow)
            return tr("Interpolating would give %1 samples per row; a dataset holds at most %2.")
                .arg(samples)
                .arg(DataSet::kMaxSamplesPerRow);
        if (rows > DataSet::kMaxRows)
            return tr("Interpolating would give %1 rows; a dataset holds at most %2.")
                .arg(rows)
                .arg(DataSet::kMaxRows);
        // Both factors are already within their own limits here, so the product is only formed
        // from bounded values held in qint64.
        if (rows * samples > DataSet::kMaxCells)
            return tr("Interpolating would give %1 cells; a dataset holds at most %2.")
                .arg(rows * samples)
                .arg(DataSet::kMaxCells);
    }
    return {};
}

ProcessingChain::Outcome ProcessingChain::apply(DataSet& dataSet,
                                                const std::vector<ProcessingStep>& steps,
                                                const std::atomic<bool>* cancel)
{
    Outcome outcome;
    // Refused before anything is changed, so the caller gets the dataset back as it was.
    if (!dataSet.hasValues() || !dataSet.hasFullGrid()) {
        outcome.error =
            tr("The dataset holds no values to process (%1 rows of %2 samples for %3 "
               "sensors).")
                .arg(NumberFormat::whole(dataSet.width), NumberFormat::whole(dataSet.height),
                     NumberFormat::whole(dataSet.nSensors));
        return outcome;
    }
    // Checked before replaceNonFinite, so a chain that would grow the grid too far leaves the
    // values untouched as well.
    outcome.error = refusal(dataSet.width, dataSet.height, steps);
    if (!outcome.error.isEmpty())
        return outcome;
    // Runs even for an empty list of steps, so non-finite values are always gone and counted in an
    // outcome that is ok.
    outcome.replacedNonFinite = FieldFilters::replaceNonFinite(dataSet);
    for (const ProcessingStep& step : steps) {
        // Cancellation is only seen between steps. The outcome then stays not ok with an empty
        // error, and dataMin and dataMax are not updated.
        if (cancel && cancel->load())
            return outcome;
        switch (step.kind) {
        case ProcessingStep::Kind::Despike:
            outcome.despiked += FieldFilters::despike(dataSet, step.value);
            break;
        case ProcessingStep::Kind::Destripe:
            FieldFilters::destripe(dataSet);
            break;
        case ProcessingStep::Kind::Clip:
            outcome.clipped += FieldFilters::clip(dataSet, step.value);
            break;
        case ProcessingStep::Kind::Detrend:
            FieldFilters::detrend(dataSet);
            break;
        case ProcessingStep::Kind::Smooth:
            FieldFilters::smooth(dataSet, step.value);
            break;
        case ProcessingStep::Kind::Interpolate:
            FieldFilters::interpolate(dataSet, step.along, step.across, step.cubic);
            break;
        // A parallel walk shifts by 0 and estimates nothing. An estimate that finds nothing marks
        // the shift unknown and shifts by 0. A found shift is also written into the step recorded
        // as used, so the kept chain reads as "destagger 1.5 estimated".
        case ProcessingStep::Kind::Destagger: {
            Shift shift;
            ProcessingStep used = step;
            if (dataSet.parallel) {
                shift.parallel = true;
            } else if (step.estimate) {
                const std::optional<double> found = Destagger::estimate(dataSet, cancel);
                // The estimate was handed the cancel flag; if it was set meanwhile, its result is
                // dropped and no shift is applied.
                if (cancel && cancel->load())
                    return outcome;
                shift.unknown = !found;
                shift.estimated = bool(found);
                shift.samples = found.value_or(0);
                if (found)
                    used.value = *found;
            } else {
                shift.samples = step.value;
            }
            // For example, 1.5 samples at 0.125 m between samples gives 0.1875 m.
            shift.metres = shift.samples * FieldFilters::sampleSpacing(dataSet);
            Destagger::apply(dataSet, shift.samples);
            outcome.shifts.push_back(shift);
            outcome.used.push_back(used);
            // Skips the push below, since this case has already recorded its own version of the
            // step.
            continue;
        }
        }
        outcome.used.push_back(step);
    }
    // Done once at the end, as the filters leave the range stale.
    FieldFilters::updateRange(dataSet);
    outcome.ok = true;
    return outcome;
}
