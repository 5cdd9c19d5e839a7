#include "script/vbscript/Dispatch.h"

#include "script/vbscript/Operators.h"

std::shared_ptr<CEnumerator> CDispatch::NewEnum() {
    CVariant result;
    TExcepInfo excep;
    if (hr::Failed(Invoke(kDispIdNewEnum, kInvokeGet | kInvokeMethod, {}, result, excep)))
        return nullptr;
    return std::dynamic_pointer_cast<CEnumerator>(result.ObjectValue());
}

bool CValueEnumerator::Next(CVariant& value) {
    if (m_next >= m_values.size())
        return false;
    value = m_values[m_next++];
    return true;
}

bool NamesEqual(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

HResult FindMember(std::span<const TMemberName> members, std::u16string_view name, TDispId& id) {
    for (const TMemberName& member : members)
        if (NamesEqual(member.name, name)) {
            id = member.id;
            return hr::kOk;
        }
    id = kDispIdUnknown;
    return hr::kUnknownName;
}
