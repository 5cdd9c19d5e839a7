#pragma once

#include <QDate>

#include <filesystem>
#include <optional>
#include <string_view>

/// The two files that hold the polls of one day: "20260301.log" and "20260301e.log".
struct TDayFiles {
    std::filesystem::path data;
    std::filesystem::path messages;
};

TDayFiles DayFilesOf(const std::filesystem::path& folder, QDate day);

/// The day of a data or message file; nothing for any other name.
std::optional<QDate> DayOfFileName(std::string_view name);

/// The names under which the station sets the `number`th damaged pair of a day aside: "20260301-damaged-1.log"
/// and "20260301-damaged-1e.log".
TDayFiles SetAsideFilesOf(const std::filesystem::path& folder, QDate day, int number);

/// The day of a data or message file, also of one set aside; nothing for any other name.
std::optional<QDate> DayOfAnyFileName(std::string_view name);
