#pragma once

#include "probes/framework/ProbeService.h"

struct TFtpSettings {
    std::string port;
};

/// Judges an FTP server by its greeting. It does not log in.
class CFtpService : public CProbeService<TFtpSettings> {
    Q_DECLARE_TR_FUNCTIONS(FtpProbe)

public:
    static TProbeType Type() { return {.name = "FTP", .description = tr("Monitor FTP server."), .detectable = true}; }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TFtpSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
    bool Answers(std::chrono::milliseconds timeout) override;
};
