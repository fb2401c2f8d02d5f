#pragma once

#include "datasets/DataSet.h"
#include "survey/location/AnomalyDetector.h"
#include "survey/location/GeoPoint.h"
#include "survey/location/Georeference.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

class Site;

// The members of a site resampled into one north-up grid in the UTM zone of
// the site's centre, levelled against each other, and the anomalies found on
// it. Cells hold the mean of the sensors; where members overlap their values
// are averaged unless one of them is on top.
class SiteMosaic
{
    Q_DECLARE_TR_FUNCTIONS(SiteMosaic)

public:
    // Bounds on what a site's members can ask for: a mosaic of more cells,
    // or members farther apart, is refused before anything is allocated.
    static constexpr qint64 kMaxCells = 50'000'000;
    static constexpr double kMaxExtentMetres = 20'000;
    static constexpr double kMinCellMetres = 0.01;

    // Where two members meet: the median difference between their levelled
    // values at the places both cover (or, where they only touch, in strips
    // along the shared edge).
    struct Seam
    {
        int first = 0; // member indices in the site
        int second = 0;
        int samples = 0;
        bool overlap = false; // false: measured in strips along the edge
        double step = 0;      // first minus second, after levelling
    };

    struct SiteAnomaly
    {
        Anomaly anomaly; // across/along: metres east/north of the mosaic's south-west corner
        GeoPoint place;
        // The members it lies in (site indices): those whose field reaches
        // within its radius of its centre.
        std::vector<int> members;
    };

    // Builds the mosaic of the site's placed members; with automatic
    // levelling the members' level offsets are solved first and written into
    // the site. False with a message when nothing can be built.
    bool build(Site& site, QString* error);

    // The mosaic as a one-sensor dataset: column x runs east, y north, and
    // cells without a member hold NaN.
    const DataSet& dataSet() const { return m_dataSet; }
    const Georeference& georeference() const { return m_georeference; }
    double cell() const { return m_cell; }
    int columns() const { return m_dataSet.width; }
    int rows() const { return m_dataSet.height; }
    int utmZone() const { return m_zone; }
    bool northern() const { return m_northern; }
    int epsg() const { return (m_northern ? 32600 : 32700) + m_zone; }
    // UTM metres of the south-west corner of cell (0, 0).
    QPointF utmOrigin() const { return m_origin; }
    const std::vector<Seam>& seams() const { return m_seams; }

    // Members under a place of the mosaic (metres east/north of its corner),
    // or reaching within `margin` metres of it.
    std::vector<int> membersAt(const QPointF& mosaicMetres, double margin = 0) const;
    // A member's outline in mosaic metres: field corners (0, 0), (width, 0),
    // (width, length), (0, length).
    std::vector<QPointF> outline(int member) const;

    // Writes the mosaic as a GeoTIFF (one band of 32-bit floats, cells
    // without a member hold GeoTiffExport::kNoData) cell for cell in its UTM
    // zone; an earlier file stays when it fails.
    bool writeGeoTiff(const QString& path, QString* error) const;

    // Anomalies of the whole mosaic, strongest first, each listed once.
    std::vector<SiteAnomaly> anomalies(AnomalyDetector& detector) const;

private:
    struct Frame
    {
        int member = 0;
        // Field metres of a place in mosaic metres: across = m[0] + m[1] e +
        // m[2] n, along = m[3] + m[4] e + m[5] n.
        double m[6] = {};
        double width = 0, length = 0;
        int columns = 0, rows = 0;
        QRectF box; // mosaic metres
        double offset = 0;
        bool onTop = false;
        std::vector<float> values; // mean of the sensors, column x at x * rows + y

        QPointF field(double e, double n) const
        {
            return {m[0] + m[1] * e + m[2] * n, m[3] + m[4] * e + m[5] * n};
        }
        bool inside(const QPointF& f, double margin) const
        {
            return f.x() >= -margin && f.x() <= width + margin && f.y() >= -margin &&
                   f.y() <= length + margin;
        }
        // Bilinear between cell centres, the edge cells beyond them.
        float sample(const QPointF& f) const;
    };

    void level(Site& site);

    std::vector<Frame> m_frames;
    std::vector<Seam> m_seams;
    DataSet m_dataSet;
    Georeference m_georeference;
    double m_cell = 0;
    int m_zone = 0;
    bool m_northern = true;
    QPointF m_origin;
};
