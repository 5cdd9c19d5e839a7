#include "platform/Folders.h"
#include "platform/NamedEvent.h"
#include "platform/NamedLock.h"
#include "updater/list/ProductLibrary.h"
#include "updater/window/UpdateDlg.h"
#include "widgets/Application.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QSocketNotifier>

namespace {

constexpr std::string_view kInstanceName = "Renewo";

// A second copy calls the window of the first to the front, and ends.
void Run() {
    const CProductLibrary product(ProgramFolder());
    CNamedEvent called(kInstanceName);
    const auto onlyCopy = CNamedLock::TryAcquire(kInstanceName);
    if (!onlyCopy)
        return called.Set();

    CUpdateDlg window(product);
    const QSocketNotifier notifier(called.Descriptor(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        called.Reset();
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    InitApplication();
    try {
        Run();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        ShowError(nullptr, error.what());
        return EXIT_FAILURE;
    }
}
