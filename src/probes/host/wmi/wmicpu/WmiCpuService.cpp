#include "probes/host/wmi/wmicpu/WmiCpuService.h"

#include "base/Text.h"

EXPORT_PROBE(CWmiCpuService)

void CWmiCpuService::ExchangeProbe(CSettingsExchange& isp) {
    isp.Text("cpu", "process", m_settings.process, kTotal);
    isp.Number("cpu", "maxusage", m_settings.maxUsage, TWmiCpuSettings().maxUsage);
}

std::vector<TInfoRow> CWmiCpuService::GetServiceInfo() const {
    const QStringList lines =
        m_settings.process == kTotal
            ? QStringList{ToQString(m_settings.process), Fill(tr("Max usage : %1%"), m_settings.maxUsage)}
            : QStringList{Fill(tr("Process : %1"), m_settings.process),
                          Fill(tr("Max usage : %1%"), m_settings.maxUsage)};
    return {HostRow(), WmiInfoLines(tr("Check CPU Usage"), lines)};
}

void CWmiCpuService::Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) {
    const bool total = m_settings.process == kTotal;
    CWmiCounterSet counters(connection);
    const int slot =
        counters.AddCounter(total ? "Win32_PerfRawData_PerfOS_Processor" : "Win32_PerfRawData_PerfProc_Process", "Name",
                            m_settings.process, "PercentProcessorTime");
    if (!SampleCountersTwice(counters, deadline, outcome))
        return;
    const std::optional<double> value = counters.Value(slot);
    if (!value)
        return FailPoll(outcome, EXT_STATUS_FAILED, counters.GetLastError());
    const int percent = CounterFigure(*value);
    outcome.rtt = percent;
    if (m_settings.maxUsage <= 0 || percent < m_settings.maxUsage)
        return Succeed(outcome, total ? Fill(tr("CPU Usage : %1%"), percent)
                                      : Fill(tr("%1's CPU usage : %2%"), m_settings.process, percent));
    Refuse(outcome, total ? Fill(tr("The usage of CPU (%1%) is over limit(%2%)."), percent, m_settings.maxUsage)
                          : Fill(tr("%1's CPU usage(%2%) is over limit(%3%)."), m_settings.process, percent,
                                 m_settings.maxUsage));
}
