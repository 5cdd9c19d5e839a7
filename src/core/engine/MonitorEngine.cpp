#include "core/engine/MonitorEngine.h"

#include "base/Text.h"
#include "platform/Notice.h"

#include <QScopeGuard>

#include <malloc.h>

namespace {

/// Options that could not be read are 0, which would make a busy loop.
int WithinLimits(int minutesOrSeconds) {
    return std::clamp(minutesOrSeconds, 1, 60);
}

TAlert AlertOf(const CServiceNode& service, const CPollResult& result, AlertDecision decision) {
    const CDeviceNode& device = service.Device();
    TAlert alert{result, device.GroupName(), device.Name(), device.Address(), service.Name(), service.GetDisplayName()};
    alert.result.decision = decision;
    return alert;
}

/// Each poll worker allocates from an arena of its own. Once a large block has been freed, the allocator by itself
/// would serve blocks up to that size from the arenas and keep them there, up to twice that size in each: a reply
/// cut at its limit would stay taken, in every worker that has read one. Fixed thresholds leave large blocks to
/// the system, which takes them back when they are freed.
void GiveLargeBlocksBack() {
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

} // namespace

CMonitorEngine::CMonitorEngine(CStationDoc& doc, CClock& clock) : m_doc(doc), m_clock(clock) {
    GiveLargeBlocksBack();
}

CMonitorEngine::~CMonitorEngine() {
    disconnect();
    Stop();
    WaitUntilStopped();
}

bool CMonitorEngine::Start() {
    if (!IsStopped())
        return false;
    for (const auto& [id, service] : m_doc.Services())
        service->ResetRunState();
    m_failingCount = 0;
    try {
        if (m_alertDelivery)
            m_alertDelivery->Initialize();
        m_state = State::Running;
        m_underWay = false;
        m_scheduler = std::jthread([this](const std::stop_token& stop) {
            m_underWay = true;
            RunSchedule(stop);
            Shutdown();
        });
        return true;
    } catch (const std::exception& error) {
        m_state = State::Stopped;
        PostNotice(Fill(tr("Monitoring could not be started.\n\n%1"), error.what()), TNotice::Level::Error);
        return false;
    }
}

void CMonitorEngine::Stop() {
    if (!IsRunning())
        return;
    {
        // From here on nothing is posted, so a poll that is cut short never passes for a failure of its service.
        const std::scoped_lock lock(m_messagesMutex);
        m_state = State::Stopping;
    }
    MonitoringStop().Raise();
    while (HandOverNext()) {
    }
    TickHtmlViews(true);
    m_scheduler.request_stop();
}

void CMonitorEngine::WaitUntilStopped() {
    if (m_state != State::Stopping)
        return;
    m_scheduler.request_stop();
    m_scheduler.join();
    MonitoringStop().Reset();
    m_state = State::Stopped;
    emit Stopped();
}

bool CMonitorEngine::IsIdle() const {
    if (!m_polls.IsIdle())
        return false;
    const std::scoped_lock lock(m_messagesMutex);
    return m_messages.empty() && m_alerts.IsIdle() && m_htmlViews.IsIdle();
}

void CMonitorEngine::RunSchedule(const std::stop_token& stop) {
    while (true) {
        const CClock::SteadyTime start = m_clock.Steady();
        const TMonitorOptions options = *m_doc.Env().Options();
        const std::chrono::seconds timeout(WithinLimits(options.monitor_timeout));
        const std::chrono::minutes interval(WithinLimits(options.monitor_interval));

        const Cycle cycle = ++m_cyclesBegun;
        QueueDueServices({timeout, std::chrono::milliseconds(options.monitor_rttthreshold)}, cycle);
        if (!m_clock.SleepUntil(start + timeout, stop))
            return;
        Post(TCycleEnd{m_failingCount, cycle});
        if (!m_clock.SleepUntil(start + interval, stop))
            return;
    }
}

void CMonitorEngine::QueueDueServices(const TPollLimits& limits, Cycle cycle) {
    const TLocalTime now = m_clock.LocalTime();
    std::vector<CJobQueue::Job> jobs;
    int failing = 0;
    for (const std::shared_ptr<CServiceNode>& service : m_doc.SnapshotServices()) {
        if (!IsRunning())
            break;
        if (!service->IsDue(now))
            continue;
        if (service->IsLastFailing())
            ++failing;
        if (service->TryQueue())
            jobs.emplace_back([this, service, limits, cycle] { RunPoll(*service, limits, cycle); });
    }
    m_failingCount = failing;
    m_polls.Post(std::move(jobs));
}

void CMonitorEngine::Shutdown() {
    m_alerts.Finish();
    m_htmlViews.Finish();
    m_polls.Finish();
    for (const std::shared_ptr<CServiceNode>& service : m_doc.SnapshotServices())
        service->ReleaseMonitorInstance();
    m_threadsEnded.Post();
}

void CMonitorEngine::RunPoll(CServiceNode& service, const TPollLimits& limits, Cycle cycle) {
    const auto leaveQueue = qScopeGuard([&] { service.ClearQueued(); });
    if (!IsRunning() || !service.IsAlive())
        return;
    const double began = m_clock.OleDate();
    const std::optional<TPollOutcome> outcome = service.Poll(limits);
    if (!outcome)
        return;
    CorrectFailingCount(service.IsLastFailing(), IsFailing(outcome->status));
    Post(TResult{{service.Id(), began, outcome->status, outcome->rtt,
                  std::string(CutToBytes(outcome->code, kMaxReplyCodeBytes)),
                  ReplaceAny(CutToBytes(outcome->message, kMaxReplyMessageBytes), "\r\n", ' ')},
                 cycle});
}

void CMonitorEngine::CorrectFailingCount(bool wasFailing, bool isFailing) {
    const int change = int{isFailing} - int{wasFailing};
    // A poll that began in the previous cycle may recover without having been counted in this one.
    if (change != 0 && (m_failingCount += change) < 0)
        ++m_failingCount;
}

void CMonitorEngine::Post(Message message) {
    std::unique_lock lock(m_messagesMutex);
    if (!IsRunning())
        return;
    const bool first = m_messages.empty();
    m_messages.push_back(std::move(message));
    lock.unlock();
    if (first)
        m_handOver.Post();
}

// One event serves all that has gathered, but gives way to painting and input after a slice.
void CMonitorEngine::HandOverSlice() {
    const CStopwatch stopwatch;
    while (HandOverNext()) {
        if (stopwatch.Elapsed() >= kEventSlice)
            return m_handOver.Post();
    }
}

bool CMonitorEngine::HandOverNext() {
    std::unique_lock lock(m_messagesMutex);
    if (m_messages.empty())
        return false;
    const Message message = std::move(m_messages.front());
    m_messages.pop_front();
    lock.unlock();

    // The end of a cycle comes after the results that arrived in it; a poll that ends later may be the last to
    // come for a whole interval.
    if (const auto* result = std::get_if<TResult>(&message)) {
        emit ResultArrived(result->result);
        if (result->cycle <= m_lastEndedCycle)
            emit LateResultArrived(result->result.serviceId);
    } else {
        const auto& end = std::get<TCycleEnd>(message);
        m_lastEndedCycle = end.cycle;
        emit CycleEnded(end.failingServices);
        if (IsRunning())
            TickHtmlViews(false);
        if (IsRunning() && m_alertDelivery)
            m_alerts.Post([this] { m_alertDelivery->OnCycleEnded(); });
    }
    return true;
}

void CMonitorEngine::OnPollResult(const CPollResult& result) {
    CServiceNode* service = m_doc.FindService(result.serviceId);
    if (!service)
        return;
    service->AlertState().Record(result.status);
    const AlertDecision decision = DecideAlert(*service, result.status);
    const int notificationId = service->NotificationId();
    if (decision == AlertDecision::None || notificationId <= 0 || !m_alertDelivery || !IsRunning())
        return;
    m_alerts.Post(
        [this, notificationId, alert = AlertOf(*service, result, decision)] { DeliverAlert(notificationId, alert); });
}

AlertDecision CMonitorEngine::DecideAlert(CServiceNode& service, int status) {
    // The rules are the plug-in's to give.
    const CPluginCallNote note = service.NoteCalls();
    const CExtService* object = service.GetUiInstance();
    if (!object)
        return AlertDecision::None;
    const std::time_t now = std::chrono::system_clock::to_time_t(m_clock.Now());
    return service.AlertState().Decide(status, TAlertRules::Of(*object), now);
}

void CMonitorEngine::DeliverAlert(int notificationId, const TAlert& alert) {
    const std::optional<CNotifyGroupConfig> group = m_doc.SnapshotNotificationConfig(notificationId);
    if (!group)
        return;
    for (const int methodId : group->GetMethodIds()) {
        if (IsRunning())
            CJobQueue::RunAndTell([&] { m_alertDelivery->Send(methodId, *group, alert); });
    }
}

void CMonitorEngine::TickHtmlViews(bool last) {
    CJobQueue::Job write = m_htmlViewSource ? m_htmlViewSource->Prepare({m_clock.LocalTime(), last}) : nullptr;
    if (!write)
        return;
    m_htmlViews.Post([this, write = std::move(write)] {
        const CStopScope uninterrupted(m_neverRaised);
        write();
    });
}
