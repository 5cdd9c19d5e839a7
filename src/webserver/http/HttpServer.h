#pragma once

#include "webserver/http/AddressList.h"
#include "webserver/http/ExtensionCache.h"
#include "webserver/http/HttpServerInfo.h"
#include "webserver/http/IocpServer.h"
#include "webserver/http/WebRoot.h"

/// Publishes a folder over HTTP/1.0, one request a connection, for as long as it exists.
class CHttpServer {
public:
    /// Throws a CSystemError when it cannot start.
    CHttpServer(const THttpServerInfo& info, std::shared_ptr<CExtensionCache> extensions,
                const CClock& clock = SystemClock());

private:
    bool AcceptClient(TAddress client) const;

    CWebRoot m_root;
    bool m_listRefuses;
    CAddressList m_list;
    std::shared_ptr<CExtensionCache> m_extensions;
    CIocpServer m_engine; ///< last, as its threads use the rest
};
