#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// The length of the character that `text` begins with; 0 when it is malformed, overlong or a surrogate.
size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length ||
        !std::ranges::all_of(text.substr(1, length - 1), IsContinuation))
        return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    const bool outOfRange = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F);
    return outOfRange ? 0 : length;
}

} // namespace

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string_view CutToBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    size_t end = maxBytes;
    while (end > 0 && maxBytes - end < 3 && IsContinuation(text[end]))
        --end;
    return text.substr(0, IsContinuation(text[end]) ? maxBytes : end);
}

std::string_view CutToCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t characters = 0; end < text.size(); ++end) {
        if (!IsContinuation(text[end]) && characters++ == count)
            break;
    }
    return text.substr(0, end);
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string text(bytes);
    for (size_t at = 0; at < text.size();) {
        const size_t length = text[at] == '\0' ? 0 : CharacterLength(bytes.substr(at));
        if (length == 0)
            text[at++] = '?';
        at += length;
    }
    return text;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

int CompareNoCase(std::string_view left, std::string_view right) {
    for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
        const int difference = static_cast<unsigned char>(Lower(left[i])) - static_cast<unsigned char>(Lower(right[i]));
        if (difference != 0)
            return difference;
    }
    return (left.size() > right.size()) - (left.size() < right.size());
}

bool EqualsNoCase(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CompareNoCase(left, right) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

size_t FindNoCase(std::string_view text, std::string_view part, size_t from) {
    for (size_t at = from; at <= text.size() && part.size() <= text.size() - at; ++at) {
        if (StartsWithNoCase(text.substr(at), part))
            return at;
    }
    return std::string_view::npos;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.emplace_back(text);
    return fields;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ReplaceAny(std::string_view text, std::string_view characters, char replacement) {
    std::string result(text);
    std::ranges::replace_if(
        result, [&](char c) { return characters.find(c) != std::string_view::npos; }, replacement);
    return result;
}

int64_t LeadingInt64(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int64_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return value;
}

int LeadingInt(std::string_view text) {
    return static_cast<int>(
        std::clamp<int64_t>(LeadingInt64(text), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string EscapeHtml(std::string_view text) {
    static constexpr std::string_view kSpecial = "&<>\"'";
    static constexpr std::string_view kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (const size_t index = kSpecial.find(c); index != std::string_view::npos)
            result += kEntities[index];
        else
            result += c;
    }
    return result;
}

std::string QuoteJavaScript(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&' || c == '\'')
            quoted += fmt::format("\\u{:04x}", byte);
        else
            quoted += c;
    }
    return quoted + '"';
}
