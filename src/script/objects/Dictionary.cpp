#include "script/objects/Dictionary.h"

#include <cstring>

namespace {

enum Member : TDispId { kItem = 0, kAdd = 1, kCount, kExists, kItems, kKey, kKeys, kRemove, kRemoveAll, kCompareMode };

constexpr TMemberName kMembers[] = {
    {u"Item", kItem},
    {u"Add", kAdd},
    {u"Count", kCount},
    {u"Exists", kExists},
    {u"Items", kItems},
    {u"Key", kKey},
    {u"Keys", kKeys},
    {u"Remove", kRemove},
    {u"RemoveAll", kRemoveAll},
    {u"CompareMode", kCompareMode},
    {u"_NewEnum", kDispIdNewEnum},
};

constexpr int kTextCompare = 1;

std::u16string FoldCase(std::u16string text) {
    for (char16_t& c : text)
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
    return text;
}

std::u16string Bits(char16_t tag, const void* bytes, size_t size) {
    std::u16string key(1 + (size + 1) / 2, u'\0');
    key[0] = tag;
    std::memcpy(key.data() + 1, bytes, size);
    return key;
}

} // namespace

CDictionary::CDictionary() : CScriptObject(u"Dictionary", kMembers) {}

std::u16string CDictionary::Lookup(const CVariant& key) const {
    switch (key.Type()) {
    case EVarType::String:
        return u's' + (m_compareMode >= kTextCompare ? FoldCase(key.StringValue()) : key.StringValue());
    case EVarType::Object: {
        const void* object = key.ObjectValue().get();
        return Bits(u'o', &object, sizeof object);
    }
    case EVarType::Empty:
        return u"e";
    case EVarType::Null:
        return u"z";
    case EVarType::Date: {
        const double date = key.ToDate();
        return Bits(u'd', &date, sizeof date);
    }
    case EVarType::Array:
        RaiseScriptError(vb::kInvalidCall);
    default: {
        const double number = key.ToDouble() + 0.0; // one key for 0 and -0
        return Bits(u'n', &number, sizeof number);
    }
    }
}

CDictionary::Entries::iterator CDictionary::Find(const CVariant& key) {
    const auto found = m_index.find(Lookup(key));
    return found == m_index.end() ? m_entries.end() : found->second;
}

CDictionary::Entries::iterator CDictionary::Insert(const CVariant& key, CVariant item) {
    std::u16string lookup = Lookup(key);
    if (m_index.contains(lookup))
        RaiseScriptError(vb::kKeyExists);
    m_entries.push_back({key, std::move(item)});
    const auto entry = std::prev(m_entries.end());
    m_index.emplace(std::move(lookup), entry);
    return entry;
}

CDictionary::Entries::iterator CDictionary::Existing(const CVariant& key) {
    const auto entry = Find(key);
    if (entry == m_entries.end())
        RaiseScriptError(vb::kElementNotFound);
    return entry;
}

std::vector<CVariant> CDictionary::Column(CVariant TEntry::*column) const {
    std::vector<CVariant> values;
    values.reserve(m_entries.size());
    for (const TEntry& entry : m_entries)
        values.push_back(entry.*column);
    return values;
}

std::shared_ptr<CEnumerator> CDictionary::NewEnum() {
    return std::make_shared<CValueEnumerator>(Column(&TEntry::key));
}

CVariant CDictionary::Call(TDispId id, uint32_t kind, std::span<CVariant> args) {
    if (id != kItem && id != kKey && id != kCompareMode)
        NoPut(kind);
    switch (id) {
    case kItem: {
        NeedArgs(args, 1);
        // Reading a key that is not there adds it, empty.
        auto entry = Find(args[0]);
        if (entry == m_entries.end())
            entry = Insert(args[0], {});
        if (IsPut(kind))
            entry->item = PutValue(args);
        return entry->item;
    }
    case kAdd:
        NeedArgs(args, 2);
        Insert(args[0], args[1]);
        return {};
    case kCount:
        return static_cast<int32_t>(m_entries.size());
    case kExists:
        NeedArgs(args, 1);
        return Find(args[0]) != m_entries.end();
    case kItems:
        return CSafeArray::FromValues(Column(&TEntry::item));
    case kKeys:
        return CSafeArray::FromValues(Column(&TEntry::key));
    case kKey: {
        if (!IsPut(kind))
            RaiseScriptError(vb::kInvalidCall);
        NeedArgs(args, 2);
        const auto entry = Existing(args[0]);
        std::u16string lookup = Lookup(args[1]);
        if (m_index.contains(lookup))
            RaiseScriptError(vb::kKeyExists);
        m_index.erase(Lookup(entry->key));
        entry->key = args[1];
        m_index.emplace(std::move(lookup), entry);
        return {};
    }
    case kRemove: {
        NeedArgs(args, 1);
        const auto entry = Existing(args[0]);
        m_index.erase(Lookup(entry->key));
        m_entries.erase(entry);
        return {};
    }
    case kRemoveAll:
        m_index.clear();
        m_entries.clear();
        return {};
    case kCompareMode:
        if (!IsPut(kind))
            return m_compareMode;
        if (!m_entries.empty())
            RaiseScriptError(vb::kInvalidCall);
        m_compareMode = PutValue(args).ToLong();
        return {};
    case kDispIdNewEnum:
        return std::static_pointer_cast<CDispatch>(NewEnum());
    default:
        throw TObjectError{hr::kMemberNotFound, {}};
    }
}
