#include "webserver/http/WorkerPool.h"

#include "platform/Errors.h"

#include <sys/epoll.h>

#include <algorithm>
#include <csignal>

namespace {

constexpr int kWorkerWaitMs = 300'000;

bool Control(const CDescriptor& epoll, int operation, int descriptor, uint32_t events, void* key) {
    epoll_event event{.events = events, .data = {.ptr = key}};
    return epoll_ctl(epoll.Get(), operation, descriptor, &event) == 0;
}

// `sendfile` has no flag against it, and how the process treats signals is not for a library to say.
void BlockBrokenPipeSignal() {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
}

} // namespace

CWorkerPool::CWorkerPool(Work work) : m_work(std::move(work)), m_epoll(epoll_create1(EPOLL_CLOEXEC)) {
    if (!m_epoll || !Control(m_epoll, EPOLL_CTL_ADD, m_stop.Descriptor(), EPOLLIN, nullptr))
        ThrowErrno("epoll");
    for (int i = 0; i < kMinWorkers; ++i)
        Grow();
    if (m_idle == 0)
        throw CSystemError(kErrorOutOfMemory, "thread");
}

CWorkerPool::~CWorkerPool() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stop.Raise();
    }
    for (TWorker& worker : m_workers)
        worker.thread = {};
}

bool CWorkerPool::Watch(int socket, uint32_t events, void* key) {
    return Control(m_epoll, EPOLL_CTL_ADD, socket, events | EPOLLONESHOT, key);
}

bool CWorkerPool::WatchAgain(int socket, uint32_t events, void* key) {
    return Control(m_epoll, EPOLL_CTL_MOD, socket, events | EPOLLONESHOT, key);
}

void CWorkerPool::Run(TWorker& self) {
    BlockBrokenPipeSignal();
    for (;;) {
        epoll_event event{};
        const int count = epoll_wait(m_epoll.Get(), &event, 1, kWorkerWaitMs);
        if (m_stop.IsRaised() || (count == 0 && Retire(self)))
            return;
        if (count <= 0)
            continue;
        if (--m_idle == 0)
            Grow();
        m_work(event.data.ptr);
        ++m_idle;
    }
}

void CWorkerPool::Grow() {
    const std::scoped_lock lock(m_mutex);
    const auto vacant = std::ranges::find(m_workers, false, &TWorker::running);
    if (vacant == m_workers.end() || m_stop.IsRaised())
        return;
    ++m_idle;
    try {
        vacant->thread = std::jthread([this, vacant] { Run(*vacant); });
        vacant->running = true;
    } catch (const std::system_error&) {
        --m_idle; // those that there are carry on
    }
}

bool CWorkerPool::Retire(TWorker& self) {
    const std::scoped_lock lock(m_mutex);
    if (m_idle == 1 || std::ranges::count(m_workers, true, &TWorker::running) <= kMinWorkers)
        return false;
    self.running = false;
    --m_idle;
    return true;
}
