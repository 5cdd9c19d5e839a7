#pragma once

#include "logstore/PollingLog.h"

#include <cfloat>
#include <filesystem>
#include <vector>

// A log date is an OLE date: days since 30 December 1899, with the time of day as the fraction.

/// The whole day of a date: the date plus 1e-5 day, truncated.
uint32_t DayNumber(double date);

/// The midnight that begins the day.
inline double DayStart(uint32_t day) {
    return day;
}

QDate DateOfDay(uint32_t day);

/// One logged poll, without its message.
struct TLogPoint {
    double time = 0;
    int32_t state = 0;
    uint32_t rtt = 0; ///< as the log holds it, read unsigned
    char code[12] = {};
};

/// The polls of one service, or of several merged, on one calendar day.
class CPollChronicle {
public:
    enum class Load { Loaded, NoPoints, NoFiles };

    CPollChronicle() { Reset(); }
    virtual ~CPollChronicle() = default;

    virtual void Reset();

    /// Nothing is read when points are loaded already, unless `force` is set.
    virtual Load LoadDay(const std::filesystem::path& folder, double date, int serviceId, bool force);

    /// The same day of each service, merged by time; at equal times the service named first comes first.
    virtual Load LoadMerged(const std::filesystem::path& folder, double date, const std::vector<int>& serviceIds,
                            bool force);

    double DayStart() const { return m_dayStart; }
    uint32_t Day() const { return DayNumber(m_dayStart); }

    /// Of the first and last points as the file orders them.
    double FirstTime() const { return m_firstTime; }
    double LastTime() const { return m_lastTime; }
    uint32_t MaxRtt() const { return m_maxRtt; }
    const std::vector<TLogPoint>& Points() const { return m_points; }

    /// Why the last load read the day's files not at all, or not to their end.
    const std::optional<TLogTrouble>& Trouble() const { return m_trouble; }

private:
    double m_dayStart = 0;
    double m_firstTime = DBL_MAX;
    double m_lastTime = DBL_MIN;
    uint32_t m_maxRtt = 0;
    std::vector<TLogPoint> m_points;
    std::optional<TLogTrouble> m_trouble;
};
