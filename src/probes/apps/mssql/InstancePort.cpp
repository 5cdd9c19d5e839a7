#include "probes/apps/mssql/InstancePort.h"

#include "base/Text.h"
#include "platform/Address.h"
#include "platform/Descriptor.h"
#include "platform/Errors.h"
#include "probes/apps/database/OdbcError.h"

#include <QCoreApplication>

#include <sys/socket.h>

namespace {

constexpr uint16_t kBrowserPort = 1434;
constexpr char kAskForInstance = 0x04;
constexpr char kAnswer = 0x05;
constexpr size_t kAnswerHeader = 3;
constexpr auto kRetry = std::chrono::milliseconds(500);

} // namespace

int FindInstancePort(std::string_view answer, std::string_view instance) {
    // Each instance is a list of names and values that ends with an empty item.
    const std::vector<std::string> items = Split(answer, ';');
    bool wanted = false;
    for (size_t at = 0; at + 1 < items.size(); at += 2) {
        if (items[at].empty()) {
            wanted = false;
            --at;
        } else if (EqualsNoCase(items[at], "InstanceName")) {
            wanted = EqualsNoCase(items[at + 1], instance);
        } else if (wanted && EqualsNoCase(items[at], "tcp")) {
            return LeadingInt(items[at + 1]);
        }
    }
    return 0;
}

int LookUpInstancePort(const std::string& host, std::string_view instance, const CDeadline& deadline) {
    const sockaddr_in address = ResolveHost(host, deadline).WithPort(kBrowserPort);
    const CDescriptor browser(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!browser || connect(browser.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        ThrowErrno("connect");

    const std::string question = kAskForInstance + std::string(instance) + '\0';
    std::string answer(UINT16_MAX, '\0');
    for (;;) {
        // A datagram may be lost: ask again until the deadline.
        if (send(browser.Get(), question.data(), question.size(), MSG_NOSIGNAL) < 0)
            ThrowErrno("send");
        pollfd reply{browser.Get(), POLLIN, 0};
        if (!deadline.WaitAny({&reply, 1}, kRetry))
            continue;
        const ssize_t size = recv(browser.Get(), answer.data(), answer.size(), 0);
        if (size < 0 && errno != ECONNREFUSED)
            ThrowErrno("recv");
        if (size > static_cast<ssize_t>(kAnswerHeader) && answer[0] == kAnswer) {
            if (const int port =
                    FindInstancePort(std::string_view(answer).substr(kAnswerHeader, size - kAnswerHeader), instance))
                return port;
            break;
        }
        if (size < 0)
            deadline.WaitAny({}, kRetry);
    }
    const QString text = QCoreApplication::translate("MsSqlProbe", "The server %1 has no instance %2.");
    throw TOdbcError{"08001", 0, Fill(text, host, instance).toStdString()};
}
