#pragma once

#include "logstore/LogFormat.h"
#include "platform/Files.h"

#include <deque>
#include <set>
#include <vector>

/// The data file of a day: index pages, and a chain of record blocks for each service. Its writes come in
/// an order that leaves a readable file wherever the process is killed. The caller holds the file's lock;
/// failures throw a CSystemError.
class CLogDataFile {
public:
    /// Where the next record of a service goes.
    struct TTail {
        int32_t block = kNoOffset;
        size_t count = 0;
    };

    /// Makes an empty file a new day.
    explicit CLogDataFile(CFile& file);

    /// Sees the services that another instance has added meanwhile.
    void ReadIndex();

    bool HasEntry(int32_t serviceId) { return FindEntry(serviceId).page != nullptr; }

    /// kNoOffset when the service has no records.
    int32_t FirstBlock(int32_t serviceId);
    TTail FindTail(int32_t serviceId);

    /// Returns the offset of the next block.
    int32_t ReadBlock(int32_t offset, std::vector<TLogRecord>& records) const;

    /// Writes as many of the records as fit into one block and returns their number.
    size_t Append(int32_t serviceId, TTail& tail, std::span<const TLogRecord> records);

    /// Reads the chain of every service, and throws when one is damaged or holds another service's records.
    /// Returns the offsets of the texts that the records point at, ascending.
    std::vector<int32_t> CheckChains();

    [[noreturn]] void ThrowCorrupt() const;

private:
    struct TEntryPlace {
        TLogIndexPage* page = nullptr;
        size_t index = 0;
    };

    void Initialise();
    void Read(int64_t offset, std::span<char> buffer) const;
    TLogBlockHeader ReadBlockHeader(int32_t offset) const;
    /// Throws when a chain comes back to a block, or leaves the blocks of the file.
    void CheckLink(int32_t block, std::set<int32_t>& visited) const;
    /// Throws unless the block's first record is one of the service's.
    void CheckOwner(int32_t block, const TLogBlockHeader& header, int32_t serviceId) const;
    void WriteHeader(const TLogFileHeader& header);

    int32_t Allocate(int32_t size);
    int32_t AllocateBlock();
    void LinkBlock(int32_t serviceId, int32_t previous, int32_t block);

    TEntryPlace FindEntry(int32_t serviceId);
    TLogIndexPage& PageWithRoom();
    void InsertEntry(const TLogIndexEntry& entry);
    void WriteEntries(TLogIndexPage& page, size_t begin, std::span<const TLogIndexEntry> entries);

    CFile& m_file;
    TLogFileHeader m_header{};
    std::deque<TLogIndexPage> m_pages;
};
