#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <memory>

#include "application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display; running them needs one application object.
    std::unique_ptr<QApplication> application;
    // The file dialogs keep their settings in a test folder, not in the user's.
    QStandardPaths::setTestModeEnabled(true);
    if (!::testing::GTEST_FLAG(list_tests)) {
        application = std::make_unique<QApplication>(argc, argv);
        SetUpApplication();
    }
    return RUN_ALL_TESTS();
}
