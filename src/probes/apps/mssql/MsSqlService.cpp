#include "probes/apps/mssql/MsSqlService.h"

#include "base/Text.h"
#include "probes/apps/database/ConnectionString.h"
#include "probes/apps/mssql/InstancePort.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kDefaultLogSpaceLimit = 80;
constexpr int kDefaultDatabaseSpaceLimit = 1024;

// A server that is not pinned to one version makes the driver try one after another, each under the whole
// login time-out.
constexpr const char* kDriver = "DRIVER={FreeTDS};TDS_Version=7.4;ClientCharset=UTF-8;";

constexpr const char* kDefaultPort = "1433";
constexpr size_t kLogSpaceName = 0;
constexpr size_t kLogSpaceUsed = 2;
constexpr size_t kDatabaseSize = 1;

/// The leading number of a field, cut to an integer; 0 when there is none.
int WholePercent(const std::optional<std::string>& field) {
    double value = 0;
    if (field) {
        const std::string_view text = Trim(*field);
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1e9, 1e9)) : 0;
}

} // namespace

EXPORT_PROBE(CMsSqlService)

void CMsSqlService::ExchangeSettings(CSettingsExchange& isp) {
    if (!isp.IsLoading())
        isp.Element("server").SetAttribute("port", "");
    isp.Text("mssql", "datasource", m_settings.dataSource);
    isp.Text("mssql", "catalog", m_settings.catalog);
    isp.Text("mssql", "uid", m_settings.login);
    isp.Secret("mssql", "pwd", m_settings.password);
    m_settings.query.Exchange(isp);
    // A limit that is missing from stored settings takes its default.
    isp.Element("logspace");
    isp.Element("dbspace");
    isp.TrueFalse("logspace", "check", m_settings.checkLogSpace);
    isp.Number("logspace", "space", m_settings.logSpaceLimit, kDefaultLogSpaceLimit);
    isp.TrueFalse("dbspace", "check", m_settings.checkDatabaseSpace);
    isp.Number("dbspace", "space", m_settings.databaseSpaceLimit, kDefaultDatabaseSpaceLimit);
}

std::vector<TInfoRow> CMsSqlService::GetServiceInfo() const {
    const TMsSqlSettings& settings = m_settings;
    return {HostRow(),
            InfoRow(tr("Data Source"), settings.dataSource),
            InfoRow(tr("Database"), settings.catalog),
            InfoRow(tr("Login ID"), settings.login),
            InfoRow(tr("Password"), settings.password.Masked()),
            StateRow(tr("Execute SQL statement"), settings.query.check, settings.query.text),
            InfoRow(tr("Compare result"), settings.query.compare),
            StateRow(tr("Monitor transaction log space"), settings.checkLogSpace,
                     fmt::format("{}%", settings.logSpaceLimit)),
            StateRow(tr("Monitor database space"), settings.checkDatabaseSpace,
                     fmt::format("{}MB", settings.databaseSpaceLimit))};
}

// The port of a named instance is looked up here, since the driver's own look-up outlasts any time-out.
std::string CMsSqlService::ConnectionString(const CDeadline& deadline) const {
    const std::string& server = m_settings.dataSource.empty() ? Host() : m_settings.dataSource;
    const size_t comma = server.find(',');
    const size_t backslash = server.find('\\');
    std::string host(Trim(server.substr(0, std::min(comma, backslash))));
    std::string port = kDefaultPort;
    if (comma != std::string::npos)
        port = Trim(server.substr(comma + 1));
    else if (backslash != std::string::npos)
        port = std::to_string(LookUpInstancePort(host, Trim(server.substr(backslash + 1)), deadline));
    return kDriver + OdbcItem("SERVER", host) + OdbcItem("PORT", port) + OdbcItem("DATABASE", m_settings.catalog) +
           OdbcItem("UID", m_settings.login) + OdbcItem("PWD", m_settings.password.Reveal());
}

std::vector<OdbcCheck> CMsSqlService::Checks() const {
    std::vector<OdbcCheck> checks;
    if (m_settings.query.check)
        checks.emplace_back([this](COdbcConnection& connection, TPollOutcome& outcome) {
            return CheckQuery(connection, m_settings.query, outcome);
        });
    if (m_settings.checkLogSpace)
        checks.emplace_back(
            [this](COdbcConnection& connection, TPollOutcome& outcome) { return CheckLogSpace(connection, outcome); });
    if (m_settings.checkDatabaseSpace)
        checks.emplace_back([this](COdbcConnection& connection, TPollOutcome& outcome) {
            return CheckDatabaseSpace(connection, outcome);
        });
    return checks;
}

bool CMsSqlService::CheckLogSpace(COdbcConnection& connection, TPollOutcome& outcome) const {
    std::optional<int> used;
    connection.Rows("DBCC SQLPERF(LOGSPACE)", [&](const OdbcRow& row) {
        if (row.size() > kLogSpaceUsed && row[kLogSpaceName] && EqualsNoCase(*row[kLogSpaceName], m_settings.catalog))
            used = WholePercent(row[kLogSpaceUsed]);
        return !used;
    });
    if (!used) {
        FailCheck(outcome, EXT_STATUS_FAILED,
                  Fill(tr("The database %1 is not in the report of transaction-log space."), m_settings.catalog)
                      .toStdString());
        return false;
    }
    if (*used >= m_settings.logSpaceLimit) {
        FailCheck(outcome, EXT_STATUS_CHANGED,
                  tr("The value of transaction-log space used was over the threshold value.").toStdString());
        return false;
    }
    return true;
}

bool CMsSqlService::CheckDatabaseSpace(COdbcConnection& connection, TPollOutcome& outcome) const {
    const std::optional<OdbcRow> row = connection.FirstRow("sp_spaceused");
    if (!row) {
        FailCheck(outcome, EXT_STATUS_FAILED, tr("The server did not report the size of the database.").toStdString());
        return false;
    }
    const std::optional<std::string>& size = row->size() > kDatabaseSize ? (*row)[kDatabaseSize] : std::nullopt;
    if (LeadingInt(size.value_or("")) >= m_settings.databaseSpaceLimit) {
        FailCheck(outcome, EXT_STATUS_CHANGED,
                  tr("The value of database space used was over the threshold value.").toStdString());
        return false;
    }
    return true;
}

bool CMsSqlService::Answers(std::chrono::milliseconds timeout) {
    CEventSocket socket(timeout);
    socket.Connect(Host(), DetectionPort());
    socket.Send("QUIT\r\n\r\n");
    socket.Close();
    return true;
}
