#pragma once

#include "probes/framework/ProbeService.h"

struct TTcpPortSettings {
    std::string port;
    bool readGreeting = false;
    std::string expression;
    bool sendCommand = false;
    std::string command; ///< with \r, \n and \t as two characters each
};

/// Checks that a TCP port accepts connections and, if asked, how it greets and that it answers a command.
class CTcpPortService : public CProbeService<TTcpPortSettings> {
    Q_DECLARE_TR_FUNCTIONS(PortProbe)

public:
    static TProbeType Type() { return {"TCP PORT", tr("Monitor TCP/IP PORT.")}; }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TTcpPortSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
};
