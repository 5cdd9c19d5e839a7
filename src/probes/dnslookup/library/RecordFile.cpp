#include "probes/dnslookup/library/RecordFile.h"

#include "base/Bytes.h"
#include "platform/Errors.h"

namespace {

constexpr int32_t kNoLink = -1;

struct THeader {
    int16_t version = 1;
    int16_t unused = 0;
    int32_t recordSize = sizeof(TDnsLookupRecord);
    int32_t firstFreeSlot = kNoLink;
};

static_assert(sizeof(THeader) == 12 && sizeof(TDnsLookupRecord) == 312);

CFile CreateAnew(const std::filesystem::path& path) {
    unlink(path.c_str());
    return {path, O_RDWR | O_CREAT | O_EXCL, kPrivateFile};
}

} // namespace

CRecordFile::CRecordFile(const std::filesystem::path& path) : m_file(CreateAnew(path)) {
    m_file.WriteAt(0, BytesOf(THeader()));
}

int64_t CRecordFile::Append(const TDnsLookupRecord& record) {
    const int64_t slot = m_file.Size();
    Write(slot, record);
    return slot;
}

void CRecordFile::Write(int64_t slot, const TDnsLookupRecord& record) {
    m_file.WriteAt(slot, std::string(BytesOf(kNoLink)).append(BytesOf(record)));
}

TDnsLookupRecord CRecordFile::Read(int64_t slot) const {
    TDnsLookupRecord record{};
    if (m_file.ReadAt(slot + int64_t{sizeof kNoLink}, BufferOf(record)) != sizeof record || record.result.count < 1 ||
        record.result.count > kMaxLookupAddresses)
        throw CSystemError(kErrorFileCorrupt, "read", m_file.Path());
    return record;
}
