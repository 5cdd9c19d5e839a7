#pragma once

#include "contract/ExtService.h"
#include "probes/apps/database/OdbcConnection.h"
#include "probes/apps/database/QueryRules.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

/// A check on the open connection. It leaves the outcome as it should stand, and false ends the poll.
using OdbcCheck = std::function<bool(COdbcConnection& connection, TPollOutcome& outcome)>;

/// The poll that the ODBC services share: connect within the time-out, run the checks in order, and measure the
/// time when all have passed; the caller judges it. Reply codes are "OK", "ERR" and "EXCEPTION". A failed connection,
/// and a driver's failure in a check other than the query, is EXT_STATUS_ERROR; when a check fails, the response time
/// is 0. Returns the driver's text when it ended the poll, which becomes the response text. `typeName` names the server
/// in the text for a missing driver.
std::optional<std::string> PollThroughOdbc(const std::function<std::string(const CDeadline&)>& connectionString,
                                           std::span<const OdbcCheck> checks, const char* typeName,
                                           const TPollLimits& limits, TPollOutcome& outcome);

/// Runs the query and compares its first row with the expected values. A failure of the statement, a NULL
/// field and a value beyond the row's fields give "EXCEPTION" with EXT_STATUS_FAILED.
bool CheckQuery(COdbcConnection& connection, const TQuerySettings& query, TPollOutcome& outcome);

/// At least a second, which the time-outs of the drivers count in.
std::chrono::milliseconds DatabaseTimeout(const TPollLimits& limits);

/// The outcome of a check that failed.
void FailCheck(TPollOutcome& outcome, int status, std::string message, const char* code = "ERR");
