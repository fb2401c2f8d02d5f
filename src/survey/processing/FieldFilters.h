#pragma once

#include <QtGlobal>

class DataSet;

// The processing steps on a dataset's values, sensor by sensor. Rows are the
// walked lines (first grid index), samples lie along them (second index).
// Each step leaves every value finite and every field other than the values
// as it was; the caller brings dataMin and dataMax up to date (updateRange).
// Non-finite values must be gone first (replaceNonFinite).
namespace FieldFilters {

// Replaces NaN and infinite values by the median of the finite values of
// their row (of the sensor when the row has none, else 0). Returns how many.
qint64 replaceNonFinite(DataSet& dataSet);

// A value that stands out from the median of the 2·halfWindow+1 samples
// around it along its row by more than threshold times the noise, and by
// far more than the other samples there (all but the farthest one, so that
// a spike of two samples is found too), is replaced by that median. The
// noise is estimated from the differences between neighbouring samples. A
// smooth bump over several samples moves its neighbours too and is kept;
// rows at different levels do not matter, as only samples of one row are
// compared. Returns the number of values replaced.
qint64 despike(DataSet& dataSet, double threshold, int halfWindow = 3);

// Shifts each row by its level: the median of its differences from the
// field's median course along the rows, measured again without the samples
// far from that course (an object). Offsets between rows vanish and the
// field's mean stays.
void destripe(DataSet& dataSet);

// Sets values beyond mean ± k·σ (of the sensor) to the nearer bound.
// Returns the number of values clipped.
qint64 clip(DataSet& dataSet, double k);

// Removes the least-squares plane over the field; the mean stays.
void detrend(DataSet& dataSet);

// Gaussian low-pass whose standard deviation is radius metres, across the
// field and along the rows by their own spacing. Near the edges only the
// cells inside the field are weighed.
void smooth(DataSet& dataSet, double radiusMetres);

// Resamples to along times the samples per row and across times the rows,
// cell centres to cell centres, bilinear or cubic. The field keeps its size
// in metres: a probe type whose field width follows from the number of rows
// is replaced by that width (probe type 0). Grid sizes beyond what a dataset
// can hold are the caller's to refuse.
void interpolate(DataSet& dataSet, int along, int across, bool cubic);

// Sets dataMin and dataMax to the range of the values.
void updateRange(DataSet& dataSet);

// Metres between neighbouring rows and between neighbouring samples of a
// row; 1 where the field's size gives none.
double rowSpacing(const DataSet& dataSet);
double sampleSpacing(const DataSet& dataSet);

} // namespace FieldFilters
