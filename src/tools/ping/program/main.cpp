#include "tools/ping/window/PingWindow.h"
#include "widgets/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    InitApplication();
    CPingWindow window;
    window.exec();
    return EXIT_SUCCESS;
}
