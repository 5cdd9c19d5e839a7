#pragma once

#include <string>

/// A failure that an ODBC driver, or the driver manager, reports.
struct TOdbcError {
    std::string state; ///< the five characters of SQLSTATE
    int native = 0;
    std::string text;

    /// No driver is installed or set up for the connection string.
    bool IsMissingDriver() const { return state == "IM002" || state == "IM003"; }
};
