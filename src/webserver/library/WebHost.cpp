#include "webserver/library/WebHost.h"

#include "platform/Notice.h"
#include "webserver/http/HttpServer.h"

#include <algorithm>

namespace {

std::array<std::unique_ptr<CHttpServer>, kMaxHttpServers> servers;

std::shared_ptr<CExtensionCache> SharedExtensions() {
    static std::weak_ptr<CExtensionCache> shared;
    std::shared_ptr<CExtensionCache> extensions = shared.lock();
    if (!extensions)
        shared = extensions = std::make_shared<CExtensionCache>();
    return extensions;
}

} // namespace

int StartHttpServer(const THttpServerInfo* info) {
    const auto slot = std::find(servers.begin(), servers.end(), nullptr);
    if (!info || slot == servers.end())
        return kNoHttpServer;
    try {
        *slot = std::make_unique<CHttpServer>(*info, SharedExtensions());
    } catch (const std::exception& error) {
        PostNotice(error.what(), TNotice::Level::Error);
        return kNoHttpServer;
    }
    return static_cast<int>(slot - servers.begin());
}

void StopHttpServer(int slot) {
    if (slot >= 0 && slot < kMaxHttpServers)
        servers[slot].reset();
}
