#pragma once

#include "platform/Deadline.h"

#include <netinet/in.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An IPv4 address.
struct TAddress {
    uint32_t value = 0; ///< in host byte order

    /// Takes only four decimal numbers of 0 to 255 with dots between them.
    static std::optional<TAddress> Parse(std::string_view text);

    std::string ToString() const;
    sockaddr_in WithPort(uint16_t port) const;

    bool operator==(const TAddress&) const = default;
    auto operator<=>(const TAddress& other) const { return value <=> other.value; }
};

/// The first address of a host name, or the address that the text spells. Throws a CSystemError.
TAddress ResolveHost(const std::string& host, const CDeadline& deadline);

/// An address of this machine, with the mask of its network.
struct TLocalAddress {
    TAddress address;
    TAddress mask;
};

/// Every IPv4 address of every network device, in ascending order.
std::vector<TLocalAddress> LocalAddresses();
