#include "platform/Clock.h"

#include <condition_variable>
#include <ctime>
#include <mutex>

namespace {

class CSystemClock final : public CClock {
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
    SteadyTime Steady() const override { return std::chrono::steady_clock::now(); }

    bool SleepUntil(SteadyTime time, std::stop_token stop) override {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_until(lock, stop, time, [] { return false; });
        return !stop.stop_requested();
    }
};

} // namespace

// QDateTime would ask for the time zone file at every call.
TLocalTime CClock::LocalTime() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    return {QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            QTime(local.tm_hour, local.tm_min, local.tm_sec)};
}

CClock& SystemClock() {
    static CSystemClock clock;
    return clock;
}
