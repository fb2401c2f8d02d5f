#pragma once

#include "survey/processing/ProcessingStep.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <vector>

class DataSet;

// Applies processing steps to a dataset in the order given. Values that are
// not numbers are first replaced (see FieldFilters::replaceNonFinite), and
// dataMin and dataMax follow the new values at the end.
class ProcessingChain
{
    Q_DECLARE_TR_FUNCTIONS(ProcessingChain)

public:
    // What a destagger step did.
    struct Shift
    {
        double samples = 0; // between the rows walked one way and the other
        double metres = 0;
        bool estimated = false; // found from the data
        bool parallel = false;  // a parallel walk: nothing to shift
        bool unknown = false;   // to be found, but the rows show nothing to match
    };

    struct Outcome
    {
        bool ok = false;
        QString error; // for the user; empty when ok
        // Counted over all sensors: a large field holds more values than int counts.
        qint64 replacedNonFinite = 0;
        qint64 despiked = 0;
        qint64 clipped = 0;
        // One per destagger step, in order.
        std::vector<Shift> shifts;
        // The steps as applied: an estimated shift is given as found.
        std::vector<ProcessingStep> used;
    };

    // A dataset without values, and a grid that the steps would make larger
    // than a dataset may be, are refused beforehand, the dataset untouched. Setting cancel (if
    // given) stops between steps with an outcome not ok and an empty error; the dataset is then
    // left half processed.
    static Outcome apply(DataSet& dataSet, const std::vector<ProcessingStep>& steps,
                         const std::atomic<bool>* cancel = nullptr);
    // Why the steps cannot be applied to a grid of that size; empty when they can.
    static QString refusal(int width, int height, const std::vector<ProcessingStep>& steps);
};
