#include "base/NamedValues.h"

#include "base/Text.h"

#include <algorithm>
#include <utility>

bool CNamedValues::Add(std::string_view name, std::string value) {
    if (Find(name))
        return false;
    const auto place = std::ranges::lower_bound(m_entries, Bucket(name), {},
                                                [this](const TNamedValue& entry) { return Bucket(entry.name); });
    m_entries.insert(place, {std::string(name), std::move(value)});
    return true;
}

void CNamedValues::Remove(std::string_view name) {
    std::erase_if(m_entries, [&](const TNamedValue& entry) { return EqualsNoCase(entry.name, name); });
}

std::string* CNamedValues::Find(std::string_view name) {
    return const_cast<std::string*>(std::as_const(*this).Find(name));
}

const std::string* CNamedValues::Find(std::string_view name) const {
    for (const TNamedValue& entry : m_entries) {
        if (EqualsNoCase(entry.name, name))
            return &entry.value;
    }
    return nullptr;
}

int CNamedValues::Bucket(std::string_view name) const {
    uint32_t hash = 0;
    for (const char c : name)
        hash = hash * 37 + static_cast<uint32_t>(static_cast<int8_t>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c));
    return (static_cast<int32_t>(hash) % m_bucketCount + m_bucketCount) % m_bucketCount;
}
