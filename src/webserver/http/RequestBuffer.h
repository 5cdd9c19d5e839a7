#pragma once

#include "platform/Files.h"

#include <optional>
#include <string>
#include <string_view>

/// Gathers a request up to its first blank line. A large one waits in a temporary file, so that many of them
/// cannot use up the memory.
class CRequestBuffer {
public:
    static constexpr size_t kMaxInMemory = 64 << 10;
    static constexpr size_t kMaxLength = 1 << 20;

    CRequestBuffer() = default;
    ~CRequestBuffer() { Reset(); }
    CRequestBuffer(const CRequestBuffer&) = delete;
    CRequestBuffer& operator=(const CRequestBuffer&) = delete;

    /// True when the request is over: at its blank line, or at kMaxLength without one. What follows is
    /// dropped. Throws a CSystemError when the temporary file fails.
    bool Append(std::string_view bytes);

    /// Hands out the text, and leaves the buffer empty.
    std::string Finalize();

private:
    void Spill();
    void Reset();

    std::string m_tail;
    std::optional<CFile> m_spillFile;
    size_t m_spilled = 0;
    size_t m_terminatorSeen = 0;
};
