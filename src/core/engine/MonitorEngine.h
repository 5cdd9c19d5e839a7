#pragma once

#include "core/engine/AlertDelivery.h"
#include "core/engine/HtmlViewSource.h"
#include "core/engine/JobQueue.h"
#include "core/model/StationDoc.h"
#include "platform/Clock.h"
#include "platform/StopSignal.h"

#include <variant>

/// The threads of monitoring: a scheduler that queues the due services once a cycle, the poll workers, and one
/// thread each for alerts and HTML views. It is called, and it signals, on the user-interface thread.
class CMonitorEngine : public QObject {
    Q_OBJECT

public:
    static constexpr size_t kMaxPollWorkers = 100;

    CMonitorEngine(CStationDoc& doc, CClock& clock);

    /// Stops, and waits for the threads.
    ~CMonitorEngine() override;

    // Set while it is stopped. Both must outlive the threads; either may be null.
    void SetAlertDelivery(CAlertDelivery* delivery) { m_alertDelivery = delivery; }
    void SetHtmlViewSource(CHtmlViewSource* source) { m_htmlViewSource = source; }

    bool IsRunning() const { return m_state == State::Running; }
    bool IsStopped() const { return m_state == State::Stopped; }

    /// Whether the scheduler of the latest start has begun its work. Callable from any thread.
    bool IsUnderWay() const { return m_underWay; }

    /// Refused unless it is stopped. A failure is told to the user.
    bool Start();

    /// Hands over the results that have arrived, cuts the polls under way short and drops the waiting alerts.
    /// It does not wait: Stopped follows when the threads have ended.
    void Stop();
    void WaitUntilStopped();

    /// The due services of this cycle whose latest poll has failed.
    int FailingCount() const { return m_failingCount; }

    /// Whether all that was queued has been done and handed over.
    bool IsIdle() const;

    /// Counts and judges a result that has been applied, and queues its alert.
    void OnPollResult(const CPollResult& result);

signals:
    void ResultArrived(const CPollResult& result);

    /// Follows ResultArrived for a poll that ended after its cycle had ended.
    void LateResultArrived(int serviceId);

    /// The time-out of a cycle's polls has passed.
    void CycleEnded(int failingServices);
    void Stopped();

private:
    enum class State { Stopped, Running, Stopping };

    /// Cycles are counted over all runs.
    using Cycle = unsigned long;

    struct TResult {
        CPollResult result;
        Cycle cycle;
    };
    struct TCycleEnd {
        int failingServices;
        Cycle cycle;
    };
    using Message = std::variant<TResult, TCycleEnd>;

    // The scheduler thread.
    void RunSchedule(const std::stop_token& stop);
    void QueueDueServices(const TPollLimits& limits, Cycle cycle);
    void Shutdown();

    // The workers.
    void RunPoll(CServiceNode& service, const TPollLimits& limits, Cycle cycle);
    void CorrectFailingCount(bool wasFailing, bool isFailing);
    void DeliverAlert(int notificationId, const TAlert& alert);

    // From those threads to the user-interface thread.
    void Post(Message message);
    void HandOverSlice();
    bool HandOverNext();

    AlertDecision DecideAlert(CServiceNode& service, int status);
    void TickHtmlViews(bool last);

    CStationDoc& m_doc;
    CClock& m_clock;
    CAlertDelivery* m_alertDelivery = nullptr;
    CHtmlViewSource* m_htmlViewSource = nullptr;
    std::atomic<State> m_state = State::Stopped;
    std::atomic<int> m_failingCount = 0;
    std::atomic<bool> m_underWay = false;
    Cycle m_cyclesBegun = 0;    ///< by the scheduler
    Cycle m_lastEndedCycle = 0; ///< on the user-interface thread

    mutable std::mutex m_messagesMutex;
    std::deque<Message> m_messages;
    CQueuedCall m_handOver{[this] { HandOverSlice(); }};
    CQueuedCall m_threadsEnded{[this] { WaitUntilStopped(); }};

    const CStopSignal m_neverRaised;
    CJobQueue m_polls{kMaxPollWorkers};
    CJobQueue m_alerts{1};
    CJobQueue m_htmlViews{1};
    std::jthread m_scheduler;
};
