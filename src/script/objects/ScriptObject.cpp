#include "script/objects/ScriptObject.h"

#include "script/vbscript/Engine.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {} // namespace

void RaiseScriptError(int number, std::u16string description) {
    if (description.empty())
        description = ScriptErrorText(number);
    throw TObjectError{hr::Script(number), std::move(description)};
}

void RaiseSystemError(int code, std::string_view text) {
    // The number of a system error stands in the low word of a code of the Win32 facility.
    throw TObjectError{static_cast<HResult>(0x80070000u | (static_cast<uint32_t>(code) & 0xFFFF)), Utf16(text)};
}

HResult CScriptObject::GetIdOfName(std::u16string_view name, TDispId& id) {
    return FindMember(m_members, name, id);
}

HResult CScriptObject::Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result,
                              TExcepInfo& excep) {
    const auto fail = [&](HResult code, std::u16string description) {
        excep.source = m_source;
        excep.description = std::move(description);
        return code;
    };
    try {
        if (args.empty() || IsPut(kind) || std::ranges::find(m_collections, id) == m_collections.end()) {
            result = Call(id, kind, args);
            return hr::kOk;
        }
        const CVariant collection = Call(id, kind, {});
        if (!collection.ObjectValue())
            RaiseScriptError(vb::kWrongArgumentCount);
        return collection.ObjectValue()->Invoke(kDispIdValue, kind, args, result, excep);
    } catch (const TObjectError& error) {
        return fail(error.code, error.description);
    } catch (const CScriptError& error) {
        return fail(error.code ? error.code : hr::Script(error.number),
                    error.description.empty() ? ScriptErrorText(error.number) : error.description);
    } catch (const std::bad_alloc&) {
        return fail(hr::Script(vb::kOutOfMemory), ScriptErrorText(vb::kOutOfMemory));
    }
}

void CScriptObject::SetRuntimeErrorSource() {
    m_source = std::u16string(kRuntimeErrorSource);
}

const CVariant& Arg(std::span<CVariant> args, size_t index) {
    static const CVariant missing = CVariant::Missing();
    return index < args.size() ? args[index] : missing;
}

bool IsGiven(std::span<CVariant> args, size_t index) {
    return index < args.size() && !args[index].IsMissing();
}

void NeedArgs(std::span<CVariant> args, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!IsGiven(args, i))
            RaiseScriptError(vb::kWrongArgumentCount);
}

void NoPut(uint32_t kind) {
    if (IsPut(kind))
        RaiseScriptError(vb::kNoSuchMember);
}

const CVariant& PutValue(std::span<CVariant> args) {
    NeedArgs(args, 1);
    return args.back();
}
