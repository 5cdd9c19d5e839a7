#include "probes/apps/database/ConnectionString.h"

#include "base/Text.h"
#include "probes/apps/database/OdbcError.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace {

struct TItem {
    std::string keyword;
    std::string value;
};

constexpr std::pair<std::string_view, std::string_view> kTranslated[] = {
    {"Data Source", "DSN"}, {"User ID", "UID"}, {"Password", "PWD"}};
constexpr std::string_view kDropped[] = {"Provider", "Persist Security Info"};
constexpr std::string_view kOdbcKeywords[] = {"DSN", "DRIVER", "FILEDSN"};

/// A value that begins with a quote runs to the matching one; a doubled quote inside stands for one.
std::string ReadValue(std::string_view& rest) {
    rest = Trim(rest, " ");
    std::string value;
    if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
        const char quote = rest[0];
        size_t at = 1;
        for (; at < rest.size(); ++at) {
            if (rest[at] == quote && at + 1 < rest.size() && rest[at + 1] == quote)
                value += rest[++at];
            else if (rest[at] == quote)
                break;
            else
                value += rest[at];
        }
        const size_t next = rest.find(';', at);
        rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
        return value;
    }
    const size_t end = std::min(rest.find(';'), rest.size());
    value = Trim(rest.substr(0, end), " ");
    rest.remove_prefix(end);
    return value;
}

std::vector<TItem> ReadItems(std::string_view text) {
    std::vector<TItem> items;
    while (!text.empty()) {
        const size_t equals = text.find('=');
        const size_t semicolon = text.find(';');
        if (semicolon < equals) {
            text.remove_prefix(semicolon + 1);
            continue;
        }
        if (equals == std::string_view::npos)
            break;
        TItem item{std::string(Trim(text.substr(0, equals), " ")), {}};
        text.remove_prefix(equals + 1);
        item.value = ReadValue(text);
        if (!text.empty())
            text.remove_prefix(1);
        if (!item.keyword.empty())
            items.push_back(std::move(item));
    }
    return items;
}

bool NamesDriver(const std::vector<TItem>& items) {
    return std::ranges::any_of(items, [](const TItem& item) {
        return std::ranges::any_of(kOdbcKeywords,
                                   [&](std::string_view name) { return EqualsNoCase(item.keyword, name); });
    });
}

/// Whether one of the keywords has a value that is not empty.
bool Names(const std::vector<TItem>& items, std::initializer_list<std::string_view> keywords) {
    return std::ranges::any_of(items, [&](const TItem& item) {
        return !item.value.empty() &&
               std::ranges::any_of(keywords, [&](std::string_view name) { return EqualsNoCase(item.keyword, name); });
    });
}

/// The driver manager would take the user's default data source for one that is not named, and so reach a
/// server that the service does not name.
[[noreturn]] void ThrowNoDataSource() {
    throw TOdbcError{
        "08001", 0,
        QCoreApplication::translate("DatabaseProbes", "The connection string names no data source.").toStdString()};
}

} // namespace

std::string OdbcItem(std::string_view keyword, std::string_view value) {
    if (value.find("};") != std::string_view::npos) {
        const QString text = QCoreApplication::translate("DatabaseProbes",
                                                         "The value of %1 holds \"};\", which the driver cannot read.");
        throw TOdbcError{"HY024", 0, Fill(text, keyword).toStdString()};
    }
    const bool plain = value.find_first_of(";{}") == std::string_view::npos && Trim(value, " ").size() == value.size();
    return plain ? fmt::format("{}={};", keyword, value) : fmt::format("{}={{{}}};", keyword, value);
}

std::string ToOdbcConnectionString(std::string_view stored) {
    const std::vector<TItem> items = ReadItems(stored);
    if (NamesDriver(items)) {
        if (!Names(items, {"DSN", "DRIVER", "FILEDSN"}))
            ThrowNoDataSource();
        return std::string(stored);
    }
    if (!Names(items, {"Data Source"}))
        ThrowNoDataSource();
    std::string translated;
    for (const TItem& item : items) {
        if (std::ranges::any_of(kDropped, [&](std::string_view name) { return EqualsNoCase(item.keyword, name); }))
            continue;
        std::string_view keyword = item.keyword;
        for (const auto& [older, odbc] : kTranslated) {
            if (EqualsNoCase(keyword, older))
                keyword = odbc;
        }
        translated += OdbcItem(keyword, item.value);
    }
    return translated;
}

std::string OdbcValue(std::string_view connectionString, std::string_view keyword) {
    for (TItem& item : ReadItems(connectionString)) {
        if (!EqualsNoCase(item.keyword, keyword))
            continue;
        if (item.value.size() >= 2 && item.value.front() == '{' && item.value.back() == '}')
            return item.value.substr(1, item.value.size() - 2);
        return std::move(item.value);
    }
    return {};
}

std::string AdoValue(std::string_view value) {
    if (value.find(';') == std::string_view::npos && !value.starts_with('"') && !value.starts_with('\''))
        return std::string(value);
    return '"' + ReplaceAll(value, "\"", "\"\"") + '"';
}
