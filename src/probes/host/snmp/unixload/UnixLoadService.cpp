#include "probes/host/snmp/unixload/UnixLoadService.h"

#include "base/Text.h"

#include <charconv>
#include <cmath>

namespace {

const std::string kLoadTable = "1.3.6.1.4.1.2021.10";
const std::vector<std::string> kColumns = {"1.3.6.1.4.1.2021.10.1.2", "1.3.6.1.4.1.2021.10.1.3",
                                           "1.3.6.1.4.1.2021.10.1.5"};

QString TwoDecimals(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

EXPORT_PROBE(CUnixLoadService)

int64_t TUnixLoadSettings::Limit() const {
    // Rounded, so that 2.3 stands for 230 and not for 229.
    return std::llround(threshold * 100);
}

void CUnixLoadService::ExchangeQuery(CSettingsExchange& isp) {
    isp.Text("query", "load", m_settings.item);
    std::string threshold = fmt::format("{:.2f}", m_settings.threshold);
    isp.Text("query", "threshold", threshold, "0");
    if (isp.IsLoading()) {
        const std::string_view text = Trim(threshold);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        m_settings.threshold = std::isfinite(value) && value > 0 ? value : 0;
    }
}

std::vector<TInfoRow> CUnixLoadService::GetServiceInfo() const {
    return {HostRow(),
            InfoLines(tr("Check Load Average"), {Fill(tr("Managed item : %1"), m_settings.item),
                                                 Fill(tr("Threshold : %1"), TwoDecimals(m_settings.threshold))})};
}

void CUnixLoadService::Query(CSnmpAgent& agent, TPollOutcome& outcome) {
    SetResponseText({});
    bool found = false;
    const int64_t limit = m_settings.Limit();
    for (const auto& [index, row] : ReadTable(agent, kLoadTable, kColumns)) {
        const auto& [name, load, hundredths] = std::tie(row[0], row[1], row[2]);
        if (name != m_settings.item)
            continue;
        found = true;
        const int64_t value = LeadingInt64(hundredths);
        outcome.rtt = ClampToInt(value);
        if (limit != 0 && value > limit)
            Refuse(outcome,
                   Fill(tr("%1 : %2 (Threshold : %3)"), name, load, TwoDecimals(m_settings.threshold)).toStdString());
        else
            Succeed(outcome, fmt::format("{} : {}", name, load));
    }
    if (!found)
        Refuse(outcome, tr("Can not find the specified load average.").toStdString());
}
