#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

/// `what()` is fit to show: the file and the reason.
class CDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value of one "?" in a statement. A text is not copied.
struct TSqlValue {
    TSqlValue(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    TSqlValue(double number) : value(number) {}
    TSqlValue(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<int64_t, double, std::string_view> value;
};

using SqlValues = std::initializer_list<TSqlValue>;

/// The current row of a query. Columns count from 0, and a null reads as 0 or the empty text.
class CSqlRow {
public:
    explicit CSqlRow(sqlite3_stmt* statement) : m_statement(statement) {}

    int ColumnCount() const;
    std::string ColumnName(int column) const;

    bool IsNull(int column) const;
    int Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    sqlite3_stmt* m_statement;
};

/// An existing SQLite file; it is never created. Each call opens it if need be, and throws a CDatabaseError
/// when it fails. Any thread may call: statements and transactions take turns.
class CDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };

    explicit CDatabase(std::filesystem::path file, Access access = Access::ReadWrite);
    ~CDatabase();

    const std::filesystem::path& File() const { return m_file; }

    /// Returns the number of rows changed.
    int Execute(std::string_view sql, SqlValues values = {});

    /// Returns the id of the new row.
    int Insert(std::string_view sql, SqlValues values);

    void Query(std::string_view sql, SqlValues values, const std::function<void(const CSqlRow&)>& onRow);

    /// The first column of the first row; 0 when there is no row.
    int QueryId(std::string_view sql, SqlValues values = {});

    /// Stores all that `work` writes or, when it throws, nothing. Transactions may be nested.
    void Transaction(const std::function<void()>& work);

    /// Replaces the content of `file` with a consistent copy.
    void BackupTo(const std::filesystem::path& file);

    /// Lets go of the file; the next call opens what lies at its name then.
    void Close();

    /// Keeps the other threads out beyond a single call. The holder may go on calling.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(m_mutex); }

private:
    struct TCloser {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, TCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, TCloser>;

    static Connection Connect(const std::filesystem::path& file, int flags);
    sqlite3* Open();
    Statement Prepare(std::string_view sql);
    void Check(int result) const;

    std::filesystem::path m_file;
    Access m_access;
    std::recursive_mutex m_mutex;
    Connection m_connection;
    std::map<std::string, Statement, std::less<>> m_idleStatements;
};
