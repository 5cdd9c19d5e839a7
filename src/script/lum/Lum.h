#pragma once

#include "script/lum/PageTemplate.h"
#include "script/lum/Request.h"
#include "script/objects/ScriptObjects.h"
#include "script/vbscript/Dispatch.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class CScriptEngine;
class CPageObject;

/// The page engine: runs one page template as a script that writes the page through the named item
/// Response, and reads its parameters through Request. One thread uses an object at a time; any number of
/// objects run at once.
class CLum {
public:
    /// `templateKey` deciphers enciphered templates; without it, the key that the profile names at each Start.
    explicit CLum(std::optional<std::string> templateKey = std::nullopt);
    ~CLum();
    CLum(const CLum&) = delete;
    CLum& operator=(const CLum&) = delete;

    /// Runs the template and returns when its script has ended. With `htmFile`, the page replaces that file
    /// (by a rename, so a reader sees the old page or the new one), and a script error is written into the
    /// page. Without it, the template is a script of its own, and a script error fails. kOk, kInvalidArg when
    /// the page cannot be written, kFail with ErrorInfo() otherwise.
    HResult Start(const std::filesystem::path& lumFile, const std::filesystem::path& htmFile,
                  std::string_view paramStr);

    /// Lets go of the engine of the last run.
    HResult Stop();

    /// Appends to the page as it stands; CR LF ends each line.
    void Write(std::u16string_view text);

    /// Callable from any thread: the running script stops at its next statement.
    void Interrupt();

    /// The description of the last failure of Start.
    const std::string& ErrorInfo() const { return m_errorInfo; }

    /// The text of the last script error, in the form that pages show.
    const std::string& ErrorText() const { return m_errorText; }

    const std::shared_ptr<CRequest>& Request() const { return m_request; }

private:
    HResult Fail(HResult code, std::string description);
    void OnScriptError(const struct TScriptError& error);
    std::optional<std::string> Script(const std::filesystem::path& lumFile, bool page);

    std::optional<std::string> m_key;
    std::shared_ptr<CRequest> m_request;
    std::shared_ptr<CPageObject> m_response;
    std::mutex m_engineMutex; ///< guards m_engine against Interrupt
    std::unique_ptr<CScriptEngine> m_engine;
    std::optional<std::string> m_page; ///< the page of the current run, absent without an output file
    std::string m_errorText;
    std::string m_errorInfo;
    bool m_running = false;
};

/// The script objects, with Hlv.Lum and Lum.Request.
TProgIdTable PageObjectTable();
