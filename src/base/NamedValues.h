#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TNamedValue {
    std::string name;
    std::string value;
};

/// Texts by name, whatever its case, in the order in which our formats write them: by the bucket of the
/// name, and within a bucket the newest first.
class CNamedValues {
public:
    explicit CNamedValues(int bucketCount) : m_bucketCount(bucketCount) {}

    /// False when the name is taken: the first value stays.
    bool Add(std::string_view name, std::string value);
    void Remove(std::string_view name);

    /// Null when there is no such name.
    std::string* Find(std::string_view name);
    const std::string* Find(std::string_view name) const;

    const std::vector<TNamedValue>& Entries() const { return m_entries; }

private:
    int Bucket(std::string_view name) const;

    int m_bucketCount;
    std::vector<TNamedValue> m_entries;
};
