#pragma once

#include <chrono>
#include <optional>
#include <string>

struct THttpUrl {
    std::string text;
    std::string host;
    int port = 80;
    std::string path = "/";
};

/// One HTTP/1.0 GET with no header but those asked for. The response is whatever arrives until the server closes.
class CHttpRequest {
public:
    /// Nothing unless it is an "http://" URL on one line.
    static std::optional<THttpUrl> ParseUrl(const std::string& url);

    explicit CHttpRequest(THttpUrl url) : m_url(std::move(url)) {}

    void SetLogin(const std::string& user, const std::string& password);
    void SetProxy(std::string host, int port);
    void AddHeader(const std::string& line);

    /// The raw response. Throws a CSystemError.
    std::string Send(std::chrono::milliseconds timeout) const;

private:
    std::string Target() const;

    THttpUrl m_url;
    std::string m_proxyHost;
    int m_proxyPort = 0;
    std::string m_headers;
};
