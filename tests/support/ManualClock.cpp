#include "support/ManualClock.h"

#include <QDateTime>

CManualClock::CManualClock(const char* localTime) {
    SetLocalTime(localTime);
}

CClock::WallTime CManualClock::Now() const {
    const std::scoped_lock lock(m_mutex);
    return m_wall;
}

CClock::SteadyTime CManualClock::Steady() const {
    const std::scoped_lock lock(m_mutex);
    return m_steady;
}

bool CManualClock::SleepUntil(SteadyTime time, std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    const auto entry = m_wakeTimes.insert(time);
    m_moved.wait(lock, stop, [&] { return m_steady >= time; });
    m_wakeTimes.erase(entry);
    return !stop.stop_requested();
}

void CManualClock::Advance(Duration duration) {
    const std::scoped_lock lock(m_mutex);
    m_wall += duration;
    m_steady += duration;
    m_moved.notify_all();
}

void CManualClock::SetLocalTime(const char* localTime) {
    const std::scoped_lock lock(m_mutex);
    m_wall = WallTime(std::chrono::seconds(QDateTime::fromString(localTime, Qt::ISODate).toSecsSinceEpoch()));
}

int CManualClock::SleeperCount() const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::distance(m_wakeTimes.upper_bound(m_steady), m_wakeTimes.end()));
}
