#include "webserver/control/StatusRing.h"

#include "base/Text.h"
#include "platform/Folders.h"

#include <QScopeGuard>
#include <QtEndian>

#include <sys/file.h>

namespace {

// The file holds the entries and then two little-endian indexes. An entry is a flag byte, which is 0 while it
// is empty, and a text with a zero behind it.
constexpr int kEntryCount = 126;
constexpr int kMaxTextLength = 260;
constexpr int kEntrySize = 1 + kMaxTextLength + 1;
constexpr int kWriterIndexOffset = kEntryCount * kEntrySize;
constexpr int kReaderIndexOffset = kWriterIndexOffset + sizeof(int32_t);
constexpr int kFileSize = kReaderIndexOffset + sizeof(int32_t);

} // namespace

std::filesystem::path CStatusRing::Path() {
    return RuntimeFolder() / "QV_HTTPSTATUS_MMF";
}

void CStatusRing::Discard() {
    unlink(Path().c_str());
}

CStatusRing::CStatusRing() : m_file(Path(), O_RDWR | O_CREAT, kPrivateFile) {
    m_file.Resize(kFileSize);
}

void CStatusRing::Write(std::string_view text) {
    const CFileLock lock(m_file, CFileLock::Side::Writer);
    const int index = ReadIndex(kWriterIndexOffset);
    m_file.WriteAt(index * kEntrySize, '\1' + std::string(CutToBytes(text, kMaxTextLength)) + '\0');
    WriteIndex(kWriterIndexOffset, index + 1);
}

std::optional<std::string> CStatusRing::Take() {
    if (flock(m_file.Descriptor(), LOCK_EX | LOCK_NB) != 0)
        return std::nullopt;
    const auto unlock = qScopeGuard([this] { flock(m_file.Descriptor(), LOCK_UN); });

    const int index = ReadIndex(kReaderIndexOffset);
    char entry[kEntrySize] = {};
    m_file.ReadAt(index * kEntrySize, entry);
    if (entry[0] == 0)
        return std::nullopt;
    m_file.WriteAt(index * kEntrySize, std::string(1, '\0'));
    WriteIndex(kReaderIndexOffset, index + 1);
    return std::string(entry + 1, strnlen(entry + 1, kMaxTextLength));
}

int CStatusRing::ReadIndex(int64_t offset) const {
    char bytes[sizeof(int32_t)] = {};
    m_file.ReadAt(offset, bytes);
    const auto index = qFromLittleEndian<int32_t>(bytes);
    return index >= 0 && index < kEntryCount ? index : 0;
}

void CStatusRing::WriteIndex(int64_t offset, int32_t index) {
    char bytes[sizeof index];
    qToLittleEndian<int32_t>(index % kEntryCount, bytes);
    m_file.WriteAt(offset, {bytes, sizeof bytes});
}
