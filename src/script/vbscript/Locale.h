#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The locales that SetLocale knows, and how each writes and reads numbers and dates. A script begins in
// US English; literals in the text of a script are always read in US English.

enum class EDateOrder : uint8_t { MonthDayYear, DayMonthYear, YearMonthDay };

struct TLocale {
    int32_t id;              // the locale id that GetLocale gives
    std::u16string_view tag; // the name that SetLocale also takes, in lower case
    char16_t decimal;
    char16_t group;
    std::u16string_view currency;
    bool currencyAfter;       // "1,00 €" rather than "$1.00"
    bool currencyParentheses; // a negative amount as "($1.00)" rather than "-$1.00"
    int currencyDigits;
    EDateOrder order;
    // Patterns of d, dd, M, MM, MMMM, yyyy, dddd, h, H, HH, mm, ss and tt; other characters stand as they are.
    std::u16string_view shortDate;
    std::u16string_view longDate;
    std::u16string_view longTime;
    std::u16string_view am, pm;
    std::array<std::u16string_view, 12> months, shortMonths;
    std::array<std::u16string_view, 7> weekdays, shortWeekdays; // from Sunday
};

const TLocale& UsEnglish();
/// Nothing for an id or a name that is not in the table. A name may be a language alone: "de".
const TLocale* FindLocale(int32_t id);
const TLocale* FindLocale(std::u16string_view tag);

/// The locale of the script that runs on this thread; US English where none runs.
const TLocale& CurrentLocale();

/// Makes the locale that `locale` points to the one of this thread while the scope lives. The pointer is read
/// at each use, so that a change by SetLocale counts at once.
class CLocaleScope {
public:
    explicit CLocaleScope(const TLocale* const& locale);
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    const TLocale* const* m_outer;
};
