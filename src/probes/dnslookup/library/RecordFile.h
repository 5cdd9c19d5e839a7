#pragma once

#include "platform/Files.h"
#include "probes/dnslookup/library/MailHost.h"

enum class LookupKind : int32_t { Address = 1, Mail = 2 };

/// The answer for one name, as it lies in the cache file.
struct TDnsLookupRecord {
    char name[64];
    LookupKind kind;
    TDnsLookupResult result;
    double expiry[kMaxLookupAddresses]; ///< local times as OLE dates
};

/// The cache file: a header, then slots of a link word and a record. No slot is ever freed, so every link
/// is -1. Failures throw a CSystemError.
class CRecordFile {
public:
    /// Replaces whatever has that name by a new, private file.
    explicit CRecordFile(const std::filesystem::path& path);

    /// Returns the offset of the new slot.
    int64_t Append(const TDnsLookupRecord& record);
    void Write(int64_t slot, const TDnsLookupRecord& record);
    TDnsLookupRecord Read(int64_t slot) const;

private:
    CFile m_file;
};
