#pragma once

#include "base/NamedValues.h"

#include <string>
#include <string_view>

/// The named values that a page template is run with.
class CTemplateParams {
public:
    /// False when the name is taken, whatever its case: the first value stays. A name is cut to 64 bytes.
    bool AddString(std::string_view name, std::string_view value);
    bool AddInt(std::string_view name, int value) { return AddString(name, std::to_string(value)); }

    /// "name=value" pairs joined by "&", the values URL-encoded.
    std::string ToQueryString() const;

    /// Keeps letters and digits, writes a blank as "+" and every other byte as "%XX".
    static std::string UrlEncode(std::string_view text);

private:
    static constexpr int kBuckets = 11;

    CNamedValues m_values{kBuckets};
};
