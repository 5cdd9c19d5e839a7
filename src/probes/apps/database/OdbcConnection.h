#pragma once

#include "platform/Deadline.h"
#include "probes/apps/database/OdbcError.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The fields of a row as text; NULL is no value.
using OdbcRow = std::vector<std::optional<std::string>>;

/// A connection through the ODBC driver manager. Connecting and each statement end at the deadline, and a
/// statement also when the stop signal is raised; the driver's own failures throw a TOdbcError, a stop a
/// CSystemError with kErrorAborted.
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

private:
    using Handle = void*;

    /// Freed when it goes, also when the constructor throws.
    struct THandle {
        short type;
        Handle handle = nullptr;
        ~THandle();
    };

    void Check(short result, short type, Handle handle) const;
    OdbcRow ReadRow(Handle statement, short columns);

    const CDeadline& m_deadline;
    THandle m_environment;
    THandle m_connection;
};
