#include "webserver/http/HttpRequest.h"

#include "base/Tokenizer.h"

#include <charconv>

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBlanks = " \t";
constexpr size_t kNowhere = std::string_view::npos;

std::optional<std::string_view> TakeLine(std::string_view& text) {
    const size_t end = text.find_first_of(kLineEnd);
    if (end == kNowhere || !text.substr(end).starts_with(kLineEnd))
        return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + kLineEnd.size());
    return line;
}

// A "%" without two hex digits stands for itself, as browsers send it.
std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%' && i + 2 < text.size()) {
            const char* digits = &text[i + 1];
            if (unsigned char value = 0; std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
                byte = value;
                i += 2;
            }
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

} // namespace

// request := request-line CRLF (header CRLF)* CRLF
std::optional<CHttpRequest> CHttpRequest::Parse(std::string_view text) {
    if (text.find('\0') != kNowhere)
        return std::nullopt;
    CHttpRequest request;
    const auto line = TakeLine(text);
    if (!line || !request.ParseRequestLine(*line) || !request.ParseHeaders(text))
        return std::nullopt;
    return request;
}

std::optional<std::string_view> CHttpRequest::Header(std::string_view name) const {
    const auto header = m_headers.find(name);
    if (header == m_headers.end())
        return std::nullopt;
    return header->second;
}

// request-line := method " "+ url ["?" query] " "+ version
bool CHttpRequest::ParseRequestLine(std::string_view line) {
    CTokenizer words(line, " ");
    const auto method = words.NextToken();
    const auto target = words.NextToken();
    const auto version = words.NextToken();
    if (!method || !target || !version || line.starts_with(' '))
        return false;

    const size_t mark = target->find('?');
    m_method = *method;
    m_url = PercentDecode(target->substr(0, mark));
    m_query = mark == kNowhere ? "" : target->substr(mark + 1);
    return m_url.find('\0') == kNowhere;
}

// header := name ":" blank+ value (CRLF blank more-value)*
bool CHttpRequest::ParseHeaders(std::string_view text) {
    std::string repeatedValue;
    std::string* value = nullptr;
    while (const auto line = TakeLine(text)) {
        if (line->empty())
            return true;
        const std::string_view name = line->substr(0, line->find_first_of(kBlanks));
        if (name.empty() && value) {
            *value += *line;
            continue;
        }
        if (name.find(':') == kNowhere)
            return false;
        const auto [header, isNew] = m_headers.try_emplace(std::string(name));
        value = isNew ? &header->second : &repeatedValue;
        *value = line->substr(std::min(line->find_first_not_of(kBlanks, name.size()), line->size()));
    }
    return false;
}
