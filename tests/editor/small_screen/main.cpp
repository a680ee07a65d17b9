// The tests of this folder run on a laptop's screen, 1366 x 768, all of it
// usable: smaller than the main window and the librarian with a title bar.
#include <QApplication>
#include <gtest/gtest.h>

#include "TestEnvironment.h"

int main(int argc, char** argv)
{
    TestEnvironment::prepareBeforeApplication(1366, 768);
    QApplication app(argc, argv);
    TestEnvironment::prepareApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
