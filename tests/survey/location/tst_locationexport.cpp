/*
 * Checks that anomaly lists and survey grids written by AnomalyExport and GeoTiffExport read back
 * through GDAL with the right places, attributes and pixel values. initTestCase records one
 * simulated walk, fits a Georeference and detects anomalies once, and every slot reuses those four
 * members. The vector tests write a file, reopen it with GDAL and compare it feature by feature,
 * in order, against m_anomalies. The raster tests map geographic points into pixels through the
 * file's own spatial reference and geotransform. Refused exports must report a reason and leave
 * any file already at the path unchanged.
 */
#include "SurveyWalk.h"
#include "TestBase.h"

#include "survey/export/AnomalyExport.h"
#include "survey/export/GeoTiffExport.h"
#include "survey/location/AnomalyDetector.h"
#include "survey/location/Georeference.h"
#include "survey/location/LocalTangentPlane.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <memory>

namespace {

struct Closer
{
    // Lets a unique_ptr close the dataset on every exit path, including the early returns taken by
    // a failing QVERIFY.
    void operator()(GDALDataset* d) const { GDALClose(d); }
};
using GdalFile = std::unique_ptr<GDALDataset, Closer>;

GdalFile openWithGdal(const QString& path, unsigned flags)
{
    // Drivers must be registered before GDALOpenEx can recognise any format; a path GDAL cannot
    // open gives an empty pointer, which the callers test with QVERIFY.
    GDALAllRegister();
    return GdalFile(static_cast<GDALDataset*>(
        GDALOpenEx(path.toUtf8().constData(), flags, nullptr, nullptr, nullptr)));
}

// A field turned 30° from north with three planted objects and positions.
SurveyWalk walkWithObjects()
{
    SurveyWalk walk;
    walk.rows = 20;
    walk.width = 10;
    walk.length = 24;
    walk.samples = 120;
    walk.sensors = 2;
    walk.noise = 4;
    walk.corner = 3;
    // The tests below treat objects.front() as the strongest object and expect the first exported
    // feature and the raster peak to lie on it.
    walk.objects = {{2.5, 5.0, 200, 0.45}, {7.0, 12.0, -120, 0.5}, {4.0, 20.0, 90, 0.4}};
    return walk;
}

} // namespace

class TestLocationExport : public TestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsReadBackWithTheirPlaces_data();
    void listsReadBackWithTheirPlaces();
    void listWithoutPlaces();
    void refusedExports_data();
    void refusedExports();
    void geoTiffShowsTheFieldAtItsPlace();
    void geoTiffPixelsFollowTheSamples();
    void geoPackageLayerNames_data();
    void geoPackageLayerNames();
    void geoJsonSaysHowSure();

private:
    // Shared fixtures, filled once in initTestCase and only read by the test slots.
    SurveyWalk m_walk;
    DataSet m_dataSet;
    Georeference m_georeference;
    std::vector<Anomaly> m_anomalies;
};

void TestLocationExport::initTestCase()
{
    m_walk = walkWithObjects();
    m_dataSet = m_walk.record();
    m_georeference = Georeference::fit(m_dataSet);
    QVERIFY(m_georeference.isValid());
    m_anomalies = AnomalyDetector().detect(m_dataSet);
    // Each of the three planted objects is expected to yield at least one anomaly, so fewer than
    // three means detection failed.
    QVERIFY(m_anomalies.size() >= 3);
}

void TestLocationExport::listsReadBackWithTheirPlaces_data()
{
    // An empty layer name means the format's first layer is read.
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("layer");
    QTest::newRow("GeoJSON") << "geojson"
                             << "";
    QTest::newRow("KML") << "kml"
                         << "";
    // GDAL's GPX driver exposes several layers, so the waypoints layer is asked for by name.
    QTest::newRow("GPX") << "gpx"
                         << "waypoints";
    QTest::newRow("GeoPackage") << "gpkg"
                                << "";
    QTest::newRow("CSV") << "csv"
                         << "";
}

// Every format GDAL reads back: one feature per anomaly, strongest first,
// at the anomaly's place on Earth.
void TestLocationExport::listsReadBackWithTheirPlaces()
{
    QFETCH(QString, suffix);
    QFETCH(QString, layer);
    const QString path = appDir() + "/anomalies." + suffix;
    QString error;
    QVERIFY2(AnomalyExport::write(path, m_anomalies, m_georeference, "Field 7", &error),
             qPrintable(error));
    const GdalFile file = openWithGdal(path, GDAL_OF_VECTOR);
    QVERIFY(file);
    OGRLayer* l = layer.isEmpty() ? file->GetLayer(0) : file->GetLayerByName(qPrintable(layer));
    QVERIFY(l);
    QCOMPARE(int(l->GetFeatureCount()), int(m_anomalies.size()));
    // Features are compared in order, so the file must keep the order of m_anomalies, which is
    // strongest first.
    l->ResetReading();
    for (const Anomaly& a : m_anomalies) {
        const std::unique_ptr<OGRFeature> f(l->GetNextFeature());
        QVERIFY(f);
        const GeoPoint expected = m_georeference.toGeo({a.across, a.along});
        double lon, lat;
        // CSV rows carry no geometry, so the coordinates come from the longitude and latitude
        // columns.
        if (suffix == "csv") {
            lon = f->GetFieldAsDouble("longitude");
            lat = f->GetFieldAsDouble("latitude");
        } else {
            const OGRPoint* p = f->GetGeometryRef()->toPoint();
            lon = p->getX();
            lat = p->getY();
        }
        // GeoPoint takes latitude first, while OGR points give longitude as x and latitude as y.
        QVERIFY(LocalTangentPlane::distance(expected, {lat, lon}) < 0.05);
        if (suffix == "gpx") {
            // Named after the dataset, so that two fields' waypoints differ.
            QCOMPARE(QString(f->GetFieldAsString("name")), "Field 7 " + QString::number(a.rank));
            QCOMPARE(f->GetFieldAsInteger("ogr_rank"), a.rank); // GPX extension element
            QVERIFY(QString(f->GetFieldAsString("desc")).contains("radius"));
            continue;
        }
        // KML and GPX carry only a name, a rank and a description, so the full attribute checks
        // apply only to the other formats.
        if (suffix == "kml") {
            QCOMPARE(QString(f->GetFieldAsString("Name")), QString::number(a.rank));
            continue;
        }
        QCOMPARE(f->GetFieldAsInteger("rank"), a.rank);
        QCOMPARE(f->GetFieldAsInteger("x"), a.x);
        QCOMPARE(f->GetFieldAsInteger("y"), a.y);
        // Doubles are compared within 0.001 because the file stores them as text or converted
        // numbers.
        QVERIFY(std::abs(f->GetFieldAsDouble("strength") - a.strength) < 0.001);
        QVERIFY(std::abs(f->GetFieldAsDouble("across_m") - a.across) < 0.001);
        QVERIFY(std::abs(f->GetFieldAsDouble("along_m") - a.along) < 0.001);
        QVERIFY(std::abs(f->GetFieldAsDouble("radius_m") - a.radius) < 0.001);
    }
    // The strongest is the strongest planted object, where it was planted.
    const SurveyWalk::Object& top = m_walk.objects.front();
    l->ResetReading();
    const std::unique_ptr<OGRFeature> first(l->GetNextFeature());
    // The CSV first row has no geometry to test; the other formats allow 1.0 here, since a
    // detected peak need not sit exactly on the planted centre.
    if (suffix != "csv") {
        const OGRPoint* p = first->GetGeometryRef()->toPoint();
        QVERIFY(LocalTangentPlane::distance(m_walk.geo(top.lateral, top.forward),
                                            {p->getY(), p->getX()}) < 1.0);
    }
}

void TestLocationExport::listWithoutPlaces()
{
    const QString path = appDir() + "/anomalies.geojson";
    QString error;
    // A default Georeference has no places, yet GeoJSON export must still succeed.
    QVERIFY(AnomalyExport::write(path, m_anomalies, Georeference(), "Field", &error));
    const GdalFile file = openWithGdal(path, GDAL_OF_VECTOR);
    QVERIFY(file);
    OGRLayer* l = file->GetLayer(0);
    QCOMPARE(int(l->GetFeatureCount()), int(m_anomalies.size()));
    const std::unique_ptr<OGRFeature> f(l->GetNextFeature());
    // Without a georeference, features are written with no geometry but keep their attributes.
    QVERIFY(!f->GetGeometryRef());
    QCOMPARE(f->GetFieldAsInteger("rank"), 1);
    // The same text as printed.
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file must match geoJson() byte for byte, so writing adds nothing to the text.
    QCOMPARE(written.readAll(),
             AnomalyExport::geoJson(m_anomalies, Georeference(), "Field", &error));
}

void TestLocationExport::refusedExports_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("georeferenced");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown type") << "list.shp" << true << "Unknown file type";
    QTest::newRow("GPX without places") << "list.gpx" << false << "not georeferenced";
    QTest::newRow("KML without places") << "list.kml" << false << "not georeferenced";
    // When the folder is missing, the error is expected to name the file.
    QTest::newRow("no such folder") << "missing/list.geojson" << true << "list.geojson";
    QTest::newRow("GeoTIFF without places") << "grid.tif" << false << "not georeferenced";
}

// A refused or failed export says why and leaves an earlier file alone.
void TestLocationExport::refusedExports()
{
    QFETCH(QString, name);
    QFETCH(bool, georeferenced);
    QFETCH(QString, message);
    const QString path = appDir() + "/" + name;
    // Only rows without a subfolder can get an earlier file, since the missing folder cannot be
    // written to.
    const bool folderExists = !name.contains('/');
    if (folderExists) {
        // The inner scope closes the QFile, so "earlier" is on disk before the export runs.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    const Georeference g = georeferenced ? m_georeference : Georeference();
    QString error;
    // The .tif row goes through the raster exporter; every other row goes through the list
    // exporter.
    const bool written = name.endsWith(".tif")
                             ? GeoTiffExport::write(path, m_dataSet, g, -1, &error)
                             : AnomalyExport::write(path, m_anomalies, g, "Field", &error);
    QVERIFY(!written);
    QVERIFY2(error.contains(message), qPrintable(error));
    if (folderExists) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The export must not have truncated or replaced the earlier content.
        QCOMPARE(old.readAll(), QByteArray("earlier"));
    }
}

// Read back: UTM zone of the field, north up, the strongest object's peak
// where it was planted, no data outside the turned field, and values of the
// cells where the cells lie.
void TestLocationExport::geoTiffShowsTheFieldAtItsPlace()
{
    const QString path = appDir() + "/grid.tif";
    QString error;
    QVERIFY2(GeoTiffExport::write(path, m_dataSet, m_georeference, -1, &error), qPrintable(error));
    const GdalFile file = openWithGdal(path, GDAL_OF_RASTER);
    QVERIFY(file);
    const OGRSpatialReference* srs = file->GetSpatialRef();
    QVERIFY(srs);
    // EPSG 32632 is WGS 84 / UTM zone 32N.
    QCOMPARE(QString(srs->GetAuthorityCode(nullptr)), QString("32632"));
    double t[6];
    QCOMPARE(file->GetGeoTransform(t), CE_None);
    // Zero rotation terms together with a positive x step and a negative y step mean the raster is
    // north up.
    QCOMPARE(t[2], 0.0);
    QCOMPARE(t[4], 0.0);
    QVERIFY(t[1] > 0 && t[5] < 0);
    GDALRasterBand* band = file->GetRasterBand(1);
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    QVERIFY(hasNoData);
    const int w = file->GetRasterXSize(), h = file->GetRasterYSize();
    std::vector<float> pixels(size_t(w) * size_t(h));
    // The whole first band is read as floats in row-major order: index = row · w + column.
    QCOMPARE(band->RasterIO(GF_Read, 0, 0, w, h, pixels.data(), w, h, GDT_Float32, 0, 0), CE_None);

    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    // Traditional GIS order makes Transform take longitude as x and latitude as y, matching e and
    // n below.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> toUtm(
        OGRCreateCoordinateTransformation(&wgs84, srs));
    // Inverts the axis-aligned geotransform, column = floor((E − t0) / t1) and row = floor((N −
    // t3) / t5). For example, E = t0 + 2.5·t1 gives column 2, and because t5 is negative, points
    // south of the origin get positive rows. It returns false outside the raster.
    const auto pixelOf = [&](const GeoPoint& g, int& c, int& r) {
        double e = g.longitude, n = g.latitude;
        toUtm->Transform(1, &e, &n);
        c = int(std::floor((e - t[0]) / t[1]));
        r = int(std::floor((n - t[3]) / t[5]));
        return c >= 0 && r >= 0 && c < w && r < h;
    };

    // The largest pixel lies on the strongest object.
    const size_t peak = size_t(std::max_element(pixels.begin(), pixels.end()) - pixels.begin());
    int c, r;
    const SurveyWalk::Object& top = m_walk.objects.front();
    QVERIFY(pixelOf(m_walk.geo(top.lateral, top.forward), c, r));
    // The pixel distance times t[1], the pixel size in UTM metres, must stay under 0.6.
    QVERIFY2(
        std::hypot(double(int(peak % size_t(w)) - c), double(int(peak / size_t(w)) - r)) * t[1] <
            0.6,
        qPrintable(
            QString("%1 %2 / %3 %4").arg(peak % size_t(w)).arg(peak / size_t(w)).arg(c).arg(r)));

    // Corners of the bounding raster lie outside the turned field.
    QCOMPARE(double(pixels.front()), noData);
    QCOMPARE(double(pixels.back()), noData);
    // A cell's value shows where the cell is, within its neighbours' range.
    for (const auto& [x, y] : {std::pair{3, 17}, std::pair{10, 60}, std::pair{16, 101}}) {
        QVERIFY(pixelOf(m_georeference.cellToGeo(x, y), c, r));
        float low = INFINITY, high = -INFINITY;
        for (int i = x - 1; i <= x + 1; ++i)
            for (int j = y - 2; j <= y + 2; ++j) {
                // This assumes a pixel holds the mean of sensors 0 and 1.
                const float v = 0.5f * (m_dataSet.getValue(i, j, 0) + m_dataSet.getValue(i, j, 1));
                low = std::min(low, v);
                high = std::max(high, v);
            }
        const float v = pixels[size_t(r) * size_t(w) + size_t(c)];
        QVERIFY2(v >= low - 0.01f && v <= high + 0.01f,
                 qPrintable(QString("%1 not in %2 .. %3").arg(v).arg(low).arg(high)));
    }
}

// Samples a hundred times closer than the rows over a 100 m field: the
// raster grows with the grid's values, not to the largest raster.
void TestLocationExport::geoTiffPixelsFollowTheSamples()
{
    SurveyWalk walk;
    walk.rows = 10;
    walk.samples = 10000;
    walk.sensors = 1;
    walk.width = 100;
    walk.length = 100;
    const DataSet ds = walk.record();
    const Georeference g = Georeference::fit(ds);
    QVERIFY(g.isValid());
    const QString path = appDir() + "/fine.tif";
    QString error;
    QVERIFY2(GeoTiffExport::write(path, ds, g, -1, &error), qPrintable(error));
    const GdalFile file = openWithGdal(path, GDAL_OF_RASTER);
    QVERIFY(file);
    const double pixels = double(file->GetRasterXSize()) * file->GetRasterYSize();
    // Here cells = 10 · 10000 = 100000, so the pixel count must lie between 100000 and 1000000.
    const double cells = double(walk.rows) * walk.samples;
    // The field turned 30° needs a bounding raster of about 1.9 times its
    // area; half the cells' mean side gives four pixels a cell.
    QVERIFY2(
        pixels < 10 * cells && pixels > cells,
        qPrintable(
            QString("%1 x %2 pixels").arg(file->GetRasterXSize()).arg(file->GetRasterYSize())));
}

void TestLocationExport::geoPackageLayerNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("layer");
    QTest::newRow("plain") << "Acker 3"
                           << "Acker 3";
    QTest::newRow("begins with gpkg") << "gpkg_contents"
                                      << "anomalies gpkg_contents";
    // Both rows expect the reserved prefix to be caught whatever its case, and the layer to be
    // renamed with "anomalies " in front.
    QTest::newRow("begins with GPKG") << "GPKG Feld"
                                      << "anomalies GPKG Feld";
    // An empty name falls back to "anomalies" alone.
    QTest::newRow("empty") << ""
                           << "anomalies";
}

// GeoPackage keeps names beginning with "gpkg" for itself: the list still
// gets a layer, under a name it accepts.
void TestLocationExport::geoPackageLayerNames()
{
    QFETCH(QString, name);
    QFETCH(QString, layer);
    const QString path = appDir() + "/list.gpkg";
    // Each row starts a new GeoPackage, so layers left by earlier rows cannot satisfy
    // GetLayerByName.
    QFile::remove(path);
    QString error;
    QVERIFY2(AnomalyExport::write(path, m_anomalies, m_georeference, name, &error),
             qPrintable(error));
    const GdalFile file = openWithGdal(path, GDAL_OF_VECTOR);
    QVERIFY(file);
    OGRLayer* l = file->GetLayerByName(layer.toUtf8().constData());
    QVERIFY(l);
    QCOMPARE(int(l->GetFeatureCount()), int(m_anomalies.size()));
}

// The file carries how sure its places are, beside what GDAL reads.
void TestLocationExport::geoJsonSaysHowSure()
{
    const QString path = appDir() + "/sure.geojson";
    QString error;
    QVERIFY(AnomalyExport::write(path, m_anomalies, m_georeference, "Field", &error));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray json = written.readAll();
    QCOMPARE(json, AnomalyExport::geoJson(m_anomalies, m_georeference, "Field", &error));
    const QJsonObject sure = QJsonDocument::fromJson(json).object()["georeference"].toObject();
    // For this 20-row walk, 21 fixes are expected.
    QCOMPARE(sure["fixes_used"].toInt(), m_walk.rows + 1);
    QCOMPARE(sure["epsg"].toInt(), 32632);
    // The accuracy must be the fitted georeference's own value, within 0.001.
    QVERIFY(std::abs(sure["accuracy_m"].toDouble() - m_georeference.accuracy()) < 0.001);
    const GdalFile file = openWithGdal(path, GDAL_OF_VECTOR);
    QVERIFY(file);
    // The extra "georeference" member must not stop GDAL from reading every feature.
    QCOMPARE(int(file->GetLayer(0)->GetFeatureCount()), int(m_anomalies.size()));
}

// Builds a main that runs the slots with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestLocationExport)
#include "tst_locationexport.moc"
