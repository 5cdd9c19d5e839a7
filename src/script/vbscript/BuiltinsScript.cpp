// Functions that reach the interpreter itself: Eval, Execute, GetRef, CreateObject and Err; the tables
// of built-in names; the vb constants.

#include "script/vbscript/Builtins.h"

#include <algorithm>

using namespace builtin;

namespace {

/// Err: the last error that On Error Resume Next let pass.
class CErrObject final : public CDispatch {
public:
    explicit CErrObject(std::weak_ptr<CRuntime> runtime) : m_runtime(std::move(runtime)) {}

    enum : TDispId { kNumber = 0, kDescription = 1, kSource, kHelpFile, kHelpContext, kClear, kRaise };

    HResult GetIdOfName(std::u16string_view name, TDispId& id) override {
        static constexpr TMemberName kMembers[] = {
            {u"Number", kNumber},     {u"Description", kDescription}, {u"Source", kSource},
            {u"HelpFile", kHelpFile}, {u"HelpContext", kHelpContext}, {u"Clear", kClear},
            {u"Raise", kRaise},
        };
        return FindMember(kMembers, name, id);
    }

    HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo& excep) override {
        const auto runtime = m_runtime.lock();
        if (!runtime)
            return hr::kUnexpected;
        CRuntime::TErr& err = runtime->err;
        const bool put = kind & (kInvokePut | kInvokePutRef);
        try {
            switch (id) {
            case kNumber:
                if (put)
                    err.number = args.back().ToLong();
                else
                    result = CVariant(err.number);
                return hr::kOk;
            case kDescription:
                return Text(err.description, put, args, result);
            case kSource:
                return Text(err.source, put, args, result);
            case kHelpFile:
                return Text(err.helpFile, put, args, result);
            case kHelpContext:
                if (put)
                    err.helpContext = args.back().ToLong();
                else
                    result = CVariant(err.helpContext);
                return hr::kOk;
            case kClear:
                err = {};
                return hr::kOk;
            case kRaise:
                return Raise(err, args, excep);
            default:
                return hr::kMemberNotFound;
            }
        } catch (const CScriptError& error) {
            excep.number = error.number;
            excep.description = error.description;
            return error.code;
        }
    }

    std::u16string TypeName() const override { return u"ErrObject"; }

private:
    static HResult Text(std::u16string& field, bool put, std::span<CVariant> args, CVariant& result) {
        if (put)
            field = args.back().ToString();
        else
            result = CVariant(field);
        return hr::kOk;
    }

    // Raise number [, source [, description [, helpfile, helpcontext]]]. What is left out keeps what Err
    // holds, unless it was cleared.
    static HResult Raise(const CRuntime::TErr& err, std::span<CVariant> args, TExcepInfo& excep) {
        if (args.empty())
            return hr::kBadParamCount;
        // Up to 65535 the number is an error of the language; beyond, a result code, which counts as the
        // language's error it stands for where there is one and stays the number where there is none.
        const int32_t number = ScriptErrorNumber(args[0].ToLong());
        if (number == 0)
            return hr::Script(5);
        auto given = [&](size_t i) { return i < args.size() && !args[i].IsMissing(); };
        excep.number = number;
        excep.source = given(1)              ? args[1].ToString()
                       : !err.source.empty() ? err.source
                                             : std::u16string(kRuntimeErrorSource);
        excep.description = given(2)                   ? args[2].ToString()
                            : !err.description.empty() ? err.description
                                                       : ScriptErrorText(number);
        excep.helpFile = given(3) ? args[3].ToString() : err.helpFile;
        excep.helpContext = given(4) ? args[4].ToLong() : err.helpContext;
        if (number > 0)
            return number <= 0xFFFF ? hr::Script(number) : hr::kException;
        return number;
    }

    std::weak_ptr<CRuntime> m_runtime;
};

/// What GetRef gives: an object whose default member calls the procedure.
class CProcRef final : public CDispatch {
public:
    CProcRef(PProc proc, std::weak_ptr<CRuntime> runtime) : m_proc(std::move(proc)), m_runtime(std::move(runtime)) {}

    HResult GetIdOfName(std::u16string_view, TDispId& id) override {
        id = kDispIdUnknown;
        return hr::kUnknownName;
    }

    HResult Invoke(TDispId id, uint32_t, std::span<CVariant> args, CVariant& result, TExcepInfo& excep) override {
        if (id != kDispIdValue)
            return hr::kMemberNotFound;
        const auto runtime = m_runtime.lock();
        if (!runtime)
            return hr::kUnexpected;
        CArgs callArgs(args.size());
        for (size_t i = 0; i < args.size(); ++i)
            callArgs[i].ref = &args[i];
        try {
            result = runtime->CallProc(*m_proc, nullptr, callArgs);
        } catch (const CScriptError& error) {
            excep.number = std::max(error.number, 0);
            excep.description = error.description;
            excep.source = error.source;
            return error.code;
        }
        return hr::kOk;
    }

    std::u16string TypeName() const override { return u"Object"; }

private:
    PProc m_proc;
    std::weak_ptr<CRuntime> m_runtime;
};

// An error that compiling the text of Eval or Execute raises says so in Err.Source.
template <typename F>
auto Compiling(F&& compile) {
    try {
        return compile();
    } catch (CScriptError& error) {
        if (error.source.empty())
            error.source = kCompileErrorSource;
        throw;
    }
}

// The statements that Execute runs: a text, nothing else.
std::u16string Statements(const CArgs& args) {
    const CVariant value = Plain(args, 0);
    if (value.IsNull())
        ThrowError(94);
    if (!value.IsString())
        ThrowError(13);
    return value.StringValue();
}

CVariant Eval(TFrame& frame, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const std::u16string text = Text(args, 0);
    return Compiling([&] { return frame.rt.EvalText(text, frame); });
}

CVariant Execute(TFrame& frame, CArgs& args) {
    const std::u16string text = Statements(args);
    const auto chunk = Compiling([&] { return frame.rt.Compile(text, 0, &frame); });
    frame.rt.RunChunk(*chunk, &frame);
    return {};
}

CVariant ExecuteGlobal(TFrame& frame, CArgs& args) {
    const std::u16string text = Statements(args);
    const auto chunk = Compiling([&] { return frame.rt.Compile(text, 0, nullptr); });
    frame.rt.RunChunk(*chunk, nullptr);
    return {};
}

CVariant GetRef(TFrame& frame, CArgs& args) {
    // Only a name finds a procedure; a number or Null is no name.
    const CVariant name = Plain(args, 0);
    if (!name.IsString())
        ThrowError(13);
    TGlobal* global = frame.rt.FindGlobal(name.StringValue());
    if (!global || !global->proc)
        ThrowError(5);
    return CVariant(std::make_shared<CProcRef>(global->proc, frame.rt.weak_from_this()));
}

CVariant CreateObject(TFrame& frame, CArgs& args) {
    const std::u16string progId = Text(args, 0);
    const auto found = frame.rt.progIds.find(FoldName(progId));
    std::shared_ptr<CDispatch> object;
    if (found != frame.rt.progIds.end())
        object = found->second ? found->second() : nullptr;
    else if (NamesEqual(progId, u"VBScript.RegExp"))
        object = NewBuiltinObject(u"RegExp");
    if (!object)
        ThrowError(429);
    return CVariant(std::move(object));
}

CVariant GetObject(TFrame&, CArgs&) {
    ThrowError(429);
}

CVariant Err(TFrame& frame, CArgs&) {
    return CVariant(frame.rt.errObject);
}

CVariant ScriptEngine(TFrame&, CArgs&) {
    return CVariant(u"VBScript");
}
CVariant MajorVersion(TFrame&, CArgs&) {
    return CVariant(int32_t{5});
}
CVariant MinorVersion(TFrame&, CArgs&) {
    return CVariant(int32_t{8});
}
CVariant BuildVersion(TFrame&, CArgs&) {
    return CVariant(int32_t{16384});
}

CVariant Rgb(TFrame&, CArgs& args) {
    int32_t color = 0;
    for (size_t i = 0; i < 3; ++i) {
        const int32_t part = std::clamp(Arg(args, i).ToLong(), 0, 255);
        if (Arg(args, i).ToLong() < 0)
            ThrowError(5);
        color |= part << (8 * i);
    }
    return CVariant(color);
}

CVariant GetLocale(TFrame& frame, CArgs&) {
    return CVariant(frame.rt.locale->id);
}

// SetLocale(id or name) gives the locale before; 0, or no argument, is the one the script began with.
CVariant SetLocale(TFrame& frame, CArgs& args) {
    const CVariant before(frame.rt.locale->id);
    const CVariant chosen = Given(args, 0) ? Plain(args, 0) : CVariant(int32_t{0});
    const TLocale* locale = chosen.IsString() ? FindLocale(chosen.StringValue()) : nullptr;
    if (!locale && (!chosen.IsString() || chosen.IsNumeric())) {
        const int32_t id = chosen.ToLong();
        locale = id == 0 ? &UsEnglish() : FindLocale(id);
    }
    if (!locale)
        ThrowError(5);
    frame.rt.locale = locale;
    return before;
}

constexpr TBuiltin kBuiltins[] = {
    {u"eval", 1, 1, Eval},
    {u"execute", 1, 1, Execute},
    {u"executeglobal", 1, 1, ExecuteGlobal},
    {u"getref", 1, 1, GetRef},
    {u"createobject", 1, 2, CreateObject},
    {u"getobject", 0, 2, GetObject},
    {u"err", 0, 0, Err},
    {u"scriptengine", 0, 0, ScriptEngine},
    {u"scriptenginemajorversion", 0, 0, MajorVersion},
    {u"scriptengineminorversion", 0, 0, MinorVersion},
    {u"scriptenginebuildversion", 0, 0, BuildVersion},
    {u"rgb", 3, 3, Rgb},
    {u"getlocale", 0, 0, GetLocale},
    {u"setlocale", 0, 1, SetLocale},
};

struct TConstant {
    std::u16string_view name;
    CVariant value;
};

std::vector<TConstant> Constants() {
    const auto i = [](int value) { return CVariant(static_cast<int16_t>(value)); };
    const auto l = [](int32_t value) { return CVariant(value); };
    return {
        {u"vbcrlf", CVariant(u"\r\n")},
        {u"vbcr", CVariant(u"\r")},
        {u"vblf", CVariant(u"\n")},
        {u"vbnewline", CVariant(u"\r\n")},
        {u"vbtab", CVariant(u"\t")},
        {u"vbnullstring", CVariant(u"")},
        {u"vbnullchar", CVariant(std::u16string(1, u'\0'))},
        {u"vbformfeed", CVariant(u"\f")},
        {u"vbverticaltab", CVariant(u"\v")},
        {u"vbback", CVariant(u"\b")},
        {u"vbobjecterror", l(static_cast<int32_t>(0x80040000))},
        {u"vbtrue", i(-1)},
        {u"vbfalse", i(0)},
        {u"vbusedefault", i(-2)},
        {u"vbbinarycompare", i(0)},
        {u"vbtextcompare", i(1)},
        {u"vbdatabasecompare", i(2)},
        {u"vbsunday", i(1)},
        {u"vbmonday", i(2)},
        {u"vbtuesday", i(3)},
        {u"vbwednesday", i(4)},
        {u"vbthursday", i(5)},
        {u"vbfriday", i(6)},
        {u"vbsaturday", i(7)},
        {u"vbusesystemdayofweek", i(0)},
        {u"vbusesystem", i(0)},
        {u"vbfirstjan1", i(1)},
        {u"vbfirstfourdays", i(2)},
        {u"vbfirstfullweek", i(3)},
        {u"vbgeneraldate", i(0)},
        {u"vblongdate", i(1)},
        {u"vbshortdate", i(2)},
        {u"vblongtime", i(3)},
        {u"vbshorttime", i(4)},
        {u"vbempty", i(0)},
        {u"vbnull", i(1)},
        {u"vbinteger", i(2)},
        {u"vblong", i(3)},
        {u"vbsingle", i(4)},
        {u"vbdouble", i(5)},
        {u"vbcurrency", i(6)},
        {u"vbdate", i(7)},
        {u"vbstring", i(8)},
        {u"vbobject", i(9)},
        {u"vberror", i(10)},
        {u"vbboolean", i(11)},
        {u"vbvariant", i(12)},
        {u"vbdataobject", i(13)},
        {u"vbdecimal", i(14)},
        {u"vbbyte", i(17)},
        {u"vbarray", i(8192)},
        {u"vbokonly", i(0)},
        {u"vbokcancel", i(1)},
        {u"vbabortretryignore", i(2)},
        {u"vbyesnocancel", i(3)},
        {u"vbyesno", i(4)},
        {u"vbretrycancel", i(5)},
        {u"vbcritical", i(16)},
        {u"vbquestion", i(32)},
        {u"vbexclamation", i(48)},
        {u"vbinformation", i(64)},
        {u"vbdefaultbutton1", i(0)},
        {u"vbdefaultbutton2", i(256)},
        {u"vbdefaultbutton3", i(512)},
        {u"vbdefaultbutton4", i(768)},
        {u"vbapplicationmodal", i(0)},
        {u"vbsystemmodal", i(4096)},
        {u"vbmsgboxhelpbutton", i(16384)},
        {u"vbmsgboxsetforeground", l(65536)},
        {u"vbmsgboxright", l(524288)},
        {u"vbmsgboxrtlreading", l(1048576)},
        {u"vbok", i(1)},
        {u"vbcancel", i(2)},
        {u"vbabort", i(3)},
        {u"vbretry", i(4)},
        {u"vbignore", i(5)},
        {u"vbyes", i(6)},
        {u"vbno", i(7)},
        {u"vbblack", l(0)},
        {u"vbred", l(0xFF)},
        {u"vbgreen", l(0xFF00)},
        {u"vbyellow", l(0xFFFF)},
        {u"vbblue", l(0xFF0000)},
        {u"vbmagenta", l(0xFF00FF)},
        {u"vbcyan", l(0xFFFF00)},
        {u"vbwhite", l(0xFFFFFF)},
    };
}

} // namespace

const TBuiltin* FindBuiltin(std::u16string_view name) {
    // Built once; read by every engine.
    static const std::unordered_map<std::u16string_view, const TBuiltin*> table = [] {
        std::unordered_map<std::u16string_view, const TBuiltin*> map;
        for (const auto family : {StringBuiltins(), ConversionBuiltins(), MathBuiltins(), DateBuiltins(),
                                  ArrayBuiltins(), ScriptBuiltins()})
            for (const TBuiltin& builtin : family)
                map.emplace(builtin.name, &builtin);
        return map;
    }();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

const CVariant* FindConstant(std::u16string_view name) {
    static const std::vector<TConstant> constants = Constants();
    static const std::unordered_map<std::u16string_view, const CVariant*> table = [] {
        std::unordered_map<std::u16string_view, const CVariant*> map;
        for (const TConstant& constant : constants)
            map.emplace(constant.name, &constant.value);
        return map;
    }();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

std::span<const TBuiltin> ScriptBuiltins() {
    return kBuiltins;
}

std::span<const TBuiltin> MathBuiltins() {
    return {};
}

std::shared_ptr<CDispatch> NewErrObject(const std::shared_ptr<CRuntime>& runtime) {
    return std::make_shared<CErrObject>(runtime);
}
