#pragma once

#include "script/objects/ScriptObject.h"

#include <filesystem>
#include <optional>

/// A mounted file system, as the FileSystemObject shows a drive: the file system that holds a path.
struct TMount {
    std::string device;
    std::filesystem::path path;
    std::string type;
};

/// The mounted file systems, in the order of /proc/self/mounts.
std::vector<TMount> Mounts();
/// The file system that holds an existing path; nothing when the path does not exist.
std::optional<TMount> MountOf(const std::filesystem::path& path);

/// A Drive: its sizes, kind and root folder, read when they are asked for.
class CDrive final : public CScriptObject {
public:
    explicit CDrive(TMount mount);

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    TMount m_mount;
};

/// The Drives of the FileSystemObject: the file systems on devices, and the root.
class CDriveCollection final : public CScriptObject {
public:
    CDriveCollection();

    std::shared_ptr<CEnumerator> NewEnum() override;

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    std::vector<TMount> m_mounts;
};
