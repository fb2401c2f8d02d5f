/*
 * Tests ProcessDialog, which computes its preview in the background and emits previewReady when it
 * is done; every test waits for that signal before it reads images, labels or processed data. The
 * steps are edited through the "steps" list, the stacked page of the current item and the Up
 * button. Accepting stores the steps used under the settings key, and addTo adds the result to a
 * DataSetController. One test drives the same flow through MainWidget::process, with a modal
 * answer from dialogs(), and another checks each translation and its layout direction.
 */
#include "SurveyField.h"
#include "TestBase.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "datasets/DataSetController.h"
#include "shell/MainWidget.h"
#include "survey/processing/ProcessingChain.h"
#include "survey/ui/ProcessDialog.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

namespace {

// Returns the first push button whose text matches exactly, or nullptr. Its callers look for the
// English "Up", so they rely on no translator being installed.
QPushButton* button(QWidget& w, const QString& text)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

class TestProcessDialog : public TestBase
{
    Q_OBJECT

private slots:
    void okAddsTheProcessedDatasetAndKeepsTheOriginal();
    void processingTheShownDatasetShowsTheResult();
    void eachPictureShowsItsOwnSize();
    void destaggerShowsAndKeepsTheShiftFound();
    void translated_data();
    void translated();
};

void TestProcessDialog::okAddsTheProcessedDatasetAndKeepsTheOriginal()
{
    const auto settings = Settings::open();
    DataSetController controller(settings.get());
    // An empty dataset is created and then overwritten with the whole field. It is marked saved so
    // the test can check that processing leaves the original saved.
    DataSet* work = controller.createDataSet({}, {}, {}, 0, 0, 0, 0, 0, 0);
    *work = SurveyField().make();
    work->saved = true;
    controller.addWorkDataSet(false);
    // A copy taken before processing, against which both the kept dataset and the expected result
    // are compared.
    const DataSet original = *controller.dataSetAt(0);

    ProcessDialog dialog(*controller.dataSetAt(0), 1, settings.get());
    dialog.show();
    QSignalSpy ready(&dialog, &ProcessDialog::previewReady);
    // Waits up to 10 s for the first preview. The images and steps are read only after it.
    QVERIFY(ready.wait(10000));
    QCOMPARE(ProcessingStep::toTexts(dialog.steps()), (QStringList{"despike 5", "destripe"}));
    // The before image is one pixel per row across and one per sample down.
    QCOMPARE(dialog.beforeImage().size(), QSize(SurveyField::kRows, SurveyField::kSamples));
    QVERIFY(dialog.afterImage() != dialog.beforeImage());

    // Clip switched on with k = 2.5 and moved to the top.
    auto* list = dialog.findChild<QListWidget*>("steps");
    const QList<QListWidgetItem*> clip = list->findItems("Clip extremes", Qt::MatchExactly);
    QCOMPARE(clip.size(), 1);
    // Making Clip the current item brings its page to the front of the stack, so the spin box
    // found below is Clip's k.
    list->setCurrentItem(clip.first());
    clip.first()->setCheckState(Qt::Checked);
    dialog.findChild<QStackedWidget*>()->currentWidget()->findChild<QDoubleSpinBox*>()->setValue(
        2.5);
    // Each click of Up moves the current item one place up. At row 0 the button is disabled.
    while (list->currentRow() > 0)
        button(dialog, "Up")->click();
    QVERIFY(!button(dialog, "Up")->isEnabled());
    // OK before the computation of the last change ends waits for it.
    dialog.accept();
    // QTRY retries, because the dialog may finish only once the preview for the last change has
    // ended.
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    const QStringList used{"clip 2.5", "despike 5", "destripe"};
    QCOMPARE(ProcessingStep::toTexts(dialog.steps()), used);

    // addTo returns the id of the new dataset. A count of 2 shows the original was not replaced.
    const int id = dialog.addTo(controller);
    QCOMPARE(controller.count(), 2);
    const DataSet* processed = controller.dataSetById(id);
    QCOMPARE(processed->name, QString("Hang West (processed)"));
    QVERIFY(!processed->saved);
    // The unsaved result gets a backup file, while the saved original has no backup path.
    QVERIFY(QFile::exists(controller.backupPath(id)));
    DataSet expected = original;
    QVERIFY(ProcessingChain::apply(expected, ProcessingStep::fromTexts(used)).ok);
    QCOMPARE(processed->data, expected.data);
    QCOMPARE(processed->dataMax, expected.dataMax);
    // Processing changes the values but not the GPS positions.
    QCOMPARE(processed->positions, original.positions);

    const DataSet* kept = controller.dataSetAt(0);
    QCOMPARE(kept->data, original.data);
    QCOMPARE(kept->name, original.name);
    QVERIFY(kept->saved);
    QVERIFY(controller.backupPath(kept->id).isEmpty());

    // The next dialog offers the steps used, in their order.
    QCOMPARE(settings->value("process/steps").toStringList(), used);
    // A new dialog on the same settings starts with the stored steps in their stored order.
    ProcessDialog again(*kept, 1, settings.get());
    QCOMPARE(ProcessingStep::toTexts(again.steps()), used);
}

void TestProcessDialog::processingTheShownDatasetShowsTheResult()
{
    const auto settings = Settings::open();
    // The shown dataset must be loaded, which is awaited for up to 60 s, before process() may act
    // on it.
    MainWidget widget(settings.get(), false);
    widget.resize(1000, 700);
    widget.show();
    DataSetController& controller = *widget.controller();
    *controller.createDataSet({}, {}, {}, 0, 0, 0, 0, 0, 0) = SurveyField().make();
    controller.addWorkDataSet(false);
    const int original = controller.dataSetAt(0)->id;
    widget.setSelectedDataSet(original);
    QTRY_VERIFY_WITH_TIMEOUT(!widget.isLoading(), 60000);

    QString title;
    // Stands in for the user at the modal exec. Anything other than a ProcessDialog is rejected.
    // If a preview is still computing, the callback waits up to 10 s for it, then accepts and
    // returns the dialog's result.
    dialogs().answerExec([&](QObject* object) {
        auto* dialog = qobject_cast<ProcessDialog*>(object);
        if (!dialog)
            return int(QDialog::Rejected);
        title = dialog->windowTitle();
        QSignalSpy ready(dialog, &ProcessDialog::previewReady);
        if (dialog->isComputing() && !ready.wait(10000))
            return int(QDialog::Rejected);
        dialog->accept();
        return dialog->result();
    });
    widget.process();
    QCOMPARE(title, QString("Process"));
    QCOMPARE(controller.count(), 2);
    const DataSet* processed = controller.dataSetAt(1);
    QCOMPARE(processed->name, QString("Hang West (processed)"));
    // The added result becomes the selected dataset, and the window title follows it once loading
    // ends.
    QCOMPARE(widget.selectedId(), processed->id);
    QTRY_VERIFY_WITH_TIMEOUT(!widget.isLoading(), 60000);
    QVERIFY(widget.title().startsWith("Hang West (processed)"));

    // Nothing shown: nothing asked, nothing added.
    dialogs().answerQuestion(Dialogs::Ok, "Dataset not saved");
    dialogs().answerQuestion(Dialogs::Ok, "Dataset not saved");
    controller.eraseDataSet(processed->id);
    controller.eraseDataSet(original);
    // With no dataset shown, process() opens no dialog, so the count stays 0.
    widget.process();
    QCOMPARE(controller.count(), 0);
}

void TestProcessDialog::eachPictureShowsItsOwnSize()
{
    const auto settings = Settings::open();
    // A step that changes the size: twice the rows, thrice the samples.
    settings->setValue(ProcessDialog::kStepsKey, QStringList{"interpolate 2x3"});
    const DataSet field = SurveyField().make();
    ProcessDialog dialog(field, 0, settings.get());
    dialog.show();
    QSignalSpy ready(&dialog, &ProcessDialog::previewReady);
    QVERIFY(ready.wait(10000));
    const auto sizeOf = [](int rows, int samples) {
        return QString("%1 rows × %2 samples").arg(rows).arg(samples);
    };
    // Each label reads "rows × samples", with width as rows and height as samples, and each gives
    // its own picture's size.
    QCOMPARE(dialog.findChild<QLabel*>("beforeSize")->text(), sizeOf(field.width, field.height));
    QCOMPARE(dialog.findChild<QLabel*>("afterSize")->text(),
             sizeOf(dialog.processed().width, dialog.processed().height));
    QVERIFY(dialog.processed().width != field.width);
    // The sizes appear only in their labels, not in the status text.
    QVERIFY(!dialog.findChild<QLabel*>("status")->text().contains("rows"));
}

// The shift found is shown in samples and centimetres, and OK keeps it
// with the steps used; opened again, the dialog estimates anew.
void TestProcessDialog::destaggerShowsAndKeepsTheShiftFound()
{
    const auto settings = Settings::open();
    settings->setValue(ProcessDialog::kStepsKey, QStringList{"destagger"});
    const DataSet field = SurveyField().make();
    ProcessDialog dialog(field, 0, settings.get());
    QSignalSpy ready(&dialog, &ProcessDialog::previewReady);
    QVERIFY(ready.wait(10000));
    DataSet expected = field;
    // The same chain, run directly, gives the expected data and the single shift the status must
    // show.
    const ProcessingChain::Outcome outcome =
        ProcessingChain::apply(expected, ProcessingStep::fromTexts({"destagger"}));
    QCOMPARE(int(outcome.shifts.size()), 1);
    QVERIFY(outcome.shifts[0].estimated);
    const QString shown = ProcessDialog::shiftText(outcome.shifts[0]);
    // A destagger step with no value is estimated, and its text marks it so.
    QVERIFY(shown.contains(" cm) estimated"));
    QVERIFY2(dialog.findChild<QLabel*>("status")->text().contains(shown),
             qPrintable(dialog.findChild<QLabel*>("status")->text()));
    QCOMPARE(dialog.processed().data, expected.data);
    // No wait is needed here: the preview is already done, so accepting sets the result at once.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QStringList kept = settings->value(ProcessDialog::kStepsKey).toStringList();
    // What is stored is the text of the step used, not the bare "destagger", and it ends in "
    // estimated".
    QCOMPARE(kept, QStringList{outcome.used[0].toText()});
    QVERIFY(kept[0].endsWith(" estimated"));
    const std::vector<ProcessingStep> again = ProcessingStep::fromTexts(kept);
    // Read back, the stored text sets the estimate flag, so the next dialog estimates the shift
    // anew.
    QVERIFY(again.size() == 1 && again[0].estimate);

    // A parallel walk: the step says there is nothing to shift.
    DataSet parallel = field;
    parallel.parallel = true;
    ProcessDialog second(parallel, 0, settings.get());
    QSignalSpy secondReady(&second, &ProcessDialog::previewReady);
    QVERIFY(secondReady.wait(10000));
    QVERIFY(second.findChild<QLabel*>("status")->text().contains(
        ProcessDialog::shiftText(ProcessingChain::Shift{0, 0, false, true, false})));
    QCOMPARE(second.processed().data, parallel.data);
}

void TestProcessDialog::translated_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"de", "en", "fa", "tr"})
        QTest::newRow(code) << QString(code);
}

void TestProcessDialog::translated()
{
    QFETCH(QString, language);
    QTranslator translator;
    // Loads the compiled translation from the application's res/languages folder. A failure to
    // load ends the row here.
    QVERIFY(translator.load(QString(B3D_APP_DIR) + "/res/languages/language_" + language));
    QCoreApplication::installTranslator(&translator);
    NumberFormat::useLanguage(language);
    // Persian is the only right-to-left language in the rows, and the dialog must follow the
    // application's direction.
    const Qt::LayoutDirection direction = language == "fa" ? Qt::RightToLeft : Qt::LeftToRight;
    QApplication::setLayoutDirection(direction);

    const auto settings = Settings::open();
    ProcessDialog dialog(SurveyField().make(), 0, settings.get());
    dialog.show();
    QSignalSpy ready(&dialog, &ProcessDialog::previewReady);
    QVERIFY(ready.wait(10000));
    QCOMPARE(dialog.layoutDirection(), direction);
    if (language == "en")
        QCOMPARE(dialog.windowTitle(), QString("Process"));
    else
        QVERIFY(dialog.windowTitle() != "Process");
    auto* list = dialog.findChild<QListWidget*>("steps");
    QCOMPARE(list->count(), ProcessingStep::kKinds);
    // Smooth is at row 4 in every language, so the order of the steps does not depend on the
    // translation.
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->text() == QCoreApplication::translate("ProcessDialog", "Smooth"),
                 row == 4);
    // Sizes and counts in the language's digits.
    const QString size = dialog.findChild<QLabel*>("beforeSize")->text();
    // NumberFormat::whole writes the row count in the language's digits, as the label must.
    QVERIFY2(size.contains(NumberFormat::whole(SurveyField::kRows)), qPrintable(size));
    // For a look at it: the dialog as shown, in the build folder.
    QVERIFY(dialog.grab().save(QString(B3D_BIN_DIR) + "/tests/processdialog-" + language + ".png"));
    // And with the rows of the zig-zag walk aligned, the shift found shown.
    list->setCurrentRow(list->count() - 1);
    list->item(list->count() - 1)->setCheckState(Qt::Checked);
    QVERIFY(ready.wait(10000));
    auto* status = dialog.findChild<QLabel*>("status");
    // Only the translated text before the first placeholder is compared, so the estimated numbers
    // do not matter.
    QVERIFY2(status->text().contains(QCoreApplication::translate(
                                         "ProcessDialog", "Destagger: %1 samples (%2 cm) estimated")
                                         .section("%1", 0, 0)),
             qPrintable(status->text()));
    QVERIFY(dialog.grab().save(QString(B3D_BIN_DIR) + "/tests/processdialog-destagger-" + language +
                               ".png"));

    // The next row installs its own translator and starts left to right, as every row expects.
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// QTEST_MAIN creates a QApplication, which the widgets and grab() need.
QTEST_MAIN(TestProcessDialog)
#include "tst_processdialog.moc"
