// A day of 1,000 services polled every minute, in the day files and in SQLite.

#include "Bench.h"
#include "logstore/PollingLog.h"
#include "platform/Folders.h"

#include <sqlite3.h>

namespace {

constexpr int kServices = 1000;
constexpr int kPolls = 1440;

const std::filesystem::path& Folder() {
    static const CTemporaryFolder folder;
    return folder.Path();
}

TDayFiles Day() {
    return DayFilesOf(Folder(), {2026, 3, 2});
}

void ForEachPoll(const auto& store) {
    for (int poll = 0; poll < kPolls; ++poll) {
        for (int service = 1; service <= kServices; ++service)
            store(TPollingLog{46083 + poll / 1440.0, service, 1, poll % 90, "200", "OK"});
    }
}

/// Prepares one statement in a transaction that lasts as long as the object.
class CYardstick {
public:
    explicit CYardstick(const char* sql) {
        sqlite3_open((Folder() / "yardstick.db").c_str(), &m_database);
        sqlite3_exec(m_database,
                     "CREATE TABLE IF NOT EXISTS log(time, service, status, rtt, code, message);"
                     "CREATE INDEX IF NOT EXISTS by_service ON log(service); BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_database, sql, -1, &m_statement, nullptr);
    }
    ~CYardstick() {
        sqlite3_finalize(m_statement);
        sqlite3_exec(m_database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_database);
    }

    operator sqlite3_stmt*() const { return m_statement; }

private:
    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

void CheckCount(benchmark::State& state, int count) {
    if (count != kServices * kPolls)
        state.SkipWithError("records are missing");
}

void WriteJournal(benchmark::State& state) {
    for (auto _ : state) {
        CPollingLog log;
        log.Open(Day(), CPollingLog::Mode::Write);
        ForEachPoll([&](const TPollingLog& poll) { log.Add(poll); });
        log.Close();
    }
}

void WriteSqlite(benchmark::State& state) {
    for (auto _ : state) {
        const CYardstick insert("INSERT INTO log VALUES (?, ?, ?, ?, ?, ?)");
        ForEachPoll([&](const TPollingLog& poll) {
            sqlite3_bind_double(insert, 1, poll.pollTime);
            sqlite3_bind_int(insert, 2, poll.serviceId);
            sqlite3_bind_int(insert, 3, poll.status);
            sqlite3_bind_int(insert, 4, poll.rtt);
            sqlite3_bind_text(insert, 5, poll.retCode, -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 6, poll.retMsg, -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        });
    }
}

void ReadJournal(benchmark::State& state) {
    for (auto _ : state) {
        CPollingLog log;
        log.Open(Day(), CPollingLog::Mode::ReadOnly);
        int count = 0;
        for (int service = 1; service <= kServices; ++service) {
            TPollingLog poll;
            TLogPosition position;
            for (bool more = log.GetFirst(service, poll, position); more; more = log.GetNext(poll, position))
                count += poll.retMsg != nullptr;
        }
        CheckCount(state, count);
    }
}

/// A writer checks the whole day before it adds to it.
void ReopenJournal(benchmark::State& state) {
    for (auto _ : state) {
        CPollingLog log;
        if (!log.Open(Day(), CPollingLog::Mode::Write))
            state.SkipWithError("the day does not open");
        log.Close();
    }
}

void ReadSqlite(benchmark::State& state) {
    for (auto _ : state) {
        const CYardstick select("SELECT * FROM log WHERE service = ?");
        int count = 0;
        for (int service = 1; service <= kServices; ++service) {
            sqlite3_bind_int(select, 1, service);
            while (sqlite3_step(select) == SQLITE_ROW)
                count += sqlite3_column_text(select, 5) != nullptr;
            sqlite3_reset(select);
        }
        CheckCount(state, count);
    }
}

BENCHMARK(WriteJournal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadJournal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReopenJournal)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

void JudgeFigures() {
    ExpectAtLeast("writing", Seconds("WriteSqlite") / Seconds("WriteJournal"), 3, "times as fast as SQLite");
    ExpectAtLeast("reading", Seconds("ReadSqlite") / Seconds("ReadJournal"), 1, "times as fast as SQLite");
    ExpectAtLeast("reopening for writing", Seconds("ReadJournal") / Seconds("ReopenJournal"), 2,
                  "times as fast as reading the day");
}
