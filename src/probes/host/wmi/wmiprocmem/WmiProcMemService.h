#pragma once

#include "probes/host/wmi/common/WmiProbe.h"

struct TWmiProcMemSettings : TWmiSettings {
    std::string process;
    int maxUsage = 0; ///< KB; 0 is no limit
};

/// Measures the working set of one process, the mean of two samples 200 ms apart, and fails when it reaches a
/// maximum.
class CWmiProcMemService : public CWmiProbe<TWmiProcMemSettings> {
    Q_DECLARE_TR_FUNCTIONS(WmiProcMemProbe)

public:
    static TProbeType Type() {
        return {.name = "Windows Memory of Process",
                .description = tr("Monitor the memory usage of a process using WMI."),
                .valueName = tr("Memory Usage"),
                .valueUnit = tr("KB"),
                .flagA = false};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeProbe(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TWmiProcMemSettings& draft) override;
    void Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) override;
};
