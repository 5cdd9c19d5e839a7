#include "webserver/http/HttpServer.h"

#include "platform/Errors.h"
#include "webserver/http/HttpResponder.h"

#include <fmt/format.h>

namespace {

std::string_view TextOf(const char* text) {
    return text ? text : "";
}

sockaddr_in ListenAddress(const THttpServerInfo& info) {
    const auto address = TextOf(info.Address).empty() ? TAddress{INADDR_ANY} : TAddress::Parse(info.Address);
    if (!address || info.Port == 0)
        throw CSystemError(
            kErrorInvalidParameter, "bind",
            fmt::format("{}:{}", TextOf(info.Address).empty() ? "0.0.0.0" : TextOf(info.Address), info.Port));
    return address->WithPort(info.Port);
}

} // namespace

CHttpServer::CHttpServer(const THttpServerInfo& info, std::shared_ptr<CExtensionCache> extensions, const CClock& clock)
    : m_root(TextOf(info.RootFolder), TextOf(info.DefaultDocument)),
      m_listRefuses(info.FilterMode != 0),
      m_list(TextOf(m_listRefuses ? info.RefusedList : info.AllowedList)),
      m_extensions(std::move(extensions)),
      m_engine(
          ListenAddress(info), [this](TAddress client) { return AcceptClient(client); },
          [this, &clock](std::string_view request, CIocpConnection& connection) {
              CHttpResponder(connection, clock).HandleRequest(request, m_root, *m_extensions);
          },
          clock) {}

bool CHttpServer::AcceptClient(TAddress client) const {
    return m_list.IsBlank() || m_list.Matches(client) != m_listRefuses;
}
