#pragma once

#include "core/settings/Database.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <vector>

/// One row of the alert log.
struct TAlertLogRow {
    int id = 0;
    std::string serviceinfo; ///< group/server/service
    QDateTime alertdate;     ///< invalid when the stored text is no time
    std::string alertname;   ///< the notification method
    int alertret = 0;        ///< 0 delivered, 1 failed
    std::string logmsg;

    /// The date as the window shows it, in the language of this run; empty for an invalid one.
    QString DateText() const;
};

/// The alert log, log.bin: the table `alertlog`, one row for each attempt to deliver an alert. The file is
/// never created here. Any thread may call; a writer that finds the database locked waits for it a while.
class CAlertLogDb {
public:
    /// The most rows that are read at once.
    static constexpr int kMaxRows = 5000;

    /// At most this many characters of the service text are stored.
    static constexpr size_t kMaxServiceInfo = 255;

    explicit CAlertLogDb(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_database.File(); }

    /// Stores a row with the time given, and cuts the service text. Throws a CDatabaseError.
    void Insert(const TAlertLogRow& row);

    /// The newest kMaxRows rows, oldest first. Throws a CDatabaseError.
    std::vector<TAlertLogRow> LoadRecent();

    /// False when there is no such row. Throws a CDatabaseError.
    bool Delete(int id);

    /// "2025/3/7 9:5:3", as the times are stored.
    static std::string StoredDate(const QDateTime& time);
    static QDateTime ParseStoredDate(std::string_view text);

private:
    CDatabase m_database;
};
