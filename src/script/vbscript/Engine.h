#pragma once

#include "script/vbscript/Dispatch.h"
#include "script/vbscript/Variant.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CStopSignal;

/// The description of a script error, as a host shows or writes it.
struct TScriptError {
    /// The result code: hr::Script(number) for the language's own errors, else what an object returned.
    HResult code = hr::kOk;
    /// The 16-bit error number that Err.Number shows for the language's own errors (13, 1002 ...).
    int number = 0;
    std::u16string description;
    /// "Microsoft VBScript compilation error", "Microsoft VBScript runtime error", or the source that an object or
    /// Err.Raise gave.
    std::u16string source;
    /// Counted from 0 at the first line of the text, plus the first line that Parse was given.
    int line = 0;
    /// Counted from 0 at the start of the line.
    int column = 0;
    /// The text of the line where the error lies.
    std::u16string lineText;

    explicit operator bool() const { return code != hr::kOk; }
};

/// Makes the object of a ProgID. Null means that it could not be made (error 429).
using TObjectFactory = std::function<std::shared_ptr<CDispatch>()>;

/// Limits that keep a hostile or broken script from taking the process with it.
struct TScriptLimits {
    /// Calls of script procedures and Eval within each other; one more gives error 28.
    int maxCallDepth = 1000;
    /// Nesting of blocks and expressions in the text; deeper text is a syntax error.
    int maxNesting = 200;
};

/// One VBScript interpreter. It keeps no state outside itself, so any number of engines may run at
/// once on different threads; each engine is used by one thread at a time, except for Interrupt.
///
/// A host adds its named items and ProgIDs, parses one or more texts (each is checked whole before any
/// of it runs), runs them, and may then call the script's procedures or evaluate expressions.
class CScriptEngine {
public:
    CScriptEngine();
    explicit CScriptEngine(TScriptLimits limits);
    ~CScriptEngine();
    CScriptEngine(const CScriptEngine&) = delete;
    CScriptEngine& operator=(const CScriptEngine&) = delete;

    /// Makes `object` reachable by `name`. With `globalMembers`, its members are reachable by their bare
    /// names too (`Status = 1` sets Results.Status), where no variable or procedure of the script has the name.
    void AddNamedItem(std::u16string_view name, std::shared_ptr<CDispatch> object, bool globalMembers);

    /// Lets CreateObject make objects of `progId` (without regard to case). Any other ProgID gives error 429.
    void RegisterProgId(std::u16string_view progId, TObjectFactory factory);

    /// Checks `text` and adds it to the script: its procedures and classes are known at once, its
    /// global statements wait for Run. A syntax error is reported (Error() and the error handler) and
    /// nothing of the text is kept. Lines are counted from `firstLine`.
    bool Parse(std::u16string_view text, int firstLine = 0);
    bool Parse(std::string_view utf8, int firstLine = 0);

    /// Runs the global statements parsed since the last Run, in order. False after an error that the
    /// script did not handle; the statements after it do not run.
    bool Run();

    /// Parse and Run.
    bool Execute(std::u16string_view text, int firstLine = 0);
    bool Execute(std::string_view utf8, int firstLine = 0);

    /// Evaluates one expression at global level.
    bool Evaluate(std::u16string_view expression, CVariant& result);

    /// Calls the script's Sub or Function `name` with `args` (ByRef parameters write back into them).
    bool Call(std::u16string_view name, std::span<CVariant> args, CVariant& result);
    bool HasProcedure(std::u16string_view name) const;

    /// The value of a global variable of the script; Empty when there is none.
    CVariant GlobalValue(std::u16string_view name) const;

    /// Callable from any thread: the running script stops at its next statement with an error that
    /// On Error cannot catch. The engine also stops when the stop signal of the thread that runs it
    /// (CurrentStop() when Run, Call or Evaluate began) is raised.
    void Interrupt();
    /// Whether a script of this engine is running now, on any thread.
    bool IsRunning() const;

    /// The last error; empty after a call that succeeded.
    const TScriptError& Error() const;
    /// Called for every error that ends a Parse, Run, Call or Evaluate, before it returns.
    void SetErrorHandler(std::function<void(const TScriptError&)> handler);

private:
    struct TImpl;
    std::unique_ptr<TImpl> m_impl;
};

/// Error numbers of Interrupt.
constexpr HResult kScriptInterrupted = static_cast<HResult>(0x80004004);

/// The language's text for its error `number`, or "Unknown runtime error".
std::u16string ScriptErrorText(int number);
/// The number that Err gives for a raised `code` beyond the language's 16 bits: an error of the language
/// counts by its low 16 bits, a result code of the platform that stands for one of its errors by that
/// error's number, and any other keeps its code.
int ScriptErrorNumber(int32_t code);
/// The sources of the errors that the language itself raises when a text runs and when it is compiled, as
/// Err.Source gives them.
constexpr std::u16string_view kRuntimeErrorSource = u"Microsoft VBScript runtime error";
constexpr std::u16string_view kCompileErrorSource = u"Microsoft VBScript compilation error";
