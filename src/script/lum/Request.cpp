#include "script/lum/Request.h"

namespace {

enum Member : TDispId { kItem = 0, kSetParam = 1, kParameters = 2 };
constexpr TMemberName kMembers[] = {{u"Item", kItem}, {u"SetParam", kSetParam}, {u"Parameters", kParameters}};

enum CollectionMember : TDispId { kCollectionItem = 0, kCount = 1 };
constexpr TMemberName kCollectionMembers[] = {
    {u"Item", kCollectionItem}, {u"Count", kCount}, {u"_NewEnum", kDispIdNewEnum}};

enum ParameterMember : TDispId { kName = 1, kValue = 2 };
constexpr TMemberName kParameterMembers[] = {{u"Name", kName}, {u"Value", kValue}};

class CParameter final : public CScriptObject {
public:
    explicit CParameter(CRequestParams::TEntry entry)
        : CScriptObject(u"IParameter", kParameterMembers), m_entry(std::move(entry)) {}

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> /*args*/) override {
        NoPut(kind);
        if (id == kName)
            return CVariant::FromUtf8(m_entry.name);
        if (id == kValue)
            return CVariant::FromUtf8(m_entry.value);
        throw TObjectError{hr::kMemberNotFound, {}};
    }

    CRequestParams::TEntry m_entry;
};

/// A snapshot of the parameters.
class CParameters final : public CScriptObject {
public:
    explicit CParameters(const CRequestParams& params) : CScriptObject(u"IEnumRequest", kCollectionMembers) {
        for (CRequestParams::TEntry& entry : params.Entries())
            m_items.emplace_back(std::make_shared<CParameter>(std::move(entry)));
    }

    std::shared_ptr<CEnumerator> NewEnum() override { return std::make_shared<CValueEnumerator>(m_items); }

private:
    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override {
        NoPut(kind);
        switch (id) {
        case kCollectionItem: {
            NeedArgs(args, 1);
            const int32_t index = args[0].ToLong();
            if (index < 0 || static_cast<size_t>(index) >= m_items.size())
                throw TObjectError{hr::kInvalidArg, u"The index lies outside the parameters."};
            return m_items[static_cast<size_t>(index)];
        }
        case kCount:
            return static_cast<int32_t>(m_items.size());
        case kDispIdNewEnum:
            return std::static_pointer_cast<CDispatch>(NewEnum());
        default:
            throw TObjectError{hr::kMemberNotFound, {}};
        }
    }

    std::vector<CVariant> m_items;
};

} // namespace

CRequest::CRequest() : CScriptObject(u"IRequest", kMembers, {kParameters}) {}

CVariant CRequest::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    NoPut(kind);
    switch (id) {
    case kItem:
        NeedArgs(args, 1);
        return CVariant::FromUtf8(m_params.Item(args[0].ToUtf8()));
    case kSetParam:
        SetParam(Arg(args, 0).IsMissing() || Arg(args, 0).IsNull() ? "" : Arg(args, 0).ToUtf8());
        return {};
    case kParameters:
        return ToVariant(std::make_shared<CParameters>(m_params));
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}
