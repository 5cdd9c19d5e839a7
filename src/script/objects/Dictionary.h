#pragma once

#include "script/objects/ScriptObject.h"

#include <list>
#include <unordered_map>

/// Scripting.Dictionary: items under unique keys, kept in the order they were added. Keys that are numbers
/// match by value whatever their subtype; texts match with case, or without it in text mode.
class CDictionary final : public CScriptObject {
public:
    CDictionary();

    std::shared_ptr<CEnumerator> NewEnum() override;

private:
    struct TEntry {
        CVariant key;
        CVariant item;
    };
    using Entries = std::list<TEntry>;

    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    /// The key as it is compared.
    std::u16string Lookup(const CVariant& key) const;
    Entries::iterator Find(const CVariant& key);
    Entries::iterator Insert(const CVariant& key, CVariant item);
    Entries::iterator Existing(const CVariant& key);
    std::vector<CVariant> Column(CVariant TEntry::*column) const;

    Entries m_entries;
    std::unordered_map<std::u16string, Entries::iterator> m_index;
    int m_compareMode = 0;
};
