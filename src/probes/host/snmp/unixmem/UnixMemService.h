#pragma once

#include "probes/host/snmp/common/SnmpProbe.h"

struct TUnixMemSettings : TSnmpSettings {
    std::string oid;
    std::string name;
    int threshold = 0; ///< MB
    bool compare = false;
    int operatorIndex = 0;
};

/// Reads one memory figure of the agent in megabytes and, if asked, compares it with a threshold.
class CUnixMemService : public CSnmpProbe<TUnixMemSettings> {
    Q_DECLARE_TR_FUNCTIONS(UnixMemProbe)

public:
    static TProbeType Type() {
        return {.name = "UNIX Memory",
                .description = tr("Monitor the UNIX/LINUX Server's memory usage using SNMP."),
                .valueName = tr("Memory Usage"),
                .valueUnit = tr("MB")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeQuery(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TUnixMemSettings& draft) override;
    void Query(CSnmpAgent& agent, TPollOutcome& outcome) override;
};
