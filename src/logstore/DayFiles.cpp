#include "logstore/DayFiles.h"

#include "base/Text.h"

TDayFiles DayFilesOf(const std::filesystem::path& folder, QDate day) {
    const std::string stem = fmt::format("{:04}{:02}{:02}", day.year(), day.month(), day.day());
    return {folder / (stem + ".log"), folder / (stem + "e.log")};
}

std::optional<QDate> DayOfFileName(std::string_view name) {
    const int digits = LeadingInt(name.substr(0, 8));
    const QDate day(digits / 10000, digits / 100 % 100, digits % 100);
    const TDayFiles files = DayFilesOf({}, day);
    if (digits <= 0 || !day.isValid() || (name != files.data.native() && name != files.messages.native()))
        return std::nullopt;
    return day;
}
