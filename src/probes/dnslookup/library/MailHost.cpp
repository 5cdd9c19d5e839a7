#include "probes/dnslookup/library/MailHost.h"

#include "platform/Errors.h"
#include "probes/dnslookup/library/DnsLookupState.h"

namespace {

CDnsLookupState state;

int Lookup(const char* name, CDnsLookupState::Lookup lookup, TDnsLookupResult* result) {
    if (!name || !result)
        return kErrorInvalidParameter;
    try {
        return state.Find(name, lookup, *result);
    } catch (const CSystemError& error) {
        return error.Code();
    }
}

} // namespace

int DC_Initialize(const char* cacheName, const char* server1, const char* server2) {
    DC_Uninitialize();
    return state.SetServers(server1 ? server1 : "", server2 ? server2 : "") &&
           (!cacheName || state.OpenCache(cacheName));
}

int DC_SetNameServer(const char* server1, const char* server2) {
    return server1 && server2 && state.SetServers(server1, server2);
}

int DC_Lookup(const char* name, TDnsLookupResult* result) {
    return Lookup(name, CDnsLookupState::Lookup::MailOrAddress, result);
}

int DC_LookupA(const char* name, TDnsLookupResult* result) {
    return Lookup(name, CDnsLookupState::Lookup::Address, result);
}

int DC_LookupMX(const char* name, TDnsLookupResult* result) {
    return Lookup(name, CDnsLookupState::Lookup::Mail, result);
}

void DC_Uninitialize() {
    state.Reset();
}
