#pragma once

#include "platform/Files.h"

#include <string>
#include <vector>

/// The message file of a day: reply texts, each behind its length, which records refer to by their offsets. A text
/// never changes once it is there, so reading needs no lock. Failures throw a CSystemError.
class CLogMessageFile {
public:
    /// Longer texts are cut when they are read.
    static constexpr size_t kMaxTextBytes = 2047;

    /// Longer texts are cut when they are stored. A length word above it can only be damage.
    static constexpr size_t kMostStoredBytes = 1 << 20;

    /// Gives an empty file its header.
    explicit CLogMessageFile(CFile file);

    /// A text that cannot be written whole leaves nothing behind. Throws, writing nothing, once the file is not
    /// the one that was checked and written.
    int32_t Append(std::string_view text);

    /// Throws unless a text starts at `offset` whose length word is in step with the texts around it.
    void Read(int32_t offset, std::string& text) const;

    /// Throws unless the texts follow each other up to the end of the file, and one of them starts at each of
    /// the offsets.
    void CheckWhole(std::span<const int32_t> offsets);

    /// Throws when the file was removed, replaced, cut or added to since it was checked and last written.
    void CheckUnchanged() const;

private:
    /// Follows the length words from the header on, until a text is found that starts after `offset`.
    void WalkPast(int64_t offset) const;
    bool StartsText(int32_t offset) const;

    CFile m_file;
    /// The offsets of the texts walked so far, ascending; the walk goes on from `m_walked`.
    mutable std::vector<int32_t> m_starts;
    mutable int64_t m_walked;
    mutable bool m_outOfStep = false;
    /// Where the texts end once the file is checked, for a writer.
    int64_t m_end = -1;
};
