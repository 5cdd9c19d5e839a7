#pragma once

#include "logstore/DayFiles.h"
#include "logstore/LogFormat.h"

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// What of a day could not be read: the file, and the error number.
struct TLogTrouble {
    int error = 0;
    std::filesystem::path file;

    bool operator==(const TLogTrouble&) const = default;
};

/// Names the file and its day, and says what is wrong with it: "…/20260302e.log (2026-03-02): The file is
/// damaged."
std::string DescribeTrouble(const TLogTrouble& trouble);

/// Whether a day that failed with this error is damaged, rather than out of reach for a while (a full disk, no
/// right to write): a file holds what no writer leaves, or the message file is lost from under the records.
bool IsDamage(int error);

/// One logged poll.
struct TPollingLog {
    double pollTime = 0; ///< local time as an OLE date
    int32_t serviceId = 0;
    int32_t status = 0;
    int32_t rtt = 0;
    char retCode[12] = {};

    /// Null for none. In a record that was read it points into the cursor, until that moves on.
    const char* retMsg = nullptr;
    int32_t reserved = 0;

    void SetCode(std::string_view code);
};

/// A cursor over the records of one service. CPollingLog::GetFirst fills it.
struct TLogPosition {
    /// Cleared by a caller that needs no texts.
    bool withMessages = true;

    int32_t serviceId = 0;
    int32_t nextBlock = kNoOffset;
    std::vector<TLogRecord> buffer;
    size_t offset = 0;
    std::set<int32_t> visitedBlocks;
    int32_t messageOffset = kNoMessage;
    std::string message;
};

/// Writes and reads the polling log of one day. Added records are cached until their block is full or they
/// are flushed. Any thread may call it, and any number of instances and processes may read a day while one
/// writes it. It never throws: a call that fails returns false and sets the last error.
class CPollingLog {
public:
    enum class Mode { Write, ReadOnly };

    CPollingLog();

    /// Drops what is cached: a writer calls Close first.
    ~CPollingLog();

    /// Reading a day that has no data file fails with kErrorFileNotFound.
    bool Open(const TDayFiles& files, Mode mode);
    bool IsOpen() const;

    /// False when cached records could not be written, and so are lost.
    bool Close();

    /// False when something could not be written. The record is cached all the same, with its text.
    bool Add(const TPollingLog& log);

    /// What cannot be written stays cached.
    bool Flush();
    bool Flush(int serviceId);

    /// False at the end of the service's records, and on damage: the last error is 0 only at the end. A text
    /// that cannot be read leaves its record without one, and is told by MessageTrouble.
    bool GetFirst(int serviceId, TPollingLog& log, TLogPosition& pos);
    bool GetNext(TPollingLog& log, TLogPosition& pos);

    /// Whether texts of records read since Open were missing, and why.
    std::optional<TLogTrouble> MessageTrouble() const;

    int GetLastError() const;

    /// The file of the day that the last error concerns; empty when it named none.
    std::filesystem::path GetLastErrorFile() const;

private:
    class CDay;

    bool Attempt(const auto& action);

    mutable std::mutex m_mutex;
    std::unique_ptr<CDay> m_day;
    int m_lastError = 0;
    std::filesystem::path m_lastErrorFile;
};
