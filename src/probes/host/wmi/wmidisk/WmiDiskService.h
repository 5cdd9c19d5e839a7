#pragma once

#include "probes/host/wmi/common/WmiProbe.h"

struct TWmiDiskSettings : TWmiSettings {
    std::string drive = "C:";
    int freeSpace = 512; ///< MB that must stay free
};

/// Reads the free space of a logical disk and fails when it is below a limit.
class CWmiDiskService : public CWmiProbe<TWmiDiskSettings> {
    Q_DECLARE_TR_FUNCTIONS(WmiDiskProbe)

public:
    static TProbeType Type() {
        return {.name = "Windows Disk",
                .description = tr("Monitor free space of the disk in the Windows Server using WMI."),
                .valueName = tr("Free Space"),
                .valueUnit = tr("MB")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeProbe(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TWmiDiskSettings& draft) override;
    void Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) override;
};
