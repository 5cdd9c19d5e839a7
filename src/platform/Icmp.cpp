#include "platform/Icmp.h"

#include "platform/Clock.h"
#include "platform/Errors.h"

#include <QRandomGenerator>

#include <linux/errqueue.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>

#include <cstring>

namespace {

constexpr size_t kMaxPacketSize = 65535;

uint16_t Checksum(std::string_view packet) {
    uint32_t sum = 0;
    for (size_t i = 0; i < packet.size(); ++i)
        sum += static_cast<unsigned char>(packet[i]) << (i % 2 == 0 ? 8 : 0);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(static_cast<uint16_t>(~sum));
}

EchoStatus StatusOfErrno(int error) {
    switch (error) {
    case ENETUNREACH:
        return EchoStatus::NetworkUnreachable;
    case EHOSTUNREACH:
    case EHOSTDOWN:
        return EchoStatus::HostUnreachable;
    case ENOPROTOOPT:
        return EchoStatus::ProtocolUnreachable;
    case ECONNREFUSED:
        return EchoStatus::PortUnreachable;
    case EMSGSIZE:
        return EchoStatus::PacketTooBig;
    case EPROTO:
        return EchoStatus::ParameterProblem;
    default:
        return EchoStatus::GeneralFailure;
    }
}

/// What an ICMP error message about an echo request, of this type and code, says of it.
EchoStatus StatusOfAnswer(uint8_t type, uint8_t code) {
    switch (type) {
    case ICMP_DEST_UNREACH:
        switch (code) {
        case ICMP_NET_UNREACH:
        case ICMP_NET_UNKNOWN:
        case ICMP_NET_ANO:
        case ICMP_NET_UNR_TOS:
            return EchoStatus::NetworkUnreachable;
        case ICMP_PROT_UNREACH:
            return EchoStatus::ProtocolUnreachable;
        case ICMP_PORT_UNREACH:
            return EchoStatus::PortUnreachable;
        case ICMP_FRAG_NEEDED:
            return EchoStatus::PacketTooBig;
        case ICMP_SR_FAILED:
            return EchoStatus::SourceRouteFailed;
        default:
            // The host is unknown, isolated, barred or filtered.
            return EchoStatus::HostUnreachable;
        }
    case ICMP_TIME_EXCEEDED:
        return code == ICMP_EXC_TTL ? EchoStatus::TtlExpired : EchoStatus::ReassemblyExpired;
    case ICMP_PARAMETERPROB:
        return EchoStatus::ParameterProblem;
    default:
        return EchoStatus::GeneralFailure;
    }
}

EchoStatus StatusOfReport(const sock_extended_err& report) {
    if (report.ee_origin == SO_EE_ORIGIN_ICMP)
        return StatusOfAnswer(report.ee_type, report.ee_code);
    return StatusOfErrno(static_cast<int>(report.ee_errno));
}

/// One request on a socket of its own. The socket is connected, so only the target's packets, and the
/// routers' reports about packets to it, arrive.
class CEcho {
public:
    CEcho(TAddress target, const TEchoOptions& options) : m_target(target), m_options(options) {
        m_socket.Reset(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP));
        m_raw = !m_socket;
        if (m_raw)
            m_socket.Reset(socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP));
        if (!m_socket)
            throw CSystemError(errno == EPERM || errno == EACCES ? kErrorSocketAccess : ErrorFromErrno(errno),
                               "socket");
        for (const auto& [option, value] : {std::pair(IP_RECVERR, 1), {IP_RECVTTL, 1}, {IP_TTL, options.ttl}})
            setsockopt(m_socket.Get(), IPPROTO_IP, option, &value, sizeof value);
    }

    TEchoReply Run(const CDeadline& deadline) {
        const CStopwatch watch;
        if (!Send())
            return {StatusOfErrno(errno), m_target};
        std::optional<TEchoReply> reply;
        while (!reply) {
            deadline.Wait(m_socket.Get(), POLLIN);
            if (reply = Receive(MSG_ERRQUEUE); !reply)
                reply = Receive(0);
        }
        reply->rtt = watch.Elapsed();
        return *reply;
    }

private:
    bool Send() {
        icmphdr header{ICMP_ECHO};
        header.un.echo = {m_id, m_sequence};
        std::string packet(sizeof header + m_options.dataSize, 'E');
        std::memcpy(packet.data(), &header, sizeof header);
        header.checksum = Checksum(packet);
        std::memcpy(packet.data(), &header, sizeof header);

        const sockaddr_in target = m_target.WithPort(0);
        return connect(m_socket.Get(), reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0 &&
               send(m_socket.Get(), packet.data(), packet.size(), 0) >= 0;
    }

    /// A datagram socket puts in an id of its own and passes on only what carries it.
    bool IsOurs(std::string_view icmp, uint8_t type) const {
        icmphdr header{};
        if (icmp.size() < sizeof header)
            return false;
        std::memcpy(&header, icmp.data(), sizeof header);
        return header.type == type && header.un.echo.sequence == m_sequence && (!m_raw || header.un.echo.id == m_id);
    }

    std::optional<TEchoReply> Receive(int flags) {
        sockaddr_in peer{};
        iovec data{m_packet.data(), m_packet.size()};
        alignas(cmsghdr) char control[256];
        msghdr message{&peer, sizeof peer, &data, 1, control, sizeof control};
        const ssize_t size = recvmsg(m_socket.Get(), &message, flags);
        if (size <= 0)
            return std::nullopt;

        const bool isReport = flags == MSG_ERRQUEUE;
        std::string_view icmp(m_packet.data(), size);
        if (m_raw && !isReport)
            icmp.remove_prefix(std::min<size_t>((icmp[0] & 0x0F) * 4, icmp.size()));
        if (!IsOurs(icmp, isReport ? ICMP_ECHO : ICMP_ECHOREPLY) || ntohl(peer.sin_addr.s_addr) != m_target.value)
            return std::nullopt;

        TEchoReply reply{EchoStatus::Success, m_target, {}, icmp.size() - sizeof(icmphdr)};
        for (cmsghdr* item = CMSG_FIRSTHDR(&message); item; item = CMSG_NXTHDR(&message, item)) {
            if (item->cmsg_type == IP_TTL) {
                std::memcpy(&reply.ttl, CMSG_DATA(item), sizeof reply.ttl);
            } else if (item->cmsg_type == IP_RECVERR) {
                auto* report = reinterpret_cast<sock_extended_err*>(CMSG_DATA(item));
                reply.status = StatusOfReport(*report);
                reply.from.value = ntohl(reinterpret_cast<const sockaddr_in*>(SO_EE_OFFENDER(report))->sin_addr.s_addr);
            }
        }
        return reply;
    }

    TAddress m_target;
    TEchoOptions m_options;
    CDescriptor m_socket;
    bool m_raw = false;
    uint16_t m_id = static_cast<uint16_t>(QRandomGenerator::system()->generate());
    uint16_t m_sequence = static_cast<uint16_t>(QRandomGenerator::system()->generate());
    std::string m_packet = std::string(kMaxPacketSize, '\0');
};

} // namespace

TEchoReply SendEcho(TAddress target, const CDeadline& deadline, const TEchoOptions& options) {
    try {
        return CEcho(target, options).Run(deadline);
    } catch (const CSystemError& error) {
        if (error.Code() != kErrorTimeout)
            throw;
        return {EchoStatus::TimedOut, target};
    }
}
