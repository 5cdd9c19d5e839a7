#include "core/engine/JobQueue.h"

#include "base/Text.h"
#include "platform/Notice.h"

CJobQueue::CJobQueue(size_t maxWorkers, std::chrono::milliseconds idleTime)
    : m_maxWorkers(maxWorkers), m_idleTime(idleTime) {}

CJobQueue::~CJobQueue() {
    Finish();
}

void CJobQueue::Post(Job job) {
    std::vector<Job> jobs;
    jobs.push_back(std::move(job));
    Post(std::move(jobs));
}

void CJobQueue::Post(std::vector<Job> jobs) {
    Workers ended;
    {
        const std::scoped_lock lock(m_mutex);
        std::ranges::move(jobs, std::back_inserter(m_jobs));
        ended.swap(m_ended);
        StartWorkers();
    }
    // Waking no more than there are jobs lets the workers that are not needed time out.
    for (size_t i = 0; i < std::min(jobs.size(), m_maxWorkers); ++i)
        m_jobWaits.notify_one();
}

void CJobQueue::Finish() {
    Workers ended;
    std::unique_lock lock(m_mutex);
    m_finishing = true;
    m_jobWaits.notify_all();
    m_workerEnded.wait(lock, [this] { return m_workers.empty(); });
    m_finishing = false;
    m_jobs.clear();
    ended.swap(m_ended);
}

bool CJobQueue::IsIdle() const {
    const std::scoped_lock lock(m_mutex);
    return m_jobs.empty() && m_busyWorkers == 0;
}

size_t CJobQueue::WorkerCount() const {
    const std::scoped_lock lock(m_mutex);
    return m_workers.size();
}

void CJobQueue::StartWorkers() {
    while (m_jobs.size() > m_workers.size() - m_busyWorkers && m_workers.size() < m_maxWorkers) {
        const auto worker = m_workers.emplace(m_workers.end());
        try {
            *worker = std::jthread([this, worker] { Work(worker); });
        } catch (const std::system_error& error) {
            // The jobs stay for the workers that there are, or for the next try.
            m_workers.erase(worker);
            PostNotice(Fill(tr("A monitoring thread could not be started.\n\n%1"), error.what()),
                       TNotice::Level::Error);
            return;
        }
    }
}

// A worker gives up and stops counting as free under one lock, so no job is left to one that is leaving.
void CJobQueue::Work(Workers::iterator self) {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_jobWaits.wait_for(lock, m_idleTime, [this] { return !m_jobs.empty() || m_finishing; });
        if (m_jobs.empty())
            break;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_busyWorkers;
        lock.unlock();
        RunAndTell(std::exchange(job, nullptr));
        lock.lock();
        --m_busyWorkers;
    }
    m_ended.splice(m_ended.end(), m_workers, self);
    m_workerEnded.notify_all();
}

void CJobQueue::RunAndTell(const Job& job) {
    try {
        job();
    } catch (const std::exception& error) {
        PostNotice(Fill(tr("A monitoring job has failed.\n\n%1"), error.what()), TNotice::Level::Error);
    }
}
