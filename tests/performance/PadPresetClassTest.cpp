/*
 * Checks the pad preset list directly: ten factory presets, each naming four slots, and the
 * 100-byte record that one preset is saved as. The record holds a 60-byte name and four big-endian
 * 16-bit rows at offsets 60, 70, 80 and 90 in the order X-A, Y-A, X-B, Y-B, with 0xFFFF for an
 * empty slot. Adding a record appends a preset and makes it current, while restoring one replaces
 * the factory preset of the same name. Size() gives the last index rather than the count, so the
 * ten factory presets report 9 and an empty list -1.
 */
#include "performance/PadPresetClass.h"
#include "ScriptedPrompts.h"
#include "generators/engine/GeneratParClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Record = PadPresetClass::Record;

// A record with a name and the four slots in their record places.
Record record(const std::string& name, std::uint16_t xa, std::uint16_t ya, std::uint16_t xb, std::uint16_t yb)
{
    // Every other byte stays zero, so a short name ends with zero bytes.
    Record r(PadPresetClass::kRecordLength, 0);
    std::copy(name.begin(), name.end(), r.begin());
    // The high byte goes first.
    const auto put = [&r](std::size_t at, std::uint16_t v) {
        r[at] = static_cast<std::uint8_t>(v >> 8);
        r[at + 1] = static_cast<std::uint8_t>(v & 0xFF);
    };
    put(60, xa);
    put(70, ya);
    put(80, xb);
    put(90, yb);
    return r;
}

TEST(PadPresetClass, FactoryPresetsNameTheirSlotsProgramBytes)
{
    struct Case {
        const char* name;
        std::int64_t xa, xb, ya, yb; // program bytes, -1 none
    };
    const std::vector<Case> cases = {
        { "Osc 1 Shaping", 5, 5, 6, 6 },
        { "Osc 1-2 Shaping", 5, 6, 23, 18 },
        { "Oscillator Mix", 7, 8, 9, -1 },
        { "LP Cutoff / Resonance", 19, 20, 29, -1 },
        { "HP Cutoff / Resonance", 23, 24, 30, -1 },
        { "Low Pass  / High Pass", 19, 20, 23, 24 },
        { "Osc1 Lev + Filter Att", 7, 35, -1, -1 },
        { "FX Mix", 44, 48, 45, 49 },
        { "FX Parameters", 50, 52, 51, 53 },
        { "Arp", 89, -1, -1, 92 },
    };
    PadPresetClass presets;
    // Ten presets, indices 0 to 9.
    EXPECT_EQ(presets.Size(), 9);
    EXPECT_EQ(presets.PST_Factory_Size, 9);
    EXPECT_EQ(presets.Cur_Pad, 0);
    // Only presets added beyond the factory ones are written to the text list.
    EXPECT_EQ(presets.CollectXYPresets(), "");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        presets.set_CurPad(static_cast<std::int64_t>(i));
        EXPECT_EQ(presets.get_Pad_Name(), cases[i].name);
        EXPECT_EQ(presets.Par_Pad_XA(), cases[i].xa);
        EXPECT_EQ(presets.Par_Pad_XB(), cases[i].xb);
        EXPECT_EQ(presets.Par_Pad_YA(), cases[i].ya);
        EXPECT_EQ(presets.Par_Pad_YB(), cases[i].yb);
    }
}

TEST(PadPresetClass, ARecordRoundTripsThroughTheListInItsOwnSlotOrder)
{
    PadPresetClass presets;
    presets.set_CurPad(8);
    const Record collected = presets.Pad_Collect();
    // Factory preset 8 is stored as rows, not program bytes: 40, 41, 42, 43 for bytes 50, 51, 52,
    // 53.
    EXPECT_EQ(collected, record("FX Parameters", 40, 41, 42, 43));

    presets.set_CurPad(9);
    // Empty slots collect as 0xFFFF.
    EXPECT_EQ(presets.Pad_Collect(), record("Arp", 78, 0xFFFF, 0xFFFF, 77));

    // The added record becomes index 10 and is made current at once.
    presets.Pad_Add(collected);
    EXPECT_EQ(presets.Size(), 10);
    EXPECT_EQ(presets.Cur_Pad, 10);
    EXPECT_EQ(presets.get_Pad_Name(), "FX Parameters");
    EXPECT_EQ(presets.get_Pad_XA(), 40);
    EXPECT_EQ(presets.get_Pad_XB(), 42);
    EXPECT_EQ(presets.get_Pad_YA(), 41);
    EXPECT_EQ(presets.get_Pad_YB(), 43);

    // Slots set on a factory preset stay for the life of the object.
    presets.set_CurPad(0);
    // -1 clears the slot, and the change must outlast switching away and back.
    presets.set_Pad_YB(-1);
    presets.set_CurPad(1);
    presets.set_CurPad(0);
    EXPECT_EQ(presets.get_Pad_YB(), -1);
}

TEST(PadPresetClass, RecordsAreReadLeniently)
{
    struct Case {
        const char* what;
        Record given;
        bool added;
        std::string name;
        std::int64_t xa;
        std::int64_t byteXA;
    };
    // Zero bytes inside the name must be kept, with the last byte of the name field set so no
    // trailing zero can be trimmed.
    Record innerZeros = record("", 5, 6, 7, 8);
    innerZeros[0] = 'A';
    innerZeros[3] = 'B';
    innerZeros[59] = 'Z';
    Record longer = record("Wide", 3, 3, 3, 3);
    // 50 bytes past the record, which are ignored.
    longer.resize(150, 0x55);
    const std::vector<Case> cases = {
        { "60 bytes", Record(60, 'x'), false, {}, 0, 0 },
        { "99 bytes", Record(99, 'x'), false, {}, 0, 0 },
        { "inner zero bytes", innerZeros, true, std::string("A\0\0B", 4) + std::string(55, '\0') + "Z", 5, 5 },
        { "all-zero name", record("", 1, 1, 1, 1), true, "", 1, 1 },
        { "FF FE", record("n", 0xFFFE, 0, 0, 0), true, "n", -1, -1 },
        { "10001", record("n", 10001, 0, 0, 0), true, "n", -1, -1 },
        { "exactly 10000", record("n", 10000, 0, 0, 0), true, "n", 10000, -1 },
        { "108, past the list", record("n", 108, 0, 0, 0), true, "n", 108, -1 },
        { "107, the last row", record("n", 107, 0, 0, 0), true, "n", 107, 126 },
        { "150 bytes", longer, true, "Wide", 3, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadPresetClass presets;
        presets.Pad_Add(c.given);
        // A record shorter than 100 bytes is dropped and leaves both the size and the current
        // preset as they were.
        if (!c.added) {
            EXPECT_EQ(presets.Size(), 9);
            EXPECT_EQ(presets.Cur_Pad, 0);
            continue;
        }
        ASSERT_EQ(presets.Size(), 10);
        EXPECT_EQ(presets.get_Pad_Name(), c.name);
        EXPECT_EQ(presets.get_Pad_XA(), c.xa);
        EXPECT_EQ(presets.Par_Pad_XA(), c.byteXA);
    }
}

TEST(PadPresetClass, ASavedPresetTakesThePlaceOfThePresetOfItsName)
{
    struct Case {
        const char* what;
        Record saved;
        std::int64_t index; // where it lands, kMenuDismissed for none
        std::int64_t size;
        std::int64_t xb; // slot B-X of the preset at index
    };
    const std::vector<Case> cases = {
        { "a factory preset as delivered", record("Osc 1 Shaping", 5, 6, 5, 6), 0, 9, 5 },
        { "a factory preset with a slot of its own", record("FX Mix", 35, 36, 77, 39), 7, 9, 77 },
        { "a name no preset bears", record("Mine", 1, 2, 3, 4), 10, 10, 3 },
        { "a name only in letter case apart", record("arp", 1, 2, 3, 4), 10, 10, 3 },
        { "99 bytes", Record(99, 'x'), PadPresetClass::kMenuDismissed, 9, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadPresetClass presets;
        // The returned index is where the preset landed.
        EXPECT_EQ(presets.Pad_Restore(c.saved), c.index);
        EXPECT_EQ(presets.Size(), c.size);
        // A rejected record leaves preset 0 current.
        EXPECT_EQ(presets.Cur_Pad, std::max<std::int64_t>(c.index, 0));
        EXPECT_EQ(presets.get_Pad_XB(), c.xb);
        if (c.index >= 0) {
            // Reading and collecting again gives the same 100 bytes back.
            EXPECT_EQ(presets.Pad_Collect(), c.saved) << "saved again as it was read";
        }
        // The presets of other names stay as delivered.
        presets.set_CurPad(9);
        EXPECT_EQ(presets.get_Pad_Name(), "Arp");
        EXPECT_EQ(presets.get_Pad_XA(), 78);
    }
}

TEST(PadPresetClass, NamesAreCutToSixtyBytesAndTheListTextIsFixedWidth)
{
    PadPresetClass presets;
    const std::string seventy(70, 'n');
    // Seventy letters, longer than the 60-byte name field.
    presets.AddPreset(seventy, -1, 2, 30, 10000);
    presets.set_CurPad(10);
    const Record written = presets.Pad_Collect();
    // The saved record holds only the first 60 letters.
    EXPECT_EQ(std::string(written.begin(), written.begin() + 60), std::string(60, 'n'));
    presets.Pad_Add(written);
    EXPECT_EQ(presets.get_Pad_Name(), std::string(60, 'n'));
    EXPECT_EQ(presets.get_Pad_XA(), -1);
    EXPECT_EQ(presets.get_Pad_YB(), 10000);

    const std::string text = presets.CollectXYPresets();
    ASSERT_EQ(text.size(), 600u);
    // Each user preset takes a 300-character block: its name padded to 100 with spaces, and the
    // full seventy letters kept.
    EXPECT_EQ(text.substr(0, 100), std::string(70, 'n') + std::string(30, ' '));
    // The four slots as signed four-digit numbers: -1 gives -001, then 0002, 0030, and 10000 takes
    // five digits.
    EXPECT_EQ(text.substr(100, 17), "-0010002003010000");
    // Spaces fill the block to 300 characters.
    EXPECT_EQ(text.substr(117, 183), std::string(183, ' '));
    EXPECT_EQ(text.substr(300, 60), std::string(60, 'n'));
}

TEST(PadPresetClass, IndexesOutsideTheListChangeNothing)
{
    PadPresetClass presets;
    presets.set_CurPad(4);
    // -1 and 10 and 1000 lie outside 0..9, so neither the current preset nor the list changes.
    for (std::int64_t index : { -1, 10, 1000 }) {
        presets.set_CurPad(index);
        EXPECT_EQ(presets.Cur_Pad, 4);
        presets.Pad_Apply(record("x", 1, 1, 1, 1), index);
        EXPECT_EQ(presets.Size(), 9);
    }
    // Applying to an index inside the list replaces that preset without making it current.
    presets.Pad_Apply(record("Mine", 1, 2, 3, 4), 9);
    EXPECT_EQ(presets.Cur_Pad, 4);
    presets.set_CurPad(9);
    EXPECT_EQ(presets.get_Pad_Name(), "Mine");
    EXPECT_EQ(presets.get_Pad_XB(), 3);

    // Clearing empties the list but leaves the factory count and the current index as they were.
    presets.PST_Clear();
    EXPECT_EQ(presets.Size(), -1);
    EXPECT_EQ(presets.PST_Factory_Size, 9);
    EXPECT_EQ(presets.Cur_Pad, 9);
}

TEST(PadPresetClass, ThePresetMenuListsEveryPresetByNameAtThePoint)
{
    ScriptedPrompts prompts;
    PadPresetClass presets;
    presets.Pad_Add(record("Mine", 1, 2, 3, 4));
    // The first menu picks item 10 and the second is dismissed.
    prompts.expectPopUpMenuTree(10).expectPopUpMenuTree(-1);
    EXPECT_EQ(presets.Select_Preset(40, 50), 10);
    // A dismissed menu returns the dismissed marker rather than an index.
    EXPECT_EQ(presets.Select_Preset(40, 50), PadPresetClass::kMenuDismissed);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[0].position, QPoint(40, 50));
    const QStringList& items = prompts.shown()[0].items;
    ASSERT_EQ(items.size(), 11);
    EXPECT_EQ(items.front(), "Osc 1 Shaping");
    EXPECT_EQ(items.back(), "Mine");
    // Only the current preset is checked.
    EXPECT_EQ(prompts.shown()[0].checked, QStringList { "Mine" }) << "the current preset";

    presets.set_CurPad(4);
    prompts.expectPopUpMenuTree(-1);
    presets.Select_Preset(0, 0);
    // Index 4 is checked after set_CurPad(4).
    EXPECT_EQ(prompts.shown().back().checked, QStringList { "HP Cutoff / Resonance" });
}

} // namespace
