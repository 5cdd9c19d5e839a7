#include "probes/apps/database/OdbcConnection.h"

#include "base/Text.h"
#include "platform/Errors.h"

#include <sql.h>
#include <sqlext.h>

#include <thread>

namespace {

constexpr size_t kMaxFieldBytes = 64 << 10;

/// Whole seconds, at least one since a driver reads 0 as no limit, as ODBC passes a number attribute.
SQLPOINTER Seconds(std::chrono::milliseconds remaining) {
    const auto seconds = std::max<SQLULEN>(1, std::chrono::floor<std::chrono::seconds>(remaining).count());
    return reinterpret_cast<SQLPOINTER>(seconds); // NOLINT(performance-no-int-to-ptr)
}

TOdbcError Diagnose(SQLSMALLINT type, SQLHANDLE handle) {
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR text[SQL_MAX_MESSAGE_LENGTH] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length)))
        return {"HY000", 0, "The ODBC driver reported a failure without a reason."};
    return {reinterpret_cast<const char*>(state), native, ToValidUtf8(reinterpret_cast<const char*>(text))};
}

/// Cancels a statement from another thread when the deadline passes or the stop signal is raised first.
class CCancelWatch {
public:
    CCancelWatch(SQLHSTMT statement, const CDeadline& deadline)
        : m_watch([this, statement, &deadline] {
              pollfd finished{m_finished.Descriptor(), POLLIN, 0};
              try {
                  while (!deadline.WaitAny({&finished, 1})) {
                  }
              } catch (const CSystemError&) {
                  SQLCancel(statement);
              }
          }) {}
    ~CCancelWatch() { m_finished.Raise(); }

private:
    CStopSignal m_finished;
    std::jthread m_watch;
};

} // namespace

COdbcConnection::THandle::~THandle() {
    if (handle)
        SQLFreeHandle(type, handle);
}

COdbcConnection::COdbcConnection(const std::string& connectionString, const CDeadline& deadline)
    : m_deadline(deadline), m_environment{SQL_HANDLE_ENV}, m_connection{SQL_HANDLE_DBC} {
    Check(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment.handle), SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    Check(SQLSetEnvAttr(m_environment.handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          SQL_HANDLE_ENV, m_environment.handle);
    Check(SQLAllocHandle(SQL_HANDLE_DBC, m_environment.handle, &m_connection.handle), SQL_HANDLE_ENV,
          m_environment.handle);

    const SQLPOINTER seconds = Seconds(deadline.Remaining());
    SQLSetConnectAttr(m_connection.handle, SQL_ATTR_LOGIN_TIMEOUT, seconds, 0);
    SQLSetConnectAttr(m_connection.handle, SQL_ATTR_CONNECTION_TIMEOUT, seconds, 0);
    deadline.Check();
    std::string text = connectionString;
    SQLSMALLINT length = 0;
    Check(SQLDriverConnect(m_connection.handle, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr, 0,
                           &length, SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, m_connection.handle);
    try {
        deadline.Check();
    } catch (...) {
        SQLDisconnect(m_connection.handle);
        throw;
    }
}

COdbcConnection::~COdbcConnection() {
    SQLDisconnect(m_connection.handle);
}

void COdbcConnection::Check(SQLRETURN result, SQLSMALLINT type, SQLHANDLE handle) const {
    if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA)
        return;
    if (m_deadline.Stop().IsRaised())
        throw CSystemError(kErrorAborted, "SQLExecDirect");
    if (handle == SQL_NULL_HANDLE)
        throw TOdbcError{"HY001", 0, ErrorText(kErrorOutOfMemory)};
    throw Diagnose(type, handle);
}

void COdbcConnection::Rows(const std::string& statement, const std::function<bool(const OdbcRow&)>& row) {
    m_deadline.Check();
    THandle query{SQL_HANDLE_STMT};
    Check(SQLAllocHandle(SQL_HANDLE_STMT, m_connection.handle, &query.handle), SQL_HANDLE_DBC, m_connection.handle);
    SQLSetStmtAttr(query.handle, SQL_ATTR_QUERY_TIMEOUT, Seconds(m_deadline.Remaining()), 0);
    const CCancelWatch watch(query.handle, m_deadline);
    std::string text = statement;
    Check(SQLExecDirect(query.handle, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS), SQL_HANDLE_STMT, query.handle);

    SQLSMALLINT columns = 0;
    for (;;) {
        Check(SQLNumResultCols(query.handle, &columns), SQL_HANDLE_STMT, query.handle);
        if (columns > 0)
            break;
        const SQLRETURN more = SQLMoreResults(query.handle);
        Check(more, SQL_HANDLE_STMT, query.handle);
        if (more == SQL_NO_DATA)
            return;
    }
    for (;;) {
        const SQLRETURN fetched = SQLFetch(query.handle);
        Check(fetched, SQL_HANDLE_STMT, query.handle);
        if (fetched == SQL_NO_DATA || !row(ReadRow(query.handle, columns)))
            return;
    }
}

std::optional<OdbcRow> COdbcConnection::FirstRow(const std::string& statement) {
    std::optional<OdbcRow> first;
    Rows(statement, [&](const OdbcRow& row) {
        first = row;
        return false;
    });
    return first;
}

OdbcRow COdbcConnection::ReadRow(SQLHSTMT statement, SQLSMALLINT columns) {
    OdbcRow row;
    for (SQLUSMALLINT column = 1; column <= columns; ++column) {
        std::optional<std::string> value;
        for (;;) {
            char chunk[4096];
            SQLLEN length = 0;
            const SQLRETURN result = SQLGetData(statement, column, SQL_C_CHAR, chunk, sizeof chunk, &length);
            Check(result, SQL_HANDLE_STMT, statement);
            if (result == SQL_NO_DATA)
                break;
            if (length == SQL_NULL_DATA)
                break;
            if (!value)
                value.emplace();
            const bool whole = result == SQL_SUCCESS;
            value->append(chunk, whole ? static_cast<size_t>(length) : strnlen(chunk, sizeof chunk));
            if (whole || value->size() >= kMaxFieldBytes)
                break;
        }
        row.push_back(value ? std::optional(ToValidUtf8(*value)) : std::nullopt);
    }
    return row;
}
