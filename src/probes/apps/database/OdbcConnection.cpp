#include "probes/apps/database/OdbcConnection.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "probes/apps/database/ConnectionString.h"

#include <QString>

#include <dlfcn.h>
#include <sql.h>
#include <sqlext.h>

#include <exception>
#include <thread>

namespace {

constexpr size_t kMaxFieldBytes = 64 << 10;

/// Whole seconds, at least one since a driver reads 0 as no limit.
SQLULEN Seconds(std::chrono::milliseconds remaining) {
    return std::max<SQLULEN>(1, std::chrono::floor<std::chrono::seconds>(remaining).count());
}

/// A number as ODBC passes a number attribute.
SQLPOINTER Attribute(SQLULEN value) {
    return reinterpret_cast<SQLPOINTER>(value); // NOLINT(performance-no-int-to-ptr)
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

/// Throws the driver's failure.
SQLRETURN Checked(SQLRETURN result, SQLSMALLINT type, SQLHANDLE handle) {
    if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA)
        return result;
    if (handle == SQL_NULL_HANDLE)
        throw TOdbcError{"HY001", 0, ErrorText(kErrorOutOfMemory)};
    throw Diagnose(type, handle);
}

/// Once a call has been left to end by itself, this library stays loaded, so that the call has code to return to.
void KeepLoaded() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&KeepLoaded), &info) && info.dli_fname)
        dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

/// What a call on its own thread hands back.
template <typename TResult>
struct TCall {
    CStopSignal done;
    std::optional<TResult> result;
    std::exception_ptr error;
};

/// Runs `work` on a thread of its own and waits for it until the deadline. A call that has not ended then is left
/// to end by itself; what it uses is held by `work`. `interrupt`, when given, is then asked of the driver, on a
/// thread of its own too.
template <typename TResult>
TResult CallWithin(const CDeadline& deadline, std::function<TResult()> work, std::function<void()> interrupt = {}) {
    auto call = std::make_shared<TCall<TResult>>();
    std::thread thread([call, work = std::move(work)]() mutable {
        try {
            call->result = work();
        } catch (...) {
            call->error = std::current_exception();
        }
        work = nullptr;
        call->done.Raise();
    });
    try {
        deadline.Wait(call->done.Descriptor(), POLLIN);
    } catch (const CSystemError&) {
        KeepLoaded();
        thread.detach();
        if (interrupt)
            std::thread(std::move(interrupt)).detach();
        throw;
    }
    thread.join();
    if (call->error) {
        if (deadline.Stop().IsRaised())
            throw CSystemError(kErrorAborted, "ODBC");
        std::rethrow_exception(call->error);
    }
    return std::move(*call->result);
}

/// The file of the driver that the connection string names, by its name or through its data source; empty when
/// the driver manager does not know it.
std::string DriverLibrary(SQLHENV environment, const std::string& connectionString) {
    std::string driver = OdbcValue(connectionString, "DRIVER");
    if (driver.empty()) {
        const std::string dsn = OdbcValue(connectionString, "DSN");
        SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
        SQLCHAR description[256];
        SQLSMALLINT nameLength = 0, descriptionLength = 0;
        for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
             !dsn.empty() && SQL_SUCCEEDED(SQLDataSources(environment, direction, name, sizeof name, &nameLength,
                                                          description, sizeof description, &descriptionLength));
             direction = SQL_FETCH_NEXT) {
            if (EqualsNoCase(reinterpret_cast<const char*>(name), dsn)) {
                driver = reinterpret_cast<const char*>(description);
                break;
            }
        }
    }
    if (driver.empty() || driver.find('/') != std::string::npos)
        return driver;
    SQLCHAR description[256];
    SQLCHAR attributes[2048];
    SQLSMALLINT descriptionLength = 0, attributesLength = 0;
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
         SQL_SUCCEEDED(SQLDrivers(environment, direction, description, sizeof description, &descriptionLength,
                                  attributes, sizeof attributes, &attributesLength));
         direction = SQL_FETCH_NEXT) {
        if (!EqualsNoCase(reinterpret_cast<const char*>(description), driver))
            continue;
        // The attributes are "key=value" texts, each ended by a zero byte.
        for (const char* pair = reinterpret_cast<const char*>(attributes);
             *pair && pair < reinterpret_cast<const char*>(attributes) + sizeof attributes; pair += strlen(pair) + 1) {
            if (StartsWithNoCase(pair, "Driver="))
                return pair + 7;
        }
    }
    return driver;
}

} // namespace

/// The handles of a connection. A call that was left to end by itself keeps them, and the last holder frees them.
struct COdbcConnection::CLink {
    SQLHENV environment = SQL_NULL_HANDLE;
    SQLHDBC connection = SQL_NULL_HANDLE;
    bool connected = false;

    CLink() = default;
    CLink(const CLink&) = delete;
    CLink& operator=(const CLink&) = delete;
    ~CLink() {
        if (connected)
            SQLDisconnect(connection);
        if (connection)
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
        if (environment)
            SQLFreeHandle(SQL_HANDLE_ENV, environment);
    }
};

/// A statement on a connection, which it keeps open while the statement lives.
struct COdbcConnection::CStatement {
    std::shared_ptr<CLink> link;
    SQLHSTMT handle = SQL_NULL_HANDLE;
    SQLSMALLINT columns = 0;

    explicit CStatement(std::shared_ptr<CLink> owner) : link(std::move(owner)) {
        Checked(SQLAllocHandle(SQL_HANDLE_STMT, link->connection, &handle), SQL_HANDLE_DBC, link->connection);
    }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;
    ~CStatement() {
        if (handle)
            SQLFreeHandle(SQL_HANDLE_STMT, handle);
    }

    /// The next row of the result, or nullopt at its end.
    std::optional<OdbcRow> Next() {
        const SQLRETURN fetched = Checked(SQLFetch(handle), SQL_HANDLE_STMT, handle);
        if (fetched == SQL_NO_DATA)
            return std::nullopt;
        OdbcRow row;
        for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columns); ++column) {
            std::optional<std::string> value;
            for (;;) {
                char chunk[4096];
                SQLLEN length = 0;
                const SQLRETURN result = Checked(SQLGetData(handle, column, SQL_C_CHAR, chunk, sizeof chunk, &length),
                                                 SQL_HANDLE_STMT, handle);
                if (result == SQL_NO_DATA || length == SQL_NULL_DATA)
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
};

std::string WithDriverTimeouts(const std::string& connectionString, const std::string& library, int seconds) {
    // The MariaDB driver's login time-out covers only the TCP connection, not its wait for the server's greeting.
    if (!QString::fromStdString(library).contains("maodbc", Qt::CaseInsensitive))
        return connectionString;
    std::string out = connectionString;
    if (!out.empty() && out.back() != ';')
        out += ';';
    for (const char* keyword : {"CONN_TIMEOUT", "READ_TIMEOUT", "WRITE_TIMEOUT"}) {
        if (OdbcValue(connectionString, keyword).empty())
            out += fmt::format("{}={};", keyword, seconds);
    }
    return out;
}

COdbcConnection::COdbcConnection(const std::string& connectionString, const CDeadline& deadline)
    : m_deadline(deadline), m_link(std::make_shared<CLink>()) {
    CLink& link = *m_link;
    Checked(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &link.environment), SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    Checked(SQLSetEnvAttr(link.environment, SQL_ATTR_ODBC_VERSION, Attribute(SQL_OV_ODBC3), 0), SQL_HANDLE_ENV,
            link.environment);
    Checked(SQLAllocHandle(SQL_HANDLE_DBC, link.environment, &link.connection), SQL_HANDLE_ENV, link.environment);

    const SQLULEN seconds = Seconds(deadline.Remaining());
    SQLSetConnectAttr(link.connection, SQL_ATTR_LOGIN_TIMEOUT, Attribute(seconds), 0);
    SQLSetConnectAttr(link.connection, SQL_ATTR_CONNECTION_TIMEOUT, Attribute(seconds), 0);
    deadline.Check();
    // The driver's own time-outs end a call that the poll has left; they come after the deadline, so that the poll
    // reports the time-out itself.
    const auto backstop = std::chrono::ceil<std::chrono::seconds>(deadline.Remaining()) + std::chrono::seconds(1);
    const std::string text = WithDriverTimeouts(connectionString, DriverLibrary(link.environment, connectionString),
                                                static_cast<int>(backstop.count()));
    CallWithin<bool>(deadline, [link = m_link, text] {
        std::string buffer = text;
        SQLSMALLINT length = 0;
        Checked(SQLDriverConnect(link->connection, nullptr, reinterpret_cast<SQLCHAR*>(buffer.data()), SQL_NTS, nullptr,
                                 0, &length, SQL_DRIVER_NOPROMPT),
                SQL_HANDLE_DBC, link->connection);
        link->connected = true;
        return true;
    });
}

COdbcConnection::~COdbcConnection() = default;

void COdbcConnection::Rows(const std::string& statement, const std::function<bool(const OdbcRow&)>& row) {
    m_deadline.Check();
    const auto query = std::make_shared<CStatement>(m_link);
    SQLSetStmtAttr(query->handle, SQL_ATTR_QUERY_TIMEOUT, Attribute(Seconds(m_deadline.Remaining())), 0);
    // The first result that has columns.
    const bool hasColumns = CallWithin<bool>(
        m_deadline,
        [query, statement] {
            std::string text = statement;
            const SQLHSTMT handle = query->handle;
            Checked(SQLExecDirect(handle, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS), SQL_HANDLE_STMT, handle);
            for (;;) {
                Checked(SQLNumResultCols(handle, &query->columns), SQL_HANDLE_STMT, handle);
                if (query->columns > 0)
                    return true;
                if (Checked(SQLMoreResults(handle), SQL_HANDLE_STMT, handle) == SQL_NO_DATA)
                    return false;
            }
        },
        [query] { SQLCancel(query->handle); });
    if (!hasColumns)
        return;
    for (;;) {
        const std::optional<OdbcRow> next = CallWithin<std::optional<OdbcRow>>(
            m_deadline, [query] { return query->Next(); }, [query] { SQLCancel(query->handle); });
        if (!next || !row(*next))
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
