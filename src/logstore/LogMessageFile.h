#pragma once

#include "platform/Files.h"

#include <string>

/// The message file of a day: reply texts, which records refer to by their offsets. A text never changes
/// once it is there, so reading needs no lock. Failures throw a CSystemError.
class CLogMessageFile {
public:
    /// Longer texts are cut when they are read.
    static constexpr size_t kMaxTextBytes = 2047;

    /// Gives an empty file its header.
    explicit CLogMessageFile(CFile file);

    int32_t Append(std::string_view text);
    void Read(int32_t offset, std::string& text) const;

    /// Makes sure that new texts go past the text that the records say lies at `offset`, which a lost or cut
    /// file no longer holds: the records that point into the gap then read an empty text, never a new one.
    void KeepClearOf(int32_t offset);

private:
    CFile m_file;
};
