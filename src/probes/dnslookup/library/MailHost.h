#pragma once

#include <cstdint>

// Finds the addresses of hosts and of a domain's mail servers, and keeps the answers while they live.
// Any thread may call these. The look-ups return 0 and fill the result, or an error number.

constexpr int kMaxLookupAddresses = 10;

struct TDnsLookupResult {
    int32_t count;
    char addresses[kMaxLookupAddresses][16];
};

extern "C" {

/// Keeps answers in the file "`cacheName`.ixd", unless that is null. Without servers the system's are asked.
/// Returns 0 when the file cannot be made or a server is no address; look-ups then work without a cache.
int DC_Initialize(const char* cacheName, const char* server1, const char* server2);

/// Empty for none. Returns 0, and changes nothing, for null or a text that is no address.
int DC_SetNameServer(const char* server1, const char* server2);

/// The mail servers of a domain or, when it names none, its own address.
int DC_Lookup(const char* name, TDnsLookupResult* result);
int DC_LookupA(const char* name, TDnsLookupResult* result);
int DC_LookupMX(const char* name, TDnsLookupResult* result);

void DC_Uninitialize();
}
