#pragma once

#include "platform/Files.h"

#include <optional>
#include <string>
#include <string_view>

/// Gathers a request up to its first blank line, or up to the end of a request line without a version. A large one
/// waits in a temporary file, so that many of them cannot use up the memory; and the files of all requests together
/// stay below kMaxSpilled, so that they cannot fill the disk.
class CRequestBuffer {
public:
    static constexpr size_t kMaxInMemory = 64 << 10;
    static constexpr size_t kMaxLength = 1 << 20;
    static constexpr size_t kMaxSpilled = 64 << 20;

    /// What the temporary files of this process hold now.
    static size_t SpilledTotal();

    CRequestBuffer() = default;
    ~CRequestBuffer() { Reset(); }
    CRequestBuffer(const CRequestBuffer&) = delete;
    CRequestBuffer& operator=(const CRequestBuffer&) = delete;

    /// True when the request is over: at its blank line, after a request line of fewer than three words, or at
    /// kMaxLength. A line may end in a bare LF too, so that such a request is answered at once rather than
    /// waited for. What follows is dropped. Throws a CSystemError when the temporary file fails, or when it would
    /// pass kMaxSpilled.
    bool Append(std::string_view bytes);

    /// Hands out the text, and leaves the buffer empty.
    std::string Finalize();

private:
    /// Follows the lines of a request, one byte at a time.
    class CRequestEnd {
    public:
        /// True from the byte that ends the request on.
        bool Take(char c);

    private:
        size_t m_lines = 0;
        size_t m_lineLength = 0; ///< without CR
        int m_words = 0;         ///< of the request line
        bool m_inWord = false;
        bool m_ended = false;
    };

    void Spill();
    void Write();
    void Reset();

    std::string m_tail;
    std::optional<CFile> m_spillFile;
    size_t m_spilled = 0;
    CRequestEnd m_end;
};
