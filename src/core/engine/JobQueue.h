#pragma once

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

/// Runs jobs in their order on workers that come and go: one starts whenever the waiting jobs outnumber the
/// free workers, and ends when it has had no job for a while. Callable from any thread but its own workers.
class CJobQueue {
    Q_DECLARE_TR_FUNCTIONS(CJobQueue)

public:
    using Job = std::function<void()>;

    explicit CJobQueue(size_t maxWorkers, std::chrono::milliseconds idleTime = std::chrono::seconds(60));
    ~CJobQueue();

    /// What a job throws is told to the user.
    void Post(Job job);
    void Post(std::vector<Job> jobs);

    /// Returns when every job has run and every worker has ended. The queue can be used again.
    void Finish();

    bool IsIdle() const;
    size_t WorkerCount() const;

    /// Runs a job here and now, and tells the user what it throws.
    static void RunAndTell(const Job& job);

private:
    using Workers = std::list<std::jthread>;

    void StartWorkers();
    void Work(Workers::iterator self);

    const size_t m_maxWorkers;
    const std::chrono::milliseconds m_idleTime;

    mutable std::mutex m_mutex;
    std::condition_variable m_jobWaits;
    std::condition_variable m_workerEnded;
    std::deque<Job> m_jobs;
    Workers m_workers;
    Workers m_ended; ///< still to be joined
    size_t m_busyWorkers = 0;
    bool m_finishing = false;
};
