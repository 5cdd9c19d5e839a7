#include "base/Tokenizer.h"

#include "base/Text.h"

#include <algorithm>

std::optional<std::string_view> CTokenizer::NextToken(Quotes quotes) {
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(m_delimiters), m_rest.size()));
    if (m_rest.empty())
        return std::nullopt;

    const bool quoted = quotes == Quotes::KeepTogether && m_rest.starts_with('"');
    if (quoted)
        m_rest.remove_prefix(1);
    const std::string_view token = m_rest.substr(0, quoted ? m_rest.find('"') : m_rest.find_first_of(m_delimiters));
    m_rest.remove_prefix(token.size());
    if (m_rest.starts_with('"'))
        m_rest.remove_prefix(1);
    return token;
}

std::vector<std::string> CTokenizer::RemainingTokens(Quotes quotes) {
    std::vector<std::string> tokens;
    while (const auto token = NextToken(quotes))
        tokens.emplace_back(*token);
    return tokens;
}

CWordList::CWordList(std::string_view text)
    : m_words(CTokenizer(text, " ").RemainingTokens(CTokenizer::Quotes::KeepTogether)) {}

std::string CWordList::Join() const {
    return m_words.empty() ? "" : '"' + ::Join(m_words, "\" \"") + '"';
}
