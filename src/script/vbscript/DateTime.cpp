#include "script/vbscript/DateTime.h"

#include <array>
#include <cmath>
#include <ctime>
#include <cwctype>
#include <vector>

namespace {

constexpr std::array<std::u16string_view, 12> kMonths = {u"January",   u"February", u"March",    u"April",
                                                         u"May",       u"June",     u"July",     u"August",
                                                         u"September", u"October",  u"November", u"December"};
constexpr std::array<std::u16string_view, 7> kWeekdays = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                          u"Thursday", u"Friday", u"Saturday"};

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

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

bool StartsNoCase(std::u16string_view text, std::u16string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i]))
            return false;
    return true;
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
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            size_t j = i;
            while (j < text.size() && ((text[j] >= u'a' && text[j] <= u'z') || (text[j] >= u'A' && text[j] <= u'Z')))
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

int MonthFromWord(std::u16string_view word) {
    if (word.size() < 3)
        return 0;
    for (size_t m = 0; m < kMonths.size(); ++m)
        if (StartsNoCase(kMonths[m], word))
            return static_cast<int>(m) + 1;
    return 0;
}

bool IsWeekdayWord(std::u16string_view word) {
    if (word.size() < 3)
        return false;
    for (const auto name : kWeekdays)
        if (StartsNoCase(name, word))
            return true;
    return false;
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

std::u16string FormatShortDate(double date) {
    const TDateParts parts = SplitDate(date);
    return Digits(parts.month) + u"/" + Digits(parts.day) + u"/" + Digits(parts.year);
}

std::u16string FormatLongTime(double date) {
    const TDateParts parts = SplitDate(date);
    const int hour12 = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
    return Digits(hour12) + u":" + Digits(parts.minute, 2) + u":" + Digits(parts.second, 2) +
           (parts.hour < 12 ? u" AM" : u" PM");
}

std::u16string FormatShortTime(double date) {
    const TDateParts parts = SplitDate(date);
    return Digits(parts.hour, 2) + u":" + Digits(parts.minute, 2);
}

std::u16string FormatLongDate(double date) {
    const TDateParts parts = SplitDate(date);
    return std::u16string(kWeekdays[WeekdayOf(date) - 1]) + u", " + std::u16string(kMonths[parts.month - 1]) + u" " +
           Digits(parts.day) + u", " + Digits(parts.year);
}

std::u16string FormatDate(double date) {
    const double day = std::trunc(date);
    const bool hasTime = date != day;
    if (day == 0)
        return FormatLongTime(date);
    if (!hasTime)
        return FormatShortDate(date);
    const TDateParts parts = SplitDate(date);
    if (parts.hour == 0 && parts.minute == 0 && parts.second == 0)
        return FormatShortDate(date);
    return FormatShortDate(date) + u" " + FormatLongTime(date);
}

std::u16string_view MonthNameOf(int month, bool abbreviate) {
    const auto name = kMonths.at(static_cast<size_t>(month - 1));
    return abbreviate ? name.substr(0, 3) : name;
}

std::u16string_view WeekdayNameOf(int weekday, bool abbreviate) {
    const auto name = kWeekdays.at(static_cast<size_t>(weekday - 1));
    return abbreviate ? name.substr(0, 3) : name;
}

std::optional<double> ParseDate(std::u16string_view text) {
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
            if (StartsNoCase(u"am", token.text) && token.text.size() <= 2) {
                ampm = 1;
            } else if (StartsNoCase(u"pm", token.text) && token.text.size() <= 2) {
                ampm = 2;
            } else if (token.text.size() == 1 && (Lower(token.text[0]) == u'a' || Lower(token.text[0]) == u'p')) {
                ampm = Lower(token.text[0]) == u'a' ? 1 : 2;
            } else if (const int m = MonthFromWord(token.text); m && !month) {
                month = m;
                monthFirst = numbers.empty();
            } else if (!IsWeekdayWord(token.text)) {
                return std::nullopt;
            }
            continue;
        }
        if (token.kind == TToken::Separator) {
            if (token.separator != u'/' && token.separator != u'-' && token.separator != u',' &&
                token.separator != u'.')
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
        if (digits[0] >= 3) {
            year = numbers[0];
            month = numbers[1];
            day = numbers[2];
        } else {
            month = numbers[0];
            day = numbers[1];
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
