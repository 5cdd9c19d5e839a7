#pragma once

#include "core/model/PollResult.h"
#include "core/settings/AppEnv.h"
#include "logstore/PollingLog.h"
#include "platform/Clock.h"

#include <functional>
#include <optional>

/// Writes the results into the day files of the log folder, and looks after that folder. Trouble never stops
/// monitoring: it is told once, and tried again at the end of each cycle. Meanwhile the results wait in memory,
/// up to a bound; what does not fit is told once it is known. For the user-interface thread.
class CPollingLogWriter : public CProcessWide<CPollingLogWriter> {
    Q_DECLARE_TR_FUNCTIONS(CPollingLogWriter)

public:
    /// Some 250 cycles of 1,000 services with short replies.
    static constexpr size_t kMostHeldBytes = 32 << 20;

    CPollingLogWriter(const CAppEnv& env, const CClock& clock, size_t mostHeldBytes = kMostHeldBytes)
        : m_env(env), m_clock(clock), m_mostHeldBytes(mostHeldBytes) {}
    ~CPollingLogWriter();

    /// Makes the log folder when it is missing.
    bool OpenToday();
    void Close();

    /// The first result of a new day archives the old files and opens those of that day. One that comes late
    /// lands in the files of the current day.
    void Add(const CPollResult& result);

    // To be called before the day files are read.
    void Flush();
    void FlushService(int serviceId);

    void OnCycleEnded();

    /// Gives the first day that the scheduled reports of a day still read, if any.
    using FirstDayToRead = std::function<std::optional<QDate>(QDate today)>;
    void KeepDaysToRead(FirstDayToRead firstDay) { m_firstDayToRead = std::move(firstDay); }

    /// Deletes or moves the day files that are older than the options allow, but none that a report still reads.
    void ArchiveOldLogs();

    /// Brings the day files over after the log folder option has changed. A day that is there already stays behind.
    void MoveLogFiles(const std::filesystem::path& oldFolder);

private:
    /// A number of results, and when they were polled.
    struct TSpan {
        size_t count = 0;
        double first = 0; ///< poll times
        double last = 0;

        void Add(double pollTime);
        void Add(const TSpan& other);
    };

    /// The results that are not yet known to be on disk.
    struct THeld {
        std::vector<CPollResult> waiting; ///< for day files that are not open
        size_t bytes = 0;
        TSpan span;
        TSpan cached; ///< handed to the open files, which may still hold them in their cache
    };

    bool IsDayChanged(const CPollResult& result) const;
    bool Hold(const CPollResult& result);
    /// True when the held results have all reached the files.
    bool MakeRoom();
    void Write(const CPollResult& result);
    static bool WriteInto(CPollingLog& log, const CPollResult& result);
    void WriteWaiting();
    /// Forgets what was held, once the day files have taken it or have lost it.
    void Release(bool kept);
    void TellLost();
    /// True when a damaged pair of the open day was set aside and a fresh one opened.
    bool SetAsideDamage();
    bool Check(bool succeeded);
    /// Names the file, or else the day's data file.
    void TellTrouble(int error, const std::filesystem::path& file = {});

    const CAppEnv& m_env;
    const CClock& m_clock;
    const size_t m_mostHeldBytes;
    THeld m_held;
    TSpan m_lost;
    CPollingLog m_log;
    FirstDayToRead m_firstDayToRead;
    std::optional<QDate> m_day;
    std::filesystem::path m_dataFile;
    bool m_troubleTold = false;
    bool m_troubleInCycle = false;
    bool m_roomTried = false;
};

inline CPollingLogWriter& GetPollingLogWriter() {
    return CPollingLogWriter::Instance();
}
