#pragma once

#include "script/objects/ScriptObject.h"

#include <filesystem>
#include <map>
#include <optional>

/// The words of a command line as programs of that convention read it: blanks separate them, double quotes
/// hold blanks, and a backslash before a double quote makes it a character of the word.
std::vector<std::string> SplitCommandLine(std::string_view line);

/// WScript.Shell: starts programs, and reads and sets environment variables. What a script sets holds for the
/// programs that this object starts, not for the process: other scripts run beside it.
class CShell final : public CScriptObject {
public:
    CShell();

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    std::filesystem::path m_folder;
    std::shared_ptr<std::map<std::string, std::optional<std::string>>> m_environment;
};
