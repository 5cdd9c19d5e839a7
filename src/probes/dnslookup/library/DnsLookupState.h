#pragma once

#include "probes/dnslookup/library/RecordFile.h"
#include "probes/dnslookup/query/DnsQuery.h"

#include <map>
#include <mutex>

/// The name servers and the cache. Queries run outside its lock.
class CDnsLookupState {
public:
    enum class Lookup { Address, Mail, MailOrAddress };

    bool SetServers(std::string_view first, std::string_view second);
    bool OpenCache(const std::string& cacheName);
    void Reset();

    /// 0, or the error number.
    int Find(const std::string& name, Lookup lookup, TDnsLookupResult& result);

private:
    using TDnsCacheKey = std::pair<std::string, LookupKind>;

    std::optional<TDnsLookupRecord> ReadFresh(const TDnsCacheKey& key) const;
    void Store(const TDnsCacheKey& key, const TDnsLookupRecord& record);

    TDnsAnswer Query(const std::string& name, DnsType type) const;
    int QueryAddress(const std::string& name, TDnsLookupRecord& record, int depth = 0) const;
    int QueryMail(const std::string& name, TDnsLookupRecord& record, int depth = 0) const;

    mutable std::mutex m_mutex;
    std::vector<std::optional<TAddress>> m_servers{std::nullopt};
    std::optional<CRecordFile> m_file;
    std::map<TDnsCacheKey, int64_t> m_slots;
};
