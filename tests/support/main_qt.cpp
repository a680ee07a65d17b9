/*
 * Prepares the test environment before and after the QApplication exists, then runs every Google
 * Test inside it.
 */
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <gtest/gtest.h>

#include "TestEnvironment.h"

int main(int argc, char** argv)
{
    TestEnvironment::prepareBeforeApplication();
    QApplication app(argc, argv);
    TestEnvironment::prepareApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
