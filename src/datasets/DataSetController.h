#pragma once

#include "datasets/DataSet.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSettings;

// Owns every dataset open in the program, in the order they were added. It
// creates new datasets for the recording window and the file reader, saves
// datasets to files the user chooses, and keeps a backup file of every
// dataset that is not yet saved by the user, until it is saved or erased.
class DataSetController : public QObject
{
    Q_OBJECT

public:
    // settings is not owned; null uses the program's settings file.
    explicit DataSetController(QSettings* settings);
    ~DataSetController() override;

    // Replaces the work dataset with a new, empty one and returns it.
    DataSet* createDataSet(const QString& name, const QTime& time, const QDate& date, int width,
                           int height, float sensorMin, float sensorMax, int nSensors,
                           int probeType);
    // The dataset being filled by the recording window; null before the first createDataSet.
    DataSet* workDataSet() const { return m_workDataSet.get(); }
    // Appends a copy of the work dataset with the next identifier; with
    // backup true the copy is written to the backup folder at once.
    void addWorkDataSet(bool backup);
    // As addWorkDataSet(true), but the backup is written over the given file
    // (a recording's journal of the walk), which becomes the dataset's backup.
    void addWorkDataSetWithBackup(const QString& path);
    // Reads a dataset file and adds it as saved. A backup file (isBackupFile)
    // is taken as a backup (see loadBackup). Failures are shown to the user.
    bool loadDataSet(const QString& path);
    // Reads a backup file and adds it as an unsaved dataset whose backup is
    // that file, so it stays on disk until the user saves or erases the dataset.
    bool loadBackup(const QString& path);
    // Adds a dataset read from the file at path elsewhere, as loadDataSet
    // would add it; the dataset is moved in, not copied.
    DataSet* adoptDataSet(std::unique_ptr<DataSet> dataSet, const QString& path);
    // Called with each erased dataset just before it is destroyed, for
    // whoever still reads it on another thread to let go of it.
    void setBeforeErase(std::function<void(const DataSet*)> beforeErase)
    {
        m_beforeErase = std::move(beforeErase);
    }

    int count() const { return int(m_dataSets.size()); }
    DataSet* dataSetAt(int index) const;
    DataSet* dataSetById(int id) const;

    bool hasUnsavedDataSets() const;
    // The backup file of a dataset; empty when it has none.
    QString backupPath(int id) const { return m_backupPaths.value(id); }
    // The file a dataset was read from or last saved to; empty for one that
    // only lives in memory or in the backup folder.
    QString filePath(int id) const { return m_filePaths.value(id); }
    // The dataset that the last DataSetSaved() was about; -1 before any.
    int lastSavedId() const { return m_lastSavedId; }
    // Removes the backups of datasets saved or erased in this run that could
    // not be removed then. Nothing else in the backup folder is touched: a
    // backup declined at start-up is offered again, and a file of the user's
    // that lies there is his.
    void removeObsoleteBackups();

    // Temporary files that a killed program left while it wrote a backup:
    // one that holds a complete dataset at least as far as the backup it was
    // to replace (a walk's journal a row further) takes that backup's place,
    // so that it is offered with the others; the rest are removed. Returns
    // the backups brought back so. Call it only where no other copy of the
    // program writes to the backup folder (the first instance).
    static QStringList recoverLeftovers();
    // Removes the temporary files in a folder whose writer has gone.
    static void removeLeftovers(const QString& folder);

    // Whether a file name is one the program gives its backups.
    static bool isBackupName(const QString& fileName);
    // Whether a path is a backup: a file of the backup folder named as one.
    static bool isBackupFile(const QString& path);

    // MD5 (lower-case hex) of the first sensor's values printed with "%g",
    // row by row; the stem of a dataset's backup file name.
    static QString backupKey(const DataSet& dataSet);

signals:
    void DataSetAdded();
    void DataSetErased(int id);
    void DataSetSelected(int id);
    void DataSetSaved();

public slots:
    void eraseDataSet(int id);
    void selectDataSet(int id);
    void saveDataSetToFile(int id, bool askForPath);
    void saveDataSetToFile(int id);

private:
    DataSet* appendWorkDataSet();
    bool readInto(const QString& path, bool asBackup);
    DataSet* addRead(std::unique_ptr<DataSet> dataSet, const QString& path, bool asBackup);
    // Writes the backup; a failure is shown to the user at once.
    bool writeBackup(DataSet& dataSet);
    QString freeBackupPath(const DataSet& dataSet) const;
    bool isBackupOfAnother(const QString& path, int id) const;
    void removeBackup(int id, const QString& keep = {});
    QSettings& settings();

    std::vector<std::unique_ptr<DataSet>> m_dataSets;
    std::unique_ptr<DataSet> m_workDataSet;
    int m_nextId = 0;
    QSettings* m_settings;
    std::unique_ptr<QSettings> m_ownSettings;
    QString m_savePath;
    QHash<int, QString> m_backupPaths;
    QHash<int, QString> m_filePaths;
    int m_lastSavedId = -1;
    QSet<QString> m_obsoleteBackups;
    std::function<void(const DataSet*)> m_beforeErase;
};
