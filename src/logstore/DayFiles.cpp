#include "logstore/DayFiles.h"

#include "base/Text.h"

namespace {

constexpr size_t kStemSize = 8;
constexpr std::string_view kSetAside = "-damaged-";

TDayFiles FilesOf(const std::filesystem::path& folder, const std::string& stem) {
    return {folder / (stem + ".log"), folder / (stem + "e.log")};
}

std::string StemOf(QDate day) {
    return fmt::format("{:04}{:02}{:02}", day.year(), day.month(), day.day());
}

bool Names(const TDayFiles& files, std::string_view name) {
    return name == files.data.native() || name == files.messages.native();
}

} // namespace

TDayFiles DayFilesOf(const std::filesystem::path& folder, QDate day) {
    return FilesOf(folder, StemOf(day));
}

std::optional<QDate> DayOfFileName(std::string_view name) {
    const int digits = LeadingInt(name.substr(0, kStemSize));
    const QDate day(digits / 10000, digits / 100 % 100, digits % 100);
    const TDayFiles files = DayFilesOf({}, day);
    if (digits <= 0 || !day.isValid() || !Names(files, name))
        return std::nullopt;
    return day;
}

TDayFiles SetAsideFilesOf(const std::filesystem::path& folder, QDate day, int number) {
    return FilesOf(folder, StemOf(day) + std::string(kSetAside) + std::to_string(number));
}

std::optional<QDate> DayOfAnyFileName(std::string_view name) {
    if (const std::optional<QDate> day = DayOfFileName(name))
        return day;
    if (name.size() < kStemSize || name.substr(kStemSize, kSetAside.size()) != kSetAside)
        return std::nullopt;
    const std::optional<QDate> day = DayOfFileName(std::string(name.substr(0, kStemSize)) + ".log");
    if (!day || !Names(SetAsideFilesOf({}, *day, LeadingInt(name.substr(kStemSize + kSetAside.size()))), name))
        return std::nullopt;
    return day;
}
