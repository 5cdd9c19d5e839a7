#include "script/vbscript/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::u16string Widen(const char* text) {
    std::u16string result;
    for (; *text; ++text)
        result += static_cast<char16_t>(*text);
    return result;
}

// printf's %G form, with the exponent written as the language writes it: "1E+20", "1.5E-07".
std::u16string FormatSignificant(double value, int digits) {
    if (std::isnan(value))
        return u"NaN";
    if (std::isinf(value))
        return value > 0 ? u"Infinity" : u"-Infinity";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    char* exponent = std::strchr(buffer, 'E');
    if (!exponent)
        return Widen(buffer);
    // Keep at least two exponent digits, as %G does, but no more than needed.
    char* digitsStart = exponent + 2;
    while (*digitsStart == '0' && std::strlen(digitsStart) > 2)
        std::memmove(digitsStart, digitsStart + 1, std::strlen(digitsStart));
    return Widen(buffer);
}

} // namespace

std::u16string FormatDouble(double value) {
    if (value == 0)
        return u"0";
    return FormatSignificant(value, 15);
}

std::u16string FormatSingle(float value) {
    if (value == 0)
        return u"0";
    return FormatSignificant(value, 7);
}

std::u16string FormatInteger(int64_t value) {
    char16_t buffer[24];
    char16_t* end = buffer + 24;
    char16_t* at = end;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        *--at = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--at = u'-';
    return std::u16string(at, end);
}

std::u16string FormatCurrencyUnits(int64_t units) {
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
        text += u"." + decimals;
    }
    return negative ? u"-" + text : text;
}

std::optional<double> ParseNumber(std::u16string_view text) {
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
    std::string ascii;
    ascii.reserve(text.size());
    size_t i = 0;
    if (text[i] == u'+' || text[i] == u'-')
        ascii += static_cast<char>(text[i++]);
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            ascii += static_cast<char>(c);
            digits = true;
        } else if (c == u',' && digits && !point) {
            continue;
        } else if (c == u'.' && !point) {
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
    if (i != text.size())
        return std::nullopt;
    return std::strtod(ascii.c_str(), nullptr);
}

double RoundHalfEven(double value) {
    return std::nearbyint(value); // the default rounding mode rounds half to even
}
