/*
 * Checks that Declaration_Module::StoreTopKid keeps its own copy of a program in TopKids and
 * advances TopKidsCount. It refuses a program that has no image, and it refuses any store once the
 * last slot is taken. The expected counts assume TopKidsCount starts at zero.
 */
#include "model/GeneratorArrays.h"

#include <gtest/gtest.h>

namespace {

TEST(TopKids, KeepsCopiesUntilFullThenRefuses)
{
    TZ_program kid;
    kid.INITIALIZE();
    kid.image()[0] = 42;
    ASSERT_TRUE(Declaration_Module::StoreTopKid(kid));
    kid.image()[0] = 43;
    EXPECT_EQ(Declaration_Module::TopKids[0]->image()[0], 42); // a copy, not the caller's program
    EXPECT_EQ(Declaration_Module::TopKidsCount, 1);

    // This program never had INITIALIZE called on it, so StoreTopKid refuses it and the count
    // stays at 1.
    TZ_program noImage;
    EXPECT_FALSE(Declaration_Module::StoreTopKid(noImage));
    EXPECT_EQ(Declaration_Module::TopKidsCount, 1);

    // Moving the count straight to 20000 tests the last slot: the store at index 20000 succeeds
    // and the next one is refused, so 20001 entries fit.
    Declaration_Module::TopKidsCount = 20000;
    EXPECT_TRUE(Declaration_Module::StoreTopKid(kid));
    EXPECT_EQ(Declaration_Module::TopKids[20000]->image()[0], 43);
    EXPECT_EQ(Declaration_Module::TopKidsCount, 20001);
    EXPECT_FALSE(Declaration_Module::StoreTopKid(kid));
    EXPECT_EQ(Declaration_Module::TopKidsCount, 20001);
}

} // namespace
