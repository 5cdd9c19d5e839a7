#include "script/vbscript/Operators.h"

#include "script/vbscript/Numbers.h"

#include <QChar>

#include <cmath>
#include <functional>
#include <limits>

namespace {

[[noreturn]] void Fail(int number) {
    throw CScriptError(number);
}

// The numeric ranks in the order of precision; the result of an operator takes the higher one.
enum class ERank { Empty, Byte, Integer, Long, Single, Currency, Double, Date };

ERank RankOf(const CVariant& v) {
    switch (v.Type()) {
    case EVarType::Empty:
        return ERank::Empty;
    case EVarType::Byte:
        return ERank::Byte;
    case EVarType::Boolean:
    case EVarType::Integer:
        return ERank::Integer;
    case EVarType::Long:
        return ERank::Long;
    case EVarType::Single:
        return ERank::Single;
    case EVarType::Currency:
        return ERank::Currency;
    case EVarType::Double:
    case EVarType::String:
        return ERank::Double;
    case EVarType::Date:
        return ERank::Date;
    default:
        Fail(13);
    }
}

int64_t IntegerOf(const CVariant& v) {
    switch (v.Type()) {
    case EVarType::Boolean:
        return v.BoolValue() ? -1 : 0;
    case EVarType::Empty:
        return 0;
    default:
        return v.LongValue();
    }
}

int64_t CurrencyOf(const CVariant& v) {
    if (v.Type() == EVarType::Currency)
        return v.CurrencyUnits();
    if (v.IsString())
        if (const auto units = ExactCurrencyUnits(v.StringValue(), CurrentLocale()))
            return *units;
    const auto units = CurrencyUnits(v.ToDouble());
    if (!units)
        Fail(6);
    return *units;
}

CVariant FromInteger(int64_t value, ERank rank) {
    if (rank == ERank::Byte && value >= 0 && value <= 255)
        return CVariant(static_cast<uint8_t>(value));
    if (rank <= ERank::Integer && value >= -32768 && value <= 32767)
        return CVariant(static_cast<int16_t>(value));
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        return CVariant(static_cast<int32_t>(value));
    return CVariant(static_cast<double>(value));
}

CVariant CheckedDouble(double value) {
    if (std::isinf(value))
        Fail(6);
    return CVariant(value);
}

CVariant CheckedDate(double value) {
    if (!(value >= -657434.0 && value < 2958466.0))
        Fail(6);
    return CVariant::Date(value);
}

ERank Promote(ERank a, ERank b) {
    if (a == ERank::Empty && b == ERank::Empty)
        return ERank::Integer;
    const ERank high = std::max(a, b);
    const ERank low = std::min(a, b);
    if (high == ERank::Single && low == ERank::Long)
        return ERank::Double;
    return high;
}

const CVariant& Plain(const CVariant& v, CVariant& holder) {
    if (!v.IsObject())
        return v;
    holder = v.ValueOf();
    return holder;
}

} // namespace

namespace {

// A Double, Integer or Long as a double; false for the other subtypes.
bool PlainDouble(const CVariant& v, double& out) {
    switch (v.Type()) {
    case EVarType::Double:
        out = v.DoubleValue();
        return true;
    case EVarType::Integer:
    case EVarType::Long:
        out = v.LongValue();
        return true;
    default:
        return false;
    }
}

} // namespace

CVariant Arith(EArith op, const CVariant& left, const CVariant& right) {
    // A Double with a Double, an Integer or a Long is a Double: the sums of loops that outgrow a Long.
    if (double x = 0, y = 0; (left.Type() == EVarType::Double || right.Type() == EVarType::Double) &&
                             PlainDouble(left, x) && PlainDouble(right, y))
        return CheckedDouble(op == EArith::Add ? x + y : op == EArith::Subtract ? x - y : x * y);
    CVariant h1, h2;
    const CVariant& a = Plain(left, h1);
    const CVariant& b = Plain(right, h2);
    if (a.IsNull() || b.IsNull())
        return CVariant::Null();
    if (op == EArith::Add && a.IsString() && b.IsString())
        return CVariant(a.StringValue() + b.StringValue());
    const ERank ra = RankOf(a), rb = RankOf(b);
    ERank rank = Promote(ra, rb);
    if (rank == ERank::Date) {
        const double x = a.ToDouble(), y = b.ToDouble();
        switch (op) {
        case EArith::Add:
            return CheckedDate(x + y);
        case EArith::Subtract:
            if (ra == ERank::Date && rb == ERank::Date)
                return CheckedDouble(x - y);
            return CheckedDate(x - y);
        case EArith::Multiply:
            return CheckedDouble(x * y);
        }
    }
    switch (rank) {
    case ERank::Byte:
    case ERank::Integer:
    case ERank::Long: {
        const int64_t x = IntegerOf(a), y = IntegerOf(b);
        const int64_t r = op == EArith::Add ? x + y : op == EArith::Subtract ? x - y : x * y;
        return FromInteger(r, rank);
    }
    case ERank::Single: {
        const float x = static_cast<float>(a.ToDouble()), y = static_cast<float>(b.ToDouble());
        const float r = op == EArith::Add ? x + y : op == EArith::Subtract ? x - y : x * y;
        if (std::isinf(r)) {
            const double d = op == EArith::Add ? double(x) + y : op == EArith::Subtract ? double(x) - y : double(x) * y;
            return CheckedDouble(d);
        }
        return CVariant(r);
    }
    case ERank::Currency: {
        const int64_t x = CurrencyOf(a), y = CurrencyOf(b);
        int64_t r = 0;
        bool overflow = false;
        if (op == EArith::Add)
            overflow = __builtin_add_overflow(x, y, &r);
        else if (op == EArith::Subtract)
            overflow = __builtin_sub_overflow(x, y, &r);
        else {
            const long double product = static_cast<long double>(x) * y / TCurrency::kScale;
            overflow = !(std::fabs(product) < 9.2233720368547e18L);
            r = overflow ? 0 : static_cast<int64_t>(std::nearbyintl(product));
        }
        if (overflow)
            Fail(6);
        return CVariant(TCurrency{r});
    }
    default: {
        const double x = a.ToDouble(), y = b.ToDouble();
        return CheckedDouble(op == EArith::Add ? x + y : op == EArith::Subtract ? x - y : x * y);
    }
    }
}

CVariant Divide(const CVariant& left, const CVariant& right) {
    CVariant h1, h2;
    const CVariant& a = Plain(left, h1);
    const CVariant& b = Plain(right, h2);
    if (a.IsNull() || b.IsNull())
        return CVariant::Null();
    const ERank rank = Promote(RankOf(a), RankOf(b));
    const double x = a.ToDouble(), y = b.ToDouble();
    if (y == 0)
        Fail(x == 0 ? 6 : 11);
    if (rank == ERank::Single) {
        const float r = static_cast<float>(x) / static_cast<float>(y);
        if (!std::isinf(r))
            return CVariant(r);
    }
    return CheckedDouble(x / y);
}

namespace {

ERank IntegerRank(const CVariant& a, const CVariant& b) {
    const ERank ra = RankOf(a), rb = RankOf(b);
    if (ra == ERank::Byte && rb == ERank::Byte)
        return ERank::Byte;
    if (ra <= ERank::Integer && rb <= ERank::Integer)
        return ERank::Integer;
    return ERank::Long;
}

int64_t RoundedInteger(const CVariant& v) {
    switch (v.Type()) {
    case EVarType::Byte:
    case EVarType::Integer:
    case EVarType::Long:
    case EVarType::Boolean:
    case EVarType::Empty:
        return IntegerOf(v);
    default:
        return v.ToLong();
    }
}

/// \ and Mod: both sides rounded to integers first; a zero divisor is error 11.
template <typename TOperation>
CVariant IntegerDivision(const CVariant& left, const CVariant& right, TOperation operation) {
    CVariant h1, h2;
    const CVariant& a = Plain(left, h1);
    const CVariant& b = Plain(right, h2);
    if (a.IsNull() || b.IsNull())
        return CVariant::Null();
    const ERank rank = IntegerRank(a, b);
    const int64_t x = RoundedInteger(a), y = RoundedInteger(b);
    if (y == 0)
        Fail(11);
    return FromInteger(operation(x, y), rank);
}

} // namespace

CVariant IntDivide(const CVariant& left, const CVariant& right) {
    return IntegerDivision(left, right, std::divides<int64_t>());
}

CVariant Modulo(const CVariant& left, const CVariant& right) {
    return IntegerDivision(left, right, std::modulus<int64_t>());
}

CVariant Power(const CVariant& left, const CVariant& right) {
    CVariant h1, h2;
    const CVariant& a = Plain(left, h1);
    const CVariant& b = Plain(right, h2);
    if (a.IsNull() || b.IsNull())
        return CVariant::Null();
    const double x = a.ToDouble(), y = b.ToDouble();
    if (x == 0 && y < 0)
        Fail(5);
    const double r = std::pow(x, y);
    if (std::isnan(r))
        Fail(5);
    return CheckedDouble(r);
}

CVariant Negate(const CVariant& value) {
    CVariant holder;
    const CVariant& a = Plain(value, holder);
    switch (a.Type()) {
    case EVarType::Null:
        return a;
    case EVarType::Empty:
        return CVariant(int16_t{0});
    case EVarType::Boolean:
    case EVarType::Byte:
    case EVarType::Integer:
        return FromInteger(-IntegerOf(a), ERank::Integer);
    case EVarType::Long:
        return FromInteger(-IntegerOf(a), ERank::Long);
    case EVarType::Single:
        return CVariant(-a.SingleValue());
    case EVarType::Currency:
        if (a.CurrencyUnits() == std::numeric_limits<int64_t>::min())
            Fail(6);
        return CVariant(TCurrency{-a.CurrencyUnits()});
    case EVarType::Date:
        return CheckedDate(-a.DoubleValue());
    default:
        return CVariant(-a.ToDouble());
    }
}

CVariant Concat(const CVariant& left, const CVariant& right) {
    CVariant h1, h2;
    const CVariant& a = Plain(left, h1);
    const CVariant& b = Plain(right, h2);
    if (a.IsNull() && b.IsNull())
        return CVariant::Null();
    // Strings join byte by byte, so that pieces of odd lengths (ChrB, MidB ...) make whole units.
    if (a.HasOddByte() || b.HasOddByte()) {
        const CVariant first = a.IsString() ? a : CVariant(a.IsNull() ? std::u16string() : a.ToString());
        const CVariant second = b.IsString() ? b : CVariant(b.IsNull() ? std::u16string() : b.ToString());
        if ((first.StringBytes().size() + second.StringBytes().size()) / 2 > kMaxStringLength)
            Fail(14);
        return CVariant::FromBytes(first.StringBytes() + second.StringBytes());
    }
    // Two strings, or a string and a number, the pieces of keys and of pages: one allocation.
    if (a.IsString() && (b.IsString() || b.Type() == EVarType::Integer || b.Type() == EVarType::Long)) {
        const std::u16string& first = a.StringValue();
        char16_t buffer[24];
        const std::u16string_view second =
            b.IsString() ? std::u16string_view(b.StringValue()) : IntegerDigits(b.LongValue(), buffer);
        if (first.size() + second.size() > kMaxStringLength)
            Fail(14);
        std::u16string joined;
        joined.reserve(first.size() + second.size());
        joined.append(first).append(second);
        return CVariant(std::move(joined));
    }
    std::u16string text = a.IsNull() ? std::u16string() : a.ToString();
    if (text.size() + (b.IsString() ? b.StringValue().size() : 0) > kMaxStringLength)
        Fail(14);
    if (!b.IsNull()) {
        if (b.IsString())
            text += b.StringValue();
        else
            text += b.ToString();
    }
    return CVariant(std::move(text));
}

namespace {

bool IsZero(const CVariant& v) {
    return v.ToDouble() == 0;
}

bool IsAllOnes(const CVariant& v) {
    if (v.Type() == EVarType::Byte)
        return v.LongValue() == 0xFF;
    return v.Type() == EVarType::Boolean ? v.BoolValue() : v.ToLong() == -1;
}

// The type of a logical operator's result on one operand: Empty counts as a Long.
ERank LogicRank(const CVariant& v) {
    return v.Type() == EVarType::Empty ? ERank::Long : RankOf(v);
}

// Every bit set, in a value of the rank.
CVariant AllOnes(ERank rank) {
    return rank == ERank::Byte ? CVariant(uint8_t{0xFF}) : FromInteger(-1, rank);
}

int64_t Bits(ELogic op, int64_t x, int64_t y) {
    switch (op) {
    case ELogic::And:
        return x & y;
    case ELogic::Or:
        return x | y;
    case ELogic::Xor:
        return x ^ y;
    case ELogic::Eqv:
        return ~(x ^ y);
    case ELogic::Imp:
        return ~x | y;
    }
    return 0;
}

} // namespace

CVariant Logic(ELogic op, const CVariant& left, const CVariant& right) {
    CVariant h1, h2;
    const CVariant& a = Plain(left, h1);
    const CVariant& b = Plain(right, h2);
    if (a.IsNull() || b.IsNull()) {
        const CVariant& other = a.IsNull() ? b : a;
        const bool otherNull = other.IsNull();
        switch (op) {
        case ELogic::And:
            if (!otherNull && IsZero(other))
                return other.Type() == EVarType::Boolean ? CVariant(false) : FromInteger(0, LogicRank(other));
            return CVariant::Null();
        case ELogic::Or:
            if (!otherNull && IsAllOnes(other))
                return other;
            return CVariant::Null();
        case ELogic::Imp:
            if (a.IsNull() && !otherNull && IsAllOnes(b))
                return b;
            if (b.IsNull() && !a.IsNull() && IsZero(a))
                return a.Type() == EVarType::Boolean ? CVariant(true) : AllOnes(LogicRank(a));
            return CVariant::Null();
        default:
            return CVariant::Null();
        }
    }
    if (a.Type() == EVarType::Boolean && b.Type() == EVarType::Boolean)
        return CVariant(Bits(op, a.BoolValue() ? -1 : 0, b.BoolValue() ? -1 : 0) != 0);
    const ERank rank = a.IsEmpty() || b.IsEmpty() ? ERank::Long : IntegerRank(a, b);
    const int64_t r = Bits(op, RoundedInteger(a), RoundedInteger(b));
    if (rank == ERank::Byte)
        return CVariant(static_cast<uint8_t>(r & 0xFF));
    if (rank == ERank::Integer)
        return CVariant(static_cast<int16_t>(r));
    return CVariant(static_cast<int32_t>(r));
}

CVariant Not(const CVariant& value) {
    CVariant holder;
    const CVariant& a = Plain(value, holder);
    switch (a.Type()) {
    case EVarType::Null:
        return a;
    case EVarType::Boolean:
        return CVariant(!a.BoolValue());
    case EVarType::Byte:
        return CVariant(static_cast<uint8_t>(~a.LongValue() & 0xFF));
    case EVarType::Empty:
        return CVariant(int32_t{-1});
    case EVarType::Integer:
        return CVariant(static_cast<int16_t>(~a.LongValue()));
    case EVarType::String:
        // A text that names a Boolean is that Boolean: Not "#FALSE#" is True.
        if (const auto boolean = BooleanText(a.StringValue()))
            return CVariant(!*boolean);
        return CVariant(~a.ToLong());
    default:
        return CVariant(~a.ToLong());
    }
}

char16_t FoldCase(char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    return QChar::toLower(c);
}

int CompareStrings(std::u16string_view a, std::u16string_view b, bool textCompare) {
    if (!textCompare) {
        const int r = a.compare(b);
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    }
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char16_t x = FoldCase(a[i]), y = FoldCase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

namespace {

bool IsNumberLike(const CVariant& v) {
    switch (v.Type()) {
    case EVarType::Byte:
    case EVarType::Integer:
    case EVarType::Long:
    case EVarType::Single:
    case EVarType::Double:
    case EVarType::Currency:
    case EVarType::Date:
    case EVarType::Boolean:
        return true;
    default:
        return false;
    }
}

int Order(double x, double y) {
    return x < y ? -1 : x > y ? 1 : 0;
}

int CompareNumbers(const CVariant& a, const CVariant& b) {
    if (a.Type() == EVarType::Currency && b.Type() == EVarType::Currency)
        return a.CurrencyUnits() < b.CurrencyUnits() ? -1 : a.CurrencyUnits() > b.CurrencyUnits() ? 1 : 0;
    // A Single meets a Double at the Single's precision, so that CSng(0.1) equals 0.1.
    if ((a.Type() == EVarType::Single && b.Type() == EVarType::Double) ||
        (a.Type() == EVarType::Double && b.Type() == EVarType::Single)) {
        const double x = a.Type() == EVarType::Single ? a.SingleValue() : static_cast<float>(a.DoubleValue());
        const double y = b.Type() == EVarType::Single ? b.SingleValue() : static_cast<float>(b.DoubleValue());
        return Order(x, y);
    }
    return Order(a.ToDouble(), b.ToDouble());
}

} // namespace

int Compare(const CVariant& left, const CVariant& right, TCompareHints hints) {
    CVariant h1, h2;
    const CVariant& a = Plain(left, h1);
    const CVariant& b = Plain(right, h2);
    if (a.IsNull() || b.IsNull())
        return kCompareNull;
    if (a.IsArray() || b.IsArray() || a.Type() == EVarType::Error || b.Type() == EVarType::Error)
        Fail(13);
    if (a.IsString() && b.IsString())
        return CompareStrings(a.StringValue(), b.StringValue(), hints.textCompare);
    if (a.IsEmpty() && b.IsEmpty())
        return 0;
    if (a.IsString() && b.IsEmpty())
        return CompareStrings(a.StringValue(), u"", hints.textCompare);
    if (a.IsEmpty() && b.IsString())
        return CompareStrings(u"", b.StringValue(), hints.textCompare);
    if (a.IsString() || b.IsString()) {
        const bool stringLeft = a.IsString();
        const CVariant& text = stringLeft ? a : b;
        const CVariant& number = stringLeft ? b : a;
        const bool numberLiteral = stringLeft ? hints.rightLiteral : hints.leftLiteral;
        const bool textLiteral = stringLeft ? hints.leftLiteral : hints.rightLiteral;
        int r = 0;
        if (numberLiteral && number.Type() != EVarType::Boolean) {
            // The string takes the literal's type: it must be a number.
            const auto parsed = ParseNumber(text.StringValue(), CurrentLocale());
            if (!parsed)
                Fail(13);
            r = Order(*parsed, number.ToDouble());
        } else if (numberLiteral || textLiteral) {
            // The other side meets a string literal as its text, and so does a Boolean literal: only "True"
            // equals True.
            r = CompareStrings(text.StringValue(), number.ToString(), hints.textCompare);
        } else {
            r = 1; // a string is greater than any number
        }
        return stringLeft ? r : -r;
    }
    if ((IsNumberLike(a) || a.IsEmpty()) && (IsNumberLike(b) || b.IsEmpty()))
        return CompareNumbers(a, b);
    Fail(13);
}
