#include "probes/host/wmi/wmifile/WmiFileService.h"

#include "base/Text.h"

#include <fmt/format.h>

EXPORT_PROBE(CWmiFileService)

namespace {

/// The file's last path element, which the messages show.
std::string DisplayName(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void CWmiFileService::ExchangeProbe(CSettingsExchange& isp) {
    isp.Text("file", "name", m_settings.path);
    isp.Number("file", "filesize", m_settings.maxSize, TWmiFileSettings().maxSize);
}

std::vector<TInfoRow> CWmiFileService::GetServiceInfo() const {
    return {HostRow(), WmiInfoLines(tr("Check File size"), {Fill(tr("File : %1"), m_settings.path),
                                                            Fill(tr("Max size : %1KB"), m_settings.maxSize)})};
}

void CWmiFileService::Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) {
    std::optional<CWmiObject> file;
    if (!ReadFirst(
            connection,
            fmt::format("SELECT Name, FileSize FROM CIM_LogicalFile WHERE Name = {}", WqlString(m_settings.path)),
            deadline, file, outcome))
        return;
    if (!file)
        return FailPoll(outcome, EXT_STATUS_FAILED, kWmiNotFound);
    const std::string name = DisplayName(m_settings.path);
    const std::optional<int64_t> bytes = NumberProperty(*file, "FileSize");
    if (!bytes)
        return Refuse(outcome, Fill(tr("The size of %1 cannot be read."), name));
    const int kilobytes = std::max(CounterFigure(double(*bytes) / 1024), 1);
    outcome.rtt = kilobytes;
    if (m_settings.maxSize > 0 && m_settings.maxSize < kilobytes)
        return Refuse(outcome, Fill(tr("%1 size(%2KB) is over limit(%3KB)."), name, kilobytes, m_settings.maxSize));
    Succeed(outcome, Fill(tr("%1 size : %2KB"), name, kilobytes));
}
