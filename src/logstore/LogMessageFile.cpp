#include "logstore/LogMessageFile.h"

#include "base/Text.h"
#include "logstore/LogFormat.h"
#include "platform/Errors.h"

#include <cstring>
#include <limits>

namespace {

struct TMessageFileHeader {
    int32_t version;
    int32_t unused[7];
};

} // namespace

CLogMessageFile::CLogMessageFile(CFile file) : m_file(std::move(file)) {
    if (m_file.Size() == 0)
        m_file.WriteAt(0, BytesOf(TMessageFileHeader{kLogVersion}));
    TMessageFileHeader header{};
    const size_t size = m_file.ReadAt(0, BufferOf(header));
    if (header.version != kLogVersion || size < sizeof header)
        throw CSystemError(header.version != kLogVersion ? kErrorWrongVersion : kErrorFileCorrupt, "read",
                           m_file.Path());
}

int32_t CLogMessageFile::Append(std::string_view text) {
    const int64_t offset = m_file.Size();
    if (offset > std::numeric_limits<int32_t>::max())
        throw CSystemError(kErrorFileTooLarge, "write", m_file.Path());
    m_file.WriteAt(offset, std::string(BytesOf(static_cast<uint32_t>(text.size()))).append(text));
    return static_cast<int32_t>(offset);
}

void CLogMessageFile::Read(int32_t offset, std::string& text) const {
    uint32_t length = 0;
    // One byte more than is kept shows whether the cut falls inside a character.
    char bytes[sizeof length + kMaxTextBytes + 1];
    const size_t size = offset < int32_t{sizeof(TMessageFileHeader)} ? 0 : m_file.ReadAt(offset, bytes);
    if (size >= sizeof length)
        std::memcpy(&length, bytes, sizeof length);
    const size_t wanted = std::min<size_t>(length, kMaxTextBytes + 1);
    if (size < sizeof length + wanted)
        throw CSystemError(kErrorFileCorrupt, "read", m_file.Path());
    text = CutToBytes({bytes + sizeof length, wanted}, kMaxTextBytes);
}

void CLogMessageFile::KeepClearOf(int32_t offset) {
    if (offset < int32_t{sizeof(TMessageFileHeader)})
        return;
    try {
        std::string text;
        Read(offset, text);
    } catch (const CSystemError& error) {
        if (error.Code() != kErrorFileCorrupt)
            throw;
        const int64_t end = int64_t{offset} + int64_t{sizeof(uint32_t)} + int64_t{kMaxTextBytes} + 1;
        if (m_file.Size() < end)
            m_file.Resize(end);
    }
}
