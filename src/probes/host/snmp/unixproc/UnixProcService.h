#pragma once

#include "probes/host/snmp/common/SnmpProbe.h"

struct TUnixProcSettings : TSnmpSettings {
    std::string process;
};

/// Watches one process of the agent's process table, which the agent judges itself.
class CUnixProcService : public CSnmpProbe<TUnixProcSettings> {
    Q_DECLARE_TR_FUNCTIONS(UnixProcProbe)

public:
    static TProbeType Type() {
        return {.name = "UNIX Process",
                .description = tr("Monitor the UNIX/LINUX Server's process using SNMP."),
                .valueName = tr("Process count"),
                .valueUnit = tr("count")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeQuery(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TUnixProcSettings& draft) override;
    void Query(CSnmpAgent& agent, TPollOutcome& outcome) override;
};
