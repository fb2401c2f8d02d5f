/*
 * Checks QualityPanel, a widget that takes a DataSet, measures it in the background and announces
 * the result through its shown signal. The result is a table of flagged rows with a row column and
 * a reason column, a summary label and a chart. Every test hands over a dataset with setDataSet
 * and waits for shown before reading any of these. Clicks on the table or the chart come back
 * through rowChosen. The panel is also checked under four translations, including right-to-left
 * Persian in a narrow dock.
 */
#include "../processing/SurveyField.h"
#include "TestBase.h"
#include "common/NumberFormat.h"
#include "survey/ui/QualityChart.h"
#include "survey/ui/QualityPanel.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

class TestQualityPanel : public TestBase
{
    Q_OBJECT

private slots:
    void listsTheRowsThatStandOut();
    void latestDataSetWins();
    void translated_data();
    void translated();
};

void TestQualityPanel::listsTheRowsThatStandOut()
{
    const DataSet d = SurveyField().make();
    QualityPanel panel;
    panel.resize(420, 600);
    panel.show();
    QSignalSpy shown(&panel, &QualityPanel::shown);
    panel.setDataSet(&d);
    QCOMPARE(panel.dataSetId(), d.id);
    // Measuring runs after setDataSet returns, so the table, summary and chart are read only after
    // shown fires; the ten-second wait bounds a hung measurement.
    QVERIFY(shown.wait(10000));
    // The five rows with spikes, counted from 1, with why.
    const QTableWidget* table = panel.table();
    QCOMPARE(table->rowCount(), 5);
    QStringList rows;
    for (int i = 0; i < table->rowCount(); ++i) {
        // The row column shows row numbers counted from 1, and each reason starts with the
        // untranslated English prefix.
        rows << table->item(i, QualityPanel::RowColumn)->text();
        QVERIFY(table->item(i, QualityPanel::WhyColumn)->text().startsWith("spikes: "));
    }
    QCOMPARE(rows, (QStringList{"4", "6", "8", "19", "21"}));
    // The second listed row (row 6) carries its spike count after the prefix.
    QCOMPARE(table->item(1, QualityPanel::WhyColumn)->text(), QString("spikes: 4"));
    QVERIFY2(panel.summary()->text().contains("Rows that stand out: 5 of 24"),
             qPrintable(panel.summary()->text()));
    // The chart's report holds every row of the field, not only the five that stand out.
    QCOMPARE(int(panel.chart()->report().rows.size()), SurveyField::kRows);

    // Choosing a row in the list or in the chart.
    QSignalSpy chosen(&panel, &QualityPanel::rowChosen);
    // Third listed row is "8"; the click must yield index 7, so rowChosen carries a row counted
    // from 0.
    const QRect cell = table->visualItemRect(table->item(2, QualityPanel::RowColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.last().at(0).toInt(), 7);
    QualityChart* chart = panel.chart();
    int found = -1;
    // Scans the chart's middle line left to right and stops as soon as rowAt reports row 17,
    // proving that row is drawn somewhere.
    for (int x = 0; x < chart->width() && found != 17; ++x)
        found = chart->rowAt(QPoint(x, chart->height() / 2));
    QCOMPARE(found, 17);
    int x17 = 0;
    while (chart->rowAt(QPoint(x17, chart->height() / 2)) != 17)
        ++x17;
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(x17, chart->height() / 2));
    QCOMPARE(chosen.last().at(0).toInt(), 17);
    // A point left of the chart hits no row and gives -1.
    QCOMPARE(chart->rowAt(QPoint(-5, 5)), -1);

    // A null dataset clears everything: id -1, an empty table and an empty report.
    panel.setDataSet(nullptr);
    QCOMPARE(panel.dataSetId(), -1);
    QCOMPARE(panel.table()->rowCount(), 0);
    QVERIFY(panel.report().rows.empty());
}

// A dataset given while another is measured replaces it.
void TestQualityPanel::latestDataSetWins()
{
    // With spike set to 0 the made field has no spikes, so no row should stand out.
    SurveyField noisy;
    noisy.spike = 0;
    const DataSet first = SurveyField().make();
    DataSet second = noisy.make();
    // A distinct id tells which of the two datasets the panel ended up showing.
    second.id = 9;
    QualityPanel panel;
    QSignalSpy shown(&panel, &QualityPanel::shown);
    panel.setDataSet(&first);
    // Given before the first measurement can finish, so the second must replace it.
    panel.setDataSet(&second);
    QVERIFY(shown.wait(10000));
    // shown alone does not prove the superseded work is over, so the test also waits until the
    // panel is no longer busy.
    QTRY_VERIFY(!panel.isBusy());
    QCOMPARE(panel.dataSetId(), 9);
    QCOMPARE(panel.table()->rowCount(), 0);
    QVERIFY(panel.summary()->text().contains("0 of 24"));
}

void TestQualityPanel::translated_data()
{
    QTest::addColumn<QString>("language");
    // One data row per language code; "en" is the only one whose reason text stays in English.
    for (const char* code : {"de", "en", "fa", "tr"})
        QTest::newRow(code) << QString(code);
}

void TestQualityPanel::translated()
{
    QFETCH(QString, language);
    QTranslator translator;
    // Loads the compiled translation for the language from the application's resource folder; a
    // missing file fails the row.
    QVERIFY(translator.load(QString(B3D_APP_DIR) + "/res/languages/language_" + language));
    QCoreApplication::installTranslator(&translator);
    // Persian is laid out right to left, every other language left to right.
    QApplication::setLayoutDirection(language == "fa" ? Qt::RightToLeft : Qt::LeftToRight);
    NumberFormat::useLanguage(language);
    {
        const DataSet d = SurveyField().make();
        QualityPanel panel;
        panel.resize(460, 640);
        panel.show();
        QSignalSpy shown(&panel, &QualityPanel::shown);
        panel.setDataSet(&d);
        QVERIFY(shown.wait(10000));
        const QString why = panel.table()->item(0, QualityPanel::WhyColumn)->text();
        // Only English keeps the "spikes: " prefix; every translation must replace it with some
        // non-empty text.
        QVERIFY2(why.startsWith("spikes: ") == (language == "en") && !why.isEmpty(),
                 qPrintable(why));
        // Persian digits in Persian.
        const QString row = panel.table()->item(0, QualityPanel::RowColumn)->text();
        // The first flagged row is 4, which must appear as a Persian digit in Persian and as a
        // Latin digit otherwise.
        QCOMPARE(row == QString::fromUtf8("۴"), language == "fa");
        QVERIFY(
            panel.grab().save(QString(B3D_BIN_DIR) + "/tests/qualitypanel-" + language + ".png"));

        // A narrow dock beside the views: every cell of the list reads whole,
        // the numbers and the reasons, wrapped, with no sideways scrolling.
        QTableWidget* table = panel.table();
        // Collects every cell whose text, word-wrapped inside the cell less 3 pixels at either
        // side and 1 at top and bottom, would need more room than it has, and reports a visible
        // horizontal scroll bar as well.
        const auto cutCells = [table] {
            QStringList cut;
            for (int i = 0; i < table->rowCount(); ++i)
                for (int c = 0; c < QualityPanel::ColumnCount; ++c) {
                    const QTableWidgetItem* item = table->item(i, c);
                    const QRect cell = table->visualItemRect(item).adjusted(3, 1, -3, -1);
                    const QRect needed =
                        table->fontMetrics().boundingRect(cell, Qt::TextWordWrap, item->text());
                    if (needed.width() > cell.width() || needed.height() > cell.height())
                        cut << QString("%1 in %2x%3")
                                   .arg(item->text())
                                   .arg(cell.width())
                                   .arg(cell.height());
                }
            if (table->horizontalScrollBar()->isVisible())
                cut << "scrolled sideways";
            return cut.join("; ");
        };
        panel.resize(280, 640);
        // Retried until empty, since rows and columns resize only after the new width takes
        // effect.
        QTRY_COMPARE(cutCells(), QString());
    }
    // Undoes the translator, layout direction and number language set above so the next data row
    // starts from English, left to right; the panel has already been destroyed at the end of the
    // block.
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    NumberFormat::useLanguage("en");
}

QTEST_MAIN(TestQualityPanel)
#include "tst_qualitypanel.moc"
