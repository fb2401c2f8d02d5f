#pragma once

#include "survey/location/GeoPoint.h"

#include <QCoreApplication>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

class DataSet;
class UtmProjection;

// What a survey report shows, gathered once and painted by ReportDocument.
// Places on the plan are "plan metres": UTM easting and northing of the
// zone named when the survey is placed on Earth, otherwise field metres
// (across to the right, along upwards). A dataset fills it with one grid and
// one outline; several walks over one mosaic fill the same parts with the
// mosaic's grid and one outline per walk.
struct ReportSource
{
    Q_DECLARE_TR_FUNCTIONS(ReportSource)

public:
    // One line of the first page: what, and what it is.
    struct Fact
    {
        QString label;
        QString text;
    };
    // Values on a regular grid: cell (x, y) covers [x, x + 1) x [y, y + 1)
    // in grid units, which cellToPlan takes to plan metres. NaN is no value.
    struct Grid
    {
        int columns = 0;
        int rows = 0;
        std::vector<float> values; // index y * columns + x
        QTransform cellToPlan;

        float value(int x, int y) const { return values[size_t(y) * size_t(columns) + size_t(x)]; }
    };
    struct Outline
    {
        QString name; // empty: not labelled
        QPolygonF plan;
    };
    struct Anomaly
    {
        int number = 0;
        double strength = 0; // in the value unit, signed
        double across = 0;   // field metres
        double along = 0;
        double radius = 0; // metres
        QPointF plan;
        bool placed = false; // latitude to northing are known
        GeoPoint geo;
        double easting = 0;
        double northing = 0;
    };

    QString title;
    std::vector<Fact> facts;
    // Caveats about the data or its place, each a sentence.
    QStringList warnings;

    bool placed = false;
    int utmZone = 0;
    bool northern = true;
    Grid grid;
    std::vector<Outline> outlines;
    // The quantity and unit of the values, for the colour bar and the table.
    QString valueCaption;
    QString unit;
    int colormap = 0;
    double colourLow = 0;
    double colourHigh = 0;
    std::vector<Anomaly> anomalies;

    // Latitude and longitude of a place on a plan that is placed; NaN when not.
    GeoPoint planToGeo(const QPointF& plan) const;
    QPointF geoToPlan(const GeoPoint& point) const;

    // The values of all sensors (their mean), the place the GPS fit gives
    // and the anomalies `b3d anomalies` lists. Numbers in the facts are
    // written in the current language's notation.
    static ReportSource fromDataSet(const DataSet& dataSet, int colormap);

    // The colour range of a grid: its 2nd to 98th percentile, so that one
    // strong object does not wash out the rest.
    static void colourRange(const std::vector<float>& values, double& low, double& high);

    std::shared_ptr<const UtmProjection> projection;
};
