#include "updater/window/UpdateWorker.h"

#include "updater/list/UpdateList.h"

CUpdateWorker::CUpdateWorker(std::function<void()> wake) : m_wake(std::move(wake)) {}

CUpdateWorker::~CUpdateWorker() {
    Resume(true);
}

void CUpdateWorker::Start(CUpdateList& list) {
    m_thread = std::jthread([this, &list] {
        const bool succeeded = list.RunAll(*this);
        list.CleanupAll();
        PassGate();
        Tell(TDone{succeeded});
    });
}

std::vector<CUpdateWorker::News> CUpdateWorker::TakeNews() {
    const std::scoped_lock lock(m_mutex);
    std::vector<News> news(std::make_move_iterator(m_news.begin()), std::make_move_iterator(m_news.end()));
    m_news.clear();
    return news;
}

void CUpdateWorker::Pause() {
    const std::scoped_lock lock(m_mutex);
    m_paused = true;
}

void CUpdateWorker::Resume(bool cancel) {
    const std::scoped_lock lock(m_mutex);
    if (cancel)
        m_cancel.Raise();
    m_paused = false;
    m_changed.notify_all();
}

void CUpdateWorker::Answer(bool retry) {
    const std::scoped_lock lock(m_mutex);
    m_answer = retry;
    m_changed.notify_all();
}

void CUpdateWorker::Progress(const TProgressInfo& progress) {
    PassGate();
    Tell(progress);
}

// The news goes under our own lock, which TSan sees as it does not see the queue of Qt's events.
void CUpdateWorker::Tell(News news) {
    std::unique_lock lock(m_mutex);
    const bool first = m_news.empty();
    m_news.push_back(std::move(news));
    lock.unlock();
    if (first)
        m_wake();
}

void CUpdateWorker::PassGate() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_paused; });
}

bool CUpdateWorker::Ask(const QString& text, bool mayRetry) {
    PassGate();
    if (IsCancelled())
        return false;
    Tell(TFailure{text, mayRetry});
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_answer || IsCancelled(); });
    return std::exchange(m_answer, std::nullopt).value_or(false);
}
