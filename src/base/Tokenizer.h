#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Splits a text at any of a set of delimiters; a run of delimiters counts as one. The text must outlive it.
class CTokenizer {
public:
    enum class Quotes { Ignore, KeepTogether };

    CTokenizer(std::string_view text, std::string_view delimiters) : m_rest(text), m_delimiters(delimiters) {}

    /// With KeepTogether a token that begins with a double quote runs to the next one, and may be empty.
    std::optional<std::string_view> NextToken(Quotes quotes = Quotes::Ignore);

    std::vector<std::string> RemainingTokens(Quotes quotes = Quotes::Ignore);

private:
    std::string_view m_rest;
    std::string_view m_delimiters;
};

/// The words of a line, where a run in double quotes is one word.
class CWordList {
public:
    explicit CWordList(std::string_view text = {});

    void Add(std::string word) { m_words.push_back(std::move(word)); }
    void Clear() { m_words.clear(); }
    const std::vector<std::string>& Words() const { return m_words; }

    /// Every word in double quotes, with a blank between them.
    std::string Join() const;

private:
    std::vector<std::string> m_words;
};
