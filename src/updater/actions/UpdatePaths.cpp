#include "updater/actions/UpdatePaths.h"

#include "base/Text.h"

namespace fs = std::filesystem;

fs::path CUpdatePaths::ExpandPathMacros(std::string_view text) const {
    const std::pair<std::string_view, std::string_view> macros[] = {
        {"%SETUP%", m_programFolder.native()},
        {"%COMMON%", "/usr/local/share/Halvex"},
        {"%WINNT%", "/usr/local"},
        {"%SYSTEM%", "/usr/local/lib"},
    };
    const std::string path = ReplaceAny(text, "\\", '/');
    for (const auto& [macro, folder] : macros) {
        if (path.find(macro) != std::string::npos)
            return m_programFolder / ReplaceAll(path, macro, folder);
    }
    return m_programFolder / path;
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name) {
    const fs::path path = fs::path(ReplaceAny(name, "\\", '/')).lexically_normal();
    if (path.is_absolute() || !path.has_filename() || path == "." || *path.begin() == "..")
        return std::nullopt;
    return folder / path;
}
