#pragma once

#include "webserver/http/WebRoot.h"

class CClock;
class CExtensionCache;
class CHttpRequest;
class CIocpConnection;

/// Answers one request with a file, an extension's output or an error page.
class CHttpResponder {
public:
    CHttpResponder(CIocpConnection& connection, const CClock& clock) : m_connection(connection), m_clock(clock) {}

    void HandleRequest(std::string_view text, const CWebRoot& root, CExtensionCache& extensions);

private:
    void SendFile(const CHttpRequest& request, const CWebRoot::TTarget& target);
    void SendError(HttpStatus status);
    std::string Head(HttpStatus status, std::string_view moreHeaders, int64_t contentLength) const;

    CIocpConnection& m_connection;
    const CClock& m_clock;
};
