#include "core/engine/PollingLogWriter.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Notice.h"

#include <fcntl.h>

#include <cstdio>

namespace fs = std::filesystem;

namespace {

std::set<QDate> LoggedDays(const fs::path& folder) {
    std::set<QDate> days;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (const std::optional<QDate> day = DayOfFileName(entry->path().filename().string()))
            days.insert(*day);
    }
    return days;
}

void MoveToNewName(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    // Another file system, or one that does not know the flag.
    if (errno != EXDEV && errno != EINVAL)
        return;
    std::error_code error;
    if (fs::copy_file(from, to, error))
        fs::remove(from, error);
    else if (error != std::errc::file_exists)
        fs::remove(to, error);
}

/// The records of a day point into its own message file, so neither file may meet the partner of another pair.
void MoveDay(QDate day, const fs::path& fromFolder, const fs::path& toFolder) {
    const TDayFiles from = DayFilesOf(fromFolder, day);
    const TDayFiles to = DayFilesOf(toFolder, day);
    std::error_code ignored;
    if (!fs::is_directory(toFolder, ignored) || fs::exists(to.data, ignored) || fs::exists(to.messages, ignored))
        return;
    MoveToNewName(from.data, to.data);
    if (!fs::exists(from.data, ignored))
        MoveToNewName(from.messages, to.messages);
}

void DeleteDay(QDate day, const fs::path& folder) {
    const TDayFiles files = DayFilesOf(folder, day);
    std::error_code ignored;
    fs::remove(files.data, ignored);
    fs::remove(files.messages, ignored);
}

} // namespace

CPollingLogWriter::~CPollingLogWriter() {
    Close();
}

bool CPollingLogWriter::OpenToday() {
    if (m_log.IsOpen())
        Check(m_log.Close());
    const fs::path folder = m_env.Options()->logging_savefolder;
    m_day = m_clock.Today();
    const TDayFiles files = DayFilesOf(folder, *m_day);
    m_dataFile = files.data;

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        TellTrouble(ErrorFromErrno(error.value()));
        return false;
    }
    return Check(m_log.Open(files, CPollingLog::Mode::Write));
}

void CPollingLogWriter::Close() {
    if (m_log.IsOpen())
        Check(m_log.Close());
    m_day.reset();
    m_troubleTold = false;
}

void CPollingLogWriter::Add(const CPollResult& result) {
    if (IsDayChanged(result)) {
        OpenToday();
        ArchiveOldLogs();
    }
    if (!m_log.IsOpen())
        return;
    TPollingLog record{.pollTime = result.pollTime,
                       .serviceId = result.serviceId,
                       .status = result.status,
                       .rtt = result.rtt,
                       .retMsg = result.message.c_str()};
    record.SetCode(result.code);
    Check(m_log.Add(record));
}

bool CPollingLogWriter::IsDayChanged(const CPollResult& result) const {
    return m_day && DateToSystemTime(result.pollTime).date != *m_day && m_clock.Today() != *m_day;
}

void CPollingLogWriter::Flush() {
    if (m_log.IsOpen())
        Check(m_log.Flush());
}

void CPollingLogWriter::FlushService(int serviceId) {
    if (m_log.IsOpen())
        Check(m_log.Flush(serviceId));
}

void CPollingLogWriter::OnCycleEnded() {
    if (m_day && !m_log.IsOpen())
        OpenToday();
    Flush();
    // After a cycle without trouble the next trouble is news again.
    if (!std::exchange(m_troubleInCycle, false))
        m_troubleTold = false;
}

void CPollingLogWriter::ArchiveOldLogs() {
    const TLoggingOptions options = *m_env.Options();
    const QDate today = m_clock.Today();
    QDate oldestKept = today.addDays(-std::max(options.logging_archiveday, 0));
    if (m_firstDayToRead) {
        if (const std::optional<QDate> firstDay = m_firstDayToRead(today))
            oldestKept = std::min(oldestKept, *firstDay);
    }
    for (const QDate day : LoggedDays(options.logging_savefolder)) {
        if (day >= oldestKept || day == m_day)
            continue;
        if (options.logging_backupflag == kDeleteOldLogs)
            DeleteDay(day, options.logging_savefolder);
        else if (options.logging_backupflag == kMoveOldLogs)
            MoveDay(day, options.logging_savefolder, options.logging_backupfolder);
    }
}

void CPollingLogWriter::MoveLogFiles(const fs::path& oldFolder) {
    const bool wasOpen = m_day.has_value();
    Close();
    const fs::path folder = m_env.Options()->logging_savefolder;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    for (const QDate day : LoggedDays(oldFolder))
        MoveDay(day, oldFolder, folder);
    if (wasOpen)
        OpenToday();
}

bool CPollingLogWriter::Check(bool succeeded) {
    if (!succeeded)
        TellTrouble(m_log.GetLastError(), m_log.GetLastErrorFile());
    return succeeded;
}

void CPollingLogWriter::TellTrouble(int error, const fs::path& file) {
    m_troubleInCycle = true;
    if (std::exchange(m_troubleTold, true))
        return;
    PostNotice(
        Fill(tr("The polling log cannot be written. Monitoring goes on, but its results may not be kept.\n\n%1: %2"),
             (file.empty() ? m_dataFile : file).string(), ErrorText(error)),
        TNotice::Level::Error);
}
