#pragma once

#include "platform/Deadline.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct st_mysql;
struct st_mysql_res;

/// A failure that the client library or the server reports, with the server's or the client's error number.
struct TMySqlError {
    unsigned number;
    std::string text;
};

/// The fields of a row as text; NULL is no value.
using MySqlRow = std::vector<std::optional<std::string>>;

/// The whole result of a statement, held by the client. A statement without a result set has no columns and no
/// rows.
class CMySqlResult {
public:
    explicit CMySqlResult(st_mysql_res* result);

    /// The fields of a row that has been fetched.
    static MySqlRow ReadRow(st_mysql_res* result, char** fields);

    /// The index of a column by its name, whatever the case.
    std::optional<size_t> Column(std::string_view name) const;
    std::optional<MySqlRow> NextRow();

private:
    std::unique_ptr<st_mysql_res, void (*)(st_mysql_res*)> m_result;
};

/// A connection to a MySQL or MariaDB server at its usual port. Every exchange waits through the deadline, so it
/// ends at the time-out and when the stop signal is raised, with a CSystemError; the library's and the server's
/// failures throw a TMySqlError.
class CMySqlConnection {
public:
    static constexpr unsigned kPort = 3306;

    explicit CMySqlConnection(const CDeadline& deadline);
    ~CMySqlConnection();
    CMySqlConnection(const CMySqlConnection&) = delete;
    CMySqlConnection& operator=(const CMySqlConnection&) = delete;

    void Connect(const std::string& host, const std::string& user, const std::string& password);
    void SelectDatabase(const std::string& database);
    /// Every row of the result, which the client holds: for results of a known, small size.
    CMySqlResult Query(const std::string& statement);

    /// The first row of the result, which the client does not keep: the rest is read and dropped.
    std::optional<MySqlRow> FirstRow(const std::string& statement);

private:
    void Send(const std::string& statement);
    void Cut();

    template <typename TContinue>
    int Await(int status, const TContinue& next);
    [[noreturn]] void Fail() const;

    const CDeadline& m_deadline;
    st_mysql* m_handle;
    bool m_healthy = false;
};
