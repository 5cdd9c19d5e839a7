#include "platform/Address.h"

#include "base/Text.h"
#include "platform/Errors.h"

#include <ifaddrs.h>
#include <netdb.h>

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace {

/// One call of `getaddrinfo`, which cannot be interrupted and so runs on a thread of its own.
class CLookup {
public:
    explicit CLookup(const std::string& host) : m_thread([this, host] { Run(host); }) {}

    const CStopSignal& Done() const { return m_done; }

    TAddress Result() {
        m_thread.join();
        if (m_error != 0)
            throw CSystemError(m_error == EAI_AGAIN ? kErrorLookupTryAgain : kErrorUnknownHost, "getaddrinfo");
        return m_address;
    }

private:
    void Run(const std::string& host) {
        const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        m_error = getaddrinfo(host.c_str(), nullptr, &hints, &found);
        if (m_error == 0) {
            m_address.value = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
            freeaddrinfo(found);
        }
        m_done.Raise();
    }

    CStopSignal m_done;
    int m_error = 0;
    TAddress m_address;
    std::jthread m_thread;
};

/// Keeps a look-up whose caller has given up until its thread has ended.
void Abandon(std::unique_ptr<CLookup> lookup) {
    static std::mutex mutex;
    // Never destroyed: a silent name server must not hold up the end of the program.
    static auto& abandoned = *new std::list<std::unique_ptr<CLookup>>;
    const std::scoped_lock lock(mutex);
    abandoned.remove_if([](const auto& earlier) { return earlier->Done().IsRaised(); });
    abandoned.push_back(std::move(lookup));
}

} // namespace

std::optional<TAddress> TAddress::Parse(std::string_view text) {
    const std::vector<std::string> octets = Split(text, '.');
    if (octets.size() != 4)
        return std::nullopt;
    TAddress address;
    for (const std::string& octet : octets) {
        if (octet.empty() || octet.find_first_not_of("0123456789") != std::string::npos || LeadingInt(octet) > 255)
            return std::nullopt;
        address.value = address.value << 8 | LeadingInt(octet);
    }
    return address;
}

std::string TAddress::ToString() const {
    return fmt::format("{}.{}.{}.{}", value >> 24, value >> 16 & 255, value >> 8 & 255, value & 255);
}

sockaddr_in TAddress::WithPort(uint16_t port) const {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(value)}};
}

TAddress ResolveHost(const std::string& host, const CDeadline& deadline) {
    if (const auto address = TAddress::Parse(host))
        return *address;
    if (host.find_first_not_of("0123456789. ") == std::string::npos)
        throw CSystemError(kErrorUnknownHost, "resolve");

    auto lookup = std::make_unique<CLookup>(host);
    try {
        deadline.Wait(lookup->Done().Descriptor(), POLLIN);
    } catch (const CSystemError&) {
        Abandon(std::move(lookup));
        throw;
    }
    return lookup->Result();
}

std::vector<TLocalAddress> LocalAddresses() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    const auto value = [](const sockaddr* address) {
        return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    };
    std::vector<TLocalAddress> addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_netmask && entry->ifa_addr->sa_family == AF_INET)
            addresses.push_back({{value(entry->ifa_addr)}, {value(entry->ifa_netmask)}});
    }
    freeifaddrs(list);
    std::ranges::sort(addresses, {}, &TLocalAddress::address);
    return addresses;
}
