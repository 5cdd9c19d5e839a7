#include "probes/apps/mysql/MySqlService.h"

#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/EventSocket.h"
#include "probes/apps/database/OdbcPoll.h"

#include <mysql.h>

namespace {

constexpr int kDefaultSpaceLimit = 1024;
constexpr int64_t kKilobyte = 1024;
constexpr const char* kSuccess = "0";

bool Matches(const MySqlRow& row, const std::vector<std::string>& expected) {
    for (size_t field = 0; field < std::min(row.size(), expected.size()); ++field) {
        if (!row[field] || !EqualsNoCase(*row[field], expected[field]))
            return false;
    }
    return true;
}

int64_t ColumnTotal(const MySqlRow& row, std::optional<size_t> column) {
    return column && row[*column] ? LeadingInt64(*row[*column]) : 0;
}

} // namespace

EXPORT_PROBE(CMySqlService)

// The client library sets itself up at its first use, and not safely from several threads.
void CMySqlService::InitPlugin() {
    mysql_library_init(0, nullptr, nullptr);
}

void CMySqlService::UninitPlugin() {
    mysql_library_end();
}

void CMySqlService::ExchangeSettings(CSettingsExchange& isp) {
    isp.Text("server", "port", m_settings.port);
    isp.Text("mysql", "uid", m_settings.login);
    isp.Secret("mysql", "pwd", m_settings.password);
    isp.Text("mysql", "database", m_settings.database);
    m_settings.query.Exchange(isp);
    // A limit that is missing from stored settings takes its default.
    isp.Element("dbspace");
    isp.TrueFalse("dbspace", "check", m_settings.checkSpace);
    isp.Number("dbspace", "space", m_settings.spaceLimit, kDefaultSpaceLimit);
}

std::vector<TInfoRow> CMySqlService::GetServiceInfo() const {
    return {HostRow(),
            InfoRow(tr("Login ID"), m_settings.login),
            InfoRow(tr("Password"), m_settings.password.Masked()),
            InfoRow(tr("Database"), m_settings.database),
            StateRow(tr("Execute SQL statement"), m_settings.query.check, m_settings.query.text),
            InfoRow(tr("Compare result"), m_settings.query.compare),
            StateRow(tr("Monitor database space"), m_settings.checkSpace, fmt::format("{}MB", m_settings.spaceLimit))};
}

void CMySqlService::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    const CStopwatch watch;
    try {
        const CDeadline deadline(DatabaseTimeout(limits));
        CMySqlConnection connection(deadline);
        connection.Connect(Host(), m_settings.login, m_settings.password.Reveal());
        connection.SelectDatabase(m_settings.database);
        outcome.code = kSuccess;
        const bool passed = (!m_settings.query.check || CheckQuery(connection, outcome)) &&
                            (!m_settings.checkSpace || CheckSpace(connection, outcome));
        if (passed) {
            outcome.rtt = watch.ElapsedMs();
            ExceedsThreshold(limits, outcome);
        }
    } catch (const TMySqlError& error) {
        outcome = {EXT_STATUS_FAILED, 0, std::to_string(error.number), error.text};
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorAborted)
            throw;
        outcome = {EXT_STATUS_FAILED, 0, std::to_string(error.Code()), ErrorText(error.Code())};
    }
    // The time of closing counts, and there is a time when a check failed.
    outcome.rtt = watch.ElapsedMs();
}

bool CMySqlService::CheckQuery(CMySqlConnection& connection, TPollOutcome& outcome) const {
    if (!IsReadingStatement(m_settings.query.text)) {
        FailCheck(outcome, EXT_STATUS_FAILED, TDatabaseTexts::NotSelect().toStdString());
        return false;
    }
    const std::optional<MySqlRow> row = connection.FirstRow(m_settings.query.text);
    if (!row || !Matches(*row, ExpectedValues(m_settings.query.compare))) {
        FailCheck(outcome, EXT_STATUS_FAILED, TDatabaseTexts::NoMatch().toStdString());
        return false;
    }
    return true;
}

bool CMySqlService::CheckSpace(CMySqlConnection& connection, TPollOutcome& outcome) const {
    CMySqlResult result = connection.Query("SHOW TABLE STATUS");
    const std::optional<size_t> data = result.Column("Data_length");
    const std::optional<size_t> index = result.Column("Index_length");
    int64_t total = 0;
    while (const std::optional<MySqlRow> row = result.NextRow()) {
        if (data && index)
            total += ColumnTotal(*row, data) + ColumnTotal(*row, index);
    }
    if (total / kKilobyte < int64_t{m_settings.spaceLimit} * kKilobyte)
        return true;
    FailCheck(outcome, EXT_STATUS_CHANGED, TDatabaseTexts::DatabaseSpace().toStdString());
    return false;
}

bool CMySqlService::Answers(std::chrono::milliseconds timeout) {
    CEventSocket socket(timeout);
    socket.Connect(Host(), CMySqlConnection::kPort);
    return true;
}
