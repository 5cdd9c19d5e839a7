#include "probes/host/snmp/unixproc/UnixProcService.h"

#include "base/Text.h"

namespace {

const std::string kProcessTable = "1.3.6.1.4.1.2021.2";
const std::vector<std::string> kColumns = {"1.3.6.1.4.1.2021.2.1.2", "1.3.6.1.4.1.2021.2.1.5",
                                           "1.3.6.1.4.1.2021.2.1.101"};

} // namespace

EXPORT_PROBE(CUnixProcService)

void CUnixProcService::ExchangeQuery(CSettingsExchange& isp) {
    isp.Text("query", "process", m_settings.process);
}

std::vector<TInfoRow> CUnixProcService::GetServiceInfo() const {
    return {HostRow(), InfoRow(tr("Check Process"), m_settings.process)};
}

void CUnixProcService::Query(CSnmpAgent& agent, TPollOutcome& outcome) {
    SetResponseText({});
    bool found = false;
    for (const auto& [index, row] : ReadTable(agent, kProcessTable, kColumns)) {
        const auto& [name, count, error] = std::tie(row[0], row[1], row[2]);
        if (name != m_settings.process)
            continue;
        found = true;
        outcome.rtt = ClampToInt(LeadingInt64(count));
        if (!error.empty())
            Refuse(outcome, fmt::format("{} : {}", name, error));
        else
            Succeed(outcome, fmt::format("{} : {}", name, count));
    }
    if (!found)
        Refuse(outcome, tr("Can not find the specified process.").toStdString());
}
