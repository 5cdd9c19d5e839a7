#pragma once

#include "script/vbscript/Locale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// OLE dates: days since 30 December 1899; the fraction, counted away from that day also before it,
// is the time of day. The language reads and writes them in the form of a locale.

struct TDateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

constexpr double kMinDate = -657434.0;     // 1 January 100
constexpr double kMaxDate = 2958465.99999; // 31 December 9999, the last second

/// Day number of a date in the proleptic Gregorian calendar; months and days out of range roll over.
double DaySerial(int64_t year, int64_t month, int64_t day);
/// Seconds of the day as a fraction of a day.
double TimeFraction(int64_t hour, int64_t minute, int64_t second);
/// Joins a day and a time fraction, keeping the sign rule of OLE dates.
double JoinDate(double day, double time);

/// The calendar parts, rounded to the second.
TDateParts SplitDate(double date);
/// 1 for Sunday to 7 for Saturday.
int WeekdayOf(double date);

std::u16string FormatDate(double date, const TLocale& locale);     // general form: date, time, or both
std::u16string FormatLongDate(double date, const TLocale& locale); // "Tuesday, December 29, 2026"
std::u16string FormatShortDate(double date, const TLocale& locale);
std::u16string FormatLongTime(double date, const TLocale& locale);
std::u16string FormatShortTime(double date); // "14:05" in every locale

/// Reads a date or a time as CDate and DateValue do, the parts of a date in the locale's order and its
/// names of months beside the English ones; nothing when the text is none.
std::optional<double> ParseDate(std::u16string_view text, const TLocale& locale);

std::u16string_view MonthNameOf(int month, bool abbreviate, const TLocale& locale);
std::u16string_view WeekdayNameOf(int weekday, bool abbreviate, const TLocale& locale);
