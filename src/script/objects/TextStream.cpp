#include "script/objects/TextStream.h"

#include "platform/Errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace {

enum Member : TDispId {
    kAtEndOfLine = 1,
    kAtEndOfStream,
    kColumn,
    kLine,
    kClose,
    kRead,
    kReadAll,
    kReadLine,
    kSkip,
    kSkipLine,
    kWrite,
    kWriteBlankLines,
    kWriteLine,
};

constexpr TMemberName kMembers[] = {
    {u"AtEndOfLine", kAtEndOfLine},
    {u"AtEndOfStream", kAtEndOfStream},
    {u"Column", kColumn},
    {u"Line", kLine},
    {u"Close", kClose},
    {u"Read", kRead},
    {u"ReadAll", kReadAll},
    {u"ReadLine", kReadLine},
    {u"Skip", kSkip},
    {u"SkipLine", kSkipLine},
    {u"Write", kWrite},
    {u"WriteBlankLines", kWriteBlankLines},
    {u"WriteLine", kWriteLine},
};

constexpr std::u16string_view kNewLine = u"\r\n";

[[noreturn]] void RaiseOpenError(const std::filesystem::path& path) {
    const int code = errno;
    if (code == ENOENT)
        RaiseScriptError(std::filesystem::exists(path.parent_path().empty() ? "." : path.parent_path())
                             ? vb::kFileNotFound
                             : vb::kPathNotFound);
    if (code == EACCES || code == EPERM || code == EISDIR)
        RaiseScriptError(vb::kPermissionDenied);
    RaiseSystemError(ErrorFromErrno(code), ErrorText(ErrorFromErrno(code)));
}

std::string ReadAll(int descriptor) {
    std::string bytes;
    char buffer[65536];
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            RaiseSystemError(ErrorFromErrno(errno), ErrorText(ErrorFromErrno(errno)));
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

std::u16string FromUtf16(std::string_view bytes) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] =
            static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    if (text.starts_with(u'\xFEFF'))
        text.erase(0, 1);
    return text;
}

std::string ToUtf16Bytes(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

void WriteWhole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            RaiseSystemError(ErrorFromErrno(errno), ErrorText(ErrorFromErrno(errno)));
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

bool IsLineEnd(char16_t c) {
    return c == u'\n' || c == u'\r';
}

} // namespace

CTextStream::CTextStream(const std::filesystem::path& path, IoMode mode, bool create, TextFormat format)
    : CScriptObject(u"TextStream", kMembers),
      m_reading(mode == IoMode::Reading),
      m_unicode(format == TextFormat::Unicode) {
    SetRuntimeErrorSource();
    int flags = O_CLOEXEC;
    switch (mode) {
    case IoMode::Reading:
        flags |= O_RDONLY;
        break;
    case IoMode::Writing:
        flags |= O_WRONLY | O_TRUNC;
        break;
    case IoMode::Appending:
        flags |= O_WRONLY | O_APPEND;
        break;
    default:
        RaiseScriptError(vb::kInvalidCall);
    }
    if (create && !m_reading)
        flags |= O_CREAT;
    const bool existed = std::filesystem::exists(path);
    m_file = CDescriptor(open(path.c_str(), flags, 0666));
    if (!m_file)
        RaiseOpenError(path);
    if (m_reading) {
        const std::string bytes = ReadAll(m_file.Get());
        m_text = m_unicode ? FromUtf16(bytes) : Utf16(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
    } else if (m_unicode && (!existed || mode == IoMode::Writing)) {
        WriteWhole(m_file.Get(), "\xFF\xFE");
    }
}

CTextStream::CTextStream(std::function<std::string()> load)
    : CScriptObject(u"TextStream", kMembers), m_load(std::move(load)), m_reading(true) {
    SetRuntimeErrorSource();
}

CTextStream::CTextStream(CDescriptor output)
    : CScriptObject(u"TextStream", kMembers), m_file(std::move(output)), m_reading(false) {
    SetRuntimeErrorSource();
}

CTextStream::~CTextStream() = default;

bool CTextStream::AtEnd() {
    if (m_load)
        m_text = Utf16(std::exchange(m_load, nullptr)());
    return m_position >= m_text.size();
}

void CTextStream::NeedReading() {
    if (m_closed || !m_reading)
        RaiseScriptError(vb::kBadFileMode);
    if (AtEnd())
        RaiseScriptError(vb::kPastEnd);
}

void CTextStream::NeedWriting() const {
    if (m_closed || m_reading)
        RaiseScriptError(vb::kBadFileMode);
}

void CTextStream::Write(std::u16string_view text) {
    NeedWriting();
    WriteWhole(m_file.Get(), m_unicode ? ToUtf16Bytes(text) : Utf8(text));
    for (const char16_t c : text) {
        if (c == u'\n') {
            ++m_line;
            m_column = 1;
        } else if (c != u'\r') {
            ++m_column;
        }
    }
}

std::u16string CTextStream::Take(size_t count) {
    count = std::min(count, m_text.size() - m_position);
    std::u16string taken = m_text.substr(m_position, count);
    for (const char16_t c : taken) {
        if (c == u'\n') {
            ++m_line;
            m_column = 1;
        } else if (c != u'\r') {
            ++m_column;
        }
    }
    m_position += count;
    return taken;
}

std::u16string CTextStream::ReadLine() {
    NeedReading();
    size_t end = m_position;
    while (end < m_text.size() && !IsLineEnd(m_text[end]))
        ++end;
    std::u16string line = m_text.substr(m_position, end - m_position);
    m_position = end;
    if (m_position < m_text.size() && m_text[m_position] == u'\r')
        ++m_position;
    if (m_position < m_text.size() && m_text[m_position] == u'\n')
        ++m_position;
    ++m_line;
    m_column = 1;
    return line;
}

void CTextStream::Close() {
    m_file = CDescriptor();
    m_closed = true;
}

CVariant CTextStream::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    NoPut(kind);
    switch (id) {
    case kAtEndOfLine:
        return AtEnd() || IsLineEnd(m_text[m_position]);
    case kAtEndOfStream:
        if (!m_reading)
            RaiseScriptError(vb::kBadFileMode);
        return AtEnd();
    case kColumn:
        return static_cast<int32_t>(m_column);
    case kLine:
        return static_cast<int32_t>(m_line);
    case kClose:
        Close();
        return {};
    case kRead: {
        NeedArgs(args, 1);
        const int32_t count = args[0].ToLong();
        if (count < 0)
            RaiseScriptError(vb::kInvalidCall);
        NeedReading();
        return Take(static_cast<size_t>(count));
    }
    case kReadAll:
        NeedReading();
        return Take(m_text.size());
    case kReadLine:
        return ReadLine();
    case kSkip:
        NeedArgs(args, 1);
        NeedReading();
        Take(static_cast<size_t>(std::max(args[0].ToLong(), 0)));
        return {};
    case kSkipLine:
        ReadLine();
        return {};
    case kWrite:
        NeedArgs(args, 1);
        Write(args[0].ToString());
        return {};
    case kWriteLine:
        Write((IsGiven(args, 0) ? args[0].ToString() : std::u16string()) + std::u16string(kNewLine));
        return {};
    case kWriteBlankLines: {
        NeedArgs(args, 1);
        std::u16string lines;
        for (int32_t i = 0; i < args[0].ToLong(); ++i)
            lines += kNewLine;
        Write(lines);
        return {};
    }
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}
