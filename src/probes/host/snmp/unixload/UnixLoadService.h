#pragma once

#include "probes/host/snmp/common/SnmpProbe.h"

struct TUnixLoadSettings : TSnmpSettings {
    std::string item;
    double threshold = 0; ///< 0 is no limit

    /// The threshold in hundredths, as the agent gives the load.
    int64_t Limit() const;
};

/// Watches one load average of the agent's load table. The value is the load times 100.
class CUnixLoadService : public CSnmpProbe<TUnixLoadSettings> {
    Q_DECLARE_TR_FUNCTIONS(UnixLoadProbe)

public:
    static TProbeType Type() {
        return {.name = "UNIX Load Average",
                .description = tr("Monitor the UNIX/LINUX's load average using SNMP."),
                .valueName = tr("Load Average"),
                .valueUnit = tr("load x 100")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeQuery(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TUnixLoadSettings& draft) override;
    void Query(CSnmpAgent& agent, TPollOutcome& outcome) override;
};
