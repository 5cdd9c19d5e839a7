#include "logstore/LogMessageFile.h"

#include "base/Text.h"
#include "logstore/LogFormat.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

struct TMessageFileHeader {
    int32_t version;
    int32_t unused[7];
};

} // namespace

CLogMessageFile::CLogMessageFile(CFile file) : m_file(std::move(file)), m_walked(sizeof(TMessageFileHeader)) {
    if (m_file.Size() == 0)
        m_file.WriteAt(0, BytesOf(TMessageFileHeader{kLogVersion}));
    TMessageFileHeader header{};
    const size_t size = m_file.ReadAt(0, BufferOf(header));
    if (header.version != kLogVersion || size < sizeof header)
        throw CSystemError(header.version != kLogVersion ? kErrorWrongVersion : kErrorFileCorrupt, "read",
                           m_file.Path());
}

int32_t CLogMessageFile::Append(std::string_view text) {
    CheckUnchanged();
    const int64_t offset = m_end;
    if (offset > std::numeric_limits<int32_t>::max())
        throw CSystemError(kErrorFileTooLarge, "write", m_file.Path());
    const std::string_view kept = CutToBytes(text, kMostStoredBytes);
    try {
        m_file.WriteAt(offset, std::string(BytesOf(static_cast<uint32_t>(kept.size()))).append(kept));
        m_end = offset + int64_t{sizeof(uint32_t)} + static_cast<int64_t>(kept.size());
    } catch (const CSystemError&) {
        // A part of a text would put every later length word out of step.
        try {
            m_file.Resize(offset);
        } catch (const CSystemError&) {
        }
        throw;
    }
    return static_cast<int32_t>(offset);
}

void CLogMessageFile::Read(int32_t offset, std::string& text) const {
    uint32_t length = 0;
    // One byte more than is kept shows whether the cut falls inside a character.
    char bytes[sizeof length + kMaxTextBytes + 1];
    const size_t size = StartsText(offset) ? m_file.ReadAt(offset, bytes) : 0;
    if (size >= sizeof length)
        std::memcpy(&length, bytes, sizeof length);
    const size_t wanted = std::min<size_t>(length, kMaxTextBytes + 1);
    if (size < sizeof length + wanted)
        throw CSystemError(kErrorFileCorrupt, "read", m_file.Path());
    text = CutToBytes({bytes + sizeof length, wanted}, kMaxTextBytes);
}

void CLogMessageFile::CheckWhole(std::span<const int32_t> offsets) {
    WalkPast(std::numeric_limits<int64_t>::max());
    const bool pointsAtTexts =
        std::ranges::all_of(offsets, [&](int32_t offset) { return std::ranges::binary_search(m_starts, offset); });
    if (m_outOfStep || m_walked != m_file.Size() || !pointsAtTexts)
        throw CSystemError(kErrorFileCorrupt, "read", m_file.Path());
    m_end = m_walked;
}

// Only the station writes a day, so a change that is not its own is damage: new texts behind a cut would be lent
// to the old records that point there, and texts written into a removed file would be lost to every reader.
void CLogMessageFile::CheckUnchanged() const {
    if (!m_file.IsAtItsPath())
        throw CSystemError(kErrorFileNotFound, "write", m_file.Path());
    if (m_file.Size() != m_end)
        throw CSystemError(kErrorFileCorrupt, "write", m_file.Path());
}

// A length word that is damaged puts the walk out of step, and it soon meets a length that no text has: the text
// before that is then as doubtful as every one after it. The walk stops at the end of the file, which may lie
// inside a text that is still being written.
void CLogMessageFile::WalkPast(int64_t offset) const {
    while (!m_outOfStep && (m_starts.empty() || m_starts.back() <= offset)) {
        uint32_t length = 0;
        const size_t size =
            m_walked > std::numeric_limits<int32_t>::max() ? 0 : m_file.ReadAt(m_walked, BufferOf(length));
        if (size < sizeof length)
            return;
        if (length > kMostStoredBytes) {
            m_outOfStep = true;
            if (!m_starts.empty())
                m_starts.pop_back();
            return;
        }
        m_starts.push_back(static_cast<int32_t>(m_walked));
        m_walked += sizeof length + length;
    }
}

bool CLogMessageFile::StartsText(int32_t offset) const {
    WalkPast(offset);
    return std::ranges::binary_search(m_starts, offset);
}
