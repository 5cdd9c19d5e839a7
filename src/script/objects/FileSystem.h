#pragma once

#include "script/objects/ScriptObject.h"

#include <filesystem>

/// Scripting.FileSystemObject: names of paths, files and folders, and text streams. Paths use "/".
class CFileSystem final : public CScriptObject {
public:
    CFileSystem();

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;
};

/// A File or a Folder of the file system, by its path.
class CFileItem final : public CScriptObject {
public:
    enum class Kind { File, Folder };

    /// Raises error 53 or 76 when there is no such file or folder.
    CFileItem(std::filesystem::path path, Kind kind);

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    std::filesystem::path m_path;
    Kind m_kind;
};

/// The Files or the SubFolders of a folder, as they were when it was asked for.
class CFileCollection final : public CScriptObject {
public:
    CFileCollection(const std::filesystem::path& folder, CFileItem::Kind kind);

    std::shared_ptr<CEnumerator> NewEnum() override;

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    std::filesystem::path m_folder;
    CFileItem::Kind m_kind;
    std::vector<std::filesystem::path> m_paths;
};
