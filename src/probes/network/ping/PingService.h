#pragma once

#include "probes/framework/ProbeService.h"

struct TPingSettings {
    static constexpr int kDefaultDataSize = 32;
    static constexpr int kMaxDataSize = 65500;

    int dataSize = kDefaultDataSize;
};

/// Checks that a server answers one of three echo requests.
class CPingService : public CProbeService<TPingSettings> {
    Q_DECLARE_TR_FUNCTIONS(PingProbe)

public:
    static TProbeType Type() { return {.name = "PING", .description = tr("Do ICMP PING Test."), .detectable = true}; }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TPingSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
    bool Answers(std::chrono::milliseconds timeout) override;
};
