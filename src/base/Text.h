#pragma once

#include <QString>

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 in std::string, and QString only where it meets Qt. Case means ASCII case.

QString ToQString(std::string_view utf8);

/// The longest start of `text` that has at most `maxBytes` and splits no character.
std::string_view CutToBytes(std::string_view text, size_t maxBytes);

/// The first `count` characters of `text`, never half of one.
std::string_view CutToCharacters(std::string_view text, size_t count);

/// A peer's bytes as text: whatever is not UTF-8 becomes a question mark, and so does a zero byte.
std::string ToValidUtf8(std::string_view bytes);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
int CompareNoCase(std::string_view left, std::string_view right);
bool EqualsNoCase(std::string_view left, std::string_view right);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

/// The position of `part` in `text`, or npos.
size_t FindNoCase(std::string_view text, std::string_view part, size_t from = 0);

/// Orders the keys of a map or a set without regard to case.
struct TLessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const { return CompareNoCase(left, right) < 0; }
};

std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");

/// The fields between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Replaces each occurrence of any of `characters`.
std::string ReplaceAny(std::string_view text, std::string_view characters, char replacement);

/// Reads a decimal number as `atoi` does, but stops at the ends of the range. No digits give 0.
int LeadingInt(std::string_view text);
int64_t LeadingInt64(std::string_view text);

/// Makes text safe inside an HTML or XML element, or a quoted attribute.
std::string EscapeHtml(std::string_view text);

/// A double-quoted JavaScript string that no text can leave, nor the script element around it.
std::string QuoteJavaScript(std::string_view text);

namespace detail {
inline QString FillText(const QString& value) {
    return value;
}
inline QString FillText(std::string_view value) {
    return ToQString(value);
}
inline QString FillText(const char* value) {
    return ToQString(value);
}
QString FillText(std::integral auto value) {
    return QString::number(value);
}
} // namespace detail

/// Puts texts and integers in the places %1, %2... of a translated text. Unlike a chain of QString::arg
/// it makes one pass, so a value that holds "%2" stays as it is.
QString Fill(const QString& pattern, const auto&... values) {
    return pattern.arg(detail::FillText(values)...);
}

namespace fmt {
template <>
struct formatter<QString> : formatter<std::string_view> {
    auto format(const QString& text, format_context& context) const {
        return formatter<std::string_view>::format(text.toStdString(), context);
    }
};
} // namespace fmt
