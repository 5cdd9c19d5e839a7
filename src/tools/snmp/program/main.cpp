#include "probes/host/snmp/common/SnmpSession.h"
#include "tools/snmp/window/SnmpUtilDlg.h"
#include "widgets/Application.h"
#include "widgets/Messages.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const DisplayCheck display = CheckDisplay(argc, argv); display != DisplayCheck::Reached)
        return RefuseWithoutDisplay(argc, argv, [display] { return NoDisplayText(display, CSnmpUtilDlg::Title()); });
    const QApplication application(argc, argv);
    InitApplication();
    StartSnmp();
    try {
        CSnmpUtilDlg window(TSnmpUtilSettings::Load());
        window.exec();
        // Kept however the window was closed.
        window.Settings().Store();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        ShowError(nullptr, error.what());
        return EXIT_FAILURE;
    }
}
