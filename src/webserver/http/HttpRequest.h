#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The request line and the headers of a request.
class CHttpRequest {
public:
    /// Nothing when the text is malformed or lacks the blank line at its end.
    static std::optional<CHttpRequest> Parse(std::string_view text);

    const std::string& Method() const { return m_method; }

    /// The target up to its "?", percent-decoded. It holds no zero byte.
    const std::string& Url() const { return m_url; }

    /// What follows the "?", as it was sent.
    const std::string& Query() const { return m_query; }

    /// `name` includes the colon and counts byte for byte. Of a repeated header it is the first value.
    std::optional<std::string_view> Header(std::string_view name) const;

private:
    bool ParseRequestLine(std::string_view line);
    bool ParseHeaders(std::string_view text);

    std::string m_method;
    std::string m_url;
    std::string m_query;
    std::map<std::string, std::string, std::less<>> m_headers;
};
