#pragma once

#include "probes/host/snmp/common/SnmpProbe.h"

struct TUnixCpuSettings : TSnmpSettings {
    std::string oid;
    std::string name;
    int maxUsage = 60; ///< percent; 0 is no limit
};

/// Reads one CPU-time percentage of the agent and fails when it is over a maximum.
class CUnixCpuService : public CSnmpProbe<TUnixCpuSettings> {
    Q_DECLARE_TR_FUNCTIONS(UnixCpuProbe)

public:
    static TProbeType Type() {
        return {.name = "UNIX CPU",
                .description = tr("Monitor the UNIX/LINUX Server's CPU usage using SNMP."),
                .graphScale = 100,
                .valueName = tr("CPU Usage"),
                .valueUnit = tr("Percent(%)")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeQuery(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TUnixCpuSettings& draft) override;
    void Query(CSnmpAgent& agent, TPollOutcome& outcome) override;
};
