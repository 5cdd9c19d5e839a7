#pragma once

#include "platform/Files.h"

#include <optional>
#include <string>
#include <string_view>

/// Carries status texts from the host to the station, in a file of this user's runtime folder. Whatever the
/// file holds is safe to read. Failures are CSystemErrors.
class CStatusRing {
public:
    static std::filesystem::path Path();

    /// Drops what earlier hosts have left.
    static void Discard();

    CStatusRing();

    void Write(std::string_view text);

    /// The oldest text. It never waits: while the host is writing there is none.
    std::optional<std::string> Take();

private:
    int ReadIndex(int64_t offset) const;
    void WriteIndex(int64_t offset, int32_t index);

    CFile m_file;
};
