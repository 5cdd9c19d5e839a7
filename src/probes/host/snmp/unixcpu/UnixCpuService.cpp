#include "probes/host/snmp/unixcpu/UnixCpuService.h"

#include "base/Text.h"

EXPORT_PROBE(CUnixCpuService)

void CUnixCpuService::ExchangeQuery(CSettingsExchange& isp) {
    isp.Text("query", "oid", m_settings.oid);
    isp.Text("query", "oidname", m_settings.name);
    isp.Number("query", "maxusage", m_settings.maxUsage, TUnixCpuSettings().maxUsage);
}

std::vector<TInfoRow> CUnixCpuService::GetServiceInfo() const {
    return {HostRow(), InfoLines(tr("Check CPU Usage"), {Fill(tr("Managed item : %1"), m_settings.name),
                                                         Fill(tr("Max usage : %1%"), m_settings.maxUsage)})};
}

void CUnixCpuService::Query(CSnmpAgent& agent, TPollOutcome& outcome) {
    const TSnmpBinding binding = agent.Get(m_settings.oid);
    const int64_t percent = LeadingInt64(binding.value);
    outcome.rtt = ClampToInt(percent);
    if (m_settings.maxUsage != 0 && percent > m_settings.maxUsage)
        return Refuse(outcome, Fill(tr("The usage of %1(%2%) is over limit[%3%]."), m_settings.name, binding.value,
                                    m_settings.maxUsage)
                                   .toStdString());
    Succeed(outcome, Fill(tr("%1 Usage : %2%"), m_settings.name, binding.value).toStdString());
}
