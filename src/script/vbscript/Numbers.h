#pragma once

#include "script/vbscript/Locale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the language writes and reads numbers, in the form of a locale.

std::u16string FormatDouble(double value, const TLocale& locale);
std::u16string FormatSingle(float value, const TLocale& locale);
std::u16string FormatCurrencyUnits(int64_t units, const TLocale& locale);
std::u16string FormatInteger(int64_t value);
/// The digits of FormatInteger, written into a buffer of the caller's, without a string of their own.
std::u16string_view IntegerDigits(int64_t value, char16_t (&buffer)[24]);

/// Reads a number as CDbl does: blanks around it, a sign, digits with the locale's separator between groups,
/// its decimal point, an exponent, or &H and &O forms. Nothing when the text is not a number.
std::optional<double> ParseNumber(std::u16string_view text, const TLocale& locale);

/// Rounds half to even, as CInt, CLng and Round do.
double RoundHalfEven(double value);

/// The number in ten-thousandths, rounded half to even; nothing outside the range of Currency.
std::optional<int64_t> CurrencyUnits(double value);

/// A text of decimal digits (a sign, the locale's separators of groups and its point) read exactly in
/// ten-thousandths, so that the ends of the range of Currency are reached. Nothing for any other form, and
/// outside the range.
std::optional<int64_t> ExactCurrencyUnits(std::u16string_view text, const TLocale& locale);
