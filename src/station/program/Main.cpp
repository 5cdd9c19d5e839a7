#include "core/model/PluginCalls.h"
#include "core/settings/AppEnv.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/NamedLock.h"
#include "platform/Notice.h"
#include "platform/Profile.h"
#include "station/StationApp.h"
#include "widgets/Application.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>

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

/// Why the station cannot show its windows; it also runs without them.
QString NoStationDisplayText(DisplayCheck check) {
    return check == DisplayCheck::NoneSet
               ? CStationApp::tr("Quorvane has no display to show its windows on: start it on a desktop (with DISPLAY "
                                 "set), or with QT_QPA_PLATFORM=offscreen to monitor without windows.")
               : CStationApp::tr("Quorvane cannot reach the display to show its windows on: start it on a desktop that "
                                 "is running, or with QT_QPA_PLATFORM=offscreen to monitor without windows.");
}

} // namespace

int main(int argc, char** argv) {
    if (const DisplayCheck display = CheckDisplay(argc, argv); display != DisplayCheck::Reached)
        return RefuseWithoutDisplay(argc, argv, [display] { return NoStationDisplayText(display); });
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
