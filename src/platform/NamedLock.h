#pragma once

#include "platform/Files.h"

#include <optional>
#include <string_view>

/// Held by a running station; the updater asks for it.
constexpr std::string_view kStationLockName = "Velmar_40";

/// Marks that one of this user's programs runs. It is freed when its holder ends, also by a crash.
class CNamedLock {
public:
    /// Nothing when it is held already. Throws a CSystemError when the runtime folder is unusable.
    static std::optional<CNamedLock> TryAcquire(std::string_view name);

    /// Only looks, so it never makes a TryAcquire fail.
    static bool IsHeld(std::string_view name);

private:
    explicit CNamedLock(CFile file) : m_file(std::move(file)) {}

    CFile m_file;
};
