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
    struct Outcome
    {
        bool ok = false;
        QString error; // for the user; empty when ok
        // Counted over all sensors: a large field holds more values than int counts.
        qint64 replacedNonFinite = 0;
        qint64 despiked = 0;
        qint64 clipped = 0;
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
