#include "probes/apps/database/QueryRules.h"

#include "base/Text.h"
#include "base/Tokenizer.h"
#include "probes/framework/ServiceBase.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kMaxValueBytes = 255;
constexpr size_t kMaxDetailBytes = 900;

constexpr std::array<std::string_view, 9> kWritingKeywords = {"INSERT", "UPDATE", "DELETE", "MERGE",   "REPLACE",
                                                              "CREATE", "ALTER",  "DROP",   "TRUNCATE"};

bool IsWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// The statements of a text, each with its comments and quoted parts left out, upper-cased.
std::vector<std::string> Statements(std::string_view query) {
    std::vector<std::string> statements(1);
    for (size_t at = 0; at < query.size(); ++at) {
        const char character = query[at];
        if (character == '\'' || character == '"' || character == '`') {
            const size_t end = query.find(character, at + 1);
            at = end == std::string_view::npos ? query.size() : end;
            statements.back() += ' ';
        } else if (query.substr(at, 2) == "--") {
            at = std::min(query.find('\n', at), query.size());
            statements.back() += ' ';
        } else if (query.substr(at, 2) == "/*") {
            const size_t end = query.find("*/", at + 2);
            at = end == std::string_view::npos ? query.size() : end + 1;
            statements.back() += ' ';
        } else if (character == ';') {
            statements.emplace_back();
        } else {
            statements.back() += static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
        }
    }
    return statements;
}

std::string_view FirstKeyword(std::string_view statement) {
    const size_t begin = std::ranges::find_if(statement, IsWordCharacter) - statement.begin();
    const std::string_view rest = statement.substr(begin);
    return rest.substr(0, std::ranges::find_if_not(rest, IsWordCharacter) - rest.begin());
}

} // namespace

void TQuerySettings::Exchange(CSettingsExchange& isp) {
    isp.TrueFalse("query", "check", check);
    isp.Text("query", "text", text);
    isp.Text("query", "compare", compare);
}

bool IsReadingStatement(std::string_view query) {
    const auto writes = [](const std::string& statement) {
        return std::ranges::find(kWritingKeywords, FirstKeyword(statement)) != kWritingKeywords.end();
    };
    return ToUpper(query).find("SELECT") != std::string::npos && std::ranges::none_of(Statements(query), writes);
}

std::vector<std::string> ExpectedValues(std::string_view compare) {
    std::vector<std::string> values;
    CTokenizer tokens(compare, ", ");
    while (const auto token = tokens.NextToken(CTokenizer::Quotes::KeepTogether))
        values.emplace_back(CutToBytes(*token, kMaxValueBytes));
    return values;
}

TInfoRow StateRow(const QString& label, bool on, std::string_view detail) {
    const QString state = on ? TDatabaseTexts::On() : TDatabaseTexts::Off();
    TInfoRow row = InfoRow(label, state);
    if (!detail.empty())
        row.value += "<br>" + std::string(CutToBytes(detail, kMaxDetailBytes));
    return row;
}
