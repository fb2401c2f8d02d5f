/*
 * Runs file reads and mesh builds on one worker thread fed by a queue under one mutex. start()
 * prepares a Pending with a ticket and cancels all earlier ones. run() takes them in order, marks
 * the running one, calls work() without the lock and stores the Result under its ticket, then
 * posts finished() to the loader's thread. take() hands each result out once. release() and the
 * destructor use the same lock, the running pointer and the condition variables to cancel jobs and
 * wait for them.
 */
#include "terrain/mesh/TerrainLoader.h"

#include "datasets/DataSet.h"

// The thread starts in the initialiser list; m_thread is declared last, so every member run()
// touches is already built.
TerrainLoader::TerrainLoader(QObject* parent) : QObject(parent), m_thread([this] { run(); }) {}

TerrainLoader::~TerrainLoader()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so run() sees the flag when it wakes and returns before taking
        // another job. The running job is cancelled so that it can return early, which join()
        // waits for.
        m_stopping = true;
        for (const auto& pending : m_queue)
            pending->control.cancelled = true;
        if (m_running)
            m_running->control.cancelled = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

int TerrainLoader::start(Job job)
{
    auto pending = std::make_shared<Pending>();
    // The mesh takes what it needs of the dataset (sensor shown, stored
    // view) here, where the dataset may change; the loader's thread only
    // reads the values, which nobody changes.
    if (job.dataSet)
        pending->mesh =
            std::make_unique<TerrainMesh>(job.dataSet, job.colormap, job.wireframe != 0);
    pending->reading = job.dataSet;
    pending->job = std::move(job);
    int ticket;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ticket = pending->ticket = m_nextTicket++;
        // Only building is cancelled: work() still reads a queued job's file before it looks at
        // the flag.
        for (const auto& earlier : m_queue)
            earlier->control.cancelled = true;
        if (m_running)
            m_running->control.cancelled = true;
        m_queue.push_back(pending);
    }
    m_wake.notify_all();
    return ticket;
}

// Queued jobs on the dataset drop it and their mesh at once, so work() finds no mesh and returns a
// cancelled result. For the running job the caller blocks until run() clears reading.
void TerrainLoader::release(const DataSet* dataSet)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (const auto& pending : m_queue)
        if (pending->reading == dataSet) {
            pending->control.cancelled = true;
            pending->reading = nullptr;
            pending->job.dataSet = nullptr;
            pending->mesh.reset();
        }
    if (m_running && m_running->reading == dataSet) {
        m_running->control.cancelled = true;
        m_released.wait(lock, [&] { return !m_running || m_running->reading != dataSet; });
    }
}

std::unique_ptr<TerrainLoader::Result> TerrainLoader::take(int ticket)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_results.find(ticket);
    if (it == m_results.end())
        return nullptr;
    std::unique_ptr<Result> result = std::move(it->second);
    m_results.erase(it);
    return result;
}

bool TerrainLoader::isBusy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running || !m_queue.empty();
}

void TerrainLoader::run()
{
    for (;;) {
        std::shared_ptr<Pending> pending;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Wakes for a new job or for stopping; stopping wins even with jobs still queued.
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            pending = m_queue.front();
            m_queue.pop_front();
            m_running = pending;
        }
        // Works without the lock, so start(), release(), take() and isBusy() stay responsive
        // meanwhile.
        std::unique_ptr<Result> result = work(*pending);
        const int ticket = pending->ticket;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Cleared under the lock before m_released is notified, so the predicate in release()
            // sees the job as done.
            pending->reading = nullptr;
            m_running.reset();
            m_results[ticket] = std::move(result);
        }
        m_released.notify_all();
        // Queued to the loader's thread after the result is stored, so a take() there finds it.
        QMetaObject::invokeMethod(
            this, [this, ticket] { emit finished(ticket); }, Qt::QueuedConnection);
    }
}

std::unique_ptr<TerrainLoader::Result> TerrainLoader::work(Pending& pending)
{
    const Job& job = pending.job;
    auto result = std::make_unique<Result>();
    result->ticket = pending.ticket;
    result->path = job.path;
    // The mesh made in start() is taken over; a successful read replaces it with one over the new
    // dataset.
    std::unique_ptr<TerrainMesh> mesh = std::move(pending.mesh);
    if (!job.path.isEmpty()) {
        DataSetFile::ReadResult read = DataSetFile::read(job.path);
        result->readStatus = read.status;
        result->readMessage = read.message;
        result->readNotice = read.notice;
        if (read.status == DataSetFile::Status::Ok) {
            result->dataSet = std::make_unique<DataSet>(std::move(read.dataSet));
            DataSet& d = *result->dataSet;
            if (job.allSensors && d.nSensors > 1)
                d.currentSensor = d.nSensors;
            mesh = std::make_unique<TerrainMesh>(&d, job.colormap, job.wireframe != 0);
        }
    }
    result->source = mesh ? mesh->dataSet() : nullptr;
    // No mesh means a failed read, a released dataset, or a job with neither path nor dataset.
    if (!mesh || pending.control.cancelled) {
        result->cancelled = pending.control.cancelled;
        return result;
    }
    const int ticket = pending.ticket;
    // The callback emits progress on this worker thread.
    pending.control.progress = [this, ticket](int percent) { emit progress(ticket, percent); };
    int status = mesh->createData(job.shading, job.trendFilter, &pending.control);
    if (status == TerrainMesh::Ok)
        status = mesh->fitToField();
    result->cancelled = pending.control.cancelled;
    if (status != TerrainMesh::Ok || result->cancelled) {
        result->buildStatus = status;
        return result;
    }
    // Counts only builds that finished uncancelled, before the job's after step runs.
    ++m_builds;
    result->mesh = std::move(mesh);
    if (job.after)
        job.after(*result);
    return result;
}
