#pragma once

#include "script/objects/ScriptObject.h"
#include "script/objects/ScriptObjects.h"

#include <atomic>
#include <filesystem>
#include <optional>

class CScriptEngine;

/// The named item WScript of a script run from the command line: its words, Echo to standard output, Sleep
/// and Quit.
class CScriptHost final : public CScriptObject {
public:
    /// `objects` are those that WScript.CreateObject makes. Quit ends the script through `engine`.
    CScriptHost(const std::filesystem::path& script, const std::vector<std::string>& words, CScriptEngine& engine,
                TProgIdTable objects);

    /// The exit code that the script gave to Quit.
    std::optional<int> QuitCode() const { return m_quitCode; }

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    std::filesystem::path m_script;
    std::shared_ptr<CDispatch> m_arguments;
    std::shared_ptr<CDispatch> m_output;
    std::shared_ptr<CDispatch> m_errorOutput;
    std::shared_ptr<CDispatch> m_input;
    CScriptEngine& m_engine;
    TProgIdTable m_objects;
    std::optional<int> m_quitCode;
};
