#include "updater/window/UpdateWorker.h"

#include "updater/list/UpdateList.h"

CUpdateWorker::~CUpdateWorker() {
    Resume(true);
}

void CUpdateWorker::Start(CUpdateList& list) {
    m_thread = std::jthread([this, &list] {
        const bool succeeded = list.RunAll(*this);
        list.CleanupAll();
        PassGate();
        emit Done(succeeded);
    });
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
    emit Progressed(progress);
}

void CUpdateWorker::PassGate() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_paused; });
}

bool CUpdateWorker::Ask(const QString& text, bool mayRetry) {
    PassGate();
    if (IsCancelled())
        return false;
    emit Failed(text, mayRetry);
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_answer || IsCancelled(); });
    return std::exchange(m_answer, std::nullopt).value_or(false);
}
