#pragma once

#include "base/Bytes.h"

#include <bit>
#include <cstdint>

// The day files as they lie on disk; docs/day-files.md describes them.

static_assert(std::endian::native == std::endian::little);

constexpr int32_t kLogVersion = 1;
constexpr int32_t kNoOffset = -1;
constexpr int32_t kNoMessage = 0;
constexpr int32_t kBlockBodySize = 20480;
constexpr size_t kRecordsPerBlock = 511;
constexpr size_t kEntriesPerPage = 1024;

struct TLogFileHeader {
    int32_t version;
    int32_t freeBlock;
    int32_t firstPage;
    int32_t blockBodySize;
    int32_t endOffset;
};

struct TLogIndexEntry {
    int32_t serviceId;
    int32_t firstBlock;
    int32_t lastBlock;
};

struct TLogIndexPage {
    int32_t offset;
    uint32_t count;
    int32_t next;
    TLogIndexEntry entries[kEntriesPerPage];
};

/// The two words before a block's body, and the body's first word.
struct TLogBlockHeader {
    int32_t next;
    int32_t timeStamp;
    uint32_t usedBytes;
};

struct TLogRecord {
    double pollTime;
    int32_t serviceId;
    int32_t status;
    int32_t rtt;
    char retCode[12];
    int32_t messageOffset;
    int32_t reserved;
};

static_assert(sizeof(TLogFileHeader) == 20 && sizeof(TLogIndexPage) == 12300 && sizeof(TLogRecord) == 40);
