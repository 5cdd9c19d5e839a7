#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

struct TRegexOptions {
    bool caseless = false;
    bool multiline = false;
};

struct TRegexMatch {
    /// The whole match, then each group, as parts of the subject; empty when nothing matched.
    std::vector<std::string_view> groups;

    /// Why the search was given up, for example at the match limit. Such a search did not match.
    std::string error;

    explicit operator bool() const { return !groups.empty(); }
};

/// A regular expression over bytes. It is always extended: blanks in the pattern are ignored, and "#"
/// begins a comment. Once compiled it may be used by several threads.
class CRegex {
public:
    /// On failure Error() says where and why, and nothing matches.
    bool Compile(std::string_view pattern, TRegexOptions options = {});
    const std::string& Error() const { return m_error; }

    TRegexMatch Match(std::string_view subject, size_t start = 0) const;
    bool IsMatch(std::string_view subject) const { return static_cast<bool>(Match(subject)); }

private:
    std::shared_ptr<pcre2_real_code_8> m_code;
    std::string m_error;
};
