#include "probes/host/wmi/wmimem/WmiMemoryService.h"

#include "base/Text.h"

EXPORT_PROBE(CWmiMemoryService)

namespace {

constexpr const char* kMemory = "Win32_PerfRawData_PerfOS_Memory";

} // namespace

void CWmiMemoryService::ExchangeProbe(CSettingsExchange& isp) {
    isp.Number("mem", "maxusage", m_settings.maxUsage, TWmiMemorySettings().maxUsage);
}

std::vector<TInfoRow> CWmiMemoryService::GetServiceInfo() const {
    return {HostRow(), InfoRow(tr("Check Memory Usage"), Fill(tr("Max usage : %1%"), m_settings.maxUsage))};
}

void CWmiMemoryService::Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) {
    CWmiCounterSet counters(connection);
    const int percentSlot = counters.AddCounter(kMemory, {}, {}, "PercentCommittedBytesInUse");
    const int limitSlot = counters.AddCounter(kMemory, {}, {}, "CommitLimit");
    const int committedSlot = counters.AddCounter(kMemory, {}, {}, "CommittedBytes");
    if (!SampleCountersTwice(counters, deadline, outcome))
        return;
    const std::optional<double> percentValue = counters.Value(percentSlot);
    const std::optional<double> limit = counters.Value(limitSlot);
    const std::optional<double> committed = counters.Value(committedSlot);
    if (!percentValue || !limit || !committed)
        return FailPoll(outcome, EXT_STATUS_FAILED, counters.GetLastError());
    const int percent = CounterFigure(*percentValue);
    outcome.rtt = percent;
    if (m_settings.maxUsage <= 0 || percent < m_settings.maxUsage)
        return Succeed(outcome, Fill(tr("Memory Usage : %1% (%2MB / %3MB)"), percent,
                                     CounterFigure(*committed / 1048576), CounterFigure(*limit / 1048576)));
    Refuse(outcome, Fill(tr("The memory usage (%1%) exceeded the limit(%2%)."), percent, m_settings.maxUsage));
}
