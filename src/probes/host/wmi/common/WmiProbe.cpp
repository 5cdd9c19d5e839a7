#include "probes/host/wmi/common/WmiProbe.h"

#include <fmt/format.h>

#include <charconv>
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

bool ReadFirst(CWmiConnection& connection, const std::string& wql, const CDeadline& deadline,
               std::optional<CWmiObject>& found, TPollOutcome& outcome) {
    found.reset();
    const bool answered = connection.ExecQuery(
        wql,
        [&](const CWmiObject& object) {
            found = object;
            return false;
        },
        deadline);
    if (!answered)
        FailPoll(outcome, EXT_STATUS_FAILED, connection.GetLastError());
    return answered;
}

std::optional<int64_t> NumberProperty(const CWmiObject& object, std::string_view name) {
    const std::optional<std::string> text = object.Get(name);
    if (!text)
        return std::nullopt;
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value > uint64_t(INT64_MAX))
        return std::nullopt;
    return static_cast<int64_t>(value);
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
