#pragma once

// The interpreter's own structures: the tree that the parser builds, with every name resolved to its
// place when the text is parsed, and the runtime that executes it.

#include "platform/StopSignal.h"
#include "script/vbscript/Dispatch.h"
#include "script/vbscript/Engine.h"
#include "script/vbscript/Locale.h"
#include "script/vbscript/Variant.h"

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>
#include <vector>

class CRuntime;
class CInstance;
struct TFrame;
struct TProc;
struct TClass;
struct TGlobal;
struct TBuiltin;

/// Thrown when the script is interrupted; On Error does not catch it.
struct CInterrupted {};

/// Where a name was found when the text was parsed. `Late` is a name that a procedure uses without
/// declaring it: it is bound at its first use in each call, to a local that Execute declared, else to the
/// global of that name if one exists by then, else (when it is stored into) to a new local.
enum class ERef : uint8_t { Local, Global, Field, Member, Builtin, Constant, Item, ItemMember, Late };

struct TRef {
    ERef kind = ERef::Global;
    int index = 0;             // slot, field or member index
    TGlobal* global = nullptr; // Global; for Late, the global it binds to if that exists
    const TBuiltin* builtin = nullptr;
    const CVariant* constant = nullptr; // the vb constants and those of a class
    CDispatch* item = nullptr;          // Item, ItemMember; kept alive by the runtime
    TDispId dispid = 0;                 // ItemMember
};

/// One argument as a call receives it: a variable to write back into (ByRef), or a value.
struct TArg {
    CVariant value;
    CVariant* ref = nullptr;
    /// For an element of an array: the variable that holds the array, and the indexes.
    struct TElement {
        CVariant* storage;
        std::vector<int32_t> indexes;
    };
    /// Set for an element of an array, passed by value and written back after the call.
    std::unique_ptr<TElement> element;
    const CVariant& Get() const { return ref ? *ref : value; }
};

/// Arguments of one call; the first few live on the stack, and only those in use are made.
class CArgs {
public:
    explicit CArgs(size_t count) : m_count(count) {
        m_items = count > kInline ? static_cast<TArg*>(::operator new(count * sizeof(TArg)))
                                  : reinterpret_cast<TArg*>(m_inline);
        for (size_t i = 0; i < count; ++i)
            new (&m_items[i]) TArg();
    }
    ~CArgs() {
        for (size_t i = 0; i < m_count; ++i)
            m_items[i].~TArg();
        if (m_count > kInline)
            ::operator delete(m_items);
    }
    CArgs(const CArgs&) = delete;
    CArgs& operator=(const CArgs&) = delete;

    size_t size() const { return m_count; }
    TArg& operator[](size_t i) { return m_items[i]; }
    const TArg& operator[](size_t i) const { return m_items[i]; }

private:
    static constexpr size_t kInline = 6;
    size_t m_count;
    TArg* m_items;
    alignas(TArg) unsigned char m_inline[kInline * sizeof(TArg)];
};

class CExpr {
public:
    virtual ~CExpr() = default;
    virtual CVariant Eval(TFrame& frame) const = 0;
    /// The value as the condition of If, Do and While: Null counts as False.
    virtual bool Test(TFrame& frame) const;
    /// The storage of the variable that the expression names, for ByRef and in-place updates.
    virtual CVariant* Ref(TFrame&) const { return nullptr; }
    /// For an element of an array variable: fills `arg` with its value and its place, and says true.
    virtual bool ElementArg(TFrame&, TArg&) const { return false; }
    virtual void Assign(TFrame& frame, CVariant value, bool isSet) const;
    /// Runs the expression as a statement of its own: `Foo` or `obj.Method`.
    virtual void Perform(TFrame& frame) const { Eval(frame); }
    /// The value itself, without a copy, where reading it runs nothing: a literal or a plain local.
    virtual const CVariant* Peek(TFrame&) const { return nullptr; }
    /// Whether Peek may give the value: it still answers null where it cannot.
    virtual bool CanPeek() const { return false; }
    virtual bool IsLiteral() const { return false; }
    virtual bool IsMissing() const { return false; }
    /// An object that outlives the expression (a named item), reached without taking a reference.
    virtual CDispatch* LastingObject() const { return nullptr; }

    int line = 0;
    int column = 0;
    /// Height of the subtree, which bounds the recursion of evaluating it.
    int depth = 1;
};
using PExpr = std::unique_ptr<CExpr>;

enum class EFlow : uint8_t { Normal, ExitDo, ExitFor, ExitProc };

class CStmt {
public:
    virtual ~CStmt() = default;
    virtual EFlow Exec(TFrame& frame) const = 0;

    int line = 0;
    int column = 0;
};
using PStmt = std::unique_ptr<CStmt>;

struct TBlock {
    std::vector<PStmt> statements;
};

/// Runs the statements of a block; under On Error Resume Next an error skips only its own statement.
EFlow ExecBlock(const TBlock& block, TFrame& frame);

enum class EProcKind : uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct TParam {
    std::u16string name;
    bool byVal = false;
};

/// What runs when a procedure or a chunk of global code begins: fixed arrays and constants.
struct TInit {
    enum EKind { Array, Const } kind = Array;
    TRef target;
    std::vector<int32_t> bounds;
    CVariant value;
};

struct TProc {
    std::u16string name;
    EProcKind kind = EProcKind::Sub;
    std::vector<TParam> params; // in cells 1 to n; slot 0 holds a function's result
    std::vector<std::u16string> slotNames;
    int slotCount = 1;
    std::vector<TInit> prologue;
    std::vector<int> lateSlots; // slots of Late names: unbound when a call begins
    /// In text run by Execute inside a procedure: slots that hold the procedure's locals declared by such
    /// text, by name; those that do not exist yet are made when the text runs.
    std::vector<std::pair<int, std::u16string>> dynamicSlots;
    TBlock body;
    TClass* owner = nullptr;
    bool isPublic = true;
    bool isDefault = false;
    bool optionExplicit = false;
    int line = 0;
};
using PProc = std::shared_ptr<TProc>;

struct TGlobal {
    std::u16string name;
    CVariant value;
    PProc proc;
    bool declared = false;
    bool isConst = false;
};

struct TMember {
    enum EKind : uint8_t { Field, Method, Property } kind = Field;
    std::u16string name;
    bool isPublic = true;
    int field = -1;
    PProc method, get, let, set;

    /// Whether code of the caller may use the member of `owner`: a public one, or any from the class's own code.
    bool ReachedFrom(const TClass& owner, const TFrame* caller) const;
};

struct TClass {
    std::u16string name;
    std::vector<TMember> members;
    std::unordered_map<std::u16string, int> index;          // folded name -> member
    std::vector<TInit> fieldInits;                          // fixed arrays among the fields
    std::unordered_map<std::u16string, CVariant> constants; // folded name -> value, for the class's own code
    int fieldCount = 0;
    PProc initialize, terminate;
    int defaultMember = -1;

    int Find(std::u16string_view memberName) const;
};

/// An object of a script class.
class CInstance final : public CDispatch {
public:
    CInstance(std::shared_ptr<TClass> cls, std::weak_ptr<CRuntime> runtime);
    ~CInstance() override;

    HResult GetIdOfName(std::u16string_view name, TDispId& id) override;
    HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo& excep) override;
    std::u16string TypeName() const override { return m_class->name; }
    std::shared_ptr<CEnumerator> NewEnum() override;

    const std::shared_ptr<TClass>& Class() const { return m_class; }
    std::vector<CVariant> fields;
    bool terminated = false;

private:
    std::shared_ptr<TClass> m_class;
    std::weak_ptr<CRuntime> m_runtime;
};

/// Locals that text run by Execute declared in one call of a procedure.
struct TDynamicLocals {
    std::vector<std::pair<std::u16string, std::unique_ptr<CVariant>>> variables;
    CVariant* Find(std::u16string_view name) const;
    CVariant& Get(std::u16string_view name);
};

struct TFrame {
    CRuntime& rt;
    CVariant** cells;
    CInstance* me = nullptr;
    const TProc* proc = nullptr;
    bool resumeNext = false;
    /// The frame of the procedure call whose locals this code sees (itself for a call; null in global code).
    TFrame* owner = nullptr;
    /// In a procedure's own frame: the storage of its slots, and the locals that Execute declared.
    CVariant* values = nullptr;
    std::unique_ptr<TDynamicLocals> dynamic;
};

/// The storage that a Late name of `frame` stands for; null when it is bound to nothing yet and `create`
/// is false. Throws error 500 under Option Explicit when there is nothing to bind to.
CVariant* BindLate(TFrame& frame, const TRef& ref, bool create);

/// A built-in function. `Call` receives the values of its arguments.
struct TBuiltin {
    std::u16string_view name;
    int minArgs;
    int maxArgs;
    CVariant (*call)(TFrame& frame, CArgs& args);
};
const TBuiltin* FindBuiltin(std::u16string_view name);
/// The vb constants (vbCrLf, vbTextCompare ...), by folded name.
const CVariant* FindConstant(std::u16string_view name);

/// Global code of one parsed text.
struct TChunk {
    TProc code;       // cells hold With objects; in Execute, the caller's locals come first
    PExpr expression; // Eval
    int callerSlots = 0;
};

/// The text of names without regard to case, for maps.
std::u16string FoldName(std::u16string_view name);

struct TNamedItem {
    std::u16string name;
    std::shared_ptr<CDispatch> object;
    bool globalMembers = false;
};

/// The state of one engine.
class CRuntime : public std::enable_shared_from_this<CRuntime> {
public:
    explicit CRuntime(TScriptLimits scriptLimits);
    ~CRuntime();

    // Names
    TGlobal* FindGlobal(std::u16string_view name);
    TGlobal& AddGlobal(std::u16string_view name);
    std::shared_ptr<TClass> FindClass(std::u16string_view name);

    // Calls
    CVariant CallProc(const TProc& proc, CInstance* me, CArgs& args);
    CVariant CallMember(CInstance& object, int member, uint32_t kind, CArgs& args, const TFrame* caller);
    /// Calls a member of any object by name or id, with the rules of write-back.
    CVariant CallObject(CDispatch& object, TDispId id, uint32_t kind, CArgs& args);
    TDispId IdOfName(CDispatch& object, std::u16string_view name);
    std::shared_ptr<CInstance> NewInstance(const std::shared_ptr<TClass>& cls);

    /// Parses text and registers what it declares. Throws CScriptError on a syntax error.
    std::unique_ptr<TChunk> Compile(std::u16string_view text, int firstLine, const TFrame* scope);
    /// Evaluates an expression in the scope of `frame` (Eval).
    CVariant EvalText(std::u16string_view text, TFrame& frame);
    void RunChunk(const TChunk& chunk, const TFrame* scope);

    void Poll() const {
        if (interrupt.load(std::memory_order_relaxed) || (stop && stop->IsRaised()))
            throw CInterrupted{};
    }
    void EnterCall();
    void LeaveCall() { --depth; }

    /// Err
    struct TErr {
        int32_t number = 0;
        std::u16string description, source, helpFile;
        int32_t helpContext = 0;
    } err;
    void SetErr(const CScriptError& error);
    std::shared_ptr<CDispatch> errObject;
    /// Me in global code.
    std::shared_ptr<CDispatch> GlobalScope();

    TScriptLimits limits;
    std::deque<TGlobal> globals;
    std::unordered_map<std::u16string, TGlobal*> globalIndex;
    std::unordered_map<std::u16string, std::shared_ptr<TClass>> classes;
    std::vector<TNamedItem> items;
    std::unordered_map<std::u16string, TObjectFactory> progIds;
    std::vector<std::unique_ptr<TChunk>> chunks;
    size_t firstUnrun = 0;

    std::atomic<bool> interrupt = false;
    std::atomic<bool> running = false;
    const CStopSignal* stop = nullptr;
    int depth = 0;
    const char* stackLimit = nullptr;

    // Rnd keeps its sequence per engine.
    uint32_t rndSeed = 0x50000;
    float lastRnd = 0;
    bool rndMade = false;
    double timerBase = 0;

    /// What SetLocale chose; the locale of this thread while the script runs.
    const TLocale* locale = &UsEnglish();

private:
    std::shared_ptr<CDispatch> m_globalScope;
};

[[noreturn]] void ThrowError(int number);
/// Turns an object's failure into the script error that Err shows.
[[noreturn]] void ThrowObjectError(HResult code, const TExcepInfo& excep);

/// The default value of an object for an assignment without Set.
CVariant ValueForLet(CVariant value);

/// The value as a variable takes it: a fixed array is fixed only in the variable that its Dim declared, so
/// another variable takes a dynamic copy of it.
inline CVariant Assignable(CVariant value) {
    if (const CSafeArray* array = value.ArrayPtr(); array && array->IsFixed())
        return CVariant(std::make_shared<CSafeArray>(array->Unfixed()));
    return value;
}
/// Whether a variable holds the fixed array of its Dim, which nothing is assigned over (error 10).
inline bool HoldsFixedArray(const CVariant& target) {
    const CSafeArray* array = target.ArrayPtr();
    return array && array->IsFixed();
}
