#include "probes/host/wmi/wmiprocmem/WmiProcMemService.h"

#include "base/Text.h"

EXPORT_PROBE(CWmiProcMemService)

void CWmiProcMemService::ExchangeProbe(CSettingsExchange& isp) {
    isp.Text("mem", "process", m_settings.process);
    isp.Number("mem", "maxusage", m_settings.maxUsage, TWmiProcMemSettings().maxUsage);
}

std::vector<TInfoRow> CWmiProcMemService::GetServiceInfo() const {
    return {HostRow(), WmiInfoLines(tr("Check Memory Usage"), {Fill(tr("Process : %1"), m_settings.process),
                                                               Fill(tr("Max usage : %1KB"), m_settings.maxUsage)})};
}

void CWmiProcMemService::Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) {
    CWmiCounterSet counters(connection);
    const int slot =
        counters.AddCounter("Win32_PerfRawData_PerfProc_Process", "Name", m_settings.process, "WorkingSet");
    if (!SampleCountersTwice(counters, deadline, outcome))
        return;
    const std::optional<double> bytes = counters.Value(slot);
    if (!bytes)
        return FailPoll(outcome, EXT_STATUS_FAILED, counters.GetLastError());
    // Whole gigabytes stay whole: the division is done before the figure is cut to an int.
    const int kilobytes = CounterFigure(*bytes / 1024);
    outcome.rtt = kilobytes;
    if (m_settings.maxUsage <= 0 || kilobytes < m_settings.maxUsage)
        return Succeed(outcome, Fill(tr("Memory usage of %1 : %2KB"), m_settings.process, kilobytes));
    Refuse(outcome, Fill(tr("The memory usage of %1 (%2KB) exceeded the threshold value(%3KB)."), m_settings.process,
                         kilobytes, m_settings.maxUsage));
}
