#pragma once

#include "platform/Deadline.h"
#include "probes/apps/database/OdbcError.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The fields of a row as text; NULL is no value.
using OdbcRow = std::vector<std::optional<std::string>>;

/// A connection through the ODBC driver manager. Connecting and each statement end at the deadline, and when the
/// stop signal is raised, whatever the driver does: each call that may wait for the server runs on a thread of its
/// own, and one that has not ended by then is left to end by itself, with what it uses. The driver's own failures
/// throw a TOdbcError, the deadline a CSystemError with kErrorTimeout, a stop one with kErrorAborted.
class COdbcConnection {
public:
    COdbcConnection(const std::string& connectionString, const CDeadline& deadline);
    ~COdbcConnection();
    COdbcConnection(const COdbcConnection&) = delete;
    COdbcConnection& operator=(const COdbcConnection&) = delete;

    /// Runs a statement and hands each row of its first result that has columns to `row`, until that returns
    /// false.
    void Rows(const std::string& statement, const std::function<bool(const OdbcRow&)>& row);

    /// The first row of the statement's result, if there is one.
    std::optional<OdbcRow> FirstRow(const std::string& statement);

    struct CLink;
    struct CStatement;

private:
    const CDeadline& m_deadline;
    std::shared_ptr<CLink> m_link;
};

/// The connection string with the time-outs that its driver takes beside the login time-out, which not every
/// driver applies to the whole logon. `library` is the driver's file, when it is known.
std::string WithDriverTimeouts(const std::string& connectionString, const std::string& library, int seconds);
