#include "script/objects/Dictionary.h"

#include <cstring>
#include <functional>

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

void SetBits(std::u16string& text, const void* bytes, size_t size) {
    text.assign((size + 1) / 2, u'\0');
    std::memcpy(text.data(), bytes, size);
}

} // namespace

CDictionary::CDictionary() : CScriptObject(u"Dictionary", kMembers) {
    SetRuntimeErrorSource();
}

CDictionary::TLookup CDictionary::Lookup(const CVariant& key) const {
    TLookup lookup;
    switch (key.Type()) {
    case EVarType::String:
        lookup.tag = u's';
        if (m_compareMode >= kTextCompare) {
            lookup.owned = FoldCase(key.StringValue());
            lookup.text = lookup.owned;
        } else {
            lookup.text = key.StringValue();
        }
        break;
    case EVarType::Object: {
        const void* object = key.ObjectPtr();
        lookup.tag = u'o';
        SetBits(lookup.owned, &object, sizeof object);
        break;
    }
    case EVarType::Empty:
        lookup.tag = u'e';
        break;
    case EVarType::Null:
        lookup.tag = u'z';
        break;
    case EVarType::Date: {
        const double date = key.ToDate();
        lookup.tag = u'd';
        SetBits(lookup.owned, &date, sizeof date);
        break;
    }
    case EVarType::Array:
        RaiseScriptError(vb::kInvalidCall);
    default: {
        const double number = key.ToDouble() + 0.0; // one key for 0 and -0
        lookup.tag = u'n';
        SetBits(lookup.owned, &number, sizeof number);
    }
    }
    if (lookup.tag != u's')
        lookup.text = lookup.owned;
    lookup.hash =
        std::hash<std::u16string_view>{}(lookup.text) ^ (static_cast<size_t>(lookup.tag) * 0x9E3779B97F4A7C15u);
    return lookup;
}

size_t CDictionary::FindSlot(const TLookup& lookup) const {
    if (m_slots.empty())
        return kNotFound;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = lookup.hash & mask;; at = (at + 1) & mask) {
        const TSlot& slot = m_slots[at];
        if (slot.entry == kEmpty)
            return kNotFound;
        if (slot.entry == kRemoved || slot.hash != static_cast<uint32_t>(lookup.hash))
            continue;
        const TEntry& entry = m_entries[slot.entry];
        if (entry.hash == lookup.hash && entry.tag == lookup.tag && entry.text == lookup.text)
            return at;
    }
}

size_t CDictionary::Find(const CVariant& key) const {
    const size_t slot = FindSlot(Lookup(key));
    return slot == kNotFound ? kNotFound : m_slots[slot].entry;
}

void CDictionary::Place(uint32_t entry) {
    const size_t mask = m_slots.size() - 1;
    size_t at = m_entries[entry].hash & mask;
    while (m_slots[at].entry != kEmpty)
        at = (at + 1) & mask;
    m_slots[at] = {entry, static_cast<uint32_t>(m_entries[entry].hash)};
    ++m_used;
}

// Drops removed entries and lays the index out anew.
void CDictionary::Rebuild(size_t capacity) {
    std::erase_if(m_entries, [](const TEntry& entry) { return entry.removed; });
    size_t size = 16;
    while (size < capacity * 2)
        size *= 2;
    m_slots.assign(size, {});
    m_used = 0;
    for (size_t i = 0; i < m_entries.size(); ++i)
        Place(static_cast<uint32_t>(i));
}

size_t CDictionary::Insert(const CVariant& key, CVariant item) {
    TLookup lookup = Lookup(key);
    if (FindSlot(lookup) != kNotFound)
        RaiseScriptError(vb::kKeyExists);
    return InsertNew(lookup, key, std::move(item));
}

size_t CDictionary::InsertNew(TLookup& lookup, const CVariant& key, CVariant item) {
    if ((m_used + 1) * 2 > m_slots.size())
        Rebuild(m_count + 1);
    if (m_entries.size() >= kRemoved)
        RaiseScriptError(vb::kOutOfMemory);
    TEntry& entry = m_entries.emplace_back();
    entry.key = key;
    entry.item = std::move(item);
    entry.tag = lookup.tag;
    entry.text = lookup.owned.empty() ? std::u16string(lookup.text) : std::move(lookup.owned);
    entry.hash = lookup.hash;
    Place(static_cast<uint32_t>(m_entries.size() - 1));
    ++m_count;
    return m_entries.size() - 1;
}

void CDictionary::Unlink(size_t slot) {
    m_slots[slot].entry = kRemoved;
}

std::vector<CVariant> CDictionary::Column(CVariant TEntry::*column) const {
    std::vector<CVariant> values;
    values.reserve(m_count);
    for (const TEntry& entry : m_entries)
        if (!entry.removed)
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
        TLookup lookup = Lookup(args[0]);
        const size_t slot = FindSlot(lookup);
        const size_t entry = slot != kNotFound ? m_slots[slot].entry : InsertNew(lookup, args[0], {});
        if (IsPut(kind))
            m_entries[entry].item = PutValue(args);
        return m_entries[entry].item;
    }
    case kAdd:
        NeedArgs(args, 2);
        Insert(args[0], args[1]);
        return {};
    case kCount:
        return static_cast<int32_t>(m_count);
    case kExists:
        NeedArgs(args, 1);
        return Find(args[0]) != kNotFound;
    case kItems:
        return CSafeArray::FromValues(Column(&TEntry::item));
    case kKeys:
        return CSafeArray::FromValues(Column(&TEntry::key));
    case kKey: {
        if (!IsPut(kind))
            RaiseScriptError(vb::kInvalidCall);
        NeedArgs(args, 2);
        const size_t slot = FindSlot(Lookup(args[0]));
        if (slot == kNotFound)
            RaiseScriptError(vb::kElementNotFound);
        TLookup lookup = Lookup(args[1]);
        if (FindSlot(lookup) != kNotFound)
            RaiseScriptError(vb::kKeyExists);
        const uint32_t index = m_slots[slot].entry;
        Unlink(slot);
        TEntry& entry = m_entries[index];
        entry.key = args[1];
        entry.tag = lookup.tag;
        entry.text = lookup.owned.empty() ? std::u16string(lookup.text) : std::move(lookup.owned);
        entry.hash = lookup.hash;
        if ((m_used + 1) * 2 > m_slots.size())
            Rebuild(m_count);
        else
            Place(index);
        return {};
    }
    case kRemove: {
        NeedArgs(args, 1);
        const size_t slot = FindSlot(Lookup(args[0]));
        if (slot == kNotFound)
            RaiseScriptError(vb::kElementNotFound);
        TEntry& entry = m_entries[m_slots[slot].entry];
        Unlink(slot);
        entry.removed = true;
        entry.key = CVariant();
        entry.item = CVariant();
        --m_count;
        if (m_entries.size() > 2 * m_count + 16)
            Rebuild(m_count);
        return {};
    }
    case kRemoveAll:
        m_slots.clear();
        m_entries.clear();
        m_count = m_used = 0;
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
