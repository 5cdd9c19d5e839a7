#include "widgets/Application.h"

#include "platform/Descriptor.h"
#include "platform/Language.h"
#include "platform/Profile.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"

#include <QApplication>

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <csignal>
#include <cstdio>
#include <ranges>
#include <string>
#include <string_view>

namespace {

/// Whether an X server lets the program in at that display; null names that of DISPLAY.
bool ReachesX(const char* name) {
    Display* display = XOpenDisplay(name);
    if (display)
        XCloseDisplay(display);
    return display != nullptr;
}

/// Whether a compositor listens on the socket of WAYLAND_DISPLAY, which a path or a name in the runtime folder gives.
bool ReachesWayland() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    const std::string path =
        (name.startsWith('/') ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + name).toStdString();
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const CDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return socket && connect(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

} // namespace

void InitApplication() {
    // Libraries that write to a peer which has gone must get an error, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication::setOrganizationName(kVendorName);
    QApplication::setWindowIcon(Picture("quorvane"));
    InstallLanguage(PreferredLanguage());
    SetNoticePresenter(PresentNotice);
}

/// A platform may be a list, which Qt tries in turn, as it tries Wayland and X when none is named.
DisplayCheck CheckDisplay(int argc, char** argv) {
    std::string platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    const char* xDisplay = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform")
            platform = argv[i + 1];
        else if (std::string_view(argv[i]) == "-display")
            xDisplay = argv[i + 1];
    }
    const bool xNamed = xDisplay || !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool waylandNamed = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    bool named = false;
    for (const auto part : std::views::split(platform.empty() ? std::string("wayland;xcb") : platform, ';')) {
        const std::string_view candidate(part.begin(), part.end());
        if (candidate.starts_with("xcb")) {
            named = named || xNamed;
            if (xNamed && ReachesX(xDisplay))
                return DisplayCheck::Reached;
        } else if (candidate.starts_with("wayland")) {
            named = named || waylandNamed;
            if (ReachesWayland())
                return DisplayCheck::Reached;
        } else {
            return DisplayCheck::Reached;
        }
    }
    return named ? DisplayCheck::Unreachable : DisplayCheck::NoneSet;
}

int RefuseWithoutDisplay(int argc, char** argv, const std::function<QString()>& say) {
    const QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(kVendorName);
    InstallLanguage(PreferredLanguage());
    std::fputs(qUtf8Printable(say() + '\n'), stderr);
    return EXIT_FAILURE;
}

QString NoDisplayText(DisplayCheck check, const QString& name) {
    return (check == DisplayCheck::NoneSet
                ? QCoreApplication::translate(
                      "Application",
                      "%1 has no display to show its windows on: start it on a desktop (with DISPLAY set).")
                : QCoreApplication::translate(
                      "Application",
                      "%1 cannot reach the display to show its windows on: start it on a desktop that is running."))
        .arg(name);
}
