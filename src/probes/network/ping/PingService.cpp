#include "probes/network/ping/PingService.h"

#include "base/Text.h"
#include "platform/Icmp.h"
#include "probes/framework/Checks.h"

#include <algorithm>

namespace {

constexpr int kAttempts = 3;

constexpr std::pair<EchoStatus, const char*> kFailures[] = {
    {EchoStatus::NetworkUnreachable, "Network unreachable"},
    {EchoStatus::HostUnreachable, "Destination host unreachable"},
    {EchoStatus::ProtocolUnreachable, "Protocol unreachable"},
    {EchoStatus::PortUnreachable, "Port unreachable"},
    {EchoStatus::SourceRouteFailed, "Source route failed"},
    {EchoStatus::PacketTooBig, "Packet too big"},
    {EchoStatus::TimedOut, "Request time out"},
    {EchoStatus::TtlExpired, "Time-to-Live Exceeded in Transit"},
    {EchoStatus::ReassemblyExpired, "Fragment reassembly time exceeded"},
    {EchoStatus::ParameterProblem, "Parameter problem"},
};

std::string Describe(EchoStatus status) {
    for (const auto& [failure, text] : kFailures) {
        if (failure == status)
            return text;
    }
    return fmt::format("Error-Code:{}", static_cast<int>(status));
}

} // namespace

EXPORT_PROBE(CPingService)

void CPingService::ExchangeSettings(CSettingsExchange& isp) {
    isp.Number("server", "size", m_settings.dataSize, TPingSettings::kDefaultDataSize);
    m_settings.dataSize = std::clamp(m_settings.dataSize, 1, TPingSettings::kMaxDataSize);
}

std::vector<TInfoRow> CPingService::GetServiceInfo() const {
    return {HostRow(), InfoRow(tr("Data Size"), Fill(tr("%1 Bytes"), m_settings.dataSize))};
}

void CPingService::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    const TAddress target = ResolveHost(Host(), CDeadline(limits.timeout));
    const TEchoOptions options{static_cast<size_t>(m_settings.dataSize)};
    TEchoReply reply;
    for (int attempt = 0; attempt < kAttempts && reply.status != EchoStatus::Success; ++attempt)
        reply = Timed(outcome, [&] { return SendEcho(target, CDeadline(limits.timeout), options); });

    outcome.code = std::to_string(static_cast<int>(reply.status));
    outcome.message = fmt::format("Reply from {} ", reply.from.ToString());
    if (reply.status != EchoStatus::Success) {
        outcome.status = EXT_STATUS_ERROR;
        outcome.message += Describe(reply.status);
        return;
    }
    outcome.rtt = static_cast<int>(reply.rtt.count());
    outcome.message += fmt::format("bytes={} time{}ms", m_settings.dataSize,
                                   outcome.rtt == 0 ? "<1" : '=' + std::to_string(outcome.rtt));
    if (outcome.rtt > 0)
        ExceedsThreshold(limits, outcome);
}

bool CPingService::Answers(std::chrono::milliseconds timeout) {
    const CDeadline deadline(timeout);
    return SendEcho(ResolveHost(Host(), deadline), deadline).status == EchoStatus::Success;
}
