#pragma once

#include "core/model/PollResult.h"

#include <cstdint>
#include <ctime>

/// When a service alerts, as its settings say.
struct TAlertRules {
    int conditions = 0; ///< AlertCondition bits
    int recentResults = 0;
    int recentFailures = 0;
    int failSequence = 0;
    int intervalMinutes = 0; ///< negative: only once in a run

    static TAlertRules Of(const CExtService& object);
};

/// What the alert rules remember of one service during a monitoring run.
class CAlertState {
public:
    /// Counts a poll.
    void Record(int status);

    /// Judges the poll that was recorded last.
    AlertDecision Decide(int status, const TAlertRules& rules, std::time_t now);

    int ConsecutiveFailures() const { return m_consecutiveFailures; }
    int CountRecentFailures(int polls) const;

private:
    bool Trigger(const TAlertRules& rules);
    bool MayRepeat(int intervalMinutes, std::time_t now) const;

    int m_consecutiveFailures = 0;
    uint32_t m_failureHistory = 0; ///< the newest poll in bit 0
    std::time_t m_lastAlertTime = 0;
    bool m_inAlert = false;
};
