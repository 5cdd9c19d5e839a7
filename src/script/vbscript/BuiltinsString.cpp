// String functions. Positions count UTF-16 units from 1, as the language does.

#include "script/vbscript/Builtins.h"
#include "script/vbscript/Operators.h"

#include <QChar>

using namespace builtin;

namespace {

using u16 = std::u16string;

// Windows-1252 for the codes 128 to 159, which Chr and Asc use.
constexpr char16_t kHighCodes[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

size_t Find(std::u16string_view text, std::u16string_view part, size_t from, bool textCompare) {
    if (!textCompare)
        return text.find(part, from);
    if (part.size() > text.size())
        return u16::npos;
    for (size_t i = from; i + part.size() <= text.size(); ++i)
        if (CompareStrings(text.substr(i, part.size()), part, true) == 0)
            return i;
    return u16::npos;
}

size_t FindLast(std::u16string_view text, std::u16string_view part, size_t before, bool textCompare) {
    // The last match that ends at or before `before`.
    if (part.size() > before)
        return u16::npos;
    for (size_t i = before - part.size() + 1; i-- > 0;)
        if (CompareStrings(text.substr(i, part.size()), part, textCompare) == 0)
            return i;
    return u16::npos;
}

CVariant Len(TFrame&, CArgs& args) {
    const CVariant value = Plain(args, 0);
    if (value.IsNull())
        return value;
    if (value.IsString())
        return CVariant(static_cast<int32_t>(value.StringValue().size()));
    return CVariant(static_cast<int32_t>(value.ToString().size()));
}

CVariant LenB(TFrame& frame, CArgs& args) {
    const CVariant value = Plain(args, 0);
    if (value.HasOddByte())
        return CVariant(static_cast<int32_t>(value.StringValue().size() * 2 + 1));
    const CVariant length = Len(frame, args);
    return length.IsNull() ? length : CVariant(length.LongValue() * 2);
}

int32_t Count(const CArgs& args, size_t i) {
    if (IsNull(args, i))
        ThrowError(94);
    const int32_t count = Arg(args, i).ToLong();
    if (count < 0)
        ThrowError(5);
    return count;
}

CVariant Left(TFrame&, CArgs& args) {
    const int32_t count = Count(args, 1);
    if (IsNull(args, 0))
        return CVariant::Null();
    const u16 text = Text(args, 0);
    return CVariant(text.substr(0, static_cast<size_t>(count)));
}

CVariant Right(TFrame&, CArgs& args) {
    const int32_t count = Count(args, 1);
    if (IsNull(args, 0))
        return CVariant::Null();
    const u16 text = Text(args, 0);
    const size_t n = std::min(text.size(), static_cast<size_t>(count));
    return CVariant(text.substr(text.size() - n));
}

/// The start and the length of Mid and MidB. The length is read before the start, as the language reads
/// the arguments from the last; a Null text passes only once both are sound.
std::pair<int32_t, int32_t> StartAndCount(CArgs& args) {
    const int32_t count = Given(args, 2) ? Count(args, 2) : INT32_MAX;
    const int32_t start = Arg(args, 1).ToLong();
    if (start < 1)
        ThrowError(5);
    return {start, count};
}

CVariant Mid(TFrame&, CArgs& args) {
    const auto [start, count] = StartAndCount(args);
    if (IsNull(args, 0))
        return CVariant::Null();
    const u16 text = Text(args, 0);
    if (static_cast<size_t>(start) > text.size())
        return CVariant(u16());
    return CVariant(text.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(count)));
}

/// The start that InStr and InStrB may take before the text, counted from 1, and the index of the text.
std::pair<int32_t, size_t> SearchStart(CArgs& args) {
    if (args.size() < 3)
        return {1, 0};
    if (IsNull(args, 0))
        ThrowError(94);
    const int32_t start = Arg(args, 0).ToLong();
    if (start < 1)
        ThrowError(5);
    return {start, 1};
}

CVariant InStr(TFrame&, CArgs& args) {
    // InStr([start,] text, part [, compare])
    const auto [start, first] = SearchStart(args);
    const bool textCompare = args.size() == 4 && StrictTextCompare(args, 3);
    if (IsNull(args, first) || IsNull(args, first + 1))
        return CVariant::Null();
    const u16 text = Text(args, first), part = Text(args, first + 1);
    if (static_cast<size_t>(start) > text.size())
        return CVariant(int32_t{0});
    if (part.empty())
        return CVariant(start);
    const size_t at = Find(text, part, static_cast<size_t>(start) - 1, textCompare);
    return CVariant(at == u16::npos ? 0 : static_cast<int32_t>(at) + 1);
}

CVariant InStrRev(TFrame&, CArgs& args) {
    if (IsNull(args, 0) || IsNull(args, 1))
        ThrowError(94);
    const u16 text = Text(args, 0), part = Text(args, 1);
    const int32_t start = Long(args, 2, -1);
    if (start == 0 || start < -1)
        ThrowError(5);
    const bool textCompare = StrictTextCompare(args, 3);
    const size_t before = start == -1 ? text.size() : std::min(text.size(), static_cast<size_t>(start));
    // A start beyond the text finds nothing, not even the empty string.
    if (static_cast<size_t>(start) > text.size() && start != -1)
        return CVariant(int32_t{0});
    if (part.empty())
        return CVariant(start == -1 ? static_cast<int32_t>(text.size()) : start);
    const size_t at = FindLast(text, part, before, textCompare);
    return CVariant(at == u16::npos ? 0 : static_cast<int32_t>(at) + 1);
}

CVariant Replace(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(94);
    const u16 text = Text(args, 0), from = Text(args, 1), to = Text(args, 2);
    const int32_t start = Long(args, 3, 1);
    const int32_t count = Long(args, 4, -1);
    if (start < 1 || count < -1)
        ThrowError(5);
    const bool textCompare = StrictTextCompare(args, 5);
    if (static_cast<size_t>(start) > text.size())
        return CVariant(u16());
    // The result begins at `start`.
    const std::u16string_view rest = std::u16string_view(text).substr(static_cast<size_t>(start) - 1);
    if (from.empty() || count == 0)
        return CVariant(u16(rest));
    u16 result;
    size_t at = 0;
    int32_t done = 0;
    while (count == -1 || done < count) {
        const size_t found = Find(rest, from, at, textCompare);
        if (found == u16::npos)
            break;
        result.append(rest.substr(at, found - at));
        result += to;
        if (result.size() > kMaxStringLength)
            ThrowError(14);
        at = found + from.size();
        ++done;
    }
    result.append(rest.substr(at));
    return CVariant(std::move(result));
}

CVariant Split(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(94);
    const u16 text = Text(args, 0);
    const u16 delimiter = Given(args, 1) ? Text(args, 1) : u16(u" ");
    const int32_t limit = Long(args, 2, -1);
    if (limit < -1)
        ThrowError(5);
    const bool textCompare = StrictTextCompare(args, 3);
    std::vector<CVariant> parts;
    if (!text.empty() && limit != 0) {
        if (delimiter.empty()) {
            parts.emplace_back(text);
        } else {
            size_t at = 0;
            for (;;) {
                if (limit != -1 && static_cast<int32_t>(parts.size()) == limit - 1) {
                    parts.emplace_back(text.substr(at));
                    break;
                }
                const size_t found = Find(text, delimiter, at, textCompare);
                if (found == u16::npos) {
                    parts.emplace_back(text.substr(at));
                    break;
                }
                parts.emplace_back(text.substr(at, found - at));
                at = found + delimiter.size();
            }
        }
    }
    return CVariant(CSafeArray::FromValues(std::move(parts)));
}

CVariant Join(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(94);
    // An object stands for its default value, which must be the list; a Null element is no text.
    const CVariant list = Plain(args, 0);
    if (!list.IsArray() || list.ArrayValue()->Dimensions() > 1)
        ThrowError(13);
    const u16 delimiter = Given(args, 1) ? Text(args, 1) : u16(u" ");
    u16 result;
    bool first = true;
    for (const CVariant& element : list.ArrayValue()->Elements()) {
        if (!first)
            result += delimiter;
        first = false;
        if (element.IsNull())
            ThrowError(13);
        result += element.IsString() ? element.StringValue() : element.ToString();
    }
    return CVariant(std::move(result));
}

CVariant Filter(TFrame&, CArgs& args) {
    const CVariant& list = Arg(args, 0);
    if (!list.IsArray() || list.ArrayValue()->Dimensions() != 1)
        ThrowError(13);
    const u16 match = Text(args, 1);
    const bool include = Given(args, 2) ? Arg(args, 2).ToBool() : true;
    const bool textCompare = TextCompare(args, 3);
    std::vector<CVariant> kept;
    for (const CVariant& element : list.ArrayValue()->Elements()) {
        const u16 text = element.IsNull() ? u16() : element.ToString();
        if ((Find(text, match, 0, textCompare) != u16::npos) == include)
            kept.emplace_back(text);
    }
    return CVariant(CSafeArray::FromValues(std::move(kept)));
}

CVariant Case(CArgs& args, bool upper) {
    if (IsNull(args, 0))
        return CVariant::Null();
    // Unit by unit, so that the length stays: "ß" has no single upper case.
    u16 text = Text(args, 0);
    for (char16_t& c : text)
        c = static_cast<char16_t>(upper ? QChar::toUpper(c) : QChar::toLower(c));
    return CVariant(std::move(text));
}

CVariant LCase(TFrame&, CArgs& args) {
    return Case(args, false);
}

CVariant UCase(TFrame&, CArgs& args) {
    return Case(args, true);
}

CVariant TrimSides(CArgs& args, bool left, bool right) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const u16 text = Text(args, 0);
    size_t begin = 0, end = text.size();
    while (left && begin < end && text[begin] == u' ')
        ++begin;
    while (right && end > begin && text[end - 1] == u' ')
        --end;
    return CVariant(text.substr(begin, end - begin));
}

CVariant Trim(TFrame&, CArgs& args) {
    return TrimSides(args, true, true);
}
CVariant LTrim(TFrame&, CArgs& args) {
    return TrimSides(args, true, false);
}
CVariant RTrim(TFrame&, CArgs& args) {
    return TrimSides(args, false, true);
}

// The length of a string to make.
size_t Made(const CArgs& args, size_t i) {
    const auto count = static_cast<size_t>(Count(args, i));
    if (count > kMaxStringLength)
        ThrowError(14);
    return count;
}

CVariant Space(TFrame&, CArgs& args) {
    return CVariant(u16(Made(args, 0), u' '));
}

char16_t CharOfCode(int32_t code) {
    if (code < 0 || code > 255)
        ThrowError(5);
    if (code >= 128 && code < 160)
        return kHighCodes[code - 128];
    return static_cast<char16_t>(code);
}

CVariant String(TFrame&, CArgs& args) {
    const size_t count = Made(args, 0);
    if (IsNull(args, 1))
        return CVariant::Null();
    const CVariant character = Plain(args, 1);
    char16_t c = 0;
    if (character.IsString()) {
        if (character.StringValue().empty())
            ThrowError(5);
        c = character.StringValue()[0];
    } else {
        c = CharOfCode(character.ToLong() & 0xFF);
    }
    return CVariant(u16(count, c));
}

CVariant StrComp(TFrame&, CArgs& args) {
    if (IsNull(args, 0) || IsNull(args, 1))
        return CVariant::Null();
    const int order = CompareStrings(Text(args, 0), Text(args, 1), TextCompare(args, 2));
    return CVariant(static_cast<int16_t>(order));
}

CVariant StrReverse(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(94);
    u16 text = Text(args, 0);
    std::reverse(text.begin(), text.end());
    return CVariant(std::move(text));
}

// The byte functions see a string as its UTF-16 units, low byte first, and the odd byte that a byte string
// may hold after them; positions count bytes from 1.
std::string ArgBytes(CArgs& args, size_t i) {
    const CVariant value = Plain(args, i);
    return value.IsString() ? value.StringBytes() : CVariant(value.ToString()).StringBytes();
}

CVariant FromBytes(std::string_view bytes) {
    return CVariant::FromBytes(bytes);
}

CVariant LeftB(TFrame&, CArgs& args) {
    const int32_t count = Count(args, 1);
    if (IsNull(args, 0))
        return CVariant::Null();
    return FromBytes(std::string_view(ArgBytes(args, 0)).substr(0, static_cast<size_t>(count)));
}

CVariant RightB(TFrame&, CArgs& args) {
    const int32_t count = Count(args, 1);
    if (IsNull(args, 0))
        return CVariant::Null();
    const std::string bytes = ArgBytes(args, 0);
    const size_t n = std::min(bytes.size(), static_cast<size_t>(count));
    return FromBytes(std::string_view(bytes).substr(bytes.size() - n));
}

CVariant MidB(TFrame&, CArgs& args) {
    const auto [start, count] = StartAndCount(args);
    if (IsNull(args, 0))
        return CVariant::Null();
    const std::string bytes = ArgBytes(args, 0);
    if (static_cast<size_t>(start) > bytes.size())
        return CVariant(u16());
    return FromBytes(std::string_view(bytes).substr(static_cast<size_t>(start) - 1, static_cast<size_t>(count)));
}

CVariant InStrB(TFrame&, CArgs& args) {
    // InStrB([start,] text, part [, compare]); bytes are always compared as they are.
    const auto [start, first] = SearchStart(args);
    if (args.size() == 4)
        TextCompare(args, 3);
    if (IsNull(args, first) || IsNull(args, first + 1))
        return CVariant::Null();
    const std::string text = ArgBytes(args, first), part = ArgBytes(args, first + 1);
    if (static_cast<size_t>(start) > text.size())
        return CVariant(int32_t{0});
    if (part.empty())
        return CVariant(start);
    const size_t at = text.find(part, static_cast<size_t>(start) - 1);
    return CVariant(at == std::string::npos ? 0 : static_cast<int32_t>(at) + 1);
}

CVariant ChrB(TFrame&, CArgs& args) {
    const int32_t code = Arg(args, 0).ToLong();
    if (code < 0 || code > 255)
        ThrowError(5);
    return CVariant::FromBytes(std::string(1, static_cast<char>(code)));
}

int32_t FirstUnit(CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(94);
    const u16 text = Text(args, 0);
    if (text.empty())
        ThrowError(5);
    return text[0];
}

CVariant Asc(TFrame&, CArgs& args) {
    const int32_t unit = FirstUnit(args);
    if (unit < 128 || (unit >= 160 && unit < 256))
        return CVariant(static_cast<int16_t>(unit));
    for (int i = 0; i < 32; ++i)
        if (kHighCodes[i] == unit)
            return CVariant(static_cast<int16_t>(128 + i));
    return CVariant(int16_t{63});
}

CVariant AscW(TFrame&, CArgs& args) {
    return CVariant(static_cast<int16_t>(FirstUnit(args)));
}

CVariant AscB(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(94);
    const std::string bytes = ArgBytes(args, 0);
    if (bytes.empty())
        ThrowError(5);
    return CVariant(static_cast<uint8_t>(bytes[0]));
}

CVariant Chr(TFrame&, CArgs& args) {
    return CVariant(u16(1, CharOfCode(Arg(args, 0).ToLong())));
}

CVariant ChrW(TFrame&, CArgs& args) {
    const int32_t code = Arg(args, 0).ToLong();
    if (code < -32768 || code > 65535)
        ThrowError(5);
    return CVariant(u16(1, static_cast<char16_t>(code & 0xFFFF)));
}

bool KeptByEscape(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           std::u16string_view(u"@*_+-./").find(c) != std::u16string_view::npos;
}

CVariant Escape(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    u16 result;
    for (const char16_t c : Text(args, 0)) {
        if (KeptByEscape(c)) {
            result += c;
        } else if (c < 256) {
            result += u'%';
            result += kHex[c >> 4];
            result += kHex[c & 15];
        } else {
            result += u"%u";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += kHex[(c >> shift) & 15];
        }
    }
    return CVariant(std::move(result));
}

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if ((c | 0x20) >= u'a' && (c | 0x20) <= u'f')
        return (c | 0x20) - u'a' + 10;
    return -1;
}

CVariant Unescape(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const u16 text = Text(args, 0);
    u16 result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'%') {
            if (i + 5 < text.size() + 0 && (text[i + 1] | 0x20) == u'u') {
                int value = 0;
                bool good = true;
                for (size_t k = 2; k < 6 && good; ++k) {
                    const int digit = HexValue(text[i + k]);
                    good = digit >= 0;
                    value = value * 16 + digit;
                }
                if (good) {
                    result += static_cast<char16_t>(value);
                    i += 5;
                    continue;
                }
            }
            if (i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
                result += static_cast<char16_t>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return CVariant(std::move(result));
}

constexpr TBuiltin kBuiltins[] = {
    {u"len", 1, 1, Len},           {u"lenb", 1, 1, LenB},
    {u"left", 2, 2, Left},         {u"right", 2, 2, Right},
    {u"mid", 2, 3, Mid},           {u"instr", 2, 4, InStr},
    {u"instrrev", 2, 4, InStrRev}, {u"replace", 3, 6, Replace},
    {u"split", 1, 4, Split},       {u"join", 1, 2, Join},
    {u"filter", 2, 4, Filter},     {u"lcase", 1, 1, LCase},
    {u"ucase", 1, 1, UCase},       {u"trim", 1, 1, Trim},
    {u"ltrim", 1, 1, LTrim},       {u"rtrim", 1, 1, RTrim},
    {u"space", 1, 1, Space},       {u"string", 2, 2, String},
    {u"strcomp", 2, 3, StrComp},   {u"strreverse", 1, 1, StrReverse},
    {u"asc", 1, 1, Asc},           {u"ascw", 1, 1, AscW},
    {u"ascb", 1, 1, AscB},         {u"chr", 1, 1, Chr},
    {u"chrw", 1, 1, ChrW},         {u"escape", 1, 1, Escape},
    {u"unescape", 1, 1, Unescape}, {u"leftb", 2, 2, LeftB},
    {u"rightb", 2, 2, RightB},     {u"midb", 2, 3, MidB},
    {u"instrb", 2, 4, InStrB},     {u"chrb", 1, 1, ChrB},
};

} // namespace

std::span<const TBuiltin> StringBuiltins() {
    return kBuiltins;
}
