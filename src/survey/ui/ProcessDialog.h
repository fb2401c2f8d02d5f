#pragma once

#include "datasets/DataSet.h"
#include "survey/processing/ProcessingChain.h"

#include <QDialog>
#include <QImage>

#include <atomic>
#include <memory>
#include <vector>

class DataSetController;
class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSettings;
class QSpinBox;
class QStackedWidget;
class QThread;
class QTimer;

// Edit › Process…: the processing steps as a list to switch on, order and
// set, with the shown dataset before and after them side by side. The
// dataset is copied when the dialog opens and processed on a thread of its
// own whenever a step changes; OK keeps the result, which addTo() turns into
// a new dataset. The steps used are remembered in the settings.
class ProcessDialog : public QDialog
{
    Q_OBJECT

public:
    // settings is not owned and must outlive the dialog.
    ProcessDialog(const DataSet& dataSet, int colormap, QSettings* settings,
                  QWidget* parent = nullptr);
    ~ProcessDialog() override;

    // The steps switched on, in the order of the list.
    std::vector<ProcessingStep> steps() const;
    // The steps as the result shown applied them: a destagger shift found
    // from the data is given as found. They are what OK remembers.
    const std::vector<ProcessingStep>& usedSteps() const { return m_used; }
    // A destagger shift in the language's numbers, in samples and centimetres.
    static QString shiftText(const ProcessingChain::Shift& shift);
    bool isComputing() const { return m_thread != nullptr; }
    // The dataset after the steps; valid once previewReady() came.
    const DataSet& processed() const { return *m_result; }
    QImage beforeImage() const { return m_before; }
    QImage afterImage() const { return m_after; }
    // Adds the result to the controller as an unsaved dataset named
    // "<name> (processed)", with its backup. Returns its identifier.
    int addTo(DataSetController& controller) const;

    // Top view of the sensor shown, one pixel per cell, coloured between low and high.
    static QImage topView(const DataSet& dataSet, float low, float high, int colormap);

    static constexpr char kStepsKey[] = "process/steps";

public slots:
    // Waits for the steps being computed before it closes the dialog.
    void accept() override;

signals:
    // The result of the steps as they stand now is shown.
    void previewReady();

private:
    struct Computation;
    static QString sizeText(const DataSet& dataSet);
    void buildList(const std::vector<ProcessingStep>& used);
    QWidget* parameterPage(ProcessingStep::Kind kind);
    void showParameters();
    void parameterChanged();
    void moveCurrent(int by);
    void stepsChanged();
    void compute();
    void computed(const std::shared_ptr<Computation>& computation);
    QString stepName(ProcessingStep::Kind kind) const;
    QPixmap scaled(const QImage& image) const;

    std::shared_ptr<const DataSet> m_source;
    std::shared_ptr<const DataSet> m_result;
    int m_colormap;
    QSettings* m_settings;
    float m_low = 0;
    float m_high = 1;
    QImage m_before;
    QImage m_after;
    std::vector<ProcessingStep> m_items; // one per row of the list
    QListWidget* m_list;
    QStackedWidget* m_pages;
    QDoubleSpinBox* m_despike = nullptr;
    QDoubleSpinBox* m_clip = nullptr;
    QDoubleSpinBox* m_smooth = nullptr;
    QSpinBox* m_along = nullptr;
    QSpinBox* m_across = nullptr;
    QComboBox* m_method = nullptr;
    QCheckBox* m_estimate = nullptr;
    QDoubleSpinBox* m_stagger = nullptr;
    QPushButton* m_up;
    QPushButton* m_down;
    QLabel* m_beforeLabel;
    QLabel* m_afterLabel;
    QLabel* m_beforeSize;
    QLabel* m_afterSize;
    QLabel* m_status;
    QDialogButtonBox* m_buttons;
    QTimer* m_delay;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    bool m_again = false;
    bool m_acceptWhenDone = false;
    bool m_resultOk = false;
    bool m_updating = false;
    // The steps as the last result applied them (a shift found, for one).
    std::vector<ProcessingStep> m_used;
};
