#include "RecordingUrlOpener.h"

#include "platform/widgets/UrlOpener.h"

#include <gtest/gtest.h>

// A recorder stands in for the desktop while it lives, nested recorders put
// back the one they replaced, and the address reaches it unchanged.
TEST(UrlOpener, InstalledOpenerReceivesAddressesAndIsPutBack)
{
    UrlOpener* desktop = &urlOpener();
    {
        RecordingUrlOpener outer;
        {
            RecordingUrlOpener inner;
            inner.accept = false;
            EXPECT_FALSE(urlOpener().open(QUrl("https://example.org/a?b=c d")));
            ASSERT_EQ(inner.opened.size(), 1);
            EXPECT_EQ(inner.opened.front(), QUrl("https://example.org/a?b=c d"));
        }
        EXPECT_EQ(&urlOpener(), &outer);
        EXPECT_TRUE(outer.opened.isEmpty());
    }
    EXPECT_EQ(&urlOpener(), desktop);
}
