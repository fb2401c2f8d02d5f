/*
 * Tests the File › Report… dialog through its public handles. They check the page previews
 * rendered in the background, how the paper and 3D-view choices change them, and the PDF that
 * saving writes, including the result of a failed save. Each test builds the dialog from the same
 * synthetic walk. Each test waits until the dialog is no longer busy before it reads the pages or
 * saves. The screenshot rows also load each translation and layout direction, save a picture of
 * the dialog, and restore left-to-right layout afterwards.
 */
#include "SurveyWalk.h"
#include "TestBase.h"

#include "common/NumberFormat.h"
#include "survey/ui/ReportDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// File › Report…: the pages shown before they are written, the choices that
// change them, and the PDF written from them.
class TestReportDialog : public TestBase
{
    Q_OBJECT

private slots:
    void previewChoicesAndSave();
    void unwritableFileIsReported();
    void screenshots_data();
    void screenshots();

private:
    static DataSet walk();
    static QString pdfinfo(const QString& pdf);
};

// A 16-row × 120-sample walk over 8 × 16 m with one positive and one negative object. The name
// holds markup so the PDF title can show that it is kept as literal text.
DataSet TestReportDialog::walk()
{
    SurveyWalk w;
    w.rows = 16;
    w.samples = 120;
    w.width = 8;
    w.length = 16;
    w.noise = 2;
    w.objects = {{2, 5, 400, 0.4}, {6, 11, -300, 0.5}};
    DataSet ds = w.record();
    ds.name = "<b>x</b>";
    return ds;
}

// Runs the pdfinfo tool and returns what it prints. On failure it returns a message that matches
// none of the callers' patterns, so their QVERIFY2 fails and shows that message.
QString TestReportDialog::pdfinfo(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    // Waits at most 30 s for the tool to finish; a timeout and a non-zero exit are treated alike.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return "pdfinfo failed or is missing: install the Debian package poppler-utils";
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestReportDialog::previewChoicesAndSave()
{
    // The image function stands in for the 3D view: a solid 640 × 400 green picture.
    ReportDialog dialog(walk(), 1, [] {
        QImage view(640, 400, QImage::Format_RGB32);
        view.fill(QColor(20, 120, 40));
        return view;
    });
    dialog.paperBox()->setCurrentIndex(0);
    dialog.show();
    QSignalSpy ready(&dialog, &ReportDialog::previewReady);
    // Pages are rendered in the background, so the test polls for up to 20 s; with no 3D-view page
    // there are 3 pages.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy() && dialog.pages().size() == 3, 20000);
    // The save button must be enabled exactly when the dialog is not busy.
    QVERIFY(!dialog.saveButton()->isEnabled() == dialog.isBusy());
    QCOMPARE(dialog.statusLabel()->text(), QString("3 pages"));
    // A4 pages; the plan page carries the field's colours.
    const QImage plan = dialog.pages()[1];
    // A4 is 210 × 297 mm, a ratio of about 0.707; the page must match it within 0.01.
    QVERIFY(std::abs(double(plan.width()) / plan.height() - 210.0 / 297) < 0.01);
    // Samples every 4th pixel in both directions and counts strongly saturated ones; grey and
    // white pixels have saturation 0, so only coloured map cells count.
    int coloured = 0;
    for (int y = 0; y < plan.height(); y += 4)
        for (int x = 0; x < plan.width(); x += 4)
            coloured += QColor(plan.pixel(x, y)).hsvSaturation() > 200;
    QVERIFY2(coloured > 500, qPrintable(QString::number(coloured)));

    // Letter paper, and the 3D view as a page of its own.
    ready.clear();
    // Changing the paper and adding the view page both re-render the preview; the count rises to 4
    // with the view on its own page.
    dialog.paperBox()->setCurrentIndex(1);
    dialog.viewBox()->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy() && dialog.pages().size() == 4, 20000);
    const QImage page = dialog.pages()[0];
    // Letter is 8.5 × 11 in, a ratio of about 0.773.
    QVERIFY(std::abs(double(page.width()) / page.height() - 8.5 / 11) < 0.01);

    const QString path = appDir() + "/report";
    // Scripts the answer to the save-file dialog with a path without suffix; the saved signal
    // reports it with ".pdf" appended.
    dialogs().answerSaveFile(path);
    QSignalSpy saved(&dialog, &ReportDialog::saved);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QVERIFY(saved.wait(20000));
    QCOMPARE(saved.first().at(0).toString(), path + ".pdf");
    // The second argument of saved is the success flag.
    QVERIFY(saved.first().at(1).toBool());
    QVERIFY(dialog.statusLabel()->text().contains("Saved the report to"));
    const QString info = pdfinfo(path + ".pdf");
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+4\\b")), qPrintable(info));
    // 612 × 792 pt is 8.5 × 11 in at 72 pt per inch.
    QVERIFY2(info.contains("612 x 792 pts"), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+<b>x</b>")), qPrintable(info));
}

void TestReportDialog::unwritableFileIsReported()
{
    // Built with 0 and no image function, the dialog offers no 3D-view page, so its checkbox must
    // be disabled.
    ReportDialog dialog(walk(), 0, {});
    QVERIFY(!dialog.viewBox()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy() && dialog.pages().size() == 3, 20000);
    dialogs().answerSaveFile("/nonexistent/folder/report.pdf");
    // A failed write must raise a warning titled "Save Report".
    dialogs().expectMessage(Dialogs::Severity::Warning, "Save Report");
    QSignalSpy saved(&dialog, &ReportDialog::saved);
    dialog.save();
    QVERIFY(saved.wait(20000));
    // A failed save still emits saved, with the flag false, and leaves the save button usable.
    QVERIFY(!saved.first().at(1).toBool());
    QVERIFY(!QFile::exists("/nonexistent/folder/report.pdf"));
    QVERIFY(dialog.saveButton()->isEnabled());
}

void TestReportDialog::screenshots_data()
{
    QTest::addColumn<QString>("language");
    // One row per language; fa also tests right-to-left layout.
    for (const char* code : {"en", "de", "tr", "fa"})
        QTest::newRow(code) << QString(code);
}

// Pictures to look at in every language (build/tests/reportdialog-*.png);
// the texts of the dialog are translated.
void TestReportDialog::screenshots()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QString(B3D_APP_DIR) + "/res/languages/language_" + language));
    QCoreApplication::installTranslator(&translator);
    // Number formatting follows the language as well as the translated texts.
    NumberFormat::useLanguage(language);
    QApplication::setLayoutDirection(language == "fa" ? Qt::RightToLeft : Qt::LeftToRight);

    ReportDialog dialog(walk(), 1, {});
    dialog.resize(760, 900);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy() && dialog.pages().size() == 3, 20000);
    // For other languages the title and button must differ from the English texts, which proves
    // the translation was loaded and applied.
    if (language != "en") {
        QVERIFY(dialog.windowTitle() != "Survey Report");
        QVERIFY(dialog.saveButton()->text() != QString::fromUtf8("Save PDF…"));
    }
    QVERIFY(dialog.grab().save(QString(B3D_BIN_DIR) + "/tests/reportdialog-" + language + ".png"));

    // Removed before the local translator is destroyed, so the next row starts from English,
    // left-to-right.
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(TestReportDialog)
#include "tst_reportdialog.moc"
