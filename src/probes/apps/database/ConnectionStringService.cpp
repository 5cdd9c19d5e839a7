#include "probes/apps/database/ConnectionStringService.h"

#include "probes/apps/database/ConnectionString.h"
#include "probes/apps/database/DatabasePages.h"

std::vector<TInfoRow> CConnectionStringService::GetServiceInfo() const {
    return {HostRow(), InfoRow(tr("Connection string"), m_settings.connection.Masked()),
            StateRow(tr("Execute SQL statement"), m_settings.query.check, m_settings.query.text),
            InfoRow(tr("Compare result"), m_settings.query.compare)};
}

void CConnectionStringService::ExchangeSettings(CSettingsExchange& isp) {
    const bool missing = isp.IsLoading() && !isp.Has("conn");
    isp.Secret("conn", "str", m_settings.connection);
    if (missing)
        m_settings.connection = CSecret::FromPlain(m_probe.defaultConnection);
    m_settings.query.Exchange(isp);
}

void CConnectionStringService::AddPages(CSheet& sheet, TConnectionStringSettings& draft) {
    sheet.AddPage<CConnectionStringPage>(Host(), draft.connection, m_probe.basicTopic);
    sheet.AddPage<CQueryPage>(draft.query, m_probe.queryTopic);
}

std::string CConnectionStringService::ConnectionString(const CDeadline& /*deadline*/) const {
    return ToOdbcConnectionString(m_settings.connection.Reveal());
}

std::vector<OdbcCheck> CConnectionStringService::Checks() const {
    if (!m_settings.query.check)
        return {};
    return {[this](COdbcConnection& connection, TPollOutcome& outcome) {
        return CheckQuery(connection, m_settings.query, outcome);
    }};
}
