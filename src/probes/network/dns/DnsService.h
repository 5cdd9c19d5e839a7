#pragma once

#include "probes/dnslookup/query/DnsQuery.h"
#include "probes/framework/ProbeService.h"

struct TDnsSettings {
    std::string addressNames;
    std::string mailNames;

    /// The names of one of the two lists, which are separated by ";" or blanks.
    static std::vector<std::string> Names(std::string_view list);
};

/// Asks a name server for A and MX records. What it answers is not compared with anything.
class CDnsService : public CProbeService<TDnsSettings> {
    Q_DECLARE_TR_FUNCTIONS(DnsProbe)

public:
    static TProbeType Type() { return {.name = "DNS", .description = tr("Monitor DNS server."), .detectable = true}; }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TDnsSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
    bool Answers(std::chrono::milliseconds timeout) override;

    void QueryAll(std::string_view list, DnsType type, const QString& failure, const TPollLimits& limits,
                  TPollOutcome& outcome);
};
