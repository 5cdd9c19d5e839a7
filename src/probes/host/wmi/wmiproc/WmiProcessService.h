#pragma once

#include "probes/host/wmi/common/WmiProbe.h"

struct TWmiProcessSettings : TWmiSettings {
    std::string name; ///< the program's file name with its extension
};

/// Looks whether a process of a name runs.
class CWmiProcessService : public CWmiProbe<TWmiProcessSettings> {
    Q_DECLARE_TR_FUNCTIONS(WmiProcessProbe)

public:
    static TProbeType Type() {
        return {.name = "Windows Process",
                .description = tr("Monitor a process of the Windows Server using WMI."),
                .graphScale = 1,
                .valueName = tr("Process "),
                .valueUnit = tr("Running")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeProbe(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TWmiProcessSettings& draft) override;
    void Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) override;
};
