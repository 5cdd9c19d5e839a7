#include "core/engine/PollingLogWriter.h"

#include "base/Dates.h"
#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Notice.h"

#include <QDateTime>
#include <QStringList>

#include <fcntl.h>

#include <cstdio>
#include <map>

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

size_t FootprintOf(const CPollResult& result) {
    return sizeof result + result.code.size() + result.message.size();
}

QString TimeText(double date) {
    const TLocalTime local = DateToSystemTime(date);
    return QDateTime(local.date, local.time).toString("yyyy-MM-dd HH:mm:ss");
}

/// Moves a damaged pair to the first free names "20260302-damaged-1.log" and "20260302-damaged-1e.log" beside it,
/// where it stays whole; a file of the pair that was removed is left out. Nothing when its data file cannot be
/// moved.
std::optional<TDayFiles> SetAsideDay(QDate date, const TDayFiles& day) {
    constexpr int kMostSetAside = 1000;
    for (int number = 1; number <= kMostSetAside; ++number) {
        const TDayFiles aside = SetAsideFilesOf(day.data.parent_path(), date, number);
        std::error_code ignored;
        if (fs::exists(aside.data, ignored) || fs::exists(aside.messages, ignored))
            continue;
        if (renameat2(AT_FDCWD, day.data.c_str(), AT_FDCWD, aside.data.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST)
                continue;
            if (errno != ENOENT)
                return std::nullopt;
        }
        renameat2(AT_FDCWD, day.messages.c_str(), AT_FDCWD, aside.messages.c_str(), RENAME_NOREPLACE);
        return aside;
    }
    return std::nullopt;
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
        Release(Check(m_log.Close()));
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
    if (!Check(m_log.Open(files, CPollingLog::Mode::Write) || SetAsideDamage()))
        return false;
    WriteWaiting();
    return true;
}

void CPollingLogWriter::Close() {
    // What waits is tried once more, as the folder may have room again since the files were last tried.
    if (m_day && !m_log.IsOpen() && !m_held.waiting.empty())
        OpenToday();
    bool kept = m_held.waiting.empty();
    if (m_log.IsOpen()) {
        WriteWaiting();
        kept = Check(m_log.Close());
    }
    Release(kept);
    m_day.reset();
    m_troubleTold = false;
}

void CPollingLogWriter::Add(const CPollResult& result) {
    if (IsDayChanged(result)) {
        OpenToday();
        ArchiveOldLogs();
    }
    // Closed, the writer takes nothing.
    if ((!m_log.IsOpen() && !m_day) || !Hold(result))
        return;
    if (m_log.IsOpen())
        Write(result);
    else
        m_held.waiting.push_back(result);
}

// While the files take what they are given, a cycle holds as much as it likes: most of it is written already. Once
// they have failed, what the open files keep waiting counts too, until a cycle has passed without trouble.
bool CPollingLogWriter::Hold(const CPollResult& result) {
    const size_t bytes = FootprintOf(result);
    const bool healthy = m_log.IsOpen() && !m_troubleInCycle && !m_troubleTold;
    if (!healthy && m_held.bytes + bytes > m_mostHeldBytes && !MakeRoom()) {
        m_lost.Add(result.pollTime);
        return false;
    }
    m_held.bytes += bytes;
    m_held.span.Add(result.pollTime);
    return true;
}

// The files are tried once a cycle before results are given up, as room may have come back since the last cycle.
bool CPollingLogWriter::MakeRoom() {
    if (std::exchange(m_roomTried, true))
        return false;
    if (!m_log.IsOpen() && m_day)
        OpenToday();
    Flush();
    return m_held.bytes == 0;
}

void CPollingLogWriter::Write(const CPollResult& result) {
    bool written = WriteInto(m_log, result);
    // The fresh pair also takes the result that found the damage.
    if (!written && SetAsideDamage())
        written = WriteInto(m_log, result);
    Check(written);
    // A record that could not be written stays in the cache all the same.
    m_held.cached.Add(result.pollTime);
}

bool CPollingLogWriter::WriteInto(CPollingLog& log, const CPollResult& result) {
    TPollingLog record{.pollTime = result.pollTime,
                       .serviceId = result.serviceId,
                       .status = result.status,
                       .rtt = result.rtt,
                       .retMsg = result.message.c_str()};
    record.SetCode(result.code);
    return log.Add(record);
}

// What waited over midnight goes into the files of its own day, so that the days' logs and reports hold it. When
// those files cannot be opened, the results land in today's, as a result that comes late does.
void CPollingLogWriter::WriteWaiting() {
    std::map<QDate, std::vector<CPollResult>> earlier;
    for (CPollResult& result : std::exchange(m_held.waiting, {})) {
        const QDate day = DateToSystemTime(result.pollTime).date;
        if (day < *m_day)
            earlier[day].push_back(std::move(result));
        else
            Write(result);
    }
    for (const auto& [day, results] : earlier) {
        CPollingLog log;
        if (!log.Open(DayFilesOf(m_env.Options()->logging_savefolder, day), CPollingLog::Mode::Write)) {
            for (const CPollResult& result : results)
                Write(result);
            continue;
        }
        bool written = true;
        for (const CPollResult& result : results)
            written = WriteInto(log, result) && written;
        if (!log.Close() || !written)
            TellTrouble(log.GetLastError(), log.GetLastErrorFile());
    }
}

void CPollingLogWriter::Release(bool kept) {
    if (!kept)
        m_lost.Add(m_held.span);
    m_held = {};
    TellLost();
}

void CPollingLogWriter::TSpan::Add(double pollTime) {
    Add({1, pollTime, pollTime});
}

void CPollingLogWriter::TSpan::Add(const TSpan& other) {
    if (other.count == 0)
        return;
    first = count == 0 ? other.first : std::min(first, other.first);
    last = count == 0 ? other.last : std::max(last, other.last);
    count += other.count;
}

void CPollingLogWriter::TellLost() {
    if (m_lost.count == 0)
        return;
    PostNotice(Fill(tr("%1 results polled from %2 to %3 could not be kept in the polling log, as it could not be "
                       "written for too long."),
                    m_lost.count, TimeText(m_lost.first), TimeText(m_lost.last)),
               TNotice::Level::Error);
    m_lost = {};
}

bool CPollingLogWriter::IsDayChanged(const CPollResult& result) const {
    return m_day && DateToSystemTime(result.pollTime).date != *m_day && m_clock.Today() != *m_day;
}

void CPollingLogWriter::Flush() {
    if (m_log.IsOpen() && Check(m_log.Flush() || SetAsideDamage()) && m_held.waiting.empty())
        Release(true);
}

void CPollingLogWriter::FlushService(int serviceId) {
    if (m_log.IsOpen())
        Check(m_log.Flush(serviceId) || SetAsideDamage());
}

void CPollingLogWriter::OnCycleEnded() {
    m_roomTried = false;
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

// The damaged pair is left as it is for the user and the readers, and a fresh pair of the day's own name takes its
// place, so that the log windows and reports of the day go on. What the damaged pair's cache held is all that may
// be lost; what still waits for the files goes into the fresh pair.
bool CPollingLogWriter::SetAsideDamage() {
    const int error = m_log.GetLastError();
    const fs::path file = m_log.GetLastErrorFile();
    if (!m_day || !IsDamage(error))
        return false;
    const TDayFiles files = DayFilesOf(m_dataFile.parent_path(), *m_day);
    if (file != files.data && file != files.messages)
        return false;
    TSpan missing;
    if (m_log.IsOpen()) {
        // The damaged pair takes what it still can.
        if (!m_log.Close())
            missing = m_held.cached;
        m_held = {.waiting = std::move(m_held.waiting)};
    }
    const std::optional<TDayFiles> aside = SetAsideDay(*m_day, files);
    if (!aside)
        return false;

    QStringList names;
    for (const fs::path& moved : {aside->data, aside->messages}) {
        std::error_code ignored;
        if (fs::exists(moved, ignored))
            names.append(ToQString(moved.string()));
    }
    const QString trouble = ToQString(DescribeTrouble({error, file}));
    QString text =
        names.empty()
            ? Fill(tr("The files of this day's polling log were removed. The further results of the day go to new "
                      "files.\n\n%1"),
                   trouble)
            : Fill(tr("The polling log of this day is damaged. Its files were given new names, under which they "
                      "stay as they were:\n%1\nThe further results of the day go to new files.\n\n%2"),
                   names.join('\n'), trouble);
    if (missing.count > 0)
        text += "\n\n" + Fill(tr("%1 results polled from %2 to %3 waited to be written when the damage was found, "
                                 "and may be missing."),
                              missing.count, TimeText(missing.first), TimeText(missing.last));
    PostNotice(text, TNotice::Level::Error);
    return m_log.Open(files, CPollingLog::Mode::Write);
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
