#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// The options of a command line: words that begin with "-", each followed by at most one value.
class CCommandLine {
public:
    static constexpr size_t kMaxOptions = 64;

    /// False for a value without an option before it, an option given twice, or more than kMaxOptions.
    bool Parse(std::span<const std::string> words);

    /// Nothing when the option, named with its "-" and compared with case, was not given; the empty text for
    /// one without a value.
    std::optional<std::string> GetValue(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_options;
};
