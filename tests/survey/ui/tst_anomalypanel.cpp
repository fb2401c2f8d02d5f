/*
 * Checks the `AnomalyPanel` on its own, fed with walks recorded by `SurveyWalk` with planted
 * objects. `setDataSet` starts listing in the background. Tests wait on `listed`, then read table
 * cells, tooltips, labels, map layers and the signals for choosing and guiding. A walk without GPS
 * positions shows the place across and along the field instead of latitude and longitude, and
 * disables guidance. Further tests check column widths across languages, export by file extension,
 * refused exports, and that only the last of two quick `setDataSet` calls is listed.
 */
#include "SurveyWalk.h"
#include "TestBase.h"
#include "common/NumberFormat.h"
#include "datasets/DataSet.h"
#include "survey/location/LocalTangentPlane.h"
#include "survey/ui/AnomalyPanel.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

namespace {

// A field turned 30° from north with two planted objects, the stronger one
// buried low (negative).
SurveyWalk walkWithObjects()
{
    SurveyWalk walk;
    walk.rows = 16;
    walk.width = 8;
    walk.length = 20;
    walk.samples = 100;
    walk.noise = 3;
    // The first object's strength is negative, so it ranks first and carries a minus sign.
    walk.objects = {{2.5, 5.0, -200, 0.45}, {6.0, 14.0, 120, 0.5}};
    return walk;
}

// The cell's text without the marks that keep it left to right.
QString text(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    // U+202A and U+202C are the Unicode left-to-right embedding and pop marks. They are removed so
    // comparisons see only the visible text.
    return item ? item->text().remove(QChar(0x202A)).remove(QChar(0x202C)) : QString();
}

double degrees(const QString& text)
{
    QString number = text;
    number.remove(QChar(0x00B0));
    return number.toDouble();
}

} // namespace

class TestAnomalyPanel : public TestBase
{
    Q_OBJECT

private slots:
    void listsAnomaliesWithTheirPlaces();
    void withoutPositionsThereIsNoPlaceAndNoGuide();
    void choosingMarksAndGuides();
    void shownColumnsFitANarrowScreen_data();
    void shownColumnsFitANarrowScreen();
    void exportsByExtension_data();
    void exportsByExtension();
    void refusedExportsAreSaid();
    void latestDataSetWins();
    void fixesOnOneLineGiveNoAccuracy();
};

void TestAnomalyPanel::listsAnomaliesWithTheirPlaces()
{
    const SurveyWalk walk = walkWithObjects();
    const DataSet dataSet = walk.record();
    AnomalyPanel panel;
    QSignalSpy listed(&panel, &AnomalyPanel::listed);
    panel.setDataSet(&dataSet);
    // Nothing to export while the list is being made.
    QVERIFY(panel.isBusy());
    QVERIFY(!panel.exportButton()->isEnabled());
    QVERIFY(listed.wait(10000));
    const QTableWidget* table = panel.table();
    QVERIFY(table->rowCount() >= 2);
    QCOMPARE(table->columnCount(), int(AnomalyPanel::ColumnCount));
    QCOMPARE(text(table, 0, AnomalyPanel::RankColumn), QString("1"));
    QCOMPARE(text(table, 1, AnomalyPanel::RankColumn), QString("2"));
    // The strongest is the low one: a sign on every strength.
    QVERIFY2(text(table, 0, AnomalyPanel::StrengthColumn).startsWith("-"),
             qPrintable(text(table, 0, AnomalyPanel::StrengthColumn)));
    QVERIFY(text(table, 1, AnomalyPanel::StrengthColumn).startsWith("+"));
    QVERIFY(text(table, 0, AnomalyPanel::AcrossColumn).endsWith(" m"));

    // Each listed place lies within a metre of where the object was buried.
    for (int i = 0; i < 2; ++i) {
        const SurveyWalk::Object& object = walk.objects[size_t(i)];
        const GeoPoint buried = walk.geo(object.lateral, object.forward);
        const GeoPoint listedAt{degrees(text(table, i, AnomalyPanel::LatitudeColumn)),
                                degrees(text(table, i, AnomalyPanel::LongitudeColumn))};
        const double off = LocalTangentPlane::distance(buried, listedAt);
        QVERIFY2(off < 1.0, qPrintable(QString("anomaly %1 is %2 m off").arg(i + 1).arg(off)));
    }
    // Three columns shown; on Earth the place is latitude over longitude,
    // the place in the field is in each row's tooltip and in the details of
    // the chosen one.
    QStringList shown;
    for (int column = 0; column < table->columnCount(); ++column)
        if (!table->isColumnHidden(column))
            shown << table->horizontalHeaderItem(column)->text();
    // The latitude and longitude columns are hidden; the place column shows both on two lines.
    QCOMPARE(shown, (QStringList{"No.", "Strength", "Latitude\nLongitude"}));
    QCOMPARE(text(table, 0, AnomalyPanel::PlaceColumn),
             text(table, 0, AnomalyPanel::LatitudeColumn) + '\n' +
                 text(table, 0, AnomalyPanel::LongitudeColumn));
    // The tooltip has the same direction marks as the cells, so they are stripped before it is
    // compared with cell text.
    const QString tip = table->item(0, AnomalyPanel::RankColumn)
                            ->toolTip()
                            .remove(QChar(0x202A))
                            .remove(QChar(0x202C));
    QVERIFY2(tip.contains(text(table, 0, AnomalyPanel::AcrossColumn) + " across") &&
                 tip.contains("latitude " + text(table, 0, AnomalyPanel::LatitudeColumn)),
             qPrintable(tip));
    auto* details = panel.findChild<QLabel*>("anomalyDetails");
    QVERIFY(details->text().isEmpty());
    panel.table()->selectRow(1);
    // The details label takes the chosen row's tooltip and is emptied when nothing is chosen.
    QCOMPARE(details->text(), table->item(1, AnomalyPanel::StrengthColumn)->toolTip());
    panel.table()->clearSelection();
    QVERIFY(details->text().isEmpty());
    const QString summary = panel.findChild<QLabel*>("anomalySummary")->text();
    // 17 is the number of GPS positions the walk records by default.
    QVERIFY2(summary.contains("Place on Earth from 17 GPS positions") &&
                 summary.contains("(EPSG:32632)"),
             qPrintable(summary));
    // The map says the same.
    QVERIFY(summary.endsWith(panel.mapLayers().georeference));
    QTRY_VERIFY(panel.exportButton()->isEnabled());
    QVERIFY(!panel.guideButton()->isEnabled()); // nothing chosen yet
    QCOMPARE(panel.dataSetId(), dataSet.id);
}

void TestAnomalyPanel::withoutPositionsThereIsNoPlaceAndNoGuide()
{
    SurveyWalk walk = walkWithObjects();
    // With no positions, latitude and longitude show an em dash (U+2014).
    walk.positionCount = 0;
    const DataSet dataSet = walk.record();
    AnomalyPanel panel;
    QSignalSpy listed(&panel, &AnomalyPanel::listed);
    panel.setDataSet(&dataSet);
    QVERIFY(listed.wait(10000));
    QVERIFY(panel.table()->rowCount() >= 2);
    for (int column : {AnomalyPanel::LatitudeColumn, AnomalyPanel::LongitudeColumn})
        QCOMPARE(text(panel.table(), 0, column), QString(QChar(0x2014)));
    // The place in the field instead: across over along.
    QCOMPARE(panel.table()->horizontalHeaderItem(AnomalyPanel::PlaceColumn)->text(),
             QString("Across\nAlong"));
    QCOMPARE(text(panel.table(), 0, AnomalyPanel::PlaceColumn),
             text(panel.table(), 0, AnomalyPanel::AcrossColumn) + '\n' +
                 text(panel.table(), 0, AnomalyPanel::AlongColumn));
    QVERIFY(!panel.table()->item(0, 0)->toolTip().contains("latitude"));
    panel.table()->selectRow(0);
    QCOMPARE(panel.chosenRank(), 1);
    QVERIFY(!panel.guideButton()->isEnabled());
    // No positions means no points for the map layers.
    QVERIFY(panel.mapLayers().anomalies.empty());
    QTRY_VERIFY(panel.exportButton()->isEnabled());

    // A null dataset empties the table, resets the id to -1 and disables export.
    panel.setDataSet(nullptr);
    QCOMPARE(panel.table()->rowCount(), 0);
    QCOMPARE(panel.dataSetId(), -1);
    QVERIFY(!panel.exportButton()->isEnabled());
}

void TestAnomalyPanel::shownColumnsFitANarrowScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("positions");
    // Each language is tried with and without positions, 8 rows in all.
    for (const char* code : {"en", "de", "tr", "fa"}) {
        QTest::newRow(qPrintable(QString(code) + " on Earth")) << QString(code) << true;
        QTest::newRow(qPrintable(QString(code) + " in the field")) << QString(code) << false;
    }
}

// Every value of the columns shown reads whole without scrolling, in a
// panel no wider than a third of a 1366 pixels wide screen.
void TestAnomalyPanel::shownColumnsFitANarrowScreen()
{
    QFETCH(QString, language);
    QFETCH(bool, positions);
    QTranslator translator;
    QVERIFY(translator.load(QString(B3D_APP_DIR) + "/res/languages/language_" + language));
    QCoreApplication::installTranslator(&translator);
    NumberFormat::useLanguage(language);
    // The guard restores translator and direction even when a failed `QVERIFY` returns early.
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    });
    QApplication::setLayoutDirection(QLocale(language).textDirection());

    SurveyWalk walk = walkWithObjects();
    if (!positions)
        walk.positionCount = 0;
    // Strengths of four digits before the decimal sign, as strong fields give.
    walk.objects = {{2.5, 5.0, -2000, 0.45}, {6.0, 14.0, 1200, 0.5}};
    const DataSet dataSet = walk.record();
    // As in its dock: on screen when the list comes, then given its width.
    AnomalyPanel panel;
    panel.resize(200, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy listed(&panel, &AnomalyPanel::listed);
    panel.setDataSet(&dataSet);
    QVERIFY(listed.wait(10000));
    // `1366 / 3` is integer division, so the limit is 455 px.
    const int width = panel.sizeHint().width();
    QVERIFY2(width <= 1366 / 3, qPrintable(QString("%1 pixels wide").arg(width)));
    panel.resize(width, 400);
    // A short wait lets the layout apply the new width before the scroll bar is read.
    QTest::qWait(50);
    const QTableWidget* table = panel.table();
    QVERIFY2(table->horizontalScrollBar()->maximum() == 0,
             qPrintable(QString("columns %1 pixels wide in a view of %2 (table %3, panel %4)")
                            .arg(table->horizontalHeader()->length())
                            .arg(table->viewport()->width())
                            .arg(table->width())
                            .arg(panel.width())));
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < AnomalyPanel::ColumnCount; ++column) {
            if (table->isColumnHidden(column))
                continue;
            for (const QString& line : table->item(row, column)->text().split('\n'))
                QVERIFY2(table->columnWidth(column) >= metrics.horizontalAdvance(line) + 6,
                         qPrintable(
                             QString("%1 in %2 pixels").arg(line).arg(table->columnWidth(column))));
        }
}

void TestAnomalyPanel::choosingMarksAndGuides()
{
    const SurveyWalk walk = walkWithObjects();
    const DataSet dataSet = walk.record();
    AnomalyPanel panel;
    QSignalSpy listed(&panel, &AnomalyPanel::listed);
    QSignalSpy chosen(&panel, &AnomalyPanel::anomalyChosen);
    QSignalSpy guided(&panel, &AnomalyPanel::guideRequested);
    panel.setDataSet(&dataSet);
    QVERIFY(listed.wait(10000));
    // Signals sent while listing are dropped so only the selection below is counted.
    chosen.clear();

    panel.table()->selectRow(1);
    QCOMPARE(chosen.size(), 1);
    // The signal carries the rank, then the anomaly's x and y cell.
    QCOMPARE(chosen[0][0].toInt(), 2);
    const Anomaly& second = panel.anomalies()[1];
    QCOMPARE(chosen[0][1].toInt(), second.x);
    QCOMPARE(chosen[0][2].toInt(), second.y);
    QVERIFY(panel.guideButton()->isEnabled());

    QTest::mouseClick(panel.guideButton(), Qt::LeftButton);
    QCOMPARE(guided.size(), 1);
    // `guideRequested` passes the chosen target and the full map layers, with the chosen rank in
    // `selected`.
    const auto target = guided[0][0].value<MapAnomaly>();
    const auto layers = guided[0][1].value<MapLayers>();
    QCOMPARE(target.number, 2);
    const GeoPoint buried = walk.geo(walk.objects[1].lateral, walk.objects[1].forward);
    QVERIFY(LocalTangentPlane::distance(buried, {target.latitude, target.longitude}) < 1.0);
    QCOMPARE(layers.selected, 2);
    QCOMPARE(layers.anomalies.size(), panel.anomalies().size());
    QCOMPARE(layers.positions, dataSet.positions);

    panel.table()->clearSelection();
    // Clearing the selection sends rank 0 and disables guidance.
    QCOMPARE(chosen.last()[0].toInt(), 0);
    QVERIFY(!panel.guideButton()->isEnabled());
}

void TestAnomalyPanel::exportsByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("starts"); // the file's first bytes
    QTest::newRow("GeoJSON") << "list.geojson" << QByteArray("{");
    QTest::newRow("KML") << "list.kml" << QByteArray("<?xml");
    QTest::newRow("GPX") << "list.gpx" << QByteArray("<?xml");
    QTest::newRow("GeoPackage") << "list.gpkg" << QByteArray("SQLite format 3");
    QTest::newRow("CSV") << "list.csv" << QByteArray("rank");
    // "II*" starts a little-endian TIFF file.
    QTest::newRow("GeoTIFF grid") << "grid.tif" << QByteArray("II*");
    // A name with no suffix is written as GeoJSON, with `.geojson` appended.
    QTest::newRow("no extension: GeoJSON") << "list" << QByteArray("{");
}

void TestAnomalyPanel::exportsByExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, starts);
    const DataSet dataSet = walkWithObjects().record();
    AnomalyPanel panel;
    QSignalSpy listed(&panel, &AnomalyPanel::listed);
    QSignalSpy written(&panel, &AnomalyPanel::message);
    panel.setDataSet(&dataSet);
    QVERIFY(listed.wait(10000));
    QTRY_VERIFY(panel.exportButton()->isEnabled());

    const QString path = appDir() + "/" + name;
    const QString file = QFileInfo(path).suffix().isEmpty() ? path + ".geojson" : path;
    dialogs().answerSaveFile(path);
    QTest::mouseClick(panel.exportButton(), Qt::LeftButton);
    // The `message` signal names the written file once the export has finished.
    QVERIFY(written.wait(20000));
    QVERIFY2(written[0][0].toString().contains(file), qPrintable(written[0][0].toString()));
    QFile exported(file);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QByteArray content = exported.readAll();
    QVERIFY2(content.startsWith(starts), content.left(40).constData());
    // The GeoJSON holds one feature per listed anomaly.
    if (file.endsWith(".geojson"))
        QCOMPARE(QJsonDocument::fromJson(content).object().value("features").toArray().size(),
                 int(panel.anomalies().size()));
}

void TestAnomalyPanel::refusedExportsAreSaid()
{
    SurveyWalk walk = walkWithObjects();
    walk.positionCount = 0;
    const DataSet dataSet = walk.record();
    AnomalyPanel panel;
    QSignalSpy listed(&panel, &AnomalyPanel::listed);
    panel.setDataSet(&dataSet);
    QVERIFY(listed.wait(10000));
    QTRY_VERIFY(panel.exportButton()->isEnabled());

    // An unknown type is named before anything is written.
    dialogs().answerSaveFile(appDir() + "/list.txt");
    // `failures` stays empty only if the expected warning was shown; the unknown type is refused
    // before any file exists.
    dialogs().expectMessage(Dialogs::Severity::Warning, "Export Anomalies");
    QTest::mouseClick(panel.exportButton(), Qt::LeftButton);
    QVERIFY(dialogs().failures().isEmpty());
    QVERIFY(!QFile::exists(appDir() + "/list.txt"));

    // Waypoints need places: without positions the exporter refuses.
    dialogs().answerSaveFile(appDir() + "/list.gpx");
    dialogs().expectMessage(Dialogs::Severity::Warning, "Export Anomalies");
    QTest::mouseClick(panel.exportButton(), Qt::LeftButton);
    // The GPX refusal comes from the exporter after it has started, so the warning is awaited for
    // up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(dialogs().failures().isEmpty(), 20000);
    QVERIFY(!QFile::exists(appDir() + "/list.gpx"));
}

void TestAnomalyPanel::latestDataSetWins()
{
    SurveyWalk walk = walkWithObjects();
    const DataSet first = walk.record();
    walk.objects.resize(1);
    DataSet second = walk.record();
    // A distinct id and name let the summary and `dataSetId` tell which listing won.
    second.id = first.id + 1;
    second.name = "second";
    AnomalyPanel panel;
    QSignalSpy listed(&panel, &AnomalyPanel::listed);
    panel.setDataSet(&first);
    panel.setDataSet(&second);
    QVERIFY(listed.wait(10000));
    QTRY_VERIFY(!panel.isBusy());
    // The first listing is dropped, so `listed` fires once, for the second dataset.
    QCOMPARE(listed.size(), 1);
    QCOMPARE(panel.dataSetId(), second.id);
    QVERIFY(panel.findChild<QLabel*>("anomalySummary")->text().contains("second"));
    QCOMPARE(panel.table()->rowCount(), int(panel.anomalies().size()));
}

// Two fixes fit any field exactly: no "to about 0.0 m", and the side is
// said to come from the walking direction.
void TestAnomalyPanel::fixesOnOneLineGiveNoAccuracy()
{
    SurveyWalk walk = walkWithObjects();
    // Two positions fix scale and turn exactly, so no accuracy can be measured from them.
    walk.positionCount = 2;
    const DataSet dataSet = walk.record();
    AnomalyPanel panel;
    QSignalSpy listed(&panel, &AnomalyPanel::listed);
    panel.setDataSet(&dataSet);
    QVERIFY(listed.wait(10000));
    const QString summary = panel.findChild<QLabel*>("anomalySummary")->text();
    QVERIFY2(summary.contains("How closely cannot be told") && !summary.contains(" m.") &&
                 summary.contains("taken from the walking direction"),
             qPrintable(summary));
}

QTEST_MAIN(TestAnomalyPanel)
#include "tst_anomalypanel.moc"
