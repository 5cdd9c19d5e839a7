#pragma once

#include "script/objects/ScriptObject.h"

#include <vector>

/// Scripting.Dictionary: items under unique keys, kept in the order they were added. Keys that are numbers
/// match by value whatever their subtype; texts match with case, or without it in text mode.
class CDictionary final : public CScriptObject {
public:
    CDictionary();

    std::shared_ptr<CEnumerator> NewEnum() override;

private:
    /// The key as it is compared: a tag for its kind and a text (the string, or the bits of a number).
    struct TLookup {
        char16_t tag = 0;
        std::u16string owned; // when the text is not the key's own string
        std::u16string_view text;
        size_t hash = 0;
    };
    struct TEntry {
        CVariant key;
        CVariant item;
        char16_t tag = 0;
        std::u16string text;
        size_t hash = 0;
        bool removed = false;
    };
    /// One place of the open-addressed index: an entry and the low bits of its hash, so that most places
    /// that do not match are told apart without touching the entry.
    struct TSlot {
        uint32_t entry = kEmpty;
        uint32_t hash = 0;
    };
    static constexpr uint32_t kEmpty = 0xFFFFFFFF;
    static constexpr uint32_t kRemoved = 0xFFFFFFFE;
    static constexpr size_t kNotFound = static_cast<size_t>(-1);

    CVariant Call(TDispId id, uint32_t kind, std::span<CVariant> args) override;

    TLookup Lookup(const CVariant& key) const;
    /// The place of the slot that holds the key, or kNotFound.
    size_t FindSlot(const TLookup& lookup) const;
    /// The index of the entry of the key, or kNotFound.
    size_t Find(const CVariant& key) const;
    size_t Insert(const CVariant& key, CVariant item);
    /// The same for a key already looked up and known to be absent.
    size_t InsertNew(TLookup& lookup, const CVariant& key, CVariant item);
    void Place(uint32_t entry);
    void Rebuild(size_t capacity);
    void Unlink(size_t slot);
    std::vector<CVariant> Column(CVariant TEntry::*column) const;

    std::vector<TEntry> m_entries; // in the order of adding; removed ones stay until the next rebuild
    std::vector<TSlot> m_slots;    // a power of two, never more than half used
    size_t m_count = 0;
    size_t m_used = 0; // slots that are not empty, removed ones included
    int m_compareMode = 0;
};
