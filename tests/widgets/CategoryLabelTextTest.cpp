#include "widgets/CategoryLabelText.h"

#include <gtest/gtest.h>

TEST(CategoryLabelText, TypedNamesReadAsUtf8AndOlderBytesAsLatin1)
{
    const struct {
        std::string bytes;
        QString shown;
    } cases[] = {
        { "Brass", QStringLiteral("Brass") },
        { "Caf\xC3\xA9 Keys", QString::fromUtf8("Caf\xC3\xA9 Keys") },
        // A lone E9 is no UTF-8: a name from an older file.
        { "Caf\xE9", QString::fromUtf8("Caf\xC3\xA9") },
        { "", QString() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(categoryLabelText(c.bytes), c.shown) << c.bytes;
}
