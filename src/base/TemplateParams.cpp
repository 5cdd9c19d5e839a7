#include "base/TemplateParams.h"

#include "base/Text.h"

namespace {
constexpr size_t kMaxNameBytes = 64;
}

bool CTemplateParams::AddString(std::string_view name, std::string_view value) {
    return m_values.Add(CutToBytes(name, kMaxNameBytes), std::string(value));
}

std::string CTemplateParams::ToQueryString() const {
    std::string query;
    for (const auto& [name, value] : m_values.Entries())
        query.append(query.empty() ? "" : "&").append(name).append("=").append(UrlEncode(value));
    return query;
}

std::string CTemplateParams::UrlEncode(std::string_view text) {
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            encoded += static_cast<char>(c);
        else if (c == ' ')
            encoded += '+';
        else
            encoded.append({'%', kDigits[c >> 4], kDigits[c & 15]});
    }
    return encoded;
}
