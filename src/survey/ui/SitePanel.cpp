/*
 * Keeps the open site in m_site and rebuilds everything shown from it in fill(): the member table,
 * the problem and summary labels, the levelling box and the map outlines. Each edit changes
 * m_site, saves it, then calls rebuild(), which copies the site and does opening or placing,
 * mosaic building and anomaly detection on a worker thread through runInBackground. The worker
 * hands back a closure that runs on the panel's thread, and m_generation lets that closure drop a
 * result made stale by a later change. Only one worker runs at a time: m_queued holds a single
 * waiting start, so a newer request takes the place of one still waiting.
 */
#include "survey/ui/SitePanel.h"

#include "common/Dialogs.h"
#include "common/NumberFormat.h"
#include "survey/export/AnomalyExport.h"
#include "survey/ui/SiteMapWidget.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextDocument>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Plain text stops names and problems from the site file being read as rich text, and word wrap
// lets a long problem list fit the panel's width.
QLabel* plainLabel()
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Shared by the New and Open dialogs so both offer the same extension.
QString siteFilter()
{
    return SitePanel::tr("Sites (*.b3dsite)");
}

} // namespace

SitePanel::SitePanel(QWidget* parent) : QWidget(parent)
{
    m_title = plainLabel();
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_summary = plainLabel();
    m_problems = plainLabel();
    // Problems show in red so they stand apart from the summary above.
    m_problems->setStyleSheet("color: #b00000");
    m_table = new QTableWidget(0, ColumnCount);
    m_table->setHorizontalHeaderLabels(
        {tr("Member"), tr("Size"), tr("Date"), tr("Placement"), tr("Level")});
    m_table->horizontalHeaderItem(LevelColumn)
        ->setToolTip(tr("Offset added to the member's values to match the others"));
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Selection changes only enable or disable buttons; the member actions read the selection when
    // clicked.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &SitePanel::updateButtons);

    m_levelling = new QCheckBox(tr("Level automatically"));
    m_levelling->setToolTip(tr("Solve each member's level offset from where members overlap or "
                               "touch; off keeps the offsets as they are"));
    connect(m_levelling, &QCheckBox::toggled, this, &SitePanel::setAutomaticLevelling);
    m_hold = new QPushButton(tr("Hold Level"));
    m_hold->setToolTip(tr("Keep the chosen member at its level; the others are matched to it"));
    // With no row chosen selectedMember gives -1, which holdMember, setOnTop and removeMember
    // reject.
    connect(m_hold, &QPushButton::clicked, this, [this] { holdMember(selectedMember()); });
    m_onTop = new QPushButton(tr("On Top"));
    m_onTop->setCheckable(true);
    m_onTop->setToolTip(tr("Where the chosen member overlaps others, show its values"));
    // clicked(bool) passes the button's new checked state straight to setOnTop.
    connect(m_onTop, &QPushButton::clicked, this,
            [this](bool on) { setOnTop(selectedMember(), on); });
    m_remove = new QPushButton(tr("Remove"));
    m_remove->setToolTip(tr("Take the chosen member out of the site; its file stays"));
    connect(m_remove, &QPushButton::clicked, this, [this] { removeMember(selectedMember()); });
    m_export = new QPushButton(tr("Export…"));
    connect(m_export, &QPushButton::clicked, this, &SitePanel::exportFile);

    m_map = new SiteMapWidget;
    connect(m_map, &SiteMapWidget::placeUnderMouse, this, &SitePanel::placeUnderMouse);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_hold);
    buttons->addWidget(m_onTop);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(m_export);
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(m_title);
    topLayout->addWidget(m_summary);
    topLayout->addWidget(m_problems);
    topLayout->addWidget(m_table);
    topLayout->addWidget(m_levelling);
    topLayout->addLayout(buttons);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(top);
    splitter->addWidget(m_map);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    // Filling once here shows "No site is open." and disabled buttons before any site exists.
    fill();
}

SitePanel::~SitePanel()
{
    // A QThread must have finished before it is deleted, so the destructor waits for running work;
    // a start still in m_queued is never run.
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void SitePanel::addFileActions(QMenu* menu)
{
    menu->addAction(tr("New Site…"), this, &SitePanel::newSiteDialog);
    menu->addAction(tr("Open Site…"), this, &SitePanel::openSiteDialog);
    QAction* add = menu->addAction(tr("Add to Site…"), this, &SitePanel::addToSiteDialog);
    // Add to Site needs an open site, which can change between showings, so it is checked each
    // time the menu opens.
    connect(menu, &QMenu::aboutToShow, add, [this, add] { add->setEnabled(hasSite()); });
}

void SitePanel::runInBackground(std::function<std::function<void()>()> work)
{
    auto start = [this, work] {
        m_worker = QThread::create([this, work] {
            // The work runs on the worker thread; only the closure it returns touches the panel.
            auto done = std::make_shared<std::function<void()>>(work());
            // Reaches the panel after the worker: the panel waits for it.
            QMetaObject::invokeMethod(
                this, [done] { (*done)(); }, Qt::QueuedConnection);
        });
        // The result closure is posted before finished is emitted, so both reach the panel's event
        // queue in that order and a queued request starts only after the earlier result is
        // applied.
        connect(m_worker, &QThread::finished, this, &SitePanel::workerFinished);
        m_worker->start();
    };
    // A busy worker defers the start to workerFinished; a second deferral replaces the first.
    if (m_worker)
        m_queued = start;
    else
        start();
    // Export is disabled while a worker exists.
    updateButtons();
}

void SitePanel::workerFinished()
{
    // finished comes just before the thread ends, so waiting makes the delete safe.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    if (m_queued) {
        // A moved-from std::function is left in an unspecified state, so m_queued is cleared
        // explicitly before next() runs.
        const auto next = std::move(m_queued);
        m_queued = nullptr;
        next();
    }
    updateButtons();
}

void SitePanel::rebuild(bool reopen)
{
    // Bumped before the work starts, so any result from an earlier rebuild finds a newer
    // generation and is dropped.
    const unsigned generation = ++m_generation;
    // The worker gets its own copy, so m_site can keep changing while it runs.
    auto copy = std::make_shared<Site>(m_site);
    runInBackground([this, copy, reopen, generation]() -> std::function<void()> {
        if (reopen)
            copy->openMembers();
        else
            copy->place();
        auto mosaic = std::make_shared<SiteMosaic>();
        QString problem;
        std::vector<SiteMosaic::SiteAnomaly> anomalies;
        // On failure the mosaic becomes null, problem holds the reason and anomalies stay empty.
        if (mosaic->build(*copy, &problem)) {
            AnomalyDetector detector;
            anomalies = mosaic->anomalies(detector);
        } else {
            mosaic.reset();
        }
        return [this, copy, mosaic, problem, anomalies, generation] {
            // A change meanwhile makes this result out of date.
            if (generation != m_generation)
                return;
            // True only with automatic levelling on and some offset differing from the panel's
            // members, or the member counts differing; e.g. offsets 0, 0 solved to 0, 1.5 count as
            // changed, so the solved levels are saved to the file.
            const bool levelsChanged =
                copy->automaticLevelling &&
                std::equal(copy->members.begin(), copy->members.end(), m_site.members.begin(),
                           m_site.members.end(), [](const SiteMember& a, const SiteMember& b) {
                               return a.levelOffset == b.levelOffset;
                           }) == false;
            // The worker's copy, with its opened members and solved offsets, replaces the site
            // outright.
            m_site = *copy;
            m_mosaic = mosaic;
            m_mosaicProblem = problem;
            m_anomalies = anomalies;
            if (levelsChanged)
                save();
            fill();
            emit built();
        };
    });
}

// Writes to the site's own path; a failure is shown to the user and the change stays in memory.
bool SitePanel::save()
{
    QString error;
    if (m_site.save(m_site.path(), &error))
        return true;
    Dialogs::instance().message(Dialogs::Severity::Warning, tr("Site"), error, this);
    return false;
}

// The site is saved before it becomes current, so a failed save leaves the previous site in place.
bool SitePanel::newSite(const QString& path)
{
    Site site;
    site.setPath(path);
    site.name = QFileInfo(path).completeBaseName();
    QString error;
    if (!site.save(path, &error)) {
        Dialogs::instance().message(Dialogs::Severity::Warning, tr("New Site"), error, this);
        return false;
    }
    m_site = std::move(site);
    m_mosaic.reset();
    m_anomalies.clear();
    m_mosaicProblem.clear();
    // No rebuild is needed for a site with no members, but a rebuild still running for the
    // previous site must drop its result.
    ++m_generation;
    fill();
    return true;
}

bool SitePanel::openSite(const QString& path)
{
    Site site;
    QString error;
    // A file that cannot be read leaves the current site untouched.
    if (!site.read(path, &error)) {
        Dialogs::instance().message(Dialogs::Severity::Warning, tr("Open Site"), error, this);
        return false;
    }
    m_site = std::move(site);
    // Clearing the old mosaic keeps the previous site's map from showing while the new members
    // open.
    m_mosaic.reset();
    m_anomalies.clear();
    m_mosaicProblem.clear();
    fill();
    rebuild(true);
    return true;
}

bool SitePanel::addFiles(const QStringList& files)
{
    if (!hasSite() || files.isEmpty())
        return false;
    // Working on a copy means a failed add or save leaves m_site as it was.
    Site changed = m_site;
    QString error;
    if (!changed.addMembers(files, &error)) {
        Dialogs::instance().message(Dialogs::Severity::Warning, tr("Add to Site"), error, this);
        return false;
    }
    if (!changed.save(changed.path(), &error)) {
        Dialogs::instance().message(Dialogs::Severity::Warning, tr("Add to Site"), error, this);
        return false;
    }
    m_site = std::move(changed);
    fill();
    // Reopening reads the new members' files on the worker.
    rebuild(true);
    return true;
}

void SitePanel::removeMember(int index)
{
    if (index < 0 || index >= int(m_site.members.size()))
        return;
    m_site.members.erase(m_site.members.begin() + index);
    // The mosaic counts members by their old places until it is built again.
    m_mosaic.reset();
    m_anomalies.clear();
    save();
    fill();
    // Members already open stay open, so only placing and the mosaic are redone.
    rebuild(false);
}

void SitePanel::holdMember(int index)
{
    if (index < 0 || index >= int(m_site.members.size()))
        return;
    // Held by path, not row, so the choice survives removing or reordering members.
    m_site.held = m_site.members[size_t(index)].path;
    save();
    rebuild(false);
}

void SitePanel::setOnTop(int index, bool onTop)
{
    if (index < 0 || index >= int(m_site.members.size()))
        return;
    m_site.members[size_t(index)].onTop = onTop;
    save();
    rebuild(false);
}

void SitePanel::setAutomaticLevelling(bool automatic)
{
    // An unchanged value returns early and skips a needless save and rebuild.
    if (!hasSite() || m_site.automaticLevelling == automatic)
        return;
    m_site.automaticLevelling = automatic;
    save();
    rebuild(false);
}

void SitePanel::newSiteDialog()
{
    QString path = Dialogs::instance().saveFileName(tr("New Site"), tr("Site") + ".b3dsite",
                                                    siteFilter(), this);
    if (path.isEmpty())
        return;
    // A name typed without an extension gets the site extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".b3dsite";
    newSite(path);
}

void SitePanel::openSiteDialog()
{
    const QString path =
        Dialogs::instance().openFileName(tr("Open Site"), QString(), siteFilter(), this);
    if (!path.isEmpty())
        openSite(path);
}

void SitePanel::addToSiteDialog()
{
    if (!hasSite())
        return;
    const QString path = Dialogs::instance().openFileName(
        tr("Add to Site"), QFileInfo(m_site.path()).absolutePath(), tr("Datasets (*.b3d)"), this);
    if (!path.isEmpty())
        addFiles({path});
}

void SitePanel::exportFile()
{
    if (!m_mosaic)
        return;
    QStringList filters = AnomalyExport::fileFilters();
    filters << tr("Mosaic as GeoTIFF (*.tif *.tiff)");
    QString path = Dialogs::instance().saveFileName(tr("Export Site"), m_site.name + ".geojson",
                                                    filters.join(";;"), this);
    if (path.isEmpty())
        return;
    // A bare name exports as GeoJSON, the default offered in the dialog.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".geojson";
    const QString suffix = QFileInfo(path).suffix().toLower();
    // GeoTIFF is picked by suffix; every other type must be one AnomalyExport recognises, and
    // format serves only that check.
    const bool tiff = suffix == "tif" || suffix == "tiff";
    AnomalyExport::Format format;
    if (!tiff && !AnomalyExport::formatOf(path, format)) {
        Dialogs::instance().message(
            Dialogs::Severity::Warning, tr("Export Site"),
            tr("The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, "
               ".gpkg, .csv or .tif.")
                .arg(QFileInfo(path).fileName()),
            this);
        return;
    }
    // The worker gets a plain copy of the anomalies, not the panel's list.
    std::vector<Anomaly> list;
    for (const SiteMosaic::SiteAnomaly& a : m_anomalies)
        list.push_back(a.anomaly);
    runInBackground(
        [this, mosaic = m_mosaic, list, path, tiff, name = m_site.name]() -> std::function<void()> {
            QString error;
            const bool ok =
                tiff ? mosaic->writeGeoTiff(path, &error)
                     : AnomalyExport::write(path, list, mosaic->georeference(), name, &error);
            // There is no generation check here, so an export always reports its outcome.
            return [this, ok, error, path] {
                if (ok) {
                    emit message(tr("Written: %1").arg(QDir::toNativeSeparators(path)));
                    return;
                }
                Dialogs::instance().message(
                    Dialogs::Severity::Warning, tr("Export Site"),
                    tr("%1 could not be written.\n\n%2").arg(QDir::toNativeSeparators(path), error),
                    this);
            };
        });
}

int SitePanel::selectedMember() const
{
    const QList<QTableWidgetItem*> items = m_table->selectedItems();
    // The table allows a single row, so the first selected item's row is the member; -1 means
    // none.
    return items.isEmpty() ? -1 : items.first()->row();
}

void SitePanel::fill()
{
    m_title->setText(hasSite() ? m_site.name : tr("No site is open."));
    // The selection is read before rows are refilled and reselected after, if that row still
    // exists.
    const int selected = selectedMember();
    m_table->setRowCount(int(m_site.members.size()));
    QStringList problems;
    for (int row = 0; row < int(m_site.members.size()); ++row) {
        const SiteMember& m = m_site.members[size_t(row)];
        QString size, date;
        // A member not yet opened leaves size and date blank.
        if (m.opened) {
            const DataSet& d = m.dataSet;
            size = tr("%1 rows × %2, %3 × %4 m")
                       .arg(NumberFormat::whole(d.width), NumberFormat::whole(d.height),
                            NumberFormat::significant(d.effectiveFieldWidth(), 3),
                            NumberFormat::significant(d.fieldLength, 3));
            date = QLocale().toString(d.date, QLocale::ShortFormat);
        }
        QString level = NumberFormat::fixed(m.levelOffset, 1);
        // "(held)" appears only with automatic levelling, where holding takes effect.
        if (m_site.automaticLevelling && m.path == m_site.held)
            level = tr("%1 (held)").arg(level);
        const QString cells[] = {m.name(), size, date, m.placement.describe(), level};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Converted from plain text so characters in the path show literally in the tooltip.
            if (c == NameColumn)
                item->setToolTip(Qt::convertFromPlainText(m.path));
            if (c == PlacementColumn && !m.problem.isEmpty())
                item->setToolTip(Qt::convertFromPlainText(m.problem));
            if (m.onTop && c == NameColumn)
                item->setText(tr("%1 (on top)").arg(m.name()));
            m_table->setItem(row, c, item);
        }
        if (!m.problem.isEmpty())
            problems << m.problem;
    }
    if (selected >= 0 && selected < m_table->rowCount())
        m_table->selectRow(selected);
    // A mosaic problem goes first in the list and is not shown for a site with no members.
    if (!m_mosaicProblem.isEmpty() && hasSite() && !m_site.members.empty())
        problems.prepend(m_mosaicProblem);
    m_problems->setText(problems.join("\n"));
    m_problems->setVisible(!problems.isEmpty());
    if (m_mosaic)
        m_summary->setText(tr("%1 members · mosaic %2 × %3 cells of %4 m, UTM zone %5 · %6 "
                              "anomalies")
                               .arg(NumberFormat::whole(qint64(m_site.members.size())),
                                    NumberFormat::whole(m_mosaic->columns()),
                                    NumberFormat::whole(m_mosaic->rows()),
                                    NumberFormat::significant(m_mosaic->cell(), 2),
                                    NumberFormat::whole(m_mosaic->utmZone()),
                                    NumberFormat::whole(qint64(m_anomalies.size()))));
    else
        m_summary->setText(
            hasSite() ? tr("%1 members").arg(NumberFormat::whole(qint64(m_site.members.size())))
                      : QString());
    {
        // Blocking signals keeps the sync from calling setAutomaticLevelling and starting a save
        // and rebuild.
        const QSignalBlocker block(m_levelling);
        m_levelling->setChecked(m_site.automaticLevelling);
    }
    std::vector<SiteMapWidget::Outline> outlines;
    // outline(i) is looked up by member index, so the mosaic must come from these same members;
    // this is why removeMember drops the mosaic.
    if (m_mosaic)
        for (size_t i = 0; i < m_site.members.size(); ++i)
            if (m_site.members[i].placed())
                outlines.push_back({m_site.members[i].name(), m_mosaic->outline(int(i)),
                                    m_site.members[i].placement.byHand()});
    m_map->setMosaic(m_mosaic, outlines);
    updateButtons();
}

void SitePanel::updateButtons()
{
    const int member = selectedMember();
    const bool chosen = hasSite() && member >= 0 && member < int(m_site.members.size());
    m_levelling->setEnabled(hasSite());
    // Holding a level only makes sense with automatic levelling on.
    m_hold->setEnabled(chosen && m_site.automaticLevelling);
    m_onTop->setEnabled(chosen);
    // The && keeps the member lookup from running with no row chosen.
    m_onTop->setChecked(chosen && m_site.members[size_t(member)].onTop);
    m_remove->setEnabled(chosen);
    // Export waits for the worker so two jobs are not queued behind each other.
    m_export->setEnabled(m_mosaic != nullptr && !isBusy());
}
