#include "platform/Errors.h"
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

int RefuseSecondStation() {
    const QString text = CStationApp::tr("The same account already has running Quorvane.");
    qCritical("%s", qUtf8Printable(text));
    // Nobody could close a box there.
    if (QGuiApplication::platformName() != "offscreen")
        ShowError(nullptr, text);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    CApplication application(argc, argv);
    InitApplication();
    // Nobody could close a box there: notices go to standard error.
    if (QGuiApplication::platformName() == "offscreen")
        SetNoticePresenter({});

    std::optional<CNamedLock> lock;
    try {
        lock = CNamedLock::TryAcquire(kStationLockName);
        if (!lock)
            return RefuseSecondStation();
    } catch (const CSystemError& error) {
        qWarning("%s", error.what()); // monitoring matters more than the lock
    }

    CStationApp station;
    QObject::connect(&station.Frame(), &CMainFrame::Closed, [] { QCoreApplication::exit(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &station, &CStationApp::SaveAll);
    station.Start();
    return QApplication::exec();
}
