#pragma once

#include "logstore/PollingLog.h"

#include <memory>
#include <string>

/// Walks one service's records of a day, oldest first. It shares the day with its reader, so it may outlive
/// the reader and its Close: it then ends.
class CLogSet {
public:
    static constexpr size_t kMaxMessageBytes = 2047;

    CLogSet(std::shared_ptr<CPollingLog> log, int serviceId);

    /// Whether there is no current record.
    bool AtEnd() const { return m_atEnd; }

    /// Does nothing at the end.
    void MoveNext();

    /// The current record; zeros at the end. Its text is Message.
    const TPollingLog& Current() const { return m_record; }
    const std::string& Message() const { return m_message; }

private:
    void Take(bool found);

    std::shared_ptr<CPollingLog> m_log;
    TPollingLog m_record;
    TLogPosition m_position;
    std::string m_message;
    bool m_atEnd = true;
};

/// Reads the polling log of one day, never writing it; the station may write it at the same time.
class CLogReader {
public:
    CLogReader() : m_log(std::make_shared<CPollingLog>()) {}

    /// False when the day has no data file. Throws a CSystemError for any other failure.
    bool Open(const TDayFiles& files);
    void Close();

    /// A set that is at its end at once when the reader is not open.
    std::shared_ptr<CLogSet> Read(int serviceId) const;

private:
    std::shared_ptr<CPollingLog> m_log;
};
