#include "tools/ping/window/PingWindow.h"
#include "widgets/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const DisplayCheck display = CheckDisplay(argc, argv); display != DisplayCheck::Reached)
        return RefuseWithoutDisplay(argc, argv, [display] { return NoDisplayText(display, CPingWindow::Title()); });
    const QApplication application(argc, argv);
    InitApplication();
    CPingWindow window;
    window.exec();
    return EXIT_SUCCESS;
}
