#include "probes/network/port/TcpPortService.h"

#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/EventSocket.h"
#include "probes/framework/Checks.h"

namespace {

std::string ExpandEscapes(std::string_view command) {
    return ReplaceAll(ReplaceAll(ReplaceAll(command, "\\r", "\r"), "\\n", "\n"), "\\t", "\t");
}

/// The status stays: an expression that does not compile still fails the poll after the command's reply.
void TakeReply(const std::string& reply, TPollOutcome& outcome) {
    if (const size_t blank = reply.find(' '); blank != std::string::npos)
        outcome.code = reply.substr(0, blank);
    outcome.message = reply;
}

} // namespace

EXPORT_PROBE(CTcpPortService)

void CTcpPortService::ExchangeSettings(CSettingsExchange& isp) {
    isp.Text("server", "port", m_settings.port, "9999");
    isp.YesNo("greeting", "use", m_settings.readGreeting);
    isp.Text("greeting", "text", m_settings.expression);
    isp.YesNo("request", "use", m_settings.sendCommand);
    isp.Text("request", "text", m_settings.command);
}

std::vector<TInfoRow> CTcpPortService::GetServiceInfo() const {
    return {HostRow(), PortRow(m_settings.port),
            InfoRow(tr("Accept greeting"),
                    m_settings.readGreeting ? ToQString(m_settings.expression) : tr("Doesn't accept")),
            InfoRow(tr("Command string"), m_settings.sendCommand ? ToQString(m_settings.command) : tr("None"))};
}

void CTcpPortService::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    const CStopwatch watch;
    CEventSocket socket(limits.timeout);
    socket.Connect(Host(), LeadingInt(m_settings.port));

    if (m_settings.readGreeting) {
        const std::string greeting = socket.Receive();
        TakeReply(greeting, outcome);
        if (MatchPattern(m_settings.expression, greeting, outcome) == PatternResult::NoMatch)
            return Fail(outcome, kPatternMissedMessage);
    }
    if (m_settings.sendCommand) {
        socket.Send(ExpandEscapes(m_settings.command));
        TakeReply(socket.Receive(), outcome);
    }
    outcome.rtt = watch.ElapsedMs();
    ExceedsThreshold(limits, outcome);
}
