// Conversion, mathematics and formatting of numbers.

#include "script/vbscript/Builtins.h"
#include "script/vbscript/DateTime.h"
#include "script/vbscript/Numbers.h"
#include "script/vbscript/Operators.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

using namespace builtin;

namespace {

using u16 = std::u16string;

CVariant NotNull(CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(94);
    return Plain(args, 0);
}

CVariant CBool(TFrame&, CArgs& args) {
    return CVariant(NotNull(args).ToBool());
}

CVariant CByte(TFrame&, CArgs& args) {
    // True is all bits set: 255.
    if (const CVariant given = NotNull(args); given.Type() == EVarType::Boolean)
        return CVariant(static_cast<uint8_t>(given.BoolValue() ? 255 : 0));
    const int32_t value = NotNull(args).ToLong();
    if (value < 0 || value > 255)
        ThrowError(6);
    return CVariant(static_cast<uint8_t>(value));
}

CVariant CCur(TFrame&, CArgs& args) {
    const CVariant value = NotNull(args);
    if (value.Type() == EVarType::Currency)
        return value;
    if (value.IsString())
        if (const auto units = ExactCurrencyUnits(value.StringValue(), CurrentLocale()))
            return CVariant(TCurrency{*units});
    const auto units = CurrencyUnits(value.ToDouble());
    if (!units)
        ThrowError(6);
    return CVariant(TCurrency{*units});
}

CVariant CDate(TFrame&, CArgs& args) {
    return CVariant::Date(NotNull(args).ToDate());
}

CVariant CDbl(TFrame&, CArgs& args) {
    return CVariant(NotNull(args).ToDouble());
}

CVariant CInt(TFrame&, CArgs& args) {
    return CVariant(NotNull(args).ToInteger());
}

CVariant CLng(TFrame&, CArgs& args) {
    return CVariant(NotNull(args).ToLong());
}

CVariant CSng(TFrame&, CArgs& args) {
    const double value = NotNull(args).ToDouble();
    if (std::fabs(value) > 3.402823466e38)
        ThrowError(6);
    return CVariant(static_cast<float>(value));
}

CVariant CStr(TFrame&, CArgs& args) {
    return CVariant(NotNull(args).ToString());
}

// Hex and Oct show Integers in 16 bits and everything else in 32.
CVariant Radix(CArgs& args, int bits) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const CVariant value = Plain(args, 0);
    const bool narrow = value.Type() == EVarType::Integer || value.Type() == EVarType::Byte ||
                        value.Type() == EVarType::Empty || value.Type() == EVarType::Boolean;
    uint32_t number = static_cast<uint32_t>(value.ToLong());
    if (narrow)
        number &= 0xFFFF;
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    u16 text;
    do {
        text.push_back(kDigits[number & ((1u << bits) - 1)]);
        number >>= bits;
    } while (number);
    std::reverse(text.begin(), text.end());
    return CVariant(std::move(text));
}

CVariant Hex(TFrame&, CArgs& args) {
    return Radix(args, 4);
}

CVariant Oct(TFrame&, CArgs& args) {
    return Radix(args, 3);
}

// Fix, Int, Abs and Sgn keep the subtype of their argument.
CVariant KeepType(const CVariant& model, double value) {
    switch (model.Type()) {
    case EVarType::Byte:
    case EVarType::Integer:
    case EVarType::Long:
    case EVarType::Boolean:
        return model.Type() == EVarType::Long ? CVariant(static_cast<int32_t>(value))
                                              : CVariant(static_cast<int16_t>(value));
    case EVarType::Single:
        return CVariant(static_cast<float>(value));
    case EVarType::Currency:
        return CVariant(TCurrency{static_cast<int64_t>(value * TCurrency::kScale)});
    case EVarType::Date:
        return CVariant::Date(value);
    case EVarType::Empty:
        return CVariant(int16_t{0});
    default:
        return CVariant(value);
    }
}

CVariant Fix(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const CVariant value = Plain(args, 0);
    return KeepType(value, std::trunc(value.ToDouble()));
}

CVariant Int(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const CVariant value = Plain(args, 0);
    return KeepType(value, std::floor(value.ToDouble()));
}

CVariant Abs(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const CVariant value = Plain(args, 0);
    if (value.Type() == EVarType::Integer && value.LongValue() == -32768)
        return CVariant(int32_t{32768});
    if (value.Type() == EVarType::Long && value.LongValue() == INT32_MIN)
        return CVariant(2147483648.0);
    if (value.Type() == EVarType::Currency)
        return CVariant(TCurrency{std::llabs(value.CurrencyUnits())});
    if (value.Type() == EVarType::Byte)
        return value;
    return KeepType(value, std::fabs(value.ToDouble()));
}

CVariant Sgn(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(94);
    const double value = Plain(args, 0).ToDouble();
    return CVariant(static_cast<int16_t>(value > 0 ? 1 : value < 0 ? -1 : 0));
}

CVariant Round(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const CVariant value = Plain(args, 0);
    const int32_t digits = Long(args, 1, 0);
    if (digits < 0)
        ThrowError(5);
    switch (value.Type()) {
    case EVarType::Byte:
    case EVarType::Integer:
    case EVarType::Long:
    case EVarType::Boolean:
        // Whole values come back as they are, a Boolean as a Boolean.
        return value;
    default:
        break;
    }
    const double x = value.ToDouble();
    double rounded = x;
    if (digits == 0) {
        rounded = RoundHalfEven(x);
    } else if (digits < 16) {
        const double scale = std::pow(10.0, digits);
        // Round the scaled value to 15 significant digits first, so that 2.675 counts as 267.5.
        const double scaled = std::stod(fmt::format("{:.15g}", x * scale));
        rounded = RoundHalfEven(scaled) / scale;
    }
    if (value.Type() == EVarType::Single)
        return CVariant(static_cast<float>(rounded));
    if (value.Type() == EVarType::Currency)
        return CVariant(TCurrency{static_cast<int64_t>(RoundHalfEven(rounded * TCurrency::kScale))});
    if (value.Type() == EVarType::Date)
        return CVariant::Date(rounded);
    return CVariant(rounded);
}

double Number(CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(94);
    return Plain(args, 0).ToDouble();
}

CVariant Checked(double value) {
    if (std::isnan(value))
        ThrowError(5);
    if (std::isinf(value))
        ThrowError(6);
    return CVariant(value);
}

CVariant Atn(TFrame&, CArgs& args) {
    return Checked(std::atan(Number(args)));
}
CVariant Cos(TFrame&, CArgs& args) {
    return Checked(std::cos(Number(args)));
}
CVariant Sin(TFrame&, CArgs& args) {
    return Checked(std::sin(Number(args)));
}
CVariant Tan(TFrame&, CArgs& args) {
    return Checked(std::tan(Number(args)));
}
CVariant Exp(TFrame&, CArgs& args) {
    return Checked(std::exp(Number(args)));
}

CVariant Log(TFrame&, CArgs& args) {
    const double x = Number(args);
    if (x <= 0)
        ThrowError(5);
    return Checked(std::log(x));
}

CVariant Sqr(TFrame&, CArgs& args) {
    const double x = Number(args);
    if (x < 0)
        ThrowError(5);
    return Checked(std::sqrt(x));
}

// Rnd's own sequence, so that Randomize with a number repeats it.
float NextRnd(CRuntime& rt) {
    rt.rndSeed = (rt.rndSeed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(rt.rndSeed) / 16777216.0f;
}

CVariant Rnd(TFrame& frame, CArgs& args) {
    CRuntime& rt = frame.rt;
    if (Given(args, 0)) {
        const double x = Number(args);
        // The number last made; before the first, the one the starting seed stands for.
        if (x == 0)
            return CVariant(rt.rndMade ? rt.lastRnd : static_cast<float>(rt.rndSeed) / 16777216.0f);
        if (x < 0) {
            const float single = static_cast<float>(x);
            uint32_t bits = 0;
            std::memcpy(&bits, &single, sizeof bits);
            rt.rndSeed = (bits + (bits >> 24)) & 0xFFFFFFu;
        }
    }
    rt.lastRnd = NextRnd(rt);
    rt.rndMade = true;
    return CVariant(rt.lastRnd);
}

CVariant Randomize(TFrame& frame, CArgs& args) {
    double seed = 0;
    if (Given(args, 0)) {
        seed = Number(args);
    } else {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        seed = static_cast<double>(now.tv_sec % 86400) + now.tv_nsec / 1e9;
    }
    uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const auto high = static_cast<uint32_t>(bits >> 32);
    frame.rt.rndSeed = (frame.rt.rndSeed & 0xFF) | (((high & 0xFFFF) ^ (high >> 16)) << 8);
    frame.rt.rndSeed &= 0xFFFFFFu;
    return {};
}

// FormatNumber and its kin: digits after the point (-1 gives the locale's), a leading zero, parentheses
// for negative numbers, and groups of three digits, with the separators of the locale.
struct TNumberFormat {
    int digits = 2;
    bool leadingZero = true;
    bool parentheses = false;
    bool groups = true;
};

TNumberFormat ReadFormat(CArgs& args, size_t first, bool parenthesesDefault, int digitsDefault = 2) {
    TNumberFormat format;
    format.parentheses = parenthesesDefault;
    format.digits = digitsDefault;
    const int32_t digits = Long(args, first, -1);
    if (digits < -1 || digits > 255)
        ThrowError(5);
    if (digits >= 0)
        format.digits = digits;
    auto tristate = [&](size_t i, bool& target) {
        if (Given(args, i)) {
            const int32_t value = Arg(args, i).ToLong();
            if (value != -2)
                target = value != 0;
        }
    };
    tristate(first + 1, format.leadingZero);
    tristate(first + 2, format.parentheses);
    tristate(first + 3, format.groups);
    return format;
}

// The digits of `magnitude` as the language writes a Double, to 15 significant digits, rounded half away
// from zero to `decimals` places: 2.5 gives 3 and 1.005 gives 1.01, as the number reads.
std::pair<std::string, std::string> RoundedDigits(double magnitude, int decimals) {
    const std::string scientific = fmt::format("{:.14e}", magnitude);
    const size_t mark = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, mark - 2);
    int point = std::stoi(scientific.substr(mark + 1)) + 1;
    if (magnitude == 0)
        point = 1;
    if (point < 0) {
        digits.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    const size_t keep = static_cast<size_t>(point + decimals);
    if (digits.size() <= keep)
        digits.append(keep + 1 - digits.size(), '0');
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        size_t i = keep;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++point;
        } else {
            ++digits[i - 1];
        }
    }
    std::string whole = digits.substr(0, static_cast<size_t>(point));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.empty() ? 0 : whole.size() - 1));
    if (whole.empty())
        whole = "0";
    return {whole, decimals > 0 ? digits.substr(static_cast<size_t>(point)) : std::string()};
}

u16 FormatFixed(double value, const TNumberFormat& format, std::u16string_view prefix, std::u16string_view suffix) {
    const TLocale& locale = CurrentLocale();
    auto [whole, fraction] = RoundedDigits(std::fabs(value), format.digits);
    const bool negative = value < 0 && (whole + fraction).find_first_of("123456789") != std::string::npos;
    if (whole == "0" && !format.leadingZero && format.digits > 0)
        whole.clear();
    u16 text(prefix);
    for (size_t i = 0; i < whole.size(); ++i) {
        if (format.groups && i > 0 && (whole.size() - i) % 3 == 0)
            text += locale.group;
        text += static_cast<char16_t>(whole[i]);
    }
    if (!fraction.empty())
        text += locale.decimal + Utf16(fraction);
    text += suffix;
    if (negative)
        return format.parentheses ? u"(" + text + u")" : u"-" + text;
    return text;
}

CVariant FormatNumber(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(13);
    return CVariant(FormatFixed(Plain(args, 0).ToDouble(), ReadFormat(args, 1, false), u"", u""));
}

CVariant FormatCurrency(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(13);
    const TLocale& locale = CurrentLocale();
    const TNumberFormat format = ReadFormat(args, 1, locale.currencyParentheses, locale.currencyDigits);
    const u16 after = locale.currencyAfter ? u" " + u16(locale.currency) : u16();
    return CVariant(
        FormatFixed(Plain(args, 0).ToDouble(), format, locale.currencyAfter ? u"" : locale.currency, after));
}

CVariant FormatPercent(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(13);
    return CVariant(FormatFixed(Plain(args, 0).ToDouble() * 100, ReadFormat(args, 1, false), u"", u"%"));
}

constexpr TBuiltin kBuiltins[] = {
    {u"cbool", 1, 1, CBool},
    {u"cbyte", 1, 1, CByte},
    {u"ccur", 1, 1, CCur},
    {u"cdate", 1, 1, CDate},
    {u"cdbl", 1, 1, CDbl},
    {u"cint", 1, 1, CInt},
    {u"clng", 1, 1, CLng},
    {u"csng", 1, 1, CSng},
    {u"cstr", 1, 1, CStr},
    {u"hex", 1, 1, Hex},
    {u"oct", 1, 1, Oct},
    {u"fix", 1, 1, Fix},
    {u"int", 1, 1, Int},
    {u"abs", 1, 1, Abs},
    {u"sgn", 1, 1, Sgn},
    {u"round", 1, 2, Round},
    {u"atn", 1, 1, Atn},
    {u"cos", 1, 1, Cos},
    {u"sin", 1, 1, Sin},
    {u"tan", 1, 1, Tan},
    {u"exp", 1, 1, Exp},
    {u"log", 1, 1, Log},
    {u"sqr", 1, 1, Sqr},
    {u"rnd", 0, 1, Rnd},
    {u"randomize", 0, 1, Randomize},
    {u"formatnumber", 1, 5, FormatNumber},
    {u"formatcurrency", 1, 5, FormatCurrency},
    {u"formatpercent", 1, 5, FormatPercent},
};

} // namespace

std::span<const TBuiltin> ConversionBuiltins() {
    return kBuiltins;
}
