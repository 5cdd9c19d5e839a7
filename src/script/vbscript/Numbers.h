#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the language writes and reads numbers, in the US English form.

std::u16string FormatDouble(double value);
std::u16string FormatSingle(float value);
std::u16string FormatCurrencyUnits(int64_t units);
std::u16string FormatInteger(int64_t value);

/// Reads a number as CDbl does: blanks around it, a sign, digits with "," between groups, a point, an
/// exponent, or &H and &O forms. Nothing when the text is not a number.
std::optional<double> ParseNumber(std::u16string_view text);

/// Rounds half to even, as CInt, CLng and Round do.
double RoundHalfEven(double value);
