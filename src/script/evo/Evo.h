#pragma once

#include "script/objects/ScriptObjects.h"
#include "script/vbscript/Dispatch.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CScriptEngine;
class CEvoObject;
class CArguments;

/// What a script reported through the named item Results, within its byte limits.
struct TScriptResults {
    static constexpr size_t kMaxCodeBytes = 10;
    static constexpr size_t kMaxMessageBytes = 255;

    int32_t status = 0;
    int32_t value = 0;
    std::string code;
    std::string message;
};

/// Why the last Start did not succeed. The line counts from 0; the code is the script error's result code.
struct TScriptFault {
    static constexpr size_t kMaxDescriptionBytes = 511;
    static constexpr size_t kMaxSourceBytes = 259;

    std::string description;
    std::string source; ///< the script file, or "Hlv.Evo"
    int32_t line = 0;
    int32_t code = 0;
};

/// The script module: runs one VBScript file with the named items Arguments (its words, the host and the
/// service) and Results (a status, a value, a reply code and a message, which the caller reads back). One
/// thread uses an object at a time; any number of objects run at once.
class CEvo {
public:
    static constexpr size_t kMaxServiceBytes = 100;

    CEvo();
    ~CEvo();
    CEvo(const CEvo&) = delete;
    CEvo& operator=(const CEvo&) = delete;

    /// Runs the file and returns when the script has ended: kOk, or kFalse with Fault() telling why (a script
    /// error, a file that cannot be read). The results are empty after a failure. Words of `argStr` are
    /// separated by blanks, and double quotes hold blanks; without it the words of the last run stay.
    HResult Start(const std::filesystem::path& evoFile, std::optional<std::string_view> argStr);

    /// The same with the words as they are: none is split or loses its quotes, whatever it holds.
    HResult Start(const std::filesystem::path& evoFile, std::vector<std::string> words);

    /// Lets go of the engine of the last run.
    HResult Stop();

    /// Kept from one run to the next. The host stays whole; the service name is cut to its byte limit.
    void SetHost(std::string_view host);
    void SetServiceName(std::string_view service);

    const TScriptResults& Results() const { return m_results; }
    TScriptResults& Results() { return m_results; }
    const TScriptFault& Fault() const { return m_fault; }

    /// Callable from any thread: the running script stops at its next statement.
    void Interrupt();

private:
    friend class CEvoObject;

    std::shared_ptr<CArguments> m_arguments;
    std::shared_ptr<CEvoObject> m_object;
    std::mutex m_engineMutex; ///< guards m_engine against Interrupt
    std::unique_ptr<CScriptEngine> m_engine;
    TScriptResults m_results;
    TScriptFault m_fault;
    bool m_running = false;
};

/// The script objects, with Evo.Evo and Evo.Arguments.
TProgIdTable ModuleObjectTable();
