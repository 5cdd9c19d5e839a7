#pragma once

#include "platform/Clock.h"

#include <condition_variable>
#include <mutex>
#include <set>

/// A clock that moves only when the test says so.
class CManualClock final : public CClock {
public:
    /// `localTime` as in "2026-03-02T10:00:00", which is a Monday.
    explicit CManualClock(const char* localTime = "2026-03-02T10:00:00");

    WallTime Now() const override;
    SteadyTime Steady() const override;
    bool SleepUntil(SteadyTime time, std::stop_token stop) override;

    void Advance(Duration duration);

    /// Sets the wall clock alone.
    void SetLocalTime(const char* localTime);

    /// The threads that sleep and whose time has not come.
    int SleeperCount() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable_any m_moved;
    WallTime m_wall;
    SteadyTime m_steady{std::chrono::hours(1000)};
    std::multiset<SteadyTime> m_wakeTimes;
};
