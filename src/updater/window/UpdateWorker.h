#pragma once

#include "platform/StopSignal.h"
#include "updater/actions/UpdateObserver.h"

#include <QObject>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class CUpdateList;

/// Installs an update on a thread of its own. Its signals come from that thread; after Failed it waits for Answer.
class CUpdateWorker : public QObject, private CUpdateObserver {
    Q_OBJECT

public:
    /// Cancels, and waits for the thread.
    ~CUpdateWorker() override;

    void Start(CUpdateList& list);

    /// Holds the thread at its next report, until Resume.
    void Pause();
    void Resume(bool cancel);
    bool IsCancelled() const { return m_cancel.IsRaised(); }

    void Answer(bool retry);

signals:
    void Progressed(const TProgressInfo& progress);
    void Failed(const QString& text, bool mayRetry);
    void Done(bool succeeded);

private:
    void Progress(const TProgressInfo& progress) override;
    void ShowFailure(const QString& text) override { Ask(text, false); }
    bool AskToRetry(const QString& failure) override { return Ask(failure, true); }
    const CStopSignal& Cancel() const override { return m_cancel; }

    void PassGate();
    bool Ask(const QString& text, bool mayRetry);

    CStopSignal m_cancel;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_paused = false;
    std::optional<bool> m_answer;
    std::jthread m_thread;
};
