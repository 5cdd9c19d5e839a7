#pragma once

#include "script/objects/ScriptObject.h"

#include <atomic>
#include <filesystem>
#include <optional>

class CScriptEngine;

/// The named item WScript of a script run from the command line: its words, Echo to standard output, Sleep
/// and Quit.
class CScriptHost final : public CScriptObject {
public:
    CScriptHost(const std::filesystem::path& script, std::vector<std::string> words, CScriptEngine& engine);

    /// The exit code that the script gave to Quit.
    std::optional<int> QuitCode() const { return m_quitCode; }

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    std::filesystem::path m_script;
    std::shared_ptr<CDispatch> m_arguments;
    std::shared_ptr<CDispatch> m_output;
    std::shared_ptr<CDispatch> m_errorOutput;
    CScriptEngine& m_engine;
    std::optional<int> m_quitCode;
};
