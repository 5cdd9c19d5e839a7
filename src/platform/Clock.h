#pragma once

#include "base/Dates.h"

#include <chrono>
#include <stop_token>

/// The time of day, and waiting for it to pass. Whatever keeps a schedule is handed one, so that a test can
/// drive it. Callable from any thread.
class CClock {
public:
    using Duration = std::chrono::steady_clock::duration;
    using SteadyTime = std::chrono::steady_clock::time_point;
    using WallTime = std::chrono::system_clock::time_point;

    virtual ~CClock() = default;

    virtual WallTime Now() const = 0;
    virtual SteadyTime Steady() const = 0;

    /// False when a stop ended the wait.
    virtual bool SleepUntil(SteadyTime time, std::stop_token stop) = 0;

    TLocalTime LocalTime() const;
    QDate Today() const { return LocalTime().date; }

    /// The local time as logs hold it.
    double OleDate() const { return SystemTimeToDate(LocalTime()).value_or(0); }
};

CClock& SystemClock();

/// Measures a response time.
class CStopwatch {
public:
    std::chrono::milliseconds Elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
    }
    int ElapsedMs() const { return static_cast<int>(Elapsed().count()); }

private:
    CClock::SteadyTime m_start = std::chrono::steady_clock::now();
};
