#include "probes/apps/mysql/MySqlConnection.h"

#include "base/Text.h"

#include <errmsg.h>
#include <mysql.h>
#include <sys/socket.h>

#include <algorithm>

namespace {

short PollEvents(int status) {
    return static_cast<short>(((status & MYSQL_WAIT_READ) ? POLLIN : 0) | ((status & MYSQL_WAIT_WRITE) ? POLLOUT : 0) |
                              ((status & MYSQL_WAIT_EXCEPT) ? POLLPRI : 0));
}

int HappenedStatus(const pollfd& descriptor) {
    int status = 0;
    if (descriptor.revents & (POLLIN | POLLHUP | POLLERR))
        status |= MYSQL_WAIT_READ;
    if (descriptor.revents & (POLLOUT | POLLHUP | POLLERR))
        status |= MYSQL_WAIT_WRITE;
    if (descriptor.revents & POLLPRI)
        status |= MYSQL_WAIT_EXCEPT;
    return status;
}

} // namespace

CMySqlResult::CMySqlResult(MYSQL_RES* result) : m_result(result, mysql_free_result) {}

std::optional<size_t> CMySqlResult::Column(std::string_view name) const {
    if (!m_result)
        return std::nullopt;
    const MYSQL_FIELD* fields = mysql_fetch_fields(m_result.get());
    for (unsigned column = 0; column < mysql_num_fields(m_result.get()); ++column) {
        if (EqualsNoCase(fields[column].name, name))
            return column;
    }
    return std::nullopt;
}

std::optional<MySqlRow> CMySqlResult::NextRow() {
    const MYSQL_ROW fields = m_result ? mysql_fetch_row(m_result.get()) : nullptr;
    if (!fields)
        return std::nullopt;
    return ReadRow(m_result.get(), fields);
}

MySqlRow CMySqlResult::ReadRow(MYSQL_RES* result, MYSQL_ROW fields) {
    const unsigned long* lengths = mysql_fetch_lengths(result);
    MySqlRow row;
    for (unsigned column = 0; column < mysql_num_fields(result); ++column) {
        if (fields[column])
            row.emplace_back(ToValidUtf8({fields[column], lengths[column]}));
        else
            row.emplace_back();
    }
    return row;
}

CMySqlConnection::CMySqlConnection(const CDeadline& deadline) : m_deadline(deadline), m_handle(mysql_init(nullptr)) {
    if (m_handle && mysql_options(m_handle, MYSQL_OPT_NONBLOCK, nullptr) == 0)
        return;
    mysql_close(m_handle);
    throw TMySqlError{CR_OUT_OF_MEMORY, "The client library could not be set up."};
}

CMySqlConnection::~CMySqlConnection() {
    // A connection that broke off mid-exchange is cut, so that closing it never waits.
    if (!m_healthy)
        Cut();
    mysql_close(m_handle);
}

void CMySqlConnection::Cut() {
    m_healthy = false;
    if (mysql_get_socket(m_handle) >= 0)
        shutdown(mysql_get_socket(m_handle), SHUT_RDWR);
}

template <typename TContinue>
int CMySqlConnection::Await(int status, const TContinue& next) {
    while (status != 0) {
        pollfd descriptor{static_cast<int>(mysql_get_socket(m_handle)), PollEvents(status), 0};
        const auto slice = (status & MYSQL_WAIT_TIMEOUT)
                               ? std::chrono::milliseconds(mysql_get_timeout_value_ms(m_handle))
                               : std::chrono::milliseconds(std::chrono::hours(1));
        m_healthy = false;
        const bool ready = m_deadline.WaitAny({&descriptor, descriptor.fd >= 0 ? 1U : 0U}, slice);
        status = next(ready ? HappenedStatus(descriptor) : MYSQL_WAIT_TIMEOUT);
    }
    m_healthy = true;
    return status;
}

void CMySqlConnection::Fail() const {
    throw TMySqlError{mysql_errno(m_handle), mysql_error(m_handle)};
}

void CMySqlConnection::Connect(const std::string& host, const std::string& user, const std::string& password) {
    MYSQL* connected = nullptr;
    const int status = mysql_real_connect_start(&connected, m_handle, host.c_str(), user.c_str(), password.c_str(),
                                                nullptr, kPort, nullptr, 0);
    Await(status, [&](int happened) { return mysql_real_connect_cont(&connected, m_handle, happened); });
    if (!connected)
        Fail();
}

void CMySqlConnection::SelectDatabase(const std::string& database) {
    int result = 0;
    Await(mysql_select_db_start(&result, m_handle, database.c_str()),
          [&](int happened) { return mysql_select_db_cont(&result, m_handle, happened); });
    if (result != 0)
        Fail();
}

void CMySqlConnection::Send(const std::string& statement) {
    int result = 0;
    Await(mysql_real_query_start(&result, m_handle, statement.data(), statement.size()),
          [&](int happened) { return mysql_real_query_cont(&result, m_handle, happened); });
    if (result != 0)
        Fail();
}

std::optional<MySqlRow> CMySqlConnection::FirstRow(const std::string& statement) {
    Send(statement);
    MYSQL_RES* result = mysql_use_result(m_handle);
    if (!result) {
        if (mysql_errno(m_handle) != 0)
            Fail();
        return std::nullopt;
    }
    try {
        MYSQL_ROW fields = nullptr;
        Await(mysql_fetch_row_start(&fields, result),
              [&](int happened) { return mysql_fetch_row_cont(&fields, result, happened); });
        std::optional<MySqlRow> first;
        if (fields)
            first = CMySqlResult::ReadRow(result, fields);
        else if (mysql_errno(m_handle) != 0)
            Fail();
        // Reads what is left of the result, within the deadline.
        Await(mysql_free_result_start(result), [&](int happened) { return mysql_free_result_cont(result, happened); });
        return first;
    } catch (...) {
        // Once the connection is cut, freeing reads nothing more.
        Cut();
        mysql_free_result(result);
        throw;
    }
}

CMySqlResult CMySqlConnection::Query(const std::string& statement) {
    Send(statement);
    MYSQL_RES* stored = nullptr;
    Await(mysql_store_result_start(&stored, m_handle),
          [&](int happened) { return mysql_store_result_cont(&stored, m_handle, happened); });
    if (!stored && mysql_errno(m_handle) != 0)
        Fail();
    return CMySqlResult(stored);
}
