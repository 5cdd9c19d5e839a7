#pragma once

#include <optional>

/// Whether Caps, Num and Scroll Lock are on.
struct TKeyLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;

    bool operator==(const TKeyLocks&) const = default;
};

/// The lock keys as the X server tells them; none on a display that does not, or without one.
std::optional<TKeyLocks> ReadKeyLocks();
