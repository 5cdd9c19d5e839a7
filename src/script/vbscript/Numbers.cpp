#include "script/vbscript/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The point becomes the locale's.
std::u16string Widen(const char* text, char16_t decimal) {
    std::u16string result;
    for (; *text; ++text)
        result += *text == '.' ? decimal : static_cast<char16_t>(*text);
    return result;
}

// printf's %G form, with the exponent written as the language writes it: "1E+20", "1.5E-07".
std::u16string FormatSignificant(double value, int digits, char16_t decimal) {
    if (std::isnan(value))
        return u"NaN";
    if (std::isinf(value))
        return value > 0 ? u"Infinity" : u"-Infinity";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    char* exponent = std::strchr(buffer, 'E');
    if (!exponent)
        return Widen(buffer, decimal);
    // Keep at least two exponent digits, as %G does, but no more than needed.
    char* digitsStart = exponent + 2;
    while (*digitsStart == '0' && std::strlen(digitsStart) > 2)
        std::memmove(digitsStart, digitsStart + 1, std::strlen(digitsStart));
    return Widen(buffer, decimal);
}

} // namespace

std::u16string FormatDouble(double value, const TLocale& locale) {
    if (value == 0)
        return u"0";
    return FormatSignificant(value, 15, locale.decimal);
}

std::u16string FormatSingle(float value, const TLocale& locale) {
    if (value == 0)
        return u"0";
    return FormatSignificant(value, 7, locale.decimal);
}

namespace {

// Writes the digits backwards from `end`; gives where they begin.
char16_t* WriteInteger(char16_t* end, int64_t value) {
    char16_t* at = end;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        *--at = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--at = u'-';
    return at;
}

} // namespace

std::u16string FormatInteger(int64_t value) {
    char16_t buffer[24];
    char16_t* end = buffer + 24;
    return std::u16string(WriteInteger(end, value), end);
}

std::u16string_view IntegerDigits(int64_t value, char16_t (&buffer)[24]) {
    char16_t* end = buffer + 24;
    const char16_t* at = WriteInteger(end, value);
    return {at, static_cast<size_t>(end - at)};
}

std::u16string FormatCurrencyUnits(int64_t units, const TLocale& locale) {
    const bool negative = units < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    std::u16string text = FormatInteger(static_cast<int64_t>(magnitude / 10000));
    uint64_t fraction = magnitude % 10000;
    if (fraction) {
        std::u16string decimals;
        for (int i = 0; i < 4; ++i) {
            decimals.insert(decimals.begin(), static_cast<char16_t>(u'0' + fraction % 10));
            fraction /= 10;
        }
        while (decimals.back() == u'0')
            decimals.pop_back();
        text += locale.decimal + decimals;
    }
    return negative ? u"-" + text : text;
}

std::optional<double> ParseNumber(std::u16string_view text, const TLocale& locale) {
    size_t begin = 0, end = text.size();
    auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);
    if (text.empty())
        return std::nullopt;
    if (text.size() > 2 && text[0] == u'&') {
        const char16_t kind = text[1] | 0x20;
        const int base = kind == u'h' ? 16 : kind == u'o' ? 8 : 0;
        if (!base)
            return std::nullopt;
        uint64_t value = 0;
        for (size_t i = 2; i < text.size(); ++i) {
            const char16_t c = text[i];
            int digit = -1;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if ((c | 0x20) >= u'a' && (c | 0x20) <= u'f')
                digit = (c | 0x20) - u'a' + 10;
            if (digit < 0 || digit >= base)
                return std::nullopt;
            value = value * base + digit;
            if (value > 0xFFFFFFFFull)
                return std::nullopt;
        }
        // Up to four hex digits are an Integer, more a Long; both keep the sign of their top bit.
        if (value <= 0xFFFF && text.size() - 2 <= (base == 16 ? 4u : 6u))
            return static_cast<double>(static_cast<int16_t>(value));
        return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
    }
    // A number may stand in parentheses for a negative one, carry the currency sign before its digits and
    // its own sign before them or after them, as "$1,000", "(5)" and "5-" read in US English. Its digits are
    // written for strtod, with a point.
    bool parentheses = false;
    if (text.size() > 2 && text.front() == u'(' && text.back() == u')') {
        parentheses = true;
        text = text.substr(1, text.size() - 2);
    }
    std::string ascii;
    ascii.reserve(text.size());
    size_t i = 0;
    auto sign = [](char16_t c) { return c == u'+' || c == u'-'; };
    if (i < text.size() && sign(text[i]))
        ascii += static_cast<char>(text[i++]);
    if (!locale.currencyAfter && text.substr(i).starts_with(locale.currency)) {
        i += locale.currency.size();
        if (ascii.empty() && i < text.size() && sign(text[i]))
            ascii += static_cast<char>(text[i++]);
    }
    if (!ascii.empty() && parentheses)
        return std::nullopt;
    if (parentheses)
        ascii += '-';
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            ascii += static_cast<char>(c);
            digits = true;
        } else if (c == locale.group && digits && !point) {
            continue;
        } else if (c == locale.decimal && !point) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        ascii += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ascii += static_cast<char>(text[i++]);
        bool exponentDigits = false;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            ascii += static_cast<char>(text[i]);
            exponentDigits = true;
        }
        if (!exponentDigits)
            return std::nullopt;
    }
    if (i + 1 == text.size() && sign(text[i]) && ascii.find_first_of("+-") == std::string::npos) {
        ascii.insert(ascii.begin(), static_cast<char>(text[i]));
        ++i;
    }
    if (i != text.size())
        return std::nullopt;
    return std::strtod(ascii.c_str(), nullptr);
}

double RoundHalfEven(double value) {
    return std::nearbyint(value); // the default rounding mode rounds half to even
}

std::optional<int64_t> CurrencyUnits(double value) {
    // Below 2^52 ten-thousandths the product is exact enough; above it, the whole part is scaled apart, so
    // that 922337203685477 stays itself.
    constexpr double kExactProduct = 4503599627370496.0 / 10000;
    if (std::fabs(value) < kExactProduct)
        return static_cast<int64_t>(RoundHalfEven(value * 10000));
    if (!(std::fabs(value) < 922337203685478.0))
        return std::nullopt;
    const double whole = std::trunc(value);
    const __int128 units =
        static_cast<__int128>(whole) * 10000 + static_cast<__int128>(RoundHalfEven((value - whole) * 10000));
    if (units < std::numeric_limits<int64_t>::min() || units > std::numeric_limits<int64_t>::max())
        return std::nullopt;
    return static_cast<int64_t>(units);
}

std::optional<int64_t> ExactCurrencyUnits(std::u16string_view text, const TLocale& locale) {
    auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text.remove_prefix(1);

    // The digits up to the fourth after the point, and how the rest rounds them.
    using TWide = unsigned __int128;
    constexpr TWide kBeyond = TWide{1} << 64;
    TWide units = 0;
    int fraction = -1; // digits after the point, -1 before it
    int dropped = -1;  // the first digit beyond the fourth, -1 while there is none
    bool droppedMore = false, digits = false;
    for (const char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            digits = true;
            if (fraction < 4) {
                units = units * 10 + (c - u'0');
                if (units >= kBeyond)
                    return std::nullopt;
                fraction += fraction >= 0;
            } else if (dropped < 0) {
                dropped = c - u'0';
            } else {
                droppedMore = droppedMore || c != u'0';
            }
        } else if (c == locale.group && digits && fraction < 0) {
            continue;
        } else if (c == locale.decimal && fraction < 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    for (int place = std::max(fraction, 0); place < 4; ++place)
        units *= 10;
    if (dropped > 5 || (dropped == 5 && (droppedMore || units % 2 == 1)))
        ++units;
    const TWide limit = (TWide{1} << 63) - (negative ? 0 : 1);
    if (units > limit)
        return std::nullopt;
    return negative ? static_cast<int64_t>(-static_cast<__int128>(units)) : static_cast<int64_t>(units);
}
