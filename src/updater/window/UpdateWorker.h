#pragma once

#include "platform/StopSignal.h"
#include "updater/actions/UpdateObserver.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

class CUpdateList;

/// Installs an update on a thread of its own. What it has to tell waits, in its order, until the user-interface
/// thread takes it; after a failure the thread waits for Answer.
class CUpdateWorker : private CUpdateObserver {
public:
    struct TFailure {
        QString text;
        bool mayRetry;
    };
    struct TDone {
        bool succeeded;
    };
    using News = std::variant<TProgressInfo, TFailure, TDone>;

    /// `wake` is called on the worker's thread when news waits where there was none.
    explicit CUpdateWorker(std::function<void()> wake);

    /// Cancels, and waits for the thread.
    ~CUpdateWorker() override;

    void Start(CUpdateList& list);

    /// What has happened since the last call. TDone comes last.
    std::vector<News> TakeNews();

    /// Holds the thread at its next report, until Resume.
    void Pause();
    void Resume(bool cancel);
    bool IsCancelled() const { return m_cancel.IsRaised(); }

    void Answer(bool retry);

private:
    void Progress(const TProgressInfo& progress) override;
    void ShowFailure(const QString& text) override { Ask(text, false); }
    bool AskToRetry(const QString& failure) override { return Ask(failure, true); }
    const CStopSignal& Cancel() const override { return m_cancel; }

    void Tell(News news);
    void PassGate();
    bool Ask(const QString& text, bool mayRetry);

    const std::function<void()> m_wake;
    CStopSignal m_cancel;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<News> m_news;
    bool m_paused = false;
    std::optional<bool> m_answer;
    std::jthread m_thread;
};
