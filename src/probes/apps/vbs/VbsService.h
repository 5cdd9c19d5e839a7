#pragma once

#include "probes/framework/ProbeService.h"
#include "script/evo/Evo.h"

struct TVbsSettings {
    std::string scriptFile;
    std::string parameter; ///< words separated by blanks; double quotes hold blanks
    std::string graphTitle;
    std::string valueAxis;
};

/// What one run of a check script gave.
struct TScriptRun {
    bool ran = false; ///< false: the script failed, and `fault` tells why
    TPollOutcome outcome;
    TScriptFault fault;
};

/// Runs a check script with the service's words, the server's address and the service's name, and takes
/// the status, value, reply code and message that the script reports through Results.
TScriptRun RunCheckScript(const TVbsSettings& settings, const std::string& host, const std::string& service);

/// Monitors whatever a VBScript file checks. The script's value stands in the place of the response time, under
/// the service's own graph title and unit.
class CVbsService : public CProbeService<TVbsSettings> {
    Q_DECLARE_TR_FUNCTIONS(VbsProbe)

public:
    static TProbeType Type() { return {"Vbs", tr("Monitor something executing vb script."), false, 0, {}, {}, false}; }

    std::vector<TInfoRow> GetServiceInfo() const override;
    TGraphLabels GetGraphLabels() const override { return {m_settings.graphTitle, m_settings.valueAxis}; }

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TVbsSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
};
