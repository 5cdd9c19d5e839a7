#include "probes/apps/vbs/VbsService.h"

#include "base/Text.h"
#include "base/Tokenizer.h"
#include "platform/Errors.h"
#include "platform/StopSignal.h"

#include <fmt/format.h>

EXPORT_PROBE(CVbsService)

namespace {

constexpr size_t kMaxWordBytes = 1023;
constexpr const char* kFailureCode = "ERR";
constexpr size_t kMaxMessageBytes = 255;

/// The words again, each in double quotes, so that the script module finds each whole.
std::string ArgumentText(std::string_view parameter) {
    const CWordList given(parameter);
    CWordList words;
    for (const std::string& word : given.Words())
        words.Add(std::string(CutToBytes(word, kMaxWordBytes)));
    return words.Join();
}

} // namespace

TScriptRun RunCheckScript(const TVbsSettings& settings, const std::string& host, const std::string& service) {
    TScriptRun run;
    run.outcome = {EXT_STATUS_OK, 0, "", ""};
    CEvo evo;
    evo.SetHost(host);
    evo.SetServiceName(service);
    if (evo.Start(settings.scriptFile, ArgumentText(settings.parameter)) != hr::kOk) {
        // Cut short because monitoring stops: an abort, as other probes report it, and no fault of the script.
        if (CurrentStop().IsRaised())
            throw CSystemError(kErrorAborted, "run script", settings.scriptFile);
        const TScriptFault& fault = run.fault = evo.Fault();
        const std::string message = fmt::format("File:{}, Line:{}, Error:{:08x}, Desc:{}", fault.source, fault.line,
                                                static_cast<uint32_t>(fault.code), fault.description);
        run.outcome = {EXT_STATUS_FAILED, 0, kFailureCode, std::string(CutToBytes(message, kMaxMessageBytes))};
    } else {
        const TScriptResults& results = evo.Results();
        run.ran = true;
        run.outcome = {results.status, results.value, results.code, results.message};
    }
    evo.Stop();
    return run;
}

void CVbsService::ExchangeSettings(CSettingsExchange& isp) {
    isp.Text("vbs", "file", m_settings.scriptFile);
    isp.Text("vbs", "param", m_settings.parameter);
    // Settings from before graphs had labels of their own get those of the response time.
    isp.Element("graph");
    isp.Text("graph", "title", m_settings.graphTitle, tr("Response time").toStdString());
    isp.Text("graph", "yaxis", m_settings.valueAxis, tr("milliseconds").toStdString());
}

std::vector<TInfoRow> CVbsService::GetServiceInfo() const {
    return {HostRow(), InfoRow(tr("VB script file"), m_settings.scriptFile),
            InfoRow(tr("Parameter"), m_settings.parameter), InfoRow(tr("Title of graph"), m_settings.graphTitle),
            InfoRow(tr("Unit of Yaxis"), m_settings.valueAxis)};
}

void CVbsService::Check(const TPollLimits& /*limits*/, TPollOutcome& outcome) {
    // The script judges the service: its status stands as it is, without a threshold.
    outcome = RunCheckScript(m_settings, Host(), GetSubName()).outcome;
}
