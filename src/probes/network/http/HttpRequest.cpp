#include "probes/network/http/HttpRequest.h"

#include "base/Text.h"
#include "platform/EventSocket.h"

#include <QByteArray>

#include <algorithm>

std::optional<THttpUrl> CHttpRequest::ParseUrl(const std::string& url) {
    constexpr std::string_view kScheme = "http://";
    if (!StartsWithNoCase(url, kScheme) || url.find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    const size_t slash = std::min(url.find('/', kScheme.size()), url.size());
    const std::string authority = url.substr(kScheme.size(), slash - kScheme.size());
    const size_t colon = std::min(authority.find(':'), authority.size());

    THttpUrl parsed{url, authority.substr(0, colon)};
    if (colon + 1 < authority.size())
        parsed.port = LeadingInt(authority.substr(colon + 1));
    if (slash < url.size())
        parsed.path = url.substr(slash);
    return parsed;
}

void CHttpRequest::SetLogin(const std::string& user, const std::string& password) {
    AddHeader("Authorization: Basic " + QByteArray::fromStdString(user + ':' + password).toBase64().toStdString());
}

void CHttpRequest::SetProxy(std::string host, int port) {
    m_proxyHost = std::move(host);
    m_proxyPort = port;
}

void CHttpRequest::AddHeader(const std::string& line) {
    RefuseLineBreaks(line);
    m_headers += line + "\r\n";
}

std::string CHttpRequest::Send(std::chrono::milliseconds timeout) const {
    CEventSocket socket(timeout);
    if (m_proxyHost.empty())
        socket.Connect(m_url.host, m_url.port);
    else
        socket.Connect(m_proxyHost, m_proxyPort);
    socket.Send(fmt::format("GET {} HTTP/1.0\r\nHost: {}\r\n{}\r\n", Target(), m_url.host, m_headers));
    return socket.ReceiveToEnd();
}

std::string CHttpRequest::Target() const {
    if (m_proxyHost.empty())
        return m_url.path;
    return m_url.path == "/" ? fmt::format("http://{}:{}/", m_url.host, m_url.port) : m_url.text;
}
