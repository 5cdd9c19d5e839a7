#pragma once

#include "ui/main/logs/PollChronicle.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

/// Where a log graph reads from.
struct TLogSource {
    std::function<std::filesystem::path()> folder;

    /// Writes out what the station's writer still holds of a service.
    std::function<void(int serviceId)> flush;

    /// The local time as an OLE date.
    std::function<double()> now;
};

/// The days of one service's log that a graph has needed, one reader each, read once and kept. A refresh
/// reads again only the newest days.
class CLogSeriesStore {
public:
    /// 30 December 2003: no day before it is read.
    static constexpr uint32_t kEarliestDay = 37985;

    explicit CLogSeriesStore(TLogSource source) : m_source(std::move(source)) {}
    virtual ~CLogSeriesStore() = default;

    /// 0 merges the services of SetServices.
    void SetService(int serviceId);
    void SetServices(std::vector<int> serviceIds) { m_services = std::move(serviceIds); }
    int Service() const { return m_serviceId; }

    /// Has the writer write out the service, and marks the newest days to be read again when next shown.
    virtual void RequestReload();
    bool IsReloadPending() const { return m_reloadPending; }

    void RemoveAll();

    /// The loaded reader of the day; without one, when `upToDay` is later, the next loaded one up to it. Reads
    /// nothing.
    const CPollChronicle* FindDay(uint32_t day, uint32_t upToDay = 0) const;

    /// Reads the day, again if it was loaded; null when it has no points.
    const CPollChronicle* LoadDay(uint32_t day);

    /// Makes each day of the range present. False when a day raised the largest value seen.
    bool LoadRange(uint32_t fromDay, uint32_t toDay);

    double Now() const { return m_source.now(); }
    size_t DayCount() const { return m_days.size(); }

    /// Of the first point of the earliest loaded day, and the last of the newest; now when none is loaded.
    double GetFirstTime() const;
    double GetLastTime() const;

    /// The days whose files could not be read whole, as far as they have been read. `changed` hears of each
    /// change.
    const std::map<uint32_t, TLogTrouble>& Troubles() const { return m_troubles; }
    void OnTroublesChanged(std::function<void()> changed) { m_troublesChanged = std::move(changed); }

private:
    TLogSource m_source;
    int m_serviceId = 0;
    std::vector<int> m_services;
    uint32_t m_maxRttSeen = 0;
    bool m_reloadPending = false;
    uint32_t m_lastDay = kEarliestDay;

    /// Loaded days that a refresh has made stale; each is read again when a range next covers it.
    std::set<uint32_t> m_stale;
    std::map<uint32_t, std::unique_ptr<CPollChronicle>> m_days;
    std::map<uint32_t, TLogTrouble> m_troubles;
    std::function<void()> m_troublesChanged;
};
