#pragma once

#include "logstore/PollingLog.h"

#include <memory>
#include <string>
#include <vector>

/// The day that a reader and its sets share, with what could not be read of it.
struct TSharedLogDay {
    CPollingLog log;
    std::vector<TLogTrouble> troubles;

    /// Each trouble once.
    void Note(const TLogTrouble& trouble);
};

/// Walks one service's records of a day, oldest first. It shares the day with its reader, so it may outlive
/// the reader and its Close: it then ends.
class CLogSet {
public:
    static constexpr size_t kMaxMessageBytes = 2047;

    /// Without messages, the texts are neither read nor missed.
    CLogSet(std::shared_ptr<TSharedLogDay> day, int serviceId, bool withMessages = true);

    /// Whether there is no current record.
    bool AtEnd() const { return m_atEnd; }

    /// Does nothing at the end.
    void MoveNext();

    /// The current record; zeros at the end. Its text is Message.
    const TPollingLog& Current() const { return m_record; }
    const std::string& Message() const { return m_message; }

    /// Once at the end: why the records ended before the last, or why texts are missing.
    std::optional<TLogTrouble> Trouble() const { return m_trouble; }

private:
    void Take(bool found);

    std::shared_ptr<TSharedLogDay> m_day;
    TPollingLog m_record;
    TLogPosition m_position;
    std::string m_message;
    bool m_atEnd = true;
    std::optional<TLogTrouble> m_trouble;
};

/// Reads the polling log of one day, never writing it; the station may write it at the same time.
class CLogReader {
public:
    CLogReader() : m_day(std::make_shared<TSharedLogDay>()) {}

    /// False when the day has no data file, or when it cannot be read: Troubles then says why.
    bool Open(const TDayFiles& files);
    void Close();

    /// A set that is at its end at once when the reader is not open.
    std::shared_ptr<CLogSet> Read(int serviceId, bool withMessages = true) const;

    /// What could not be read of the day so far: the day itself, or the records or texts of the sets that ended.
    const std::vector<TLogTrouble>& Troubles() const { return m_day->troubles; }

private:
    std::shared_ptr<TSharedLogDay> m_day;
};
