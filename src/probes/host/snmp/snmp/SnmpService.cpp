#include "probes/host/snmp/snmp/SnmpService.h"

#include "base/Text.h"

#include <charconv>
#include <cmath>

namespace {

std::optional<double> Number(std::string_view text) {
    text = Trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::strong_ordering Sign(int comparison) {
    return comparison <=> 0;
}

} // namespace

EXPORT_PROBE(CSnmpService)

void CSnmpService::ExchangeQuery(CSettingsExchange& isp) {
    isp.Text("query", "oid", m_settings.oid);
    isp.Text("query", "fullpath", m_settings.namePath);
    isp.YesNo("query", "comp", m_settings.compare);
    isp.Number("query", "comptype", m_settings.operatorIndex);
    isp.Text("query", "threshold", m_settings.compareValue);
}

std::vector<TInfoRow> CSnmpService::GetServiceInfo() const {
    QStringList oid = {ToQString(m_settings.oid)};
    if (!m_settings.namePath.empty())
        oid << ToQString(m_settings.namePath);
    const QString comparison = m_settings.compare
                                   ? Fill(tr("%1 %2"), OperatorText(m_settings.operatorIndex), m_settings.compareValue)
                                   : tr("No");
    return {InfoRow(tr("IP"), Host()), InfoRow(tr("Community"), m_settings.community.Masked()),
            InfoLines(tr("Object ID"), oid), InfoRow(tr("Compare"), comparison)};
}

std::string CSnmpService::RequestOid(const std::string& oid) {
    return (oid.starts_with('.') ? "" : ".") + oid + (oid.ends_with(".0") ? "" : ".0");
}

std::strong_ordering CSnmpService::CompareValues(std::string_view value, std::string_view compareValue) {
    const auto left = Number(value);
    const auto right = Number(compareValue);
    if (left && right)
        return *left < *right ? std::strong_ordering::less
                              : (*left > *right ? std::strong_ordering::greater : std::strong_ordering::equal);
    return Sign(CompareNoCase(value, compareValue));
}

void CSnmpService::Query(CSnmpAgent& agent, TPollOutcome& outcome) {
    const TSnmpBinding binding = agent.Get(RequestOid(m_settings.oid));
    const std::string& value = binding.value;
    outcome.rtt = ClampToInt(LeadingInt64(value));
    if (!m_settings.compare || m_settings.compareValue.empty() ||
        ConditionHolds(m_settings.operatorIndex, CompareValues(value, m_settings.compareValue))) {
        Succeed(outcome, value);
        return SetResponseText(value);
    }
    Refuse(outcome,
           Fill(tr("%1 (Condition : %2 %3)"), value, OperatorText(m_settings.operatorIndex), m_settings.compareValue)
               .toStdString());
}
