#pragma once

#include "probes/host/wmi/common/WmiProbe.h"

struct TWmiFileSettings : TWmiSettings {
    std::string path;   ///< as the server names it, such as C:\logs\app.log
    int maxSize = 1024; ///< KB; 0 is no limit
};

/// Reads the size of a file and fails when it is over a limit.
class CWmiFileService : public CWmiProbe<TWmiFileSettings> {
    Q_DECLARE_TR_FUNCTIONS(WmiFileProbe)

public:
    static TProbeType Type() {
        return {.name = "Windows Filesize",
                .description = tr("Monitor file size in the Windows Server using WMI."),
                .valueName = tr("File size"),
                .valueUnit = tr("KB")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeProbe(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TWmiFileSettings& draft) override;
    void Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) override;
};
