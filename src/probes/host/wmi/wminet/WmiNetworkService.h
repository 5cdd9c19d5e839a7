#pragma once

#include "probes/host/wmi/common/WmiProbe.h"

struct TWmiNetworkSettings : TWmiSettings {
    std::string adapter; ///< the adapter's instance name
    std::string counter; ///< one of the counter names of NetworkCounters()
    int maxBytes = 0;    ///< bytes per second; 0 is no limit
};

/// A counter of a network adapter: the name that the settings keep, in every language, and its property.
struct TNetworkCounter {
    const char* name;
    const char* property;
};

const std::vector<TNetworkCounter>& NetworkCounters();

/// Measures the bytes per second of a network adapter over 200 ms, and fails when they reach a maximum.
class CWmiNetworkService : public CWmiProbe<TWmiNetworkSettings> {
    Q_DECLARE_TR_FUNCTIONS(WmiNetworkProbe)

public:
    static TProbeType Type() {
        return {.name = "Windows Network",
                .description = tr("Monitor a network adapter of Windows Server using WMI."),
                .valueName = tr("Transmission rate"),
                .valueUnit = tr("Bytes/Sec")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeProbe(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TWmiNetworkSettings& draft) override;
    void Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) override;
};
