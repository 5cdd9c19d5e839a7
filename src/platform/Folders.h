#pragma once

#include <filesystem>

/// Where the programs, plug-ins and delivered files lie. It may be read-only.
const std::filesystem::path& ProgramFolder();

std::filesystem::path DocumentsFolder();

/// Holds the profile and the key file.
std::filesystem::path ProfileFolder();

/// This user's private folder for locks and status files; made when it is missing.
std::filesystem::path RuntimeFolder();

/// A new private folder that goes, with all that is in it, when this object does.
class CTemporaryFolder {
public:
    CTemporaryFolder();
    ~CTemporaryFolder();
    CTemporaryFolder(const CTemporaryFolder&) = delete;
    CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
