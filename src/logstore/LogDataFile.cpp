#include "logstore/LogDataFile.h"

#include "platform/Errors.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <set>
#include <utility>

namespace {

constexpr int32_t kFirstPage = sizeof(TLogFileHeader);
constexpr int32_t kPageSize = sizeof(TLogIndexPage);
constexpr size_t kPageHeadSize = offsetof(TLogIndexPage, entries);
constexpr int32_t kBlockSize = offsetof(TLogBlockHeader, usedBytes) + kBlockBodySize;
constexpr int64_t kSlack = 65536;

/// A write that is killed half-way ends on a multiple of this.
constexpr int64_t kTearUnit = 4096;

int64_t EntryOffset(const TLogIndexPage& page, size_t index) {
    return page.offset + static_cast<int64_t>(kPageHeadSize + index * sizeof(TLogIndexEntry));
}

bool CanTear(const TLogIndexPage& page, size_t begin, size_t end) {
    return EntryOffset(page, begin) / kTearUnit != (EntryOffset(page, end) - 1) / kTearUnit;
}

int64_t RecordOffset(int32_t block, size_t index) {
    return block + static_cast<int64_t>(sizeof(TLogBlockHeader) + index * sizeof(TLogRecord));
}

size_t LowerBound(const TLogIndexPage& page, int32_t serviceId) {
    return std::partition_point(page.entries, page.entries + page.count,
                                [&](const TLogIndexEntry& entry) { return entry.serviceId < serviceId; }) -
           page.entries;
}

} // namespace

CLogDataFile::CLogDataFile(CFile& file) : m_file(file) {
    if (m_file.Size() == 0)
        Initialise();
    ReadIndex();
}

void CLogDataFile::Initialise() {
    const TLogFileHeader header{kLogVersion, kNoOffset, kFirstPage, kBlockBodySize, kFirstPage + kPageSize};
    const TLogIndexPage page{kFirstPage, 0, kNoOffset};
    m_file.WriteAt(0, std::string(BytesOf(header)).append(BytesOf(page).substr(0, kPageHeadSize)));
    m_file.Resize(header.endOffset + kSlack);
}

void CLogDataFile::ReadIndex() {
    TLogFileHeader header{};
    const size_t size = m_file.ReadAt(0, BufferOf(header));
    if (header.version != kLogVersion)
        throw CSystemError(kErrorWrongVersion, "read", m_file.Path());
    if (size < sizeof header || header.blockBodySize != kBlockBodySize || header.firstPage == kNoOffset)
        ThrowCorrupt();

    std::deque<TLogIndexPage> pages;
    for (int32_t offset = header.firstPage; offset != kNoOffset; offset = pages.back().next) {
        // Pages are only ever added at the end, so a link that leads back is a cycle.
        if (!pages.empty() && offset - kPageSize < pages.back().offset)
            ThrowCorrupt();
        TLogIndexPage& page = pages.emplace_back();
        Read(offset, BufferOf(page).first(kPageHeadSize));
        if (page.offset != offset || page.count > kEntriesPerPage || page.next < kNoOffset ||
            offset + int64_t{kPageSize} > header.endOffset)
            ThrowCorrupt();
        Read(EntryOffset(page, 0), BufferOf(page.entries[0], page.count));
        // An insertion that was killed leaves an id twice, or one hidden behind its neighbour's, never one out of
        // order: a search would then miss services.
        const auto descending = [](const TLogIndexEntry& left, const TLogIndexEntry& right) {
            return left.serviceId > right.serviceId;
        };
        if (std::adjacent_find(page.entries, page.entries + page.count, descending) != page.entries + page.count)
            ThrowCorrupt();
    }
    m_header = header;
    m_pages = std::move(pages);
}

int32_t CLogDataFile::FirstBlock(int32_t serviceId) {
    const auto [page, index] = FindEntry(serviceId);
    return page ? page->entries[index].firstBlock : kNoOffset;
}

// The chain is followed rather than the entry's last block trusted: that is written after the link.
CLogDataFile::TTail CLogDataFile::FindTail(int32_t serviceId) {
    TTail tail;
    std::set<int32_t> visited;
    for (int32_t block = FirstBlock(serviceId); block != kNoOffset;) {
        CheckLink(block, visited);
        const TLogBlockHeader header = ReadBlockHeader(block);
        CheckOwner(block, header, serviceId);
        tail = {block, header.usedBytes / sizeof(TLogRecord)};
        block = header.next;
    }
    return tail;
}

int32_t CLogDataFile::ReadBlock(int32_t offset, std::vector<TLogRecord>& records) const {
    const TLogBlockHeader header = ReadBlockHeader(offset);
    records.resize(header.usedBytes / sizeof(TLogRecord));
    if (!records.empty())
        Read(RecordOffset(offset, 0), BufferOf(records[0], records.size()));
    return header.next;
}

size_t CLogDataFile::Append(int32_t serviceId, TTail& tail, std::span<const TLogRecord> records) {
    const bool needsBlock = tail.block == kNoOffset || tail.count == kRecordsPerBlock;
    const TTail start = needsBlock ? TTail{AllocateBlock(), 0} : tail;
    const size_t count = std::min(records.size(), kRecordsPerBlock - start.count);
    const TLogBlockHeader header{kNoOffset, static_cast<int32_t>(std::time(nullptr)),
                                 static_cast<uint32_t>((start.count + count) * sizeof(TLogRecord))};

    m_file.WriteAt(RecordOffset(start.block, start.count), BytesOf(records[0], count));
    m_file.WriteAt(start.block, BytesOf(header));
    if (needsBlock)
        LinkBlock(serviceId, tail.block, start.block);
    tail = {start.block, start.count + count};
    return count;
}

std::vector<int32_t> CLogDataFile::CheckChains() {
    std::vector<int32_t> texts;
    std::vector<TLogRecord> records;
    for (const TLogIndexPage& page : m_pages) {
        for (uint32_t index = 0; index < page.count; ++index) {
            // An id that a killed insertion left hidden behind its neighbour's is found by no search.
            const int32_t serviceId = page.entries[index].serviceId;
            if (serviceId <= 0)
                continue;
            std::set<int32_t> visited;
            for (int32_t block = FirstBlock(serviceId); block != kNoOffset;) {
                CheckLink(block, visited);
                block = ReadBlock(block, records);
                for (const TLogRecord& record : records) {
                    if (record.serviceId != serviceId)
                        ThrowCorrupt();
                    if (record.messageOffset != kNoMessage && (texts.empty() || texts.back() != record.messageOffset))
                        texts.push_back(record.messageOffset);
                }
            }
        }
    }
    std::ranges::sort(texts);
    texts.erase(std::ranges::unique(texts).begin(), texts.end());
    return texts;
}

void CLogDataFile::ThrowCorrupt() const {
    throw CSystemError(kErrorFileCorrupt, "read", m_file.Path());
}

void CLogDataFile::Read(int64_t offset, std::span<char> buffer) const {
    if (offset < kFirstPage || m_file.ReadAt(offset, buffer) != buffer.size())
        ThrowCorrupt();
}

TLogBlockHeader CLogDataFile::ReadBlockHeader(int32_t offset) const {
    TLogBlockHeader header{};
    Read(offset, BufferOf(header));
    if (offset < kFirstPage + kPageSize || header.usedBytes % sizeof(TLogRecord) != 0 ||
        header.usedBytes > kRecordsPerBlock * sizeof(TLogRecord))
        ThrowCorrupt();
    return header;
}

void CLogDataFile::CheckLink(int32_t block, std::set<int32_t>& visited) const {
    if (!visited.insert(block).second || block > m_header.endOffset - kBlockSize)
        ThrowCorrupt();
}

// All the records of a block belong to its service, so its first one tells whose it is.
void CLogDataFile::CheckOwner(int32_t block, const TLogBlockHeader& header, int32_t serviceId) const {
    if (header.usedBytes == 0)
        return;
    int32_t owner = 0;
    Read(RecordOffset(block, 0) + int64_t{offsetof(TLogRecord, serviceId)}, BufferOf(owner));
    if (owner != serviceId)
        ThrowCorrupt();
}

void CLogDataFile::WriteHeader(const TLogFileHeader& header) {
    m_file.WriteAt(0, BytesOf(header));
    m_header = header;
}

int32_t CLogDataFile::Allocate(int32_t size) {
    const int32_t offset = m_header.endOffset;
    const int64_t end = int64_t{offset} + size;
    if (end > std::numeric_limits<int32_t>::max())
        throw CSystemError(kErrorFileTooLarge, "write", m_file.Path());
    // Only a file whose creation was killed is rightly shorter than its end offset.
    const int64_t length = m_file.Size();
    if (length < offset && offset != kFirstPage + kPageSize)
        ThrowCorrupt();
    if (end >= length)
        m_file.Resize(std::max<int64_t>(length, offset) + kSlack);

    TLogFileHeader header = m_header;
    header.endOffset = static_cast<int32_t>(end);
    WriteHeader(header);
    return offset;
}

int32_t CLogDataFile::AllocateBlock() {
    const int32_t block = m_header.freeBlock;
    if (block == kNoOffset)
        return Allocate(kBlockSize);
    if (block > m_header.endOffset - kBlockSize)
        ThrowCorrupt();
    TLogFileHeader header = m_header;
    header.freeBlock = ReadBlockHeader(block).next;
    WriteHeader(header);
    return block;
}

void CLogDataFile::LinkBlock(int32_t serviceId, int32_t previous, int32_t block) {
    const auto [page, index] = FindEntry(serviceId);
    if (!page) {
        InsertEntry({serviceId, block, block});
        return;
    }
    if (previous == kNoOffset)
        ThrowCorrupt();
    m_file.WriteAt(previous, BytesOf(block));
    const TLogIndexEntry entry{serviceId, page->entries[index].firstBlock, block};
    m_file.WriteAt(EntryOffset(*page, index), BytesOf(entry));
    page->entries[index] = entry;
}

CLogDataFile::TEntryPlace CLogDataFile::FindEntry(int32_t serviceId) {
    for (TLogIndexPage& page : m_pages) {
        const size_t index = LowerBound(page, serviceId);
        if (index < page.count && page.entries[index].serviceId == serviceId)
            return {&page, index};
    }
    return {};
}

TLogIndexPage& CLogDataFile::PageWithRoom() {
    for (TLogIndexPage& page : m_pages) {
        if (page.count < kEntriesPerPage)
            return page;
    }
    const TLogIndexPage page{Allocate(kPageSize), 0, kNoOffset};
    m_file.WriteAt(page.offset, BytesOf(page));
    m_file.WriteAt(m_pages.back().offset + int64_t{offsetof(TLogIndexPage, next)}, BytesOf(page.offset));
    m_pages.back().next = page.offset;
    return m_pages.emplace_back(page);
}

// The greater ids move up from the top down, in writes that cannot be torn. A kill then leaves an id twice,
// of which the search finds the first, and never loses one.
void CLogDataFile::InsertEntry(const TLogIndexEntry& entry) {
    TLogIndexPage& page = PageWithRoom();
    const size_t place = LowerBound(page, entry.serviceId);
    const auto fill = [&](size_t begin, size_t end) {
        std::vector<TLogIndexEntry> run;
        for (size_t index = begin; index < end; ++index)
            run.push_back(index == place ? entry : page.entries[index - 1]);
        WriteEntries(page, begin, run);
    };

    size_t end = page.count;
    fill(end, end + 1);
    m_file.WriteAt(page.offset + int64_t{offsetof(TLogIndexPage, count)}, BytesOf(page.count + 1));
    ++page.count;
    while (end > place) {
        size_t begin = end - 1;
        while (begin > place && !CanTear(page, begin - 1, end))
            --begin;
        fill(begin, std::exchange(end, begin));
    }
}

void CLogDataFile::WriteEntries(TLogIndexPage& page, size_t begin, std::span<const TLogIndexEntry> entries) {
    const int64_t offset = EntryOffset(page, begin);
    const std::string_view bytes = BytesOf(entries[0], entries.size());
    if (CanTear(page, begin, begin + entries.size())) {
        // A single entry. It hides behind its neighbour's id until its offsets are whole.
        m_file.WriteAt(offset, BytesOf(begin > 0 ? page.entries[begin - 1].serviceId : 0));
        m_file.WriteAt(offset + int64_t{sizeof(int32_t)}, bytes.substr(sizeof(int32_t)));
        m_file.WriteAt(offset, bytes.substr(0, sizeof(int32_t)));
    } else {
        m_file.WriteAt(offset, bytes);
    }
    std::ranges::copy(entries, page.entries + begin);
}
