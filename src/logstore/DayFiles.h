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
