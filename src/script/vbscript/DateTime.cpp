#include "script/vbscript/DateTime.h"

#include "script/vbscript/Dispatch.h"
#include "script/vbscript/Operators.h"

#include <QChar>

#include <array>
#include <cmath>
#include <ctime>
#include <vector>

namespace {

// Days from 1 January 1970 of a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

const int64_t kEpochShift = DaysFromCivil(1899, 12, 30);

std::u16string Digits(int value, int width = 1) {
    std::u16string text;
    const bool negative = value < 0;
    unsigned magnitude = negative ? -static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude);
    while (static_cast<int>(text.size()) < width)
        text.insert(text.begin(), u'0');
    if (negative)
        text.insert(text.begin(), u'-');
    return text;
}

bool StartsNoCase(std::u16string_view text, std::u16string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (FoldCase(text[i]) != FoldCase(prefix[i]))
            return false;
    return true;
}

// A name as a date text writes it: without the point of an abbreviation, "janv." read as "janv".
bool SameName(std::u16string_view word, std::u16string_view name) {
    if (name.ends_with(u'.'))
        name.remove_suffix(1);
    return !name.empty() && NamesEqual(word, name);
}

bool IsWordLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0x80 && QChar::isLetter(c));
}

struct TToken {
    enum EKind { Number, Word, Separator } kind;
    std::u16string_view text;
    char16_t separator = 0;
    int value = 0;
};

std::vector<TToken> Tokens(std::u16string_view text) {
    std::vector<TToken> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const char16_t c = text[i];
        if (c == u' ' || c == u'\t' || c == u',') {
            if (c == u',')
                tokens.push_back({TToken::Separator, text.substr(i, 1), c});
            ++i;
        } else if (c >= u'0' && c <= u'9') {
            size_t j = i;
            int value = 0;
            while (j < text.size() && text[j] >= u'0' && text[j] <= u'9') {
                if (value < 100000)
                    value = value * 10 + (text[j] - u'0');
                ++j;
            }
            tokens.push_back({TToken::Number, text.substr(i, j - i), 0, value});
            i = j;
        } else if (IsWordLetter(c)) {
            size_t j = i;
            while (j < text.size() && IsWordLetter(text[j]))
                ++j;
            tokens.push_back({TToken::Word, text.substr(i, j - i)});
            i = j;
        } else {
            tokens.push_back({TToken::Separator, text.substr(i, 1), c});
            ++i;
        }
    }
    return tokens;
}

// An English name from its first three letters on, or the locale's name or abbreviation.
template <size_t N>
int FindName(std::u16string_view word, const std::array<std::u16string_view, N>& english,
             const std::array<std::u16string_view, N>& names, const std::array<std::u16string_view, N>& shortNames) {
    for (size_t i = 0; i < N; ++i)
        if ((word.size() >= 3 && StartsNoCase(english[i], word)) || SameName(word, names[i]) ||
            SameName(word, shortNames[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

int MonthFromWord(std::u16string_view word, const TLocale& locale) {
    return FindName(word, UsEnglish().months, locale.months, locale.shortMonths);
}

bool IsWeekdayWord(std::u16string_view word, const TLocale& locale) {
    return FindName(word, UsEnglish().weekdays, locale.weekdays, locale.shortWeekdays) != 0;
}

// 1 for before noon, 2 for after, 0 for neither: "AM", "a", or the locale's own words.
int HalfOfDay(std::u16string_view word, const TLocale& locale) {
    if (NamesEqual(word, u"am") || NamesEqual(word, u"a") || NamesEqual(word, locale.am))
        return 1;
    if (NamesEqual(word, u"pm") || NamesEqual(word, u"p") || NamesEqual(word, locale.pm))
        return 2;
    return 0;
}

bool ValidDay(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1)
        return false;
    int year2 = 0, month2 = 0, day2 = 0;
    CivilFromDays(DaysFromCivil(year, month, day), year2, month2, day2);
    return day2 == day;
}

int FullYear(int year, size_t digits) {
    if (digits <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

} // namespace

double DaySerial(int64_t year, int64_t month, int64_t day) {
    // Months roll over into years; days are added as they are.
    int64_t months = year * 12 + (month - 1);
    const int64_t y = months >= 0 ? months / 12 : (months - 11) / 12;
    const int64_t m = months - y * 12 + 1;
    return static_cast<double>(DaysFromCivil(y, m, 1) - kEpochShift + (day - 1));
}

double TimeFraction(int64_t hour, int64_t minute, int64_t second) {
    return static_cast<double>(hour * 3600 + minute * 60 + second) / 86400.0;
}

double JoinDate(double day, double time) {
    // Before the epoch the time counts away from the day too: -1.25 is 29 December 1899, 6:00.
    const double whole = std::floor(time);
    day += whole;
    time -= whole;
    if (day < 0 && time > 0)
        return day - time;
    return day + time;
}

TDateParts SplitDate(double date) {
    double day = std::trunc(date);
    double fraction = std::fabs(date - day);
    auto seconds = static_cast<int64_t>(std::llround(fraction * 86400.0));
    if (seconds >= 86400) {
        seconds -= 86400;
        day += date < 0 ? -1 : 1;
    }
    TDateParts parts;
    CivilFromDays(static_cast<int64_t>(day) + kEpochShift, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    return parts;
}

int WeekdayOf(double date) {
    const auto day = static_cast<int64_t>(std::trunc(date));
    // 30 December 1899 was a Saturday.
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

namespace {

// Writes a date by one of the locale's patterns (see TLocale).
std::u16string FormatPattern(double date, std::u16string_view pattern, const TLocale& locale) {
    const TDateParts parts = SplitDate(date);
    std::u16string text;
    for (size_t i = 0; i < pattern.size();) {
        const char16_t c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        const int width = static_cast<int>(run);
        switch (c) {
        case u'd':
            text += run >= 4 ? std::u16string(locale.weekdays[WeekdayOf(date) - 1]) : Digits(parts.day, width);
            break;
        case u'M':
            text += run >= 4 ? std::u16string(locale.months[parts.month - 1]) : Digits(parts.month, width);
            break;
        case u'y':
            text += Digits(parts.year);
            break;
        case u'h':
            text += Digits(parts.hour % 12 == 0 ? 12 : parts.hour % 12, width);
            break;
        case u'H':
            text += Digits(parts.hour, width);
            break;
        case u'm':
            text += Digits(parts.minute, width);
            break;
        case u's':
            text += Digits(parts.second, width);
            break;
        case u't':
            text += parts.hour < 12 ? locale.am : locale.pm;
            break;
        default:
            text.append(run, c);
            break;
        }
        i += run;
    }
    return text;
}

} // namespace

std::u16string FormatShortDate(double date, const TLocale& locale) {
    return FormatPattern(date, locale.shortDate, locale);
}

std::u16string FormatLongTime(double date, const TLocale& locale) {
    return FormatPattern(date, locale.longTime, locale);
}

std::u16string FormatShortTime(double date) {
    const TDateParts parts = SplitDate(date);
    return Digits(parts.hour, 2) + u":" + Digits(parts.minute, 2);
}

std::u16string FormatLongDate(double date, const TLocale& locale) {
    return FormatPattern(date, locale.longDate, locale);
}

std::u16string FormatDate(double date, const TLocale& locale) {
    const double day = std::trunc(date);
    const bool hasTime = date != day;
    if (day == 0)
        return FormatLongTime(date, locale);
    if (!hasTime)
        return FormatShortDate(date, locale);
    const TDateParts parts = SplitDate(date);
    if (parts.hour == 0 && parts.minute == 0 && parts.second == 0)
        return FormatShortDate(date, locale);
    return FormatShortDate(date, locale) + u" " + FormatLongTime(date, locale);
}

std::u16string_view MonthNameOf(int month, bool abbreviate, const TLocale& locale) {
    const auto index = static_cast<size_t>(month - 1);
    return abbreviate ? locale.shortMonths.at(index) : locale.months.at(index);
}

std::u16string_view WeekdayNameOf(int weekday, bool abbreviate, const TLocale& locale) {
    const auto index = static_cast<size_t>(weekday - 1);
    return abbreviate ? locale.shortWeekdays.at(index) : locale.weekdays.at(index);
}

std::optional<double> ParseDate(std::u16string_view text, const TLocale& locale) {
    const std::vector<TToken> tokens = Tokens(text);
    std::vector<int> numbers;
    std::vector<size_t> digits;
    int month = 0;
    bool monthFirst = false;
    bool haveTime = false;
    int hour = 0, minute = 0, second = 0;
    int ampm = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const TToken& token = tokens[i];
        if (token.kind == TToken::Word) {
            if (const int half = HalfOfDay(token.text, locale)) {
                ampm = half;
            } else if (const int m = MonthFromWord(token.text, locale); m && !month) {
                month = m;
                monthFirst = numbers.empty();
            } else if (!IsWeekdayWord(token.text, locale)) {
                return std::nullopt;
            }
            continue;
        }
        if (token.kind == TToken::Separator) {
            // The decimal point of the locale separates no date: "15.03.2026" is no date in US English.
            const char16_t c = token.separator;
            if ((c != u'/' && c != u'-' && c != u',' && c != u'.') || (c == u'.' && locale.decimal == u'.'))
                return std::nullopt;
            continue;
        }
        // A number followed by ':' begins a time.
        if (i + 1 < tokens.size() && tokens[i + 1].kind == TToken::Separator && tokens[i + 1].separator == u':') {
            if (haveTime)
                return std::nullopt;
            haveTime = true;
            hour = token.value;
            size_t j = i + 2;
            if (j >= tokens.size() || tokens[j].kind != TToken::Number)
                return std::nullopt;
            minute = tokens[j].value;
            if (j + 2 < tokens.size() && tokens[j + 1].kind == TToken::Separator && tokens[j + 1].separator == u':' &&
                tokens[j + 2].kind == TToken::Number) {
                second = tokens[j + 2].value;
                j += 2;
            }
            i = j;
            continue;
        }
        numbers.push_back(token.value);
        digits.push_back(token.text.size());
    }
    if (ampm) {
        if (!haveTime) {
            // "5 PM": the last number is the hour.
            if (numbers.empty())
                return std::nullopt;
            hour = numbers.back();
            numbers.pop_back();
            digits.pop_back();
            haveTime = true;
        }
        if (hour < 1 || hour > 12)
            return std::nullopt;
        if (ampm == 1 && hour == 12)
            hour = 0;
        else if (ampm == 2 && hour != 12)
            hour += 12;
    }
    if (haveTime && (hour > 23 || minute > 59 || second > 59))
        return std::nullopt;
    int year = 0, day = 0;
    bool haveDate = true;
    if (month) {
        if (numbers.size() == 1) {
            // "December 29": this year.
            day = numbers[0];
            const time_t now = time(nullptr);
            tm local{};
            localtime_r(&now, &local);
            year = local.tm_year + 1900;
            numbers.push_back(year);
            digits.push_back(4);
        }
        if (numbers.size() != 2)
            return std::nullopt;
        if (monthFirst || numbers[0] <= 31) {
            day = numbers[0];
            year = FullYear(numbers[1], digits[1]);
        }
        if (digits[0] >= 3) {
            year = numbers[0];
            day = numbers[1];
        }
    } else if (numbers.size() == 3) {
        if (digits[0] >= 3 || locale.order == EDateOrder::YearMonthDay) {
            year = FullYear(numbers[0], digits[0]);
            month = numbers[1];
            day = numbers[2];
        } else {
            const bool dayFirst = locale.order == EDateOrder::DayMonthYear;
            month = numbers[dayFirst ? 1 : 0];
            day = numbers[dayFirst ? 0 : 1];
            year = FullYear(numbers[2], digits[2]);
            if (month > 12 && day <= 12)
                std::swap(month, day);
        }
    } else if (numbers.empty()) {
        haveDate = false;
    } else {
        return std::nullopt;
    }
    if (!haveDate && !haveTime)
        return std::nullopt;
    double serial = 0;
    if (haveDate) {
        if (!ValidDay(year, month, day) || year < 100 || year > 9999)
            return std::nullopt;
        serial = DaySerial(year, month, day);
    }
    return JoinDate(serial, TimeFraction(hour, minute, second));
}
