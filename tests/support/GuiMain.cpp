#include <gmock/gmock.h>

#include <QApplication>

#include "toolkit/Theme.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // CTest lists the tests without the environment it runs them in, so without a display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const QApplication app(argc, argv);
    ui::ApplyTheme();
    return RUN_ALL_TESTS();
}
