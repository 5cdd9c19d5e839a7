#include "core/model/AlertState.h"

#include <bit>
#include <utility>

TAlertRules TAlertRules::Of(const CExtService& object) {
    return {object.GetAlertConditions(), object.GetRecentResults(), object.GetRecentFailures(),
            object.GetFailSequence(), object.GetAlertInterval()};
}

void CAlertState::Record(int status) {
    m_consecutiveFailures = IsFailing(status) ? m_consecutiveFailures + 1 : 0;
    m_failureHistory = m_failureHistory << 1 | (IsFailing(status) ? 1 : 0);
}

AlertDecision CAlertState::Decide(int status, const TAlertRules& rules, std::time_t now) {
    if (status == EXT_STATUS_OK) {
        const bool recovered = (rules.conditions & kAlertOnRecovery) && std::exchange(m_inAlert, false);
        return recovered ? AlertDecision::Up : AlertDecision::None;
    }
    if (status != EXT_STATUS_CHANGED && !(Trigger(rules) && MayRepeat(rules.intervalMinutes, now)))
        return AlertDecision::None;
    m_lastAlertTime = now;
    m_inAlert = true;
    return AlertDecision::Down;
}

int CAlertState::CountRecentFailures(int polls) const {
    const uint64_t window = (uint64_t{1} << std::clamp(polls, 0, 32)) - 1;
    return std::popcount(m_failureHistory & window);
}

// A rule that holds starts counting afresh, even when the interval then holds its alert back.
bool CAlertState::Trigger(const TAlertRules& rules) {
    bool triggered = (rules.conditions & kAlertOnEveryFailure) != 0;
    if ((rules.conditions & kAlertOnRecentFailures) &&
        CountRecentFailures(rules.recentResults) >= rules.recentFailures) {
        m_failureHistory = 0;
        triggered = true;
    }
    if ((rules.conditions & kAlertOnFailSequence) && m_consecutiveFailures >= rules.failSequence) {
        m_consecutiveFailures = 0;
        triggered = true;
    }
    return triggered;
}

bool CAlertState::MayRepeat(int intervalMinutes, std::time_t now) const {
    if (intervalMinutes < 0)
        return m_lastAlertTime == 0;
    return std::chrono::seconds(now - m_lastAlertTime) > std::chrono::minutes(intervalMinutes);
}
