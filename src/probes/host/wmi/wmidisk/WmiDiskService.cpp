#include "probes/host/wmi/wmidisk/WmiDiskService.h"

#include "base/Text.h"

#include <fmt/format.h>

EXPORT_PROBE(CWmiDiskService)

void CWmiDiskService::ExchangeProbe(CSettingsExchange& isp) {
    const TWmiDiskSettings defaults;
    isp.Text("disks/disk", "drive", m_settings.drive, defaults.drive);
    isp.Number("disks/disk", "freespace", m_settings.freeSpace, defaults.freeSpace);
}

std::vector<TInfoRow> CWmiDiskService::GetServiceInfo() const {
    return {HostRow(),
            WmiInfoLines(tr("Check Available space"), {Fill(tr("Drive : %1"), m_settings.drive),
                                                       Fill(tr("Free space limit : %1MB"), m_settings.freeSpace)})};
}

void CWmiDiskService::Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) {
    std::optional<CWmiObject> disk;
    if (!ReadFirst(connection,
                   fmt::format("SELECT DeviceID, FreeSpace FROM Win32_LogicalDisk WHERE DeviceID = {}",
                               WqlString(m_settings.drive)),
                   deadline, disk, outcome))
        return;
    if (!disk)
        return FailPoll(outcome, EXT_STATUS_FAILED, kWmiNotFound);
    // A drive without a medium has no free space to read.
    const std::optional<int64_t> bytes = NumberProperty(*disk, "FreeSpace");
    if (!bytes)
        return Refuse(outcome,
                      Fill(tr("The free space of %1 cannot be read: the drive has no medium."), m_settings.drive));
    const int megabytes = CounterFigure(double(*bytes) / 1048576);
    outcome.rtt = megabytes;
    if (megabytes < m_settings.freeSpace)
        return Refuse(outcome, Fill(tr("Insufficient %1 free space(%2MB) : Free space limit(%3MB)"), m_settings.drive,
                                    megabytes, m_settings.freeSpace));
    Succeed(outcome, Fill(tr("Overall %1 free space : %2MB"), m_settings.drive, megabytes));
}
