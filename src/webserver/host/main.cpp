#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Language.h"
#include "platform/NamedLock.h"
#include "platform/Notice.h"
#include "webserver/control/HostProtocol.h"
#include "webserver/control/StatusRing.h"
#include "webserver/host/StopRequest.h"
#include "webserver/library/WebHost.h"

#include <QCoreApplication>

#include <sys/resource.h>

namespace {

constexpr int kUsageError = 2;

// Every client costs a descriptor or two, and the usual soft limit is only 1,024.
void RaiseDescriptorLimit() {
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int Serve(const char* address, const char* port, const char* rootFolder, const char* defaultDocument) {
    const THttpServerInfo info{.Address = EqualsNoCase(address, kAnyAddress) ? "" : address,
                               .Port = QByteArray(port).toUShort(),
                               .RootFolder = rootFolder,
                               .DefaultDocument = defaultDocument};
    RaiseDescriptorLimit();
    CStopRequest stopRequest;
    CStatusRing status;

    std::optional<CNamedLock> running = CNamedLock::TryAcquire(kWebHostLockName);
    if (!running)
        PostNotice(QCoreApplication::translate("WebHost", "The web server is already running."));
    // An empty folder has no path that a failure could name.
    const bool hasRoot = *rootFolder != '\0';
    if (running && !hasRoot)
        PostNotice(QCoreApplication::translate("WebHost", "The web server has no root folder to publish."),
                   TNotice::Level::Error);
    const int slot = running && hasRoot ? StartHttpServer(&info) : kNoHttpServer;
    if (slot == kNoHttpServer) {
        running.reset();
        status.Write(kStartFailed);
        return EXIT_FAILURE;
    }
    status.Write(kStartSucceeded);
    stopRequest.Wait();
    StopHttpServer(slot);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    InstallLanguage(PreferredLanguage());
    try {
        if (argc == 6 && EqualsNoCase(argv[1], kStartOption))
            return Serve(argv[2], argv[3], argv[4], argv[5]);
        if (argc == 2 && EqualsNoCase(argv[1], kStopOption)) {
            CStopRequest::Send();
            return EXIT_SUCCESS;
        }
    } catch (const CSystemError& error) {
        PostNotice(error.what(), TNotice::Level::Error);
        return EXIT_FAILURE;
    }
    PostNotice(QCoreApplication::translate("WebHost", "Usage: webhost -start IP|none PORT ROOT DEFAULTDOC\n"
                                                      "       webhost -stop"));
    return kUsageError;
}
