#include "datasets/DataSetController.h"

#include "common/AppDirectory.h"
#include "common/Dialogs.h"
#include "common/Settings.h"
#include "datasets/DataSetFile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <charconv>

namespace {

const char kSavePathKey[] = "app/savepath";
const char kExtension[] = ".b3d";

QString canonicalPath(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

DataSetController::DataSetController(QSettings* settings) : m_settings(settings) {}

DataSetController::~DataSetController() = default;

QSettings& DataSetController::settings()
{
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
    m_workDataSet = std::make_unique<DataSet>(name, time, date, width, height, sensorMin, sensorMax,
                                              nSensors, probeType, m_nextId);
    return m_workDataSet.get();
}

DataSet* DataSetController::appendWorkDataSet()
{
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
    emit DataSetAdded();
    if (backup)
        saveDataSetToFile(added->id, false);
}

bool DataSetController::loadDataSet(const QString& path)
{
    const QString backupFolder = canonicalPath(AppDirectory::backupDir());
    const bool inBackupFolder =
        !backupFolder.isEmpty() && canonicalPath(QFileInfo(path).absolutePath()) == backupFolder;
    return readInto(path, inBackupFolder);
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
        return false;
    }
    m_workDataSet = std::make_unique<DataSet>(std::move(result.dataSet));
    m_workDataSet->id = m_nextId;
    DataSet* added = appendWorkDataSet();
    if (asBackup) {
        // A backup is the only copy on disk: the dataset counts as unsaved
        // and keeps this file until the user saves or erases it.
        added->saved = false;
        m_backupPaths.insert(added->id, QFileInfo(path).absoluteFilePath());
    } else {
        m_filePaths.insert(added->id, QFileInfo(path).absoluteFilePath());
    }
    emit DataSetAdded();
    return true;
}

DataSet* DataSetController::dataSetAt(int index) const
{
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

bool DataSetController::removeAllBackups()
{
    if (hasUnsavedDataSets())
        return false;
    QDir folder(AppDirectory::backupDir());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (!folder.remove(name))
            qDebug() << "Couldn't remove backup file" << folder.filePath(name);
    m_backupPaths.clear();
    return true;
}

QString DataSetController::backupKey(const DataSet& dataSet)
{
    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray text;
    constexpr int kFlushSize = 64 * 1024;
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
    for (int n = 0;; ++n) {
        const QString path =
            n == 0 ? stem + kExtension : QString("%1-%2%3").arg(stem).arg(n).arg(kExtension);
        if (!isBackupOfAnother(path, dataSet.id) && !QFileInfo::exists(path))
            return path;
    }
}

void DataSetController::writeBackup(DataSet& dataSet)
{
    QString path = m_backupPaths.value(dataSet.id);
    if (path.isEmpty())
        path = freeBackupPath(dataSet);
    // A missing backup folder is not reported: the dataset stays unsaved.
    if (DataSetFile::write(dataSet, path))
        m_backupPaths.insert(dataSet.id, path);
}

void DataSetController::removeBackup(int id, const QString& keep)
{
    const QString path = m_backupPaths.take(id);
    // The file may still be another dataset's backup, or be the very file
    // the user has just saved to (compared with links resolved).
    if (!path.isEmpty() && (isBackupOfAnother(path, id) ||
                            (!keep.isEmpty() && canonicalPath(path) == canonicalPath(keep))))
        return;
    if (path.isEmpty() || !QFile::remove(path))
        qDebug() << "Warning: there was no backupFile to delete.";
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

    m_savePath = settings().value(kSavePathKey, Settings::defaultDocumentsPath()).toString();
    QString path = Dialogs::instance().saveFileName(
        tr("Choose a file to save"), m_savePath + "/" + ds->name + kExtension,
        tr("Bramelin Data (*.b3d)") + tr(";;AllFiles (*.*)"));
    if (path.isEmpty())
        return;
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
    if (!ds->saved)
        removeBackup(id, path);
    ds->saved = true;
    m_filePaths.insert(id, QFileInfo(path).absoluteFilePath());
    m_lastSavedId = id;
    emit DataSetSaved();
    m_savePath = path.left(path.lastIndexOf('/'));
    settings().setValue(kSavePathKey, m_savePath);
}

void DataSetController::eraseDataSet(int id)
{
    const auto it = std::find_if(m_dataSets.begin(), m_dataSets.end(),
                                 [id](const auto& ds) { return ds->id == id; });
    if (it == m_dataSets.end())
        return;
    if (!(*it)->saved) {
        const Dialogs::Button answer = Dialogs::instance().question(
            tr("Dataset not saved"),
            tr("Delete the dataset \"%1\"?\n\nIt has not been saved to a file: its "
               "measurements will be lost.")
                .arg((*it)->name),
            Dialogs::Ok | Dialogs::Cancel, Dialogs::Cancel);
        if (answer != Dialogs::Ok)
            return;
        removeBackup(id);
    }
    m_backupPaths.remove(id);
    m_dataSets.erase(it);
    emit DataSetErased(id);
}
