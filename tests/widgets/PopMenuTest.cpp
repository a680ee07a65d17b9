/*
 * Tests that PopMenu passes the caller's list to the prompt unchanged, shows it at the given
 * point, and answers the chosen index in that same list. Separators and empty strings keep their
 * places, and a list with nothing choosable answers -1 without showing a menu.
 */
#include "widgets/PopMenu.h"
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

using Program_Module::PopMenu;

namespace {

TEST(PopMenu, AnswersThePositionInTheCallersListPastSeparatorsAndEmptyPlaces)
{
    const QStringList items { "Copy", "-", "", "Paste" };
    ScriptedPrompts prompts;
    // Each expectPopUpMenu queues the answer for one showing, in call order. The first PopMenu
    // call therefore answers 3 and the second answers 0.
    prompts.expectPopUpMenu(3).expectPopUpMenu(0);
    // Index 3 is "Paste". The "-" and "" before it still count, so the answer is not 1.
    EXPECT_EQ(PopMenu(items, 120, 240), 3);
    EXPECT_EQ(PopMenu(items, 7, 9), 0);
    ASSERT_EQ(prompts.shown().size(), 2U);
    EXPECT_EQ(prompts.shown()[0].items, items);
    EXPECT_EQ(prompts.shown()[0].position, QPoint(120, 240));
    EXPECT_EQ(prompts.shown()[1].position, QPoint(7, 9));
}

TEST(PopMenu, OnlyASingleDashIsASeparator)
{
    // Only the exact string "-" counts as a separator. "--" and " - " are ordinary entries, so the
    // menu is shown and their indexes 0 and 1 come back.
    const QStringList items { "--", " - ", "-" };
    ScriptedPrompts prompts;
    prompts.expectPopUpMenu(0).expectPopUpMenu(1);
    EXPECT_EQ(PopMenu(items, 0, 0), 0);
    EXPECT_EQ(PopMenu(items, 0, 0), 1);
}

TEST(PopMenu, NothingChosenOrNothingToChooseAnswersMinusOne)
{
    ScriptedPrompts prompts;
    // Not shown at all: there is no entry to choose.
    EXPECT_EQ(PopMenu({}, 0, 0), -1);
    EXPECT_EQ(PopMenu({ "", "" }, 0, 0), -1);
    EXPECT_EQ(PopMenu({ "-", "", "-" }, 0, 0), -1);
    EXPECT_TRUE(prompts.shown().empty());

    // -1 here is the prompt's own answer for a dismissed menu, and PopMenu passes it through.
    prompts.expectPopUpMenu(-1);
    EXPECT_EQ(PopMenu({ "Copy", "Paste" }, 0, 0), -1);
}

} // namespace
