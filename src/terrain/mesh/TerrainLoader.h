#pragma once

#include "datasets/DataSetFile.h"
#include "terrain/mesh/TerrainMesh.h"

#include <QImage>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class DataSet;

// Reads dataset files and builds terrain meshes on a thread of its own, one
// job after the other, while the window goes on answering. A new job cancels
// the building of every job before it (their file reads still finish, so no
// file the user opened is lost); only the newest job's mesh is worth
// showing. Results come back on the loader's thread through finished().
class TerrainLoader : public QObject
{
    Q_OBJECT

public:
    struct Result;

    struct Job
    {
        // A file to read first; the dataset read belongs to the result.
        QString path;
        // Or a dataset to build from: read, never changed, and it must stay
        // until the job has finished or release() has returned.
        DataSet* dataSet = nullptr;
        // A multi-sensor dataset read from the file shows all its sensors.
        bool allSensors = false;
        int colormap = 0;
        int shading = 1;
        int wireframe = 0;
        bool trendFilter = true;
        // More work on the loader's thread once the mesh is built (not run
        // when the build was cancelled or failed).
        std::function<void(Result&)> after;
    };

    struct Result
    {
        int ticket = 0;
        QString path;
        DataSetFile::Status readStatus = DataSetFile::Status::Ok;
        QString readMessage;
        QString readNotice;
        // The dataset read from the file, if any.
        std::unique_ptr<DataSet> dataSet;
        // The dataset the mesh was built from.
        DataSet* source = nullptr;
        // Built and sized, or null: cancelled, or the build failed (status).
        std::unique_ptr<TerrainMesh> mesh;
        int buildStatus = TerrainMesh::Ok;
        bool cancelled = false;
        // What the job's after step leaves for the caller.
        QImage image;
        int number = 0;
    };

    explicit TerrainLoader(QObject* parent = nullptr);
    ~TerrainLoader() override;

    // Queues a job and cancels the building of all earlier ones; returns
    // its ticket.
    int start(Job job);
    // Cancels every job that builds from the dataset and waits until none
    // reads it any more.
    void release(const DataSet* dataSet);
    // The result of a finished job, once.
    std::unique_ptr<Result> take(int ticket);
    bool isBusy() const;
    // Meshes built so far.
    int builds() const { return m_builds; }

signals:
    // Percent of the running job's build, 0 to 100.
    void progress(int ticket, int percent);
    void finished(int ticket);

private:
    struct Pending
    {
        int ticket;
        Job job;
        // Made when the job starts from a dataset, else after the file is read.
        std::unique_ptr<TerrainMesh> mesh;
        // Set where the dataset is built from, cleared once it is no longer read.
        const DataSet* reading = nullptr;
        BuildControl control;
    };
    void run();
    std::unique_ptr<Result> work(Pending& pending);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_released;
    std::deque<std::shared_ptr<Pending>> m_queue;
    std::shared_ptr<Pending> m_running;
    std::map<int, std::unique_ptr<Result>> m_results;
    int m_nextTicket = 1;
    std::atomic<int> m_builds{0};
    bool m_stopping = false;
    std::thread m_thread;
};
