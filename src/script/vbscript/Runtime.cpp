#include "platform/StopSignal.h"
#include "script/vbscript/Nodes.h"

#include <algorithm>

namespace {

// What one frame keeps on the stack; bigger frames take the heap.
constexpr size_t kInlineSlots = 8;

} // namespace

std::u16string FoldName(std::u16string_view name) {
    std::u16string key(name);
    for (char16_t& c : key)
        c = FoldCase(c);
    return key;
}

[[noreturn]] void ThrowError(int number) {
    throw CScriptError(number);
}

[[noreturn]] void ThrowObjectError(HResult code, const TExcepInfo& excep) {
    int number = 0;
    switch (code) {
    case hr::kUnknownName:
    case hr::kMemberNotFound:
        number = 438;
        break;
    case hr::kBadParamCount:
        number = 450;
        break;
    case hr::kTypeMismatch:
        number = 13;
        break;
    case hr::kParamNotOptional:
        number = 449;
        break;
    case hr::kBadIndex:
        number = 9;
        break;
    case hr::kInvalidArg:
        number = 5;
        break;
    case hr::kOutOfMemory:
        number = 7;
        break;
    case hr::kAccessDenied:
        number = 70;
        break;
    default:
        if ((static_cast<uint32_t>(code) & 0xFFFF0000u) == 0x800A0000u)
            number = code & 0xFFFF;
        break;
    }
    if (excep.number)
        number = excep.number;
    CScriptError error(number ? number : code);
    error.code = number > 0 && number <= 0xFFFF ? hr::Script(number) : code;
    if (!number)
        error.description = u"Automation error";
    if (!excep.description.empty())
        error.description = excep.description;
    error.source = excep.source;
    error.helpFile = excep.helpFile;
    error.helpContext = excep.helpContext;
    throw error;
}

CVariant ValueForLet(CVariant value) {
    if (!value.IsObject())
        return value;
    if (!value.ObjectValue())
        ThrowError(91);
    return value.ValueOf();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides take the value over, so the signature holds it.
void CExpr::Assign(TFrame&, CVariant, bool) const {
    ThrowError(501);
}

EFlow ExecBlock(const TBlock& block, TFrame& frame) {
    for (const PStmt& statement : block.statements) {
        try {
            const EFlow flow = statement->Exec(frame);
            if (flow != EFlow::Normal)
                return flow;
        } catch (CScriptError& error) {
            if (error.line < 0) {
                error.line = statement->line;
                error.column = statement->column;
            }
            if (!frame.resumeNext)
                throw;
            frame.rt.SetErr(error);
        }
    }
    return EFlow::Normal;
}

int TClass::Find(std::u16string_view memberName) const {
    const auto found = index.find(FoldName(memberName));
    return found == index.end() ? -1 : found->second;
}

CRuntime::CRuntime(TScriptLimits scriptLimits) : limits(scriptLimits) {}

CRuntime::~CRuntime() = default;

TGlobal* CRuntime::FindGlobal(std::u16string_view name) {
    const auto found = globalIndex.find(FoldName(name));
    return found == globalIndex.end() ? nullptr : found->second;
}

TGlobal& CRuntime::AddGlobal(std::u16string_view name) {
    std::u16string key = FoldName(name);
    if (const auto found = globalIndex.find(key); found != globalIndex.end())
        return *found->second;
    TGlobal& global = globals.emplace_back();
    global.name = std::u16string(name);
    globalIndex.emplace(std::move(key), &global);
    return global;
}

std::shared_ptr<TClass> CRuntime::FindClass(std::u16string_view name) {
    const auto found = classes.find(FoldName(name));
    return found == classes.end() ? nullptr : found->second;
}

void CRuntime::EnterCall() {
    char here = 0;
    if (++depth > limits.maxCallDepth || (stackLimit && &here < stackLimit)) {
        --depth;
        ThrowError(28);
    }
    Poll();
}

void CRuntime::SetErr(const CScriptError& error) {
    err.number = error.number;
    if (error.code != hr::Script(error.number) && error.code < 0 && error.number <= 0)
        err.number = error.code;
    err.description = error.description;
    err.source = error.source.empty() ? std::u16string(kRuntimeErrorSource) : error.source;
    err.helpFile = error.helpFile;
    err.helpContext = error.helpContext;
}

namespace {

void InitArrays(const std::vector<TInit>& inits, TFrame& frame) {
    for (const TInit& init : inits) {
        CVariant* target = nullptr;
        switch (init.target.kind) {
        case ERef::Local:
            target = frame.cells[init.target.index];
            break;
        case ERef::Global:
            target = &init.target.global->value;
            break;
        case ERef::Field:
            target = &frame.me->fields[init.target.index];
            break;
        default:
            continue;
        }
        if (init.kind == TInit::Const) {
            *target = init.value;
            continue;
        }
        std::vector<CSafeArray::TBound> bounds;
        for (const int32_t upper : init.bounds) {
            if (upper < -1)
                ThrowError(9);
            bounds.push_back({0, upper + 1});
        }
        auto array = std::make_shared<CSafeArray>(std::move(bounds));
        array->SetFixed(true);
        *target = CVariant(std::move(array));
    }
}

// The local slots of one call: their storage, and the pointers through which the code reaches them.
// Only the slots in use are made.
class CSlots {
public:
    explicit CSlots(size_t count) : m_count(count) {
        if (count > kInlineSlots) {
            m_values = static_cast<CVariant*>(::operator new(count * sizeof(CVariant)));
            // NOLINTNEXTLINE(bugprone-sizeof-expression): an array of pointers, one to each slot.
            m_pointers = static_cast<CVariant**>(::operator new(count * sizeof(CVariant*)));
        } else {
            m_values = reinterpret_cast<CVariant*>(m_inlineValues);
            m_pointers = m_inlinePointers;
        }
        for (size_t i = 0; i < count; ++i)
            m_pointers[i] = new (&m_values[i]) CVariant();
    }
    ~CSlots() {
        for (size_t i = 0; i < m_count; ++i)
            m_values[i].~CVariant();
        if (m_count > kInlineSlots) {
            ::operator delete(m_values);
            ::operator delete(m_pointers);
        }
    }
    CSlots(const CSlots&) = delete;
    CSlots& operator=(const CSlots&) = delete;

    CVariant& Value(size_t i) { return m_values[i]; }
    CVariant** Pointers() { return m_pointers; }

private:
    size_t m_count;
    CVariant* m_values;
    CVariant** m_pointers;
    alignas(CVariant) unsigned char m_inlineValues[kInlineSlots * sizeof(CVariant)];
    CVariant* m_inlinePointers[kInlineSlots];
};

struct TDepthGuard {
    explicit TDepthGuard(CRuntime& rt) : m_rt(rt) { rt.EnterCall(); }
    ~TDepthGuard() { m_rt.LeaveCall(); }
    CRuntime& m_rt;
};

} // namespace

CVariant CRuntime::CallProc(const TProc& proc, CInstance* me, CArgs& args) {
    if (args.size() != proc.params.size())
        ThrowError(450);
    TDepthGuard guard(*this);
    CSlots cells(static_cast<size_t>(proc.slotCount));
    for (size_t i = 0; i < args.size(); ++i) {
        TArg& arg = args[i];
        if (arg.ref && !proc.params[i].byVal)
            cells.Pointers()[i + 1] = arg.ref;
        else
            cells.Value(i + 1) = Assignable(arg.ref ? *arg.ref : std::move(arg.value));
    }
    for (const int slot : proc.lateSlots)
        cells.Pointers()[slot] = nullptr;
    TFrame frame{*this, cells.Pointers(), me, &proc};
    frame.owner = &frame;
    frame.values = &cells.Value(0);
    if (!proc.prologue.empty())
        InitArrays(proc.prologue, frame);
    ExecBlock(proc.body, frame);
    // An array element passed ByRef takes the value that the procedure left in its parameter.
    for (size_t i = 0; i < args.size(); ++i) {
        const TArg& arg = args[i];
        if (!arg.element || proc.params[i].byVal || !arg.element->storage->IsArray())
            continue;
        if (CVariant* element = arg.element->storage->MutableArray().At(arg.element->indexes))
            *element = std::move(cells.Value(i + 1));
    }
    return std::move(cells.Value(0));
}

CVariant* TDynamicLocals::Find(std::u16string_view name) const {
    for (const auto& [known, value] : variables)
        if (NamesEqual(known, name))
            return value.get();
    return nullptr;
}

CVariant& TDynamicLocals::Get(std::u16string_view name) {
    if (CVariant* value = Find(name))
        return *value;
    return *variables.emplace_back(std::u16string(name), std::make_unique<CVariant>()).second;
}

CVariant* BindLate(TFrame& frame, const TRef& ref, bool create) {
    CVariant*& cell = frame.cells[ref.index];
    if (cell)
        return cell;
    TFrame& owner = frame.owner ? *frame.owner : frame;
    CVariant* target = owner.dynamic ? owner.dynamic->Find(ref.global->name) : nullptr;
    TGlobal& global = *ref.global;
    if (!target && (global.declared || global.isConst))
        target = &global.value;
    if (!target) {
        if (frame.proc && frame.proc->optionExplicit)
            ThrowError(500);
        if (!create)
            return nullptr;
        target = &owner.values[ref.index];
    }
    // Text run by Execute shares the procedure's slots but has cells of its own.
    cell = target;
    owner.cells[ref.index] = target;
    return target;
}

TDispId CRuntime::IdOfName(CDispatch& object, std::u16string_view name) {
    TDispId id = kDispIdUnknown;
    if (hr::Failed(object.GetIdOfName(name, id)))
        ThrowError(438);
    return id;
}

namespace {

// The argument values that an object receives; the first few live on the stack. Values that are no
// variable's are taken over: the call is their last use.
class CValues {
public:
    explicit CValues(CArgs& args) : m_count(args.size()) {
        m_items = m_count > kInline ? static_cast<CVariant*>(::operator new(m_count * sizeof(CVariant)))
                                    : reinterpret_cast<CVariant*>(m_inline);
        for (size_t i = 0; i < m_count; ++i)
            new (&m_items[i]) CVariant(args[i].ref ? *args[i].ref : std::move(args[i].value));
    }
    ~CValues() {
        for (size_t i = 0; i < m_count; ++i)
            m_items[i].~CVariant();
        if (m_count > kInline)
            ::operator delete(m_items);
    }
    CValues(const CValues&) = delete;
    CValues& operator=(const CValues&) = delete;

    std::span<CVariant> Span() { return {m_items, m_count}; }
    CVariant& operator[](size_t i) { return m_items[i]; }
    bool empty() const { return m_count == 0; }

private:
    static constexpr size_t kInline = 6;
    size_t m_count;
    CVariant* m_items;
    alignas(CVariant) unsigned char m_inline[kInline * sizeof(CVariant)];
};

} // namespace

CVariant CRuntime::CallObject(CDispatch& object, TDispId id, uint32_t kind, CArgs& args) {
    CValues values(args);
    CVariant result;
    TExcepInfo excep;
    HResult code = hr::kOk;
    {
        TDepthGuard guard(*this);
        code = object.Invoke(id, kind, values.Span(), result, excep);
        if (code == hr::kBadParamCount && !values.empty() && (kind & kInvokeGet)) {
            // `m.SubMatches(0)`: the member takes no arguments, so they index what it gives.
            std::vector<CVariant> none;
            CVariant inner;
            TExcepInfo innerExcep;
            if (!hr::Failed(object.Invoke(id, kind, none, inner, innerExcep)) && inner.IsObject() &&
                inner.ObjectPtr()) {
                result = CVariant();
                code =
                    inner.ObjectPtr()->Invoke(kDispIdValue, kInvokeGet | kInvokeMethod, values.Span(), result, excep);
            }
        }
    }
    if (hr::Failed(code))
        ThrowObjectError(code, excep);
    // Whatever a method wrote into its arguments goes back to the variables passed.
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i].ref && (kind & (kInvokePut | kInvokePutRef)) == 0)
            *args[i].ref = std::move(values[i]);
    return result;
}

CInstance::CInstance(std::shared_ptr<TClass> cls, std::weak_ptr<CRuntime> runtime)
    : fields(static_cast<size_t>(cls->fieldCount)), m_class(std::move(cls)), m_runtime(std::move(runtime)) {}

CInstance::~CInstance() {
    if (!m_class->terminate || terminated) {
        ReleaseDeferred(std::move(fields));
        return;
    }
    terminated = true;
    const auto runtime = m_runtime.lock();
    if (!runtime)
        return;
    // The object is going; Terminate runs on a stand-in that holds its fields, and its errors are dropped.
    try {
        auto standIn = std::make_shared<CInstance>(m_class, m_runtime);
        standIn->terminated = true;
        standIn->fields = std::move(fields);
        CArgs args(0);
        runtime->CallProc(*m_class->terminate, standIn.get(), args);
    } catch (const CScriptError&) {
    } catch (const CInterrupted&) {
    }
}

std::shared_ptr<CInstance> CRuntime::NewInstance(const std::shared_ptr<TClass>& cls) {
    auto object = std::make_shared<CInstance>(cls, weak_from_this());
    TFrame frame{*this, nullptr, object.get(), nullptr};
    InitArrays(cls->fieldInits, frame);
    if (cls->initialize) {
        CArgs args(0);
        CallProc(*cls->initialize, object.get(), args);
    }
    return object;
}

bool TMember::ReachedFrom(const TClass& owner, const TFrame* caller) const {
    return isPublic || (caller && caller->me && caller->me->Class().get() == &owner);
}

CVariant CRuntime::CallMember(CInstance& object, int index, uint32_t kind, CArgs& args, const TFrame* caller) {
    const TClass& cls = *object.Class();
    const TMember& member = cls.members[static_cast<size_t>(index)];
    if (!member.ReachedFrom(cls, caller))
        ThrowError(438);
    const bool put = kind & (kInvokePut | kInvokePutRef);
    switch (member.kind) {
    case TMember::Field: {
        CVariant& field = object.fields[static_cast<size_t>(member.field)];
        if (put) {
            const CVariant& value = args[args.size() - 1].Get();
            if (args.size() == 1) {
                if (kind & kInvokePutRef) {
                    if (!value.IsObject())
                        ThrowError(424);
                    field = value;
                } else {
                    if (HoldsFixedArray(field))
                        ThrowError(10);
                    field = Assignable(ValueForLet(value));
                }
                return {};
            }
            // An object that the variable holds takes the indexes through its default member.
            if (field.IsObject()) {
                if (!field.ObjectValue())
                    ThrowError(91);
                CallObject(*field.ObjectValue(), kDispIdValue, kind, args);
                return {};
            }
            if (!field.IsArray())
                ThrowError(13);
            std::vector<int32_t> indexes;
            for (size_t i = 0; i + 1 < args.size(); ++i)
                indexes.push_back(args[i].Get().ToLong());
            CVariant* element = field.MutableArray().At(indexes);
            if (!element)
                ThrowError(9);
            *element = (kind & kInvokePutRef) ? value : ValueForLet(value);
            return {};
        }
        if (args.size() == 0)
            return field;
        if (field.IsArray()) {
            std::vector<int32_t> indexes;
            for (size_t i = 0; i < args.size(); ++i)
                indexes.push_back(args[i].Get().ToLong());
            const CVariant* element = field.MutableArray().At(indexes);
            if (!element)
                ThrowError(9);
            return *element;
        }
        if (field.IsObject() && field.ObjectValue())
            return CallObject(*field.ObjectValue(), kDispIdValue, kInvokeGet | kInvokeMethod, args);
        // A plain value has no member that takes arguments.
        ThrowError(438);
    }
    case TMember::Method:
        if (put)
            ThrowError(450);
        return CallProc(*member.method, &object, args);
    case TMember::Property: {
        if (put) {
            // Set needs a Property Set and a plain assignment a Property Let. Property Let receives the value as
            // given, an object itself and not its default value, and by value.
            const PProc& proc = (kind & kInvokePutRef) ? member.set : member.let;
            if (!proc)
                ThrowError(438);
            if (TArg& value = args[args.size() - 1]; proc == member.let && value.ref) {
                value.value = *value.ref;
                value.ref = nullptr;
            }
            CallProc(*proc, &object, args);
            return {};
        }
        if (!member.get)
            ThrowError(438);
        if (args.size() > member.get->params.size() && member.get->params.empty()) {
            // `obj.Items(1)` where Items takes no index: index its value.
            CArgs none(0);
            CVariant value = CallProc(*member.get, &object, none);
            if (value.IsArray()) {
                std::vector<int32_t> indexes;
                for (size_t i = 0; i < args.size(); ++i)
                    indexes.push_back(args[i].Get().ToLong());
                const CVariant* element = value.MutableArray().At(indexes);
                if (!element)
                    ThrowError(9);
                return *element;
            }
            if (value.IsObject() && value.ObjectValue())
                return CallObject(*value.ObjectValue(), kDispIdValue, kInvokeGet | kInvokeMethod, args);
            ThrowError(450);
        }
        return CallProc(*member.get, &object, args);
    }
    }
    return {};
}

HResult CInstance::GetIdOfName(std::u16string_view name, TDispId& id) {
    const int index = m_class->Find(name);
    if (index < 0 || !m_class->members[static_cast<size_t>(index)].isPublic) {
        id = kDispIdUnknown;
        return hr::kUnknownName;
    }
    id = index + 1;
    return hr::kOk;
}

HResult CInstance::Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo& excep) {
    const auto runtime = m_runtime.lock();
    if (!runtime)
        return hr::kUnexpected;
    int index = id - 1;
    if (id == kDispIdValue)
        index = m_class->defaultMember;
    if (index < 0 || index >= static_cast<int>(m_class->members.size()))
        return hr::kMemberNotFound;
    CArgs callArgs(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        callArgs[i].ref = &args[i];
    try {
        result = runtime->CallMember(*this, index, kind, callArgs, nullptr);
    } catch (const CScriptError& error) {
        excep.description = error.description;
        excep.source = error.source.empty() ? std::u16string(kRuntimeErrorSource) : error.source;
        excep.number = std::max(error.number, 0);
        return error.code ? error.code : hr::kException;
    }
    return hr::kOk;
}

std::shared_ptr<CEnumerator> CInstance::NewEnum() {
    return nullptr;
}

namespace {

/// What Me is in global code: the script's own procedures and variables as members.
class CGlobalScope final : public CDispatch {
public:
    explicit CGlobalScope(std::weak_ptr<CRuntime> runtime) : m_runtime(std::move(runtime)) {}

    HResult GetIdOfName(std::u16string_view name, TDispId& id) override {
        const auto runtime = m_runtime.lock();
        TGlobal* global = runtime ? runtime->FindGlobal(name) : nullptr;
        if (!global || (!global->declared && !global->proc)) {
            id = kDispIdUnknown;
            return hr::kUnknownName;
        }
        const auto found = std::find_if(runtime->globals.begin(), runtime->globals.end(),
                                        [&](const TGlobal& g) { return &g == global; });
        id = static_cast<TDispId>(found - runtime->globals.begin()) + 1;
        return hr::kOk;
    }

    HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo& excep) override {
        const auto runtime = m_runtime.lock();
        if (!runtime || id < 1 || static_cast<size_t>(id) > runtime->globals.size())
            return hr::kMemberNotFound;
        TGlobal& global = runtime->globals[static_cast<size_t>(id) - 1];
        try {
            if (global.proc) {
                CArgs callArgs(args.size());
                for (size_t i = 0; i < args.size(); ++i)
                    callArgs[i].ref = &args[i];
                result = runtime->CallProc(*global.proc, nullptr, callArgs);
            } else if (kind & (kInvokePut | kInvokePutRef)) {
                if (args.size() != 1 || global.isConst)
                    return hr::kBadParamCount;
                if (HoldsFixedArray(global.value))
                    ThrowError(10);
                global.value = (kind & kInvokePutRef) ? args[0] : Assignable(ValueForLet(args[0]));
            } else {
                if (!args.empty())
                    return hr::kBadParamCount;
                result = global.value;
            }
        } catch (const CScriptError& error) {
            excep.description = error.description;
            excep.source = error.source;
            excep.number = std::max(error.number, 0);
            return error.code ? error.code : hr::kException;
        }
        return hr::kOk;
    }

    std::u16string TypeName() const override { return u"Object"; }

private:
    std::weak_ptr<CRuntime> m_runtime;
};

} // namespace

std::shared_ptr<CDispatch> CRuntime::GlobalScope() {
    if (!m_globalScope)
        m_globalScope = std::make_shared<CGlobalScope>(weak_from_this());
    return m_globalScope;
}
