/*
 * Checks the modulation destination and source lists. ValDes_Destination and ValDes_Sources give a
 * text for each value inside their list and an empty text outside it, and SndValDes with codes 7
 * and 17 answers the same. destinationMenu and sourceMenu group the values into root items and
 * submenus. The helpers flatten a menu in display order and check that its items run through the
 * values from 0 to the last one offered without gaps, each labelled with its list text.
 */
#include "model/ModulationLists.h"
#include "model/ValueTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Vozavor_DI1_Module;

namespace {

// The choosable items of a menu in display order, submenus opened in place.
void collectItems(const MenuEntry& entry, std::vector<const MenuEntry*>& items)
{
    // Depth-first: a submenu's items are listed where the submenu stands, which keeps display
    // order.
    for (const MenuEntry& child : entry.entries) {
        EXPECT_NE(child.kind, MenuEntry::Kind::Separator) << "the modulation menus have no separators";
        if (child.kind == MenuEntry::Kind::Item) {
            items.push_back(&child);
        } else {
            collectItems(child, items);
        }
    }
}

// One expected root entry: an item carries the value first, and a submenu holds the items
// first..last.
struct RootEntry {
    const char* text;
    bool submenu;
    std::int64_t first;
    std::int64_t last;
};

void expectRoot(const MenuEntry& root, const std::vector<RootEntry>& expected)
{
    // The root itself has no title.
    EXPECT_TRUE(root.text.empty());
    ASSERT_EQ(root.entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const MenuEntry& entry = root.entries[i];
        const RootEntry& want = expected[i];
        EXPECT_EQ(entry.text, want.text) << "root entry " << i;
        if (!want.submenu) {
            EXPECT_EQ(entry.kind, MenuEntry::Kind::Item) << want.text;
            EXPECT_EQ(entry.tag, want.first) << want.text;
            continue;
        }
        ASSERT_EQ(entry.kind, MenuEntry::Kind::Submenu) << want.text;
        EXPECT_EQ(entry.tag, MenuEntry::kNoTag) << want.text;
        // Only the count and the two end tags are checked here, for example 25 items tagged 1 to
        // 25 under OSCILLATORS. The gap-free order is left to expectItemsInValueOrder.
        ASSERT_EQ(entry.entries.size(), static_cast<std::size_t>(want.last - want.first + 1)) << want.text;
        EXPECT_EQ(entry.entries.front().tag, want.first) << want.text;
        EXPECT_EQ(entry.entries.back().tag, want.last) << want.text;
    }
}

// Items carry the list text of their value as tag, in ascending order
// without gaps, from 0 to the last value offered.
void expectItemsInValueOrder(const MenuEntry& root, std::int64_t last, std::string (*text)(std::int64_t))
{
    std::vector<const MenuEntry*> items;
    collectItems(root, items);
    // There are last + 1 items because values start at 0, so 142 gives 143 items.
    ASSERT_EQ(items.size(), static_cast<std::size_t>(last + 1));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->tag, static_cast<std::int64_t>(i));
        EXPECT_EQ(items[i]->text, text(items[i]->tag));
        EXPECT_FALSE(items[i]->text.empty());
    }
}

TEST(ModulationLists, TextsOfBothListsWithTheirEnds)
{
    EXPECT_EQ(ValDes_Destination(0), "Off");
    EXPECT_EQ(ValDes_Destination(39), "VCA");
    EXPECT_EQ(ValDes_Destination(40), "Pan");
    EXPECT_EQ(ValDes_Destination(43), "Feedback Tuning");
    EXPECT_EQ(ValDes_Destination(73), "F1 Env Attack");
    EXPECT_EQ(ValDes_Destination(110), "Ext CV Out 4");
    EXPECT_EQ(ValDes_Destination(142), "Seq 2 Ch Out 16");
    EXPECT_EQ(ValDes_Destination(143), "Sequencer Note");
    // The value one past the last text, and any negative value, give the empty text.
    EXPECT_EQ(ValDes_Destination(144), "");
    EXPECT_EQ(ValDes_Destination(-1), "");
    EXPECT_EQ(ValDes_Sources(0), "Off");
    EXPECT_EQ(ValDes_Sources(18), "Slider 1 Press.");
    EXPECT_EQ(ValDes_Sources(22), "CC#2 Foot Pedal");
    EXPECT_EQ(ValDes_Sources(31), "Peak hold");
    EXPECT_EQ(ValDes_Sources(51), "Seq Track 16");
    EXPECT_EQ(ValDes_Sources(52), "");
    EXPECT_EQ(ValDes_Sources(-1), "");
    EXPECT_EQ(ValDes_Sources(-52), "");
    // Every value inside a list has a text.
    for (std::int64_t v = 0; v < kDestinationCount; ++v) {
        EXPECT_FALSE(ValDes_Destination(v).empty()) << v;
        // SndValDes with code 7 must match the destination text, and with code 17 the source text,
        // for every value below the list's count.
        EXPECT_EQ(SndValDes(7, v), ValDes_Destination(v));
    }
    for (std::int64_t v = 0; v < kSourceCount; ++v) {
        EXPECT_FALSE(ValDes_Sources(v).empty()) << v;
        EXPECT_EQ(SndValDes(17, v), ValDes_Sources(v));
    }
}

TEST(ModulationLists, DestinationMenuGroupsValuesZeroTo142)
{
    const MenuEntry root = destinationMenu();
    // Fourteen root entries. Single values such as VCA at 39 and Pan at 40 are items, and ranges
    // are submenus.
    expectRoot(root,
        {
            { "Off", false, 0, 0 },
            { "OSCILLATORS", true, 1, 25 },
            { "CHARACTER", true, 26, 30 },
            { "FILTERS", true, 31, 38 },
            { "VCA", false, 39, 39 },
            { "Pan", false, 40, 40 },
            { "FEEDBACK / DIST", true, 41, 43 },
            { "DELAY", true, 44, 59 },
            { "LFO", true, 60, 67 },
            { "ENVELOPE", true, 68, 90 },
            { "MODULATION", true, 91, 106 },
            { "EXTERNAL CV", true, 107, 110 },
            { "SEQUENCER 1", true, 111, 126 },
            { "SEQUENCER 2", true, 127, 142 },
        });
    // Destination 143 has a text but no item.
    expectItemsInValueOrder(root, 142, ValDes_Destination);
    // The last item of SEQUENCER 2 is value 142, the last destination offered.
    EXPECT_EQ(root.entries[13].entries.back().text, "Seq 2 Ch Out 16");
}

TEST(ModulationLists, SourceMenuOffersEverySource)
{
    const MenuEntry root = sourceMenu();
    expectRoot(root,
        {
            { "Off", false, 0, 0 },
            { "OSCILLATORS", true, 1, 4 },
            { "LFO", true, 5, 8 },
            { "ENVELOPES", true, 9, 13 },
            { "Pitchbend", false, 14, 14 },
            { "Mod Wheel", false, 15, 15 },
            { "SLIDERS", true, 16, 19 },
            { "Aftertouch", false, 20, 20 },
            { "CONTROLLERS", true, 21, 23 },
            { "Velocity", false, 24, 24 },
            { "Note Number", false, 25, 25 },
            { "Random", false, 26, 26 },
            { "DC", false, 27, 27 },
            { "Audio Out", false, 28, 28 },
            { "Ext Audio In", false, 29, 29 },
            { "Env Follower", false, 30, 30 },
            { "Peak hold", false, 31, 31 },
            { "CV INPUTS", true, 32, 35 },
            { "SEQ TRACK", true, 36, 51 },
        });
    // Every source from 0 to 51 has an item, unlike destination 143.
    expectItemsInValueOrder(root, 51, ValDes_Sources);
}

} // namespace
