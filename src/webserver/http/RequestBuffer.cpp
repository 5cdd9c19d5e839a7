#include "webserver/http/RequestBuffer.h"

#include "platform/Errors.h"

#include <fmt/format.h>

#include <atomic>

namespace {

// method url version
constexpr int kRequestLineWords = 3;

std::atomic<size_t> g_spilled = 0;

/// Takes room for `size` more bytes in the temporary files, or throws when there is none.
void Reserve(size_t size) {
    size_t spilled = g_spilled.load();
    do {
        if (spilled + size > CRequestBuffer::kMaxSpilled)
            throw CSystemError(kErrorDiskFull, "spill");
    } while (!g_spilled.compare_exchange_weak(spilled, spilled + size));
}

std::filesystem::path SpillFolder() {
    for (const char* variable : {"TEMP", "TMP", "TMPDIR"}) {
        if (const char* folder = getenv(variable); folder && *folder)
            return folder;
    }
    return "/tmp";
}

std::filesystem::path NextSpillPath() {
    static std::atomic<unsigned> count = 0;
    return SpillFolder() / fmt::format("rb_{}_{}.tmp", getpid(), ++count);
}

} // namespace

size_t CRequestBuffer::SpilledTotal() {
    return g_spilled;
}

bool CRequestBuffer::Append(std::string_view bytes) {
    const size_t room = kMaxLength - m_spilled - m_tail.size();
    size_t taken = 0;
    bool ended = false;
    while (taken < std::min(bytes.size(), room) && !ended)
        ended = m_end.Take(bytes[taken++]);
    m_tail += bytes.substr(0, taken);
    if (ended || taken == room)
        return true;
    if (m_tail.size() >= kMaxInMemory)
        Spill();
    return false;
}

bool CRequestBuffer::CRequestEnd::Take(char c) {
    if (c == '\n') {
        m_ended = m_ended || m_lineLength == 0 || (m_lines == 0 && m_words < kRequestLineWords);
        ++m_lines;
        m_lineLength = 0;
    } else if (c != '\r') {
        ++m_lineLength;
        if (m_lines == 0) {
            m_words += c != ' ' && !m_inWord;
            m_inWord = c != ' ';
        }
    }
    return m_ended;
}

std::string CRequestBuffer::Finalize() {
    std::string text(m_spilled, '\0');
    if (m_spillFile)
        m_spillFile->ReadAt(0, text);
    text += m_tail;
    Reset();
    return text;
}

void CRequestBuffer::Spill() {
    Reserve(m_tail.size());
    try {
        Write();
    } catch (...) {
        g_spilled -= m_tail.size();
        throw;
    }
}

void CRequestBuffer::Write() {
    if (!m_spillFile)
        m_spillFile.emplace(NextSpillPath(), O_RDWR | O_CREAT | O_EXCL, kPrivateFile);
    m_spillFile->WriteAt(static_cast<int64_t>(m_spilled), m_tail);
    m_spilled += m_tail.size();
    m_tail.clear();
}

void CRequestBuffer::Reset() {
    if (m_spillFile)
        unlink(m_spillFile->Path().c_str());
    m_spillFile.reset();
    m_tail = std::string();
    g_spilled -= m_spilled;
    m_spilled = 0;
    m_end = {};
}
