/*
 * Keeps the open datasets and the files tied to them. Datasets enter either as copies of the work
 * dataset (appendWorkDataSet) or from files (readInto and adoptDataSet through addRead). Every
 * listed one takes m_nextId++, so listed ids are unique. An unsaved dataset keeps a backup file in
 * m_backupPaths, named by backupKey and made unique by freeBackupPath. A user save or an erase
 * drops that backup through removeBackup, and m_filePaths records where saved or loaded datasets
 * live. Backups that could not be removed wait in m_obsoleteBackups, and recoverLeftovers deals
 * with half-written backups a killed run left behind.
 */
#include "datasets/DataSetController.h"

#include "common/AppDirectory.h"
#include "common/Dialogs.h"
#include "common/Settings.h"
#include "datasets/AtomicFile.h"
#include "datasets/DataSetFile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Holds the folder of the last user save, proposed again at the next save.
const char kSavePathKey[] = "app/savepath";
const char kExtension[] = ".b3d";

QString canonicalPath(const QString& path)
{
    // Resolves links and relative parts; the result is empty when the path does not exist.
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

DataSetController::DataSetController(QSettings* settings) : m_settings(settings) {}

DataSetController::~DataSetController() = default;

QSettings& DataSetController::settings()
{
    // Settings are opened on first use when none were given, and m_ownSettings keeps them alive as
    // long as the controller.
    if (!m_settings) {
        m_ownSettings = Settings::open();
        m_settings = m_ownSettings.get();
    }
    return *m_settings;
}

DataSet* DataSetController::createDataSet(const QString& name, const QTime& time, const QDate& date,
                                          int width, int height, float sensorMin, float sensorMax,
                                          int nSensors, int probeType)
{
    // This id is only provisional: appendWorkDataSet and addRead give every listed dataset its
    // own.
    m_workDataSet = std::make_unique<DataSet>(name, time, date, width, height, sensorMin, sensorMax,
                                              nSensors, probeType, m_nextId);
    return m_workDataSet.get();
}

DataSet* DataSetController::appendWorkDataSet()
{
    // Needs a work dataset, which both callers check first; the listed copy stays unchanged when
    // recording goes on in the work dataset.
    auto copy = std::make_unique<DataSet>(*m_workDataSet);
    // Identifiers are never reused, even when the same work dataset is added twice.
    copy->id = m_nextId++;
    m_dataSets.push_back(std::move(copy));
    return m_dataSets.back().get();
}

void DataSetController::addWorkDataSet(bool backup)
{
    if (!m_workDataSet)
        return;
    DataSet* added = appendWorkDataSet();
    // Listeners see the dataset before its backup is written; a failed write is shown by
    // writeBackup.
    emit DataSetAdded();
    if (backup)
        saveDataSetToFile(added->id, false);
}

void DataSetController::addWorkDataSetWithBackup(const QString& path)
{
    if (!m_workDataSet)
        return;
    DataSet* added = appendWorkDataSet();
    // Even when it cannot be written over, the file holds this walk: it is
    // this dataset's backup and no one else's.
    m_backupPaths.insert(added->id, QFileInfo(path).absoluteFilePath());
    emit DataSetAdded();
    // writeBackup finds the path inserted above, so the journal file itself is overwritten instead
    // of a new key-named file.
    writeBackup(*added);
}

bool DataSetController::loadDataSet(const QString& path)
{
    // Whether the file counts as a backup depends only on its name and folder.
    return readInto(path, isBackupFile(path));
}

bool DataSetController::loadBackup(const QString& path)
{
    return readInto(path, true);
}

bool DataSetController::readInto(const QString& path, bool asBackup)
{
    DataSetFile::ReadResult result = DataSetFile::read(path);
    if (result.status != DataSetFile::Status::Ok) {
        Dialogs::instance().message(Dialogs::Severity::Critical, tr("Error Loading File"),
                                    result.message);
        // Nothing is added and no id is consumed on failure.
        return false;
    }
    // The dataset is listed before the notice's dialog runs.
    addRead(std::make_unique<DataSet>(std::move(result.dataSet)), path, asBackup);
    if (!result.notice.isEmpty())
        Dialogs::instance().message(Dialogs::Severity::Warning, DataSetFile::noticeTitle(),
                                    result.notice + "\n\n" + QDir::toNativeSeparators(path));
    return true;
}

DataSet* DataSetController::adoptDataSet(std::unique_ptr<DataSet> dataSet, const QString& path)
{
    return addRead(std::move(dataSet), path, isBackupFile(path));
}

DataSet* DataSetController::addRead(std::unique_ptr<DataSet> dataSet, const QString& path,
                                    bool asBackup)
{
    dataSet->id = m_nextId++;
    m_dataSets.push_back(std::move(dataSet));
    DataSet* added = m_dataSets.back().get();
    if (asBackup) {
        // A backup is the only copy on disk: the dataset counts as unsaved
        // and keeps this file until the user saves or erases it.
        added->saved = false;
        m_backupPaths.insert(added->id, QFileInfo(path).absoluteFilePath());
    } else {
        m_filePaths.insert(added->id, QFileInfo(path).absoluteFilePath());
    }
    emit DataSetAdded();
    return added;
}

DataSet* DataSetController::dataSetAt(int index) const
{
    // The index is the position in adding order; erasing shifts later datasets down by one.
    if (index < 0 || index >= count())
        return nullptr;
    return m_dataSets[size_t(index)].get();
}

DataSet* DataSetController::dataSetById(int id) const
{
    for (const auto& ds : m_dataSets)
        if (ds->id == id)
            return ds.get();
    return nullptr;
}

bool DataSetController::hasUnsavedDataSets() const
{
    return std::any_of(m_dataSets.begin(), m_dataSets.end(),
                       [](const auto& ds) { return !ds->saved; });
}

void DataSetController::removeObsoleteBackups()
{
    // A path that is still another dataset's backup is kept; -1 matches no id, since ids start at
    // 0.
    for (const QString& path : std::as_const(m_obsoleteBackups))
        if (!isBackupOfAnother(path, -1) && QFileInfo::exists(path) && !QFile::remove(path))
            qDebug() << "Couldn't remove backup file" << path;
    m_obsoleteBackups.clear();
}

QStringList DataSetController::recoverLeftovers()
{
    QStringList recovered;
    for (const AtomicFile::Leftover& leftover : AtomicFile::leftovers(AppDirectory::backupDir())) {
        const QFileInfo temporary(leftover.path), target(leftover.target);
        bool better = false;
        // Only files aimed at a backup name are candidates; leftovers for any other target are
        // removed.
        if (isBackupName(target.fileName())) {
            const DataSetFile::ReadResult read = DataSetFile::read(leftover.path);
            // Complete: read whole and without a damaged position at its end.
            better = read.status == DataSetFile::Status::Ok && read.notice.isEmpty();
            if (better && target.exists()) {
                const DataSetFile::ReadResult old = DataSetFile::read(leftover.target);
                // A newer complete leftover with 12 rows replaces an old backup of 11 rows, and it
                // also wins when the old backup cannot be read at all.
                better = temporary.lastModified() >= target.lastModified() &&
                         (old.status != DataSetFile::Status::Ok ||
                          read.dataSet.width >= old.dataSet.width);
            }
        }
        // Over the old backup in one step, as the killed writer would have done.
        if (better && std::rename(QFile::encodeName(leftover.path).constData(),
                                  QFile::encodeName(leftover.target).constData()) == 0) {
            qDebug() << "Recovered the backup" << leftover.target << "from" << leftover.path;
            recovered << leftover.target;
        } else if (QFile::exists(leftover.path)) {
            QFile::remove(leftover.path);
            qDebug() << "Removed the leftover" << leftover.path;
        }
    }
    return recovered;
}

void DataSetController::removeLeftovers(const QString& folder)
{
    for (const AtomicFile::Leftover& leftover : AtomicFile::leftovers(folder))
        if (leftover.owner > 0 && QFile::remove(leftover.path))
            qDebug() << "Removed the leftover" << leftover.path;
}

bool DataSetController::isBackupName(const QString& fileName)
{
    // The key of a dataset, or the journal a recording keeps of its walk.
    static const QRegularExpression pattern(
        "^([0-9a-f]{32}|walk-[0-9]{8}-[0-9]{6})(-[0-9]+)?\\.b3d$");
    return pattern.match(fileName).hasMatch();
}

bool DataSetController::isBackupFile(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = canonicalPath(AppDirectory::backupDir());
    // Both sides are canonical, so a link to the backup folder still matches; when that folder
    // cannot be resolved, nothing counts as a backup.
    return isBackupName(info.fileName()) && !folder.isEmpty() &&
           canonicalPath(info.absolutePath()) == folder;
}

QString DataSetController::backupKey(const DataSet& dataSet)
{
    // Only sensor 0 is hashed, so datasets that differ in other sensors alone share a key.
    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray text;
    constexpr int kFlushSize = 64 * 1024;
    // Room beyond the flush size, because one number of up to 32 characters may be appended after
    // the threshold is reached.
    text.reserve(kFlushSize + 32);
    char number[32];
    for (int x = 0; x < dataSet.width; ++x) {
        for (int y = 0; y < dataSet.height; ++y) {
            // Six significant digits, as printf's "%g" in the C locale.
            const auto end =
                std::to_chars(number, number + sizeof(number), double(dataSet.getValue(x, y, 0)),
                              std::chars_format::general, 6)
                    .ptr;
            text.append(number, int(end - number));
            if (text.size() >= kFlushSize) {
                md5.addData(text);
                text.clear();
            }
        }
    }
    md5.addData(text);
    return QString::fromLatin1(md5.result().toHex());
}

bool DataSetController::isBackupOfAnother(const QString& path, int id) const
{
    // Paths are compared as stored strings, not canonically.
    for (auto it = m_backupPaths.cbegin(); it != m_backupPaths.cend(); ++it)
        if (it.key() != id && it.value() == path)
            return true;
    return false;
}

QString DataSetController::freeBackupPath(const DataSet& dataSet) const
{
    // Datasets with equal first-sensor values share a key; the later one
    // gets a numbered name instead of replacing the other's only copy.
    const QString stem = AppDirectory::backupDir() + backupKey(dataSet);
    // For a key K it tries K.b3d, then K-1.b3d, K-2.b3d and so on, until one is neither claimed
    // nor on disk.
    for (int n = 0;; ++n) {
        const QString path =
            n == 0 ? stem + kExtension : QString("%1-%2%3").arg(stem).arg(n).arg(kExtension);
        if (!isBackupOfAnother(path, dataSet.id) && !QFileInfo::exists(path))
            return path;
    }
}

bool DataSetController::writeBackup(DataSet& dataSet)
{
    // Once a dataset has a backup it keeps writing to that file, even when changed values would
    // now give another key.
    QString path = m_backupPaths.value(dataSet.id);
    if (path.isEmpty())
        path = freeBackupPath(dataSet);
    QString error;
    if (DataSetFile::write(dataSet, path, &error)) {
        // Recorded only on success, so after a failure the next write looks for a free path again.
        m_backupPaths.insert(dataSet.id, path);
        return true;
    }
    // Said at once: after a crash it would be too late.
    Dialogs::instance().message(
        Dialogs::Severity::Warning, tr("Backup Failed"),
        tr("The backup of the dataset \"%1\" could not be written to\n%2\n\n%3\n\nThe "
           "dataset exists only in memory until you save it.")
            .arg(dataSet.name, QDir::toNativeSeparators(path), error));
    return false;
}

void DataSetController::removeBackup(int id, const QString& keep)
{
    // take drops the record whatever follows, so afterwards the dataset has no backup.
    const QString path = m_backupPaths.take(id);
    // The file may still be another dataset's backup, or be the very file
    // the user has just saved to (compared with links resolved).
    if (!path.isEmpty() && (isBackupOfAnother(path, id) ||
                            (!keep.isEmpty() && canonicalPath(path) == canonicalPath(keep))))
        return;
    if (path.isEmpty() || !QFile::remove(path)) {
        qDebug() << "Warning: there was no backupFile to delete.";
        // Tried again when the program ends.
        if (!path.isEmpty() && QFileInfo::exists(path))
            m_obsoleteBackups.insert(path);
    }
}

void DataSetController::selectDataSet(int id)
{
    emit DataSetSelected(id);
}

void DataSetController::saveDataSetToFile(int id)
{
    saveDataSetToFile(id, true);
}

void DataSetController::saveDataSetToFile(int id, bool askForPath)
{
    DataSet* ds = dataSetById(id);
    if (!ds)
        return;
    if (!askForPath) {
        writeBackup(*ds);
        return;
    }

    // Falls back to the documents folder before the first user save.
    m_savePath = settings().value(kSavePathKey, Settings::defaultDocumentsPath()).toString();
    // The backup folder is the program's: a file saved there would look like a backup.
    const QString backupFolder = canonicalPath(AppDirectory::backupDir());
    const QString proposedFolder =
        !backupFolder.isEmpty() && (canonicalPath(m_savePath) + "/").startsWith(backupFolder + "/")
            ? Settings::defaultDocumentsPath()
            : m_savePath;
    QString path = Dialogs::instance().saveFileName(
        tr("Choose a file to save"), proposedFolder + "/" + ds->name + kExtension,
        tr("Bramelin Data (*.b3d)") + tr(";;AllFiles (*.*)"));
    // The dialog runs an event loop: the dataset may be gone by now.
    ds = dataSetById(id);
    if (path.isEmpty() || !ds)
        return;
    // For example "field" becomes "field.b3d".
    if (!path.endsWith(kExtension))
        path += kExtension;

    QString error;
    if (!DataSetFile::write(*ds, path, &error)) {
        Dialogs::instance().message(
            Dialogs::Severity::Critical, tr("Error Saving File"),
            tr("The dataset \"%1\" could not be saved to\n%2\n\n%3\n\nIt is still open and "
               "not saved.")
                .arg(ds->name, QDir::toNativeSeparators(path), error));
        return;
    }
    // A saved dataset has no backup left; the saved path is passed so that a save landing on the
    // backup file keeps it.
    if (!ds->saved)
        removeBackup(id, path);
    ds->saved = true;
    m_filePaths.insert(id, QFileInfo(path).absoluteFilePath());
    m_lastSavedId = id;
    emit DataSetSaved();
    // Keeps the folder of the save, cut at the last '/', to propose it next time.
    m_savePath = path.left(path.lastIndexOf('/'));
    settings().setValue(kSavePathKey, m_savePath);
}

void DataSetController::eraseDataSet(int id)
{
    const DataSet* ds = dataSetById(id);
    if (!ds)
        return;
    if (!ds->saved) {
        const Dialogs::Button answer = Dialogs::instance().question(
            tr("Dataset not saved"),
            tr("Delete the dataset \"%1\"?\n\nIt has not been saved to a file: its "
               "measurements will be lost.")
                .arg(ds->name),
            Dialogs::Ok | Dialogs::Cancel, Dialogs::Cancel);
        if (answer != Dialogs::Ok)
            return;
        // The question runs an event loop: datasets may have been added,
        // saved or erased meanwhile, so nothing found before it is used after it.
        ds = dataSetById(id);
        if (!ds)
            return;
        // Checked again: a save during the question has already removed the backup.
        if (!ds->saved)
            removeBackup(id);
    }
    // Drops any record left for this id, so the file is no longer counted as this dataset's
    // backup.
    m_backupPaths.remove(id);
    if (m_beforeErase)
        m_beforeErase(ds);
    // The dataset was just found by id, so find_if cannot return the end.
    m_dataSets.erase(std::find_if(m_dataSets.begin(), m_dataSets.end(),
                                  [id](const auto& d) { return d->id == id; }));
    emit DataSetErased(id);
}
