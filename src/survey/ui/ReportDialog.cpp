/*
 * Runs the report dialog: a paper choice, a checkbox to add the 3D view, a scrolling column of
 * page pictures, a status line and a Save PDF button. rebuild() and save() both pass their work to
 * runInBackground. It keeps one QThread at a time and holds at most one further start in m_queued,
 * replacing any earlier one. Results return to the dialog's thread through a queued call. A
 * generation counter lets rebuild drop previews whose settings have changed since, and the
 * ReportSource gathered from the dataset copy is kept so later rebuilds reuse it.
 */
#include "survey/ui/ReportDialog.h"

#include "common/Dialogs.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "datasets/DataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Resolution of the page pictures: a page about 500 pixels wide.
constexpr int kPreviewDpi = 60;

// The outcome of one rebuild, carried from the worker thread back to the dialog.
struct Preview
{
    // The value of m_generation when the rebuild started, used to tell whether a newer rebuild has
    // begun since.
    unsigned generation = 0;
    std::shared_ptr<const ReportSource> source;
    std::shared_ptr<const ReportDocument> document;
    std::vector<QImage> pages;
};

// The outcome of one PDF write, with the writer's error text when ok is false.
struct Written
{
    QString path;
    bool ok = false;
    QString error;
};

} // namespace

ReportDialog::ReportDialog(const DataSet& dataSet, int colormap, std::function<QImage()> grabView,
                           QWidget* parent)
    : QDialog(parent), m_dataSet(std::make_shared<const DataSet>(dataSet)), m_colormap(colormap),
      m_grabView(std::move(grabView))
{
    setWindowTitle(tr("Survey Report"));
    ReportDocument::fontFamily();
    m_paper = new QComboBox;
    m_paper->addItem(tr("A4"), int(ReportDocument::Paper::A4));
    m_paper->addItem(tr("Letter"), int(ReportDocument::Paper::Letter));
    // Letter is index 1 because it was added second; every other default paper selects A4.
    m_paper->setCurrentIndex(
        ReportDocument::defaultPaper(QLocale::system()) == ReportDocument::Paper::Letter ? 1 : 0);
    m_withView = new QCheckBox(tr("Add the 3D view as it is on screen"));
    // Without a grabber the view cannot be added, so the checkbox is disabled.
    m_withView->setEnabled(bool(m_grabView));
    m_status = new QLabel;
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);

    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(tr("Paper:")));
    options->addWidget(m_paper);
    options->addSpacing(20);
    options->addWidget(m_withView);
    options->addStretch(1);

    auto* pagesWidget = new QWidget;
    pagesWidget->setObjectName("reportPages");
    pagesWidget->setStyleSheet("#reportPages { background: #808080; }");
    m_pageLayout = new QVBoxLayout(pagesWidget);
    m_pageLayout->setSpacing(16);
    m_pageLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* scroll = new QScrollArea;
    scroll->setWidget(pagesWidget);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(560, 480);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Only rejected is connected, so Save PDF runs save() and leaves the dialog open.
    m_save = buttons->addButton(tr("Save PDF…"), QDialogButtonBox::AcceptRole);
    connect(m_save, &QPushButton::clicked, this, &ReportDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    // Each paper change lays the report out again.
    connect(m_paper, qOverload<int>(&QComboBox::currentIndexChanged), this, &ReportDialog::rebuild);
    connect(m_withView, &QCheckBox::toggled, this, [this](bool on) {
        // The view is taken once, as it was when first asked for.
        if (on && m_view.isNull() && m_grabView)
            m_view = m_grabView();
        rebuild();
    });
    // The first preview is started at once, with the paper chosen by locale and no view.
    rebuild();
}

ReportDialog::~ReportDialog()
{
    // The pending start is cleared first so that no new thread is launched, and then the running
    // thread is awaited before it is deleted.
    m_queued = nullptr;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

template <typename Work, typename Done> void ReportDialog::runInBackground(Work work, Done done)
{
    auto start = [this, work, done] {
        m_thread = QThread::create([this, work, done] {
            // The result is held in a shared_ptr so the queued lambda can pass it on by reference;
            // the done callbacks here take a non-const reference and may move out of it.
            auto result = std::make_shared<decltype(work())>(work());
            // Queued to this object, so done runs on the dialog's thread.
            QMetaObject::invokeMethod(
                this, [result, done] { done(*result); }, Qt::QueuedConnection);
        });
        connect(m_thread, &QThread::finished, this, &ReportDialog::threadFinished);
        m_thread->start();
    };
    // While a thread runs, this start waits in m_queued. A newer call replaces it, so two quick
    // paper changes during a run start only the second.
    if (m_thread)
        m_queued = start;
    else
        start();
}

void ReportDialog::threadFinished()
{
    // finished can come before the thread has fully ended, so wait() is called before delete.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    if (m_queued) {
        // The queued start is taken out before it runs, so the slot is empty when the new thread
        // is set up.
        const std::function<void()> next = std::move(m_queued);
        m_queued = nullptr;
        next();
    }
}

void ReportDialog::setBusy(bool busy, const QString& text)
{
    m_save->setEnabled(!busy);
    m_status->setText(text);
}

void ReportDialog::rebuild()
{
    // Every rebuild gets a new generation, and only the newest one's pages are shown.
    const unsigned generation = ++m_generation;
    const auto paper = ReportDocument::Paper(m_paper->currentData().toInt());
    // The grabbed view is used only while the box is ticked; unticking keeps it for later but
    // leaves it out.
    const QImage view = m_withView->isChecked() ? m_view : QImage();
    setBusy(true, tr("Preparing the report…"));
    runInBackground(
        [generation, paper, view, dataSet = m_dataSet, colormap = m_colormap, source = m_source] {
            Preview p;
            p.generation = generation;
            // The gathered source is reused when an earlier rebuild left one; otherwise it is
            // gathered on this worker thread.
            p.source = source ? source
                              : std::make_shared<const ReportSource>(
                                    ReportSource::fromDataSet(*dataSet, colormap));
            p.document = std::make_shared<const ReportDocument>(*p.source, paper, view);
            for (int i = 0; i < p.document->pageCount(); ++i)
                p.pages.push_back(p.document->pageImage(i, kPreviewDpi));
            return p;
        },
        [this](Preview& p) {
            // The source is kept even from a stale preview, so the next rebuild does not gather it
            // again.
            m_source = p.source;
            // A newer choice is on its way.
            if (p.generation != m_generation)
                return;
            m_document = p.document;
            m_pages = std::move(p.pages);
            showPages();
            // The status shows the page count once the preview is up.
            setBusy(false, tr("%1 pages").arg(NumberFormat::whole(int(m_pages.size()))));
            emit previewReady();
        });
}

void ReportDialog::showPages()
{
    // Old page pictures are removed along with their layout items before the new ones are added.
    while (QLayoutItem* item = m_pageLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QImage& page : m_pages) {
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(page));
        // A fixed size keeps each page at its own pixel size instead of being stretched by the
        // layout.
        label->setFixedSize(page.size());
        auto* shadow = new QGraphicsDropShadowEffect(label);
        shadow->setBlurRadius(12);
        shadow->setOffset(2, 3);
        label->setGraphicsEffect(shadow);
        m_pageLayout->addWidget(label, 0, Qt::AlignHCenter);
    }
}

void ReportDialog::save()
{
    // Nothing is saved before a preview exists or while a thread is running.
    if (!m_document || isBusy())
        return;
    // Slashes in the dataset name become underscores so the name cannot add folders: "North/Field"
    // proposes North_Field.pdf.
    const QString proposed = Settings::defaultDocumentsPath() + "/" +
                             QString(m_dataSet->name).replace('/', '_') + ".pdf";
    QString path = Dialogs::instance().saveFileName(tr("Save Report"), proposed,
                                                    tr("PDF documents (*.pdf)"), this);
    if (path.isEmpty())
        return;
    // The suffix check ignores case, so "plan.PDF" is kept as it is and "plan" becomes "plan.pdf".
    if (!path.endsWith(".pdf", Qt::CaseInsensitive))
        path += ".pdf";
    setBusy(true, tr("Writing %1…").arg(QDir::toNativeSeparators(path)));
    runInBackground(
        [path, document = m_document] {
            Written w;
            w.path = path;
            w.ok = document->writePdf(path, &w.error);
            return w;
        },
        [this](Written& w) {
            if (w.ok) {
                setBusy(false, tr("Saved the report to %1").arg(QDir::toNativeSeparators(w.path)));
            } else {
                // On failure the status is cleared and the writer's error is shown in a warning.
                setBusy(false, QString());
                Dialogs::instance().message(Dialogs::Severity::Warning, tr("Save Report"), w.error,
                                            this);
            }
            emit saved(w.path, w.ok);
        });
}
