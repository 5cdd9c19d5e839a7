#include "core/model/PluginCalls.h"
#include "core/settings/AppEnv.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Language.h"
#include "platform/NamedLock.h"
#include "platform/Notice.h"
#include "platform/Profile.h"
#include "station/StationApp.h"
#include "widgets/Application.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ranges>
#include <string>
#include <string_view>

namespace {

CStopSignal& Termination() {
    static CStopSignal signal;
    return signal;
}

/// Leaves every event loop without a question when a signal or the end of the desktop session says so.
class CApplication final : public QApplication {
public:
    CApplication(int& argc, char** argv) : QApplication(argc, argv) {
        setQuitOnLastWindowClosed(false);
        setApplicationName(kProductName);
        connect(&m_terminated, &QSocketNotifier::activated, this, [this] {
            m_terminated.setEnabled(false);
            exit();
        });
        for (const int number : {SIGTERM, SIGINT, SIGHUP})
            std::signal(number, [](int) { Termination().Raise(); });
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::Quit)
            return QApplication::event(event);
        exit();
        return true;
    }

private:
    QSocketNotifier m_terminated{Termination().Descriptor(), QSocketNotifier::Read};
};

/// False when another station holds the data folder. Where it does not exist yet, or cannot be locked, the station
/// runs without the lock.
bool LockDataFolder(const std::filesystem::path& folder, std::optional<CFolderLock>& lock) {
    std::error_code unknown;
    if (lock || !std::filesystem::is_directory(folder, unknown))
        return true;
    try {
        lock = CFolderLock::TryAcquire(folder);
        return lock.has_value();
    } catch (const CSystemError& error) {
        qWarning("%s", error.what());
        return true;
    }
}

int RefuseSecondStation() {
    const QString text = CStationApp::tr("The same account already has running Quorvane.");
    qCritical("%s", qUtf8Printable(text));
    // Nobody could close a box there.
    if (QGuiApplication::platformName() != "offscreen")
        ShowError(nullptr, text);
    return EXIT_FAILURE;
}

/// Whether an X server lets the station in at that display; null names that of DISPLAY.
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
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool reached = socket >= 0 && connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0)
        close(socket);
    return reached;
}

enum class DisplayCheck { Reached, NoneSet, Unreachable };

/// Whether the windows have a display to go to; Qt itself would abort without one. A platform may be a list,
/// which Qt tries in turn, as it tries Wayland and X when none is named.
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

/// Says in one line, in the language of the run, why the station cannot show its windows.
int RefuseWithoutDisplay(DisplayCheck check, int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(kVendorName);
    InstallLanguage(PreferredLanguage());
    const QString text =
        check == DisplayCheck::NoneSet
            ? CStationApp::tr("Quorvane has no display to show its windows on: start it on a desktop (with DISPLAY "
                              "set), or with QT_QPA_PLATFORM=offscreen to monitor without windows.")
            : CStationApp::tr("Quorvane cannot reach the display to show its windows on: start it on a desktop that "
                              "is running, or with QT_QPA_PLATFORM=offscreen to monitor without windows.");
    std::fputs(qUtf8Printable(text + '\n'), stderr);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    if (const DisplayCheck display = CheckDisplay(argc, argv); display != DisplayCheck::Reached)
        return RefuseWithoutDisplay(display, argc, argv);
    CApplication application(argc, argv);
    InitApplication();
    // Nobody could close a box there: notices go to standard error.
    if (QGuiApplication::platformName() == "offscreen")
        SetNoticePresenter({});

    // One station for each account, and one for each data folder, however the two were started.
    // The names are seen only in this network; the locks on a file of the account and on the data folder everywhere.
    const std::filesystem::path dataFolder = CAppEnv::DataFolderOf(DocumentsFolder());
    std::optional<CMachineLock> locks[2];
    std::optional<CAccountLock> accountLock;
    std::optional<CFolderLock> folderLock;
    try {
        locks[0] = CMachineLock::TryAcquire(StationLockOfAccount());
        if (locks[0])
            locks[1] = CMachineLock::TryAcquire(StationLockOfFolder(dataFolder));
        if (!locks[0] || !locks[1])
            return RefuseSecondStation();
    } catch (const CSystemError& error) {
        qWarning("%s", error.what()); // monitoring matters more than the lock
    }
    try {
        accountLock = CAccountLock::TryAcquire(kStationLockName);
        if (!accountLock)
            return RefuseSecondStation();
    } catch (const CSystemError& error) {
        qWarning("%s", error.what());
    }

    if (!LockDataFolder(dataFolder, folderLock))
        return RefuseSecondStation();
    // Before the plug-ins are loaded, and only by the one station of the account.
    TLeftOut leftOut;
    try {
        leftOut = CPluginCalls::Open(RuntimeFolder() / "plugin-calls.bin");
    } catch (const CSystemError& error) {
        qWarning("%s", error.what());
    }
    CStationApp station;
    // A data folder that the station has just made.
    if (!LockDataFolder(dataFolder, folderLock))
        return RefuseSecondStation();
    QObject::connect(&station.Frame(), &CMainFrame::Closed, [] { QCoreApplication::exit(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &station, &CStationApp::SaveAll);
    station.Start(std::move(leftOut));
    return QApplication::exec();
}
