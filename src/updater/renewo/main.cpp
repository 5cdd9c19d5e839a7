#include "base/Text.h"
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

/// The name that the window's title gives; the product's library holds it.
QString Title() {
    try {
        return ToQString(CProductLibrary(ProgramFolder()).Title());
    } catch (const std::runtime_error&) {
        return ToQString(kInstanceName);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (const DisplayCheck display = CheckDisplay(argc, argv); display != DisplayCheck::Reached)
        return RefuseWithoutDisplay(argc, argv, [display] { return NoDisplayText(display, Title()); });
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
