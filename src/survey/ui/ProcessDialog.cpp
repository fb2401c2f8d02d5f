/*
 * Lets the user choose, order and tune processing steps for a private copy of a dataset, showing a
 * before and an after picture. m_items mirrors the list widget row by row, and the ticked rows, in
 * order, form the chain. Every change goes through stepsChanged, which disables OK and restarts a
 * 150 ms single-shot timer. compute then runs the chain on a worker thread using a Computation it
 * shares with the finished handler, and computed installs the result, the notes and the preview.
 * Only one worker runs at a time: a request during a run cancels that run and repeats once it
 * ends. accept saves the used steps, and addTo adds the result as a new dataset.
 */
#include "survey/ui/ProcessDialog.h"

#include "common/NumberFormat.h"
#include "datasets/DataSetController.h"
#include "terrain/mesh/Colormap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// This is the side, in pixels, of the square each preview fits into.
constexpr int kPreviewSide = 260;
// Changes in quick succession (a spin box held down) are computed once.
constexpr int kDelayMs = 150;

// The value the views show at a cell: one sensor's, or the mean of all.
float shownValue(const DataSet& d, int x, int y)
{
    // The data is indexed by sensor, then x, then y. A currentSensor outside 0 to nSensors − 1,
    // such as −1, selects the mean over all sensors, summed in double.
    if (d.currentSensor >= 0 && d.currentSensor < d.nSensors)
        return d.data[size_t(d.currentSensor)][size_t(x)][size_t(y)];
    double sum = 0;
    for (int s = 0; s < d.nSensors; ++s)
        sum += d.data[size_t(s)][size_t(x)][size_t(y)];
    return float(sum / d.nSensors);
}

} // namespace

// The worker lambda and the finished handler share this object through a shared_ptr, so the
// results outlive the thread. The worker fills outcome, result and image; computed reads them only
// after the thread has finished.
struct ProcessDialog::Computation
{
    std::shared_ptr<const DataSet> source;
    std::vector<ProcessingStep> steps;
    std::shared_ptr<DataSet> result;
    ProcessingChain::Outcome outcome;
    QImage image;
};

// m_source is the dialog's own copy, so later changes to the passed dataset do not reach the
// computation. m_result starts as that same copy until a run succeeds.
ProcessDialog::ProcessDialog(const DataSet& dataSet, int colormap, QSettings* settings,
                             QWidget* parent)
    : QDialog(parent), m_source(std::make_shared<const DataSet>(dataSet)), m_result(m_source),
      m_colormap(colormap), m_settings(settings)
{
    setWindowTitle(tr("Process"));

    // The colours of both pictures span the middle 96 % of the values before.
    if (dataSet.hasValues()) {
        // nth_element puts the element at the given index into its sorted place whatever the
        // earlier order, so both calls can share one vector. With 10,001 values the indexes are
        // 200 and 9,800. When all values are equal, or the comparison fails as with NaN, high
        // becomes low + 1 so the colour range is never empty.
        std::vector<float> values;
        values.reserve(size_t(dataSet.width) * size_t(dataSet.height));
        for (int x = 0; x < dataSet.width; ++x)
            for (int y = 0; y < dataSet.height; ++y)
                values.push_back(shownValue(dataSet, x, y));
        const auto at = [&values](double share) {
            const auto k = values.begin() + long(share * double(values.size() - 1));
            std::nth_element(values.begin(), k, values.end());
            return *k;
        };
        m_low = at(0.02);
        m_high = at(0.98);
        if (!(m_high > m_low))
            m_high = m_low + 1;
    }
    // Both pictures use the same low and high, so equal colours mean equal values before and
    // after.
    m_before = topView(dataSet, m_low, m_high, m_colormap);

    m_list = new QListWidget;
    m_list->setObjectName("steps");
    // The program's dark style draws no box around an unticked step.
    m_list->setStyleSheet("QListWidget::indicator { width: 16px; height: 16px;"
                          " border: 1px solid rgb(170, 170, 170); border-radius: 2px; }"
                          "QListWidget::indicator:checked { image: url(:/res/images/ok.png); }");
    m_up = new QPushButton(tr("Up"));
    m_down = new QPushButton(tr("Down"));
    m_pages = new QStackedWidget;
    // The pages are added in kind order, so page index k belongs to Kind(k); showParameters relies
    // on this when it calls setCurrentIndex(int(step.kind)).
    for (int k = 0; k < ProcessingStep::kKinds; ++k)
        m_pages->addWidget(parameterPage(ProcessingStep::Kind(k)));

    auto* order = new QHBoxLayout;
    order->addWidget(m_up);
    order->addWidget(m_down);
    order->addStretch();
    auto* stepsBox = new QGroupBox(tr("Steps, applied from top to bottom"));
    auto* stepsLayout = new QVBoxLayout(stepsBox);
    stepsLayout->addWidget(m_list, 1);
    stepsLayout->addLayout(order);
    stepsLayout->addWidget(m_pages);

    m_beforeLabel = new QLabel;
    m_afterLabel = new QLabel;
    for (QLabel* label : {m_beforeLabel, m_afterLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumSize(kPreviewSide, kPreviewSide);
    }
    // Each picture's size under it: a step may change the number of samples.
    m_beforeSize = new QLabel(sizeText(dataSet));
    m_beforeSize->setObjectName("beforeSize");
    m_afterSize = new QLabel;
    m_afterSize->setObjectName("afterSize");
    m_status = new QLabel;
    m_status->setTextFormat(Qt::PlainText);
    m_status->setObjectName("status");
    m_status->setWordWrap(true);
    auto* previews = new QGridLayout;
    previews->addWidget(new QLabel(tr("Before")), 0, 0, Qt::AlignHCenter);
    previews->addWidget(new QLabel(tr("After")), 0, 1, Qt::AlignHCenter);
    previews->addWidget(m_beforeLabel, 1, 0);
    previews->addWidget(m_afterLabel, 1, 1);
    previews->addWidget(m_beforeSize, 2, 0, Qt::AlignHCenter);
    previews->addWidget(m_afterSize, 2, 1, Qt::AlignHCenter);
    previews->addWidget(m_status, 3, 0, 1, 2);
    previews->setRowStretch(4, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ProcessDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ProcessDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(stepsBox, 0);
    top->addLayout(previews, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_buttons);

    // A single-shot timer that is restarted on each change fires only 150 ms after the last one.
    m_delay = new QTimer(this);
    m_delay->setSingleShot(true);
    m_delay->setInterval(kDelayMs);
    connect(m_delay, &QTimer::timeout, this, &ProcessDialog::compute);

    // If the key exists, even with an empty list, the remembered chain is used; an empty saved
    // list gives every step switched off. Without the key, the default chain is used.
    const QStringList remembered = m_settings->value(kStepsKey).toStringList();
    buildList(m_settings->contains(kStepsKey) ? ProcessingStep::fromTexts(remembered)
                                              : ProcessingStep::defaultChain());
    // These connections are made after buildList, so the check states set while the list is built
    // trigger no computation.
    connect(m_list, &QListWidget::currentRowChanged, this, &ProcessDialog::showParameters);
    connect(m_list, &QListWidget::itemChanged, this, &ProcessDialog::stepsChanged);
    connect(m_up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    // Choosing row 0 fires currentRowChanged, which fills the first page. The direct compute makes
    // the first preview without waiting for the timer.
    m_list->setCurrentRow(0);
    m_beforeLabel->setPixmap(scaled(m_before));
    compute();
}

// width counts rows and height counts samples along each row, matching the order of the arguments.
QString ProcessDialog::sizeText(const DataSet& dataSet)
{
    return tr("%1 rows × %2 samples")
        .arg(NumberFormat::whole(dataSet.width), NumberFormat::whole(dataSet.height));
}

// The worker reads m_cancel through a raw pointer, so it is asked to stop and waited for before
// that member goes away.
ProcessDialog::~ProcessDialog()
{
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

// The final empty return covers a Kind value outside the listed cases.
QString ProcessDialog::stepName(ProcessingStep::Kind kind) const
{
    switch (kind) {
    case ProcessingStep::Kind::Despike:
        return tr("Remove spikes");
    case ProcessingStep::Kind::Destripe:
        return tr("Level rows (destripe)");
    case ProcessingStep::Kind::Clip:
        return tr("Clip extremes");
    case ProcessingStep::Kind::Detrend:
        return tr("Remove trend");
    case ProcessingStep::Kind::Smooth:
        return tr("Smooth");
    case ProcessingStep::Kind::Interpolate:
        return tr("Interpolate");
    case ProcessingStep::Kind::Destagger:
        return tr("Align zig-zag rows (destagger)");
    }
    return {};
}

// For example, with used = [Smooth, Despike], the list is Smooth and Despike switched on, followed
// by every other kind in enum order, switched off and with its defaults. A kind that appears twice
// in used keeps both entries. m_updating keeps setCheckState from reaching stepsChanged.
void ProcessDialog::buildList(const std::vector<ProcessingStep>& used)
{
    // The steps used last time first, in their order and switched on; then
    // the others with their defaults.
    m_items = used;
    std::vector<bool> on(used.size(), true);
    for (int k = 0; k < ProcessingStep::kKinds; ++k) {
        const auto kind = ProcessingStep::Kind(k);
        if (std::none_of(used.begin(), used.end(),
                         [kind](const ProcessingStep& s) { return s.kind == kind; })) {
            m_items.push_back(ProcessingStep::defaults(kind));
            on.push_back(false);
        }
    }
    m_updating = true;
    m_list->clear();
    for (size_t i = 0; i < m_items.size(); ++i) {
        auto* item = new QListWidgetItem(stepName(m_items[i].kind), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(on[i] ? Qt::Checked : Qt::Unchecked);
    }
    m_updating = false;
    // Every step's name in full, in every language.
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() +
                            m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// Each page stores its widgets in members (m_despike, m_clip and so on) for showParameters and
// parameterChanged. Destripe and Detrend get only their description. valueBox takes its range from
// the kind's minValue and maxValue; it captures form and kind by reference, which is safe because
// it is used only during this call.
QWidget* ProcessDialog::parameterPage(ProcessingStep::Kind kind)
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    auto* about = new QLabel;
    about->setWordWrap(true);
    form->addRow(about);
    auto valueBox = [&](const QString& label, double step, const QString& suffix) {
        auto* box = new QDoubleSpinBox;
        box->setRange(ProcessingStep::minValue(kind), ProcessingStep::maxValue(kind));
        box->setDecimals(2);
        box->setSingleStep(step);
        box->setSuffix(suffix);
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &ProcessDialog::parameterChanged);
        form->addRow(label, box);
        return box;
    };
    switch (kind) {
    case ProcessingStep::Kind::Despike:
        about->setText(tr("A value that stands out from its neighbours along the row by far "
                          "more than the noise is replaced by the median around it."));
        m_despike = valueBox(tr("Threshold (times the noise):"), 0.5, QString());
        break;
    case ProcessingStep::Kind::Destripe:
        about->setText(tr("Every row is brought to the common level by its median, so that "
                          "rows walked at different levels match."));
        break;
    case ProcessingStep::Kind::Clip:
        about->setText(tr("Values beyond the mean plus or minus k standard deviations are set "
                          "to that bound."));
        m_clip = valueBox(tr("k (standard deviations):"), 0.5, QString());
        break;
    case ProcessingStep::Kind::Detrend:
        about->setText(tr("The plane fitted over the field is taken off; the mean stays."));
        break;
    case ProcessingStep::Kind::Smooth:
        about->setText(tr("Gaussian low-pass over the field."));
        m_smooth = valueBox(tr("Radius:"), 0.1, tr(" m"));
        break;
    case ProcessingStep::Kind::Interpolate:
        about->setText(tr("A finer grid: more samples along each row and more rows across the "
                          "field."));
        // The interpolation factors are whole numbers from 1 to kMaxFactor along each row and
        // across the rows.
        m_along = new QSpinBox;
        m_across = new QSpinBox;
        for (QSpinBox* box : {m_along, m_across}) {
            box->setRange(1, ProcessingStep::kMaxFactor);
            box->setPrefix(QString::fromUtf8("× "));
            connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &ProcessDialog::parameterChanged);
        }
        m_method = new QComboBox;
        m_method->addItems({tr("Bilinear"), tr("Cubic")});
        connect(m_method, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ProcessDialog::parameterChanged);
        form->addRow(tr("Along each row:"), m_along);
        form->addRow(tr("Across the rows:"), m_across);
        form->addRow(tr("Method:"), m_method);
        break;
    case ProcessingStep::Kind::Destagger:
        about->setText(tr("The probe's reading lags behind the place it is stored for, so in a "
                          "zig-zag walk the rows walked one way and the other show each object "
                          "apart. They are shifted half the distance each way. A parallel walk "
                          "needs no shift."));
        m_estimate = new QCheckBox(tr("Estimate from the data"));
        connect(m_estimate, &QCheckBox::toggled, this, &ProcessDialog::parameterChanged);
        form->addRow(m_estimate);
        m_stagger = valueBox(tr("Shift (samples):"), 0.5, QString());
        break;
    }
    return page;
}

// Up is enabled only below the first row, Down only above the last. m_updating keeps the setValue
// calls from flowing back into parameterChanged and starting a computation. A shift that is still
// NaN, because nothing has been estimated yet, shows as 0 and is greyed out while estimation is
// on.
void ProcessDialog::showParameters()
{
    const int row = m_list->currentRow();
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_list->count());
    if (row < 0)
        return;
    const ProcessingStep& step = m_items[size_t(row)];
    m_updating = true;
    m_pages->setCurrentIndex(int(step.kind));
    switch (step.kind) {
    case ProcessingStep::Kind::Despike:
        m_despike->setValue(step.value);
        break;
    case ProcessingStep::Kind::Clip:
        m_clip->setValue(step.value);
        break;
    case ProcessingStep::Kind::Smooth:
        m_smooth->setValue(step.value);
        break;
    case ProcessingStep::Kind::Interpolate:
        m_along->setValue(step.along);
        m_across->setValue(step.across);
        m_method->setCurrentIndex(step.cubic ? 1 : 0);
        break;
    case ProcessingStep::Kind::Destagger:
        m_estimate->setChecked(step.estimate);
        m_stagger->setValue(std::isnan(step.value) ? 0 : step.value);
        m_stagger->setEnabled(!step.estimate);
        break;
    default:
        break;
    }
    m_updating = false;
}

// This copies the visible widgets into the current step. For Destagger with estimation on,
// step.value is left as is, so the shift found last time is kept. Kinds without parameters return
// before any recomputation.
void ProcessDialog::parameterChanged()
{
    const int row = m_list->currentRow();
    if (m_updating || row < 0)
        return;
    ProcessingStep& step = m_items[size_t(row)];
    switch (step.kind) {
    case ProcessingStep::Kind::Despike:
        step.value = m_despike->value();
        break;
    case ProcessingStep::Kind::Clip:
        step.value = m_clip->value();
        break;
    case ProcessingStep::Kind::Smooth:
        step.value = m_smooth->value();
        break;
    case ProcessingStep::Kind::Interpolate:
        step.along = m_along->value();
        step.across = m_across->value();
        step.cubic = m_method->currentIndex() == 1;
        break;
    case ProcessingStep::Kind::Destagger:
        step.estimate = m_estimate->isChecked();
        if (!step.estimate)
            step.value = m_stagger->value();
        m_stagger->setEnabled(!step.estimate);
        break;
    default:
        return;
    }
    // A change to a step that is switched off changes nothing.
    if (m_list->item(row)->checkState() == Qt::Checked)
        stepsChanged();
}

// m_items and the widget are swapped together so that row i keeps describing m_items[i]. takeItem
// and insertItem move the item along with its check state. Setting the current row afterwards
// keeps the selection on the moved step. A recomputation is asked for even when both swapped steps
// are off.
void ProcessDialog::moveCurrent(int by)
{
    const int row = m_list->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    std::swap(m_items[size_t(row)], m_items[size_t(to)]);
    m_updating = true;
    m_list->insertItem(to, m_list->takeItem(row));
    m_updating = false;
    m_list->setCurrentRow(to);
    stepsChanged();
}

// Only ticked rows are included, in list order; an all-off list gives an empty chain.
std::vector<ProcessingStep> ProcessDialog::steps() const
{
    std::vector<ProcessingStep> on;
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->checkState() == Qt::Checked)
            on.push_back(m_items[size_t(row)]);
    return on;
}

// Each call restarts the timer, so changes less than 150 ms apart end in a single compute.
void ProcessDialog::stepsChanged()
{
    if (m_updating)
        return;
    m_resultOk = false;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    m_delay->start();
}

// The timer is stopped because compute is also called directly, from the constructor, accept and
// computed. While a worker runs, the new request only sets m_cancel and m_again, and computed
// starts a fresh run. The worker captures copies of the colormap and colour range plus a pointer
// to m_cancel, never this; it works on its own copy of the source.
void ProcessDialog::compute()
{
    m_delay->stop();
    m_resultOk = false;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    if (m_thread) {
        // The steps changed meanwhile: the running computation is of no use.
        m_cancel = true;
        m_again = true;
        return;
    }
    m_cancel = false;
    m_status->setText(tr("Computing…"));
    auto computation = std::make_shared<Computation>();
    computation->source = m_source;
    computation->steps = steps();
    const int colormap = m_colormap;
    const float low = m_low, high = m_high;
    const std::atomic<bool>* cancel = &m_cancel;
    m_thread = QThread::create([computation, colormap, low, high, cancel] {
        auto result = std::make_shared<DataSet>(*computation->source);
        computation->outcome = ProcessingChain::apply(*result, computation->steps, cancel);
        if (computation->outcome.ok)
            computation->image = topView(*result, low, high, colormap);
        computation->result = std::move(result);
    });
    // finished is emitted on the worker thread. The context object this makes the lambda run
    // queued on the dialog's thread, where touching the widgets is allowed.
    connect(m_thread, &QThread::finished, this, [this, computation] { computed(computation); });
    m_thread->start();
}

// deleteLater is used because this runs from the thread's own finished signal. When m_again is
// set, this outcome describes an older chain and is dropped unseen. A failure clears the after
// picture and cancels any pending accept.
void ProcessDialog::computed(const std::shared_ptr<Computation>& computation)
{
    m_thread->deleteLater();
    m_thread = nullptr;
    if (m_again) {
        m_again = false;
        compute();
        return;
    }
    const ProcessingChain::Outcome& outcome = computation->outcome;
    if (!outcome.ok) {
        m_status->setText(outcome.error);
        m_after = QImage();
        m_afterLabel->clear();
        m_afterSize->clear();
        m_acceptWhenDone = false;
        emit previewReady();
        return;
    }
    m_result = computation->result;
    m_used = outcome.used;
    m_after = computation->image;
    m_afterLabel->setPixmap(scaled(m_after));
    m_afterSize->setText(sizeText(*m_result));
    QStringList notes;
    if (computation->steps.empty())
        notes << tr("No step is switched on.");
    if (outcome.despiked > 0)
        notes << tr("Spikes replaced: %1").arg(NumberFormat::whole(outcome.despiked));
    if (outcome.clipped > 0)
        notes << tr("Values clipped: %1").arg(NumberFormat::whole(outcome.clipped));
    if (outcome.replacedNonFinite > 0)
        notes << tr("Values that were no number replaced: %1")
                     .arg(NumberFormat::whole(outcome.replacedNonFinite));
    QStringList lines;
    if (!notes.isEmpty())
        lines << notes.join(" · ");
    for (const ProcessingChain::Shift& shift : outcome.shifts)
        lines << shiftText(shift);
    m_status->setText(lines.join('\n'));
    // The shift found shows in the step's page.
    for (const ProcessingStep& used : m_used)
        for (ProcessingStep& item : m_items)
            if (used.kind == ProcessingStep::Kind::Destagger && item.kind == used.kind &&
                item.estimate)
                item.value = used.value;
    showParameters();
    // With no step switched on, the preview still shows, but OK stays disabled and the dialog
    // cannot be accepted.
    m_resultOk = !computation->steps.empty();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_resultOk);
    emit previewReady();
    // This completes an accept that was deferred while the computation was pending.
    if (m_acceptWhenDone && m_resultOk)
        accept();
}

// If a run is in progress or waiting on the timer, accept is remembered and the pending run is
// started now; computed calls accept again when it succeeds. Without a good result the dialog
// stays open. The settings store m_used, the chain as the computation reported it, rather than
// m_items.
void ProcessDialog::accept()
{
    if (m_thread || m_delay->isActive()) {
        m_acceptWhenDone = true;
        if (m_delay->isActive())
            compute();
        return;
    }
    if (!m_resultOk)
        return;
    m_acceptWhenDone = false;
    m_settings->setValue(kStepsKey, ProcessingStep::toTexts(m_used));
    m_settings->sync();
    QDialog::accept();
}

// For example, 1.5 samples and 0.042 m read "1.50 samples (4.2 cm)", with "estimated" added when
// the shift was found from the data.
QString ProcessDialog::shiftText(const ProcessingChain::Shift& shift)
{
    if (shift.parallel)
        return tr("Destagger: the rows were all walked one way, so nothing was shifted.");
    if (shift.unknown)
        return tr("Destagger: the rows show nothing to match; nothing was shifted.");
    const QString samples = NumberFormat::fixed(shift.samples, 2);
    const QString centimetres = NumberFormat::fixed(shift.metres * 100, 1);
    return shift.estimated ? tr("Destagger: %1 samples (%2 cm) estimated").arg(samples, centimetres)
                           : tr("Destagger: %1 samples (%2 cm)").arg(samples, centimetres);
}

// The dataset is created as 0 × 0 and then overwritten by a full copy of the result, renamed after
// the source and marked unsaved. The id returned is that of the controller's last dataset after
// addWorkDataSet.
int ProcessDialog::addTo(DataSetController& controller) const
{
    const DataSet& r = *m_result;
    // Sized 0 x 0: the values come with the copy below.
    DataSet* work = controller.createDataSet(r.name, r.time, r.date, 0, 0, r.sensorMin, r.sensorMax,
                                             0, r.probeType);
    *work = r;
    work->name = tr("%1 (processed)").arg(m_source->name);
    work->saved = false;
    controller.addWorkDataSet(true);
    return controller.dataSetAt(controller.count() - 1)->id;
}

// The preview takes the field's proportions: a field 20 m wide and 40 m long gives an aspect of
// 0.5 and a 130 × 260 picture. A zero width or length falls back to a square. Smooth filtering is
// used only when shrinking; enlarging keeps hard cell edges.
QPixmap ProcessDialog::scaled(const QImage& image) const
{
    if (image.isNull())
        return {};
    // The picture takes the field's proportions, not its cells'.
    const DataSet& d = *m_source;
    const double width = d.effectiveFieldWidth();
    const double aspect = width > 0 && d.fieldLength > 0 ? width / d.fieldLength : 1;
    QSize size(kPreviewSide, kPreviewSide);
    if (aspect > 1)
        size.setHeight(std::max(1, int(kPreviewSide / aspect)));
    else
        size.setWidth(std::max(1, int(kPreviewSide * aspect)));
    const bool shrink = image.width() > size.width() || image.height() > size.height();
    return QPixmap::fromImage(image.scaled(
        size, Qt::IgnoreAspectRatio, shrink ? Qt::SmoothTransformation : Qt::FastTransformation));
}

// Pixel (x, y) is cell (x, y), so the image is width rows wide and height samples tall.
// colormapRgb maps each shown value between low and high.
QImage ProcessDialog::topView(const DataSet& d, float low, float high, int colormap)
{
    if (!d.hasValues())
        return {};
    QImage image(d.width, d.height, QImage::Format_RGB32);
    for (int y = 0; y < d.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < d.width; ++x)
            line[x] = colormapRgb(shownValue(d, x, y), low, high, colormap);
    }
    return image;
}
