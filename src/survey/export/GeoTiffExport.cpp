/*
 * Resamples a dataset's grid onto a north-up UTM raster and writes it as a tiled,
 * DEFLATE-compressed float GeoTIFF. write checks the georeference and builds transforms between
 * WGS 84 and the field's UTM zone. It sizes the raster from the field's corners, then for each
 * raster row it maps pixel centres back to longitude and latitude, then into field coordinates,
 * and interpolates the grid there. The raster is built in a GdalContext memory file and closed,
 * and only then copied to the target path.
 */
#include "survey/export/GeoTiffExport.h"

#include "datasets/DataSet.h"
#include "survey/export/GdalContext.h"
#include "survey/location/Georeference.h"

#include <QFileInfo>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

struct DatasetCloser
{
    // Lets unique_ptr close the dataset on every early return.
    void operator()(GDALDataset* d) const { GDALClose(d); }
};
struct TransformDeleter
{
    void operator()(OGRCoordinateTransformation* t) const
    {
        OGRCoordinateTransformation::DestroyCT(t);
    }
};
using Transform = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

// Value of a cell: the sensor's, or the mean of the sensors with a value.
float cellValue(const DataSet& ds, int sensor, int x, int y)
{
    // A valid sensor index returns that sensor's value as it is, NaN included.
    if (sensor >= 0 && sensor < ds.nSensors)
        return ds.getValue(x, y, sensor);
    double sum = 0;
    int n = 0;
    for (int s = 0; s < ds.nSensors; ++s) {
        const float v = ds.getValue(x, y, s);
        if (std::isfinite(v)) {
            sum += v;
            ++n;
        }
    }
    // For example, sensor values 2, NaN and 4 give 3; with no finite value the cell is NaN.
    return n > 0 ? float(sum / n) : NAN;
}

} // namespace

bool GeoTiffExport::write(const QString& path, const DataSet& ds, const Georeference& g, int sensor,
                          QString* error)
{
    // Always returns false, so each check can end with return fail(...).
    const auto fail = [&](const QString& why) {
        if (error)
            *error = tr("Could not write %1: %2").arg(QFileInfo(path).fileName(), why);
        return false;
    };
    if (!g.isValid())
        return fail(tr("the dataset is not georeferenced: %1").arg(g.problem()));
    if (!ds.hasValues())
        return fail(tr("the dataset has no values."));

    // Declared before the dataset, so it is destroyed after it: the dataset is closed before the
    // memory folder is removed.
    GdalContext gdal;
    OGRSpatialReference wgs84, utm;
    wgs84.SetWellKnownGeogCS("WGS84");
    // Traditional GIS order keeps x as longitude and easting and y as latitude and northing,
    // whatever axis order the CRS declares.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (utm.importFromEPSG(g.epsg()) != OGRERR_NONE)
        return fail(gdal.lastError());
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const Transform toUtm(OGRCreateCoordinateTransformation(&wgs84, &utm));
    const Transform toGeo(OGRCreateCoordinateTransformation(&utm, &wgs84));
    if (!toUtm || !toGeo)
        return fail(gdal.lastError());

    // The raster covers the field's corners; pixels as fine as the finer
    // cell side, but not finer than half the cell's mean side (samples a
    // hundred times closer than the rows would otherwise ask for ten
    // thousand times the pixels the grid has values for), within the
    // largest raster.
    double minE = INFINITY, maxE = -INFINITY, minN = INFINITY, maxN = -INFINITY;
    // A turned field gives a bounding box larger than the field itself; pixels in the extra
    // corners end up as no-data.
    for (const GeoPoint& c : g.corners()) {
        double e = c.longitude, n = c.latitude;
        if (!toUtm->Transform(1, &e, &n))
            return fail(gdal.lastError());
        minE = std::min(minE, e);
        maxE = std::max(maxE, e);
        minN = std::min(minN, n);
        maxN = std::max(maxN, n);
    }
    const double cellAcross = g.fieldWidth() / ds.width;
    const double cellAlong = g.fieldLength() / ds.height;
    // Example with scale 1: cells 0.1 across and 0.001 along give a finer side of 0.001 and half
    // the mean side of 0.005, so the 0.01 floor wins and the pixel is 0.01.
    double pixel = std::max({0.01, std::min(cellAcross, cellAlong) * g.scale(),
                             0.5 * std::sqrt(cellAcross * cellAlong) * g.scale()});
    // With the same cells on a field 100 wide, 100 / 8192 ≈ 0.0122 exceeds 0.01, so the pixel
    // becomes 0.0122 and no side passes kMaxSide.
    pixel = std::max(pixel, std::max(maxE - minE, maxN - minN) / kMaxSide);
    // ceil makes the raster cover the whole box, at least one pixel each way.
    const int columns = std::max(1, int(std::ceil((maxE - minE) / pixel)));
    const int rows = std::max(1, int(std::ceil((maxN - minN) / pixel)));

    const QByteArray memory = gdal.memoryPath(".tif");
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    if (!driver)
        return fail(tr("GDAL has no %1 writer.").arg("GTiff"));
    CPLStringList options;
    options.SetNameValue("COMPRESS", "DEFLATE");
    // Predictor 3 is GeoTIFF's floating-point predictor, matching the Float32 band.
    options.SetNameValue("PREDICTOR", "3");
    options.SetNameValue("TILED", "YES");
    std::unique_ptr<GDALDataset, DatasetCloser> file(
        driver->Create(memory.constData(), columns, rows, 1, GDT_Float32, options.List()));
    if (!file)
        return fail(gdal.lastError());
    // The origin is the top-left corner (minE, maxN); the negative pixel height makes rows run
    // southward.
    double transform[6] = {minE, pixel, 0, maxN, 0, -pixel};
    file->SetGeoTransform(transform);
    file->SetSpatialRef(&utm);
    file->SetMetadataItem("DATASET", ds.name.toUtf8().constData());
    GDALRasterBand* band = file->GetRasterBand(1);
    // The lowest float cannot collide with a real value.
    band->SetNoDataValue(kNoData);
    band->SetDescription(sensor >= 0 && sensor < ds.nSensors
                             ? QByteArray("sensor " + QByteArray::number(sensor + 1)).constData()
                             : "mean of all sensors");

    // Caches cell values once, laid out column by column like DataSet. Each pixel then reads four
    // cells without recomputing a mean over all sensors.
    std::vector<float> grid(size_t(ds.width) * size_t(ds.height));
    for (int x = 0; x < ds.width; ++x)
        for (int y = 0; y < ds.height; ++y)
            grid[size_t(x) * size_t(ds.height) + size_t(y)] = cellValue(ds, sensor, x, y);
    const auto at = [&](int x, int y) { return grid[size_t(x) * size_t(ds.height) + size_t(y)]; };

    const auto pixelsPerLine = static_cast<size_t>(columns);
    std::vector<double> east(pixelsPerLine), north(pixelsPerLine);
    std::vector<float> line(pixelsPerLine);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Samples at pixel centres, half a pixel in from the raster's edges.
            east[size_t(c)] = minE + (c + 0.5) * pixel;
            north[size_t(c)] = maxN - (r + 0.5) * pixel;
        }
        // After the transform: longitude in east, latitude in north.
        if (!toGeo->Transform(columns, east.data(), north.data()))
            return fail(gdal.lastError());
        for (int c = 0; c < columns; ++c) {
            // After the transform north holds latitude, so it is passed first.
            const QPointF f = g.toField({north[size_t(c)], east[size_t(c)]});
            float& out = line[size_t(c)];
            out = kNoData;
            // The negated test also sends NaN field coordinates to no-data.
            if (!(f.x() >= 0 && f.x() <= g.fieldWidth() && f.y() >= 0 && f.y() <= g.fieldLength()))
                continue;
            // Bilinear between cell centres, the nearest cell at the edges.
            const double fx = std::clamp(f.x() / cellAcross - 0.5, 0.0, ds.width - 1.0);
            const double fy = std::clamp(f.y() / cellAlong - 0.5, 0.0, ds.height - 1.0);
            // Example with cellAcross 0.5 and f.x = 0.9: fx = 0.8, so x0 = 0, x1 = 1 and tx = 0.8;
            // at f.x = 0, fx is clamped from -0.5 to 0.
            const int x0 = int(fx), y0 = int(fy);
            // On the last column or row x1 equals x0, so the edge cell is repeated.
            const int x1 = std::min(x0 + 1, ds.width - 1), y1 = std::min(y0 + 1, ds.height - 1);
            const double tx = fx - x0, ty = fy - y0;
            const double v = (1 - tx) * ((1 - ty) * at(x0, y0) + ty * at(x0, y1)) +
                             tx * ((1 - ty) * at(x1, y0) + ty * at(x1, y1));
            // Any NaN corner makes v NaN; the nearest cell is then used if it has a value,
            // otherwise the pixel stays no-data.
            if (std::isfinite(v))
                out = float(v);
            else if (std::isfinite(at(int(std::lround(fx)), int(std::lround(fy)))))
                out = at(int(std::lround(fx)), int(std::lround(fy)));
        }
        // Writes raster row r as one line of columns pixels.
        if (band->RasterIO(GF_Write, 0, r, columns, 1, line.data(), columns, 1, GDT_Float32, 0,
                           0) != CE_None)
            return fail(gdal.lastError());
    }
    // Closing flushes the compressed tiles into the memory file; reading it earlier would copy an
    // incomplete file.
    file.reset();
    QString why;
    if (!gdal.save(memory, path, &why))
        return fail(why);
    return true;
}
