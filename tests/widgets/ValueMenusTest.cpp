/*
 * Tests the grouped and flat value menus that Menu_Parameter, Menu_Destination, Menu_Sources and
 * Main_Menu_Parameter build. Each test queues the tree prompt's answers, then checks the shown
 * tree's texts, tags and nesting, the menu's position left of the mouse, and the copy kept in
 * Declaration_Module::BaseMenu. Codes with nothing to offer must answer -1 and show no menu.
 */
#include "widgets/ValueMenus.h"
#include "MenuTestSupport.h"
#include "model/ModulationLists.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

using namespace Vozavor_DI1_Module;

namespace {

// PlacedMouse puts the mouse here. Shown positions are this point moved left by each call's second
// argument.
const QPoint kMouse(500, 300);

QStringList texts(const std::vector<PopUpMenuEntry>& entries)
{
    QStringList out;
    for (const PopUpMenuEntry& entry : entries) {
        out << entry.text;
    }
    return out;
}

// A missing entry fails the test and returns a static default entry, so the test can go on without
// a dangling reference.
const PopUpMenuEntry& entryNamed(const std::vector<PopUpMenuEntry>& entries, const QString& text)
{
    for (const PopUpMenuEntry& entry : entries) {
        if (entry.text == text) {
            return entry;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    static const PopUpMenuEntry none;
    return none;
}

// Every entry's tag in display order, submenu titles (-1) included, and
// whether any entry is a separator.
void collectTags(const std::vector<PopUpMenuEntry>& entries, std::vector<int>& tags, bool& separator)
{
    for (const PopUpMenuEntry& entry : entries) {
        separator = separator || entry.text == "-";
        // An entry with a submenu adds its children's tags in place of its own, so tags lists the
        // leaves in display order.
        if (entry.submenu.empty()) {
            tags.push_back(entry.tag);
        } else {
            collectTags(entry.submenu, tags, separator);
        }
    }
}

// Each test gets a new mouse and a new prompt recorder, so recorded trees and shown menus start
// empty.
class ValueMenus : public ::testing::Test {
protected:
    PlacedMouse mouse { kMouse };
    TreeRecordingPrompts prompts;
};

TEST_F(ValueMenus, DestinationMenuAsShown)
{
    prompts.expectPopUpMenuTree(43);
    // Code 7 builds the grouped destination menu. The second argument 35 moves it to 500 − 35 =
    // 465.
    EXPECT_EQ(Menu_Parameter(7, 35, 0), 43);

    ASSERT_EQ(prompts.trees.size(), 1U);
    const auto& root = prompts.trees[0];
    EXPECT_EQ(texts(root),
        (QStringList { "Off", "OSCILLATORS", "CHARACTER", "FILTERS", "VCA", "Pan", "FEEDBACK / DIST", "DELAY", "LFO",
            "ENVELOPE", "MODULATION", "EXTERNAL CV", "SEQUENCER 1", "SEQUENCER 2" }));
    EXPECT_TRUE(entryNamed(root, "VCA").submenu.empty());
    EXPECT_EQ(entryNamed(root, "VCA").tag, 39);
    EXPECT_EQ(entryNamed(root, "Pan").tag, 40);
    const auto& envelope = entryNamed(root, "ENVELOPE").submenu;
    ASSERT_EQ(envelope.size(), 23U);
    EXPECT_EQ(envelope.front().tag, 68);
    EXPECT_EQ(envelope.back().tag, 90);
    const auto& feedback = entryNamed(root, "FEEDBACK / DIST").submenu;
    EXPECT_EQ(entryNamed(feedback, "Feedback Tuning").tag, 43);

    std::vector<int> tags;
    bool separator = false;
    collectTags(root, tags, separator);
    EXPECT_FALSE(separator);
    // Leaf tags must run 0..142 in display order, with no gaps and no repeats.
    ASSERT_EQ(tags.size(), 143U) << "values 0..142; 143 has no item";
    for (int i = 0; i < 143; ++i) {
        EXPECT_EQ(tags[static_cast<std::size_t>(i)], i);
    }

    // 35 to the left of the mouse.
    EXPECT_EQ(prompts.shown().at(0).position, QPoint(465, 300));
    // The last menu built stays in Declaration_Module::BaseMenu.
    EXPECT_EQ(Declaration_Module::BaseMenu, destinationMenu());
}

TEST_F(ValueMenus, SourceMenuAsShown)
{
    prompts.expectPopUpMenuTree(30);
    // Code 17 builds the source menu. With 0 for the second argument it appears right at the
    // mouse.
    EXPECT_EQ(Menu_Parameter(17, 0, 0), 30);

    ASSERT_EQ(prompts.trees.size(), 1U);
    const auto& root = prompts.trees[0];
    ASSERT_EQ(root.size(), 19U);
    EXPECT_EQ(entryNamed(root, "Env Follower").tag, 30);
    EXPECT_TRUE(entryNamed(root, "Env Follower").submenu.empty());
    EXPECT_EQ(entryNamed(root, "CV INPUTS").submenu.size(), 4U);
    std::vector<int> tags;
    bool separator = false;
    collectTags(root, tags, separator);
    EXPECT_FALSE(separator);
    EXPECT_EQ(tags.size(), 52U);
    EXPECT_EQ(prompts.shown().at(0).position, kMouse);
    EXPECT_EQ(Declaration_Module::BaseMenu, sourceMenu());
}

TEST_F(ValueMenus, ModulationMenusAreTheSameWhicheverWayTheyAreOpened)
{
    prompts.expectPopUpMenuTree(0).expectPopUpMenuTree(142).expectPopUpMenuTree(51).expectPopUpMenuTree(-1);
    // Menu_Destination and Menu_Sources build the same trees as codes 7 and 17. A third argument
    // of 99 does not change the tree, and a dismissed menu answers -1.
    EXPECT_EQ(Menu_Destination(0, 0), 0);
    EXPECT_EQ(Menu_Parameter(7, 0, 99), 142);
    EXPECT_EQ(Menu_Sources(20, 0), 51);
    EXPECT_EQ(Menu_Parameter(17, 0, 0), -1);
    ASSERT_EQ(prompts.trees.size(), 4U);
    EXPECT_EQ(texts(prompts.trees[0]), texts(prompts.trees[1]));
    EXPECT_EQ(texts(prompts.trees[2]), texts(prompts.trees[3]));
    // Menu_Sources(20, 0) shows 20 px left of the mouse, at 480.
    EXPECT_EQ(prompts.shown().at(2).position, QPoint(480, 300));
}

TEST_F(ValueMenus, ValueListsOfferTheTextsOfTheirValuesTaggedWithTheValue)
{
    prompts.expectPopUpMenuTree(3).expectPopUpMenuTree(0).expectPopUpMenuTree(63).expectPopUpMenuTree(101);
    // Flat lists tag each text with its value, so code 32's six texts carry tags 0..5.
    EXPECT_EQ(Menu_Parameter(32, 0, 0), 3);
    EXPECT_EQ(Menu_Parameter(40, 0, 0), 0) << "the first value is a choice like any other";
    // With a fourth argument of 63, code 31 offers 64 values, "1" to "64".
    EXPECT_EQ(Menu_Parameter(31, 0, 0, 63), 63);
    EXPECT_EQ(Menu_Parameter(0, 0, 0), 101);

    ASSERT_EQ(prompts.trees.size(), 4U);
    EXPECT_EQ(
        texts(prompts.trees[0]), (QStringList { "Low", "High", "Last", "Low Retrig", "High Retrig", "Last Retrig" }));
    for (std::size_t i = 0; i < prompts.trees[0].size(); ++i) {
        EXPECT_EQ(prompts.trees[0][i].tag, static_cast<int>(i));
        EXPECT_TRUE(prompts.trees[0][i].submenu.empty());
    }
    EXPECT_EQ(prompts.trees[1].size(), 4U);
    // The sequence length ends at its maximum: "1" .. "64".
    ASSERT_EQ(prompts.trees[2].size(), 64U);
    EXPECT_EQ(prompts.trees[2].front().text, "1");
    EXPECT_EQ(prompts.trees[2].back().text, "64");
    ASSERT_EQ(prompts.trees[3].size(), 102U);
    EXPECT_EQ(prompts.trees[3].back().text, "101");
    // Code 0 offers 102 entries ending in "101", and BaseMenu holds those same 102 entries.
    EXPECT_EQ(Declaration_Module::BaseMenu->entries.size(), 102U);
}

TEST_F(ValueMenus, NothingToOfferShowsNoMenuAndDismissingAnswersMinusOne)
{
    // No prompt is expected for these: the script fails on any menu shown.
    for (std::int64_t code : { 1, 18, 33, 34, 99, 424 }) {
        EXPECT_EQ(Menu_Parameter(code, 0, 0), -1) << code;
    }
    // Code 12 with -1 as the fourth argument offers nothing, although without it a menu is shown.
    EXPECT_EQ(Menu_Parameter(12, 0, 0, -1), -1);
    EXPECT_TRUE(prompts.shown().empty());
    ASSERT_TRUE(Declaration_Module::BaseMenu.has_value());
    // Even when no menu is shown, BaseMenu is set, with no entries.
    EXPECT_TRUE(Declaration_Module::BaseMenu->entries.empty());

    prompts.expectPopUpMenuTree(-1);
    EXPECT_EQ(Menu_Parameter(12, 0, 0), -1);
}

TEST_F(ValueMenus, GlobalValueMenusUseTheGlobalTextsAndNoGroupedMenus)
{
    // With no globalValueTexts installed, every global code has nothing to offer.
    EXPECT_EQ(Main_Menu_Parameter(3, 0, 0), -1) << "no global texts installed: nothing to offer";
    EXPECT_TRUE(prompts.shown().empty());

    globalValueTexts = [](std::int64_t code, std::int64_t value) -> std::string {
        if (code == 7) {
            return std::to_string(value); // a global code 7 is just a number
        }
        // Code 3 gives texts only for values 0..2. Values from 3 up give empty text, and no
        // entries appear for them.
        return code == 3 && value < 3 ? 'G' + std::to_string(value) : std::string();
    };
    prompts.expectPopUpMenuTree(2).expectPopUpMenuTree(40).expectPopUpMenuTree(5);
    EXPECT_EQ(Main_Menu_Parameter(3, 10, 0), 2);
    EXPECT_EQ(Main_Menu_Parameter(7, 0, 0), 40);
    EXPECT_EQ(Main_Menu_Parameter(7, 0, 0, 5), 5);
    // Code 17 gets only empty texts from the installed function, so it answers -1 with no menu.
    EXPECT_EQ(Main_Menu_Parameter(17, 0, 0), -1);
    ASSERT_EQ(prompts.trees.size(), 3U);
    EXPECT_EQ(texts(prompts.trees[0]), (QStringList { "G0", "G1", "G2" }));
    EXPECT_EQ(prompts.shown().at(0).position, QPoint(490, 300));
    EXPECT_EQ(prompts.trees[1].size(), 102U);
    // Global code 7 is a flat list of 102 numbers with no submenus, unlike the grouped code 7
    // menu. A fourth argument of 5 cuts it to six entries.
    EXPECT_TRUE(prompts.trees[1][1].submenu.empty());
    EXPECT_EQ(prompts.trees[2].size(), 6U);
    // Clears the global texts so later tests see none installed.
    globalValueTexts = nullptr;
}

} // namespace
