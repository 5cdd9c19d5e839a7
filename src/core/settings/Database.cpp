#include "core/settings/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <optional>

namespace fs = std::filesystem;

namespace {

/// How long another program may hold the file before a statement fails.
constexpr int kBusyTimeoutMs = 2000;

[[noreturn]] void ThrowError(const fs::path& file, sqlite3* connection) {
    throw CDatabaseError(fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection)));
}

int Bind(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, double number) {
    return sqlite3_bind_double(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

} // namespace

int CSqlRow::ColumnCount() const {
    return sqlite3_column_count(m_statement);
}

std::string CSqlRow::ColumnName(int column) const {
    return sqlite3_column_name(m_statement, column);
}

bool CSqlRow::IsNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

int CSqlRow::Int(int column) const {
    return sqlite3_column_int(m_statement, column);
}

double CSqlRow::Real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string CSqlRow::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(m_statement, column)) : std::string();
}

void CDatabase::TCloser::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void CDatabase::TCloser::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

CDatabase::CDatabase(fs::path file, Access access) : m_file(std::move(file)), m_access(access) {}

CDatabase::~CDatabase() = default;

int CDatabase::Execute(std::string_view sql, SqlValues values) {
    const auto lock = Lock();
    Query(sql, values, [](const CSqlRow&) {});
    return sqlite3_changes(m_connection.get());
}

int CDatabase::Insert(std::string_view sql, SqlValues values) {
    const auto lock = Lock();
    Execute(sql, values);
    return static_cast<int>(sqlite3_last_insert_rowid(m_connection.get()));
}

void CDatabase::Query(std::string_view sql, SqlValues values, const std::function<void(const CSqlRow&)>& onRow) {
    const auto lock = Lock();
    Statement statement = Prepare(sql);
    int index = 0;
    for (const TSqlValue& bound : values)
        Check(std::visit([&](auto value) { return Bind(statement.get(), ++index, value); }, bound.value));

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        onRow(CSqlRow(statement.get()));
    Check(result);

    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    m_idleStatements[std::string(sql)] = std::move(statement);
}

int CDatabase::QueryId(std::string_view sql, SqlValues values) {
    std::optional<int> id;
    Query(sql, values, [&](const CSqlRow& row) { id = id.value_or(row.Int(0)); });
    return id.value_or(0);
}

void CDatabase::Transaction(const std::function<void()>& work) {
    const auto lock = Lock();
    const bool outermost = sqlite3_get_autocommit(Open()) != 0;
    Execute(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    try {
        work();
        Execute(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        // Fails harmlessly after those errors at which SQLite has rolled back by itself.
        sqlite3_exec(m_connection.get(), outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested", nullptr,
                     nullptr, nullptr);
        throw;
    }
}

void CDatabase::BackupTo(const fs::path& file) {
    const auto lock = Lock();
    const Connection copy = Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", Open(), "main");
    if (!backup)
        ThrowError(file, copy.get());
    const int result = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE)
        throw CDatabaseError(fmt::format("{}: {}", file.string(), sqlite3_errstr(result)));
}

void CDatabase::Close() {
    const auto lock = Lock();
    // The statements first, or the connection would stay open.
    m_idleStatements.clear();
    m_connection.reset();
}

CDatabase::Connection CDatabase::Connect(const fs::path& file, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection connection(handle);
    if (result != SQLITE_OK)
        ThrowError(file, handle);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    return connection;
}

sqlite3* CDatabase::Open() {
    if (!m_connection)
        m_connection = Connect(m_file, m_access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    return m_connection.get();
}

// A statement leaves the cache while it runs, so that a row handler may run the same one.
CDatabase::Statement CDatabase::Prepare(std::string_view sql) {
    if (const auto idle = m_idleStatements.find(sql); idle != m_idleStatements.end() && idle->second)
        return std::move(idle->second);
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(Open(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return Statement(statement);
}

void CDatabase::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        ThrowError(m_file, m_connection.get());
}
