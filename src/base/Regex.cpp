#include "base/Regex.h"

#include <fmt/format.h>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace {

PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Describe(int error) {
    PCRE2_UCHAR text[256] = {};
    pcre2_get_error_message(error, text, sizeof text);
    return reinterpret_cast<const char*>(text);
}

} // namespace

bool CRegex::Compile(std::string_view pattern, TRegexOptions options) {
    const uint32_t flags =
        PCRE2_EXTENDED | (options.caseless ? PCRE2_CASELESS : 0) | (options.multiline ? PCRE2_MULTILINE : 0);
    int error = 0;
    PCRE2_SIZE column = 0;
    m_code.reset(pcre2_compile(Bytes(pattern), pattern.size(), flags, &error, &column, nullptr), pcre2_code_free);
    m_error = m_code ? "" : fmt::format("col:{}, error:{}", column, Describe(error));
    return m_code != nullptr;
}

TRegexMatch CRegex::Match(std::string_view subject, size_t start) const {
    TRegexMatch match;
    if (!m_code)
        return match;

    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(m_code.get(), nullptr), pcre2_match_data_free);
    const int result = pcre2_match(m_code.get(), Bytes(subject), subject.size(), start, 0, data.get(), nullptr);
    if (result < 0) {
        if (result != PCRE2_ERROR_NOMATCH)
            match.error = Describe(result);
        return match;
    }

    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
    for (size_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group) {
        const PCRE2_SIZE begin = offsets[2 * group];
        match.groups.push_back(begin == PCRE2_UNSET ? std::string_view()
                                                    : subject.substr(begin, offsets[2 * group + 1] - begin));
    }
    return match;
}
