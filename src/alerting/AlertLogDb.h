#pragma once

#include "core/settings/Database.h"

#include <QCoreApplication>
#include <QDateTime>

#include <mutex>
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

/// The alert log, log.bin: the table `alertlog`, one row for each attempt to deliver an alert. Any thread may call;
/// a writer that finds the database locked waits for it a while. Rows that cannot be written wait in memory, up to a
/// bound, and are written as soon as the file takes them again.
class CAlertLogDb {
    Q_DECLARE_TR_FUNCTIONS(CAlertLogDb)

public:
    /// The most rows that are read at once.
    static constexpr int kMaxRows = 5000;

    /// At most this many characters of the service text are stored.
    static constexpr size_t kMaxServiceInfo = 255;

    /// Some thousands of rows.
    static constexpr size_t kMostHeldBytes = 4 << 20;

    /// When the file is missing as a row is written, a copy of `delivered` is made first; without one, the file is
    /// never created here.
    explicit CAlertLogDb(std::filesystem::path file, std::filesystem::path delivered = {},
                         size_t mostHeldBytes = kMostHeldBytes);

    /// Tries the rows that wait once more; what still cannot be written is told as lost.
    ~CAlertLogDb();
    CAlertLogDb(const CAlertLogDb&) = delete;
    CAlertLogDb& operator=(const CAlertLogDb&) = delete;

    const std::filesystem::path& File() const { return m_database.File(); }

    /// Stores a row with the time given, and cuts the service text. Throws a CDatabaseError.
    void Insert(const TAlertLogRow& row);

    /// Stores a row after those that wait, or keeps it waiting while the file cannot be written. The trouble is
    /// told once, and so are the rows that did not fit, once the file takes rows again. Throws nothing.
    void Add(TAlertLogRow row);

    /// Writes the rows that wait, when the file takes them now. Called once a cycle, so that they need no new row.
    void WriteHeld();

    /// The newest kMaxRows rows, oldest first. Throws a CDatabaseError.
    std::vector<TAlertLogRow> LoadRecent();

    /// False when there is no such row. Throws a CDatabaseError.
    bool Delete(int id);

    /// "2025/3/7 9:5:3", as the times are stored.
    static std::string StoredDate(const QDateTime& time);
    static QDateTime ParseStoredDate(std::string_view text);

private:
    /// Rows that have not reached the file.
    struct THeld {
        std::vector<TAlertLogRow> rows;
        size_t bytes = 0;
    };

    /// Rows that could not be kept, only counted, with the times of the first and the last.
    struct TLost {
        size_t count = 0;
        QDateTime first;
        QDateTime last;

        void Add(const QDateTime& time);
    };

    /// True when no row waits any more. The caller holds m_heldMutex.
    bool TryWriteHeld();
    void MakeFileIfMissing() const;
    void TellLost();

    CDatabase m_database;
    std::filesystem::path m_delivered;
    const size_t m_mostHeldBytes;
    std::mutex m_heldMutex;
    THeld m_held;
    TLost m_lost;
    bool m_troubleTold = false;
};
