#include "support/Sandbox.h"
#include "widgets/Application.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    const CSandbox sandbox(argv);
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QApplication application(argc, argv);
    InitApplication();
    return RUN_ALL_TESTS();
}
