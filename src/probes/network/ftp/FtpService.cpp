#include "probes/network/ftp/FtpService.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/EventSocket.h"
#include "probes/framework/Checks.h"

namespace {

void Quit(CEventSocket& socket) {
    try {
        socket.SendLine("QUIT");
        socket.Receive();
    } catch (const CSystemError&) {
        // The greeting alone is judged.
    }
}

} // namespace

EXPORT_PROBE(CFtpService)

void CFtpService::ExchangeSettings(CSettingsExchange& isp) {
    isp.Text("server", "port", m_settings.port, "21");
}

std::vector<TInfoRow> CFtpService::GetServiceInfo() const {
    return {HostRow(), PortRow(m_settings.port)};
}

void CFtpService::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    CEventSocket socket(limits.timeout);
    const std::string greeting = Timed(outcome, [&] {
        socket.Connect(Host(), LeadingInt(m_settings.port));
        return socket.Receive();
    });
    Quit(socket);

    const int code = LeadingInt(greeting.substr(0, 3));
    outcome = {code >= 100 && code < 400 ? EXT_STATUS_OK : EXT_STATUS_FAILED, outcome.rtt, std::to_string(code),
               greeting};
    ExceedsThreshold(limits, outcome);
}

bool CFtpService::Answers(std::chrono::milliseconds timeout) {
    CEventSocket socket(timeout);
    socket.Connect(Host(), LeadingInt(m_settings.port));
    socket.Receive();
    Quit(socket);
    return true;
}
