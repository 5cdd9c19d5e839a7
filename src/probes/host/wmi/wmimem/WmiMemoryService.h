#pragma once

#include "probes/host/wmi/common/WmiProbe.h"

struct TWmiMemorySettings : TWmiSettings {
    int maxUsage = 60; ///< percent of the commit limit; 0 is no limit
};

/// Measures the committed memory in percent of the commit limit, and fails when it reaches a maximum.
class CWmiMemoryService : public CWmiProbe<TWmiMemorySettings> {
    Q_DECLARE_TR_FUNCTIONS(WmiMemoryProbe)

public:
    static TProbeType Type() {
        return {.name = "Windows Memory",
                .description = tr("Monitor the committed memory usage using WMI."),
                .graphScale = 100,
                .valueName = tr("Memory Usage"),
                .valueUnit = tr("Percent(%)"),
                .flagA = false};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeProbe(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TWmiMemorySettings& draft) override;
    void Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) override;
};
