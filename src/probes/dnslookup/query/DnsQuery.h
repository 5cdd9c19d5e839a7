#pragma once

#include "platform/Address.h"

#include <optional>
#include <string>
#include <vector>

// A name server's response code n is the error number 9000 + n.
constexpr int kErrorDnsServerFailure = 9002;
constexpr int kErrorDnsNoSuchName = 9003;
constexpr int kErrorDnsNoRecords = 9501;
constexpr int kErrorDnsBadReply = 9502;
constexpr int kErrorDnsInvalidName = 9560;

enum class DnsType { Address = 1, Alias = 5, Mail = 15 };

struct TDnsRecord {
    std::string owner;
    DnsType type;
    uint32_t ttlSeconds;
    std::string target; ///< a dotted address, or the name of the alias's target or of the mail server
};

struct TDnsAnswer {
    int error = 0;
    std::vector<TDnsRecord> records;
};

/// Asks one name server, or the system's, without any cache.
class CDnsQuery {
public:
    explicit CDnsQuery(std::optional<TAddress> server) : m_server(server) {}

    /// A time-out is an error of the answer; only a stop throws.
    TDnsAnswer Query(const std::string& name, DnsType type, const CDeadline& deadline) const;

private:
    std::optional<TAddress> m_server;
};
