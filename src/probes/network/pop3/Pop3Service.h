#pragma once

#include "probes/framework/ProbeService.h"

struct TPop3Settings {
    std::string port;
    bool checkMailbox = false;
    std::string user;
    CSecret password;
};

/// Judges a POP3 server by its greeting and, if asked, by reading and emptying a mailbox.
class CPop3Service : public CProbeService<TPop3Settings> {
    Q_DECLARE_TR_FUNCTIONS(Pop3Probe)

public:
    static TProbeType Type() { return {.name = "POP3", .description = tr("Monitor POP3 server."), .detectable = true}; }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TPop3Settings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
    bool Answers(std::chrono::milliseconds timeout) override;
};
