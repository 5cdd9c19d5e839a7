#pragma once

#include "probes/host/snmp/common/SnmpProbe.h"

struct TUnixDiskSettings : TSnmpSettings {
    std::string path;
    int maxUsage = 0; ///< percent; 0 is no limit
};

/// Watches the usage of one disk that the agent's disk table reports.
class CUnixDiskService : public CSnmpProbe<TUnixDiskSettings> {
    Q_DECLARE_TR_FUNCTIONS(UnixDiskProbe)

public:
    static TProbeType Type() {
        return {.name = "UNIX Disk",
                .description = tr("Monitor the UNIX/LINUX Server's disk usage using SNMP."),
                .graphScale = 100,
                .valueName = tr("Disk Usage"),
                .valueUnit = tr("Percent(%)")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeQuery(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TUnixDiskSettings& draft) override;
    void Query(CSnmpAgent& agent, TPollOutcome& outcome) override;
};
