#include "updater/list/UpdateConfig.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Language.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAddressKey = "Update URL";
constexpr std::string_view kPublicKeyKey = "Public Key";
constexpr std::string_view kNumberKey = "Update No";
constexpr std::string_view kDateKey = "Update Date";

using Lines = std::vector<std::string>;

Lines ReadLines(const fs::path& file) {
    if (std::error_code error; !fs::exists(file, error))
        return {"[Update]"};
    if (access(file.c_str(), W_OK) != 0 || access(file.parent_path().c_str(), W_OK) != 0)
        throw CSystemError(kErrorAccessDenied, "access", file);
    return Split(Trim(ReadFile(file)), '\n');
}

auto FindLine(auto& lines, std::string_view key) {
    return std::ranges::find_if(lines, [&](std::string_view line) {
        const size_t mark = line.find('=');
        return mark != std::string_view::npos && EqualsNoCase(Trim(line.substr(0, mark)), key);
    });
}

std::string ValueOf(const Lines& lines, std::string_view key) {
    const auto line = FindLine(lines, key);
    return std::string(line == lines.end() ? "" : Trim(std::string_view(*line).substr(line->find('=') + 1)));
}

void SetValue(Lines& lines, std::string_view key, std::string_view value) {
    const auto line = FindLine(lines, key);
    (line == lines.end() ? lines.emplace_back() : *line) = fmt::format("{}={}", key, ReplaceAny(value, "\r\n", ' '));
}

} // namespace

CUpdateConfig::CUpdateConfig(fs::path file, int initialNumber) : m_file(std::move(file)), m_lines(ReadLines(m_file)) {
    if (ValueOf(m_lines, kNumberKey).empty())
        StoreInstalled(initialNumber, Date());
}

std::string CUpdateConfig::Address() const {
    return ReplaceAll(ValueOf(m_lines, kAddressKey), "%LANG%", IsKorean() ? "kr" : "en");
}

std::string CUpdateConfig::PublicKey() const {
    return ValueOf(m_lines, kPublicKeyKey);
}

int CUpdateConfig::Number() const {
    return LeadingInt(ValueOf(m_lines, kNumberKey));
}

std::string CUpdateConfig::Date() const {
    return ValueOf(m_lines, kDateKey);
}

void CUpdateConfig::StoreInstalled(int number, std::string_view date) {
    Lines lines = ReadLines(m_file); // the update may have brought a new address or key
    SetValue(lines, kNumberKey, std::to_string(number));
    SetValue(lines, kDateKey, date);
    WriteFileAtomically(m_file, Join(lines, "\n") + '\n');
    m_lines = std::move(lines);
}
