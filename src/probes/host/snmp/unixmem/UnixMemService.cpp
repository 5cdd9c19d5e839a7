#include "probes/host/snmp/unixmem/UnixMemService.h"

#include "base/Text.h"

namespace {

constexpr int64_t kKilobytesPerMegabyte = 1024;

} // namespace

EXPORT_PROBE(CUnixMemService)

void CUnixMemService::ExchangeQuery(CSettingsExchange& isp) {
    isp.Text("query", "oid", m_settings.oid);
    isp.Text("query", "oidname", m_settings.name);
    isp.YesNo("query", "comp", m_settings.compare);
    isp.Number("query", "comptype", m_settings.operatorIndex);
    isp.Number("query", "usage", m_settings.threshold);
}

std::vector<TInfoRow> CUnixMemService::GetServiceInfo() const {
    QStringList lines = {ToQString(m_settings.name)};
    if (m_settings.compare)
        lines << Fill(tr("Condition : %1 %2 MB"), OperatorText(m_settings.operatorIndex), m_settings.threshold);
    return {HostRow(), InfoLines(tr("Check Memory Usage"), lines)};
}

void CUnixMemService::Query(CSnmpAgent& agent, TPollOutcome& outcome) {
    const TSnmpBinding binding = agent.Get(m_settings.oid);
    const int64_t megabytes = std::max<int64_t>(LeadingInt64(binding.value), 0) / kKilobytesPerMegabyte;
    outcome.rtt = ClampToInt(megabytes);
    const bool holds =
        !m_settings.compare || ConditionHolds(m_settings.operatorIndex, megabytes <=> int64_t{m_settings.threshold});
    if (holds)
        return Succeed(outcome, Fill(tr("%1 Usage : %2 MB"), m_settings.name, megabytes).toStdString());
    Refuse(outcome, Fill(tr("%1 Usage : %2 MB. (Condition : %3 %4 MB)"), m_settings.name, megabytes,
                         OperatorText(m_settings.operatorIndex), m_settings.threshold)
                        .toStdString());
}
