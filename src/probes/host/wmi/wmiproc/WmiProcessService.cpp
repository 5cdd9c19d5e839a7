#include "probes/host/wmi/wmiproc/WmiProcessService.h"

#include "base/Text.h"

#include <fmt/format.h>

EXPORT_PROBE(CWmiProcessService)

void CWmiProcessService::ExchangeProbe(CSettingsExchange& isp) {
    isp.Text("process", "name", m_settings.name);
}

std::vector<TInfoRow> CWmiProcessService::GetServiceInfo() const {
    return {HostRow(), InfoRow(tr("Check Process"), m_settings.name)};
}

void CWmiProcessService::Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) {
    // WQL compares names without regard to case.
    std::optional<CWmiObject> process;
    if (!ReadFirst(connection,
                   fmt::format("SELECT Handle, Name FROM Win32_Process WHERE Name = {}", WqlString(m_settings.name)),
                   deadline, process, outcome))
        return;
    if (!process)
        return Refuse(outcome, Fill(tr("The process %1 is not running."), m_settings.name));
    outcome.rtt = 1;
    Succeed(outcome, Fill(tr("The process %1 is running."), m_settings.name));
}
