/*
 * Checks the assignment pop-up that Pad_Pop builds: the menu tree it leaves in
 * Declaration_Module::BaseMenu, and the value it returns for the tag a ScriptedPrompts script
 * picks. Each test loads the parameter table and connects the engine setup first, since the menu's
 * captions come from the engine's GenPar_Desc.
 */
#include "ScriptedPrompts.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GeneratorEngineSetup.h"
#include "model/ParameterTable.h"

#include <gtest/gtest.h>

namespace {

class AssignmentMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        GeneratorEngineSetup::connect();
    }
    GeneratParClass engine;
    ScriptedPrompts prompts;
};

TEST_F(AssignmentMenu, OffersTheSoundRowsBySection)
{
    engine.set_ParFilter(47, true); // excluded rows are still offered
    // The script answers the next menu tree with tag 47, which Pad_Pop hands back as is.
    prompts.expectPopUpMenuTree(47);
    EXPECT_EQ(engine.Pad_Pop(10, 10), 47);

    ASSERT_TRUE(Declaration_Module::BaseMenu.has_value());
    const MenuEntry& root = *Declaration_Module::BaseMenu;
    // One NONE item plus the sixteen section submenus titled below.
    ASSERT_EQ(root.entries.size(), 17u);
    EXPECT_EQ(root.entries[0], MenuEntry::item("NONE", GeneratParClass::kNoneStandInTag));
    const std::vector<std::string> titles { "OSCILLATOR 1", "OSCILLATOR 2", "MIXER", "AMPLIFIER ENVELOPE",
        "FILTER ENVELOPE", "HIGH PASS FILTER", "LOW PASS FILTER", "EFFECT 1", "EFFECT 2", "GLIDE",
        "LOW FREQUENCY OSCILLATORS", "AFTERTOUCH", "MODULATION", "MISCELLANEOUS", "CLOCK", "ARPEGGIATOR" };
    std::vector<std::int64_t> offered;
    for (std::size_t n = 1; n < root.entries.size(); ++n) {
        const MenuEntry& sub = root.entries[n];
        EXPECT_EQ(sub.kind, MenuEntry::Kind::Submenu);
        EXPECT_EQ(sub.text, titles[n - 1]);
        for (const MenuEntry& item : sub.entries) {
            EXPECT_EQ(item.text, engine.GenPar_Desc[static_cast<std::size_t>(item.tag)]);
            offered.push_back(item.tag);
        }
    }
    std::vector<std::int64_t> osc1;
    for (const MenuEntry& item : root.entries[1].entries)
        osc1.push_back(item.tag);
    // A section holds scattered rows, so membership cannot be checked as a range.
    EXPECT_EQ(osc1, (std::vector<std::int64_t> { 0, 3, 5, 7, 8, 10 }));
    std::vector<std::int64_t> effect1;
    for (const MenuEntry& item : root.entries[8].entries)
        effect1.push_back(item.tag);
    EXPECT_EQ(effect1, (std::vector<std::int64_t> { 35, 37, 38, 40, 42, 44, 45 }));
    // 81 tags that sort to exactly 0..80 mean each row up to 80 is offered once, the filtered row
    // 47 included.
    ASSERT_EQ(offered.size(), 81u);
    std::sort(offered.begin(), offered.end());
    for (std::int64_t row = 0; row <= 80; ++row)
        EXPECT_EQ(offered[static_cast<std::size_t>(row)], row);
}

TEST_F(AssignmentMenu, NoneAndADismissedMenu)
{
    prompts.expectPopUpMenuTree(static_cast<int>(GeneratParClass::kNoneStandInTag));
    EXPECT_EQ(engine.Pad_Pop(0, 0), -1);
    prompts.expectPopUpMenuTree(Prompts::kNoChoice);
    EXPECT_EQ(engine.Pad_Pop(0, 0), 10000);
    // The root stays until the next menu replaces it.
    EXPECT_EQ(Declaration_Module::BaseMenu, engine.Pad_PopMenu());
}

} // namespace
