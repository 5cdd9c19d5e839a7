#include "probes/dnslookup/query/DnsQuery.h"

#include "platform/Errors.h"

#include <ares.h>

#include <memory>
#include <span>

namespace {

constexpr int kInternetClass = 1;
constexpr int kFirstRetryMs = 1000;
constexpr int kTries = 8;
constexpr std::chrono::milliseconds kRetryCheckInterval{250};

constexpr std::pair<int, int> kAresErrors[] = {
    {ARES_SUCCESS, 0},
    {ARES_EFORMERR, 9001},
    {ARES_ESERVFAIL, kErrorDnsServerFailure},
    {ARES_ENOTFOUND, kErrorDnsNoSuchName},
    {ARES_ENOTIMP, 9004},
    {ARES_EREFUSED, 9005},
    {ARES_ENODATA, kErrorDnsNoRecords},
    {ARES_EBADNAME, kErrorDnsInvalidName},
    {ARES_ECONNREFUSED, kErrorConnectionRefused},
    {ARES_ETIMEOUT, kErrorTimeout},
};

int ErrorOf(int status) {
    for (const auto& [known, error] : kAresErrors) {
        if (known == status)
            return error;
    }
    return kErrorDnsBadReply;
}

/// Reads the answer section of a reply; throws a CSystemError where that is malformed.
class CReplyReader {
public:
    explicit CReplyReader(std::span<const unsigned char> reply) : m_reply(reply) {}

    std::vector<TDnsRecord> Records() {
        Number(4); // id and flags
        const uint32_t questions = Number(2);
        const uint32_t answers = Number(2);
        Number(4); // the counts of the other sections
        for (uint32_t i = 0; i < questions; ++i) {
            Name();
            Number(4); // type and class
        }
        std::vector<TDnsRecord> records;
        for (uint32_t i = 0; i < answers; ++i) {
            if (TDnsRecord record = Record(); !record.target.empty())
                records.push_back(std::move(record));
        }
        return records;
    }

private:
    // record := name type(2) class(2) ttl(4) length(2) data
    TDnsRecord Record() {
        TDnsRecord record{Name(), static_cast<DnsType>(Number(4) >> 16), Number(4)};
        const size_t length = Number(2);
        const size_t end = m_position + length;
        if (record.type == DnsType::Mail)
            Number(2); // the preference
        if (record.type == DnsType::Address)
            record.target = TAddress{Number(4)}.ToString();
        else if (record.type == DnsType::Alias || record.type == DnsType::Mail)
            record.target = Name();
        m_position = end;
        return record;
    }

    uint32_t Number(size_t bytes) {
        Require(m_position + bytes <= m_reply.size());
        uint32_t value = 0;
        while (bytes-- > 0)
            value = value << 8 | m_reply[m_position++];
        return value;
    }

    std::string Name() {
        char* name = nullptr;
        long length = 0;
        Require(m_position < m_reply.size() &&
                ares_expand_name(&m_reply[m_position], m_reply.data(), static_cast<int>(m_reply.size()), &name,
                                 &length) == ARES_SUCCESS);
        m_position += length;
        return std::unique_ptr<char, void (*)(void*)>(name, ares_free_string).get();
    }

    static void Require(bool condition) {
        if (!condition)
            throw CSystemError(kErrorDnsBadReply, "query");
    }

    std::span<const unsigned char> m_reply;
    size_t m_position = 0;
};

struct TExchange {
    std::optional<int> status;
    std::vector<unsigned char> reply;
};

void OnReply(void* exchange, int status, int /*timeouts*/, unsigned char* reply, int size) {
    *static_cast<TExchange*>(exchange) = {status, {reply, reply + (reply ? size : 0)}};
}

void Advance(ares_channel channel, const CDeadline& deadline) {
    ares_socket_t sockets[ARES_GETSOCK_MAXNUM];
    const auto wanted = static_cast<unsigned>(ares_getsock(channel, sockets, ARES_GETSOCK_MAXNUM));
    std::vector<pollfd> events;
    for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
        const int mask = (wanted >> i & 1 ? POLLIN : 0) | (wanted >> (i + ARES_GETSOCK_MAXNUM) & 1 ? POLLOUT : 0);
        if (mask != 0)
            events.push_back({sockets[i], static_cast<short>(mask), 0});
    }
    deadline.WaitAny(events, kRetryCheckInterval);
    for (const pollfd& event : events)
        ares_process_fd(channel, event.revents & ~POLLOUT ? event.fd : ARES_SOCKET_BAD,
                        event.revents & POLLOUT ? event.fd : ARES_SOCKET_BAD);
}

} // namespace

TDnsAnswer CDnsQuery::Query(const std::string& name, DnsType type, const CDeadline& deadline) const {
    in_addr server = m_server.value_or(TAddress()).WithPort(0).sin_addr;
    ares_options options{
        .flags = ARES_FLAG_NOCHECKRESP, .timeout = kFirstRetryMs, .tries = kTries, .servers = &server, .nservers = 1};
    ares_channel opened = nullptr;
    if (ares_init_options(&opened, &options,
                          ARES_OPT_FLAGS | ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES | (m_server ? ARES_OPT_SERVERS : 0)) !=
        ARES_SUCCESS)
        return {kErrorGeneralFailure};

    TExchange exchange;
    const std::unique_ptr<ares_channeldata, void (*)(ares_channel)> channel(opened, ares_destroy);
    try {
        ares_query(opened, name.c_str(), kInternetClass, static_cast<int>(type), OnReply, &exchange);
        while (!exchange.status)
            Advance(opened, deadline);
        if (const int error = ErrorOf(*exchange.status))
            return {error};
        return {0, CReplyReader(exchange.reply).Records()};
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorAborted)
            throw;
        return {error.Code()};
    }
}
