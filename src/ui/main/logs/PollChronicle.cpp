#include "ui/main/logs/PollChronicle.h"

#include "platform/Errors.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kDayRounding = 1e-5;
constexpr double kStartRounding = 1e-6;

double Midnight(double date) {
    return std::floor(date);
}

} // namespace

uint32_t DayNumber(double date) {
    return date <= 0 ? 0 : static_cast<uint32_t>(date + kDayRounding);
}

QDate DateOfDay(uint32_t day) {
    return QDate(1899, 12, 30).addDays(day);
}

void CPollChronicle::Reset() {
    m_firstTime = DBL_MAX;
    m_lastTime = DBL_MIN;
    m_maxRtt = 0;
    m_points.clear();
    m_trouble.reset();
}

CPollChronicle::Load CPollChronicle::LoadDay(const std::filesystem::path& folder, double date, int serviceId,
                                             bool force) {
    if (!m_points.empty() && !force)
        return Load::Loaded;
    Reset();
    m_dayStart = Midnight(date + kStartRounding);
    const double from = Midnight(date);
    const double to = from + 1;

    CPollingLog log;
    const TDayFiles files = DayFilesOf(folder, DateOfDay(DayNumber(from)));
    if (!log.Open(files, CPollingLog::Mode::ReadOnly)) {
        if (const int error = log.GetLastError(); error != kErrorFileNotFound)
            m_trouble = TLogTrouble{error, log.GetLastErrorFile().empty() ? files.data : log.GetLastErrorFile()};
        return Load::NoFiles;
    }
    TPollingLog record;
    TLogPosition position;
    position.withMessages = false;
    for (bool more = log.GetFirst(serviceId, record, position); more; more = log.GetNext(record, position)) {
        if (record.pollTime < from || record.pollTime >= to)
            continue;
        TLogPoint& point = m_points.emplace_back();
        point.time = record.pollTime;
        point.state = record.status;
        point.rtt = static_cast<uint32_t>(record.rtt);
        std::memcpy(point.code, record.retCode, sizeof point.code);
        m_maxRtt = std::max(m_maxRtt, point.rtt);
    }
    if (const int error = log.GetLastError(); error != 0)
        m_trouble = TLogTrouble{error, log.GetLastErrorFile()};
    log.Close();
    if (m_points.empty())
        return Load::NoPoints;
    m_firstTime = m_points.front().time;
    m_lastTime = m_points.back().time;
    return Load::Loaded;
}

CPollChronicle::Load CPollChronicle::LoadMerged(const std::filesystem::path& folder, double date,
                                                const std::vector<int>& serviceIds, bool force) {
    if (serviceIds.empty())
        return Load::NoPoints;
    if (!m_points.empty() && !force)
        return Load::Loaded;
    Reset();
    m_dayStart = Midnight(date + kStartRounding);

    std::vector<CPollChronicle> children;
    for (const int id : serviceIds) {
        CPollChronicle child;
        const Load loaded = child.LoadDay(folder, date, id, force);
        if (!m_trouble)
            m_trouble = child.Trouble();
        if (loaded != Load::Loaded)
            continue;
        m_maxRtt = std::max(m_maxRtt, child.m_maxRtt);
        m_firstTime = std::min(m_firstTime, child.m_firstTime);
        m_lastTime = std::max(m_lastTime, child.m_lastTime);
        children.push_back(std::move(child));
    }
    std::vector<size_t> heads(children.size(), 0);
    for (;;) {
        std::optional<size_t> earliest;
        for (size_t child = 0; child < children.size(); ++child) {
            const auto& points = children[child].m_points;
            if (heads[child] < points.size() &&
                (!earliest || points[heads[child]].time < children[*earliest].m_points[heads[*earliest]].time))
                earliest = child;
        }
        if (!earliest)
            break;
        m_points.push_back(children[*earliest].m_points[heads[*earliest]++]);
    }
    return children.empty() ? Load::NoPoints : Load::Loaded;
}
