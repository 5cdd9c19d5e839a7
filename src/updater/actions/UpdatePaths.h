#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// Turns the paths that an update names into real ones. "\" counts as "/".
class CUpdatePaths {
public:
    explicit CUpdatePaths(std::filesystem::path programFolder) : m_programFolder(std::move(programFolder)) {}

    /// Where downloads and the members of cabinets wait.
    std::filesystem::path UpdateFolder() const { return m_programFolder / "update"; }

    /// Replaces the first of %SETUP%, %COMMON%, %WINNT% and %SYSTEM% that the text holds, and no other.
    /// A relative path starts in the program folder.
    std::filesystem::path ExpandPathMacros(std::string_view text) const;

private:
    std::filesystem::path m_programFolder;
};

/// Nothing when the name leads out of the folder, or to the folder itself.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);
