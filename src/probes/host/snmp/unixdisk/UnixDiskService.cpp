#include "probes/host/snmp/unixdisk/UnixDiskService.h"

#include "base/Text.h"

namespace {

const std::string kDiskTable = "1.3.6.1.4.1.2021.9";
const std::vector<std::string> kColumns = {"1.3.6.1.4.1.2021.9.1.2", "1.3.6.1.4.1.2021.9.1.9"};

} // namespace

EXPORT_PROBE(CUnixDiskService)

void CUnixDiskService::ExchangeQuery(CSettingsExchange& isp) {
    isp.Text("query", "diskpath", m_settings.path);
    isp.Number("query", "maxusage", m_settings.maxUsage);
}

std::vector<TInfoRow> CUnixDiskService::GetServiceInfo() const {
    return {HostRow(), InfoLines(tr("Check Disk Usage"), {Fill(tr("Disk : %1"), m_settings.path),
                                                          Fill(tr("Max usage : %1%"), m_settings.maxUsage)})};
}

void CUnixDiskService::Query(CSnmpAgent& agent, TPollOutcome& outcome) {
    SetResponseText({});
    bool found = false;
    for (const auto& [index, row] : ReadTable(agent, kDiskTable, kColumns)) {
        if (row[0] != m_settings.path)
            continue;
        found = true;
        const int64_t percent = LeadingInt64(row[1]);
        outcome.rtt = ClampToInt(percent);
        if (m_settings.maxUsage != 0 && percent > m_settings.maxUsage)
            Refuse(outcome, Fill(tr("Disk(%1) usage(%2%) is over limit[%3%]."), row[0], percent, m_settings.maxUsage)
                                .toStdString());
        else
            Succeed(outcome, Fill(tr("Disk(%1) usage : %2%"), row[0], percent).toStdString());
    }
    if (!found)
        Refuse(outcome, tr("Can not find the specified disk.").toStdString());
}
