// Date and time functions, on local wall-clock time.

#include "script/vbscript/Builtins.h"
#include "script/vbscript/DateTime.h"
#include "script/vbscript/Operators.h"

#include <cmath>
#include <ctime>

using namespace builtin;

namespace {

using u16 = std::u16string;

struct TNow {
    double date;
    double secondsToday;
};

TNow LocalNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const double day = DaySerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    return {JoinDate(day, seconds / 86400.0), seconds + now.tv_nsec / 1e9};
}

double DateArg(CArgs& args, size_t i) {
    return Plain(args, i).ToDate();
}

CVariant Now(TFrame&, CArgs&) {
    return CVariant::Date(LocalNow().date);
}

CVariant Date(TFrame&, CArgs&) {
    return CVariant::Date(std::floor(LocalNow().date));
}

CVariant Time(TFrame&, CArgs&) {
    const double now = LocalNow().date;
    return CVariant::Date(now - std::floor(now));
}

CVariant Timer(TFrame&, CArgs&) {
    return CVariant(static_cast<float>(std::floor(LocalNow().secondsToday * 100) / 100));
}

template <int TDateParts::*Field>
CVariant Part(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    return CVariant(static_cast<int16_t>(SplitDate(DateArg(args, 0)).*Field));
}

int FirstDay(CArgs& args, size_t i) {
    const int32_t first = Long(args, i, 1);
    if (first < 0 || first > 7)
        ThrowError(5);
    return first == 0 ? 1 : first;
}

int WeekdayFrom(double date, int firstDay) {
    return (WeekdayOf(date) - firstDay + 7) % 7 + 1;
}

// These read their arguments from the last, as the language does: Weekday(Null, "a") is a type mismatch.

CVariant Weekday(TFrame&, CArgs& args) {
    const int first = FirstDay(args, 1);
    if (IsNull(args, 0))
        return CVariant::Null();
    return CVariant(static_cast<int16_t>(WeekdayFrom(DateArg(args, 0), first)));
}

CVariant WeekdayName(TFrame&, CArgs& args) {
    const int first = FirstDay(args, 2);
    const bool abbreviate = Given(args, 1) && Arg(args, 1).ToBool();
    const int32_t day = Arg(args, 0).ToLong();
    if (day < 1 || day > 7)
        ThrowError(5);
    return CVariant(u16(WeekdayNameOf((day - 1 + first - 1) % 7 + 1, abbreviate, CurrentLocale())));
}

CVariant MonthName(TFrame&, CArgs& args) {
    const bool abbreviate = Given(args, 1) && Arg(args, 1).ToBool();
    const int32_t month = Arg(args, 0).ToLong();
    if (month < 1 || month > 12)
        ThrowError(5);
    return CVariant(u16(MonthNameOf(month, abbreviate, CurrentLocale())));
}

int64_t Whole(const CVariant& value) {
    const double x = value.ToDouble();
    if (!(std::fabs(x) < 1e9))
        ThrowError(6);
    return static_cast<int64_t>(std::trunc(x));
}

double Checked(double date) {
    if (!(date >= kMinDate && date < std::floor(kMaxDate) + 1))
        ThrowError(5);
    return date;
}

// Years of two digits mean 1930 to 2029.
int64_t FullYear(int64_t year) {
    if (year >= 0 && year < 30)
        return year + 2000;
    if (year >= 30 && year < 100)
        return year + 1900;
    return year;
}

CVariant DateSerial(TFrame&, CArgs& args) {
    if (IsNull(args, 0) || IsNull(args, 1) || IsNull(args, 2))
        ThrowError(94);
    const double day = DaySerial(FullYear(Whole(Plain(args, 0))), Whole(Plain(args, 1)), Whole(Plain(args, 2)));
    return CVariant::Date(Checked(day));
}

CVariant TimeSerial(TFrame&, CArgs& args) {
    if (IsNull(args, 0) || IsNull(args, 1) || IsNull(args, 2))
        ThrowError(94);
    const int64_t seconds = Whole(Plain(args, 0)) * 3600 + Whole(Plain(args, 1)) * 60 + Whole(Plain(args, 2));
    const double days = static_cast<double>(seconds) / 86400.0;
    return CVariant::Date(Checked(JoinDate(std::floor(days), days - std::floor(days))));
}

CVariant DateValue(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const double date = DateArg(args, 0);
    return CVariant::Date(std::trunc(date));
}

CVariant TimeValue(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        return CVariant::Null();
    const double date = DateArg(args, 0);
    return CVariant::Date(std::fabs(date - std::trunc(date)));
}

CVariant IsDate(TFrame&, CArgs& args) {
    // An object is no date, whatever its default value, and so is Nothing.
    if (Arg(args, 0).IsObject())
        return CVariant(false);
    const CVariant value = Plain(args, 0);
    if (value.Type() == EVarType::Date)
        return CVariant(true);
    if (value.IsString())
        return CVariant(ParseDate(value.StringValue(), CurrentLocale()).has_value());
    return CVariant(false);
}

enum class EInterval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

EInterval IntervalOf(CArgs& args, size_t i) {
    const u16 text = FoldName(Text(args, i));
    static constexpr std::pair<std::u16string_view, EInterval> kIntervals[] = {
        {u"yyyy", EInterval::Year}, {u"q", EInterval::Quarter}, {u"m", EInterval::Month}, {u"y", EInterval::DayOfYear},
        {u"d", EInterval::Day},     {u"w", EInterval::Weekday}, {u"ww", EInterval::Week}, {u"h", EInterval::Hour},
        {u"n", EInterval::Minute},  {u"s", EInterval::Second},
    };
    for (const auto& [name, interval] : kIntervals)
        if (text == name)
            return interval;
    ThrowError(5);
}

double AddMonths(double date, int64_t months) {
    const TDateParts parts = SplitDate(date);
    const int64_t total = parts.year * 12 + (parts.month - 1) + months;
    const int64_t year = total / 12, month = total % 12 + 1;
    // The day is kept, or the last day of a shorter month.
    int64_t day = parts.day;
    const double first = DaySerial(year, month, 1);
    const double next = DaySerial(year, month + 1, 1);
    day = std::min<int64_t>(day, static_cast<int64_t>(next - first));
    const double time = std::fabs(date - std::trunc(date));
    return JoinDate(DaySerial(year, month, day), time);
}

CVariant DateAdd(TFrame&, CArgs& args) {
    const EInterval interval = IntervalOf(args, 0);
    if (IsNull(args, 1))
        ThrowError(94);
    if (IsNull(args, 2))
        return CVariant::Null();
    const int64_t count = Whole(Plain(args, 1));
    const double date = DateArg(args, 2);
    double result = date;
    switch (interval) {
    case EInterval::Year:
        result = AddMonths(date, count * 12);
        break;
    case EInterval::Quarter:
        result = AddMonths(date, count * 3);
        break;
    case EInterval::Month:
        result = AddMonths(date, count);
        break;
    case EInterval::DayOfYear:
    case EInterval::Day:
    case EInterval::Weekday:
        result = date + static_cast<double>(count);
        break;
    case EInterval::Week:
        result = date + static_cast<double>(count) * 7;
        break;
    case EInterval::Hour:
    case EInterval::Minute:
    case EInterval::Second: {
        const int64_t unit = interval == EInterval::Hour ? 3600 : interval == EInterval::Minute ? 60 : 1;
        const TDateParts parts = SplitDate(date);
        const double base = std::trunc(date);
        const int64_t seconds = parts.hour * 3600 + parts.minute * 60 + parts.second + count * unit;
        const double days = std::floor(static_cast<double>(seconds) / 86400.0);
        const double rest = static_cast<double>(seconds) / 86400.0 - days;
        result = JoinDate(base + days, rest);
        break;
    }
    }
    return CVariant::Date(Checked(result));
}

int64_t DaysOf(double date) {
    const TDateParts parts = SplitDate(date);
    return static_cast<int64_t>(DaySerial(parts.year, parts.month, parts.day));
}

int64_t SecondsOf(double date) {
    const TDateParts parts = SplitDate(date);
    return DaysOf(date) * 86400 + parts.hour * 3600 + parts.minute * 60 + parts.second;
}

CVariant DateDiff(TFrame&, CArgs& args) {
    const EInterval interval = IntervalOf(args, 0);
    if (IsNull(args, 1) || IsNull(args, 2))
        return CVariant::Null();
    const double a = DateArg(args, 1), b = DateArg(args, 2);
    const TDateParts pa = SplitDate(a), pb = SplitDate(b);
    int64_t result = 0;
    switch (interval) {
    case EInterval::Year:
        result = pb.year - pa.year;
        break;
    case EInterval::Quarter:
        result = (pb.year * 4 + (pb.month - 1) / 3) - (pa.year * 4 + (pa.month - 1) / 3);
        break;
    case EInterval::Month:
        result = (pb.year * 12 + pb.month) - (pa.year * 12 + pa.month);
        break;
    case EInterval::DayOfYear:
    case EInterval::Day:
        result = DaysOf(b) - DaysOf(a);
        break;
    case EInterval::Weekday:
        result = (DaysOf(b) - DaysOf(a)) / 7;
        break;
    case EInterval::Week: {
        // Counts the first days of weeks between them.
        const int first = FirstDay(args, 3);
        auto weekStart = [&](double date) {
            const int64_t days = DaysOf(date);
            return days - (WeekdayFrom(static_cast<double>(days), first) - 1);
        };
        result = (weekStart(b) - weekStart(a)) / 7;
        break;
    }
    case EInterval::Hour:
        result = SecondsOf(b) / 3600 - SecondsOf(a) / 3600;
        if (SecondsOf(b) < 0 || SecondsOf(a) < 0)
            result = static_cast<int64_t>(std::floor(SecondsOf(b) / 3600.0) - std::floor(SecondsOf(a) / 3600.0));
        break;
    case EInterval::Minute:
        result = static_cast<int64_t>(std::floor(SecondsOf(b) / 60.0) - std::floor(SecondsOf(a) / 60.0));
        break;
    case EInterval::Second:
        result = SecondsOf(b) - SecondsOf(a);
        break;
    }
    if (result > INT32_MAX || result < INT32_MIN)
        ThrowError(6);
    return CVariant(static_cast<int32_t>(result));
}

CVariant DatePart(TFrame&, CArgs& args) {
    const EInterval interval = IntervalOf(args, 0);
    if (IsNull(args, 1))
        return CVariant::Null();
    const double date = DateArg(args, 1);
    const TDateParts parts = SplitDate(date);
    const int first = FirstDay(args, 2);
    int result = 0;
    switch (interval) {
    case EInterval::Year:
        result = parts.year;
        break;
    case EInterval::Quarter:
        result = (parts.month - 1) / 3 + 1;
        break;
    case EInterval::Month:
        result = parts.month;
        break;
    case EInterval::DayOfYear:
        result = static_cast<int>(DaysOf(date) - static_cast<int64_t>(DaySerial(parts.year, 1, 1))) + 1;
        break;
    case EInterval::Day:
        result = parts.day;
        break;
    case EInterval::Weekday:
        result = WeekdayFrom(date, first);
        break;
    case EInterval::Week: {
        const double jan1 = DaySerial(parts.year, 1, 1);
        const int64_t offset = WeekdayFrom(jan1, first) - 1;
        result = static_cast<int>((DaysOf(date) - static_cast<int64_t>(jan1) + offset) / 7) + 1;
        break;
    }
    case EInterval::Hour:
        result = parts.hour;
        break;
    case EInterval::Minute:
        result = parts.minute;
        break;
    case EInterval::Second:
        result = parts.second;
        break;
    }
    return CVariant(static_cast<int32_t>(result));
}

CVariant FormatDateTime(TFrame&, CArgs& args) {
    if (IsNull(args, 0))
        ThrowError(13);
    const double date = DateArg(args, 0);
    const TLocale& locale = CurrentLocale();
    switch (Long(args, 1, 0)) {
    case 0:
        return CVariant(FormatDate(date, locale));
    case 1:
        return CVariant(FormatLongDate(date, locale));
    case 2:
        return CVariant(FormatShortDate(date, locale));
    case 3:
        return CVariant(FormatLongTime(date, locale));
    case 4:
        return CVariant(FormatShortTime(date));
    default:
        ThrowError(5);
    }
}

constexpr TBuiltin kBuiltins[] = {
    {u"now", 0, 0, Now},
    {u"date", 0, 0, Date},
    {u"time", 0, 0, Time},
    {u"timer", 0, 0, Timer},
    {u"year", 1, 1, Part<&TDateParts::year>},
    {u"month", 1, 1, Part<&TDateParts::month>},
    {u"day", 1, 1, Part<&TDateParts::day>},
    {u"hour", 1, 1, Part<&TDateParts::hour>},
    {u"minute", 1, 1, Part<&TDateParts::minute>},
    {u"second", 1, 1, Part<&TDateParts::second>},
    {u"weekday", 1, 2, Weekday},
    {u"weekdayname", 1, 3, WeekdayName},
    {u"monthname", 1, 2, MonthName},
    {u"dateserial", 3, 3, DateSerial},
    {u"timeserial", 3, 3, TimeSerial},
    {u"datevalue", 1, 1, DateValue},
    {u"timevalue", 1, 1, TimeValue},
    {u"isdate", 1, 1, IsDate},
    {u"dateadd", 3, 3, DateAdd},
    {u"datediff", 3, 5, DateDiff},
    {u"datepart", 2, 4, DatePart},
    {u"formatdatetime", 1, 2, FormatDateTime},
};

} // namespace

std::span<const TBuiltin> DateBuiltins() {
    return kBuiltins;
}
