#pragma once

#include "probes/host/wmi/common/WmiProbe.h"

struct TWmiCpuSettings : TWmiSettings {
    std::string process = "_Total"; ///< "_Total" is the whole processor
    int maxUsage = 0;               ///< percent; 0 is no limit
};

/// Measures the processor time of the whole machine or of one process over 200 ms, and fails when it reaches a
/// maximum.
class CWmiCpuService : public CWmiProbe<TWmiCpuSettings> {
    Q_DECLARE_TR_FUNCTIONS(WmiCpuProbe)

public:
    static constexpr const char* kTotal = "_Total";

    static TProbeType Type() {
        return {.name = "Windows CPU",
                .description = tr("Monitor the Windows Server's CPU usage using WMI."),
                .graphScale = 100,
                .valueName = tr("CPU Usage"),
                .valueUnit = tr("Percent(%)")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeProbe(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TWmiCpuSettings& draft) override;
    void Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) override;
};
