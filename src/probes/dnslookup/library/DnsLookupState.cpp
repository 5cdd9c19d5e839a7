#include "probes/dnslookup/library/DnsLookupState.h"

#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Errors.h"

#include <algorithm>

namespace {

constexpr std::chrono::seconds kQueryTimeout{10};
constexpr int kMaxAliasDepth = 5;
constexpr size_t kMaxMailRecords = 32;
constexpr double kSecondsPerDay = 86400;

void AddAddress(TDnsLookupRecord& record, const TDnsRecord& answer) {
    if (record.result.count == kMaxLookupAddresses)
        return;
    const int index = record.result.count++;
    answer.target.copy(record.result.addresses[index], sizeof record.result.addresses[index] - 1);
    record.expiry[index] = SystemClock().OleDate() + answer.ttlSeconds / kSecondsPerDay;
}

} // namespace

bool CDnsLookupState::SetServers(std::string_view first, std::string_view second) {
    std::vector<std::optional<TAddress>> servers;
    for (const std::string_view text : {first, second}) {
        if (!text.empty() && !servers.emplace_back(TAddress::Parse(text)))
            return false;
    }
    servers.resize(std::max<size_t>(servers.size(), 1));
    const std::scoped_lock lock(m_mutex);
    m_servers = std::move(servers);
    return true;
}

bool CDnsLookupState::OpenCache(const std::string& cacheName) {
    const std::scoped_lock lock(m_mutex);
    try {
        m_file.emplace(cacheName + ".ixd");
        return true;
    } catch (const CSystemError&) {
        return false;
    }
}

void CDnsLookupState::Reset() {
    const std::scoped_lock lock(m_mutex);
    m_servers = {std::nullopt};
    m_file.reset();
    m_slots.clear();
}

int CDnsLookupState::Find(const std::string& name, Lookup lookup, TDnsLookupResult& result) {
    const TDnsCacheKey key{ToLower(name), lookup == Lookup::Address ? LookupKind::Address : LookupKind::Mail};
    std::optional<TDnsLookupRecord> record = ReadFresh(key);
    if (!record) {
        record = TDnsLookupRecord{.kind = key.second};
        name.copy(record->name, sizeof record->name - 1);
        int error = lookup == Lookup::Address ? QueryAddress(name, *record) : QueryMail(name, *record);
        if (error != 0 && error != kErrorDnsNoSuchName && lookup == Lookup::MailOrAddress)
            error = QueryAddress(name, *record);
        if (error != 0)
            return error;
        Store(key, *record);
    }
    result = record->result;
    return 0;
}

std::optional<TDnsLookupRecord> CDnsLookupState::ReadFresh(const TDnsCacheKey& key) const {
    const std::scoped_lock lock(m_mutex);
    const auto slot = m_slots.find(key);
    if (slot == m_slots.end())
        return std::nullopt;
    const TDnsLookupRecord record = m_file->Read(slot->second);
    return SystemClock().OleDate() <= record.expiry[0] ? std::optional(record) : std::nullopt;
}

void CDnsLookupState::Store(const TDnsCacheKey& key, const TDnsLookupRecord& record) {
    const std::scoped_lock lock(m_mutex);
    if (const auto slot = m_slots.find(key); slot != m_slots.end())
        m_file->Write(slot->second, record);
    else if (m_file)
        m_slots.emplace(key, m_file->Append(record));
}

// A server that is not running does not answer either, so a refused packet moves on as a time-out does.
TDnsAnswer CDnsLookupState::Query(const std::string& name, DnsType type) const {
    std::unique_lock lock(m_mutex);
    const auto servers = m_servers;
    lock.unlock();

    TDnsAnswer answer;
    for (const auto& server : servers) {
        answer = CDnsQuery(server).Query(name, type, CDeadline(kQueryTimeout));
        if (answer.error != kErrorTimeout && answer.error != kErrorConnectionRefused)
            break;
    }
    std::erase_if(answer.records, [&](const TDnsRecord& record) {
        const bool wanted = record.type == type || record.type == DnsType::Alias;
        return !wanted || (record.type != DnsType::Mail && !EqualsNoCase(record.owner, Trim(name, ".")));
    });
    return answer;
}

int CDnsLookupState::QueryAddress(const std::string& name, TDnsLookupRecord& record, int depth) const {
    const TDnsAnswer answer = Query(name, DnsType::Address);
    if (answer.records.empty())
        return answer.error != 0 ? answer.error : kErrorDnsNoRecords;
    const TDnsRecord& first = answer.records.front();
    if (first.type == DnsType::Alias)
        return depth < kMaxAliasDepth ? QueryAddress(first.target, record, depth + 1) : kErrorDnsNoSuchName;
    AddAddress(record, first);
    return 0;
}

int CDnsLookupState::QueryMail(const std::string& name, TDnsLookupRecord& record, int depth) const {
    const TDnsAnswer answer = Query(name, DnsType::Mail);
    if (answer.error != 0)
        return answer.error;
    int error = 0;
    for (const TDnsRecord& found : std::span(answer.records).first(std::min(answer.records.size(), kMaxMailRecords))) {
        if (found.type == DnsType::Alias)
            error = depth < kMaxAliasDepth ? QueryMail(found.target, record, depth + 1) : kErrorDnsNoSuchName;
        else if (TAddress::Parse(found.target))
            AddAddress(record, found);
        else
            QueryAddress(found.target, record);
    }
    return record.result.count == 0 ? kErrorDnsServerFailure : error;
}
