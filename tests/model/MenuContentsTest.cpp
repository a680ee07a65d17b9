/*
 * Checks the value menus built by programValueMenu and the category menu. A value menu is a flat
 * list of items tagged with their values. Its texts come from the code's vocabulary and stop at
 * the first empty text, after value 101, or at the given maximum, whichever comes first. A code
 * without texts gives a menu with no entries that offers no choice. The category menu reads the
 * current CategoryNames labels on each call.
 */
#include "model/MenuContents.h"
#include "model/CategoryNames.h"
#include "model/ParameterTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Vozavor_DI1_Module::programValueMenu;

namespace {

// Returns the item texts and checks along the way that each entry is a plain item whose tag equals
// its position, that is, its value.
std::vector<std::string> texts(const MenuEntry& root)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < root.entries.size(); ++i) {
        const MenuEntry& entry = root.entries[i];
        EXPECT_EQ(entry.kind, MenuEntry::Kind::Item);
        EXPECT_EQ(entry.tag, static_cast<std::int64_t>(i)) << "each entry is tagged with its value";
        out.push_back(entry.text);
    }
    return out;
}

// Gives the decimal strings for first..last inclusive.
std::vector<std::string> numbers(std::int64_t first, std::int64_t last)
{
    std::vector<std::string> out;
    for (std::int64_t n = first; n <= last; ++n) {
        out.push_back(std::to_string(n));
    }
    return out;
}

TEST(ValueMenuContents, VocabulariesEndBeforeTheFirstEmptyText)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(texts(programValueMenu(32, std::nullopt)),
        (V { "Low", "High", "Last", "Low Retrig", "High Retrig", "Last Retrig" }));
    EXPECT_EQ(texts(programValueMenu(40, std::nullopt)), (V { "OFF", "BB DELAY", "DISTORT", "RING MOD" }));
    EXPECT_EQ(texts(programValueMenu(41, std::nullopt)).size(), 5U);
    EXPECT_EQ(texts(programValueMenu(2, std::nullopt)).size(), 5U);
    EXPECT_EQ(texts(programValueMenu(5, std::nullopt)).size(), 10U);
    EXPECT_EQ(texts(programValueMenu(12, std::nullopt)), (V { "OFF", "ON" }));
    EXPECT_EQ(texts(programValueMenu(3, std::nullopt)), (V { "1 Octave", "2 Octaves", "3 Octaves" }));
    EXPECT_EQ(texts(programValueMenu(4, std::nullopt)), (V { "0", "1", "2", "3" }));
    EXPECT_EQ(texts(programValueMenu(20, std::nullopt)),
        (V { "1 Voice", "2 Voices", "3 Voices", "4 Voices", "5 Voices", "6 Voices", "Chord" }));
}

TEST(ValueMenuContents, EndlessTextsStopAfterValue101)
{
    // Values 0..101 make 102 texts. Code 21 counts from -127, so its 102nd text is -26.
    EXPECT_EQ(texts(programValueMenu(0, std::nullopt)), numbers(0, 101));
    EXPECT_EQ(texts(programValueMenu(21, std::nullopt)), numbers(-127, -26));
    const auto notes = texts(programValueMenu(13, std::nullopt));
    ASSERT_EQ(notes.size(), 102U);
    EXPECT_EQ(notes.front(), "C0");
    EXPECT_EQ(notes.back(), "F8");
    // Value 0 reads TRI, and the other 101 values continue the numbers from -126 to -26.
    auto shapes = texts(programValueMenu(55, std::nullopt));
    ASSERT_EQ(shapes.size(), 102U);
    EXPECT_EQ(shapes.front(), "TRI");
    shapes.erase(shapes.begin());
    EXPECT_EQ(shapes, numbers(-126, -26));
}

TEST(ValueMenuContents, LfoFrequencyWithSyncOnRepeatsEachBand)
{
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    // Setting ParV[61] turns sync on, which gives code 10 texts that repeat over bands of values:
    // 0 and 13 share a text, and 14 starts the next. The write is not undone.
    Vozavor_DI1_Module::ParV[61]->xValue = 1;
    const auto lfo = texts(programValueMenu(10, std::nullopt));
    ASSERT_EQ(lfo.size(), 102U);
    EXPECT_EQ(lfo[0], "32 Qrtr");
    EXPECT_EQ(lfo[13], "32 Qrtr");
    EXPECT_EQ(lfo[14], "16 Qrtr");
    EXPECT_EQ(lfo[101], "1 Dot");
}

TEST(ValueMenuContents, TheParametersMaximumEndsTheList)
{
    // The sequence length: values 0..63 read "1" .. "64".
    EXPECT_EQ(texts(programValueMenu(31, 63)), numbers(1, 64));
    EXPECT_EQ(texts(programValueMenu(31, std::nullopt)), numbers(1, 102));
    // A maximum past the texts or past 101 changes nothing.
    EXPECT_EQ(texts(programValueMenu(32, 200)).size(), 6U);
    EXPECT_EQ(texts(programValueMenu(0, 255)).size(), 102U);
    // A maximum of 0 keeps only value 0.
    EXPECT_EQ(texts(programValueMenu(12, 0)), std::vector<std::string> { "OFF" });
    // A negative maximum leaves no entry, so the menu offers no choice.
    EXPECT_FALSE(programValueMenu(0, -1).offersChoice());
}

TEST(ValueMenuContents, CodesWithoutTextsGiveAMenuWithoutEntries)
{
    for (std::int64_t code : { 1, 18, 33, 34, 99, 424 }) {
        const MenuEntry root = programValueMenu(code, std::nullopt);
        EXPECT_TRUE(root.entries.empty()) << code;
        EXPECT_FALSE(root.offersChoice()) << code;
    }
}

TEST(CategoryMenuContents, TheCurrentNamesOfThe26Categories)
{
    MenuEntry root = Declaration_Module::categoryMenu();
    auto names = texts(root);
    ASSERT_EQ(names.size(), 26U);
    EXPECT_EQ(names.front(), "- Not Assigned -");
    EXPECT_EQ(names[13], "Instruments");
    EXPECT_EQ(names.back(), "Arpeggiator");

    // The renamed label shows up in the next menu built, and the label is not put back afterwards.
    CategoryNames::Labels[7] = "Hard Sync";
    names = texts(Declaration_Module::categoryMenu());
    EXPECT_EQ(names[7], "Hard Sync");
    EXPECT_EQ(names.size(), 26U);
}

} // namespace
