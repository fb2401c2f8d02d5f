/*
 * Runs `b3d report` on the sample field or on walks made by writeWalk, then checks the PDF's
 * pages, text, fonts and plan image with poppler tools started as separate processes. The places
 * that `b3d anomalies` lists as GeoJSON are the reference that every coordinate printed in the
 * report is compared against. A shown-form callback lets the same place check cover English
 * decimals and Persian digits. Paper size is checked against the locale given only through LC_ALL,
 * and bad input against exit code and message.
 */
#include "B3dRun.h"
#include "SurveyWalk.h"
#include "TestBase.h"

#include "datasets/DataSetFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

// b3d report, read back with poppler's tools as a user's PDF viewer, a
// search or a printer would see it.
class TestReportCommand : public TestBase
{
    Q_OBJECT

private slots:
    void englishSampleReadsBack();
    void manyAnomaliesContinueAndNamesPrintLiterally();
    void withoutGpsDrawsFieldMetres();
    void persianReport();
    void paperSize_data();
    void paperSize();
    void badInput_data();
    void badInput();

private:
    // Output of a poppler tool; fails (naming the package) when it is missing.
    static QString poppler(const QString& tool, const QStringList& args);
    // The text of a PDF with every run of white space (line ends included)
    // made one space, so that a wrapped sentence is found whole.
    static QString pdfText(const QString& pdf)
    {
        return poppler("pdftotext", {pdf, "-"}).simplified();
    }
    // Latitude and longitude of every anomaly as `b3d anomalies` gives them.
    static QList<QPair<double, double>> listedPlaces(const QString& file);
    static void checkEveryPlace(const QString& file, const QString& text,
                                const std::function<QString(const QString&)>& shown);
    QString writeWalk(const QString& name, int objects, bool withPositions);
};

// Waits up to 10 s for the tool to start and 60 s for it to finish. qFail records the failure but
// still returns to the caller, which goes on with whatever output there is: empty when the tool is
// missing.
QString TestReportCommand::poppler(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForStarted(10000)) {
        QTest::qFail(qPrintable(tool + " is missing: install the Debian package poppler-utils"),
                     __FILE__, __LINE__);
        return {};
    }
    p.waitForFinished(60000);
    if (p.exitCode() != 0)
        QTest::qFail(qPrintable(tool + " failed: " + p.readAllStandardError()), __FILE__, __LINE__);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// GeoJSON lists coordinates as [longitude, latitude], so the pair is swapped to (latitude,
// longitude). Features without two coordinates are skipped.
QList<QPair<double, double>> TestReportCommand::listedPlaces(const QString& file)
{
    QList<QPair<double, double>> places;
    const B3dRun r = runB3d({"anomalies", file});
    const QJsonArray features = QJsonDocument::fromJson(r.out).object()["features"].toArray();
    for (const QJsonValue& f : features) {
        const QJsonArray lonLat = f.toObject()["geometry"].toObject()["coordinates"].toArray();
        if (lonLat.size() == 2)
            places.append({lonLat[1].toDouble(), lonLat[0].toDouble()});
    }
    return places;
}

// Each place, to 6 decimals, is in the text. The list gives 7 decimals; where
// its 7th is a 5 the exact value may round either way.
void TestReportCommand::checkEveryPlace(const QString& file, const QString& text,
                                        const std::function<QString(const QString&)>& shown)
{
    const QList<QPair<double, double>> places = listedPlaces(file);
    QVERIFY(!places.isEmpty());
    // Example: a listed 47.1234565 is tried as 47.123457, 47.123456 and 47.123457, so either
    // rounding of the 5 is found. `shown` turns each decimal text into the form the report prints.
    const auto found = [&](double degrees) {
        for (const double d : {degrees, degrees - 5e-8, degrees + 5e-8})
            if (text.contains(shown(QString::number(d, 'f', 6))))
                return true;
        return false;
    };
    for (const auto& place : places) {
        QVERIFY2(found(place.first), qPrintable(QString::number(place.first, 'f', 7)));
        QVERIFY2(found(place.second), qPrintable(QString::number(place.second, 'f', 7)));
    }
}

// Builds a 40-row walk of 200 samples on a 20 m × 40 m field and writes it to the same walk.b3d on
// every call. A failed write only warns, so the report run that follows fails instead.
QString TestReportCommand::writeWalk(const QString& name, int objects, bool withPositions)
{
    SurveyWalk walk;
    walk.rows = 40;
    walk.samples = 200;
    walk.width = 20;
    walk.length = 40;
    walk.noise = 2;
    // Objects lie eight to a line: i = 9 gives 1.5 + 2.4 = 3.9 and 2 + 4.4 = 6.4. The third value
    // changes sign with each i and grows by 20 per object.
    for (int i = 0; i < objects; ++i)
        walk.objects.push_back(
            {1.5 + (i % 8) * 2.4, 2 + (i / 8) * 4.4, (i % 2 ? -1.0 : 1.0) * (300 + 20 * i), 0.4});
    // With no positions the walk has no GPS, which withoutGpsDrawsFieldMetres relies on.
    if (!withPositions)
        walk.positionCount = 0;
    DataSet ds = walk.record();
    ds.name = name;
    const QString path = appDir() + "/walk.b3d";
    QString error;
    if (!DataSetFile::write(ds, path, &error))
        qWarning() << error;
    return path;
}

// The sample walk: facts, fonts, the plan's resolution, and every anomaly's
// place as the list gives it.
void TestReportCommand::englishSampleReadsBack()
{
    const QString sample = appDir() + "/sample.b3d";
    QCOMPARE(runB3d({"sample", sample}).exitCode, 0);
    const QString pdf = appDir() + "/report.pdf";
    const B3dRun r = runB3d({"report", sample, pdf, "--language", "en", "--paper", "a4"});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY(r.out.startsWith("wrote "));

    const QString info = poppler("pdfinfo", {pdf});
    // A4 is 595 × 841.89 pts, so the pattern allows decimals and either 841 or 842.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595[.\\d]* x 84[12][.\\d]* pts")),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+3\\b")));

    const QString text = pdfText(pdf);
    // Each phrase is searched in the flattened text, so phrases that wrap across lines still
    // match.
    for (const QString expected : {"Sample field",
                                   "Walked",
                                   "UTM zone 32N",
                                   "47.5000",
                                   "9.750",
                                   "6.00 m across the rows",
                                   "20.00 m along them",
                                   "12 rows of 150 samples",
                                   "zig-zag",
                                   "sensors: 4",
                                   "Processing",
                                   "Accuracy",
                                   "Georeference",
                                   "Side of the rows",
                                   "shown by the GPS positions",
                                   "North up",
                                   "EPSG:32632",
                                   "Anomalies",
                                   "Strength,",
                                   "Radius, m",
                                   "Mean of the sensors (receiver units)",
                                   "Page 3 of 3"})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    checkEveryPlace(sample, text, [](const QString& s) { return s; });

    // Every font is embedded (a line per font after two header lines).
    const QStringList fonts = poppler("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts)
        QVERIFY2(font.split(' ', Qt::SkipEmptyParts)
                         .value(font.split(' ', Qt::SkipEmptyParts).size() - 5) == "yes",
                 qPrintable(font));

    // The plan is a picture on page 2 of at least 150 dots per inch.
    const QStringList images =
        poppler("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    bool plan = false;
    for (const QString& line : images) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        if (f.size() >= 14 && f[0] == "2" && f[2] == "image" && f[12].toInt() >= 150 &&
            f[13].toInt() >= 150 && f[3].toInt() > 200)
            plan = true;
    }
    QVERIFY2(plan, qPrintable(images.join('\n')));
}

void TestReportCommand::manyAnomaliesContinueAndNamesPrintLiterally()
{
    // Markup, an ampersand and quotes in the name must come out as typed, not be read as
    // formatting.
    const QString walk = writeWalk("<b>x</b> & \"Acker\"", 48, true);
    const QString pdf = appDir() + "/many.pdf";
    const B3dRun r = runB3d({"report", walk, pdf, "--language", "en"});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QString text = pdfText(pdf);
    QVERIFY(text.contains("<b>x</b> & \"Acker\""));
    // Kept to look at: build/tests/report-many.pdf.
    const QString kept = QString(B3D_BIN_DIR) + "/tests/report-many.pdf";
    QFile::remove(kept);
    QVERIFY(QFile::copy(pdf, kept));
    QVERIFY(text.contains("Anomalies (continued)"));
    // With 48 objects there are at least 40 places, enough to carry the table onto a "continued"
    // page.
    QVERIFY(listedPlaces(walk).size() >= 40);
    checkEveryPlace(walk, text, [](const QString& s) { return s; });
    // The strongest objects alternate in sign, and the table says so.
    QVERIFY(text.contains(QRegularExpression("\\+\\d{3}\\.\\d")));
    QVERIFY(text.contains(QRegularExpression("-\\d{3}\\.\\d")));
}

void TestReportCommand::withoutGpsDrawsFieldMetres()
{
    const QString walk = writeWalk("No GPS", 3, false);
    const QString pdf = appDir() + "/nogps.pdf";
    const B3dRun r = runB3d({"report", walk, pdf, "--language", "en"});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QString text = pdfText(pdf);
    QVERIFY(text.contains("field metres"));
    QVERIFY(text.contains("not turned to north"));
    QVERIFY(!text.contains("EPSG"));
    QVERIFY(text.contains("not known: no usable GPS positions"));
    // Anomalies are listed with their field metres, without places.
    QVERIFY(text.contains(QString::fromUtf8("– – – –")));
    QVERIFY(!text.contains("North up"));
    QVERIFY(text.contains("across, m"));
}

// Persian: the program's words in Persian and every number in Persian
// digits, the coordinates of the table too. Poppler gives Persian letters in
// their joined presentation forms, which a search folds (NFKC) to the
// letters typed, and adds direction marks around runs that are not shown.
void TestReportCommand::persianReport()
{
    const QString sample = appDir() + "/sample.b3d";
    QCOMPARE(runB3d({"sample", sample}).exitCode, 0);
    const QString pdf = appDir() + "/fa.pdf";
    const B3dRun r = runB3d({"report", sample, pdf, "--language", "fa", "--paper", "a4"});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QString text = pdfText(pdf).normalized(QString::NormalizationForm_KC);
    // Strips the left-to-right and right-to-left marks and the embedding and override characters
    // U+202A to U+202E, which the report does not show.
    text.remove(QRegularExpression("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]"));
    QVERIFY(text.contains("Sample field"));
    QVERIFY2(!text.contains("Anomalies") && !text.contains("Page ") && !text.contains("Walked"),
             qPrintable(text));
    for (const char* word : {"ناهنجاری", "نقشه", "گزارش پیمایش", "عرض جغرافیایی"})
        QVERIFY2(text.contains(QString::fromUtf8(word)), word);
    // 47.5 in Persian digits with the Persian decimal separator; the Latin form must be absent.
    QVERIFY(text.contains(QString::fromUtf8("۴۷٫۵")));
    QVERIFY(!text.contains("47.5"));
    const QLocale persian("fa");
    // The shown form formats each listed decimal as Persian, with 6 places, and removes the same
    // direction marks that were stripped from the text.
    checkEveryPlace(sample, text, [&persian](const QString& s) {
        return persian.toString(s.toDouble(), 'f', 6).remove(QChar(0x200E)).remove(QChar(0x200F));
    });
    const QStringList fonts = poppler("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    // A looser check than the English one: any column reading "yes" on the font's line passes it.
    for (const QString& font : fonts)
        QVERIFY2(font.contains(" yes "), qPrintable(font));
}

void TestReportCommand::paperSize_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("size");
    const QString a4 = "595[.\\d]* x 84[12][.\\d]* pts", letter = "612 x 792 pts";
    QTest::newRow("US locale") << "en_US.UTF-8" << QStringList() << letter;
    QTest::newRow("Canadian French") << "fr_CA.UTF-8" << QStringList() << letter;
    QTest::newRow("German") << "de_DE.UTF-8" << QStringList() << a4;
    QTest::newRow("British") << "en_GB.UTF-8" << QStringList() << a4;
    QTest::newRow("US locale, A4 chosen") << "en_US.UTF-8" << QStringList{"--paper", "a4"} << a4;
    QTest::newRow("German, letter chosen")
        << "de_DE.UTF-8" << QStringList{"--paper", "letter"} << letter;
}

void TestReportCommand::paperSize()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, options);
    QFETCH(QString, size);
    const QString sample = appDir() + "/sample.b3d";
    QCOMPARE(runB3d({"sample", sample}).exitCode, 0);
    const QString pdf = appDir() + "/paper.pdf";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only LC_ALL is left to set the locale, so the paper default comes from the row's locale
    // alone.
    for (const QString name : {"LANG", "LANGUAGE", "LC_PAPER", "LC_MEASUREMENT"})
        env.remove(name);
    env.insert("LC_ALL", locale);
    p.setProcessEnvironment(env);
    // Started directly rather than through runB3d, so that the process gets this environment.
    p.start(QStringLiteral(B3D_APP_DIR) + "/b3d",
            QStringList{"report", sample, pdf, "--language", "en"} + options);
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    // With no --paper option, US and Canadian French give letter and the other locales give A4. A
    // --paper option overrides the locale either way.
    QVERIFY(poppler("pdfinfo", {pdf}).contains(QRegularExpression("Page size:\\s+" + size)));
}

void TestReportCommand::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString file = dataPath("datasets/acker-v1.b3d");
    // Exit code 2 is a usage error. Exit code 1 is a wrong value or file, as in the rows from
    // "paper" on.
    QTest::newRow("no output") << QStringList{"report", file} << 2 << "usage: b3d report";
    QTest::newRow("unknown option")
        << QStringList{"report", file, "/tmp/x.pdf", "--fast"} << 2 << "usage: b3d report";
    QTest::newRow("paper") << QStringList{"report", file, "/tmp/x.pdf", "--paper", "a5"} << 1
                           << "a4 or letter, not a5";
    QTest::newRow("language") << QStringList{"report", file, "/tmp/x.pdf", "--language", "xx"} << 1
                              << "not xx";
    QTest::newRow("missing file") << QStringList{"report", "/nonexistent/x.b3d", "/tmp/x.pdf"} << 1
                                  << "b3d report: ";
    QTest::newRow("folder missing")
        << QStringList{"report", file, "/nonexistent/dir/x.pdf"} << 1 << "Could not write x.pdf";
}

void TestReportCommand::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const B3dRun r = runB3d(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
    // The path used by the "folder missing" row must never be created, whichever row runs.
    QVERIFY(!QFile::exists("/nonexistent/dir/x.pdf"));
}

QTEST_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
