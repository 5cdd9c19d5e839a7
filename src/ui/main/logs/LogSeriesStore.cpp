#include "ui/main/logs/LogSeriesStore.h"

void CLogSeriesStore::SetService(int serviceId) {
    m_serviceId = serviceId;
    m_services.clear();
}

void CLogSeriesStore::RequestReload() {
    if (m_source.flush) {
        if (m_serviceId > 0)
            m_source.flush(m_serviceId);
        for (const int id : m_services)
            m_source.flush(id);
    }
    m_reloadPending = true;
    for (auto day = m_days.lower_bound(m_lastDay); day != m_days.end(); ++day)
        m_stale.insert(day->first);
}

void CLogSeriesStore::RemoveAll() {
    m_days.clear();
    m_stale.clear();
    if (!m_troubles.empty()) {
        m_troubles.clear();
        if (m_troublesChanged)
            m_troublesChanged();
    }
}

const CPollChronicle* CLogSeriesStore::FindDay(uint32_t day, uint32_t upToDay) const {
    const auto found = m_days.lower_bound(day);
    if (found == m_days.end())
        return nullptr;
    if (found->first == day || (upToDay > day && found->first <= upToDay))
        return found->second.get();
    return nullptr;
}

const CPollChronicle* CLogSeriesStore::LoadDay(uint32_t day) {
    if (day < kEarliestDay)
        return nullptr;
    auto& reader = m_days[day];
    if (!reader)
        reader = std::make_unique<CPollChronicle>();
    m_stale.erase(day);
    const std::filesystem::path folder = m_source.folder();
    const auto loaded = m_serviceId > 0 ? reader->LoadDay(folder, DayStart(day), m_serviceId, true)
                                        : reader->LoadMerged(folder, DayStart(day), m_services, true);
    const std::optional<TLogTrouble> before =
        m_troubles.contains(day) ? std::optional(m_troubles.at(day)) : std::nullopt;
    if (reader->Trouble())
        m_troubles[day] = *reader->Trouble();
    else
        m_troubles.erase(day);
    if (before != reader->Trouble() && m_troublesChanged)
        m_troublesChanged();
    if (loaded != CPollChronicle::Load::Loaded) {
        m_days.erase(day);
        return nullptr;
    }
    m_lastDay = std::max(m_lastDay, day);
    return reader.get();
}

bool CLogSeriesStore::LoadRange(uint32_t fromDay, uint32_t toDay) {
    bool raised = false;
    for (uint32_t day = fromDay; day <= toDay && day >= fromDay; ++day) {
        if (!m_stale.contains(day) && FindDay(day))
            continue;
        const CPollChronicle* reader = LoadDay(day);
        // Once raised, the paint starts again; the other days are compared then.
        if (reader && !raised && reader->MaxRtt() > m_maxRttSeen) {
            m_maxRttSeen = reader->MaxRtt();
            raised = true;
        }
    }
    m_reloadPending = false;
    return !raised;
}

double CLogSeriesStore::GetFirstTime() const {
    return m_days.empty() ? m_source.now() : m_days.begin()->second->FirstTime();
}

double CLogSeriesStore::GetLastTime() const {
    return m_days.empty() ? m_source.now() : m_days.rbegin()->second->LastTime();
}
