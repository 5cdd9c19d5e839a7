#pragma once

#include "platform/Descriptor.h"
#include "platform/Files.h"

#include <filesystem>
#include <optional>
#include <string_view>

/// Names the station's locks.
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

/// A name that one process of this machine holds at a time, whatever the environment of the programs that ask
/// (their runtime folder, their home). It is freed when its holder ends, also by a crash. Only a holder that
/// runs as this user or as root counts, so that nobody else can keep this user's programs from starting.
class CMachineLock {
public:
    /// Nothing when it is held already. Throws a CSystemError when the name cannot be taken for another reason.
    static std::optional<CMachineLock> TryAcquire(std::string_view name);

    /// Only looks, so it never makes a TryAcquire fail.
    static bool IsHeld(std::string_view name);

private:
    explicit CMachineLock(CDescriptor socket) : m_socket(std::move(socket)) {}

    CDescriptor m_socket;
};

/// A lock on a folder itself, held by one open folder of this machine at a time, whoever holds it and from whatever
/// network; it is freed when its holder ends, also by a crash.
class CFolderLock {
public:
    /// Nothing when it is held already. Throws a CSystemError when the folder cannot be locked for another reason.
    static std::optional<CFolderLock> TryAcquire(const std::filesystem::path& folder);

private:
    explicit CFolderLock(CDescriptor folder) : m_folder(std::move(folder)) {}

    CDescriptor m_folder;
};

/// Held by one program of this account on this machine, whatever its home, runtime folder or network: an `flock` on a
/// file of the temporary folder named after the uid. A file there that is not this user's counts for nothing, so
/// that nobody else can keep this user's programs from starting. It is freed when its holder ends, also by a crash.
class CAccountLock {
public:
    /// Nothing when it is held already. Throws a CSystemError when the file cannot be opened or locked.
    static std::optional<CAccountLock> TryAcquire(std::string_view name);

private:
    explicit CAccountLock(CDescriptor file) : m_file(std::move(file)) {}

    CDescriptor m_file;
};

/// Held by the station of this account; the updater asks for it.
std::string StationLockOfAccount();

/// Held by the station that works on this data folder, whoever runs it.
std::string StationLockOfFolder(const std::filesystem::path& dataFolder);
