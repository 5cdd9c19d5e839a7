#include "probes/host/wmi/common/WmiProbe.h"

#include <fmt/format.h>

#include <thread>

namespace {

constexpr auto kSampleGap = std::chrono::milliseconds(200);

void Pause(const CDeadline& deadline) {
    std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(kSampleGap, deadline.Remaining()));
}

} // namespace

void ExchangeLogon(CSettingsExchange& isp, TWmiSettings& settings) {
    isp.Text("wmi", "account", settings.account);
    isp.Secret("wmi", "password", settings.password);
}

TWmiLogon MakeLogon(const std::string& host, const TWmiSettings& settings) {
    return {host, settings.account, settings.password.Reveal()};
}

std::string WmiCode(uint32_t code) {
    return fmt::format("0x{:X}", code);
}

TInfoRow WmiInfoLines(const QString& label, const QStringList& lines) {
    std::string value;
    for (const QString& line : lines)
        value += (value.empty() ? "" : "<br>") + InfoRow(label, line).value;
    return {InfoRow(label, "").label, value};
}

void FailPoll(TPollOutcome& outcome, int status, uint32_t code) {
    outcome.status = status;
    outcome.rtt = 0;
    outcome.code = WmiCode(code);
    outcome.message = WmiErrorText(code).toStdString();
}

bool SampleCountersTwice(CWmiCounterSet& counters, const CDeadline& deadline, TPollOutcome& outcome) {
    Pause(deadline);
    bool sampled = counters.Refresh(deadline);
    if (sampled) {
        Pause(deadline);
        sampled = counters.Refresh(deadline);
    }
    if (!sampled)
        FailPoll(outcome, EXT_STATUS_FAILED, counters.GetLastError());
    return sampled;
}
