#include "script/lumscript/CommandLine.h"

#include <algorithm>

bool CCommandLine::Parse(std::span<const std::string> words) {
    m_options.clear();
    bool valueExpected = false;
    for (const std::string& word : words) {
        if (word.starts_with('-')) {
            if (GetValue(word) || m_options.size() == kMaxOptions)
                return false;
            m_options.emplace_back(word, std::nullopt);
            valueExpected = true;
        } else {
            if (!valueExpected)
                return false;
            m_options.back().second = word;
            valueExpected = false;
        }
    }
    return true;
}

std::optional<std::string> CCommandLine::GetValue(std::string_view name) const {
    const auto option = std::ranges::find(m_options, name, [](const auto& entry) { return entry.first; });
    if (option == m_options.end())
        return std::nullopt;
    return option->second.value_or("");
}
