#include "probes/apps/database/OdbcPoll.h"

#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Errors.h"

#include <QCoreApplication>

namespace {

constexpr const char* kOk = "OK";
constexpr const char* kException = "EXCEPTION";

class COdbcTexts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseProbes)

public:
    static QString MissingDriver(const char* typeName, const std::string& reason) {
        return Fill(tr("No ODBC driver for %1 is set up; the help says how to add one. %2"), typeName, reason);
    }
    static QString NullField(size_t field) {
        return Fill(tr("Field %1 of the first row is NULL."), static_cast<int>(field + 1));
    }
    static QString MissingField(size_t field) {
        return Fill(tr("The first row has no field %1."), static_cast<int>(field + 1));
    }
};

/// Throws at the first value that differs or cannot be compared.
bool Matches(const OdbcRow& row, const std::vector<std::string>& expected) {
    for (size_t field = 0; field < expected.size(); ++field) {
        if (field >= row.size())
            throw TOdbcError{"07009", 0, COdbcTexts::MissingField(field).toStdString()};
        if (!row[field])
            throw TOdbcError{"22002", 0, COdbcTexts::NullField(field).toStdString()};
        if (!EqualsNoCase(*row[field], expected[field]))
            return false;
    }
    return true;
}

} // namespace

std::chrono::milliseconds DatabaseTimeout(const TPollLimits& limits) {
    return std::max<std::chrono::milliseconds>(limits.timeout, std::chrono::seconds(1));
}

void FailCheck(TPollOutcome& outcome, int status, std::string message, const char* code) {
    outcome.status = status;
    outcome.code = code;
    outcome.message = std::move(message);
}

std::optional<std::string> PollThroughOdbc(const std::function<std::string(const CDeadline&)>& connectionString,
                                           std::span<const OdbcCheck> checks, const char* typeName,
                                           const TPollLimits& limits, TPollOutcome& outcome) {
    const CStopwatch watch;
    try {
        const CDeadline deadline(DatabaseTimeout(limits));
        COdbcConnection connection(connectionString(deadline), deadline);
        outcome = {EXT_STATUS_OK, 0, kOk, {}};
        for (const OdbcCheck& check : checks) {
            if (!check(connection, outcome))
                return std::nullopt;
        }
        outcome.rtt = watch.ElapsedMs();
        return std::nullopt;
    } catch (const TOdbcError& error) {
        const std::string text =
            error.IsMissingDriver() ? COdbcTexts::MissingDriver(typeName, error.text).toStdString() : error.text;
        outcome = {EXT_STATUS_ERROR, 0, kException, text};
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorAborted)
            throw;
        outcome = {EXT_STATUS_ERROR, 0, kException, ErrorText(error.Code())};
    }
    return outcome.message;
}

bool CheckQuery(COdbcConnection& connection, const TQuerySettings& query, TPollOutcome& outcome) {
    if (!IsReadingStatement(query.text)) {
        FailCheck(outcome, EXT_STATUS_FAILED, TDatabaseTexts::NotSelect().toStdString());
        return false;
    }
    try {
        const std::optional<OdbcRow> row = connection.FirstRow(query.text);
        if (!row || !Matches(*row, ExpectedValues(query.compare))) {
            FailCheck(outcome, EXT_STATUS_FAILED, TDatabaseTexts::NoMatch().toStdString());
            return false;
        }
    } catch (const TOdbcError& error) {
        FailCheck(outcome, EXT_STATUS_FAILED, error.text, kException);
        return false;
    }
    outcome = {EXT_STATUS_OK, outcome.rtt, kOk, {}};
    return true;
}
