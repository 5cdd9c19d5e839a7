#pragma once

#include "platform/Descriptor.h"
#include "platform/StopSignal.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

/// Threads that wait together for sockets to become ready. The pool grows while none of them is idle, and
/// shrinks again when there is no work.
class CWorkerPool {
public:
    using Work = std::function<void(void* key)>;

    static constexpr int kMinWorkers = 2;
    static constexpr int kMaxWorkers = 16;

    /// `work` must not throw.
    explicit CWorkerPool(Work work);

    /// Waits for the work in hand.
    ~CWorkerPool();

    /// Has one worker called with `key`, once, when the socket has one of the epoll events.
    [[nodiscard]] bool Watch(int socket, uint32_t events, void* key);
    [[nodiscard]] bool WatchAgain(int socket, uint32_t events, void* key);

private:
    struct TWorker {
        std::jthread thread;
        bool running = false;
    };

    void Run(TWorker& self);
    void Grow();
    bool Retire(TWorker& self);

    Work m_work;
    CDescriptor m_epoll;
    CStopSignal m_stop;
    std::atomic<int> m_idle = 0;
    std::mutex m_mutex;
    std::array<TWorker, kMaxWorkers> m_workers;
};
